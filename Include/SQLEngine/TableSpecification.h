// The table a CREATE TABLE describes: names, columns and constraints, handed to the data store's
// CreateTable through a SharedPtr. It does not change after construction.
#ifndef KORVA_SQLENGINE_TABLESPECIFICATION_H
#define KORVA_SQLENGINE_TABLESPECIFICATION_H

#include "SQLEngine/TableConstraint.h"
#include "support/AutoVector.h"
#include "support/SharedPtr.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class IColumns;
}

namespace SQLEngine
{
class TableSpecification : public Support::UnsafeSharedObject
{
public:
    // Takes ownership of the columns and the constraints (io_constraints is left empty).
    TableSpecification(const Support::korva_wstring& in_catalog, const Support::korva_wstring& in_schema,
                       const Support::korva_wstring& in_name,
                       Support::AutoVector<TableConstraint>& io_constraints, DSI::IColumns* in_columns);

    ~TableSpecification() override;

    const Support::korva_wstring& GetCatalog() const { return m_catalog; }

    const Support::korva_wstring& GetSchema() const { return m_schema; }

    const Support::korva_wstring& GetName() const { return m_name; }

    DSI::IColumns* GetColumns() const { return m_columns; }

    const Support::AutoVector<TableConstraint>& GetConstraints() const { return m_constraints; }

private:
    TableSpecification(const TableSpecification&) = delete;
    TableSpecification& operator=(const TableSpecification&) = delete;

    DSI::IColumns* m_columns;
    Support::AutoVector<TableConstraint> m_constraints;
    Support::korva_wstring m_catalog;
    Support::korva_wstring m_schema;
    Support::korva_wstring m_name;
};
} // namespace SQLEngine
} // namespace Korva

#endif
