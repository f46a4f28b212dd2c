#pragma once

// Function libraries of report expressions. The engine's standard functions (text,
// numbers, dates, IF) are always there; the program adds libraries of its own, such as
// TRKFunctionLibrary, by registering them for as long as they live.
//
// A library is made and registered on the user-interface thread before any report runs;
// lookups may then come from any thread (the registry is locked).

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

class ExpressionContext;

struct ReportFunction
{
    QString name;         // upper case, as the designer lists it
    QString category;     // the designer's group
    QString description;  // the call syntax, "/" and an explanation
    int minArguments = 0;
    int maxArguments = 0;
    std::function<QVariant(const QVariantList& arguments, ExpressionContext& context)> call;
};

class ReportFunctionLibrary
{
public:
    virtual ~ReportFunctionLibrary() = default;
    const QList<ReportFunction>& functions() const { return m_functions; }
    // By name, ignoring case; null when the library has no such function.
    const ReportFunction* find(const QString& name) const;

protected:
    void add(ReportFunction function) { m_functions.append(std::move(function)); }

private:
    QList<ReportFunction> m_functions;
};

// The standard functions of every report.
const ReportFunctionLibrary& StandardReportFunctions();

// Registration lasts as long as this object; the library must outlive it.
class FunctionLibraryRegistration
{
public:
    explicit FunctionLibraryRegistration(const ReportFunctionLibrary& library);
    ~FunctionLibraryRegistration();
    FunctionLibraryRegistration(const FunctionLibraryRegistration&) = delete;
    FunctionLibraryRegistration& operator=(const FunctionLibraryRegistration&) = delete;

private:
    const ReportFunctionLibrary& m_library;
};

// The registered libraries, oldest first.
QList<const ReportFunctionLibrary*> RegisteredFunctionLibraries();
// A function of the standard library or a registered one; null when none has it.
const ReportFunction* FindReportFunction(const QString& name);
