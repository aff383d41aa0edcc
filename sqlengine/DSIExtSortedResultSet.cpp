#include "sqlengine/DSIExtSortedResultSet.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Diagnostics/DSIException.h"
#include "sqlengine/Execution/ETSortedTemporaryTable.h"
#include "sqlengine/Execution/ETTemporaryTableInfo.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::ScopeGuard;

DSIExtSortedResultSet::DSIExtSortedResultSet(AutoPtr<IResult> in_source,
                                             const std::vector<SESortSpec>& in_sortSpecs,
                                             DSIExtCustomBehaviorProvider* in_provider,
                                             korva_uint32 in_nullCollation)
    : m_source(in_source.Detach()), m_sortedTable(nullptr), m_isMoved(false), m_cancel(false)
{
    if (nullptr == m_source)
    {
        throw SEInvalidArgumentException(korva_wstring("InvalidArgument"),
                                         {korva_wstring("DSIExtSortedResultSet"),
                                          Support::NumberConverter::ConvertInt32ToWString(__LINE__)});
    }
    ScopeGuard undo(
        [this]()
        {
            delete m_source;
            delete m_sortedTable;
        });
    Fill(in_sortSpecs, in_provider, in_nullCollation);
    undo.Dismiss();
}

DSIExtSortedResultSet::~DSIExtSortedResultSet()
{
    delete m_source;
    delete m_sortedTable;
}

void DSIExtSortedResultSet::Fill(const std::vector<SESortSpec>& in_sortSpecs,
                                 DSIExtCustomBehaviorProvider* in_provider, korva_uint32 in_nullCollation)
{
    IColumns* columns = m_source->GetSelectColumns();
    m_sortedTable = new ETSortedTemporaryTable(
        in_sortSpecs, AutoPtr<TemporaryTableInfo>(new ETTemporaryTableInfo(columns, nullptr, false)), nullptr,
        2, 1048576, 8, m_cancel, in_provider, in_nullCollation);

    const korva_uint16 count = columns->GetColumnCount();
    std::vector<std::unique_ptr<Support::SqlData>> values;
    for (korva_uint16 column = 0; column < count; ++column)
    {
        m_source->SetDataNeeded(column, true);
        values.emplace_back(Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance
                                ->CreateNewSqlData(columns->GetColumn(column)->GetMetadata())
                                .Detach());
    }
    while (m_source->Move(DSI_DIR_NEXT, 1))
    {
        m_sortedTable->AppendRow(true);
        for (korva_uint16 column = 0; column < count; ++column)
        {
            Support::SqlData* value = values[column].get();
            value->SetNull(false);
            m_source->RetrieveData(column, value, 0, -1);
            m_sortedTable->WriteData(column, value, 0);
        }
    }
    m_source->CloseCursor();
    m_sortedTable->Sort();
}

void DSIExtSortedResultSet::CloseCursor()
{
    m_sortedTable->CloseCursor();
}

void DSIExtSortedResultSet::SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded)
{
    m_sortedTable->SetDataNeeded(in_column, in_isDataNeeded);
}

bool DSIExtSortedResultSet::GetDataNeeded(korva_uint16 in_column)
{
    return m_sortedTable->GetDataNeeded(in_column);
}

bool DSIExtSortedResultSet::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data,
                                         korva_int32 in_offset, korva_int32 in_maxSize)
{
    return m_sortedTable->RetrieveData(in_column, io_data, in_offset, in_maxSize);
}

DSIResultType DSIExtSortedResultSet::GetResultType()
{
    return DSI_RESULT_SET;
}

bool DSIExtSortedResultSet::HasRowCount()
{
    return m_sortedTable->HasRowCount();
}

korva_uint32 DSIExtSortedResultSet::GetRowCount()
{
    return m_sortedTable->GetRowCount();
}

IColumns* DSIExtSortedResultSet::GetSelectColumns()
{
    return m_source->GetSelectColumns();
}

void DSIExtSortedResultSet::SetCursorType(DSICursorType in_cursorType)
{
    if (DSI_FORWARD_ONLY != in_cursorType)
    {
        throw DSIException(
            korva_wstring("CursorTypeNotSupported"),
            {Support::NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_cursorType))}, -1,
            -1);
    }
}

bool DSIExtSortedResultSet::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    if (!m_isMoved)
    {
        m_isMoved = true;
        return m_sortedTable->Move(DSI_DIR_FIRST, 0);
    }
    return m_sortedTable->Move(in_direction, in_offset);
}
} // namespace SQLEngine
} // namespace Korva
