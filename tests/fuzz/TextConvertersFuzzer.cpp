// Text to numbers, dates, times, timestamps and intervals, through the converters the driver picks
// for a cast (VARCHAR to the type) and for a parameter the application sends as SQL_C_CHAR. The
// first byte chooses the target type, the second its precision and scale, the rest is the text.
// A refused text is an answer; a crash is the fault.
#include "FuzzSupport.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/support/TypeSingletons.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Korva::Support;

namespace
{
struct Target
{
    korva_int16 m_sqlType;
    bool m_isUnsigned;
};

const Target TARGETS[] = {
    {SQL_BIT, false},
    {SQL_TINYINT, false},
    {SQL_TINYINT, true},
    {SQL_SMALLINT, false},
    {SQL_SMALLINT, true},
    {SQL_INTEGER, false},
    {SQL_INTEGER, true},
    {SQL_BIGINT, false},
    {SQL_BIGINT, true},
    {SQL_REAL, false},
    {SQL_FLOAT, false},
    {SQL_DOUBLE, false},
    {SQL_DECIMAL, false},
    {SQL_NUMERIC, false},
    {SQL_TYPE_DATE, false},
    {SQL_TYPE_TIME, false},
    {SQL_TYPE_TIMESTAMP, false},
    {SQL_INTERVAL_YEAR, false},
    {SQL_INTERVAL_MONTH, false},
    {SQL_INTERVAL_DAY, false},
    {SQL_INTERVAL_HOUR, false},
    {SQL_INTERVAL_MINUTE, false},
    {SQL_INTERVAL_SECOND, false},
    {SQL_INTERVAL_YEAR_TO_MONTH, false},
    {SQL_INTERVAL_DAY_TO_HOUR, false},
    {SQL_INTERVAL_DAY_TO_MINUTE, false},
    {SQL_INTERVAL_DAY_TO_SECOND, false},
    {SQL_INTERVAL_HOUR_TO_MINUTE, false},
    {SQL_INTERVAL_HOUR_TO_SECOND, false},
    {SQL_INTERVAL_MINUTE_TO_SECOND, false},
};

void Start()
{
    InstallTypeSingletons();
    if (SingletonWrapperT<SqlDataFactory>::s_instance == nullptr)
    {
        SingletonWrapperT<SqlDataFactory>::SetInstance(new SqlDataFactory());
    }
    if (SingletonWrapperT<SqlConverterFactory>::s_instance == nullptr)
    {
        SingletonWrapperT<SqlConverterFactory>::SetInstance(new SqlConverterFactory());
    }
}

// The target's type with the precision and scale the shape byte gives: low nibble the precision
// (leading precision for intervals), high nibble the scale (fraction digits).
AutoPtr<SqlTypeMetadata> TargetType(const Target& in_target, uint8_t in_shape)
{
    AutoPtr<SqlTypeMetadata> type(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_target.m_sqlType, in_target.m_isUnsigned, TDW_BUFFER_OWNED));
    const korva_int16 precision = static_cast<korva_int16>(in_shape & 0x0F);
    const korva_int16 scale = static_cast<korva_int16>(in_shape >> 4);
    switch (in_target.m_sqlType)
    {
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        type->SetPrecision(static_cast<korva_int16>(precision * 2 + 1));
        type->SetScale(std::min<korva_int16>(scale, static_cast<korva_int16>(precision * 2 + 1)));
        break;
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        type->SetPrecision(std::min<korva_int16>(scale, 9));
        break;
    default:
        if (in_target.m_sqlType >= SQL_INTERVAL_YEAR && in_target.m_sqlType <= SQL_INTERVAL_MINUTE_TO_SECOND)
        {
            type->SetLengthOrIntervalPrecision(
                static_cast<korva_uint32>(std::max<korva_int16>(precision, 1)));
            type->SetPrecision(std::min<korva_int16>(scale, 9));
        }
        break;
    }
    return type;
}

void Run(const std::function<ConversionResult*()>& in_convert)
{
    try
    {
        std::unique_ptr<ConversionResult> result(in_convert());
    }
    catch (const ErrorException&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static const bool s_started = (Start(), true);
    (void)s_started;
    if (in_size < 2)
    {
        return 0;
    }
    const Target& target = TARGETS[in_data[0] % (sizeof(TARGETS) / sizeof(TARGETS[0]))];
    AutoPtr<SqlTypeMetadata> targetType;
    try
    {
        targetType = TargetType(target, in_data[1]);
    }
    catch (const ErrorException&)
    {
        // A precision the type does not allow is refused when the application describes it.
        return 0;
    }
    const uint8_t* text = in_data + 2;
    const size_t length = in_size - 2;
    SqlDataFactory* values = SingletonWrapperT<SqlDataFactory>::s_instance;
    SqlConverterFactory* converters = SingletonWrapperT<SqlConverterFactory>::s_instance;

    // A cast of VARCHAR text.
    {
        AutoPtr<SqlTypeMetadata> sourceType(
            SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
                SQL_VARCHAR, false, TDW_BUFFER_OWNED));
        AutoPtr<SqlData> source(values->CreateNewSqlData(sourceType.Get()));
        source->SetLength(static_cast<korva_uint32>(length));
        if (length > 0)
        {
            std::memcpy(source->GetBuffer(), text, length);
        }
        AutoPtr<SqlData> value(values->CreateNewSqlData(targetType.Get()));
        Run(
            [&]() -> ConversionResult*
            {
                AutoPtr<ISqlToSqlConverter> converter =
                    converters->CreateNewSqlToSqlConverter(*source, *value, nullptr);
                return converter->Convert(*source, *value);
            });
    }

    // A parameter sent as SQL_C_CHAR, from the application's own buffer of exactly the text.
    {
        std::vector<uint8_t> buffer(text, text + length);
        SqlCData source(SQL_C_CHAR);
        source.SetBuffer(buffer.data());
        source.SetDataLength(static_cast<korva_uint32>(length));
        source.GetMetadata()->SetBufferLength(static_cast<korva_uint32>(length));
        AutoPtr<SqlData> value(values->CreateNewSqlData(targetType.Get()));
        Run(
            [&]() -> ConversionResult*
            {
                AutoPtr<ICToSqlConverter> converter =
                    converters->CreateNewCToSqlConverter(source, *value, nullptr);
                return converter->Convert(source, *value);
            });
    }
    return 0;
}
