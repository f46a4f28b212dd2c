// The scanner layer of a program built without SANE: SANE never starts, so the windows
// offer neither scanning nor acquiring.
#include "pictures/SaneWorker.h"

struct SaneWorker::State
{
};

SaneWorker::SaneWorker() = default;
SaneWorker::~SaneWorker() = default;

SaneResult SaneWorker::listDevices()
{
    return {};
}

SaneResult SaneWorker::readOptions(const QString&)
{
    return {};
}

SaneResult SaneWorker::scan(const ScanRequest&, const std::atomic_bool&, const Progress&)
{
    SaneResult result;
    result.Outcome = SaneOutcome::Failed;
    return result;
}

void SaneWorker::end()
{
}
