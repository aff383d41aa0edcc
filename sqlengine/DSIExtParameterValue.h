// The value of one argument of a data store's procedure: read through a strict accessor per value
// kind, and the place where the procedure writes an output or return value.
#ifndef KORVA_SQLENGINE_DSIEXTPARAMETERVALUE_H
#define KORVA_SQLENGINE_DSIEXTPARAMETERVALUE_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/TypedDataWrapper/TDWType.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support

namespace SQLEngine
{
class ETValueExpr;

class DSIExtParameterValue
{
public:
    // in_value supplies the argument (none for a return value the statement did not ask for);
    // in_isDefault: the argument takes its declared default and cannot be read.
    DSIExtParameterValue(Support::SqlTypeMetadata* in_metadata, ETValueExpr* in_value, bool in_isDefault);

    bool IsDefaultValue() const { return m_isDefault; }

    // Set by a getter that found no value.
    bool IsNull() const { return m_isNull; }

    // The kind every accessor of this value must match: the type with its length variants folded.
    Support::TDWType GetValueKind() const { return m_kind; }

    // The kind values of a type are held as: the length variants of a type (VARCHAR, LONGVARCHAR
    // of CHAR, ...), DECIMAL of NUMERIC and FLOAT of DOUBLE share their base type's.
    static Support::TDWType ValueKindOf(Support::TDWType in_type);

    // Getters: "InvalidOperation" for another kind, "CannotRetrieveDefaultParam" for a default
    // argument; a NULL gives the kind's empty value and sets the null flag (the two text getters
    // leave the caller's text as it was then).
    void GetStringValue(std::string& io_value);
    void GetWideStringValue(Support::korva_wstring& io_value);
    korva_uint8 GetBitValue();
    // The holder's own buffer, valid until the next read; null for NULL.
    const void* GetBinaryValue(korva_uint32& out_length);
    Support::TDWExactNumericType GetNumericValue();
    korva_int8 GetInt8Value();
    korva_uint8 GetUInt8Value();
    korva_int16 GetInt16Value();
    korva_uint16 GetUInt16Value();
    korva_int32 GetInt32Value();
    korva_uint32 GetUInt32Value();
    korva_int64 GetInt64Value();
    korva_uint64 GetUInt64Value();
    float GetSingleValue();
    double GetDoubleValue();
    Support::TDWDate GetDateValue();
    Support::TDWTime GetTimeValue();
    Support::TDWTimestamp GetTimestampValue();
    Support::TDWSingleFieldInterval GetDayValue();
    Support::TDWDayHourInterval GetDayHourValue();
    Support::TDWDayMinuteInterval GetDayMinuteValue();
    Support::TDWDaySecondInterval GetDaySecondValue();
    Support::TDWSingleFieldInterval GetHourValue();
    Support::TDWHourMinuteInterval GetHourMinuteValue();
    Support::TDWHourSecondInterval GetHourSecondValue();
    Support::TDWSingleFieldInterval GetMinuteValue();
    Support::TDWMinuteSecondInterval GetMinuteSecondValue();
    Support::TDWSingleFieldInterval GetMonthValue();
    Support::TDWSecondInterval GetSecondValue();
    Support::TDWSingleFieldInterval GetYearValue();
    Support::TDWYearMonthInterval GetYearMonthValue();
    Support::TDWGuid GetGuidValue();

    // Setters write into the output buffer of the parameter behind the argument; an argument that
    // is no parameter, or one without an output buffer, takes nothing and raises nothing.
    void SetStringValue(const std::string& in_value);
    void SetWideStringValue(const Support::korva_wstring& in_value);
    void SetBitValue(korva_uint8 in_value);
    void SetBinaryValue(const void* in_value, korva_uint32 in_length);
    void SetNumericValue(const Support::TDWExactNumericType& in_value);
    void SetInt8Value(korva_int8 in_value);
    void SetUInt8Value(korva_uint8 in_value);
    void SetInt16Value(korva_int16 in_value);
    void SetUInt16Value(korva_uint16 in_value);
    void SetInt32Value(korva_int32 in_value);
    void SetUInt32Value(korva_uint32 in_value);
    void SetInt64Value(korva_int64 in_value);
    void SetUInt64Value(korva_uint64 in_value);
    void SetSingleValue(float in_value);
    void SetDoubleValue(double in_value);
    void SetDateValue(const Support::TDWDate& in_value);
    void SetTimeValue(const Support::TDWTime& in_value);
    void SetTimestampValue(const Support::TDWTimestamp& in_value);
    void SetDayValue(const Support::TDWSingleFieldInterval& in_value);
    void SetDayHourValue(const Support::TDWDayHourInterval& in_value);
    void SetDayMinuteValue(const Support::TDWDayMinuteInterval& in_value);
    void SetDaySecondValue(const Support::TDWDaySecondInterval& in_value);
    void SetHourValue(const Support::TDWSingleFieldInterval& in_value);
    void SetHourMinuteValue(const Support::TDWHourMinuteInterval& in_value);
    void SetHourSecondValue(const Support::TDWHourSecondInterval& in_value);
    void SetMinuteValue(const Support::TDWSingleFieldInterval& in_value);
    void SetMinuteSecondValue(const Support::TDWMinuteSecondInterval& in_value);
    void SetMonthValue(const Support::TDWSingleFieldInterval& in_value);
    void SetSecondValue(const Support::TDWSecondInterval& in_value);
    void SetYearValue(const Support::TDWSingleFieldInterval& in_value);
    void SetYearMonthValue(const Support::TDWYearMonthInterval& in_value);
    void SetGuidValue(const Support::TDWGuid& in_value);

    // Sets or clears the output's null flag.
    void SetNull(bool in_isNull);

private:
    // The retrieved value, or null (and the null flag set) when there is none.
    Support::SqlData* Retrieve(Support::TDWType in_kind);
    // The output buffer of the parameter behind the argument, or null.
    Support::SqlData* FindOutput(Support::TDWType in_kind);

    template <typename T> T GetFixed(Support::TDWType in_kind);
    template <typename T> void SetFixed(Support::TDWType in_kind, const T& in_value);
    void SetBytes(Support::TDWType in_kind, const void* in_value, korva_uint32 in_length);

    ETDataRequest m_request;
    ETValueExpr* m_value;
    Support::TDWType m_kind;
    bool m_isNull;
    bool m_isDefault;
};
} // namespace SQLEngine
} // namespace Korva

#endif
