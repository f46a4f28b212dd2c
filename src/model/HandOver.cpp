#include "model/HandOver.h"

HandOverNotifier::HandOverNotifier(QObject* parent)
    : QObject(parent)
{
    connect(this, &HandOverNotifier::posted, this, [this] {
        // Cleared before the owner looks, so that a change made while it looks wakes it
        // again rather than waiting for the next one.
        m_pending = false;
        Q_EMIT arrived();
    }, Qt::QueuedConnection);
}

void HandOverNotifier::wake()
{
    if (m_pending.exchange(true))
        return;
    Q_EMIT posted(QPrivateSignal());
}
