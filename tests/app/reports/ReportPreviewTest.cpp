// The preview window of a prepared report: its pages and thumbnails, turning pages by
// keys, zoom, finding texts, saving and exporting through every filter the engine offers,
// loading a saved report, printing (never an empty report) and the names of its controls.

#include "AppTestSupport.h"
#include "ReportTestFiles.h"
#include "TestSupport.h"

#include "app/reports/ReportPreviewFrm.h"
#include "app/widgets/MessageBox.h"
#include "reports/output/ReportFormats.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Pages of text lines: page p holds "Roll p" and "Frame p.1" .. "Frame p.3".
PreparedReport sampleReport(int pages)
{
    // Each object's band is p * 10 + i, so page 2's third line ("Frame 2.2", i = 2) gets band 22;
    // bands stay distinct while a page holds at most ten lines.
    PreparedReport report;
    report.title = QStringLiteral("Sample");
    for (int p = 1; p <= pages; ++p) {
        PreparedPage page;
        const QStringList lines{QStringLiteral("Roll %1").arg(p), QStringLiteral("Frame %1.1").arg(p),
                                QStringLiteral("Frame %1.2").arg(p), QStringLiteral("Frame %1.3").arg(p)};
        for (int i = 0; i < lines.count(); ++i) {
            PreparedObject object;
            object.editStyle().name = QStringLiteral("Text%1").arg(i);
            object.band = p * 10 + i;
            // Lines stack 8 units apart at y = 10, 18, 26 and 34, each 6 high, so neighbouring
            // texts never overlap.
            object.rect = QRectF(10, 10 + 8 * i, 100, 6);
            object.lines = {lines.at(i)};
            object.editStyle().lineHeight = 5;
            page.objects << object;
        }
        report.pages << page;
    }
    return report;
}

}  // namespace

// Each test slot gets a fresh owner widget from init, and every preview is parented to it, so
// cleanup's reset deletes the previews together with their owner.
class ReportPreviewTest : public QObject
{
    Q_OBJECT

private:
    // Parent of every preview form; resetting it in cleanup destroys them through Qt's
    // parent-child ownership.
    std::unique_ptr<QWidget> m_owner;
    // One temporary directory serves every test of this object, so tests write under distinct
    // names or remove what they wrote.
    QTemporaryDir m_dir;

    // Stubs the help opener to report success without opening anything, shows the form and waits
    // until it is exposed; qFatal stops the whole run rather than testing an unshown window.
    TReportPreviewForm* preview(const PreparedReport& report)
    {
        auto* form = new TReportPreviewForm(report, m_owner.get());
        form->helpOpener = [](QWidget*, int) { return true; };
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            qFatal("preview not shown");
        return form;
    }

private Q_SLOTS:
    void init() { m_owner = std::make_unique<QWidget>(); }
    void cleanup() { m_owner.reset(); }

    // Page keys clamp at both ends: PageDown on the last page stays there, and Home and End jump
    // to the first and last page.
    void pagesThumbnailsAndKeys()
    {
        TReportPreviewForm* form = preview(sampleReport(4));
        QCOMPARE(form->pageCount(), 4);
        auto* thumbnails = form->findChild<QListView*>(QStringLiteral("lstThumbnails"));
        QCOMPARE(thumbnails->model()->rowCount(), 4);
        // A thumbnail is drawn for a page other than the current one: row 2, the third page.
        QVERIFY(!thumbnails->model()->index(2, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(form->currentPage(), 0);

        QWidget* page = form->findChild<QWidget*>(QStringLiteral("pnlPage"));
        page->setFocus();
        QTest::keyClick(page, Qt::Key_PageDown);
        QCOMPARE(form->currentPage(), 1);
        QTest::keyClick(page, Qt::Key_End);
        QCOMPARE(form->currentPage(), 3);
        // Already on the last page (index 3), so PageDown leaves the page unchanged.
        QTest::keyClick(page, Qt::Key_PageDown);
        QCOMPARE(form->currentPage(), 3);
        QTest::keyClick(page, Qt::Key_PageUp);
        QCOMPARE(form->currentPage(), 2);
        QTest::keyClick(page, Qt::Key_Home);
        QCOMPARE(form->currentPage(), 0);

        // Going to a page by its number, and by its thumbnail.
        form->findChild<QSpinBox*>(QStringLiteral("edtPage"))->setValue(3);
        // The spin box counts from 1 while currentPage counts from 0: value 3 is page index 2.
        QCOMPARE(form->currentPage(), 2);
        thumbnails->setCurrentIndex(thumbnails->model()->index(1, 0));
        QCOMPARE(form->currentPage(), 1);
    }

    // The preview opens at the page's width, or the whole page when that is larger; a
    // thumbnail stops looking selected when another page becomes current.
    void opensAtPageWidthAndMarksOnlyTheCurrentPage()
    {
        TReportPreviewForm* form = preview(sampleReport(4));
        // Recorded before either fit is triggered, so it is the zoom the form opened with.
        const double opened = form->zoom();
        form->action(QStringLiteral("tbFitWidth"))->trigger();
        const double width = form->zoom();
        form->action(QStringLiteral("tbFitPage"))->trigger();
        QCOMPARE(opened, std::max(width, form->zoom()));

        auto* thumbnails = form->findChild<QListView*>(QStringLiteral("lstThumbnails"));
        // The spy exists before the two page turns, so it counts exactly the selection changes
        // they cause, one each.
        QSignalSpy told(thumbnails->selectionModel(), &QItemSelectionModel::selectionChanged);
        form->action(QStringLiteral("tbNextPage"))->trigger();
        form->action(QStringLiteral("tbNextPage"))->trigger();
        QCOMPARE(form->currentPage(), 2);
        // The list is told, so that it draws the pages left as unselected again.
        QCOMPARE(told.count(), 2);
        // Only the current page's thumbnail is left selected.
        QCOMPARE(thumbnails->selectionModel()->selectedIndexes(), QModelIndexList{thumbnails->model()->index(2, 0)});
    }

    void zoomSteps()
    {
        TReportPreviewForm* form = preview(sampleReport(1));
        form->action(QStringLiteral("tbZoom100"))->trigger();
        // tbZoom100 sets exactly 1.0, so the steps below are measured from a known zoom.
        QCOMPARE(form->zoom(), 1.0);
        form->action(QStringLiteral("tbZoomIn"))->trigger();
        QVERIFY(form->zoom() > 1.0);
        form->action(QStringLiteral("tbZoomOut"))->trigger();
        form->action(QStringLiteral("tbZoomOut"))->trigger();
        QVERIFY(form->zoom() < 1.0);
        form->action(QStringLiteral("tbFitWidth"))->trigger();
        const double width = form->zoom();
        form->action(QStringLiteral("tbFitPage"))->trigger();
        // An A4 page in a wide window: fitting the whole page is smaller than the width.
        QVERIFY(form->zoom() <= width);
        QWidget* page = form->findChild<QWidget*>(QStringLiteral("pnlPage"));
        const double before = form->zoom();
        // A Ctrl+wheel event one notch forward (angle delta 120) at local point (20, 20), with its
        // global position mapped from the page widget.
        QWheelEvent wheel(QPointF(20, 20), page->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
        QVERIFY(form->zoom() > before);
    }

    void findMarksEveryHit()
    {
        TReportPreviewForm* form = preview(sampleReport(3));
        // Matching ignores case: "frame 2." finds "Frame 2.1" to "Frame 2.3" on the second page
        // (index 1), and the view moves to the first hit's page.
        QCOMPARE(form->findText(QStringLiteral("frame 2.")), 3);
        QCOMPARE(form->currentPage(), 1);
        form->findNext();
        form->findNext();
        form->findNext();
        // From hit 0, three findNext calls go 1, 2 and then wrap to 0.
        QCOMPARE(form->currentHit(), 0);  // past the last, back to the first
        form->findPrevious();
        // From hit 0, findPrevious wraps backwards to the last hit, 2.
        QCOMPARE(form->currentHit(), 2);
        // A new search replaces the old hits and moves to page index 2, where "Roll 3" stands.
        QCOMPARE(form->findText(QStringLiteral("roll 3")), 1);
        QCOMPARE(form->currentPage(), 2);
        // A text found nowhere gives zero hits.
        QCOMPARE(form->findText(QStringLiteral("nothing")), 0);

        // Ctrl+F puts the focus into the find box; Return there finds.
        QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier);
        auto* find = form->findChild<QLineEdit*>(QStringLiteral("edtFind"));
        // QTRY_VERIFY lets the event loop deliver the focus change caused by the shortcut.
        QTRY_VERIFY(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("Roll 2"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(form->hits().count(), 1);
        QCOMPARE(form->currentPage(), 1);
    }

    void savesThroughEveryFilter()
    {
        TReportPreviewForm* form = preview(sampleReport(2));
        // The filters list the prepared-report type first, then one per export format in the
        // engine's order.
        const QStringList filters = TReportPreviewForm::saveFilters();
        QCOMPARE(filters.count(), ReportExportFormats().count() + 1);
        for (int i = 0; i < filters.count(); ++i) {
            // The name has no extension; the file written takes the extension of the chosen
            // filter.
            const QString base = m_dir.filePath(QStringLiteral("saved%1").arg(i));
            DialogAnswers answers;
            answers.setNextFileAnswer([&](QFileDialog& dialog) {
                // A QVERIFY here would return only from the lambda, not from the test, so a
                // mismatch just warns.
                if (dialog.nameFilters() != filters)
                    qWarning("unexpected filters");
                // Answers the dialog with the base name and the i-th filter.
                return FileDialogChoice{{base}, filters.at(i)};
            });
            form->SaveClick();
            // Index 0 maps to ".frp"; index i maps to export format i - 1, e.g. filter 1 to the
            // first export format's extension.
            const QString extension = i == 0 ? QStringLiteral("frp") : ReportExportFormats().at(i - 1).extension;
            const QFileInfo written(base + QLatin1Char('.') + extension);
            // The failure message names the filter whose file came out empty.
            QVERIFY2(written.size() > 0, qPrintable(filters.at(i)));
            if (i > 0) {
                const ReportExportFormat& format = ReportExportFormats().at(i - 1);
                // The archival PDF's filter writes one that says so.
                if (format.name == QLatin1String("pdfa"))
                    QVERIFY(rktest::readFile(written.filePath()).contains(R"(pdfaid:part="1")"));
                // A PDF holds the moment it was written.
                if (format.extension != QLatin1String("pdf") && format.name != QLatin1String("xlsx")) {
                    // For formats other than pdf-extension ones and xlsx, the file must match the
                    // format's own output for the shown report byte for byte.
                    QFile file(written.filePath());
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    QCOMPARE(file.readAll(), format.write(form->report()));
                }
            }
        }

        // The saved prepared report shows again as it was.
        TReportPreviewForm* other = preview(sampleReport(1));
        // saved0.frp is the file written through filter 0, the prepared-report type.
        DialogAnswers answers;
        answers.setNextFileNames({m_dir.filePath(QStringLiteral("saved0.frp"))});
        other->LoadClick();
        // The second form started with one page, so two pages show the load replaced its report.
        QCOMPARE(other->pageCount(), 2);
        QCOMPARE(other->report(), form->report());
    }

    // The file's type follows the chosen type and the typed name together: a name without
    // an extension takes the type's, a known extension picks its own type over the one
    // offered, and a mismatch with a type the user chose, or an unknown extension, is asked
    // about first.
    void saveTypeFollowsTheFilterAndTheName_data()
    {
        // The name typed in the file dialog.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");  // "" the type offered, else the extension of the one chosen
        // The reply given to any question the save asks.
        QTest::addColumn<bool>("answer");
        // How many questions the save must ask.
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("written");  // the file's type; "" nothing written
        QTest::newRow("pdf typed, prepared offered") << "typed.pdf" << "" << true << 0 << "pdf";
        QTest::newRow("csv typed, prepared offered") << "typed.csv" << "" << true << 0 << "csv";
        QTest::newRow("nothing typed, prepared offered") << "typed" << "" << true << 0 << "frp";
        QTest::newRow("PDF typed, pdf chosen") << "typed.PDF" << "pdf" << true << 0 << "pdf";
        // The typed pdf extension wins over the chosen csv type, but only after one question
        // answered yes.
        QTest::newRow("pdf typed, csv chosen, yes") << "typed.pdf" << "csv" << true << 1 << "pdf";
        // The same mismatch answered no writes nothing.
        QTest::newRow("pdf typed, csv chosen, no") << "typed.pdf" << "csv" << false << 1 << "";
        QTest::newRow("frp typed, pdf chosen, yes") << "typed.frp" << "pdf" << true << 1 << "frp";
        // "v2" is an unknown extension: after one question answered yes, the chosen pdf type is
        // written under the typed name.
        QTest::newRow("unknown typed, pdf chosen, yes") << "typed.v2" << "pdf" << true << 1 << "pdf";
        QTest::newRow("unknown typed, pdf chosen, no") << "typed.v2" << "pdf" << false << 1 << "";
    }
    void saveTypeFollowsTheFilterAndTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(QString, written);
        TReportPreviewForm* form = preview(sampleReport(1));
        const QStringList filters = TReportPreviewForm::saveFilters();
        // Left empty when the row's filter column is empty, so the dialog's answer keeps the
        // filter it offered.
        QString chosen;
        for (const QString& candidate : filters)
            if (!filter.isEmpty() && candidate.endsWith(QStringLiteral("(*.%1)").arg(filter)))
                chosen = candidate;
        // A filter named by the row must exist among the save filters.
        QVERIFY(filter.isEmpty() || !chosen.isEmpty());
        QString offered;
        DialogAnswers answers;
        answers.setNextFileAnswer([&](QFileDialog& dialog) {
            // Records the filter the dialog started with, which must be the prepared-report type.
            offered = dialog.selectedNameFilter();
            return FileDialogChoice{{m_dir.filePath(name)}, chosen};
        });
        // Catches every message box during the save, answering each with the row's reply and
        // keeping its text.
        CaughtMessages messages(answer);
        form->SaveClick();
        QCOMPARE(offered, filters.constFirst());
        QCOMPARE(messages.texts.count(), questions);
        // A name without a suffix gets ".frp" ("typed" becomes "typed.frp"); "typed.v2" keeps its
        // name though a PDF is written there.
        const QString path = m_dir.filePath(QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".frp") : name);
        if (written.isEmpty()) {
            QVERIFY(!QFileInfo::exists(path));
        } else {
            const QByteArray bytes = rktest::readFile(path);
            if (written == QLatin1String("frp"))
                QCOMPARE(ParsePreparedReport(bytes), form->report());
            else if (written == QLatin1String("pdf"))
                QVERIFY2(bytes.startsWith("%PDF"), qPrintable(path));
            else
                QCOMPARE(bytes, FindReportExportFormat(written)->write(form->report()));
            // Removed so later rows, which reuse the same names, start without the file.
            QVERIFY(QFile::remove(path));
        }
    }

    // What the run warned of (pictures left empty) stands under the pages, a few lines
    // and all of them in the tool tip; a report loaded has none.
    void showsTheWarningsOfItsRun()
    {
        PreparedReport report = sampleReport(1);
        // Four warnings: the label shows the first three and counts the fourth, while the tool tip
        // lists all four.
        report.warnings = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        TReportPreviewForm* form = preview(report);
        auto* warnings = form->findChild<QLabel*>(QStringLiteral("lblWarnings"));
        QVERIFY(warnings != nullptr);
        QVERIFY(warnings->isVisible());
        QCOMPARE(warnings->text(), QStringLiteral("a\nb\nc\n… and 1 more"));
        QCOMPARE(warnings->toolTip(), QStringLiteral("a\nb\nc\nd"));

        const QString frp = m_dir.filePath(QStringLiteral("warned.frp"));
        // Saves through the prepared-report filter, then loads the file; the loaded report carries
        // no warnings, so the label hides.
        QVERIFY(form->saveTo(frp, TReportPreviewForm::saveFilters().constFirst()));
        QVERIFY(form->loadFrom(frp));
        QVERIFY(!warnings->isVisible());
    }

    void damagedSavedReportIsRefused()
    {
        TReportPreviewForm* form = preview(sampleReport(2));
        const QString bad = m_dir.filePath(QStringLiteral("bad.frp"));
        // Unparsable content: the load must fail with one message and leave the two pages shown.
        rktest::writeFile(bad, "{ not a report");
        CaughtMessages messages;
        QVERIFY(!form->loadFrom(bad));
        QCOMPARE(messages.texts.count(), 1);
        QCOMPARE(form->pageCount(), 2);
    }

    // Save never writes over the open database (by any name), the report file it was made
    // from, or the prepared report it shows.
    void neverSavesOverItsInputs()
    {
        // Three inputs: a database file standing in for the open one, the report file the preview
        // was made from, and the prepared report it will show.
        const QString archive = m_dir.filePath(QStringLiteral("open.rkdb"));
        const QString frf = m_dir.filePath(QStringLiteral("sheet.frf"));
        const QString frp = m_dir.filePath(QStringLiteral("shown.frp"));
        rktest::writeFile(archive, "database");
        rktest::writeFile(frf, "report");
        TReportPreviewForm* form = preview(sampleReport(2));
        form->setInputFiles({{frf, InputKind::File}});
        // Saving and then loading shown.frp makes it the prepared report on display.
        QVERIFY(form->saveTo(frp, TReportPreviewForm::saveFilters().constFirst()));
        QVERIFY(form->loadFrom(frp));
        // `open` stays alive through the cases and the print below, which treat the archive as the
        // open database.
        const OpenInput open(archive, InputKind::Database);
        const QStringList filters = TReportPreviewForm::saveFilters();
        // Each pair is a save target and the file it must not touch; the "-wal" name counts as the
        // database itself.
        const std::pair<QString, QString> cases[] = {
            {archive, archive}, {archive + QStringLiteral("-wal"), archive}, {frf, frf}, {frp, frp}};
        for (const auto& [target, victim] : cases) {
            const QByteArray before = rktest::readFile(victim);
            CaughtMessages messages;
            // filters.at(1) is the first export format, so these refusals do not depend on the
            // prepared-report type.
            QVERIFY(!form->saveTo(target, filters.at(1)));
            QCOMPARE(messages.texts.count(), 1);
            // The refusal names the protected file in native separators.
            QVERIFY2(messages.texts.constFirst().contains(QDir::toNativeSeparators(victim)),
                     qPrintable(messages.texts.constFirst()));
            QCOMPARE(rktest::readFile(victim), before);
        }
        // Nor does the print dialog's "Print to file".
        TestDialogAnswers answers;
        // The print dialog's answer points its output at the database file.
        answers.setNextPrint([&](QPrinter& printer) {
            printer.setOutputFileName(archive);
            return true;
        });
        CaughtMessages messages;
        form->PrintClick();
        QCOMPARE(messages.texts.count(), 1);
        // The print is refused with one message and the database keeps its bytes.
        QCOMPARE(rktest::readFile(archive), QByteArray("database"));
    }

    void printsTheRangeAndNeverAnEmptyReport()
    {
        TReportPreviewForm* form = preview(sampleReport(3));
        const QString pdf = m_dir.filePath(QStringLiteral("printed.pdf"));
        TestDialogAnswers answers;
        std::pair<int, int> offered;
        answers.setNextPrint([&](QPrinter& printer) {
            // Records the range the dialog was opened with before choosing pages 2 to 3.
            offered = {printer.fromPage(), printer.toPage()};
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            return true;
        });
        // Ctrl+P starts the print through its shortcut.
        QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
        // Zero pending shows the queued print answer was used.
        QCOMPARE(answers.pending(), 0);
        // The dialog offered every page of the report.
        QCOMPARE(offered, std::make_pair(1, 3));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Pages 2 and 3 of three.
        const QByteArray printed = file.readAll();
        // "/Type /Page" also matches "/Type /Pages", so the page-tree node is subtracted, e.g. 3
        // matches less 1 gives 2 pages.
        QCOMPARE(printed.count("/Type /Page") - printed.count("/Type /Pages"), 2);

        // One page with no objects at all.
        PreparedReport empty;
        empty.pages << PreparedPage();
        TReportPreviewForm* blank = preview(empty);
        QVERIFY(!blank->action(QStringLiteral("tbPrint"))->isEnabled());
        // No dialog runs: none is answered.
        blank->PrintClick();
    }

    // The paper chosen in Page setup is the one printed on, and a cancelled setup keeps it.
    void pageSetupChoosesThePaperPrintedOn()
    {
        TReportPreviewForm* form = preview(sampleReport(2));
        TestDialogAnswers answers;
        QPageLayout offered;
        // Makes a dialog answer for one paper and result; paper and result are captured by value
        // because setUp's parameters end when it returns.
        const auto setUp = [&](QPageSize::PageSizeId paper, int result) {
            return [&offered, paper, result](QPageSetupDialog& dialog) {
                // Only the first dialog's starting layout is kept.
                if (!offered.isValid())
                    offered = dialog.printer()->pageLayout();
                // As the user leaves the dialog: the paper, landscape, 5 mm margins.
                dialog.printer()->setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape,
                                                            QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
                return result;
            };
        };
        // The first setup is accepted with A5; the second picks Letter but is rejected, so A5 must
        // remain.
        answers.setNextAnswerTo<QPageSetupDialog>(setUp(QPageSize::A5, QDialog::Accepted));
        answers.setNextAnswerTo<QPageSetupDialog>(setUp(QPageSize::Letter, QDialog::Rejected));
        QPageLayout printedOn;
        answers.setNextPrint([&](QPrinter& printer) {
            printedOn = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_dir.filePath(QStringLiteral("setup.pdf")));
            return true;
        });
        form->action(QStringLiteral("tbPageSetup"))->trigger();
        form->action(QStringLiteral("tbPageSetup"))->trigger();
        // Both setup answers are used; only the print answer is still queued.
        QCOMPARE(answers.pending(), 1);
        // What the dialog started with was the report's own page.
        QCOMPARE(offered.pageSize().size(QPageSize::Millimeter), form->report().pages.constFirst().size);
        form->PrintClick();
        QVERIFY(printedOn.isValid());
        QCOMPARE(printedOn.pageSize().id(), QPageSize::A5);
        QCOMPARE(printedOn.orientation(), QPageLayout::Landscape);
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("setup.pdf"))).size() > 0);
    }

    void escapeCloses()
    {
        // QPointer turns null once the form is destroyed, which shows Escape did more than hide
        // it.
        QPointer<TReportPreviewForm> form = preview(sampleReport(1));
        QTest::keyClick(form.data(), Qt::Key_Escape);
        // QTRY_VERIFY lets the event loop run the close and the deletion.
        QTRY_VERIFY(form.isNull());
    }

    void everyControlIsNamed()
    {
        TReportPreviewForm* form = preview(sampleReport(1));
        // Every toolbar action by name; each must have its own tool button.
        const QStringList names{"tbFitPage", "tbFitWidth", "tbZoom100", "tbZoomIn", "tbZoomOut",
                                "tbFirstPage", "tbPriorPage", "tbNextPage", "tbLastPage", "tbFindNext",
                                "tbFindPrevious", "tbLoad", "tbSave", "tbPageSetup", "tbPrint", "tbHelp",
                                "tbClose"};
        for (const QString& name : names) {
            auto* button = form->findChild<QToolButton*>(name);
            QVERIFY2(button != nullptr, qPrintable(name));
            // A button's accessible name must match its action's text.
            QCOMPARE(button->accessibleName(), form->action(name)->text());
        }
        for (const char* name : {"edtPage", "edtFind", "lstThumbnails", "pnlPage"})
            QVERIFY2(!form->findChild<QWidget*>(QLatin1String(name))->accessibleName().isEmpty(), name);
    }
};

// QTEST_MAIN provides main, creating the application object that runs every private slot of
// ReportPreviewTest as a test.
QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
