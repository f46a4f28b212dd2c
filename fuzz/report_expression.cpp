// Arbitrary text as a text object's text with expressions in brackets: parsing and
// evaluating it must not crash; a fault is an EExpressionError that names the object.

#include "reports/expressions/FunctionLibrary.h"
#include "reports/ReportErrors.h"
#include "reports/expressions/TextTemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class FuzzContext : public ExpressionContext
{
public:
    bool field(const QStringList& path, QVariant& value) override
    {
        if (path.size() != 2)
            return false;
        value = path[1].size() % 2 ? QVariant(qint64(path[1].size())) : QVariant(path[1]);
        return true;
    }
    bool variable(const QString& name, QVariant& value) override
    {
        value = qint64(name.size());
        return name.endsWith(QLatin1Char('#'));
    }
    QVariant aggregate(const ExpressionNode& node) override { return qint64(node.id); }
    void newPageNow() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TRKFunctionLibrary library;
    static const FunctionLibraryRegistration registration(library);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzContext context;
    try {
        TextTemplate::parse(text, QStringLiteral("Memo1")).expand(context, {}, QLocale::c());
    } catch (const EExpressionError& error) {
        if (!error.message().startsWith(QStringLiteral("Memo1, ")))
            std::abort();
    }
    return 0;
}
