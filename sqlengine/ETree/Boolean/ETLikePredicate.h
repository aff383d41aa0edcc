// value LIKE pattern [ESCAPE escape], matched unit by unit with no collation: bytes for narrow
// text, characters for wide text. A NULL value or pattern is unknown; with the
// empty-string-is-NULL setting a NULL reads as the empty string when the other side is empty too.
#ifndef KORVA_SQLENGINE_ETLIKEPREDICATE_H
#define KORVA_SQLENGINE_ETLIKEPREDICATE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETLikePredicate : public ETBinaryExprT<ETBooleanExpr, ETValueExpr, ETValueExpr,
                                             Support::SharedPtr<ETValueExpr>, Support::SharedPtr<ETValueExpr>>
{
public:
    // The escape operand may be empty; it is no child of the node.
    ETLikePredicate(Support::SqlTypeMetadata* in_type, bool in_isEmptyStringNull,
                    Support::SharedPtr<ETValueExpr> in_value, Support::SharedPtr<ETValueExpr> in_pattern,
                    Support::SharedPtr<ETValueExpr> in_escape);
    ~ETLikePredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;
    bool Evaluate() override;

private:
    ETDataRequest m_valueData;
    ETDataRequest m_patternData;
    // Reads one byte: only the escape's first character counts.
    std::unique_ptr<ETDataRequest> m_escapeData;
    Support::SharedPtr<ETValueExpr> m_escape;
    bool m_isWide;
    bool m_isEmptyStringNull;
};

} // namespace SQLEngine
} // namespace Korva

#endif
