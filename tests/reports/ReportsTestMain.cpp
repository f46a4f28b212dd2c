// GoogleTest entry point with a QGuiApplication: the report engine measures and draws
// text, which needs the fonts of a GUI application (offscreen, no display).

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
