/*
 * Picks the converter for a source and a target value by their type ids. Three square tables of
 * builder functions, one per direction, are cleared and then filled in the constructor. Each
 * lookup method first asks its custom hook, then replaces SQL_C_DEFAULT by the matching default
 * type where an application type is involved, and calls the builder found in the table. Where a
 * non-text source is written to SQL text, the converter is wrapped so that a terminator does not
 * count in the value's length.
 */
#include "support/TypedDataWrapper/SqlConverterFactory.h"

#include "support/EncodingInfo.h"
#include "support/InvalidTypeConversionException.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/CToSqlConverterTableBuilder.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlToCConverterTableBuilder.h"
#include "support/TypedDataWrapper/SqlToSqlConverterTableBuilder.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"

#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
bool IsTableId(TDWType in_type)
{
    return (0 <= in_type) && (in_type < SqlConverterFactory::TABLE_SIZE);
}

[[noreturn]] void ThrowNotSupported(TDWType in_source, TDWType in_target)
{
    std::vector<korva_wstring> params;
    params.push_back(TypeConversionInfo::s_instance.GetStringForTDWType(in_source));
    params.push_back(TypeConversionInfo::s_instance.GetStringForTDWType(in_target));
    throw InvalidTypeConversionException(SupportError(SI_ERR_DATA_CONV_ALGORITHM_NOT_SUPPORTED), params);
}

bool IsTextType(const SqlTypeMetadata& in_type)
{
    return in_type.IsCharacterType() || in_type.IsWideCharacterType();
}

// Drops the terminator from the length of an owned text value whose data length is one code unit past
// its converted length, that unit being zero; any other value is left alone.
void DropTextTerminator(SqlData& io_target)
{
    const SqlTypeMetadata* target = io_target.GetMetadata();
    if (io_target.IsNull() || (TDW_BUFFER_OWNED != target->GetBufferOwnership()))
    {
        return;
    }
    // Bytes in one code unit. The number 123 as UTF-16 text has converted length 6 and data length
    // 8, so the last 2 bytes are looked at; as narrow text it has 3 and 4, and a unit of 1.
    const korva_uint32 unit =
        target->IsWideCharacterType()
            ? static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(target->GetEncoding()))
            : 1;
    const korva_uint32 length = io_target.GetLength();
    // The first test keeps length - unit from wrapping below zero, as it would for an empty value.
    // The second leaves alone a value whose two lengths already agree, and a cut one: with 10
    // bytes converted and 5 stored, 10 is not 4.
    if ((length < unit) || (io_target.GetConvertedLength() != length - unit))
    {
        return;
    }
    const unsigned char* last = static_cast<const unsigned char*>(io_target.GetBuffer()) + (length - unit);
    for (korva_uint32 i = 0; i < unit; ++i)
    {
        // A unit counts as the terminator only if all its bytes are zero; in UTF-16 an ordinary
        // Latin letter has one zero byte.
        if (0 != last[i])
        {
            return;
        }
    }
    io_target.SetLength(length - unit);
}

// The table's converters write a SQL text value made from a value of another kind (a number, a date,
// a bit, ...) with its terminator counted in the data length. The value ends before it: whoever
// stores, converts further or reads back the text would otherwise take the terminator for a
// character of the value. This wrapper ends the text there.
template <typename Converter, typename Source> class TextEndingConverter : public Converter
{
public:
    explicit TextEndingConverter(AutoPtr<Converter> in_converter) : m_converter(in_converter) {}

    ConversionResult* Convert(Source& in_source, SqlData& io_target) override
    {
        // The trimming reads the finished target, so it follows the wrapped conversion; if that
        // throws, the trimming is not reached. The result is passed on unchanged.
        ConversionResult* result = m_converter->Convert(in_source, io_target);
        DropTextTerminator(io_target);
        return result;
    }

private:
    AutoPtr<Converter> m_converter;
};

// Leaves the converter unwrapped when the flag is false, so text made from text keeps a trailing
// zero unit that belongs to it.
template <typename Converter, typename Source>
AutoPtr<Converter> EndingText(AutoPtr<Converter> in_converter, bool in_isTextFromOtherKind)
{
    if (!in_isTextFromOtherKind)
    {
        return in_converter;
    }
    return AutoPtr<Converter>(new TextEndingConverter<Converter, Source>(in_converter));
}

// Looks a pair up; an id outside the tables counts as an empty cell.
template <typename Builder>
Builder FindBuilder(Builder (&in_table)[SqlConverterFactory::TABLE_SIZE][SqlConverterFactory::TABLE_SIZE],
                    TDWType in_source, TDWType in_target)
{
    if (!IsTableId(in_source) || !IsTableId(in_target) || (nullptr == in_table[in_source][in_target]))
    {
        ThrowNotSupported(in_source, in_target);
    }
    return in_table[in_source][in_target];
}
} // namespace

SqlConverterFactory::SqlConverterFactory()
{
    // Clearing must precede the three fill calls: a cell they leave unwritten has to be null,
    // which FindBuilder reports as an unsupported conversion.
    for (int row = 0; row < TABLE_SIZE; ++row)
    {
        for (int column = 0; column < TABLE_SIZE; ++column)
        {
            m_sqlToCTable[row][column] = nullptr;
            m_sqlToSqlTable[row][column] = nullptr;
            m_cToSqlTable[row][column] = nullptr;
        }
    }
    InitializeSqlToCConverterTable(m_sqlToCTable);
    InitializeSqlToSqlConverterTable(m_sqlToSqlTable);
    InitializeCToSqlConverterTable(m_cToSqlTable);
}

SqlConverterFactory::~SqlConverterFactory() {}

// The empty pointer means there is no custom converter, and CreateNewSqlToCConverter goes on to
// the table. A converter returned here would be used as it is, ahead of the table.
AutoPtr<ISqlToCConverter> SqlConverterFactory::CreateNewCustomSqlToCConverter(const SqlData&, const SqlCData&,
                                                                              IWarningListener*)
{
    return AutoPtr<ISqlToCConverter>();
}

AutoPtr<ICToSqlConverter> SqlConverterFactory::CreateNewCustomCToSqlConverter(const SqlCData&, const SqlData&,
                                                                              IWarningListener*)
{
    return AutoPtr<ICToSqlConverter>();
}

AutoPtr<ISqlToSqlConverter>
SqlConverterFactory::CreateNewCustomSqlToSqlConverter(const SqlData&, const SqlData&, IWarningListener*)
{
    return AutoPtr<ISqlToSqlConverter>();
}

// The listener goes to the custom hook only; the table's builders get just the two metadata
// objects.
AutoPtr<ISqlToCConverter> SqlConverterFactory::CreateNewSqlToCConverter(const SqlData& in_source,
                                                                        const SqlCData& in_target,
                                                                        IWarningListener* in_listener)
{
    AutoPtr<ISqlToCConverter> custom = CreateNewCustomSqlToCConverter(in_source, in_target, in_listener);
    if (!custom.IsNull())
    {
        return custom;
    }
    TDWType source = in_source.GetMetadata()->GetTDWType();
    TDWType target = in_target.GetMetadata()->GetTDWType();
    if (TDW_SQL_C_DEFAULT == target)
    {
        target = TypeConversionInfo::s_instance.GetCDefaultType(source);
    }
    // The builder still sees the target's own metadata, SQL_C_DEFAULT included.
    return FindBuilder(m_sqlToCTable, source, target)(*in_source.GetMetadata(), *in_target.GetMetadata());
}

AutoPtr<ICToSqlConverter> SqlConverterFactory::CreateNewCToSqlConverter(const SqlCData& in_source,
                                                                        const SqlData& in_target,
                                                                        IWarningListener* in_listener)
{
    AutoPtr<ICToSqlConverter> custom = CreateNewCustomCToSqlConverter(in_source, in_target, in_listener);
    // A custom converter is returned without the text-ending wrapper, so the text length it sets
    // is final.
    if (!custom.IsNull())
    {
        return custom;
    }
    TDWType source = in_source.GetMetadata()->GetTDWType();
    TDWType target = in_target.GetMetadata()->GetTDWType();
    if (TDW_SQL_C_DEFAULT == source)
    {
        // Here the SQL side is the target, so it supplies the default. This has to come before
        // isTextSource is worked out, which must judge the resolved type.
        source = TypeConversionInfo::s_instance.GetCDefaultType(target);
    }
    // Binary is grouped with the text sources, so a zero byte at the end of its data is not cut
    // off.
    const bool isTextSource =
        (TDW_SQL_C_CHAR == source) || (TDW_SQL_C_WCHAR == source) || (TDW_SQL_C_BINARY == source);
    return EndingText<ICToSqlConverter, SqlCData>(
        FindBuilder(m_cToSqlTable, source, target)(*in_source.GetMetadata(), *in_target.GetMetadata()),
        !isTextSource && IsTextType(*in_target.GetMetadata()));
}

AutoPtr<ISqlToSqlConverter> SqlConverterFactory::CreateNewSqlToSqlConverter(const SqlData& in_source,
                                                                            const SqlData& in_target,
                                                                            IWarningListener* in_listener)
{
    AutoPtr<ISqlToSqlConverter> custom = CreateNewCustomSqlToSqlConverter(in_source, in_target, in_listener);
    if (!custom.IsNull())
    {
        return custom;
    }
    TDWType source = in_source.GetMetadata()->GetTDWType();
    TDWType target = in_target.GetMetadata()->GetTDWType();
    // Both sides are SQL types, so no default has to be resolved. A number going into character
    // text is wrapped; character to wide character is not.
    return EndingText<ISqlToSqlConverter, SqlData>(
        FindBuilder(m_sqlToSqlTable, source, target)(*in_source.GetMetadata(), *in_target.GetMetadata()),
        !IsTextType(*in_source.GetMetadata()) && IsTextType(*in_target.GetMetadata()));
}
} // namespace Support
} // namespace Korva
