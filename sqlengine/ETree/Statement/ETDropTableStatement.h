// DROP TABLE through the data engine, after a check that the table exists.
#ifndef KORVA_SQLENGINE_ETDROPTABLESTATEMENT_H
#define KORVA_SQLENGINE_ETDROPTABLESTATEMENT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/ETree/Statement/ETStatement.h"

namespace Korva
{
namespace SQLEngine
{
class ETDropTableStatement : public ETRowCountStatement
{
public:
    ETDropTableStatement(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                         const Support::korva_wstring& in_table, DSIExtDataEngineContext* in_context);
    ~ETDropTableStatement() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // 0.
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidArgument": the statement has no children.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Execute() override;

    // -1: no row count.
    korva_int32 GetRowCount() override;

private:
    Support::korva_wstring m_catalog;
    Support::korva_wstring m_schema;
    Support::korva_wstring m_table;
    DSIExtDataEngineContext* m_context;
};
} // namespace SQLEngine
} // namespace Korva

#endif
