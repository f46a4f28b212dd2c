#include "app/DemoSession.h"

#include <QCoreApplication>

// The simulated camera lives on a pseudo-terminal, which this system does not have.
std::unique_ptr<DemoSession> DemoSession::start(QString* error)
{
    *error = QCoreApplication::translate("DemoSession", "the simulated camera needs a pseudo-terminal, which this system lacks");
    return nullptr;
}
