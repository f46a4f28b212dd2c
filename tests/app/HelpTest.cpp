/*
 * Checks how the help module turns a context number into a page name and into a path found along a
 * list of folders, and that the shipped help pages link only to pages that exist. The context
 * cases search only the help source folder, and the search-order case uses temporary folders, so
 * only the link check reads the pages' contents.
 */
#include "app/Help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The help sources' folder, set at build time through RK_HELP_SOURCE_DIR; the path comparisons and
// the link check read from it.
const QString kHelpSource = QStringLiteral(RK_HELP_SOURCE_DIR);

}  // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contextPages_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("contents") << helpcontext::Contents << "index.html";
        QTest::newRow("data settings") << helpcontext::DataSettings << "data-settings.html";
        QTest::newRow("custom settings") << helpcontext::CustomSettings << "custom-settings.html";
        // A context the help module does not know, 99 here, falls back to the contents page, the
        // same as helpcontext::Contents.
        QTest::newRow("unknown context") << 99 << "index.html";
    }

    // Every context a window can ask for has its page among the shipped ones.
    void contextPages()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        QCOMPARE(HelpPageName(context), page);
        // With the source folder as the only search folder, the path is that folder joined with
        // the page name.
        QCOMPARE(HelpPagePath(context, {kHelpSource}), QDir(kHelpSource).filePath(page));
    }

    void searchPathOrder()
    {
        QTemporaryDir empty;
        QTemporaryDir installed;
        // Only the second folder gets data-settings.html, as an empty file, so the lookup must
        // pass over the first folder, which lacks the page.
        QFile page(installed.filePath(QStringLiteral("data-settings.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        // The empty file in the second folder wins over the real page in the third: the first
        // folder holding the page gives the path.
        QCOMPARE(HelpPagePath(helpcontext::DataSettings, {empty.path(), installed.path(), kHelpSource}),
                 page.fileName());
        // Neither folder has the contents page, and an empty path means it was not found.
        QVERIFY(HelpPagePath(helpcontext::Contents, {empty.path(), installed.path()}).isEmpty());
    }

    // The pages link each other; a renamed page must not leave a dead link behind.
    void linksBetweenPagesResolve()
    {
        const QDir dir(kHelpSource);
        const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.size() >= 3);
        // Captures each href target that has no quote, '#' or ':' before an optional anchor, so
        // links with a scheme such as "http:" and bare "#x" anchors don't match and only relative
        // page links are checked.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
        for (const QString& name : pages) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
                // The anchor is dropped, so only the linked file's existence is checked, not the
                // anchor inside it.
                QVERIFY2(dir.exists(match.captured(1)),
                         qPrintable(name + QLatin1String(" links to ") + match.captured(1)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(HelpTest)
#include "HelpTest.moc"
