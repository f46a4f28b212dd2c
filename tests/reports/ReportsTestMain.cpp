// GoogleTest entry point with a QGuiApplication: the report engine measures and draws
// text, which needs the fonts of a GUI application. Offscreen also when the suite is
// started without ctest's environment (GoogleTest's discovery of the tests runs it so).

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
