#include "app/Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text of the settings window, as the installed translators give it.
QString windowTitle()
{
    return QCoreApplication::translate("TProgramSettingsForm", "Program settings");
}

const QString kGermanQm = QStringLiteral(RK_TRANSLATIONS_DIR "/RKDEU.qm");

}  // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Languages::instance().switchLanguage(kBuiltInLocaleId); }

    void listedWhenEitherFileExists_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");
        const QString builtIn = QStringLiteral("English (United Kingdom)");
        QTest::newRow("none") << QStringList{} << QStringList{builtIn};
        QTest::newRow("program file") << QStringList{"RKDEU.qm"} << QStringList{"German (Germany)", builtIn};
        QTest::newRow("report file") << QStringList{"RKReportsFRA.qm"} << QStringList{"French (France)", builtIn};
        QTest::newRow("built-in listed once") << QStringList{"RKENG.qm"} << QStringList{builtIn};
        QTest::newRow("another language's abbreviation")
            << QStringList{"RKDEA.qm", "RKXYZ.qm", "FR_DEU.DLL"} << QStringList{"German (Austria)", builtIn};
    }

    void listedWhenEitherFileExists()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        QTemporaryDir dir;
        for (const QString& file : files)
            touch(dir.filePath(file));
        Languages::instance().setSearchPath({dir.filePath(QStringLiteral("missing")), dir.path()});
        QCOMPARE(Languages::instance().availableLanguageNames(), listed);
    }

    void firstDirectoryWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        touch(first.filePath(QStringLiteral("RKDEU.qm")));
        touch(second.filePath(QStringLiteral("RKDEU.qm")));
        Languages::instance().setSearchPath({first.path(), second.path()});
        QCOMPARE(Languages::instance().findFile(QStringLiteral("RKDEU.qm")),
                 first.filePath(QStringLiteral("RKDEU.qm")));
        QVERIFY(Languages::instance().findFile(QStringLiteral("RKFRA.qm")).isEmpty());
    }

    void switchLoadsAndUnloads_data()
    {
        QTest::addColumn<QStringList>("files");  // file name = "german" (the real one) or "damaged"
        QTest::addColumn<int>("localeId");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << QStringList{"RKDEU.qm=german"} << 1031 << true << false
                                << "Programmeinstellungen";
        QTest::newRow("German program and report files")
            << QStringList{"RKDEU.qm=german", "RKReportsDEU.qm=german"} << 1031 << true << true
            << "Programmeinstellungen";
        QTest::newRow("damaged file keeps the built-in texts")
            << QStringList{"RKDEU.qm=damaged"} << 1031 << false << false << "Program settings";
        QTest::newRow("Swiss German has files of its own")
            << QStringList{"RKDEU.qm=german"} << 2055 << false << false << "Program settings";
        QTest::newRow("unknown locale id") << QStringList{"RKDEU.qm=german"} << 4242 << false << false
                                           << "Program settings";
        QTest::newRow("built-in") << QStringList{"RKDEU.qm=german"} << 2057 << false << false
                                  << "Program settings";
    }

    void switchLoadsAndUnloads()
    {
        QFETCH(QStringList, files);
        QFETCH(int, localeId);
        QFETCH(bool, program);
        QFETCH(bool, report);
        QFETCH(QString, title);
        QTemporaryDir dir;
        for (const QString& entry : files) {
            const QStringList parts = entry.split(QLatin1Char('='));
            touch(dir.filePath(parts[0]),
                  parts[1] == QLatin1String("german") ? readFile(kGermanQm) : QByteArray("not a qm"));
        }
        // Start from another language, so the switch has something to unload.
        Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
        Languages::instance().switchLanguage(1031);
        QCOMPARE(windowTitle(), QStringLiteral("Programmeinstellungen"));

        Languages::instance().setSearchPath({dir.path()});
        SwitchLanguage(localeId);
        QCOMPARE(Languages::instance().currentLocaleId(), localeId);
        QCOMPARE(Languages::instance().programTranslationLoaded(), program);
        QCOMPARE(Languages::instance().reportTranslationLoaded(), report);
        QCOMPARE(windowTitle(), title);
    }

    // Database and exchange-file words are stored; the program file must not change them.
    void storedVocabularyIsNotTranslated()
    {
        Languages::instance().setSearchPath({QStringLiteral(RK_TRANSLATIONS_DIR)});
        SwitchLanguage(1031);
        QVERIFY(Languages::instance().programTranslationLoaded());
        for (const char* word : {"UNKNOWN", "Matrix", "Aperture priority", "OFF", "F100"})
            QCOMPARE(QCoreApplication::translate("Rollkeeper", word), QString::fromLatin1(word));
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
