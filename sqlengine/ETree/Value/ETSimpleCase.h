// CASE operand WHEN value THEN result ... ELSE result END. One condition per WHEN clause is built
// at construction: operand = value through the comparison factory, in the clause's comparison type
// (the operand converted to it where its own type differs), or operand IS NULL for a WHEN NULL.
// The operand is read once per retrieval through a cache that is cleared afterwards.
#ifndef KORVA_SQLENGINE_ETSIMPLECASE_H
#define KORVA_SQLENGINE_ETSIMPLECASE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Value/ETCachedValueExpr.h"
#include "sqlengine/ETree/Value/ETSimpleWhenClause.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ICollatorFactory.h"
#include "sqlengine/IFunctorFactory.h"
#include "support/AutoPtr.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIColumnMetadata;
}
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
// Hands back the operand converted from its type to a comparison type, or the operand itself
// when the two types agree.
typedef std::function<Support::SharedPtr<ETValueExpr>(Support::SharedPtr<ETValueExpr> in_operand,
                                                      Support::SqlTypeMetadata* in_operandType,
                                                      Support::SqlTypeMetadata* in_comparisonType)>
    ETCaseOperandConverter;

// What the conditions of a simple CASE are built with.
struct ETSimpleCaseComparisons
{
    IFunctorFactory* m_functorFactory = nullptr;
    ICollatorFactory* m_collatorFactory = nullptr;
    bool m_isEmptyStringNull = false;
    Support::SqlTypeMetadata* m_operandType = nullptr;
    // One each per WHEN clause, in order; not owned.
    std::vector<Support::SqlTypeMetadata*> m_comparisonTypes;
    std::vector<const DSI::DSIColumnMetadata*> m_comparisonColumns;
    // Empty: the operand is compared as it is.
    ETCaseOperandConverter m_convert;
};

class ETSimpleCase : public ETValueExpr
{
public:
    // Every element of the list must be a simple WHEN clause, with a comparison type and column
    // description each ("InvalidArgument" otherwise); an empty ELSE value delivers NULL.
    ETSimpleCase(Support::SharedPtr<ETValueExpr> in_operand, Support::AutoPtr<ETValueList> in_whenClauses,
                 Support::SharedPtr<ETValueExpr> in_else, const ETSimpleCaseComparisons& in_comparisons);
    ~ETSimpleCase() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // The clause list for 0, the ELSE value for any other index.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    // The operand, the clauses, the ELSE value, then each condition.
    void Open() override;
    void Close() override;
    void Reset() override;
    bool IsOpen() const override;

    bool RetrieveData(ETDataRequest& io_request) override;

private:
    void InitializeConditions(const ETSimpleCaseComparisons& in_comparisons);

    Support::SharedPtr<ETCachedValueExpr> m_operand;
    std::vector<std::unique_ptr<ETBooleanExpr>> m_conditions;
    Support::SharedPtr<ETValueExpr> m_else;
    Support::AutoPtr<ETValueList> m_whenClauses;
    std::vector<ETSimpleWhenClause*> m_clauses;
};

} // namespace SQLEngine
} // namespace Korva

#endif
