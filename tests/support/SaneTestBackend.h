#pragma once

// SANE's "test" backend set up the way a test asks, without touching the system's
// configuration: SANE_CONFIG_DIR points at a folder of this process whose dll.conf
// names only the test backend and whose test.conf holds the backend's usual settings
// followed by the test's own lines (a later line wins). SANE reads both when it starts,
// so set the backend up before the SaneSession that is to see it.
//
// The folder is the same for the whole process: SANE keeps the configuration path it
// read first.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SaneTestBackend
{
public:
    // devices 0: dll.conf names no backend, so SANE starts and lists nothing.
    explicit SaneTestBackend(int devices = 1, const QStringList& lines = {})
    {
        write(QStringLiteral("dll.conf"), devices > 0 ? QStringLiteral("test\n") : QString());
        QStringList conf = defaults();
        conf << QStringLiteral("number_of_devices %1").arg(std::max(devices, 1));
        conf << lines;
        write(QStringLiteral("test.conf"), conf.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        qputenv("SANE_CONFIG_DIR", folder().path().toLocal8Bit());
    }

    // The test backend's settings as it ships them: without them in the file it starts
    // from zeros (a scan of one pixel).
    static QStringList defaults()
    {
        return {QStringLiteral("mode Gray"), QStringLiteral("depth 8"), QStringLiteral("hand-scanner false"),
                QStringLiteral("three-pass false"), QStringLiteral("three-pass-order RGB"),
                QStringLiteral("resolution_min 1.0"), QStringLiteral("resolution_max 1200.0"),
                QStringLiteral("resolution_quant 1.0"), QStringLiteral("resolution 50.0"),
                QStringLiteral("test-picture \"Solid black\""), QStringLiteral("invert-endianess false"),
                QStringLiteral("read-limit false"), QStringLiteral("read-limit-size 1"),
                QStringLiteral("read-delay false"), QStringLiteral("read-delay-duration 1000"),
                QStringLiteral("read-status-code \"Default\""), QStringLiteral("fuzzy-parameters false"),
                QStringLiteral("ppl-loss 0"), QStringLiteral("non-blocking false"),
                QStringLiteral("select-fd false"), QStringLiteral("enable-test-options false"),
                QStringLiteral("geometry_min 0.0"), QStringLiteral("geometry_max 200.0"),
                QStringLiteral("geometry_quant 1.0"), QStringLiteral("tl_x 0.0"), QStringLiteral("tl_y 0.0"),
                QStringLiteral("br_x 80.0"), QStringLiteral("br_y 100.0")};
    }

    // A slow scan that a test can cancel in the middle: about a megabyte, in a few
    // hundred reads, the backend pausing a tenth of a second now and then.
    static QStringList slow()
    {
        return {QStringLiteral("resolution 300"), QStringLiteral("read-limit true"),
                QStringLiteral("read-limit-size 4096"), QStringLiteral("read-delay true"),
                QStringLiteral("read-delay-duration 100000")};
    }

    // Reads that end with `status` (as the backend names it: "SANE_STATUS_JAMMED"). The
    // backend cancels its reader thread asynchronously, wherever it is, when the device
    // is stopped; met inside malloc or free, that deadlocks. The picture is smaller than
    // a pipe holds, so the reader writes it all and ends by itself, and the worker's stop
    // waits for that; a larger one leaves the reader waiting in its write, where glibc
    // was still seen to deadlock on its exit, about once in a few thousand stops.
    static QStringList fault(const QString& status)
    {
        return {QStringLiteral("resolution 20"), QStringLiteral("read-status-code \"%1\"").arg(status)};
    }

private:
    static QTemporaryDir& folder()
    {
        static QTemporaryDir dir;
        return dir;
    }

    static void write(const QString& name, const QString& text)
    {
        QFile file(folder().filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }
};
