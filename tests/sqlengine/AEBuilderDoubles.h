// A small test data store for the tree builder: a data engine whose OpenTable knows a few tables
// of typed columns, over a statement chain with default connection properties. Statements are
// parsed, built into a tree and dumped in the algebraic-tree log's text, each line followed by
// the facts the log text leaves out (outer references, correlated subqueries, proxy positions,
// outer-join operands, the quantifier of a quantified comparison).
#ifndef KORVA_TESTS_SQLENGINE_AEBUILDERDOUBLES_H
#define KORVA_TESTS_SQLENGINE_AEBUILDERDOUBLES_H

#include "AEContextDoubles.h"
#include "AEStatementDoubles.h"
#include "AEStatementFacts.h"
#include "ProcedureDoubles.h"

#include "tests/dsi/DSITestSupport.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AESetOperation.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "sqlengine/AETree/AETreeLog.h"
#include "support/AttributeData.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace AEBuilderDoubles
{
using namespace AEStatementDoubles;

// The tables of the store, each with its columns in order.
inline const std::map<std::string, std::vector<ColumnSpec>>& StoreTables()
{
    static const std::map<std::string, std::vector<ColumnSpec>> tables = {
        {"t", {{"a"}, {"b", SQL_VARCHAR}, {"c"}}},
        {"u", {{"a"}, {"k"}, {"d", SQL_VARCHAR}}},
        {"a", {{"x"}, {"k"}}},
        {"b", {{"y"}, {"k"}}},
        {"c", {{"z"}, {"k"}}},
        {"t1", {{"a"}, {"b"}, {"x"}, {"k"}}},
        {"t2", {{"c"}, {"k"}, {"y"}}},
        // One column of each kind the scalar functions tell apart.
        {"ty",
         {{"i"},
          {"dec", SQL_DECIMAL, 10, 2},
          {"d6", SQL_DECIMAL, 6, 4},
          {"dbl", SQL_DOUBLE},
          {"c2", SQL_CHAR, 0, 0, 2},
          {"c200", SQL_CHAR, 0, 0, 200},
          {"c256", SQL_CHAR, 0, 0, 256},
          {"c257", SQL_CHAR, 0, 0, 257},
          {"v10", SQL_VARCHAR, 0, 0, 10},
          {"v40", SQL_VARCHAR, 0, 0, 40},
          {"v300", SQL_VARCHAR, 0, 0, 300},
          {"v5000", SQL_VARCHAR, 0, 0, 5000},
          {"w20", SQL_WVARCHAR, 0, 0, 20},
          {"w100", SQL_WVARCHAR, 0, 0, 100},
          {"dt", SQL_TYPE_DATE},
          {"tm", SQL_TYPE_TIME},
          {"ts", SQL_TYPE_TIMESTAMP},
          {"bin", SQL_VARBINARY, 0, 0, 20},
          {"lvb", SQL_LONGVARBINARY},
          {"bt", SQL_BIT}}},
    };
    return tables;
}

// The store's procedures: p (x INTEGER, y VARCHAR, both with defaults), rp (a return value, then
// x and y with defaults), r (a return value only), p3 (three INTEGERs without defaults).
inline SharedPtr<DSIExtProcedure> StoreProcedure(const std::string& in_name)
{
    using Korva::DSI::DSI_PARAM_INPUT;
    using Korva::DSI::DSI_PARAM_RETURN_VALUE;
    using ProcedureDoubles::Param;
    static const std::map<std::string, std::vector<Param>> procedures = {
        {"p", {{0, DSI_PARAM_INPUT, SQL_INTEGER, true}, {1, DSI_PARAM_INPUT, SQL_VARCHAR, true}}},
        {"rp",
         {{0, DSI_PARAM_RETURN_VALUE, SQL_INTEGER, false},
          {1, DSI_PARAM_INPUT, SQL_INTEGER, true},
          {2, DSI_PARAM_INPUT, SQL_VARCHAR, true}}},
        {"r", {{0, DSI_PARAM_RETURN_VALUE, SQL_INTEGER, false}}},
        {"p3",
         {{0, DSI_PARAM_INPUT, SQL_INTEGER, false},
          {1, DSI_PARAM_INPUT, SQL_INTEGER, false},
          {2, DSI_PARAM_INPUT, SQL_INTEGER, false}}},
    };
    auto found = procedures.find(in_name);
    if (procedures.end() == found)
    {
        return SharedPtr<DSIExtProcedure>();
    }
    return SharedPtr<DSIExtProcedure>(new ProcedureDoubles::TestProcedure(found->second, 1, true, in_name));
}

// Opens the store's tables and procedures by name; a schema other than their own ("s") finds
// nothing.
class TreeStoreEngine : public AEContextDoubles::ContextEngine
{
public:
    explicit TreeStoreEngine(Korva::DSI::IStatement* in_statement) : ContextEngine(in_statement) {}

    SharedPtr<DSIExtResultSet> OpenTable(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                                         const korva_wstring& in_table,
                                         DSIExtTableOpenType in_openType) override
    {
        m_opened.push_back(in_catalog.GetAsUTF8() + "|" + in_schema.GetAsUTF8() + "|" + in_table.GetAsUTF8());
        m_openTypes.push_back(in_openType);
        auto found = StoreTables().find(in_table.GetAsUTF8());
        if ((StoreTables().end() == found) ||
            ((0 < in_schema.GetLength()) && (in_schema != korva_wstring("s"))))
        {
            return SharedPtr<DSIExtResultSet>();
        }
        return SharedPtr<DSIExtResultSet>(new StoreTable(found->first, found->second));
    }

    // The store's type names for CREATE TABLE; an interval is named as the engine names its SQL type.
    Korva::DSI::DSIMetadataSource* MakeNewMetadataTable(Korva::DSI::DSIMetadataTableID in_tableId,
                                                        Korva::DSI::DSIMetadataRestrictions&,
                                                        const korva_wstring&, const korva_wstring&,
                                                        bool) override
    {
        if (Korva::DSI::DSI_TYPE_INFO_METADATA != in_tableId)
        {
            return nullptr;
        }
        const std::pair<const char*, korva_int16> types[] = {
            {"SQL_INTERVAL_DAY_TO_SECOND", SQL_INTERVAL_DAY_TO_SECOND},
            {"SQL_INTERVAL_YEAR", SQL_INTERVAL_YEAR},
            {"CHAR", SQL_CHAR},
            {"DECIMAL", SQL_DECIMAL},
            {"INTEGER", SQL_INTEGER},
            {"VARCHAR", SQL_VARCHAR},
            {"DATE", SQL_TYPE_DATE}};
        std::vector<Korva::EngineTest::Row> rows;
        for (const auto& type : types)
        {
            rows.push_back({{Korva::DSI::DSI_DATA_TYPE_NAME_COLUMN_TAG, std::string(type.first)},
                            {Korva::DSI::DSI_DATA_TYPE_COLUMN_TAG, type.second}});
        }
        return new Korva::EngineTest::ScriptedSource(rows);
    }

    SharedPtr<DSIExtProcedure> OpenProcedure(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                                             const korva_wstring& in_procedure) override
    {
        m_opened.push_back(in_catalog.GetAsUTF8() + "|" + in_schema.GetAsUTF8() + "|" +
                           in_procedure.GetAsUTF8() + "()");
        if ((0 < in_schema.GetLength()) && (in_schema != korva_wstring("s")))
        {
            return SharedPtr<DSIExtProcedure>();
        }
        return StoreProcedure(in_procedure.GetAsUTF8());
    }

    // catalog|schema|table of every OpenTable call, in order (a procedure's name followed by "()").
    std::vector<std::string> m_opened;

    // The open type of every OpenTable call, in order.
    std::vector<DSIExtTableOpenType> m_openTypes;
};

// A statement chain over the store, whose connection supports CREATE and DROP of tables (with
// table constraints) and indexes; connection properties set before Build count.
class TreeBuilderBed
{
public:
    TreeBuilderBed()
    {
        Korva::Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
        SetConnectionUInt32(Korva::DSI::DSI_CREATE_TABLE, SQL_CT_CREATE_TABLE | SQL_CT_TABLE_CONSTRAINT);
        SetConnectionUInt32(Korva::DSI::DSI_DROP_TABLE, SQL_DT_DROP_TABLE);
        SetConnectionUInt32(Korva::DSI::DSI_DDL_INDEX, SQL_DI_CREATE_INDEX | SQL_DI_DROP_INDEX);
    }

    void SetConnectionUInt32(Korva::DSI::DSIConnPropertyKey in_key, korva_uint32 in_value)
    {
        m_chain.m_connection.SetProperty(in_key,
                                         Korva::Support::AttributeData::MakeNewUInt32AttributeData(in_value));
    }

    void SetConnectionText(Korva::DSI::DSIConnPropertyKey in_key, const std::string& in_value)
    {
        m_chain.m_connection.SetProperty(
            in_key, Korva::Support::AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_value)));
    }

    void SetConnectionUInt16(Korva::DSI::DSIConnPropertyKey in_key, korva_uint16 in_value)
    {
        m_chain.m_connection.SetProperty(in_key,
                                         Korva::Support::AttributeData::MakeNewUInt16AttributeData(in_value));
    }

    // Parses and builds the statement in a fresh prepare context.
    AutoPtr<AEStatement> Build(const std::string& in_sql)
    {
        std::unique_ptr<Korva::SQLEngine::PSRootParseNode> tree(
            Korva::SQLEngine::PSParser::Parse(&m_chain.m_connection, korva_wstring(in_sql), true));
        m_engine.StartContext();
        return Korva::SQLEngine::AEAetBuilder::Build(tree->GetRootNode(), &m_engine);
    }

    // The tree as the algebraic-tree log writes it, with the facts the log leaves out.
    std::string Dump(AENode* in_root)
    {
        const std::string fileName = "Builder" + std::to_string(++m_dumps) + ".log";
        {
            Korva::SQLEngine::AETreeLog log{korva_wstring(fileName)};
            log.DumpToLog(in_root);
        }
        std::ifstream file(m_folder.Path() + "/" + fileName);
        std::string dump;
        std::string line;
        Korva::SQLEngine::AETreeWalker walker(in_root);
        while (std::getline(file, line))
        {
            dump += line + Facts(walker.HasMore() ? walker.GetNext() : nullptr) + "\n";
        }
        return dump;
    }

    Korva::EngineTest::TypedDataWorld m_world;
    Korva::DSITest::SettingsScope m_settings;
    Korva::DSITest::TempFolder m_folder;
    Korva::EngineTest::Chain m_chain;
    TreeStoreEngine m_engine{&m_chain.m_statement};

private:
    // A type as "SQL_VARCHAR(300)": the length of character, binary and interval types (with the
    // octet length of wide ones), precision and scale of exact numbers, the precision of times and
    // timestamps; "u" marks an unsigned number.
    static std::string TypeText(const Korva::Support::SqlTypeMetadata& in_type)
    {
        const Korva::Support::SqlDataTypeUtilities& types =
            *Korva::Support::SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance;
        const korva_int16 sqlType = in_type.GetSqlType();
        std::string text = types.GetStringForSqlType(sqlType).GetAsUTF8();
        const std::string length = std::to_string(in_type.GetLengthOrIntervalPrecision());
        if (types.IsWideCharacterType(sqlType))
        {
            text += "(" + length + ") octets " + std::to_string(in_type.GetOctetLength());
        }
        else if (types.IsCharacterType(sqlType) || types.IsBinaryType(sqlType))
        {
            text += "(" + length + ")";
        }
        else if (types.IsExactNumericType(sqlType))
        {
            text +=
                "(" + std::to_string(in_type.GetPrecision()) + "," + std::to_string(in_type.GetScale()) + ")";
        }
        else if (types.IsIntervalType(sqlType))
        {
            text += "(" + length + "," + std::to_string(in_type.GetPrecision()) + ")";
        }
        else if ((SQL_TYPE_TIME == sqlType) || (SQL_TYPE_TIMESTAMP == sqlType))
        {
            text += "(" + std::to_string(in_type.GetPrecision()) + ")";
        }
        return (in_type.IsUnsigned() && types.IsNumericType(sqlType)) ? text + " u" : text;
    }

    // A call's result type and the types it expects of its arguments.
    static std::string ScalarFnFacts(AEScalarFn* in_call)
    {
        std::string text = "  [" + TypeText(*in_call->GetMetadata());
        const char* separator = "; expects ";
        for (const Korva::Support::SqlTypeMetadata* expected : in_call->GetExpectedArgMetadata())
        {
            text += separator + TypeText(*expected);
            separator = ", ";
        }
        return text + "]";
    }

    // Sort keys as "column asc|desc" in order, and the visible column count.
    static std::string SortFacts(AESort* in_sort)
    {
        std::string text = "  [keys";
        const char* separator = " ";
        for (const SESortSpec& key : in_sort->GetSortSpecs())
        {
            text += separator + std::to_string(key.m_column) + (key.m_isAscending ? " asc" : " desc");
            separator = ", ";
        }
        return text + "; visible " + std::to_string(in_sort->GetColumnCount()) + "]";
    }

    static std::string Facts(AENode* in_node)
    {
        if (nullptr == in_node)
        {
            return "";
        }
        const std::string statementFacts = AEStatementFacts::StatementFacts(in_node);
        if (!statementFacts.empty())
        {
            return statementFacts;
        }
        if (in_node->IsRelationalExpr() && in_node->GetAsRelationalExpr()->IsOuterJoinExpr())
        {
            return "  [outer-join operand]";
        }
        switch (in_node->GetNodeType())
        {
        case AE_NT_COLUMN:
            return static_cast<AEColumn*>(in_node)->IsOuterRef() ? "  [outer]" : "";
        case AE_NT_PROXY_COLUMN:
            return "  [#" + std::to_string(static_cast<AEProxyColumn*>(in_node)->GetColumnNum()) + "]";
        case AE_NT_SUB_QUERY:
            return static_cast<AESubQuery*>(in_node)->IsCorrelated() ? "  [correlated]" : "";
        case AE_NT_VALUE_SUB_QUERY:
            return static_cast<AEValueSubQuery*>(in_node)->IsCorrelated() ? "  [correlated]" : "";
        case AE_NT_SCALAR_FN:
            return ScalarFnFacts(static_cast<AEScalarFn*>(in_node));
        case AE_NT_UNION:
        case AE_NT_EXCEPT:
            return static_cast<AESetOperation*>(in_node)->IsAllOptPresent() ? "  [ALL]" : "";
        case AE_NT_SORT:
            return SortFacts(static_cast<AESort*>(in_node));
        case AE_NT_TOP_N_SORT:
            return SortFacts(static_cast<AESort*>(in_node)) +
                   (static_cast<AETopNSort*>(in_node)->IsPercent() ? "  [percent]" : "");
        case AE_NT_TOP:
            return static_cast<AETop*>(in_node)->IsPercent() ? "  [percent]" : "";
        case AE_NT_AGGREGATE:
        {
            std::string text;
            for (const auto& entry : static_cast<AEAggregate*>(in_node)->GetGroupingListOrdinalReferenceMap())
            {
                text += (text.empty() ? "  [ordinals " : ", ") + std::to_string(entry.first) + ":" +
                        std::to_string(entry.second);
            }
            return text.empty() ? text : text + "]";
        }
        case AE_NT_QUANTIFIED_COMPARISON:
            return (SE_QUANT_ALL == static_cast<AEQuantifiedComparison*>(in_node)->GetQuantifierType())
                       ? "  [ALL]"
                       : "  [ANY]";
        default:
            return "";
        }
    }

    int m_dumps = 0;
};

} // namespace AEBuilderDoubles

#endif
