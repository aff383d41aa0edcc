/*
 * Compares a text cell with the argument byte for byte, without decoding the cell. The constructor
 * converts the argument to the cell's encoding, so Filter needs no conversion per row.
 */
#include "dsi/Catalog/OAMetadataFilter.h"

#include "dsi/Catalog/DSIMetadataRestrictionGenerator.h"
#include "support/IWStringConverter.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

OAMetadataFilter::OAMetadataFilter(const korva_wstring& in_value, DSIOutputMetadataColumnTag in_tag,
                                   bool in_isWide)
    : StringMetadataFilter(in_tag, in_isWide), m_value(in_value)
{
    if (!IsNullString(m_value))
    {
        Support::IWStringConverter* converter = GetConverter();
        // The base class is already constructed here, so GetCellEncoding gives the encoding of the
        // real cell.
        korva_int32 length = converter->GetLengthAsEncoding(m_value, GetCellEncoding());
        m_bytes.resize(static_cast<size_t>(length));
        if (length > 0)
        {
            bool truncated = false;
            converter->ConvertFromWString(m_value, m_bytes.data(), length, GetCellEncoding(), truncated);
        }
    }
}

bool OAMetadataFilter::Filter() const
{
    // A null argument differs from an empty one: null passes every row, while empty has no bytes
    // and passes only cells of length 0.
    if (IsNullString(m_value))
    {
        return true;
    }
    Support::SqlData* cell = GetSqlData();
    // Equal lengths are required before memcmp, which would otherwise read past the shorter
    // buffer. In a UTF-16 cell, AB takes 4 bytes, so a 6-byte cell is rejected here.
    if (cell->GetLength() != m_bytes.size())
    {
        return false;
    }
    return m_bytes.empty() || (0 == std::memcmp(cell->GetBuffer(), m_bytes.data(), m_bytes.size()));
}

void OAMetadataFilter::LogFilter(Support::ILogger* in_log) const
{
    LogText(in_log, "OAMetadataFilter",
            "Filter string (in platform encoding) is " +
                (IsNullString(m_value) ? std::string("NULL") : m_value.GetAsPlatformString()));
}

void OAMetadataFilter::Accept(DSIMetadataRestrictionGenerator& io_generator) const
{
    io_generator.Visit(this);
}

void OAMetadataFilter::GetStringFilterValue(korva_wstring& out_value) const
{
    if (!IsNullString(m_value))
    {
        out_value = m_value;
    }
}
} // namespace DSI
} // namespace Korva
