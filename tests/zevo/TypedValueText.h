// Typed values in the Dravo tests: the singletons that value holders need, as driver start-up
// installs them, and a held value written as text.
#ifndef ZEVO_TESTS_ZEVO_TYPEDVALUETEXT_H
#define ZEVO_TESTS_ZEVO_TYPEDVALUETEXT_H

#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "tests/support/TypeSingletons.h"

#include <cstdio>
#include <string>

namespace DravoTest
{
// What TypedValueText returns for NULL.
const char* const NULL_TEXT = "<null>";

// The type singletons and the value-holder factory.
inline void InstallValueSingletons()
{
    InstallTypeSingletons();
    using Korva::Support::SingletonWrapperT;
    if (nullptr == SingletonWrapperT<Korva::Support::SqlDataFactory>::s_instance)
    {
        SingletonWrapperT<Korva::Support::SqlDataFactory>::SetInstance(new Korva::Support::SqlDataFactory());
    }
    // A value of another kind than its column's type is converted as the driver converts it.
    if (nullptr == SingletonWrapperT<Korva::Support::SqlConverterFactory>::s_instance)
    {
        SingletonWrapperT<Korva::Support::SqlConverterFactory>::SetInstance(
            new Korva::Support::SqlConverterFactory());
    }
}

// The value as text, whatever its type: integers in decimal, reals with %g, timestamps with
// in_timestampPrecision fractional digits, anything else as its bytes; NULL as NULL_TEXT.
inline std::string TypedValueText(Korva::Support::SqlData& in_data, korva_uint16 in_timestampPrecision)
{
    if (in_data.IsNull())
    {
        return NULL_TEXT;
    }
    void* buffer = in_data.GetBuffer();
    char text[64];
    switch (in_data.GetMetadata()->GetTDWType())
    {
    case Korva::Support::TDW_SQL_BIT:
    case Korva::Support::TDW_SQL_UTINYINT:
        return std::to_string(*static_cast<korva_uint8*>(buffer));
    case Korva::Support::TDW_SQL_STINYINT:
        return std::to_string(*static_cast<korva_int8*>(buffer));
    case Korva::Support::TDW_SQL_SSMALLINT:
        return std::to_string(*static_cast<korva_int16*>(buffer));
    case Korva::Support::TDW_SQL_SINTEGER:
        return std::to_string(*static_cast<korva_int32*>(buffer));
    case Korva::Support::TDW_SQL_SBIGINT:
        return std::to_string(*static_cast<korva_int64*>(buffer));
    case Korva::Support::TDW_SQL_USMALLINT:
        return std::to_string(*static_cast<korva_uint16*>(buffer));
    case Korva::Support::TDW_SQL_UINTEGER:
        return std::to_string(*static_cast<korva_uint32*>(buffer));
    case Korva::Support::TDW_SQL_UBIGINT:
        return std::to_string(*static_cast<korva_uint64*>(buffer));
    case Korva::Support::TDW_SQL_REAL:
        std::snprintf(text, sizeof(text), "%g", *static_cast<float*>(buffer));
        return text;
    case Korva::Support::TDW_SQL_DOUBLE:
    case Korva::Support::TDW_SQL_FLOAT:
        std::snprintf(text, sizeof(text), "%g", *static_cast<double*>(buffer));
        return text;
    case Korva::Support::TDW_SQL_DECIMAL:
        return static_cast<Korva::Support::TDWExactNumericType*>(buffer)->ToString();
    case Korva::Support::TDW_SQL_TYPE_TIMESTAMP:
        return static_cast<Korva::Support::TDWTimestamp*>(buffer)->ToString(in_timestampPrecision);
    default:
        return std::string(static_cast<const char*>(buffer), in_data.GetLength());
    }
}
} // namespace DravoTest

#endif
