// The facts of statement trees that the algebraic-tree log leaves out, for the tree builder's
// dumps: the indexes and default markers of procedure arguments, the procedure of a call, and what the DDL
// nodes carry (names, columns with their types and nullability, constraints, index columns and their sort
// orders).
#ifndef KORVA_TESTS_SQLENGINE_AESTATEMENTFACTS_H
#define KORVA_TESTS_SQLENGINE_AESTATEMENTFACTS_H

#include "SQLEngine/AETree/Relational/AEProcedure.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "SQLEngine/TableSpecification.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/PrimaryKeyConstraint.h"
#include "sqlengine/UniqueConstraint.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <string>
#include <vector>

namespace AEStatementFacts
{
using namespace Korva::SQLEngine;

inline std::string QualifiedText(const Korva::Support::korva_wstring& in_catalog,
                                 const Korva::Support::korva_wstring& in_schema,
                                 const Korva::Support::korva_wstring& in_name)
{
    return in_catalog.GetAsUTF8() + "." + in_schema.GetAsUTF8() + "." + in_name.GetAsUTF8();
}

inline std::string TableText(DSIExtResultSet* in_table)
{
    Korva::Support::korva_wstring catalog;
    Korva::Support::korva_wstring schema;
    Korva::Support::korva_wstring name;
    in_table->GetCatalogName(catalog);
    in_table->GetSchemaName(schema);
    in_table->GetTableName(name);
    return QualifiedText(catalog, schema, name);
}

inline std::string PositionsText(const std::vector<korva_uint16>& in_positions)
{
    std::string text;
    for (korva_uint16 position : in_positions)
    {
        text += (text.empty() ? "" : ",") + std::to_string(position);
    }
    return "(" + text + ")";
}

// "c.s.t | a INTEGER null 2 | b VARCHAR(20) null 0 | PRIMARY KEY (1)": a column's type name,
// its length when it has one, and its nullability; constraints by column position.
inline std::string CreateTableText(AECreateTable* in_node)
{
    TableSpecification* spec = in_node->GetTableSpecification().Get();
    std::string text = QualifiedText(spec->GetCatalog(), spec->GetSchema(), spec->GetName());
    Korva::DSI::IColumns* columns = spec->GetColumns();
    for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
    {
        Korva::DSI::IColumn* column = columns->GetColumn(i);
        Korva::Support::korva_wstring name;
        column->GetName(name);
        Korva::Support::SqlTypeMetadata* type = column->GetMetadata();
        text += " | " + name.GetAsUTF8() + " " +
                Korva::Support::SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance
                    ->GetStringForSqlType(type->GetSqlType())
                    .GetAsUTF8();
        if (0 != column->GetColumnMetadata()->m_columnLength)
        {
            text += "(" + std::to_string(column->GetColumnMetadata()->m_columnLength) + ")";
        }
        text += " null " + std::to_string(column->IsNullable());
    }
    for (TableConstraint* constraint : spec->GetConstraints())
    {
        text += (CT_PRIMARY_KEY == constraint->GetConstraintType())
                    ? " | PRIMARY KEY " +
                          PositionsText(constraint->GetAsPrimaryKeyConstraint()->GetPrimaryKeyColumns())
                    : " | UNIQUE " + PositionsText(constraint->GetAsUniqueConstraint()->GetUniqueColumns());
    }
    return text;
}

// "ix on c.s.t unique type T: a 2, b 1", each column with its sort order.
inline std::string CreateIndexText(AECreateIndex* in_node)
{
    std::string text = in_node->GetName().GetAsUTF8() + " on " + TableText(in_node->GetTable().Get());
    if (in_node->IsUnique())
    {
        text += " unique";
    }
    if (0 < in_node->GetType().GetLength())
    {
        text += " type " + in_node->GetType().GetAsUTF8();
    }
    const char* separator = ": ";
    for (DSIExtIndexColumn column : in_node->GetColumns())
    {
        Korva::Support::korva_wstring name;
        column.GetName(name);
        text += separator + name.GetAsUTF8() + " " + std::to_string(column.GetSortOrder());
        separator = ", ";
    }
    return text;
}

// The facts of one node, "" when it has none to add.
inline std::string StatementFacts(AENode* in_node)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_PARAMETER:
    {
        // Only a procedure's arguments: their indexes and default markers are the builder's.
        AENode* list = in_node->GetParent();
        if ((nullptr == list) || (nullptr == list->GetParent()) ||
            (AE_NT_PROCEDURE != list->GetParent()->GetNodeType()))
        {
            return "";
        }
        AEParameter* marker = in_node->GetAsValueExpr()->GetAsParameter();
        return "  [?" + std::to_string(marker->GetIndex()) + (marker->UseDefaultValue() ? " default]" : "]");
    }
    case AE_NT_PROCEDURE:
    {
        AEProcedure* procedure = in_node->GetAsRelationalExpr()->GetAsProcedure();
        Korva::Support::korva_wstring name;
        procedure->GetProcedure()->GetProcedureName(name);
        return "  [" + name.GetAsUTF8() + (procedure->HasReturnValue() ? ", return value]" : "]");
    }
    case AE_NT_DROP_TABLE:
    {
        AEDropTable* drop = in_node->GetAsStatement()->GetAsDropTable();
        return "  [" + QualifiedText(drop->GetCatalog(), drop->GetSchema(), drop->GetTable()) + "]";
    }
    case AE_NT_DROP_INDEX:
    {
        AEDropIndex* drop = in_node->GetAsStatement()->GetAsDropIndex();
        return "  [" + drop->GetName().GetAsUTF8() + " on " + TableText(drop->GetTable().Get()) + "]";
    }
    case AE_NT_CREATE_INDEX:
        return "  [" + CreateIndexText(in_node->GetAsStatement()->GetAsCreateIndex()) + "]";
    case AE_NT_CREATE_TABLE:
        return "  [" + CreateTableText(in_node->GetAsStatement()->GetAsCreateTable()) + "]";
    default:
        return "";
    }
}
} // namespace AEStatementFacts

#endif
