// An owned, ordered list of columns.
#ifndef KORVA_DSI_DSIRESULTSETCOLUMNS_H
#define KORVA_DSI_DSIRESULTSETCOLUMNS_H

#include "dsi/Data/IColumns.h"

#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIResultSetColumns : public IColumns
{
public:
    DSIResultSetColumns();

    // Deletes every column.
    ~DSIResultSetColumns() override;

    DSIResultSetColumns(const DSIResultSetColumns&) = delete;
    DSIResultSetColumns& operator=(const DSIResultSetColumns&) = delete;

    // Appends; takes ownership.
    void AddColumn(IColumn* in_column);

    // Inserts before in_position when it is below the count, else appends; takes ownership.
    void InsertColumn(IColumn* in_column, korva_uint16 in_position);

    // Takes the column out of the list; the caller owns it. Fails as GetColumn does.
    IColumn* RemoveColumn(korva_uint16 in_position);
    IColumn* RemoveColumn(const std::string& in_name);

    // "InvalidColumnNum" with the position when it is not below the count.
    IColumn* GetColumn(korva_uint16 in_column) override;

    // The first column whose name equals in_name exactly; "InvalidColumnName" when none does.
    IColumn* GetColumn(const std::string& in_name);

    korva_uint16 GetColumnCount() override;

    void LogColumns(Support::ILogger* in_log) override;

private:
    std::vector<IColumn*>::iterator Find(const std::string& in_name);

    std::vector<IColumn*> m_columns;
};
} // namespace DSI
} // namespace Korva

#endif
