#include "zevo/SQLizer/DravoAETreeXmlGenerator.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESetOperation.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/SEScalarFnID.h"
#include "support/korva_wstring.h"

#include <cstdint>

namespace Korva
{
namespace Dravo
{
using namespace SQLEngine;
using Support::korva_wstring;

namespace
{
const char* ComparisonNameForXml(SEComparisonType in_type)
{
    switch (in_type)
    {
    case SE_COMP_EQ:
        return "EQ";
    case SE_COMP_NE:
        return "NE";
    case SE_COMP_GT:
        return "GT";
    case SE_COMP_GE:
        return "GE";
    case SE_COMP_LT:
        return "LT";
    case SE_COMP_LE:
        return "LE";
    }
    return "UNKNOWN";
}

const char* LiteralTypeNameForXml(PSLiteralType in_type)
{
    static const char* const NAMES[] = {"APPROXNUM",
                                        "BINARY",
                                        "CHARSTR",
                                        "DATATYPE",
                                        "DATE",
                                        "DECIMAL",
                                        "TIME",
                                        "TIMESTAMP",
                                        "UNSIGNED INTEGER",
                                        "INTERVAL YEAR",
                                        "INTERVAL YEAR MONTH",
                                        "INTERVAL MONTH",
                                        "INTERVAL DAY",
                                        "INTERVAL DAY HOUR",
                                        "INTERVAL DAY MINUTE",
                                        "INTERVAL DAY SECOND",
                                        "INTERVAL HOUR",
                                        "INTERVAL HOUR MINUTE",
                                        "INTERVAL HOUR SECOND",
                                        "INTERVAL MINUTE",
                                        "INTERVAL MINUTE SECOND",
                                        "INTERVAL SECOND"};
    const int index = static_cast<int>(in_type);
    return ((0 <= index) && (index < static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0])))) ? NAMES[index]
                                                                                          : "UNKNOWN";
}

const char* AggrFunctionNameForXml(SEAggrFunctionID in_id)
{
    switch (in_id)
    {
    case SE_FUNCT_AVG:
        return "AVG";
    case SE_FUNCT_COUNT:
        return "COUNT";
    case SE_FUNCT_COUNT_STAR:
        return "COUNT STAR";
    case SE_FUNCT_MAX:
        return "MAX";
    case SE_FUNCT_MIN:
        return "MIN";
    case SE_FUNCT_SUM:
        return "SUM";
    default:
        return "UNKNOWN";
    }
}

// The catalogue's name, except for the functions the log has no name for.
std::string ScalarFnNameForXml(SEScalarFnID in_id)
{
    if (SE_FN_UNKNOWN == in_id)
    {
        return "CUSTOM";
    }
    if ((in_id < SE_FN_CONCAT) || (in_id > SE_FN_CONVERT) || (SE_FN_REPEAT == in_id) ||
        (SE_FN_SOUNDEX == in_id))
    {
        return "UNKNOWN";
    }
    return SEGetStringForScalarFn(in_id).GetAsUTF8();
}
} // namespace

void DravoAETreeXmlGenerator::Generate(AENode* in_node, std::string* out_text)
{
    out_text->clear();
    m_output = out_text;
    in_node->AcceptVisitor(*this);
}

void DravoAETreeXmlGenerator::DefaultVisit(AENode* in_node)
{
    GenerateXMLOpeningTagBegin(in_node);
    GenerateAttributes(in_node);
    GenerateAfterAttributes(in_node);
}

const char* DravoAETreeXmlGenerator::GetTagName(AENode* in_node)
{
    static const char* const TAGS[] = {"AND",
                                       "BETWEENPREDICATE",
                                       "BOOLEANTRUE",
                                       "COMPARISON",
                                       "EXISTSPREDICATE",
                                       "INPREDICATE",
                                       "LIKEPREDICATE",
                                       "NOT",
                                       "NULLPREDICATE",
                                       "OR",
                                       "QUANTIFIEDCOMPARISON",
                                       "AGGREGATE",
                                       "CROSSJOIN",
                                       "DISTINCT",
                                       "UNKNOWN",
                                       "EXCEPT",
                                       "INTERSECT",
                                       "JOIN",
                                       "PROCEDURE",
                                       "PROJECT",
                                       "SELECT",
                                       "SUBQUERY",
                                       "TABLE",
                                       "TABLECONSTRUCTOR",
                                       "TOP",
                                       "UNION",
                                       "ADD",
                                       "AGGR_FN",
                                       "COLUMN",
                                       "COUNTSTAR",
                                       "DEFAULT",
                                       "DIVIDE",
                                       "INTERVAL_LITERAL",
                                       "LITERAL",
                                       "MULTIPLY",
                                       "NEGATE",
                                       "NULL",
                                       "PARAMETER",
                                       "PROXY_COLUMN",
                                       "RENAME",
                                       "SCALARFN",
                                       "SEARCHEDCASE",
                                       "SEARCHEDWHENCLAUSE",
                                       "SIMPLECASE",
                                       "SIMPLEWHENCLAUSE",
                                       "SUBQUERY",
                                       "SUBTRACT",
                                       "VALUELIST",
                                       "SORT",
                                       "SETCLAUSE",
                                       "SETCLAUSELIST",
                                       "TOPNSORT",
                                       "ALTERTABLE",
                                       "CREATEINDEX",
                                       "CREATETABLE",
                                       "CREATEVIEW",
                                       "DROPINDEX",
                                       "DROPTABLE",
                                       "DROPVIEW",
                                       "GRANT",
                                       "INSERT",
                                       "INSERTDEFAULTS",
                                       "PROCEDURECALL",
                                       "QUERY",
                                       "REVOKE",
                                       "SEARCHEDDELETE",
                                       "SEARCHEDUPDATE",
                                       "SETCATALOG",
                                       "SETSCHEMA"};
    const int kind = static_cast<int>(in_node->GetNodeType());
    return ((0 <= kind) && (kind < static_cast<int>(sizeof(TAGS) / sizeof(TAGS[0])))) ? TAGS[kind]
                                                                                      : "UNKNOWN";
}

void DravoAETreeXmlGenerator::GenerateXMLOpeningTagBegin(AENode* in_node)
{
    *m_output += "<";
    *m_output += GetTagName(in_node);
    *m_output += " id=\"";
    GenerateIDAttributeValue(in_node);
    *m_output += "\"";
}

void DravoAETreeXmlGenerator::GenerateIDAttributeValue(const void* in_node)
{
    *m_output += std::to_string(reinterpret_cast<std::uintptr_t>(in_node));
}

void DravoAETreeXmlGenerator::GenerateAttribute(const char* in_name, const std::string& in_value)
{
    *m_output += " ";
    *m_output += in_name;
    *m_output += "=\"" + in_value + "\"";
}

void DravoAETreeXmlGenerator::GenerateEscapedAttribute(const char* in_name, const korva_wstring& in_value)
{
    std::string escaped;
    for (char c : in_value.GetAsPlatformString())
    {
        switch (c)
        {
        case '"':
            escaped += "&quot;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    GenerateAttribute(in_name, escaped);
}

void DravoAETreeXmlGenerator::GenerateBooleanAttribute(const char* in_name, bool in_value)
{
    GenerateAttribute(in_name, in_value ? "TRUE" : "FALSE");
}

void DravoAETreeXmlGenerator::GenerateAttributes(AENode* in_node)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_COMPARISON:
        GenerateAttribute("comparisonOperator",
                          ComparisonNameForXml(static_cast<AEComparison*>(in_node)->GetComparisonOp()));
        return;
    case AE_NT_QUANTIFIED_COMPARISON:
    {
        AEQuantifiedComparison* node = static_cast<AEQuantifiedComparison*>(in_node);
        GenerateAttribute("comparisonOperator", ComparisonNameForXml(node->GetComparisonOp()));
        const SEQuantifierType quantifier = node->GetQuantifierType();
        GenerateAttribute("quantifierType", (SE_QUANT_ALL == quantifier)
                                                ? "ALL"
                                                : ((SE_QUANT_ANY == quantifier) ? "ANY" : "UNKNOWN"));
        return;
    }
    case AE_NT_UNION:
    case AE_NT_INTERSECT:
    case AE_NT_EXCEPT:
        GenerateBooleanAttribute("isAllOptPresent", static_cast<AESetOperation*>(in_node)->IsAllOptPresent());
        return;
    case AE_NT_JOIN:
    {
        static const char* const JOIN_NAMES[] = {"INNER", "LEFT OUTER", "RIGHT OUTER", "FULL OUTER"};
        const korva_uint32 type = static_cast<korva_uint32>(static_cast<AEJoin*>(in_node)->GetJoinType());
        GenerateAttribute("joinType", (type < 4) ? JOIN_NAMES[type] : "UNKNOWN");
        return;
    }
    case AE_NT_TABLE:
    {
        AETable* table = static_cast<AETable*>(in_node);
        korva_wstring catalog;
        korva_wstring schema;
        korva_wstring name;
        table->GetTable()->GetCatalogName(catalog);
        table->GetTable()->GetSchemaName(schema);
        table->GetTable()->GetTableName(name);
        GenerateEscapedAttribute("catalogName", catalog);
        GenerateEscapedAttribute("schemaName", schema);
        GenerateEscapedAttribute("tableName", name);
        korva_wstring ownCatalog;
        korva_wstring ownSchema;
        table->GetCatalogName(ownCatalog);
        table->GetSchemaName(ownSchema);
        const bool hasCorrelationName = (0 == ownCatalog.GetLength()) && (0 == ownSchema.GetLength());
        GenerateBooleanAttribute("hasCorrelationName", hasCorrelationName);
        if (hasCorrelationName)
        {
            korva_wstring correlationName;
            table->GetTableName(correlationName);
            GenerateEscapedAttribute("correlationName", correlationName);
        }
        return;
    }
    case AE_NT_SUB_QUERY:
    {
        AESubQuery* subQuery = static_cast<AESubQuery*>(in_node);
        GenerateBooleanAttribute("isCorrelated", subQuery->IsCorrelated());
        korva_wstring name;
        subQuery->GetTableName(name);
        if (0 < name.GetLength())
        {
            GenerateEscapedAttribute("correlationName", name);
        }
        return;
    }
    case AE_NT_VALUE_SUB_QUERY:
        GenerateBooleanAttribute("isCorrelated", static_cast<AEValueSubQuery*>(in_node)->IsCorrelated());
        return;
    case AE_NT_TOP:
        GenerateBooleanAttribute("isPercent", static_cast<AETop*>(in_node)->IsPercent());
        return;
    case AE_NT_TOP_N_SORT:
    {
        AETopNSort* top = static_cast<AETopNSort*>(in_node);
        GenerateBooleanAttribute("isPercent", top->IsPercent());
        GenerateAttribute("columnCount", std::to_string(top->GetColumnCount()));
        return;
    }
    case AE_NT_COLUMN:
    {
        AEColumn* column = static_cast<AEColumn*>(in_node);
        korva_wstring catalog;
        korva_wstring schema;
        korva_wstring table;
        korva_wstring name;
        AENamedRelationalExpr* relation = column->GetNamedRelationalExpr();
        if (nullptr != relation)
        {
            relation->GetCatalogName(catalog);
            relation->GetSchemaName(schema);
            relation->GetTableName(table);
        }
        else
        {
            column->GetCatalogName(catalog);
            column->GetSchemaName(schema);
            column->GetTableName(table);
        }
        column->GetName(name);
        GenerateEscapedAttribute("catalogName", catalog);
        GenerateEscapedAttribute("schemaName", schema);
        GenerateEscapedAttribute("tableName", table);
        GenerateEscapedAttribute("columnName", name);
        return;
    }
    case AE_NT_LITERAL:
    {
        AELiteral* literal = static_cast<AELiteral*>(in_node);
        GenerateAttribute("literalType", LiteralTypeNameForXml(literal->GetLiteralType()));
        GenerateEscapedAttribute("value", literal->GetLiteralValue());
        return;
    }
    case AE_NT_INTERVAL_LITERAL:
    {
        AEIntervalLiteral* literal = static_cast<AEIntervalLiteral*>(in_node);
        GenerateAttribute("literalType", LiteralTypeNameForXml(literal->GetLiteralType()));
        GenerateEscapedAttribute("value", literal->GetLiteralValue());
        GenerateAttribute("leadingFieldPrecision", std::to_string(literal->GetColumnSize()));
        return;
    }
    case AE_NT_PARAMETER:
    {
        AEParameter* parameter = static_cast<AEParameter*>(in_node);
        GenerateAttribute("index", std::to_string(parameter->GetIndex()));
        GenerateBooleanAttribute("useDefaultValue", parameter->UseDefaultValue());
        return;
    }
    case AE_NT_AGGR_FUNCTION:
    {
        AEAggrFunction* function = static_cast<AEAggrFunction*>(in_node);
        GenerateAttribute("function", AggrFunctionNameForXml(function->GetFunctionID()));
        const SESetQuantifier quantifier = function->GetSetQuantifier();
        GenerateAttribute("setQuantifier",
                          (SE_SET_QUANTIFIER_ALL == quantifier)
                              ? "ALL"
                              : ((SE_SET_QUANTIFIER_DISTINCT == quantifier) ? "DISTINCT" : "UNKNOWN"));
        return;
    }
    case AE_NT_SCALAR_FN:
    {
        AEScalarFn* function = static_cast<AEScalarFn*>(in_node);
        GenerateAttribute("scalarFnID", ScalarFnNameForXml(function->GetScalarFnID()));
        GenerateEscapedAttribute("scalarFnName", function->GetScalarFnName());
        return;
    }
    case AE_NT_PROXY_COLUMN:
    {
        AEProxyColumn* proxy = static_cast<AEProxyColumn*>(in_node);
        const void* referenced = proxy->GetRefVal();
        if (nullptr == referenced)
        {
            referenced = dynamic_cast<AEValueExpr*>(proxy->GetColumn());
        }
        *m_output += " ref=\"";
        GenerateIDAttributeValue(referenced);
        *m_output += "\"";
        return;
    }
    case AE_NT_RENAME:
    {
        korva_wstring alias;
        static_cast<AERename*>(in_node)->GetName(alias);
        GenerateEscapedAttribute("columnAlias", alias);
        return;
    }
    default:
        return;
    }
}

void DravoAETreeXmlGenerator::GenerateAfterAttributes(AENode* in_node)
{
    const AENodeType type = in_node->GetNodeType();
    AEValueExpr* rowLimit = (AE_NT_TOP == type) ? static_cast<AETop*>(in_node)->GetValueExpr() : nullptr;
    const bool isSort = (AE_NT_SORT == type);
    if ((0 == in_node->GetChildCount()) && (nullptr == rowLimit) && !isSort)
    {
        *m_output += "/>";
        return;
    }
    *m_output += ">";
    if (nullptr != rowLimit)
    {
        rowLimit->AcceptVisitor(*this);
    }
    if (isSort)
    {
        *m_output += "<SortSpecs>";
        for (const SESortSpec& spec : static_cast<AESort*>(in_node)->GetSortSpecs())
        {
            *m_output += "<SortSpec columnNumber=\"" + std::to_string(spec.m_column) + "\" sortDirection=\"" +
                         (spec.m_isAscending ? "Ascending" : "Descending") + "\"/>";
        }
        *m_output += "</SortSpecs>";
    }
    VisitChildren(in_node);
    *m_output += "</";
    *m_output += GetTagName(in_node);
    *m_output += ">";
}

void DravoAETreeXmlGenerator::VisitChildren(AENode* in_node)
{
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        AENode* child = in_node->GetChild(i);
        if (nullptr != child)
        {
            child->AcceptVisitor(*this);
        }
    }
}
} // namespace Dravo
} // namespace Korva
