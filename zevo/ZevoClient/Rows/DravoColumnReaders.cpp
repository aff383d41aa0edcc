/*
 * Reads one cell of a fetched row into the value of its column's SQL type. Two choosers map a type
 * to a reader function, one for typed cells and one for cells holding the server's text, and the
 * row context holds the choice until the column's type changes. A reader fills the buffer and null
 * flag of m_data, and returns true only when a character or binary value has bytes left for a
 * later call. A typed cell whose kind does not suit the column goes through the cell's converters.
 * Pieces after the first rely on the start and length that the read at offset 0 left in the
 * context.
 */
#include "zevo/ZevoClient/Rows/DravoColumnReaders.h"

#include "support/ErrorException.h"
#include "support/IWarningListener.h"
#include "support/NumberConversionOutOfRangeException.h"
#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/korva_strtod.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace Korva
{
namespace Dravo
{
namespace
{
bool ReadNull(Support::SqlData& io_data)
{
    io_data.SetNull(true);
    return false;
}

// A value of another kind than the column's type, through the converters.
bool ReadConverted(DravoCellRead& io_read)
{
    io_read.m_cell.ConvertInto(io_read.m_data, &io_read.m_listener, io_read.m_row, io_read.m_column);
    return false;
}

// Character and binary columns, in pieces from the offset.
bool ReadCharacters(DravoCellRead& io_read)
{
    DravoRetrievalCell& cell = io_read.m_cell;
    DravoResultSetCurrentRowContext& context = io_read.m_context;
    const korva_int16 column = io_read.m_column;
    // Only the unset value is NULL; the four letters NULL are text like any other.
    if (!cell.m_hasValue)
    {
        return ReadNull(io_read.m_data);
    }
    // The read at offset 0 fixes where the value starts and how long it is. Reads at higher
    // offsets use only those two entries, so the first piece of a cell has to be read before the
    // others.
    if (io_read.m_offset == 0)
    {
        if (cell.m_kind != DravoCellKind::STRING)
        {
            // A number's text, kept for the pieces that follow.
            if (context.m_derivedTexts.size() <= static_cast<size_t>(column))
            {
                context.m_derivedTexts.resize(static_cast<size_t>(column) + 1);
            }
            std::string& text = context.m_derivedTexts[column];
            if (!cell.ToText(text))
            {
                return ReadNull(io_read.m_data);
            }
            // The cell now points at the context's string, so the lines below treat a derived text
            // and a server string alike.
            cell.m_text = text.data();
            cell.m_textLength = static_cast<korva_uint32>(text.size());
        }
        context.m_columnStarts[column] = cell.m_text;
        context.m_columnLengths[column] = cell.m_textLength;
    }
    const korva_int64 length = context.m_columnLengths[column];
    // An offset past the end leaves 0 bytes and a negative one counts as 0. With a length of 10,
    // an offset of 4 and an m_maxSize of 3, left is 6, the copy starts at byte 4, and 3 bytes go
    // out with more set.
    const korva_int64 left = std::max<korva_int64>(0, length - std::max<korva_int32>(0, io_read.m_offset));
    const char* source = context.m_columnStarts[column] + (length - left);
    bool more = false;
    korva_int64 size = left;
    // A limit equal to what is left does not cut the value: that piece is the last and more stays
    // false.
    if (io_read.m_maxSize >= 0 && io_read.m_maxSize < left)
    {
        size = io_read.m_maxSize;
        more = true;
    }
    io_read.m_data.SetNull(false);
    io_read.m_data.SetLength(static_cast<korva_uint32>(size));
    // An empty string, or an offset at the end, leaves as length 0 and not as NULL.
    if (size > 0)
    {
        std::memcpy(io_read.m_data.GetBuffer(), source, static_cast<size_t>(size));
    }
    return more;
}

// A string is true only when it spells TRUE in any letter case, so the text 1 reads as false. A
// cell that is neither boolean nor string is true when its number is not 0, so 0.5 is true.
bool ReadBit(DravoCellRead& io_read)
{
    const DravoRetrievalCell& cell = io_read.m_cell;
    bool value = false;
    if (cell.m_kind == DravoCellKind::BOOLEAN || cell.m_kind == DravoCellKind::STRING)
    {
        if (!cell.m_hasValue)
        {
            return ReadNull(io_read.m_data);
        }
        // Testing the length first keeps strncasecmp inside a shorter text and stops a longer one
        // such as TRUEX from matching.
        value = (cell.m_kind == DravoCellKind::BOOLEAN)
                    ? (cell.m_integer != 0)
                    : (cell.m_textLength == 4 && strncasecmp(cell.m_text, "TRUE", 4) == 0);
    }
    else
    {
        double number = 0;
        bool isSet = false;
        cell.ToNumber(number, isSet);
        if (!isSet)
        {
            return ReadNull(io_read.m_data);
        }
        value = (number != 0.0);
    }
    io_read.m_data.SetNull(false);
    *static_cast<korva_uint8*>(io_read.m_data.GetBuffer()) = value ? 1 : 0;
    return false;
}

// Text is parsed straight into the exact numeric, so its digits never pass through a double. Cells
// of other kinds go to the converters.
bool ReadDecimal(DravoCellRead& io_read)
{
    const DravoRetrievalCell& cell = io_read.m_cell;
    if (!cell.m_hasValue)
    {
        return ReadNull(io_read.m_data);
    }
    if (cell.m_kind != DravoCellKind::STRING)
    {
        return ReadConverted(io_read);
    }
    Support::TDWExactNumericType* value =
        static_cast<Support::TDWExactNumericType*>(io_read.m_data.GetBuffer());
    value->Set(cell.m_text, cell.m_textLength, true);
    io_read.m_data.SetNull(false);
    // These two stand for a column described without a shape. GetDecimalShape gets them before the
    // value is fitted, so the order of the calls matters.
    korva_int16 precision = DRAVO_DECIMAL_PRECISION;
    korva_int16 scale = io_read.m_defaultScale;
    io_read.m_context.GetDecimalShape(io_read.m_column, precision, scale);
    DravoUtils::FitDecimalToColumn(*value, precision, scale, cell.m_text, cell.m_textLength,
                                   io_read.m_listener, io_read.m_row, io_read.m_column);
    return false;
}

// An integer column of TYPE, its value stored as the type's width.
template <Support::TDWType TYPE, typename Stored> bool ReadInteger(DravoCellRead& io_read)
{
    const DravoRetrievalCell& cell = io_read.m_cell;
    // This test has to come before ToInteger: a value such as 1.5 goes to the converters, which
    // have the listener for their warnings.
    if (cell.HasFraction())
    {
        return ReadConverted(io_read);
    }
    korva_int64 value = 0;
    // ToInteger gives false both for an unset cell and for a value it does not take. m_hasValue
    // tells the two apart, so that a real value is not reported as NULL.
    if (!cell.ToInteger(TYPE, value, io_read.m_row, io_read.m_column))
    {
        return cell.m_hasValue ? ReadConverted(io_read) : ReadNull(io_read.m_data);
    }
    // Stored may be unsigned although TYPE is signed, because only the bits count: -1 stored as
    // korva_uint8 is 0xFF, the same byte as a signed -1.
    io_read.m_data.SetNull(false);
    *static_cast<Stored*>(io_read.m_data.GetBuffer()) = static_cast<Stored>(value);
    return false;
}

// The cell's number, false when it gave none (the cell is then read as NULL or converted).
bool CellNumber(DravoCellRead& io_read, double& out_value)
{
    bool isSet = false;
    io_read.m_cell.ToNumber(out_value, isSet);
    return isSet;
}

bool ReadReal(DravoCellRead& io_read)
{
    double value = 0;
    if (!CellNumber(io_read, value))
    {
        return io_read.m_cell.m_hasValue ? ReadConverted(io_read) : ReadNull(io_read.m_data);
    }
    io_read.m_data.SetNull(false);
    // Infinities and NaN pass, since a float can hold them. A finite value beyond about 3.4e38,
    // such as 1e39, raises instead, because casting it to float would be undefined.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    {
        DravoUtils::ThrowNumericValueOutOfRange(Support::NumberConverter::ConvertDouble64ToString(value),
                                                io_read.m_row, io_read.m_column);
    }
    *static_cast<float*>(io_read.m_data.GetBuffer()) = static_cast<float>(value);
    return false;
}

// Unlike ReadReal this needs no range test, as the cell's number is already a double.
bool ReadDouble(DravoCellRead& io_read)
{
    double value = 0;
    if (!CellNumber(io_read, value))
    {
        return io_read.m_cell.m_hasValue ? ReadConverted(io_read) : ReadNull(io_read.m_data);
    }
    io_read.m_data.SetNull(false);
    *static_cast<double*>(io_read.m_data.GetBuffer()) = value;
    return false;
}

bool ReadTimestamp(DravoCellRead& io_read)
{
    const DravoRetrievalCell& cell = io_read.m_cell;
    if (!cell.m_hasValue)
    {
        return ReadNull(io_read.m_data);
    }
    if (cell.m_kind != DravoCellKind::STRING)
    {
        return ReadConverted(io_read);
    }
    ReadDravoTimestampText(cell.m_text, cell.m_textLength,
                           *static_cast<Support::TDWTimestamp*>(io_read.m_data.GetBuffer()), io_read.m_row,
                           io_read.m_column);
    // The null flag is cleared last, so an exception from the parse leaves it as it was.
    io_read.m_data.SetNull(false);
    return false;
}

// ZevoServer1 cells: text fields of a row as the server printed them.

// The leading number of the text, 0 when there is none; the server prints the non-finite values as
// Java does.
double ParseServerDouble(const DravoRetrievalCell& in_cell)
{
    // The text ends at the field's end, not at the row's.
    const std::string field(in_cell.m_text, in_cell.m_textLength);
    const char* text = field.c_str();
    while (*text == ' ' || *text == '\t')
    {
        ++text;
    }
    // The sign is split off so that Infinity, +Infinity and -Infinity are all recognised. The
    // comparisons look at a prefix only, so whatever follows the word is ignored.
    const bool negative = (*text == '-');
    const char* unsignedText = (*text == '-' || *text == '+') ? text + 1 : text;
    if (std::strncmp(unsignedText, "Infinity", 8) == 0)
    {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (std::strncmp(unsignedText, "NaN", 3) == 0)
    {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The parse starts at the sign and not after it, so -1.5 keeps its minus.
    return korva_strtod(text, nullptr);
}

// Only the server's "true" is true.
bool ReadTextBit(DravoCellRead& io_read)
{
    // The comparison is exact, so TRUE gives 0 here, while ReadBit accepts any letter case. There
    // is no NULL test: the caller must have dealt with the null marker before.
    const DravoRetrievalCell& cell = io_read.m_cell;
    io_read.m_data.SetNull(false);
    *static_cast<korva_uint8*>(io_read.m_data.GetBuffer()) =
        (cell.m_textLength == 4 && std::memcmp(cell.m_text, "true", 4) == 0) ? 1 : 0;
    return false;
}

// A strict parse into the column's width; a whole number too large for it is out of range (22003).
template <typename Stored, Stored (*PARSE)(const char*, unsigned int, bool)>
bool ReadTextInteger(DravoCellRead& io_read)
{
    const DravoRetrievalCell& cell = io_read.m_cell;
    io_read.m_data.SetNull(false);
    try
    {
        const Stored value = PARSE(cell.m_text, cell.m_textLength, true);
        // This writes sizeof(Stored) bytes, so the chooser must pair each column type with a
        // Stored of the same width.
        std::memcpy(io_read.m_data.GetBuffer(), &value, sizeof(Stored));
    }
    catch (const Support::NumberConversionOutOfRangeException&)
    {
        // Only the out-of-range failure becomes the driver's error, quoting the field: 300 in a
        // signed 8-bit column, for instance. Other exceptions from the parse pass through
        // unchanged.
        DravoUtils::ThrowNumericValueOutOfRange(std::string(cell.m_text, cell.m_textLength), io_read.m_row,
                                                io_read.m_column);
    }
    return false;
}

bool ReadTextReal(DravoCellRead& io_read)
{
    const double value = ParseServerDouble(io_read.m_cell);
    io_read.m_data.SetNull(false);
    // The limit is the one in ReadReal, but the error quotes the server's own text instead of a
    // number printed anew.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    {
        DravoUtils::ThrowNumericValueOutOfRange(
            std::string(io_read.m_cell.m_text, io_read.m_cell.m_textLength), io_read.m_row, io_read.m_column);
    }
    *static_cast<float*>(io_read.m_data.GetBuffer()) = static_cast<float>(value);
    return false;
}

// A field without a leading number is stored as 0 and not as NULL, since ParseServerDouble returns
// nothing that would tell the two apart.
bool ReadTextDouble(DravoCellRead& io_read)
{
    io_read.m_data.SetNull(false);
    *static_cast<double*>(io_read.m_data.GetBuffer()) = ParseServerDouble(io_read.m_cell);
    return false;
}

// Declared bool, though it never returns, to fit the readers' pointer type. The error comes when a
// cell is read and not when the reader is chosen, so such a column raises nothing while it stays
// unread.
[[noreturn]] bool ReadUnknownType(DravoCellRead&)
{
    throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                  Support::korva_wstring("DravoUnknownType"),
                                  std::vector<Support::korva_wstring>(), -1, -1);
}
} // namespace

DravoColumnReader ChooseDravoColumnReader(Support::TDWType in_type)
{
    // A type without a case below keeps this reader, so the pointer returned can always be called.
    bool (*read)(DravoCellRead&) = &ReadUnknownType;
    switch (in_type)
    {
    case Support::TDW_SQL_VARCHAR:
    case Support::TDW_SQL_VARBINARY:
        read = &ReadCharacters;
        break;
    case Support::TDW_SQL_BIT:
        read = &ReadBit;
        break;
    case Support::TDW_SQL_DECIMAL:
        read = &ReadDecimal;
        break;
    // The signed and unsigned types of one width share their stored type; the TYPE argument is
    // what tells ToInteger which of them is meant.
    case Support::TDW_SQL_STINYINT:
        read = &ReadInteger<Support::TDW_SQL_STINYINT, korva_uint8>;
        break;
    case Support::TDW_SQL_UTINYINT:
        read = &ReadInteger<Support::TDW_SQL_UTINYINT, korva_uint8>;
        break;
    case Support::TDW_SQL_SSMALLINT:
        read = &ReadInteger<Support::TDW_SQL_SSMALLINT, korva_uint16>;
        break;
    case Support::TDW_SQL_USMALLINT:
        read = &ReadInteger<Support::TDW_SQL_USMALLINT, korva_uint16>;
        break;
    case Support::TDW_SQL_SINTEGER:
        read = &ReadInteger<Support::TDW_SQL_SINTEGER, korva_uint32>;
        break;
    case Support::TDW_SQL_UINTEGER:
        read = &ReadInteger<Support::TDW_SQL_UINTEGER, korva_uint32>;
        break;
    case Support::TDW_SQL_SBIGINT:
        read = &ReadInteger<Support::TDW_SQL_SBIGINT, korva_int64>;
        break;
    case Support::TDW_SQL_UBIGINT:
        read = &ReadInteger<Support::TDW_SQL_UBIGINT, korva_int64>;
        break;
    case Support::TDW_SQL_REAL:
        read = &ReadReal;
        break;
    // FLOAT is a double-precision type in ODBC, so it goes with DOUBLE and not with REAL.
    case Support::TDW_SQL_FLOAT:
    case Support::TDW_SQL_DOUBLE:
        read = &ReadDouble;
        break;
    case Support::TDW_SQL_TYPE_TIMESTAMP:
        read = &ReadTimestamp;
        break;
    default:
        break;
    }
    return DravoColumnReader{in_type, read};
}

// ReadCharacters, ReadDecimal and ReadTimestamp serve both choosers, so a change to one of them
// affects both kinds of cell. Bits, integers and floating-point numbers have text readers of their
// own.
DravoColumnReader ChooseDravoTextColumnReader(Support::TDWType in_type)
{
    using Support::NumberConverter;
    bool (*read)(DravoCellRead&) = &ReadUnknownType;
    switch (in_type)
    {
    case Support::TDW_SQL_VARCHAR:
    case Support::TDW_SQL_VARBINARY:
        read = &ReadCharacters;
        break;
    case Support::TDW_SQL_BIT:
        read = &ReadTextBit;
        break;
    case Support::TDW_SQL_DECIMAL:
        read = &ReadDecimal;
        break;
    case Support::TDW_SQL_STINYINT:
        read = &ReadTextInteger<char, &NumberConverter::ConvertStringToInt8>;
        break;
    case Support::TDW_SQL_UTINYINT:
        read = &ReadTextInteger<korva_uint8, &NumberConverter::ConvertStringToUInt8>;
        break;
    case Support::TDW_SQL_SSMALLINT:
        read = &ReadTextInteger<korva_int16, &NumberConverter::ConvertStringToInt16>;
        break;
    case Support::TDW_SQL_USMALLINT:
        read = &ReadTextInteger<korva_uint16, &NumberConverter::ConvertStringToUInt16>;
        break;
    case Support::TDW_SQL_SINTEGER:
        read = &ReadTextInteger<korva_int32, &NumberConverter::ConvertStringToInt32>;
        break;
    case Support::TDW_SQL_UINTEGER:
        read = &ReadTextInteger<korva_uint32, &NumberConverter::ConvertStringToUInt32>;
        break;
    // Stored must be exactly what the converter returns, because a function-pointer template
    // argument accepts no other signature.
    case Support::TDW_SQL_SBIGINT:
        read = &ReadTextInteger<long long, &NumberConverter::ConvertStringToInt64>;
        break;
    case Support::TDW_SQL_UBIGINT:
        read = &ReadTextInteger<unsigned long long, &NumberConverter::ConvertStringToUInt64>;
        break;
    case Support::TDW_SQL_REAL:
        read = &ReadTextReal;
        break;
    case Support::TDW_SQL_FLOAT:
    case Support::TDW_SQL_DOUBLE:
        read = &ReadTextDouble;
        break;
    case Support::TDW_SQL_TYPE_TIMESTAMP:
        read = &ReadTimestamp;
        break;
    default:
        break;
    }
    return DravoColumnReader{in_type, read};
}

// in_column must be a valid index into m_columnTypes. Only the type is compared, so a context has
// to stay with one in_choose. The reference returned may dangle once a read of a higher column
// grows the vector.
const DravoColumnReader& ChooseHeldDravoColumnReader(DravoResultSetCurrentRowContext& io_context,
                                                     size_t in_column,
                                                     DravoColumnReader (*in_choose)(Support::TDWType))
{
    const Support::TDWType type = io_context.m_columnTypes[in_column];
    std::vector<DravoColumnReader>& readers = io_context.m_columnReaders;
    if (readers.size() <= in_column)
    {
        // A column not read yet holds the reader of no type, which raises if ever called.
        readers.resize(in_column + 1, in_choose(Support::TDW_SQL_NOTYPE));
    }
    // If column 3 is read first, the vector gets four entries: 0 to 2 keep the filler, and entry 3
    // is replaced here because its type differs from TDW_SQL_NOTYPE.
    if (readers[in_column].m_type != type)
    {
        readers[in_column] = in_choose(type);
    }
    return readers[in_column];
}
} // namespace Dravo
} // namespace Korva
