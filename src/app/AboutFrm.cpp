/*
 * Fills a fixed-size about dialog from its designer form: the program picture, a larger bold
 * product name, the version and licence lines, and two link labels. Clicking one opens the home
 * page; clicking the other opens a mail to the contact address. Each label's text is copied into
 * its accessible name right after it is set. showAsLink reads a link label's accessible name back
 * as its caption, so each link label must have that name in the form before the constructor runs.
 */
#include "app/AboutFrm.h"

#include "ui_AboutFrm.h"

#include "app/CommandIcons.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Edge length in pixels of the program picture; the icon is asked for a square pixmap of this
// size.
constexpr int kPictureSize = 96;

// A link label shows its caption, which the form keeps as its accessible name, as a link.
void showAsLink(QLabel* label)
{
    // The caption is HTML-escaped before it goes into the anchor, so a caption such as "A & B"
    // shows as written. The href "#" is not followed; a click reaches the slot through
    // linkActivated.
    label->setText(QStringLiteral("<a href=\"#\" style=\"color: blue\">%1</a>").arg(label->accessibleName().toHtmlEscaped()));
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TAboutForm>())
{
    m_ui->setupUi(this);
    m_ui->imgProgram->setPixmap(ProgramIcon().pixmap(kPictureSize, kPictureSize));

    QFont large = m_ui->lblProductName->font();
    // For example, a 9 pt form font becomes 14.4 pt.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    m_ui->lblProductName->setFont(large);

    m_ui->lblVersion->setText(versionLabel());
    // Set after the text, so the accessible name holds the final text, empty when the build
    // carries no version.
    m_ui->lblVersion->setAccessibleName(m_ui->lblVersion->text());
    // The licence the program is distributed under (LICENSE, and the package's copyright file).
    m_ui->lblLicence->setText(licenceText());
    m_ui->lblLicence->setAccessibleName(m_ui->lblLicence->text());

    showAsLink(m_ui->stVisitHomePage);
    connect(m_ui->stVisitHomePage, &QLabel::linkActivated, this, &TAboutForm::stVisitHomePageClick);
    showAsLink(m_ui->stSendMail);
    connect(m_ui->stSendMail, &QLabel::linkActivated, this, &TAboutForm::stSendMailClick);

    QPushButton* ok = m_ui->btnOK->button(QDialogButtonBox::Ok);
    ok->setAccessibleName(ok->text());
    connect(m_ui->btnOK, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

TAboutForm::~TAboutForm() = default;

QString TAboutForm::versionLabel()
{
    const QString version = QStringLiteral(ROLLKEEPER_FILE_VERSION);
    return version.isEmpty() ? QString() : QStringLiteral("v") + version;
}

QString TAboutForm::licenceText()
{
    return tr("Free software under the GNU General Public License,\n"
              "version 3 or any later version (GPL-3.0-or-later)");
}

void TAboutForm::stVisitHomePageClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(ROLLKEEPER_HOMEPAGE)));
}

void TAboutForm::stSendMailClick()
{
    QUrl mail(QStringLiteral("mailto:" ROLLKEEPER_CONTACT));
    // The subject is the program and its version, the space encoded as %20.
    QUrlQuery query;
    // When versionLabel is empty, the subject is the program name followed by a single space.
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Rollkeeper ") + versionLabel());
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}
