#include "app/AboutFrm.h"

#include "app/CommandIcons.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {

constexpr int kPictureSize = 96;

QLabel* link(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color: blue\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Rollkeeper"));
    setAccessibleName(windowTitle());

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgProgram"));
    picture->setAccessibleName(tr("Rollkeeper"));
    picture->setPixmap(ProgramIcon().pixmap(kPictureSize, kPictureSize));

    auto* product = new QLabel(QStringLiteral("Rollkeeper"), this);
    product->setObjectName(QStringLiteral("lblProductName"));
    product->setAccessibleName(product->text());
    QFont large = product->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    product->setFont(large);

    auto* version = new QLabel(versionLabel(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setAccessibleName(version->text());

    // The licence the program is distributed under (LICENSE, and the package's copyright file).
    auto* licence = new QLabel(licenceText(), this);
    licence->setObjectName(QStringLiteral("lblLicence"));
    licence->setAccessibleName(licence->text());

    QLabel* web = link(tr("Visit us on the web"), QStringLiteral("stVisitHomePage"), this);
    connect(web, &QLabel::linkActivated, this, &TAboutForm::stVisitHomePageClick);
    QLabel* mail = link(tr("Send us an e-mail"), QStringLiteral("stSendMail"), this);
    connect(mail, &QLabel::linkActivated, this, &TAboutForm::stSendMailClick);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(buttons->button(QDialogButtonBox::Ok)->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 5, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(licence, 2, 1);
    layout->addWidget(web, 3, 1);
    layout->addWidget(mail, 4, 1);
    layout->addWidget(buttons, 5, 0, 1, 2);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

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
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Rollkeeper ") + versionLabel());
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}
