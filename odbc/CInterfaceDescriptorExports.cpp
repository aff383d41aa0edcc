// Exported functions that take a descriptor handle: each runs the call frame around one call of
// the descriptor; the ANSI forms convert text fields and record names.
#include "odbc/ODBCExports.h"

#include "odbc/CInterface.h"
#include "odbc/Descriptors/Descriptor.h"
#include "odbc/Descriptors/DescriptorHelper.h"

#include <cxxabi.h>

using namespace Korva::ODBC;

SQLRETURN SQL_API SQLGetDescField(SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber,
                                  SQLSMALLINT FieldIdentifier, SQLPOINTER Value, SQLINTEGER BufferLength,
                                  SQLINTEGER* StringLength)
{
    return CInterface::Run<Descriptor>(
        "SQLGetDescField", SQL_API_SQLGETDESCFIELD, DescriptorHandle, CInterface::CATCH_MEMORY,
        [&](Descriptor* in_descriptor, CallFrame& io_frame)
        {
            return CInterface::GetPossibleText(
                in_descriptor, DescriptorHelper::IsStringField(FieldIdentifier), Value, BufferLength,
                StringLength,
                [&](SQLPOINTER in_buffer, SQLINTEGER in_length)
                {
                    return in_descriptor->SQLGetDescFieldW(io_frame, RecNumber, FieldIdentifier, in_buffer,
                                                           in_length, StringLength);
                });
        });
}

SQLRETURN SQL_API SQLGetDescFieldW(SQLHDESC hdesc, SQLSMALLINT iRecord, SQLSMALLINT iField,
                                   SQLPOINTER rgbValue, SQLINTEGER cbValueMax, SQLINTEGER* pcbValue)
{
    return CInterface::Run<Descriptor>(
        "SQLGetDescFieldW", SQL_API_SQLGETDESCFIELD, hdesc, CInterface::CATCH_GENERAL,
        [&](Descriptor* in_descriptor, CallFrame& io_frame) {
            return in_descriptor->SQLGetDescFieldW(io_frame, iRecord, iField, rgbValue, cbValueMax, pcbValue);
        });
}

SQLRETURN SQL_API SQLSetDescField(SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber,
                                  SQLSMALLINT FieldIdentifier, SQLPOINTER Value, SQLINTEGER BufferLength)
{
    const char* const name = "SQLSetDescField";
    return CInterface::Run<Descriptor>(
        name, SQL_API_SQLSETDESCFIELD, DescriptorHandle, CInterface::CATCH_MEMORY,
        [&](Descriptor* in_descriptor, CallFrame& io_frame)
        {
            return CInterface::SetPossibleText(
                name, in_descriptor, Value, BufferLength,
                [&]() { return DescriptorHelper::IsStringField(FieldIdentifier); },
                [&](SQLPOINTER in_value, SQLINTEGER in_length) {
                    return in_descriptor->SQLSetDescFieldW(io_frame, RecNumber, FieldIdentifier, in_value,
                                                           in_length);
                });
        });
}

SQLRETURN SQL_API SQLSetDescFieldW(SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber,
                                   SQLSMALLINT FieldIdentifier, SQLPOINTER Value, SQLINTEGER BufferLength)
{
    return CInterface::Run<Descriptor>(
        "SQLSetDescFieldW", SQL_API_SQLSETDESCFIELD, DescriptorHandle, CInterface::CATCH_GENERAL,
        [&](Descriptor* in_descriptor, CallFrame& io_frame) {
            return in_descriptor->SQLSetDescFieldW(io_frame, RecNumber, FieldIdentifier, Value, BufferLength);
        });
}

SQLRETURN SQL_API SQLGetDescRec(SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber, SQLCHAR* Name,
                                SQLSMALLINT BufferLength, SQLSMALLINT* StringLength, SQLSMALLINT* Type,
                                SQLSMALLINT* SubType, SQLLEN* Length, SQLSMALLINT* Precision,
                                SQLSMALLINT* Scale, SQLSMALLINT* Nullable)
{
    return CInterface::Run<Descriptor>(
        "SQLGetDescRec", SQL_API_SQLGETDESCREC, DescriptorHandle, CInterface::CATCH_MEMORY,
        [&](Descriptor* in_descriptor, CallFrame& io_frame)
        {
            return CInterface::ConvertCharacterOutput(in_descriptor, Name, BufferLength, StringLength, false,
                                                      [&](SQLWCHAR* in_name, SQLSMALLINT in_nameLength)
                                                      {
                                                          return in_descriptor->SQLGetDescRecW(
                                                              io_frame, RecNumber, in_name, in_nameLength,
                                                              StringLength, Type, SubType, Length, Precision,
                                                              Scale, Nullable);
                                                      });
        });
}

SQLRETURN SQL_API SQLGetDescRecW(SQLHDESC hdesc, SQLSMALLINT iRecord, SQLWCHAR* szName, SQLSMALLINT cbNameMax,
                                 SQLSMALLINT* pcbName, SQLSMALLINT* pfType, SQLSMALLINT* pfSubType,
                                 SQLLEN* pLength, SQLSMALLINT* pPrecision, SQLSMALLINT* pScale,
                                 SQLSMALLINT* pNullable)
{
    return CInterface::Run<Descriptor>(
        "SQLGetDescRecW", SQL_API_SQLGETDESCREC, hdesc, CInterface::CATCH_GENERAL,
        [&](Descriptor* in_descriptor, CallFrame& io_frame)
        {
            return in_descriptor->SQLGetDescRecW(io_frame, iRecord, szName, cbNameMax, pcbName, pfType,
                                                 pfSubType, pLength, pPrecision, pScale, pNullable);
        });
}

SQLRETURN SQL_API SQLSetDescRec(SQLHDESC DescriptorHandle, SQLSMALLINT RecNumber, SQLSMALLINT Type,
                                SQLSMALLINT SubType, SQLLEN Length, SQLSMALLINT Precision, SQLSMALLINT Scale,
                                SQLPOINTER Data, SQLLEN* StringLength, SQLLEN* Indicator)
{
    return CInterface::Run<Descriptor>(
        "SQLSetDescRec", SQL_API_SQLSETDESCREC, DescriptorHandle, CInterface::CATCH_GENERAL,
        [&](Descriptor* in_descriptor, CallFrame& io_frame)
        {
            return in_descriptor->SQLSetDescRec(io_frame, RecNumber, Type, SubType, Length, Precision, Scale,
                                                Data, StringLength, Indicator);
        });
}
SQLRETURN SQL_API SQLCopyDesc(SQLHDESC SourceDescHandle, SQLHDESC TargetDescHandle)
{
    const char* const name = "SQLCopyDesc";
    CInterface::EndEvent endEvent(SQL_API_SQLCOPYDESC);
    CallFrame frame;
    try
    {
        if (!CInterface::StartUp())
        {
            return SQL_ERROR;
        }
        CInterface::LogEntry(name);
        Descriptor* target = Driver::s_driver.GetDescriptor(TargetDescHandle);
        Descriptor* source = (nullptr != target) ? Driver::s_driver.GetDescriptor(SourceDescHandle) : nullptr;
        if (nullptr == source)
        {
            CInterface::LogInvalidHandle(name, HandleKind<Descriptor>::INVALID_TEXT);
            return SQL_INVALID_HANDLE;
        }
        endEvent.SendStart(HandleKind<Descriptor>::START_EVENT,
                           HandleKind<Descriptor>::GetEventValue(source));
        return target->SQLCopyDesc(frame, source);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        if (frame.IsInPart())
        {
            return frame.ReportInPart();
        }
        return CInterface::ReportEscaped<Descriptor>(name, TargetDescHandle, CInterface::CATCH_GENERAL);
    }
}
