#include "sqlengine/DSIExtMetadataCellWriter.h"

#include "dsi/BadColumnException.h"
#include "dsi/DSIException.h"
#include "dsi/DSITypeUtilities.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

bool DSIExtMetadataCellWriter::WriteText(const korva_wstring& in_text, Support::SqlData* io_data,
                                         korva_int32 in_offset, korva_int32 in_maxSize)
{
    return DSI::DSITypeUtilities::OutputWVarCharStringData(&in_text, io_data, in_offset, in_maxSize);
}

bool DSIExtMetadataCellWriter::WriteInteger(korva_int32 in_value, Support::SqlData* io_data)
{
    if (5 == io_data->GetMetadata()->GetSqlType())
    {
        const korva_int16 value = static_cast<korva_int16>(in_value);
        std::memcpy(io_data->GetBuffer(), &value, sizeof(value));
    }
    else
    {
        std::memcpy(io_data->GetBuffer(), &in_value, sizeof(in_value));
    }
    io_data->SetNull(false);
    return false;
}

bool DSIExtMetadataCellWriter::WriteNull(Support::SqlData* io_data)
{
    io_data->SetNull(true);
    return false;
}

void DSIExtMetadataCellWriter::ThrowUnservedTag(DSI::DSIOutputMetadataColumnTag in_tag)
{
    throw DSI::BadColumnException(korva_wstring("InvalidColumnNum"),
                                  {NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_tag))},
                                  -1, -1);
}

void DSIExtMetadataCellWriter::CheckDirection(DSI::DSIDirection in_direction)
{
    if (DSI::DSI_DIR_NEXT != in_direction)
    {
        throw DSI::DSIException(
            korva_wstring("ResultSetTraverseDirNotSupported"),
            {NumberConverter::ConvertInt32ToWString(static_cast<korva_int32>(in_direction))}, -1, -1);
    }
}
} // namespace SQLEngine
} // namespace Korva
