// Measures and converts one input parameter value from the application's buffer; also finds a
// parameter's buffers for one row of a parameter array.
#ifndef KORVA_ODBC_PARAMVALUECONVERTER_H
#define KORVA_ODBC_PARAMVALUECONVERTER_H

#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Support
{
class ICToSqlConverter;
class SqlCData;
class SqlData;
class SqlTypeMetadata;
} // namespace Support

namespace ODBC
{
class AppDescriptor;
class AppDescriptorRecord;
class DataParamSource;
class DiagManager;

class ParamValueConverter
{
public:
    // The byte length of the application's value: the length given, or SQL_NTS (-3) for text the
    // converter measures. HY090 for a negative length other than SQL_NTS, or a length with no data.
    static SQLLEN GetLengthOfSourceData(const void* in_data, const SQLLEN* in_length, korva_uint32 in_row,
                                        korva_uint16 in_parameter);

    // Converts the application's value into the source's value: NULL, the default marker, or
    // the converted value; conversion warnings are posted, errors thrown.
    static void ConvertInputParamValue(SQLLEN* in_length, SQLLEN* in_indicator, Support::SqlCData* io_cValue,
                                       korva_uint32 in_row, korva_uint16 in_parameter,
                                       DataParamSource* io_target, DiagManager* in_diagManager,
                                       Support::ICToSqlConverter* in_converter);

    // Character, wide-character and binary SQL types: their values are held to a declared size.
    static bool IsSizedSqlType(const Support::SqlTypeMetadata& in_metadata);

    // 22001 when the value holds more characters (text) or bytes (binary) than its type's
    // declared non-zero size; a size of 0 declares no limit. in_describedLength: the size the
    // driver described for the parameter (0 for none).
    static void CheckDeclaredSize(Support::SqlData& in_value, korva_uint32 in_row, korva_uint16 in_parameter,
                                  korva_uint32 in_describedLength);

    // 22001 "ParamValueTooLong" for the value of that row and parameter, naming both; when the
    // declared size is the one the driver described (applications bind by SQLDescribeParam),
    // "ParamValueTooLongDescribed", which names the setting that sets it.
    [[noreturn]] static void ThrowTooLong(korva_uint32 in_row, korva_uint16 in_parameter,
                                          korva_uint32 in_declared = 0, korva_uint32 in_describedLength = 0);

    // The APD's operation array (SQL_DESC_ARRAY_STATUS_PTR); null when there is none.
    static SQLUSMALLINT* GetOperationArray(AppDescriptor* in_apd);

    // The rows of the parameter array (SQL_DESC_ARRAY_SIZE).
    static korva_uint32 GetArraySize(AppDescriptor* in_apd);

    // The rows of the parameter array that are not marked SQL_PARAM_IGNORE.
    static korva_uint32 CountUsedRows(AppDescriptor* in_apd, korva_uint32 in_arraySize);

    // The record's length array element for the row last set; null without an array.
    static SQLLEN* GetLengthAddress(AppDescriptorRecord* in_record);

    // The record's indicator array element for the row last set; null without an array.
    static SQLLEN* GetIndicatorAddress(AppDescriptorRecord* in_record);

    // The first byte of the record's value for the row last set; null without a buffer.
    static void* GetDataAddress(Support::SqlCData* in_cValue);

private:
    ParamValueConverter() = delete;
};
} // namespace ODBC
} // namespace Korva

#endif
