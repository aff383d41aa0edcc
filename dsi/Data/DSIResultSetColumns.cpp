/*
 * Keeps columns in a vector of raw pointers that the list owns from the moment a column is handed
 * in until it is removed or the list is destroyed. Lookups by position and by name throw when
 * nothing matches, and the removals build on those lookups, so a failed removal leaves the list
 * unchanged. Positions start at 0, and an insertion or removal shifts the columns behind it.
 */
#include "dsi/Data/DSIResultSetColumns.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "support/ILogger.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;
using Support::ScopeGuard;

DSIResultSetColumns::DSIResultSetColumns()
{
    m_columns.reserve(10);
}

DSIResultSetColumns::~DSIResultSetColumns()
{
    for (IColumn* column : m_columns)
    {
        delete column;
    }
}

void DSIResultSetColumns::AddColumn(IColumn* in_column)
{
    // Ownership passes on entry: if push_back throws while growing, the guard deletes the column,
    // and Dismiss cancels that once the list holds it.
    ScopeGuard undo([in_column]() { delete in_column; });
    m_columns.push_back(in_column);
    undo.Dismiss();
}

void DSIResultSetColumns::InsertColumn(IColumn* in_column, korva_uint16 in_position)
{
    ScopeGuard undo([in_column]() { delete in_column; });
    // With 3 columns, position 1 moves the old columns 1 and 2 back by one, while position 3 or
    // above appends.
    if (in_position < m_columns.size())
    {
        m_columns.insert(m_columns.begin() + in_position, in_column);
    }
    else
    {
        m_columns.push_back(in_column);
    }
    undo.Dismiss();
}

IColumn* DSIResultSetColumns::RemoveColumn(korva_uint16 in_position)
{
    // The range check in GetColumn must come before erase, whose behaviour is undefined for a
    // position past the end.
    IColumn* column = GetColumn(in_position);
    m_columns.erase(m_columns.begin() + in_position);
    return column;
}

IColumn* DSIResultSetColumns::RemoveColumn(const std::string& in_name)
{
    auto it = Find(in_name);
    IColumn* column = *it;
    m_columns.erase(it);
    return column;
}

IColumn* DSIResultSetColumns::GetColumn(korva_uint16 in_column)
{
    if (in_column >= m_columns.size())
    {
        std::vector<korva_wstring> params;
        params.push_back(Support::NumberConverter::ConvertUInt16ToWString(in_column));
        throw BadColumnException(korva_wstring("InvalidColumnNum"), params, -1, -1);
    }
    return m_columns[in_column];
}

IColumn* DSIResultSetColumns::GetColumn(const std::string& in_name)
{
    return *Find(in_name);
}

korva_uint16 DSIResultSetColumns::GetColumnCount()
{
    return static_cast<korva_uint16>(m_columns.size());
}

void DSIResultSetColumns::LogColumns(Support::ILogger* in_log)
{
    if (Support::LOG_TRACE <= in_log->GetLogLevel())
    {
        in_log->LogFunctionEntrance("Korva::DSI", "DSIResultSetColumns", "LogColumns");
    }
    for (IColumn* column : m_columns)
    {
        column->LogColumn(in_log);
    }
}

std::vector<IColumn*>::iterator DSIResultSetColumns::Find(const std::string& in_name)
{
    const korva_wstring name(in_name);
    korva_wstring columnName;
    for (auto it = m_columns.begin(); it != m_columns.end(); ++it)
    {
        (*it)->GetName(columnName);
        if (name == columnName)
        {
            return it;
        }
    }
    std::vector<korva_wstring> params;
    params.push_back(name);
    // Throwing instead of returning end() lets the callers dereference or erase the iterator
    // without a check.
    throw BadColumnException(korva_wstring("InvalidColumnName"), params, -1, -1);
}
} // namespace DSI
} // namespace Korva
