// How the engine's catalog sources read a restriction and the engine's type names, write one cell
// and check a move: text in the cell's encoding, SMALLINT and INTEGER values in place, NULL by the
// cell's flag.
#ifndef KORVA_SQLENGINE_DSIEXTMETADATACELLWRITER_H
#define KORVA_SQLENGINE_DSIEXTMETADATACELLWRITER_H

#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "dsi/Data/DSITypes.h"
#include "support/korva_wstring.h"

#include <functional>

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace SQLEngine
{
class DSIExtSqlDataEngine;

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

    // The restriction of the tag, or a null string when there is none.
    static Support::korva_wstring RestrictionOf(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                DSI::DSIOutputMetadataColumnTag in_tag)
    {
        auto found = in_restrictions.find(in_tag);
        return (in_restrictions.end() == found) ? Support::korva_wstring() : found->second;
    }

    // Walks the engine's type information of every type and calls in_row with each row's
    // DATA_TYPE, USER_DATA_TYPE (0 when NULL) and TYPE_NAME; rows without a name or a code are
    // passed over.
    static void ForEachTypeName(
        DSIExtSqlDataEngine& in_dataEngine,
        const std::function<void(korva_int16, korva_uint16, const Support::korva_wstring&)>& in_row);
};
} // namespace SQLEngine
} // namespace Korva

#endif
