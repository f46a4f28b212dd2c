#include "reports/expressions/ReportFunctions.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& registryLock()
{
    static QMutex lock;
    return lock;
}

QList<const ReportFunctionLibrary*>& registry()
{
    static QList<const ReportFunctionLibrary*> libraries;
    return libraries;
}

}  // namespace

const ReportFunction* ReportFunctionLibrary::find(const QString& name) const
{
    // Texts equal but for case are as long (case folds one character to one), and the
    // length rules out nearly every other function cheaply: a call looks its function up
    // on every row.
    for (const ReportFunction& function : m_functions) {
        if (function.name.size() == name.size() && function.name.compare(name, Qt::CaseInsensitive) == 0)
            return &function;
    }
    return nullptr;
}

FunctionLibraryRegistration::FunctionLibraryRegistration(const ReportFunctionLibrary& library) : m_library(library)
{
    const QMutexLocker locker(&registryLock());
    registry().append(&m_library);
}

FunctionLibraryRegistration::~FunctionLibraryRegistration()
{
    const QMutexLocker locker(&registryLock());
    registry().removeOne(&m_library);
}

QList<const ReportFunctionLibrary*> RegisteredFunctionLibraries()
{
    const QMutexLocker locker(&registryLock());
    return registry();
}

const ReportFunction* FindReportFunction(const QString& name)
{
    if (const ReportFunction* standard = StandardReportFunctions().find(name))
        return standard;
    const QMutexLocker locker(&registryLock());
    for (const ReportFunctionLibrary* library : registry()) {
        if (const ReportFunction* function = library->find(name))
            return function;
    }
    return nullptr;
}
