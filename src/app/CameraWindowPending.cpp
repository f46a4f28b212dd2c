/*
 * Builds a child window holding one word-wrapped label, with caption and text chosen by the kind
 * fixed at construction: 0 picks the custom-settings wording and object name, and any other value
 * the data-settings ones. retranslateUi sets both and copies the text into the label's accessible
 * name. It runs once in the constructor and again on every language change.
 */
#include "app/CameraWindowPending.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

CameraWindowPending::CameraWindowPending(TMainForm* mainForm, int kind)
    : TTemplate(mainForm)
    , m_kind(kind)
{
    setObjectName(kind == 0 ? QStringLiteral("CustomSettingsPending")
                            : QStringLiteral("DataSettingsPending"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblNotBuilt"));
    m_text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    // Must come after the label is created, since retranslateUi writes into m_text.
    retranslateUi();
    resize(420, 120);
}

void CameraWindowPending::retranslateUi()
{
    setWindowTitle(m_kind == 0 ? tr("Custom settings") : tr("Shooting data settings"));
    m_text->setText(
        m_kind == 0 ? tr("The custom settings window is not built yet. rollkeeper-cli reads "
                         "and writes the camera's custom settings meanwhile "
                         "(rollkeeper-cli camera custom-settings --help).")
                    : tr("The shooting data settings window is not built yet. rollkeeper-cli "
                         "reads and writes them meanwhile "
                         "(rollkeeper-cli camera data-settings --help)."));
    m_text->setAccessibleName(m_text->text());
}

void CameraWindowPending::changeEvent(QEvent* event)
{
    // The base handler runs first; only a LanguageChange resets the texts, so a new translation
    // shows without reopening the window.
    TTemplate::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
