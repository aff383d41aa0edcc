#include "zevo/DataEngine/DravoResultSetBase.h"

#include "dsi/DSIResultSetColumns.h"
#include "dsi/IColumn.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/Core/DravoStatement.h"
#include "zevo/DataEngine/DravoFetchThread.h"
#include "zevo/ZevoClient/IDravoZevoClient.h"

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoResultSetBase";

DSI::DSIResultSetColumns& EmptySelectColumns()
{
    static DSI::DSIResultSetColumns s_emptySelectColumns;
    return s_emptySelectColumns;
}

[[noreturn]] void ThrowIllegalOperation()
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                  Support::korva_wstring("DravoIllegalOperation"), -1, -1);
}
} // namespace

DravoResultSetBase::DravoResultSetBase(DravoStatement& in_statement, DravoSettings& in_settings,
                                       DSI::DSIResultSetColumns* in_columns,
                                       Support::AutoPtr<IDravoZevoClient> in_ownClient)
    : m_ownClient(std::move(in_ownClient)), m_selectColumns(in_columns), m_statement(in_statement),
      m_client(m_ownClient.IsNull() ? in_statement.GetClient() : m_ownClient.Get()), m_settings(in_settings),
      m_log(in_statement.GetLog()), m_warningListener(in_statement.GetWarningListener()),
      m_isKeyValueRows(false), m_fetchThread(nullptr), m_isColumnInfoInitialized(false),
      m_isRowParsingRequired(m_client->IsRowParsingRequired()), m_isRestartPending(false)
{
    m_log->LogFunctionEntrance(NS, CLS, "DravoResultSetBase");
}

DravoResultSetBase::~DravoResultSetBase()
{
    m_log->LogFunctionEntrance(NS, CLS, "~DravoResultSetBase");
    ForgetRows();
}

void DravoResultSetBase::ForgetRows()
{
    m_isRestartPending = false;
    m_currentRowContext.m_currentBuffer = nullptr;
    m_currentRowContext.m_currentRow = 0;
    if (m_fetchThread == nullptr)
    {
        return;
    }
    m_fetchThread->Stop();
    try
    {
        m_fetchThread->Join();
    }
    catch (...)
    {
        // A thread that cannot be waited for is still deleted; its destructor joins once more.
    }
    delete m_fetchThread;
    m_fetchThread = nullptr;
}

bool DravoResultSetBase::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data,
                                      korva_int32 in_offset, korva_int32 in_maxSize)
{
    return m_client->RetrieveData(GetCurrentRow(), static_cast<korva_int16>(in_column), io_data, in_offset,
                                  in_maxSize, m_currentRowContext);
}

bool DravoResultSetBase::HasRowCount()
{
    return false;
}

korva_uint32 DravoResultSetBase::GetRowCount()
{
    return DSI::DSI_UNKNOWN_ROW_COUNT;
}

DSI::IColumns* DravoResultSetBase::GetSelectColumns()
{
    m_log->LogFunctionEntrance(NS, CLS, "GetSelectColumns");
    if (m_selectColumns != nullptr)
    {
        return m_selectColumns;
    }
    if (!m_settings.m_fastSqlPrepare && MayExecuteBeforeExecution())
    {
        ExecuteQueryAtMostOnce();
        if (m_selectColumns != nullptr)
        {
            return m_selectColumns;
        }
    }
    return &EmptySelectColumns();
}

void DravoResultSetBase::GetCatalogName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

void DravoResultSetBase::GetSchemaName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

void DravoResultSetBase::GetTableName(Support::korva_wstring&)
{
    ThrowIllegalOperation();
}

bool DravoResultSetBase::IsOffsetSupported()
{
    return false;
}

void DravoResultSetBase::ExecuteQueryAtMostOnce()
{
    m_log->LogFunctionEntrance(NS, CLS, "ExecuteQueryAtMostOnce");
    m_client->ExecuteAtMostOnce();
    InitializeColumnInfo();
}

bool DravoResultSetBase::GetData(korva_uint16, Support::SqlData*, korva_int32, korva_int32)
{
    return false;
}

void DravoResultSetBase::InitializeColumnInfo()
{
    if (m_isColumnInfoInitialized || !InitializeSelectColumns())
    {
        return;
    }
    const korva_uint16 count = m_selectColumns->GetColumnCount();
    m_currentRowContext.m_columnCount = count;
    m_currentRowContext.m_columnStarts.resize(count, nullptr);
    m_currentRowContext.m_columnLengths.resize(count, 0);
    for (korva_uint16 i = 0; i < count; ++i)
    {
        m_currentRowContext.m_columnTypes.push_back(
            m_selectColumns->GetColumn(i)->GetMetadata()->GetTDWType());
    }
    m_isColumnInfoInitialized = true;
}

void DravoResultSetBase::DoCloseCursor()
{
    m_log->LogFunctionEntrance(NS, CLS, "DoCloseCursor");
    m_currentRowContext.m_currentBuffer = nullptr;
    m_isRestartPending = (m_fetchThread != nullptr);
}

void DravoResultSetBase::MoveToBeforeFirstRow()
{
    m_log->LogFunctionEntrance(NS, CLS, "MoveToBeforeFirstRow");
    if (m_fetchThread != nullptr)
    {
        m_isRestartPending = true;
    }
}

bool DravoResultSetBase::NextBuffer()
{
    try
    {
        return m_fetchThread->GetNextBuffer(m_currentRowContext.m_currentBuffer);
    }
    catch (...)
    {
        // The failed block's rows are stale; later moves find no buffer and report the end.
        m_currentRowContext.m_currentBuffer = nullptr;
        throw;
    }
}

bool DravoResultSetBase::MoveToNextRow()
{
    DravoResultSetCurrentRowContext& context = m_currentRowContext;
    if (m_fetchThread == nullptr)
    {
        m_fetchThread = new DravoFetchThread(m_client, m_log, m_settings.m_rowsFetchedPerBlock);
        m_fetchThread->Start();
        context.m_currentRow = 0;
        if (!NextBuffer())
        {
            return false;
        }
    }
    else
    {
        // A closed cursor has no buffer to go on from, and its query never runs again.
        if (context.m_currentBuffer == nullptr)
        {
            return false;
        }
        ++context.m_currentRow;
        if (context.m_currentRow >= context.m_currentBuffer->m_numRows)
        {
            if (!NextBuffer())
            {
                return false;
            }
            context.m_currentRow = 0;
        }
    }
    if (m_isRowParsingRequired || m_isKeyValueRows)
    {
        m_client->ParseCurrentRow(context, m_isKeyValueRows);
    }
    return true;
}
} // namespace Dravo
} // namespace Korva
