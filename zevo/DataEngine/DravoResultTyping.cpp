#include "zevo/DataEngine/DravoResultTyping.h"

#include "SQLEngine/AETree/AEQueryOperation.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "dsi/DSIResultSetColumns.h"
#include "dsi/IParameterSource.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>

namespace Korva
{
namespace Dravo
{
using SQLEngine::AENode;

namespace
{
// How wide a number type is: an integer is narrower than a decimal without fraction digits, that
// narrower than one with them, and those narrower than a floating-point number; 0 for no number.
int NumberRank(korva_int16 in_sqlType, korva_int16 in_scale)
{
    switch (in_sqlType)
    {
    case SQL_BIT:
    case SQL_TINYINT:
        return 1;
    case SQL_SMALLINT:
        return 2;
    case SQL_INTEGER:
        return 3;
    case SQL_BIGINT:
        return 4;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return (0 < in_scale) ? 6 : 5;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return 7;
    default:
        return 0;
    }
}

bool IsWiderBinding(const Support::SqlTypeMetadata& in_inferred, DSI::IParameterSource& in_source)
{
    const int inferred = NumberRank(in_inferred.GetSqlType(), in_inferred.GetScale());
    const int bound = NumberRank(in_source.GetSqlType(), in_source.GetScale());
    if ((0 == inferred) || (0 == bound))
    {
        return false;
    }
    if (bound != inferred)
    {
        return bound > inferred;
    }
    // Two decimals with fraction digits: more of them is wider.
    return (6 == bound) && (in_source.GetScale() > in_inferred.GetScale());
}

bool IsArithmetic(const AENode* in_node)
{
    switch (in_node->GetNodeType())
    {
    case SQLEngine::AE_NT_ADD:
    case SQLEngine::AE_NT_SUBTRACT:
    case SQLEngine::AE_NT_MULTIPLY:
    case SQLEngine::AE_NT_DIVIDE:
        return true;
    default:
        return false;
    }
}

// An operand of +, -, * or / (also under a unary minus): typed by the value beside it.
bool IsArithmeticOperand(SQLEngine::AEParameter& in_parameter)
{
    AENode* parent = in_parameter.GetParent();
    while ((nullptr != parent) && (SQLEngine::AE_NT_NEGATE == parent->GetNodeType()))
    {
        parent = parent->GetParent();
    }
    return (nullptr != parent) && IsArithmetic(parent);
}
} // namespace

void DravoResultTyping::TypeIntegerLiteralsAsSigned(AENode* in_root,
                                                    SQLEngine::DSIExtDataEngineContext* in_context)
{
    std::vector<SQLEngine::AELiteral*> literals;
    SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        // The engine reads an integer literal as unsigned, so beside a signed integer it promotes
        // the pair to a decimal: n * 1 would be DECIMAL where the server computes an integer.
        if ((SQLEngine::AE_NT_LITERAL == node->GetNodeType()) && (nullptr != node->GetParent()) &&
            IsArithmetic(node->GetParent()))
        {
            literals.push_back(node->GetAsValueExpr()->GetAsLiteral());
        }
    }
    // Every literal takes its type before the values above are typed again: both operands of
    // one operation may be literals.
    std::vector<SQLEngine::AELiteral*> retyped;
    for (SQLEngine::AELiteral* literal : literals)
    {
        if (literal->TypeAsSignedInteger())
        {
            retyped.push_back(literal);
        }
    }
    for (SQLEngine::AELiteral* literal : retyped)
    {
        RetypeAbove(literal, in_context);
    }
}

void DravoResultTyping::TypeDivisionsAsDouble(AENode* in_root, SQLEngine::DSIExtDataEngineContext* in_context)
{
    std::vector<SQLEngine::AEDivide*> divisions;
    SQLEngine::AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (SQLEngine::AE_NT_DIVIDE == node->GetNodeType())
        {
            divisions.push_back(static_cast<SQLEngine::AEDivide*>(node));
        }
    }
    // The walk meets a division before those inside it: the inner ones are typed first.
    for (auto division = divisions.rbegin(); division != divisions.rend(); ++division)
    {
        if ((*division)->TypeAsApproximate())
        {
            RetypeAbove(*division, in_context);
        }
    }
}

bool DravoResultTyping::TypeMarkersByBinding(
    const std::vector<Support::SharedPtr<SQLEngine::AEParameter>>& in_parameters,
    const std::vector<DSI::IParameterSource*>& in_sources, SQLEngine::DSIExtDataEngineContext* in_context)
{
    // Every marker takes its type before any value above is typed again: the two operands of one
    // operation may both change.
    std::vector<SQLEngine::AEParameter*> retyped;
    for (const Support::SharedPtr<SQLEngine::AEParameter>& parameter : in_parameters)
    {
        const korva_uint16 index = parameter->GetIndex();
        if ((0 == index) || (in_sources.size() < index) || (nullptr == in_sources[index - 1]))
        {
            continue;
        }
        DSI::IParameterSource& source = *in_sources[index - 1];
        if (parameter->IsTypedByBinding() ||
            (IsArithmeticOperand(*parameter) && IsWiderBinding(*parameter->GetMetadata(), source)))
        {
            parameter->TypeAsBinding(source);
            retyped.push_back(parameter.Get());
        }
    }
    for (SQLEngine::AEParameter* parameter : retyped)
    {
        RetypeAbove(parameter, in_context);
    }
    return !retyped.empty();
}

void DravoResultTyping::RetypeAbove(AENode* in_node, SQLEngine::DSIExtDataEngineContext* in_context)
{
    for (AENode* node = in_node->GetParent(); nullptr != node; node = node->GetParent())
    {
        switch (node->GetNodeType())
        {
        case SQLEngine::AE_NT_VALUE_LIST:
        case SQLEngine::AE_NT_RENAME:
        case SQLEngine::AE_NT_NEGATE:
            // They hand their operand's type on.
            continue;
        case SQLEngine::AE_NT_AGGR_FUNCTION:
            if (!node->GetAsValueExpr()->GetAsAggrFunction()->RetypeFromOperand())
            {
                return;
            }
            continue;
        case SQLEngine::AE_NT_UNION:
            node->GetAsRelationalExpr()->GetAsUnion()->RetypeColumns();
            continue;
        default:
            break;
        }
        if (node->IsRelationalExpr())
        {
            // A projection, a derived table, a sort: their columns are the values below.
            continue;
        }
        if (!node->IsValueExpr() || !node->GetAsValueExpr()->UpdateMetadata(in_context))
        {
            return;
        }
    }
}

void DravoResultTyping::KeepMarkerPrecision(SQLEngine::AEQuery* in_query,
                                            DSI::DSIResultSetColumns* io_columns)
{
    SQLEngine::AEQueryOperation* top = in_query->GetOperand();
    const korva_uint16 count = std::min(top->GetColumnCount(), io_columns->GetColumnCount());
    for (korva_uint16 i = 0; i < count; ++i)
    {
        AENode* node = dynamic_cast<SQLEngine::AEValueExpr*>(top->GetColumn(i));
        while ((nullptr != node) && (SQLEngine::AE_NT_RENAME == node->GetNodeType()))
        {
            node = node->GetChild(0);
        }
        if ((nullptr == node) || (SQLEngine::AE_NT_PARAMETER != node->GetNodeType()))
        {
            continue;
        }
        const Support::SqlTypeMetadata* bound = node->GetAsValueExpr()->GetMetadata();
        Support::SqlTypeMetadata* described = io_columns->GetColumn(i)->GetMetadata();
        if (bound->IsExactNumericType() && described->IsExactNumericType() && (0 < bound->GetPrecision()) &&
            (bound->GetScale() <= bound->GetPrecision()))
        {
            described->SetPrecision(bound->GetPrecision());
            described->SetScale(bound->GetScale());
        }
    }
}
} // namespace Dravo
} // namespace Korva
