#pragma once

// What the tests of report runs on a view share: an archive's rolls and the texts a
// prepared report prints.

#include "DbFixture.h"

#include "app/reports/DesignerDocument.h"
#include "app/reports/ReportDesignerFrm.h"
#include "app/reports/ReportPreviewFrm.h"
#include "app/widgets/MessageBox.h"
#include "reports/model/PreparedReport.h"

#include <QAction>
#include <QStringList>
#include <QTest>

#include <functional>

namespace rktest {

// Rolls first.. with their photographer "P<n>" and frames 1..frames, shutter speeds
// "1/<frame * 10>".
inline QList<RollRows> rollsWithFrames(int first, int count, int frames)
{
    QList<RollRows> rows;
    for (int roll = first; roll < first + count; ++roll) {
        RollRows entry;
        entry.roll.RollNumber = roll;
        entry.roll.Photographer = QStringLiteral("P%1").arg(roll);
        for (int frame = 1; frame <= frames; ++frame) {
            StoredFrame stored;
            stored.RollNumber = roll;
            stored.FrameNumber = frame;
            stored.ShutterSpeed = QStringLiteral("1/%1").arg(frame * 10);
            entry.frames << stored;
        }
        rows << entry;
    }
    return rows;
}

// Every object's lines, page after page.
inline QStringList pageTexts(const PreparedReport& report)
{
    QStringList texts;
    for (const PreparedPage& page : report.pages)
        for (const PreparedObject& object : page.objects)
            texts << object.lines.join(QLatin1Char(' '));
    return texts;
}

// The designer's next run (modal, through RunDialog) is answered by `work`, which does in
// it what the user would, a test's checks included; then the designer closes.
inline void answerDesigner(DialogAnswers& answers, std::function<void(TReportDesignerForm& designer)> work)
{
    answers.setNextAnswerTo<TReportDesignerForm>([work = std::move(work)](TReportDesignerForm& designer) {
        work(designer);
        return int(QDialog::Accepted);
    });
}

// Sets the first text of the report being designed, runs the designer's preview and
// gives what it prints once prepared, then closes it. Nothing when no modal preview opens
// over the designer or it does not finish (the test fails rather than waits).
inline QStringList designedAndPreviewed(TReportDesignerForm& designer, const QString& text)
{
    Report changed = designer.report();
    changed.bands[0].objects[0].text = text;
    designer.document().change(changed, QStringLiteral("text"));
    designer.action(QStringLiteral("actPreview"))->trigger();
    auto* preview = designer.findChild<TReportPreviewForm*>();
    if (preview == nullptr || !preview->isModal() || !QTest::qWaitFor([&] { return !preview->isPreparing(); }))
        return {};
    const QStringList texts = pageTexts(preview->report());
    preview->close();
    return texts;
}

}  // namespace rktest
