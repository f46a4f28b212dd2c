// The scan window for the documentation: a preview with the part to scan dragged out,
// and that part scanned. The program's scanners are SANE's test backend here (main
// sets it up before the program starts SANE).

#include "app/pictures/ScanFrm.h"
#include "app/pictures/ScanPreview.h"
#include "pictures/SaneSession.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

bool TakeScanScreenshots(QWidget* parent, const QDir& output)
{
    SaneSession* sane = SaneSession::program();
    if (sane == nullptr)
        return false;
    if (sane->availability() == SaneSession::Availability::Unknown)
        QSignalSpy(sane, &SaneSession::availabilityChanged).wait(60000);
    if (!sane->scannerAvailable()) {
        QTextStream(stderr) << "no scanner for the scan window's screenshot\n";
        return false;
    }
    TScanForm form(*sane, parent);
    form.resize(760, 520);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    const auto idle = [&form] { return QTest::qWaitFor([&form] { return !form.busy(); }, 60000); };
    form.selectDevice({QStringLiteral("test:0"), QStringLiteral("Noname"), QStringLiteral("frontend-tester"),
                       QStringLiteral("virtual device")});
    if (!idle() || !QTest::qWaitFor([&form] { return !form.busy(); }, 60000))
        return false;
    QTest::qWait(100);
    if (!idle())
        return false;
    form.findChild<ScanPreview*>(QStringLiteral("imgPreview"))->setArea(QRectF(0.12, 0.1, 0.5, 0.42));
    auto* resolution = form.findChild<QComboBox*>(QStringLiteral("cbResolution"));
    resolution->setCurrentIndex(resolution->findData(150));
    form.btnScanClick();
    if (!idle() || form.scannedImage().isNull())
        return false;
    QTest::qWait(200);
    const QString file = output.filePath(QStringLiteral("scan.png"));
    if (!form.grab().save(file))
        return false;
    QTextStream(stdout) << file << "\n";
    return true;
}
