#include "TestStoreResult.h"

#include "TestStoreScript.h"
#include "dsi/DSIColumnMetadata.h"
#include "dsi/DSIResultSetColumn.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace TestStore
{
TestStoreResult::TestStoreResult(const std::vector<std::string>& in_columns,
                                 const std::vector<std::vector<std::string>>& in_rows)
    : m_rows(in_rows), m_next(0)
{
    for (const std::string& name : in_columns)
    {
        Support::SqlTypeMetadata* metadata =
            Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                SQL_VARCHAR, false, Support::TDW_BUFFER_OWNED);
        metadata->SetEncoding(Support::ENC_UTF8);
        metadata->SetLengthOrIntervalPrecision(128);
        DSI::DSIColumnMetadata* column = new DSI::DSIColumnMetadata();
        column->m_name = Support::korva_wstring(name);
        column->m_label = Support::korva_wstring(name);
        column->m_unnamed = false;
        column->m_columnLength = 128;
        m_columns.AddColumn(new DSI::DSIResultSetColumn(metadata, column));
    }
}

TestStoreResult::~TestStoreResult()
{
    ++GetScript().m_metadataResultsDeleted;
}

bool TestStoreResult::MoveToNextRow()
{
    if (m_next >= m_rows.size())
    {
        return false;
    }
    ++m_next;
    return true;
}

bool TestStoreResult::RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                                   korva_int32 in_maxSize)
{
    const std::string& cell = m_rows.at(m_next - 1).at(in_column);
    const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(in_offset), cell.size());
    std::size_t count = cell.size() - start;
    if ((in_maxSize >= 0) && (static_cast<std::size_t>(in_maxSize) < count))
    {
        count = static_cast<std::size_t>(in_maxSize);
    }
    io_data->SetLength(static_cast<korva_uint32>(count));
    if (count > 0)
    {
        std::memcpy(io_data->GetBuffer(), cell.data() + start, count);
    }
    return start + count < cell.size();
}
} // namespace TestStore
} // namespace Korva
