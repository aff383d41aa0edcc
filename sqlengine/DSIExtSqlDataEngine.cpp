#include "SQLEngine/DSIExtSqlDataEngine.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtColumnsMetadataSource.h"
#include "SQLEngine/DSIExtTablesMetadataSource.h"
#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "SQLEngine/SEInvalidOperationException.h"
#include "dsi/Catalog/BasicFilteredMetadataResult.h"
#include "dsi/Catalog/DSIEmptyMetadataSource.h"
#include "dsi/Catalog/DSITableTypeOnlyMetadataSource.h"
#include "dsi/Catalog/NullColumnsMetadataResult.h"
#include "dsi/Diagnostics/DSIException.h"
#include "dsi/Diagnostics/DSIExceptionUtilities.h"
#include "dsi/Handles/DSIPropertyUtilities.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IStatement.h"
#include "sqlengine/AEBuilder/AEAetBuilder.h"
#include "sqlengine/AETree/AEGraphVizLog.h"
#include "sqlengine/AETree/AETreeLog.h"
#include "sqlengine/DSIExtCatalogsOnlyMetadataSource.h"
#include "sqlengine/DSIExtPrimaryKeysMetadataSource.h"
#include "sqlengine/DSIExtProcedureColumnsMetadataSource.h"
#include "sqlengine/DSIExtProceduresMetadataSource.h"
#include "sqlengine/DSIExtQueryExecutor.h"
#include "sqlengine/DSIExtSchemasOnlyMetadataSource.h"
#include "sqlengine/DSIExtSortedResultSet.h"
#include "sqlengine/DSIExtStatisticsMetadataSource.h"
#include "sqlengine/Parser/PSParseTreeLog.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"

#include <algorithm>
#include <memory>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::AttributeData;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;

namespace
{
const char* const ENGINE_FILE = "DSIExtSqlDataEngine";

std::vector<korva_wstring> FileAndLine(int in_line)
{
    return {korva_wstring(ENGINE_FILE), Support::NumberConverter::ConvertInt32ToWString(in_line)};
}

[[noreturn]] void ThrowInvalidTableId(DSIMetadataTableID in_tableId)
{
    std::vector<korva_wstring> params;
    params.push_back(Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tableId)));
    throw DSIException(korva_wstring("InvalidMetadataTableID"), params, -1, -1);
}

bool IsYes(const AttributeData* in_value)
{
    const korva_wstring* text = in_value->GetWStringValue();
    return (nullptr != text) && (korva_wstring("Y") == *text);
}

AttributeData* Text(const char* in_value)
{
    return AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_value));
}

// A restriction counts only when it holds a string; looking it up records a null entry.
bool HasRestriction(DSIMetadataRestrictions& io_restrictions, DSIOutputMetadataColumnTag in_tag)
{
    return nullptr != io_restrictions[in_tag].GetConstBuffer();
}
} // namespace

DSIExtSqlDataEngine::DSIExtSqlDataEngine(IStatement* in_statement, bool in_setDefaults)
    : DSIDataEngine((nullptr == in_statement) ? throw SEInvalidArgumentException(
                                                    korva_wstring("InvalidArgument"), FileAndLine(__LINE__))
                                              : in_statement)
{
    if (in_setDefaults)
    {
        ScopeGuard undo(
            [this]()
            {
                for (auto& entry : m_properties)
                {
                    delete entry.second;
                }
            });
        SetDefaultPropertyValues();
        undo.Dismiss();
    }
}

DSIExtSqlDataEngine::~DSIExtSqlDataEngine()
{
    // A context nobody else holds goes first, without copying the values it read.
    m_context.Reset(nullptr);
    RecallProperties();
    for (auto& entry : m_properties)
    {
        delete entry.second;
    }
    m_properties.clear();
}

void DSIExtSqlDataEngine::SetDefaultPropertyValues()
{
    SetProperty(DSIEXT_PROP_EMPTY_STRING_IS_NULL, Text("N"));
    SetProperty(DSIEXT_PROP_INDEXED_JOINS, Text("Y"));
    SetProperty(DSIEXT_PROP_CACHE_TABLE_LEAVES, Text("N"));
    SetProperty(DSIEXT_PROP_REORDER_AND_OPTIMIZE, Text("Y"));
    SetProperty(DSIEXT_PROP_AETREE_LOG_FLAGS, AttributeData::MakeNewUInt32AttributeData(0));
    SetProperty(DSIEXT_PROP_COALESCE_DUPLICATE_GROUP_BY_EXPRS, Text("Y"));
    SetProperty(DSIEXT_PROP_NO_PARSER_LIMITS, Text("N"));
    SetProperty(DSIEXT_PROP_LOG_PARSE_TREE, Text("N"));
    SetProperty(DSIEXT_PROP_LOG_EXECUTION_TREE, Text("N"));
}

AttributeData* DSIExtSqlDataEngine::GetProperty(DSIExtDataEnginePropertyKey in_key)
{
    auto found = m_properties.find(in_key);
    if (m_properties.end() == found)
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_key)));
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_DATA_ENGINE_PROP), params);
    }
    return found->second;
}

DSIExtDataEnginePropertyMap& DSIExtSqlDataEngine::GetPropertyMap()
{
    RecallProperties();
    return m_properties;
}

void DSIExtSqlDataEngine::SetProperty(DSIExtDataEnginePropertyKey in_key, AttributeData* in_value)
{
    std::unique_ptr<AttributeData> value(in_value);
    RecallProperties();
    auto found = m_properties.find(in_key);
    if (m_properties.end() != found)
    {
        delete found->second;
        m_properties.erase(found);
    }
    m_properties.emplace(in_key, value.get());
    value.release();
}

const DSIExtDataEnginePropertyMap& DSIExtSqlDataEngine::LendProperties(DSIExtDataEngineContext* in_context)
{
    m_borrowers.push_back(in_context);
    return m_properties;
}

void DSIExtSqlDataEngine::EndLoan(DSIExtDataEngineContext* in_context)
{
    const auto found = std::find(m_borrowers.begin(), m_borrowers.end(), in_context);
    if (m_borrowers.end() != found)
    {
        m_borrowers.erase(found);
    }
}

void DSIExtSqlDataEngine::RecallProperties()
{
    // Taken out first: a context that copies its values ends its loan.
    std::vector<DSIExtDataEngineContext*> borrowers;
    borrowers.swap(m_borrowers);
    for (DSIExtDataEngineContext* context : borrowers)
    {
        context->CopyEngineProperties();
    }
    // The list keeps its room for the next prepare.
    borrowers.clear();
    m_borrowers.swap(borrowers);
}

void DSIExtSqlDataEngine::CreateTable(Support::SharedPtr<TableSpecification>)
{
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

void DSIExtSqlDataEngine::DropTable(const korva_wstring&, const korva_wstring&, const korva_wstring&,
                                    DSIExtTableDropOption)
{
    throw DSIException(korva_wstring("FuncNotSupported"), -1, -1);
}

bool DSIExtSqlDataEngine::DoesTableExist(const korva_wstring& in_catalog, const korva_wstring& in_schema,
                                         const korva_wstring& in_table)
{
    Support::ILogger* log = GetLog();
    if ((nullptr != log) && (Support::LOG_TRACE <= log->GetLogLevel()))
    {
        log->LogFunctionEntrance("Korva::SQLEngine", "DSIExtSqlDataEngine", "DoesTableExist");
    }
    return !OpenTable(in_catalog, in_schema, in_table, DSIEXT_TABLE_OPEN_READ_ONLY).IsNull();
}

Support::SharedPtr<DSIExtProcedure>
DSIExtSqlDataEngine::OpenProcedure(const korva_wstring&, const korva_wstring&, const korva_wstring&)
{
    return Support::SharedPtr<DSIExtProcedure>();
}

AutoPtr<DSIExtMetadataHelper> DSIExtSqlDataEngine::CreateMetadataHelper()
{
    return AutoPtr<DSIExtMetadataHelper>();
}

DSIExtDataEngineContext* DSIExtSqlDataEngine::GetContext()
{
    if (m_context.IsNull())
    {
        std::vector<korva_wstring> params = FileAndLine(__LINE__);
        params.insert(params.begin(), korva_wstring("GetContext"));
        throw SEInvalidOperationException(korva_wstring("InvalidOperation"), params);
    }
    return m_context.Get();
}

AutoPtr<DSIExtMetadataHelper> DSIExtSqlDataEngine::GetMetadataHelper()
{
    AutoPtr<DSIExtMetadataHelper> helper(CreateMetadataHelper());
    if (helper.IsNull())
    {
        DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
    }
    return helper;
}

DSIExtDataEngineContext* DSIExtSqlDataEngine::StartContext()
{
    m_context = Support::SharedPtr<DSIExtDataEngineContext>(new DSIExtDataEngineContext(m_statement, this));
    return m_context.Get();
}

IQueryExecutor* DSIExtSqlDataEngine::Prepare(const korva_wstring& in_sql, const DSIPrepareOptions&)
{
    std::unique_ptr<PSRootParseNode> tree;
    return CreateQueryExecutor(BuildStatements(in_sql, tree));
}

AutoPtr<AEStatements> DSIExtSqlDataEngine::BuildStatements(const korva_wstring& in_sql,
                                                           std::unique_ptr<PSRootParseNode>& out_tree)
{
    const bool noLimits = IsYes(GetProperty(DSIEXT_PROP_NO_PARSER_LIMITS));
    out_tree.reset(PSParser::Parse(m_statement->GetParentConnection(), in_sql, noLimits));

    DSIExtDataEngineContext* context = StartContext();

    if (IsYes(GetProperty(DSIEXT_PROP_LOG_PARSE_TREE)))
    {
        PSParseTreeLog log(korva_wstring("ParseTree.log"));
        log.LogTrace("Korva::SQLEngine", "DSIExtSqlDataEngine", "Prepare", "%s",
                     "ParseTree ==========================================================");
        log.DumpParseTreeToLog(out_tree->GetRootNode());
    }

    AutoPtr<AEStatements> statements(new AEStatements());
    AutoPtr<AEStatement> statement(AEAetBuilder::Build(out_tree->GetRootNode(), this));

    // Every marker settles its type now, while the tree around it is as the builder made it; from
    // here on only a binding types it again.
    for (const Support::SharedPtr<AEParameter>& parameter : context->GetNonDefaultParameters())
    {
        parameter->GetMetadata();
    }
    for (const Support::SharedPtr<AEParameter>& parameter : context->GetParameters())
    {
        parameter->SettleType();
    }

    const korva_uint32 logFlags = context->GetProperty(DSIEXT_PROP_AETREE_LOG_FLAGS)->GetUInt32Value();
    if (0 != (logFlags & 0x1))
    {
        AETreeLog log(korva_wstring("AETree.log"));
        log.LogTrace("Korva::SQLEngine", "DSIExtSqlDataEngine", "Prepare", "%s",
                     "Pre-Optimize ==========================================================");
        log.DumpToLog(statement.Get());
        if (0 != (logFlags & 0x10))
        {
            AEGraphVizLog graph{korva_wstring("AETreePreOptimize.dot")};
            graph.DumpToLog(statement.Get());
        }
    }

    statements->AddStatement(statement);
    return statements;
}

AutoPtr<DSIExtOperationHandlerFactory> DSIExtSqlDataEngine::CreateOperationHandlerFactory()
{
    return AutoPtr<DSIExtOperationHandlerFactory>();
}

AutoPtr<DSIExtPassdownInformation> DSIExtSqlDataEngine::CreatePassdownInformation()
{
    return AutoPtr<DSIExtPassdownInformation>(new DSIExtPassdownInformation());
}

AutoPtr<DSIExtCustomBehaviorProvider> DSIExtSqlDataEngine::CreateCustomBehaviorProvider()
{
    return AutoPtr<DSIExtCustomBehaviorProvider>(new DSIExtCustomBehaviorProvider());
}

IQueryExecutor* DSIExtSqlDataEngine::CreateQueryExecutor(AutoPtr<AEStatements> in_statements)
{
    GetContext();
    std::unique_ptr<DSIExtQueryExecutor> executor(
        new DSIExtQueryExecutor(in_statements, m_context, GetLog()));
    executor->PrepareResults();
    return executor.release();
}

DSIMetadataSource*
DSIExtSqlDataEngine::CreateDefaultMetadataImplementation(DSIMetadataTableID in_tableId,
                                                         DSIMetadataRestrictions& in_restrictions)
{
    IConnection* connection = m_statement->GetParentConnection();
    switch (in_tableId)
    {
    case DSI_TABLETYPEONLY_METADATA:
        return new DSITableTypeOnlyMetadataSource(in_restrictions);
    case DSI_TABLE_PRIVILEGES_METADATA:
    case DSI_COLUMN_PRIVILEGES_METADATA:
    case DSI_FOREIGN_KEYS_METADATA:
    case DSI_SPECIAL_COLUMNS_METADATA:
    case DSI_TYPE_INFO_METADATA:
        return new DSIEmptyMetadataSource(in_restrictions);
    case DSI_CATALOGONLY_METADATA:
        if (!DSIPropertyUtilities::HasCatalogSupport(connection))
        {
            DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
        }
        return new DSIExtCatalogsOnlyMetadataSource(in_restrictions, GetMetadataHelper());
    case DSI_SCHEMAONLY_METADATA:
        if (!DSIPropertyUtilities::HasSchemaSupport(connection))
        {
            DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
        }
        return new DSIExtSchemasOnlyMetadataSource(in_restrictions, GetMetadataHelper());
    case DSI_TABLES_METADATA:
        return new DSIExtTablesMetadataSource(in_restrictions, GetMetadataHelper(), this);
    case DSI_PROCEDURES_METADATA:
        if (!DSIPropertyUtilities::HasStoredProcedureSupport(connection))
        {
            DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
        }
        return new DSIExtProceduresMetadataSource(in_restrictions, GetMetadataHelper(), this);
    case DSI_PROCEDURE_COLUMNS_METADATA:
        if (!DSIPropertyUtilities::HasStoredProcedureSupport(connection))
        {
            DSIExceptionUtilities::DSIThrowFunctionNotSupportedException();
        }
        return new DSIExtProcedureColumnsMetadataSource(in_restrictions, GetMetadataHelper(), this);
    case DSI_COLUMNS_METADATA:
        return new DSIExtColumnsMetadataSource(in_restrictions, GetMetadataHelper(), this);
    case DSI_PRIMARY_KEYS_METADATA:
        return new DSIExtPrimaryKeysMetadataSource(in_restrictions, this);
    case DSI_STATISTICS_METADATA:
        return new DSIExtStatisticsMetadataSource(in_restrictions, this);
    default:
        ThrowInvalidTableId(in_tableId);
    }
}

void DSIExtSqlDataEngine::BuildMetadataSortSpecs(DSIMetadataTableID in_tableId,
                                                 DSIMetadataRestrictions& in_restrictions,
                                                 std::vector<SESortSpec>& out_sortSpecs)
{
    std::vector<korva_uint16> columns;
    switch (in_tableId)
    {
    case DSI_TABLES_METADATA:
        columns = {3, 0, 1, 2};
        break;
    case DSI_CATALOGONLY_METADATA:
        columns = {0};
        break;
    case DSI_SCHEMAONLY_METADATA:
        columns = {1};
        break;
    case DSI_TABLETYPEONLY_METADATA:
        columns = {3};
        break;
    case DSI_TABLE_PRIVILEGES_METADATA:
        columns = {0, 1, 2, 5, 4};
        break;
    case DSI_COLUMNS_METADATA:
        columns = {0, 1, 2, 16};
        break;
    case DSI_COLUMN_PRIVILEGES_METADATA:
        columns = {0, 1, 2, 3, 6};
        break;
    case DSI_FOREIGN_KEYS_METADATA:
        // Rows that reference one table order by the referencing side, and the other way round.
        if (HasRestriction(in_restrictions, DSI_PK_TABLE_NAME_COLUMN_TAG))
        {
            columns = {4, 5, 6, 8};
        }
        else if (HasRestriction(in_restrictions, DSI_FK_TABLE_NAME_COLUMN_TAG))
        {
            columns = {0, 1, 2, 8};
        }
        break;
    case DSI_PRIMARY_KEYS_METADATA:
        columns = {0, 1, 2, 4};
        break;
    case DSI_SPECIAL_COLUMNS_METADATA:
        columns = {0};
        break;
    case DSI_STATISTICS_METADATA:
        columns = {0, 1, 2, 3, 6, 4, 5, 7};
        break;
    case DSI_PROCEDURES_METADATA:
        columns = {0, 1, 2};
        break;
    case DSI_PROCEDURE_COLUMNS_METADATA:
        columns = {0, 1, 2, 19, 17};
        break;
    case DSI_TYPE_INFO_METADATA:
        columns = {1, 0};
        break;
    case DSI_CATALOGSCHEMAONLY_METADATA:
        columns = {0, 1};
        break;
    default:
        ThrowInvalidTableId(in_tableId);
    }
    for (korva_uint16 column : columns)
    {
        out_sortSpecs.push_back(SESortSpec{column, true});
    }
}

IResult* DSIExtSqlDataEngine::GetMetadataResultImplementation(
    DSIMetadataTableID in_tableId, DSIMetadataRestrictions& in_restrictions, DSIMetadataSource* in_source,
    std::vector<DSIOutputMetadataColumn*>& io_columns, std::vector<DSIMetadataFilter*>& io_filters)
{
    std::unique_ptr<DSIMetadataSource> source(in_source);
    if (!source)
    {
        source.reset(CreateDefaultMetadataImplementation(in_tableId, in_restrictions));
    }

    AutoPtr<IResult> filtered;
    switch (in_tableId)
    {
    case DSI_CATALOGONLY_METADATA:
    case DSI_SCHEMAONLY_METADATA:
    case DSI_TABLETYPEONLY_METADATA:
    case DSI_CATALOGSCHEMAONLY_METADATA:
        filtered = new NullColumnsMetadataResult(source.release(), io_columns, io_filters, GetLog());
        break;
    case DSI_TABLES_METADATA:
    case DSI_TABLE_PRIVILEGES_METADATA:
    case DSI_COLUMNS_METADATA:
    case DSI_COLUMN_PRIVILEGES_METADATA:
    case DSI_FOREIGN_KEYS_METADATA:
    case DSI_PRIMARY_KEYS_METADATA:
    case DSI_SPECIAL_COLUMNS_METADATA:
    case DSI_STATISTICS_METADATA:
    case DSI_PROCEDURES_METADATA:
    case DSI_PROCEDURE_COLUMNS_METADATA:
    case DSI_TYPE_INFO_METADATA:
        filtered = new BasicFilteredMetadataResult(source.release(), io_columns, io_filters, GetLog(),
                                                   ShouldPerformFiltering());
        break;
    default:
        ThrowInvalidTableId(in_tableId);
    }

    std::vector<SESortSpec> sortSpecs;
    BuildMetadataSortSpecs(in_tableId, in_restrictions, sortSpecs);
    const korva_uint32 nullCollation =
        m_statement->GetParentConnection()->GetProperty(DSI_NULL_COLLATION)->GetUInt32Value();
    return new DSIExtSortedResultSet(filtered, sortSpecs, nullptr, nullCollation);
}
} // namespace SQLEngine
} // namespace Korva
