// Builds CREATE TABLE, DROP TABLE, CREATE INDEX and DROP INDEX after every check the statement
// gets before it runs: the connection's support for it, read-only access, the table's existence,
// the column definitions, constraints and index columns. The nodes only carry the result.
#ifndef KORVA_SQLENGINE_AEDDLSTATEMENTBUILDER_H
#define KORVA_SQLENGINE_AEDDLSTATEMENTBUILDER_H

#include "sqlengine/AEBuilder/Statement/AEStatementBuilderBase.h"

#include "SQLEngine/TableConstraint.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"

namespace Korva
{
namespace SQLEngine
{
class IColumnFactory;

class AEDdlStatementBuilder : public AEStatementBuilderBase
{
public:
    explicit AEDdlStatementBuilder(DSIExtSqlDataEngine* in_dataEngine);

    ~AEDdlStatementBuilder() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildCreateTable(PSNonTerminalParseNode* in_node);
    void BuildDropTable(PSNonTerminalParseNode* in_node);
    void BuildCreateIndex(PSNonTerminalParseNode* in_node);
    void BuildDropIndex(PSNonTerminalParseNode* in_node);

    // The column a definition describes, made by the column factory: the type name as written (an
    // interval's from its SQL type), its parameters and the nullability (2 when none is written).
    Support::AutoPtr<DSI::IColumn> CreateColumnDefinition(const Support::korva_wstring& in_catalog,
                                                          const Support::korva_wstring& in_schema,
                                                          const Support::korva_wstring& in_table,
                                                          PSParseNode* in_definition,
                                                          IColumnFactory* in_columnFactory);

    // A PRIMARY KEY or UNIQUE constraint over the positions of the columns it names among those
    // defined; a name no column has raises "ColumnNotFound".
    Support::AutoPtr<TableConstraint>
    CreateTableConstraint(PSParseNode* in_constraint, DSI::IColumns& in_columns, bool in_isCaseSensitive);
};

} // namespace SQLEngine
} // namespace Korva

#endif
