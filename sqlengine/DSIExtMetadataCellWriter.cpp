/*
 * Moves catalog values between the engine's own C++ types and SqlData cells. The write methods
 * fill one cell and return whether more data remains, so a catalog source can pass their result
 * straight on from its own retrieval. The two checks turn an unserved column or move direction
 * into an exception carrying the offending number. ForEachTypeName() goes the other way: it opens
 * a type-information result on the data engine, reads it through cells of its own and hands plain
 * values to a callback. The class keeps no state between calls.
 */
#include "sqlengine/DSIExtMetadataCellWriter.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Data/IColumns.h"
#include "dsi/Data/IResult.h"
#include "dsi/Diagnostics/BadColumnException.h"
#include "dsi/Diagnostics/DSIException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"
#include "support/Variant.h"

#include <cstring>
#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

bool DSIExtMetadataCellWriter::WriteText(const korva_wstring& in_text, Support::SqlData* io_data,
                                         korva_int32 in_offset, korva_int32 in_maxSize)
{
    // The conversion to the cell's encoding, the cutting into pieces and the NULL case are all
    // left to this call; its result tells the caller whether to come back with a further offset.
    return DSI::DSITypeUtilities::OutputWVarCharStringData(&in_text, io_data, in_offset, in_maxSize);
}

bool DSIExtMetadataCellWriter::WriteInteger(korva_int32 in_value, Support::SqlData* io_data)
{
    // The cell's type decides how many bytes are written: 2 for SMALLINT (5), 4 for any other
    // type. The cell's buffer must therefore hold at least 4 bytes unless it is a SMALLINT, and a
    // value meant for a SMALLINT cell must fit in 16 bits.
    if (5 == io_data->GetMetadata()->GetSqlType())
    {
        const korva_int16 value = static_cast<korva_int16>(in_value);
        std::memcpy(io_data->GetBuffer(), &value, sizeof(value));
    }
    else
    {
        std::memcpy(io_data->GetBuffer(), &in_value, sizeof(in_value));
    }
    // A cell may be reused from a row where it was NULL, so the flag has to be cleared along with
    // writing the value.
    io_data->SetNull(false);
    return false;
}

bool DSIExtMetadataCellWriter::WriteNull(Support::SqlData* io_data)
{
    // Only the flag changes; the buffer keeps its old bytes, so a reader must test IsNull() first.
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
void DSIExtMetadataCellWriter::ForEachTypeName(
    DSIExtSqlDataEngine& in_dataEngine,
    const std::function<void(korva_int16, korva_uint16, const korva_wstring&)>& in_row)
{
    using Support::AutoPtr;
    using Support::SingletonWrapperT;
    // The caller owns the new result; the unique_ptr releases it even when a retrieval or the
    // callback throws. The restriction value 0 is ODBC's code for all types.
    std::unique_ptr<DSI::IResult> result(in_dataEngine.MakeNewMetadataResult(
        DSI::DSI_TYPE_INFO_METADATA, {Support::Variant(static_cast<short>(0))}, korva_wstring("\\"),
        korva_wstring("\""), false));
    Support::SqlTypeMetadataFactory* types = SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance;
    Support::SqlDataFactory* values = SingletonWrapperT<Support::SqlDataFactory>::s_instance;
    // The three cells are created once and refilled for each row: a wide string (-9) for the name
    // and two SMALLINTs (5) for the codes.
    AutoPtr<Support::SqlTypeMetadata> nameType(
        types->CreateNewSqlTypeMetadata(-9, false, Support::TDW_BUFFER_OWNED));
    AutoPtr<Support::SqlTypeMetadata> codeType(
        types->CreateNewSqlTypeMetadata(5, false, Support::TDW_BUFFER_OWNED));
    AutoPtr<Support::SqlTypeMetadata> userType(
        types->CreateNewSqlTypeMetadata(5, false, Support::TDW_BUFFER_OWNED));
    AutoPtr<Support::SqlData> name = values->CreateNewSqlData(nameType.Get());
    AutoPtr<Support::SqlData> code = values->CreateNewSqlData(codeType.Get());
    AutoPtr<Support::SqlData> user = values->CreateNewSqlData(userType.Get());
    // USER_DATA_TYPE follows the standard columns.
    const korva_uint16 userColumn =
        static_cast<korva_uint16>(result->GetSelectColumns()->GetColumnCount() - 1);
    // Copying the bytes out avoids reading the raw buffer through a pointer of another type.
    const auto readInt16 = [](Support::SqlData* in_data)
    {
        korva_int16 value = 0;
        std::memcpy(&value, in_data->GetBuffer(), sizeof(value));
        return value;
    };
    while (result->Move(DSI::DSI_DIR_NEXT, 0))
    {
        // A retrieval marks NULL but does not unmark it.
        name->SetNull(false);
        code->SetNull(false);
        user->SetNull(false);
        // Columns are counted from 0: TYPE_NAME is 0 and DATA_TYPE is 1. Offset 0 with size -1
        // asks for the whole value, so one call per cell is enough.
        result->RetrieveData(0, name.Get(), 0, -1);
        result->RetrieveData(1, code.Get(), 0, -1);
        result->RetrieveData(userColumn, user.Get(), 0, -1);
        if (name->IsNull() || code->IsNull())
        {
            continue;
        }
        // The user type is read as signed 16 bits and then taken as unsigned, so stored bits of -1
        // arrive as 65535. The name is built from the cell's bytes, byte length and encoding; it
        // is a temporary, so a callback that needs it after returning must copy it.
        in_row(readInt16(code.Get()), user->IsNull() ? 0 : static_cast<korva_uint16>(readInt16(user.Get())),
               korva_wstring(static_cast<const unsigned char*>(name->GetBuffer()),
                             static_cast<korva_int32>(name->GetLength()), nameType->GetEncoding()));
    }
}
} // namespace SQLEngine
} // namespace Korva
