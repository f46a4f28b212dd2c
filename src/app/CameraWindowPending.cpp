#include "app/CameraWindowPending.h"

#include <QLabel>
#include <QVBoxLayout>

CameraWindowPending::CameraWindowPending(TMainForm* mainForm, int kind)
    : TTemplate(mainForm)
    , m_kind(kind)
{
    setObjectName(kind == 0 ? QStringLiteral("CustomSettingsPending")
                            : QStringLiteral("DataSettingsPending"));
    setWindowTitle(kind == 0 ? tr("Custom settings") : tr("Shooting data settings"));
    auto* text = new QLabel(
        kind == 0 ? tr("The custom settings window is not built yet. rollkeeper-cli reads "
                       "and writes the camera's custom settings meanwhile "
                       "(rollkeeper-cli camera custom-settings --help).")
                  : tr("The shooting data settings window is not built yet. rollkeeper-cli "
                       "reads and writes them meanwhile "
                       "(rollkeeper-cli camera data-settings --help)."),
        this);
    text->setObjectName(QStringLiteral("lblNotBuilt"));
    text->setAccessibleName(text->text());
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    resize(420, 120);
}
