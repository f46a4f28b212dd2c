/*
 * Dialog that takes the roll number one import row is to be imported as. The setters fill its
 * fields before it runs, and importRollNumber reads the number text back once it is accepted. Ok
 * follows IsWholeInteger on each change of that text. ShowExistingRolls swaps a list view's model
 * for a RollsModel over the given table, showing its roll number column.
 */
#include "app/exchange/ImportEditFrm.h"

#include "ui_ImportEditFrm.h"

#include "db/RollsModel.h"


TImportEditForm::TImportEditForm(QWidget* parent)
    : CentredDialog(parent)
    , m_ui(std::make_unique<Ui::TImportEditForm>())
{
    m_ui->setupUi(this);
    // A fixed border: 275 by 190, or what the desktop's font needs.
    setFixedSize(sizeHint().expandedTo(QSize(275, 190)));
    connect(m_ui->edtImportRollNumber, &QLineEdit::textChanged, this,
            &TImportEditForm::edtImportRollNumberChange);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Run once so that Ok starts disabled while the number text is still empty.
    edtImportRollNumberChange();
    m_ui->edtImportRollNumber->setFocus();
}

TImportEditForm::~TImportEditForm() = default;

void TImportEditForm::setFileName(const QString& fileName)
{
    m_ui->edtFileName->setText(fileName);
    // The cursor at 0 keeps the start of a long name in view.
    m_ui->edtFileName->setCursorPosition(0);
}

void TImportEditForm::setRealRollNumber(const QString& rollNumber)
{
    m_ui->edtRealRollNumber->setText(rollNumber);
}

void TImportEditForm::setImportRollNumber(const QString& rollNumber)
{
    m_ui->edtImportRollNumber->setText(rollNumber);
    // Selected so that typing replaces the proposed number.
    m_ui->edtImportRollNumber->selectAll();
}

QString TImportEditForm::importRollNumber() const
{
    return m_ui->edtImportRollNumber->text();
}

void TImportEditForm::setRollTable(DbTable* table)
{
    ShowExistingRolls(m_ui->dblcbRolls, table);
}

bool TImportEditForm::IsWholeInteger(const QString& text)
{
    qsizetype start = 0;
    // Only leading spaces are skipped: "  +12" is checked as "+12".
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const QStringView number = QStringView(text).mid(start);
    if (number.isEmpty())
        return false;
    // Digits and an optional sign only: toInt() would also pass spaces after the number.
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    // The loop has let through only digits and a leading sign, so toInt fails only for a lone sign
    // or a value beyond 32 bits: "-" and "3000000000" both give false.
    static_cast<void>(number.toInt(&ok, 10));
    return ok;
}

void TImportEditForm::edtImportRollNumberChange()
{
    m_ui->btnOk->setEnabled(IsWholeInteger(m_ui->edtImportRollNumber->text()));
}

void ShowExistingRolls(QListView* list, DbTable* table)
{
    QAbstractItemModel* old = list->model();
    if (table == nullptr) {
        list->setModel(nullptr);
    } else {
        // The model is parented to the list, so it is destroyed with the list if it is not
        // replaced first.
        list->setModel(new RollsModel(*table, list));
        list->setModelColumn(RollsModel::section(RollColumn::RollNumber));
    }
    // Only a model the list owns is deleted, and later rather than now, since the view may still
    // be using it within the current event.
    if (old != nullptr && old->parent() == list)
        old->deleteLater();
}
