/*
 * Opens the about window and checks that its licence label names GPL-3.0-or-later, gives a screen
 * reader the same text as its accessible name, and is large enough to show it whole.
 */
#include "app/AboutFrm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

class AboutFrmTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The licence is named as in LICENSE and the package, whole, and readable by a
    // screen reader.
    void namesTheLicence()
    {
        TAboutForm about(nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* licence = about.findChild<QLabel*>(QStringLiteral("lblLicence"));
        QVERIFY(licence);
        QVERIFY(licence->text().contains(QLatin1String("GPL-3.0-or-later")));
        QCOMPARE(licence->accessibleName(), licence->text());
        // size() with no flags measures the text in the label's font, line breaks included; the
        // label must be at least that wide and tall, or part of the licence is clipped.
        const QSize needed = QFontMetrics(licence->font()).size(0, licence->text());
        QVERIFY2(needed.width() <= licence->width() && needed.height() <= licence->height(),
                 qPrintable(QStringLiteral("%1x%2 needed, %3x%4 shown")
                                .arg(needed.width()).arg(needed.height()).arg(licence->width()).arg(licence->height())));
    }
};

QTEST_MAIN(AboutFrmTest)
#include "AboutFrmTest.moc"
