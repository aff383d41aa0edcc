// A statement the engine could not translate, as the driver sends it to Zevo as written: its
// trailing semicolons blanked, its "#" names looked for, the default schema quoted and the catalog
// qualifier removed, its ODBC escapes replaced (or not, with SQL_ATTR_NOSCAN), its markers found by
// the SQL lexer, its string literals written as ZevoQL's, and each marker replaced by the text of a
// bound value (the application's text converted to the parameter's SQL type, or its bytes). The
// input is the statement, then for each value a NUL byte, a byte choosing the SQL type and the
// value's bytes. A refused value is an answer; a crash, a marker lost or made by replacing the
// escapes or writing the literals, or a written value that Zevo would read as something else than
// one literal of the value, is the fault.
#include "FuzzSupport.h"
#include "SQLEngine/Parser/PSTokenScanner.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/SqlCData.h"
#include "support/TypedDataWrapper/SqlConverterFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "tests/sqlengine/ParameterDoubles.h"
#include "tests/support/TypeSingletons.h"
#include "zevo/DataEngine/DravoDataEngine.h"
#include "zevo/SQLizer/DravoEscapeRewriter.h"
#include "zevo/SQLizer/DravoSQLizer.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Korva;

namespace
{
struct ValueType
{
    korva_int16 m_sqlType;
    bool m_isUnsigned;
};

const ValueType VALUE_TYPES[] = {
    {SQL_CHAR, false},     {SQL_VARCHAR, false},   {SQL_LONGVARCHAR, false}, {SQL_WCHAR, false},
    {SQL_WVARCHAR, false}, {SQL_BIT, false},       {SQL_TINYINT, false},     {SQL_TINYINT, true},
    {SQL_SMALLINT, false}, {SQL_INTEGER, false},   {SQL_INTEGER, true},      {SQL_BIGINT, false},
    {SQL_BIGINT, true},    {SQL_REAL, false},      {SQL_DOUBLE, false},      {SQL_DECIMAL, false},
    {SQL_NUMERIC, false},  {SQL_TYPE_DATE, false}, {SQL_TYPE_TIME, false},   {SQL_TYPE_TIMESTAMP, false},
    {SQL_BINARY, false},   {SQL_VARBINARY, false}, {SQL_GUID, false},        {SQL_INTERVAL_DAY, false},
};

// A bound value whose text arrives in the encoding the application's driver manager uses.
class EncodedSource : public ParameterTest::FakeSource
{
public:
    EncodedSource(korva_uint16 in_number, korva_int16 in_sqlType, std::optional<std::string> in_bytes,
                  Support::EncodingType in_encoding)
        : FakeSource(in_number, in_sqlType, std::move(in_bytes)), m_encoding(in_encoding)
    {
    }
    Support::EncodingType GetEncoding() override { return m_encoding; }

private:
    Support::EncodingType m_encoding;
};

void Start()
{
    InstallTypeSingletons();
    if (Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance == nullptr)
    {
        Support::SingletonWrapperT<Support::SqlDataFactory>::SetInstance(new Support::SqlDataFactory());
    }
    if (Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance == nullptr)
    {
        Support::SingletonWrapperT<Support::SqlConverterFactory>::SetInstance(
            new Support::SqlConverterFactory());
    }
}

// The value of one SQL type that the application's text converts to, as the parameter's bytes;
// none when the text is no such value.
std::optional<std::string> ConvertedValue(const ValueType& in_type, const std::string& in_text)
{
    Support::AutoPtr<Support::SqlTypeMetadata> type(
        Support::SingletonWrapperT<Support::SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_type.m_sqlType, in_type.m_isUnsigned, Support::TDW_BUFFER_OWNED));
    if (SQL_DECIMAL == in_type.m_sqlType || SQL_NUMERIC == in_type.m_sqlType)
    {
        type->SetPrecision(38);
        type->SetScale(6);
    }
    else if (SQL_TYPE_TIME == in_type.m_sqlType || SQL_TYPE_TIMESTAMP == in_type.m_sqlType)
    {
        type->SetPrecision(9);
    }
    std::vector<uint8_t> buffer(in_text.begin(), in_text.end());
    Support::SqlCData source(SQL_C_CHAR);
    source.SetBuffer(buffer.data());
    source.SetDataLength(static_cast<korva_uint32>(buffer.size()));
    source.GetMetadata()->SetBufferLength(static_cast<korva_uint32>(buffer.size()));
    Support::AutoPtr<Support::SqlData> value(
        Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(type.Get()));
    try
    {
        Support::AutoPtr<Support::ICToSqlConverter> converter =
            Support::SingletonWrapperT<Support::SqlConverterFactory>::s_instance->CreateNewCToSqlConverter(
                source, *value, nullptr);
        std::unique_ptr<Support::ConversionResult> result(converter->Convert(source, *value));
        // A warning leaves a value; any other result leaves none.
        if (result && result->GetConversionResult() != Support::CONV_FRACTIONAL_TRUNCATION &&
            result->GetConversionResult() != Support::CONV_STRING_RIGHT_TRUNCATION_WARNING)
        {
            return std::nullopt;
        }
    }
    catch (const Support::ErrorException&)
    {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(value->GetBuffer()), value->GetLength());
}

std::unique_ptr<ParameterTest::FakeSource> MakeSource(korva_uint16 in_number, uint8_t in_choice,
                                                      const std::string& in_bytes)
{
    const ValueType& type = VALUE_TYPES[in_choice % (sizeof(VALUE_TYPES) / sizeof(VALUE_TYPES[0]))];
    switch (type.m_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return std::make_unique<EncodedSource>(in_number, type.m_sqlType, in_bytes, Support::ENC_UTF8);
    case SQL_WCHAR:
    case SQL_WVARCHAR:
        // Wide text as unixODBC passes it; an odd byte at the end is half a unit.
        return std::make_unique<EncodedSource>(in_number, type.m_sqlType, in_bytes, Support::ENC_UTF16_LE);
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_GUID:
        return std::make_unique<EncodedSource>(in_number, type.m_sqlType, in_bytes, Support::ENC_UTF8);
    default:
    {
        std::optional<std::string> value = ConvertedValue(type, in_bytes);
        auto source = std::make_unique<EncodedSource>(in_number, type.m_sqlType, value, Support::ENC_UTF8);
        source->SetUnsigned(type.m_isUnsigned);
        return source;
    }
    }
}

// Where Zevo's reading of a quoted literal starting at in_begin ends (one past its closing quote),
// and the text it reads: a backslash takes the next byte as it is or as the escape it names.
// std::string::npos when the literal never closes.
size_t ZevoLiteralEnd(const std::string& in_text, size_t in_begin, std::string& out_value)
{
    const char quote = in_text[in_begin];
    for (size_t i = in_begin + 1; i < in_text.size(); ++i)
    {
        const char c = in_text[i];
        if (c == quote)
        {
            return i + 1;
        }
        if (c != '\\')
        {
            out_value += c;
            continue;
        }
        if (++i == in_text.size())
        {
            return std::string::npos;
        }
        switch (in_text[i])
        {
        case '0':
            out_value += '\0';
            break;
        case 'b':
            out_value += '\b';
            break;
        case 't':
            out_value += '\t';
            break;
        case 'n':
            out_value += '\n';
            break;
        case 'r':
            out_value += '\r';
            break;
        default:
            out_value += in_text[i];
            break;
        }
    }
    return std::string::npos;
}

// Every quoted literal of a written value closes inside it, so nothing after the value is read as
// part of it; a text value is one literal that reads back as the value's UTF-8 text.
void CheckWrittenValue(const std::string& in_written, ParameterTest::FakeSource& in_source)
{
    const korva_int16 type = in_source.GetSqlType();
    const bool isText = SQL_CHAR == type || SQL_VARCHAR == type || SQL_LONGVARCHAR == type ||
                        SQL_WCHAR == type || SQL_WVARCHAR == type;
    size_t literals = 0;
    std::string read;
    for (size_t i = 0; i < in_written.size(); ++i)
    {
        if (in_written[i] != '\'' && in_written[i] != '"' && in_written[i] != '`')
        {
            continue;
        }
        std::string value;
        const size_t end = ZevoLiteralEnd(in_written, i, value);
        if (end == std::string::npos)
        {
            std::abort();
        }
        ++literals;
        read = value;
        i = end - 1;
    }
    if (!isText || in_source.IsNull())
    {
        return;
    }
    if (literals != 1 || in_written.front() != '\'' || in_written.back() != '\'')
    {
        std::abort();
    }
    korva_uint32 length = 0;
    const char* bytes = static_cast<const char*>(in_source.GetInputData(length));
    const std::string expected =
        (Support::ENC_UTF8 == in_source.GetEncoding())
            ? std::string(bytes, length)
            : Support::korva_wstring(reinterpret_cast<const unsigned char*>(bytes),
                                     static_cast<korva_int32>(length), in_source.GetEncoding())
                  .GetAsUTF8();
    if (read != expected)
    {
        std::abort();
    }
}
// Each marker of the text replaced by its value's text, as the executor writes one parameter set;
// the markers found, also past words the lexer refuses.
std::vector<size_t> WriteMarkers(const std::string& text,
                                 const std::vector<std::unique_ptr<ParameterTest::FakeSource>>& sources)
{
    const std::vector<size_t> markers = SQLEngine::PSTokenScanner::FindMarkers(text);
    std::string written;
    size_t copied = 0;
    for (size_t i = 0; i < markers.size(); ++i)
    {
        if (markers[i] < copied || markers[i] >= text.size() || text[markers[i]] != '?')
        {
            std::abort();
        }
        written.append(text, copied, markers[i] - copied);
        copied = markers[i] + 1;
        std::string value = "NULL";
        if (i < sources.size())
        {
            try
            {
                Dravo::DravoSQLizer::WriteParameterText(*sources[i], static_cast<korva_uint16>(i + 1), value);
            }
            catch (const Support::ErrorException&)
            {
                continue;
            }
            CheckWrittenValue(value, *sources[i]);
        }
        written += value;
    }
    written.append(text, copied, std::string::npos);
    return markers;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static const bool s_started = (Start(), true);
    (void)s_started;
    const std::string input(reinterpret_cast<const char*>(in_data), in_size);
    const size_t textEnd = std::min(input.find('\0'), input.size());
    std::string text = input.substr(0, textEnd);

    // The values, one per NUL-led piece after the statement.
    std::vector<std::unique_ptr<ParameterTest::FakeSource>> sources;
    for (size_t at = textEnd; at < input.size() && sources.size() < 16;)
    {
        const size_t next = std::min(input.find('\0', at + 1), input.size());
        if (next > at + 1)
        {
            sources.push_back(MakeSource(static_cast<korva_uint16>(sources.size() + 1),
                                         static_cast<uint8_t>(input[at + 1]),
                                         input.substr(at + 2, next - at - 2)));
        }
        at = next;
    }

    // What the data engine does to the text before it goes native.
    bool changed = false;
    if (!text.empty())
    {
        const std::string blanked = Dravo::DravoDataEngine::BlankTrailingSemicolons(text, changed);
        if (blanked.size() != text.size())
        {
            std::abort();
        }
        text = blanked;
    }
    std::string tempName;
    bool isQuoted = false;
    Dravo::DravoDataEngine::FindOdbcTempTableName(text, tempName, isQuoted);
    Dravo::DravoDataEngine::QuoteDefaultSchema(text);
    text = Dravo::DravoDataEngine::RemoveCatalogQualifier(text);

    // With SQL_ATTR_NOSCAN the text goes with its escapes; otherwise they are replaced first, and
    // the replacement keeps every marker: the values are written over the markers in order.
    const std::vector<size_t> markers = WriteMarkers(text, sources);
    std::string rewritten;
    try
    {
        rewritten = Dravo::DravoEscapeRewriter::Rewrite(text);
    }
    catch (const Support::ErrorException&)
    {
        // An escape without ZevoQL fails the prepare; nothing is sent.
        return 0;
    }
    std::vector<size_t> found = WriteMarkers(rewritten, sources);
    if (found.size() != markers.size() && !markers.empty())
    {
        std::abort();
    }
    // Then the literals are written as ZevoQL reads them; every marker moves with the text.
    const std::string written = Dravo::DravoEscapeRewriter::WriteStringLiterals(rewritten, found);
    for (const size_t marker : found)
    {
        if (marker >= written.size() || written[marker] != '?')
        {
            std::abort();
        }
    }
    return 0;
}
