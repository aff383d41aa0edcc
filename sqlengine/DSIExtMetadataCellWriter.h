// How the engine's catalog sources write one cell and check a move: text in the cell's
// encoding, SMALLINT and INTEGER values in place, NULL by the cell's flag.
#ifndef KORVA_SQLENGINE_DSIEXTMETADATACELLWRITER_H
#define KORVA_SQLENGINE_DSIEXTMETADATACELLWRITER_H

#include "dsi/DSIOutputMetadataColumnTag.h"
#include "dsi/DSITypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace SQLEngine
{
class DSIExtMetadataCellWriter
{
public:
    // A null string makes the cell NULL; true while more of the text remains.
    static bool WriteText(const Support::korva_wstring& in_text, Support::SqlData* io_data,
                          korva_int32 in_offset, korva_int32 in_maxSize);

    // As a 16-bit value into a SMALLINT cell, else as a 32-bit one; false, as for every
    // fixed-size value.
    static bool WriteInteger(korva_int32 in_value, Support::SqlData* io_data);

    static bool WriteNull(Support::SqlData* io_data);

    // "InvalidColumnNum" with the tag's number.
    [[noreturn]] static void ThrowUnservedTag(DSI::DSIOutputMetadataColumnTag in_tag);

    // Only the next row is served: any other direction is "ResultSetTraverseDirNotSupported".
    static void CheckDirection(DSI::DSIDirection in_direction);
};
} // namespace SQLEngine
} // namespace Korva

#endif
