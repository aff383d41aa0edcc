// What every descriptor operation needs to know about a field identifier and about type codes:
// the value type of each field, which fields hold text, how concise types, verbose types and
// datetime or interval subcodes map onto each other, and how text reaches an application buffer.
#ifndef KORVA_ODBC_DESCRIPTORHELPER_H
#define KORVA_ODBC_DESCRIPTORHELPER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Support
{
class IWarningListener;
class TypeMetadata;
} // namespace Support

namespace ODBC
{
// The value type of a descriptor field.
enum DescFieldType : korva_int32
{
    DESC_FIELD_POINTER = 0,
    DESC_FIELD_STRING = 1,
    DESC_FIELD_INT16 = 2,
    DESC_FIELD_UINT16 = 3,
    DESC_FIELD_INT32 = 4,
    DESC_FIELD_UINT32 = 5,
    DESC_FIELD_LEN = 6,
    DESC_FIELD_ULEN = 7
};

// The driver-specific record field of the IRD: the data source's own type code of a column.
constexpr SQLSMALLINT SQL_DESC_DATA_SOURCE_TYPE = 16385;

class DescriptorHelper
{
public:
    // The field's value type; an unknown identifier throws HY091 "InvalidDescFieldIdent".
    static DescFieldType GetFieldType(SQLSMALLINT in_field);

    // True for the text fields.
    static bool IsStringField(SQLSMALLINT in_field);

    // 1 to 3.
    static bool IsDatetimeCode(SQLSMALLINT in_code);

    // 1 to 13.
    static bool IsIntervalCode(SQLSMALLINT in_code);

    // The datetime concise types, the ODBC 2 codes included.
    static bool IsConciseDateTimeType(SQLSMALLINT in_type);

    // The thirteen interval concise types.
    static bool IsConciseIntervalType(SQLSMALLINT in_type);

    // SQL_DATETIME, SQL_INTERVAL or the type itself.
    static SQLSMALLINT GetDescTypeFromConciseType(SQLSMALLINT in_type);

    // The datetime or interval subcode of a concise type; 0 for the others.
    static SQLSMALLINT GetIntervalCodeFromConciseType(SQLSMALLINT in_type);

    // The concise datetime type of a subcode; another code throws HY021.
    static SQLSMALLINT GetConciseTypeForDatetimeSubcode(SQLSMALLINT in_code);

    // The concise interval type of a subcode; another code throws HY021.
    static SQLSMALLINT GetConciseTypeForIntervalSubcode(SQLSMALLINT in_code);

    // The C type SQL_C_DEFAULT stands for with a value of this SQL type.
    static korva_int16 GetDefaultCType(const Support::TypeMetadata* in_metadata);

    // Writes a text field into the application's buffer in the driver manager's wide encoding,
    // truncated and terminated; a truncation posts 01004 on the listener when there is one.
    // The full length goes to out_length, in characters or in bytes as the flag says.
    static void ExtractStringData(Support::IWarningListener* in_listener,
                                  const Support::korva_wstring& in_text, SQLINTEGER in_bufferLength,
                                  SQLPOINTER out_buffer, SQLINTEGER* out_length, bool in_isLengthInChars);

    // Writes a number through out_value when given and its byte size through out_length when
    // given: how every descriptor reads a numeric field.
    template <typename T> static void PutValue(T in_value, SQLPOINTER out_value, SQLINTEGER* out_length)
    {
        if (nullptr != out_value)
        {
            *static_cast<T*>(out_value) = in_value;
        }
        if (nullptr != out_length)
        {
            *out_length = static_cast<SQLINTEGER>(sizeof(T));
        }
    }

    // Writes an integer field at the width its value type has on this host.
    static void PutIntegerField(SQLSMALLINT in_field, SQLLEN in_value, SQLPOINTER out_value,
                                SQLINTEGER* out_length);

    // Reads an integer field given by address (as the descriptors' setters receive it) at the
    // width its value type has on this host.
    static SQLLEN GetIntegerField(SQLSMALLINT in_field, SQLPOINTER in_value);

    // The room of an application buffer as the application gave it (a binding's or SQLGetData's
    // buffer length, SQL_DESC_OCTET_LENGTH), as every writer of that buffer reads it: a negative
    // length is refused with HY090 "InvalidStrOrBuffLen" (it names no room, and kept unsigned it
    // would read as no limit); a length past what a 32-bit signed count holds is taken as the most
    // it holds, so that writers counting in either width agree and stay inside the buffer.
    static korva_uint32 GetAppBufferLength(SQLLEN in_length);

private:
    DescriptorHelper() = delete;
};
} // namespace ODBC
} // namespace Korva

#endif
