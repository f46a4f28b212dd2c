// Renders an SVG icon as a square PNG of one size, for the icon theme's fixed-size
// folders: rk_render_icon IN.svg SIZE OUT.png. Runs at build time on the platform
// plugin "offscreen", so a build needs no display.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool isNumber = false;
    const int size = arguments.size() == 4 ? arguments.at(2).toInt(&isNumber) : 0;
    if (!isNumber || size <= 0) {
        QTextStream(stderr) << "usage: rk_render_icon IN.svg SIZE OUT.png\n";
        return 2;
    }
    QImageReader reader(arguments.at(1));
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        QTextStream(stderr) << arguments.at(1) << ": " << reader.errorString() << "\n";
        return 1;
    }
    if (!image.save(arguments.at(3), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.at(3) << "\n";
        return 1;
    }
    return 0;
}
