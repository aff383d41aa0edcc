#include "sqlengine/AEBuilder/Statement/AEDdlStatementBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"

#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/DSIExtCustomBehaviorProvider.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/IColumnFactory.h"
#include "SQLEngine/TableSpecification.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSIntervalDataTypeParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/PrimaryKeyConstraint.h"
#include "sqlengine/SESqlErrorException.h"
#include "sqlengine/UniqueConstraint.h"
#include "support/AttributeData.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <sqlext.h>
#include <string>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

namespace
{
const char* const DDL_BUILDER_PATH = "AEBuilder/Statement/AEDdlStatementBuilder";

// A statement the connection does not support is refused before anything else is looked at.
void RequireDdlSupport(DSIExtDataEngineContext* in_context, DSI::DSIConnPropertyKey in_key,
                       korva_uint32 in_bit, SESqlErrorType in_error)
{
    const Support::AttributeData* mask = in_context->GetProperty(in_key);
    if ((nullptr == mask) || (0 == (mask->GetUInt32Value() & in_bit)))
    {
        throw SESqlErrorException(SESqlError(in_error));
    }
}

bool IsDdlCaseSensitive(DSIExtDataEngineContext* in_context)
{
    const Support::AttributeData* value = in_context->GetProperty(DSI::DSI_IDENTIFIER_CASE);
    return (nullptr != value) && (SQL_IC_SENSITIVE == value->GetUInt16Value());
}

// A table name node, completed for the connection; the table part is the name messages give.
struct DdlTableName
{
    korva_wstring m_catalog;
    korva_wstring m_schema;
    korva_wstring m_table;
};

DdlTableName ResolveDdlTableName(DSIExtDataEngineContext* in_context, PSParseNode* in_node)
{
    DdlTableName name;
    GetQualifiedNameParts(in_node, name.m_catalog, name.m_schema, name.m_table);
    AEUtils::AdjustCatalogAndSchema(in_context, name.m_catalog, name.m_schema, true);
    return name;
}

// The table of DROP TABLE or of an index statement, which must exist.
DdlTableName ResolveExistingDdlTable(DSIExtSqlDataEngine* in_engine, PSParseNode* in_node)
{
    const DdlTableName name = ResolveDdlTableName(in_engine->GetContext(), in_node);
    if (!in_engine->DoesTableExist(name.m_catalog, name.m_schema, name.m_table))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_NOT_FOUND), {name.m_table});
    }
    return name;
}

// The table an index statement changes, opened for writing.
SharedPtr<DSIExtResultSet> OpenDdlTable(DSIExtSqlDataEngine* in_engine, const DdlTableName& in_name)
{
    SharedPtr<DSIExtResultSet> table = in_engine->OpenTable(in_name.m_catalog, in_name.m_schema,
                                                            in_name.m_table, DSIEXT_TABLE_OPEN_READ_WRITE);
    if (table.IsNull())
    {
        // Gone between the existence check and the open.
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_NOT_FOUND), {in_name.m_table});
    }
    return table;
}

korva_wstring DdlColumnName(DSI::IColumn* in_column)
{
    korva_wstring name;
    in_column->GetName(name);
    return name;
}
} // namespace

AEDdlStatementBuilder::AEDdlStatementBuilder(DSIExtSqlDataEngine* in_dataEngine)
    : AEStatementBuilderBase(in_dataEngine)
{
}

AEDdlStatementBuilder::~AEDdlStatementBuilder() {}

void AEDdlStatementBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_CREATE_INDEX_STATEMENT:
        BuildCreateIndex(in_node);
        return;
    case PS_NT_CREATE_TABLE_STATEMENT:
        BuildCreateTable(in_node);
        return;
    case PS_NT_DROP_INDEX_STATEMENT:
        BuildDropIndex(in_node);
        return;
    case PS_NT_DROP_TABLE_STATEMENT:
        BuildDropTable(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
}

void AEDdlStatementBuilder::BuildCreateTable(PSNonTerminalParseNode* in_node)
{
    DSIExtDataEngineContext* context = GetDataEngine()->GetContext();
    RequireDdlSupport(context, DSI::DSI_CREATE_TABLE, SQL_CT_CREATE_TABLE, SE_ERR_CREATE_TABLE_NOT_SUPPORTED);
    AEUtils::CheckReadOnly(context, korva_wstring("CREATE"));
    if ((3 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)) ||
        !IsPresentParseNode(in_node->GetChild(1)) || (nullptr == in_node->GetChild(2)))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    if (!IsNonTerminalOfType(in_node->GetChild(0), PS_NT_TABLE_NAME))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    const DdlTableName name = ResolveDdlTableName(context, in_node->GetChild(0));
    if (GetDataEngine()->DoesTableExist(name.m_catalog, name.m_schema, name.m_table))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_ALREADY_EXISTS), {name.m_table});
    }

    AutoPtr<DSI::DSIResultSetColumns> columns(new DSI::DSIResultSetColumns());
    IColumnFactory* columnFactory = context->GetCustomBehaviorProvider()->GetColumnFactory();
    const bool isCaseSensitive = IsDdlCaseSensitive(context);
    PSParseNode* definitions = in_node->GetChild(1);
    for (korva_uint32 i = 0; i < definitions->GetChildCount(); ++i)
    {
        AutoPtr<DSI::IColumn> column = CreateColumnDefinition(name.m_catalog, name.m_schema, name.m_table,
                                                              definitions->GetChild(i), columnFactory);
        const korva_wstring columnName = DdlColumnName(column.Get());
        for (korva_uint16 c = 0; c < columns->GetColumnCount(); ++c)
        {
            if (DdlColumnName(columns->GetColumn(c)).IsEqual(columnName, isCaseSensitive))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_NON_UNIQUE_COL_REF), {columnName});
            }
        }
        columns->AddColumn(column.Detach());
    }

    Support::AutoVector<TableConstraint> constraints;
    PSParseNode* constraintList = in_node->GetChild(2);
    if (IsPresentParseNode(constraintList))
    {
        RequireDdlSupport(context, DSI::DSI_CREATE_TABLE, SQL_CT_TABLE_CONSTRAINT,
                          SE_ERR_TABLE_CONSTRAINT_NOT_SUPPORTED);
        for (korva_uint32 i = 0; i < constraintList->GetChildCount(); ++i)
        {
            constraints.push_back(
                CreateTableConstraint(constraintList->GetChild(i), *columns, isCaseSensitive).Detach());
        }
    }
    SharedPtr<TableSpecification> specification(
        new TableSpecification(name.m_catalog, name.m_schema, name.m_table, constraints, columns.Detach()));
    m_result = AutoPtr<AEStatement>(new AECreateTable(specification));
}

AutoPtr<DSI::IColumn> AEDdlStatementBuilder::CreateColumnDefinition(const korva_wstring& in_catalog,
                                                                    const korva_wstring& in_schema,
                                                                    const korva_wstring& in_table,
                                                                    PSParseNode* in_definition,
                                                                    IColumnFactory* in_columnFactory)
{
    if ((3 != in_definition->GetChildCount()) || !IsPresentParseNode(in_definition->GetChild(0)) ||
        !IsPresentParseNode(in_definition->GetChild(1)) || (nullptr == in_definition->GetChild(2)))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    const korva_wstring columnName = in_definition->GetChild(0)->ToString();

    DSI::DSINullable nullable = DSI::DSI_NULLABLE_UNKNOWN;
    PSParseNode* constraint = in_definition->GetChild(2);
    if (IsPresentParseNode(constraint))
    {
        PSParseNode* flag = (1 == constraint->GetChildCount()) ? constraint->GetChild(0) : nullptr;
        if ((nullptr == flag) || (PS_DT_FLAG != flag->GetDataType()))
        {
            PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
        }
        switch (flag->GetFlagValue())
        {
        case PS_FLAG_NULL:
            nullable = DSI::DSI_NULLABLE;
            break;
        case PS_FLAG_NOT_NULL:
            nullable = DSI::DSI_NO_NULLS;
            break;
        default:
            PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
        }
    }

    PSParseNode* dataType = in_definition->GetChild(1);
    if ((0 == dataType->GetChildCount()) || !IsPresentParseNode(dataType->GetChild(0)))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    korva_wstring typeName;
    std::vector<korva_wstring> parameters;
    PSParseNode* typeNode = dataType->GetChild(0);
    if (PS_DT_INTERVAL_DATATYPE == typeNode->GetDataType())
    {
        PSIntervalDataTypeParseNode* interval = static_cast<PSIntervalDataTypeParseNode*>(typeNode);
        typeName = Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
            interval->GetSqlType());
        parameters.push_back(korva_wstring(std::to_string(interval->GetLeadingFieldPrecision())));
        parameters.push_back(korva_wstring(std::to_string(interval->GetFractionalSecondsPrecision())));
    }
    else
    {
        typeName = typeNode->ToString();
        PSParseNode* typeParameters = (2 == dataType->GetChildCount()) ? dataType->GetChild(1) : nullptr;
        if (nullptr == typeParameters)
        {
            PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
        }
        for (korva_uint32 i = 0; IsPresentParseNode(typeParameters) && (i < typeParameters->GetChildCount());
             ++i)
        {
            PSParseNode* parameter = typeParameters->GetChild(i);
            parameters.push_back(IsPresentParseNode(parameter) ? parameter->ToString() : korva_wstring());
        }
    }
    AutoPtr<DSI::DSIResultSetColumn> column = in_columnFactory->CreateColumn(
        in_catalog, in_schema, in_table, columnName, typeName, parameters, nullable);
    return AutoPtr<DSI::IColumn>(column.Detach());
}

AutoPtr<TableConstraint> AEDdlStatementBuilder::CreateTableConstraint(PSParseNode* in_constraint,
                                                                      DSI::IColumns& in_columns,
                                                                      bool in_isCaseSensitive)
{
    if ((2 != in_constraint->GetChildCount()) || !IsPresentParseNode(in_constraint->GetChild(0)) ||
        !IsPresentParseNode(in_constraint->GetChild(1)))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    PSParseNode* names = in_constraint->GetChild(1);
    std::vector<korva_uint16> positions(names->GetChildCount(), 0);
    for (korva_uint32 j = 0; j < names->GetChildCount(); ++j)
    {
        const korva_wstring name = names->GetChild(j)->ToString();
        bool isFound = false;
        for (korva_uint16 i = 0; i < in_columns.GetColumnCount(); ++i)
        {
            if (DdlColumnName(in_columns.GetColumn(i)).IsEqual(name, in_isCaseSensitive))
            {
                positions[j] = i;
                isFound = true;
                break;
            }
        }
        // A name no column has would otherwise put the constraint on the first column.
        if (!isFound)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_COLUMN_NOT_FOUND), {name});
        }
    }
    switch (in_constraint->GetChild(0)->GetFlagValue())
    {
    case PS_FLAG_UNIQUE:
        return AutoPtr<TableConstraint>(new UniqueConstraint(positions));
    case PS_FLAG_PRIMARY_KEY:
        return AutoPtr<TableConstraint>(new PrimaryKeyConstraint(positions));
    default:
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
}

void AEDdlStatementBuilder::BuildDropTable(PSNonTerminalParseNode* in_node)
{
    DSIExtDataEngineContext* context = GetDataEngine()->GetContext();
    RequireDdlSupport(context, DSI::DSI_DROP_TABLE, SQL_DT_DROP_TABLE, SE_ERR_DROP_TABLE_NOT_SUPPORTED);
    AEUtils::CheckReadOnly(context, korva_wstring("DROP"));
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    if (!IsNonTerminalOfType(in_node->GetChild(0), PS_NT_TABLE_NAME))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    const DdlTableName name = ResolveExistingDdlTable(GetDataEngine(), in_node->GetChild(0));
    m_result = AutoPtr<AEStatement>(new AEDropTable(name.m_catalog, name.m_schema, name.m_table));
}

void AEDdlStatementBuilder::BuildCreateIndex(PSNonTerminalParseNode* in_node)
{
    DSIExtDataEngineContext* context = GetDataEngine()->GetContext();
    RequireDdlSupport(context, DSI::DSI_DDL_INDEX, SQL_DI_CREATE_INDEX, SE_ERR_CREATE_INDEX_NOT_SUPPORTED);
    AEUtils::CheckReadOnly(context, korva_wstring("CREATE"));
    if ((5 != in_node->GetChildCount()) || (nullptr == in_node->GetChild(0)) ||
        (nullptr == in_node->GetChild(1)) || !IsPresentParseNode(in_node->GetChild(2)) ||
        !IsPresentParseNode(in_node->GetChild(3)) || !IsPresentParseNode(in_node->GetChild(4)))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    bool isUnique = false;
    if (IsPresentParseNode(in_node->GetChild(0)))
    {
        if (PS_FLAG_UNIQUE != in_node->GetChild(0)->GetFlagValue())
        {
            PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
        }
        isUnique = true;
    }
    const korva_wstring indexType =
        IsPresentParseNode(in_node->GetChild(1)) ? in_node->GetChild(1)->ToString() : korva_wstring();
    const korva_wstring indexName = in_node->GetChild(2)->ToString();

    if (!IsNonTerminalOfType(in_node->GetChild(3), PS_NT_TABLE_NAME))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    SharedPtr<DSIExtResultSet> table =
        OpenDdlTable(GetDataEngine(), ResolveExistingDdlTable(GetDataEngine(), in_node->GetChild(3)));

    PSParseNode* columnList = in_node->GetChild(4);
    if (!IsNonTerminalOfType(columnList, PS_NT_ORDER_COLUMN_LIST))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    for (korva_uint32 i = 0; i < columnList->GetChildCount(); ++i)
    {
        if (2 != columnList->GetChild(i)->GetChildCount())
        {
            PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
        }
    }
    DSI::IColumns* tableColumns = table->GetSelectColumns();
    if ((nullptr == tableColumns) && (0 < columnList->GetChildCount()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_COLUMN_NOT_FOUND),
                                  {columnList->GetChild(0)->GetChild(0)->ToString()});
    }
    const bool isCaseSensitive = IsDdlCaseSensitive(context);
    std::vector<DSIExtIndexColumn> indexColumns;
    for (korva_uint32 i = 0; i < columnList->GetChildCount(); ++i)
    {
        PSParseNode* entry = columnList->GetChild(i);
        const korva_wstring columnName = entry->GetChild(0)->ToString();
        DSI::IColumn* column = nullptr;
        for (korva_uint16 c = 0; (nullptr == column) && (c < tableColumns->GetColumnCount()); ++c)
        {
            if (DdlColumnName(tableColumns->GetColumn(c)).IsEqual(columnName, isCaseSensitive))
            {
                column = tableColumns->GetColumn(c);
            }
        }
        if (nullptr == column)
        {
            throw SESqlErrorException(SESqlError(SE_ERR_COLUMN_NOT_FOUND), {columnName});
        }
        for (DSIExtIndexColumn& collected : indexColumns)
        {
            const korva_wstring collectedName = DdlColumnName(&collected);
            if (collectedName.IsEqual(columnName, isCaseSensitive))
            {
                throw SESqlErrorException(SESqlError(SE_ERR_NON_UNIQUE_COL_REF), {collectedName});
            }
        }
        ColumnSortOrder sortOrder = SORT_NOT_GIVEN;
        PSParseNode* direction = entry->GetChild(1);
        if (IsPresentParseNode(direction))
        {
            switch (direction->GetFlagValue())
            {
            case PS_FLAG_ASC:
                sortOrder = SORT_ASCENDING;
                break;
            case PS_FLAG_DESC:
                sortOrder = SORT_DESCENDING;
                break;
            default:
                PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
            }
        }
        indexColumns.emplace_back(column, sortOrder);
    }
    m_result = AutoPtr<AEStatement>(new AECreateIndex(indexName, indexColumns, indexType, isUnique, table));
}

void AEDdlStatementBuilder::BuildDropIndex(PSNonTerminalParseNode* in_node)
{
    DSIExtDataEngineContext* context = GetDataEngine()->GetContext();
    RequireDdlSupport(context, DSI::DSI_DDL_INDEX, SQL_DI_DROP_INDEX, SE_ERR_DROP_INDEX_NOT_SUPPORTED);
    AEUtils::CheckReadOnly(context, korva_wstring("DROP"));
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    const korva_wstring indexName = in_node->GetChild(0)->ToString();
    if (!IsNonTerminalOfType(in_node->GetChild(1), PS_NT_TABLE_NAME))
    {
        PSThrow::InvalidParseTree(DDL_BUILDER_PATH, __LINE__);
    }
    SharedPtr<DSIExtResultSet> table =
        OpenDdlTable(GetDataEngine(), ResolveExistingDdlTable(GetDataEngine(), in_node->GetChild(1)));
    m_result = AutoPtr<AEStatement>(new AEDropIndex(indexName, table));
}

} // namespace SQLEngine
} // namespace Korva
