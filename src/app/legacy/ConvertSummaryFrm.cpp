/*
 * Builds the dialog shown before an Access conversion writes anything, all in its constructor. It
 * counts the rows the check refused, adding the unread rows when the archive is damaged, lists
 * each problem's text, and asks whether to convert the rest or nothing. Acceptance means convert
 * the rest.
 */
#include "app/legacy/ConvertSummaryFrm.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and the accessible name together, so each widget can be found by name and
// is announced by that name.
void name(QWidget* widget, const char* objectName, const QString& accessibleName)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(accessibleName);
}

}  // namespace

ConvertSummaryFrm::ConvertSummaryFrm(const QString& archive, const MdbArchive& rows,
                                     const MdbCheck& check, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConvertSummaryFrm"));
    setWindowTitle(tr("Convert Access archive"));
    auto* layout = new QVBoxLayout(this);

    // Refused rolls are the rolls read minus those the check passes, for example 120 read and 117
    // good give 3; for a damaged archive with 5 unread rolls the label says 8 of its 125.
    const qsizetype badRolls = rows.Rolls.size() - check.goodRolls();
    const qsizetype badFrames = rows.Frames.size() - check.goodFrames();
    const QString file = QFileInfo(archive).fileName();
    // A damaged file's summary counts what it holds, read or not.
    const QString summary =
        check.Damaged
            ? tr("\"%1\" is damaged: %2 of its %3 rolls and %4 of its %5 frames could not be read or break the "
                 "rules of a Rollkeeper database, and cannot be converted:")
                  .arg(file)
                  .arg(badRolls + check.UnreadRolls)
                  .arg(rows.Rolls.size() + check.UnreadRolls)
                  .arg(badFrames + check.UnreadFrames)
                  .arg(rows.Frames.size() + check.UnreadFrames)
            : tr("%1 of the %2 rolls and %3 of the %4 frames in \"%5\" break the rules "
                 "of a Rollkeeper database and cannot be converted:")
                  .arg(badRolls)
                  .arg(rows.Rolls.size())
                  .arg(badFrames)
                  .arg(rows.Frames.size())
                  .arg(file);
    m_summary = new QLabel(summary, this);
    m_summary->setWordWrap(true);
    // The label's accessible name is the summary text itself.
    name(m_summary, "lblSummary", m_summary->text());
    layout->addWidget(m_summary);

    m_problems = new QListWidget(this);
    name(m_problems, "lbProblems", tr("Rows that cannot be converted"));
    // One list item for each problem, in the order the check gives them.
    for (const MdbRowProblem& problem : check.Problems)
        m_problems->addItem(MdbRowProblemText(problem));
    layout->addWidget(m_problems, 1);

    auto* question = new QLabel(tr("Convert the other rows, or nothing?"), this);
    name(question, "lblQuestion", question->text());
    layout->addWidget(question);

    auto* buttons = new QDialogButtonBox(this);
    m_convertRest = buttons->addButton(tr("Convert the rest"), QDialogButtonBox::AcceptRole);
    name(m_convertRest, "btnConvertRest", m_convertRest->text());
    m_convertNothing = buttons->addButton(tr("Convert nothing"), QDialogButtonBox::RejectRole);
    name(m_convertNothing, "btnConvertNothing", m_convertNothing->text());
    // Leaving rows behind is the user's decision, never Enter's.
    m_convertRest->setAutoDefault(false);
    // Enter and a plain Escape both end in rejection, so nothing is written unless the user clicks
    // Convert the rest.
    m_convertNothing->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 360);
}
