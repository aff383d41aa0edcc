#include "zevo/DataEngine/DravoResultTyping.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/AEQueryOperation.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IParameterSource.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/Settings/DravoSettings.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <memory>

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

// Whether a marker's value may reach in_node's value: a marker in it, or in a relation it reads
// other than a table; a condition's markers are only compared.
bool IsMarkerFed(AENode* in_node)
{
    if (nullptr == in_node)
    {
        // Nothing to look into: it may be.
        return true;
    }
    switch (in_node->GetNodeType())
    {
    case SQLEngine::AE_NT_PARAMETER:
        return true;
    case SQLEngine::AE_NT_TABLE:
        return false;
    case SQLEngine::AE_NT_COLUMN:
        // A derived table's column: whatever its relation's markers reach.
        return IsMarkerFed(in_node->GetAsValueExpr()->GetAsColumn()->GetNamedRelationalExpr());
    case SQLEngine::AE_NT_PROXY_COLUMN:
        return IsMarkerFed(in_node->GetAsValueExpr()->GetAsProxyColumn()->GetRefVal());
    default:
        break;
    }
    if (in_node->IsBooleanExpr())
    {
        return false;
    }
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        if (IsMarkerFed(in_node->GetChild(i)))
        {
            return true;
        }
    }
    return false;
}

// Whether a marker's value may reach column in_column of in_relation.
bool IsColumnMarkerFed(SQLEngine::AEQueryOperation* in_relation, korva_uint16 in_column)
{
    switch (in_relation->GetNodeType())
    {
    case SQLEngine::AE_NT_PROJECT:
    case SQLEngine::AE_NT_AGGREGATE:
        return (in_column < in_relation->GetColumnCount()) &&
               IsMarkerFed(dynamic_cast<AENode*>(in_relation->GetColumn(in_column)));
    case SQLEngine::AE_NT_UNION:
    case SQLEngine::AE_NT_EXCEPT:
    case SQLEngine::AE_NT_INTERSECT:
        // Each branch's column is the set operation's.
        for (korva_uint32 i = 0; i < in_relation->GetChildCount(); ++i)
        {
            AENode* branch = in_relation->GetChild(i);
            if ((nullptr == branch) || !branch->IsQueryOperation() ||
                IsColumnMarkerFed(branch->GetAsQueryOperation(), in_column))
            {
                return true;
            }
        }
        return false;
    case SQLEngine::AE_NT_DISTINCT:
    case SQLEngine::AE_NT_SORT:
    case SQLEngine::AE_NT_TOP:
    case SQLEngine::AE_NT_TOP_N_SORT:
    case SQLEngine::AE_NT_SELECT:
    {
        // Their columns are their operand's; a TOP count or a condition reaches none.
        AENode* operand = (0 < in_relation->GetChildCount()) ? in_relation->GetChild(0) : nullptr;
        return (nullptr == operand) || !operand->IsQueryOperation() ||
               IsColumnMarkerFed(operand->GetAsQueryOperation(), in_column);
    }
    default:
        return IsMarkerFed(in_relation);
    }
}

enum class TypeFamily
{
    NUMBER,
    TEXT,
    OTHER
};

TypeFamily FamilyOf(const Support::SqlTypeMetadata& in_type)
{
    if (in_type.IsCharacterType() || in_type.IsWideCharacterType())
    {
        return TypeFamily::TEXT;
    }
    return (0 != NumberRank(in_type.GetSqlType(), in_type.GetScale())) ? TypeFamily::NUMBER
                                                                       : TypeFamily::OTHER;
}

bool IsDecimal(const Support::SqlTypeMetadata& in_type)
{
    return (SQL_DECIMAL == in_type.GetSqlType()) || (SQL_NUMERIC == in_type.GetSqlType());
}

// Whether every value of the server's type reads whole as the described type.
bool HoldsServerValues(const Support::SqlTypeMetadata& in_described,
                       const Support::SqlTypeMetadata& in_server, korva_int16 in_defaultScale)
{
    const TypeFamily described = FamilyOf(in_described);
    const TypeFamily server = FamilyOf(in_server);
    if (TypeFamily::TEXT == described)
    {
        // Every value reads as text.
        return true;
    }
    if (described != server)
    {
        return false;
    }
    if (TypeFamily::OTHER == described)
    {
        return in_described.GetSqlType() == in_server.GetSqlType();
    }
    const bool isServerDecimal = IsDecimal(in_server);
    if (isServerDecimal && (DRAVO_DECIMAL_PRECISION == in_server.GetPrecision()) &&
        (in_defaultScale == in_server.GetScale()) && IsDecimal(in_described))
    {
        // The server gave no precision and scale of its own: nothing to widen to.
        return true;
    }
    const int describedRank = NumberRank(in_described.GetSqlType(), in_described.GetScale());
    const int serverRank = NumberRank(in_server.GetSqlType(), in_server.GetScale());
    if (!IsDecimal(in_described))
    {
        return describedRank >= serverRank;
    }
    if (isServerDecimal)
    {
        return (in_described.GetScale() >= in_server.GetScale()) &&
               (in_described.GetPrecision() - in_described.GetScale() >=
                in_server.GetPrecision() - in_server.GetScale());
    }
    // An integer beside a decimal: its digits must fit the whole part; a double never does.
    return (serverRank <= 4) && (in_described.GetPrecision() - in_described.GetScale() >=
                                 SQLEngine::AEMetadataUtils::IntegerDigits(in_server));
}

void SetTextLength(Support::SqlTypeMetadata& io_type, DSI::DSIColumnMetadata& io_column,
                   korva_uint32 in_length)
{
    io_column.m_columnLength = in_length;
    io_type.SetLengthOrIntervalPrecision(in_length);
    io_type.SetOctetLength(io_type.IsWideCharacterType() ? 2 * in_length : in_length);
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

std::vector<bool> DravoResultTyping::FindMarkerFedColumns(SQLEngine::AEQuery* in_query)
{
    SQLEngine::AEQueryOperation* top = in_query->GetOperand();
    std::vector<bool> fed;
    for (korva_uint16 i = 0; i < top->GetColumnCount(); ++i)
    {
        // A column that is a marker reads the value bound, which its binding describes exactly
        // (SMALLINT 300 stays a SMALLINT, though the server types the literal 300 as an INT).
        AENode* node = dynamic_cast<AENode*>(top->GetColumn(i));
        while ((nullptr != node) && (SQLEngine::AE_NT_RENAME == node->GetNodeType()))
        {
            node = node->GetChild(0);
        }
        fed.push_back(((nullptr == node) || (SQLEngine::AE_NT_PARAMETER != node->GetNodeType())) &&
                      IsColumnMarkerFed(top, i));
    }
    return fed;
}

void DravoResultTyping::DescribeAsExecuted(const std::vector<bool>& in_fed, DSI::IColumns& in_server,
                                           korva_uint32 in_boundTextLength, korva_int16 in_defaultScale,
                                           DSI::DSIResultSetColumns* io_columns)
{
    const korva_uint16 count = io_columns->GetColumnCount();
    if ((in_server.GetColumnCount() != count) || (in_fed.size() != count))
    {
        // Another shape than the statement's: the server's columns describe something else.
        return;
    }
    for (korva_uint16 i = 0; i < count; ++i)
    {
        if (!in_fed[i])
        {
            continue;
        }
        DSI::IColumn* described = io_columns->GetColumn(i);
        DSI::IColumn* server = in_server.GetColumn(i);
        if (!HoldsServerValues(*described->GetMetadata(), *server->GetMetadata(), in_defaultScale))
        {
            // The server's type with the prepared names; the server's own text length stands, as
            // for any column it describes.
            std::unique_ptr<Support::SqlTypeMetadata> type(
                new Support::SqlTypeMetadata(*server->GetMetadata()));
            std::unique_ptr<DSI::DSIColumnMetadata> column(
                new DSI::DSIColumnMetadata(*described->GetColumnMetadata()));
            column->m_columnLength = server->GetColumnMetadata()->m_columnLength;
            DSI::DSIResultSetColumn* replacement = new DSI::DSIResultSetColumn(type.get(), column.get());
            // The column owns both now.
            static_cast<void>(type.release());
            static_cast<void>(column.release());
            delete io_columns->RemoveColumn(i);
            io_columns->InsertColumn(replacement, i);
        }
        DSI::IColumn* result = io_columns->GetColumn(i);
        Support::SqlTypeMetadata& type = *result->GetMetadata();
        if ((TypeFamily::TEXT == FamilyOf(type)) &&
            (type.GetLengthOrIntervalPrecision() < in_boundTextLength))
        {
            // A text that a marker feeds may be as long as the longest text bound.
            SetTextLength(type, *result->GetColumnMetadata(), in_boundTextLength);
        }
    }
}

std::vector<bool> DravoResultTyping::FindComputedDecimalColumns(DSI::DSIResultSetColumns& in_columns)
{
    std::vector<bool> computed;
    bool isAny = false;
    for (korva_uint16 i = 0; i < in_columns.GetColumnCount(); ++i)
    {
        DSI::IColumn* column = in_columns.GetColumn(i);
        // A table's own column keeps the precision and scale the server gave it.
        computed.push_back(IsDecimal(*column->GetMetadata()) &&
                           (0 == column->GetColumnMetadata()->m_tableName.GetLength()));
        isAny = isAny || computed.back();
    }
    return isAny ? computed : std::vector<bool>();
}

void DravoResultTyping::WidenComputedDecimals(const std::vector<bool>& in_computed, DSI::IColumns& in_server,
                                              korva_int16 in_defaultScale,
                                              DSI::DSIResultSetColumns* io_columns)
{
    const korva_uint16 count = io_columns->GetColumnCount();
    if ((in_server.GetColumnCount() != count) || (in_computed.size() != count))
    {
        return;
    }
    for (korva_uint16 i = 0; i < count; ++i)
    {
        Support::SqlTypeMetadata& described = *io_columns->GetColumn(i)->GetMetadata();
        const Support::SqlTypeMetadata& server = *in_server.GetColumn(i)->GetMetadata();
        if (!in_computed[i] || !IsDecimal(described) || !IsDecimal(server) ||
            HoldsServerValues(described, server, in_defaultScale))
        {
            continue;
        }
        described.SetPrecision(server.GetPrecision());
        described.SetScale(server.GetScale());
    }
}
} // namespace Dravo
} // namespace Korva
