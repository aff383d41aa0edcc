// A row block of three columns (an integer, a VARCHAR(10) and a long VARCHAR kept in the row up
// to 256 bytes) at block index 4, and readers of its cells as stored bytes and as values.
#ifndef KORVA_TESTS_DSI_ROWBLOCKFIXTURE_H
#define KORVA_TESTS_DSI_ROWBLOCKFIXTURE_H

#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "support/TypedDataWrapper/SqlFixedLengthType.h"
#include "support/TypedDataWrapper/SqlVarLengthOwnedType.h"

#include "RowStoreTestSupport.h"

#include <cstring>
#include <memory>
#include <string>

namespace Korva
{
namespace RowStoreTest
{
class RowBlockFixture : public ::testing::Test
{
protected:
    explicit RowBlockFixture(korva_uint64 in_blockSize = 4096)
        : m_columns(MakeColumns({{SQL_INTEGER, 0}, {SQL_VARCHAR, 10}, {SQL_LONGVARCHAR, 100000}})),
          m_layout(m_columns.get(), nullptr, 256, 2, in_blockSize), m_block(4, m_layout)
    {
    }

    // 300 letters, a to z over and over: more than the 256 bytes a long cell keeps in the row.
    static std::string LongText()
    {
        std::string text(300, 'x');
        for (size_t i = 0; i < text.size(); ++i)
        {
            text[i] = static_cast<char>('a' + i % 26);
        }
        return text;
    }

    bool IsNull(korva_uint16 in_column) { return 0 == m_block.GetCell(in_column)[0]; }

    // The stored bytes of a variable cell of the current row.
    std::string Stored(korva_uint16 in_column)
    {
        const char* cell = m_block.GetCell(in_column);
        korva_uint32 length = 0;
        std::memcpy(&length, cell + 4, 4);
        return std::string(cell + 8, length);
    }

    // The stored integer of a cell of the current row.
    korva_int32 Integer(korva_uint16 in_column)
    {
        korva_int32 value = 0;
        std::memcpy(&value, m_block.GetCell(in_column) + 4, 4);
        return value;
    }

    Support::SqlTypeMetadata* Metadata(korva_uint16 in_column)
    {
        return m_columns->GetColumn(in_column)->GetMetadata();
    }

    // The integer of a cell of the current row, read through a value holder.
    korva_int32 IntegerValue(korva_uint16 in_column)
    {
        Support::SqlFixedLengthType<korva_int32> value(Metadata(in_column));
        m_block.RetrieveData(in_column, &value, 0, -1);
        return *static_cast<korva_int32*>(value.GetBuffer());
    }

    // A piece of a variable cell of the current row, read through a value holder.
    std::string ReadText(korva_uint16 in_column, korva_int32 in_offset, korva_int32 in_max, bool& out_more)
    {
        Support::SqlVarLengthOwnedType value(Metadata(in_column));
        out_more = m_block.RetrieveData(in_column, &value, in_offset, in_max);
        return std::string(static_cast<const char*>(value.GetBuffer()), value.GetLength());
    }

    std::unique_ptr<DSI::DSIResultSetColumns> m_columns;
    DSI::RowBlockProperties m_layout;
    DSI::RowBlock m_block;
};
} // namespace RowStoreTest
} // namespace Korva

#endif
