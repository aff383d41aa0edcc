// What the three converter-table sources share: the value types each side's integer ids carry, and
// the filling of a row's eleven C integer columns or eight SQL integer columns with one family.
#ifndef KORVA_SUPPORT_CONVERTERTABLEFILL_H
#define KORVA_SUPPORT_CONVERTERTABLEFILL_H

#include "support/TypedDataWrapper/IntegerCvtChoice.h"
#include "support/TypedDataWrapper/TDWType.h"

namespace Korva
{
namespace Support
{
// The application's integers as the numeric families take them: SQLINTEGER is long.
struct CIntegerTypes
{
    typedef signed char I8;
    typedef unsigned char U8;
    typedef short I16;
    typedef unsigned short U16;
    typedef long I32;
    typedef unsigned long U32;
    typedef long long I64;
    typedef unsigned long long U64;
};

// The integers as the text and exact-decimal families and the SQL side take them.
struct PlainIntegerTypes
{
    typedef char I8;
    typedef unsigned char U8;
    typedef short I16;
    typedef unsigned short U16;
    typedef int I32;
    typedef unsigned int U32;
    typedef long long I64;
    typedef unsigned long long U64;
};

// Family<S, T> with its source fixed, for the fillers below.
template <template <typename, typename> class Family, typename S> struct FromSource
{
    template <typename T> using Cvt = Family<S, T>;
};

// The integer family of a pair as one template of two types.
template <typename S, typename T> using IntegerCvt = typename IntegerCvtChoice<S, T>::type;

// Putter::Put<Cvt>(table, source, target) stores the builder of Cvt in a cell.

// Puts Family<value type> into the C integer columns of row in_source; C_LONG only when asked.
template <typename Putter, template <typename> class Family, typename Types, typename Table>
void FillCIntegerColumns(Table& io_table, TDWType in_source, bool in_withLong)
{
    Putter::template Put<Family<typename Types::I8>>(io_table, in_source, TDW_SQL_C_STINYINT);
    Putter::template Put<Family<typename Types::U8>>(io_table, in_source, TDW_SQL_C_UTINYINT);
    Putter::template Put<Family<typename Types::U8>>(io_table, in_source, TDW_SQL_C_TINYINT);
    Putter::template Put<Family<typename Types::I64>>(io_table, in_source, TDW_SQL_C_SBIGINT);
    Putter::template Put<Family<typename Types::U64>>(io_table, in_source, TDW_SQL_C_UBIGINT);
    Putter::template Put<Family<typename Types::I16>>(io_table, in_source, TDW_SQL_C_SSHORT);
    Putter::template Put<Family<typename Types::I16>>(io_table, in_source, TDW_SQL_C_SHORT);
    Putter::template Put<Family<typename Types::U16>>(io_table, in_source, TDW_SQL_C_USHORT);
    Putter::template Put<Family<typename Types::I32>>(io_table, in_source, TDW_SQL_C_SLONG);
    if (in_withLong)
    {
        Putter::template Put<Family<typename Types::I32>>(io_table, in_source, TDW_SQL_C_LONG);
    }
    Putter::template Put<Family<typename Types::U32>>(io_table, in_source, TDW_SQL_C_ULONG);
}

// Puts Family<value type> into the eight SQL integer columns of row in_source.
template <typename Putter, template <typename> class Family, typename Table>
void FillSqlIntegerColumns(Table& io_table, TDWType in_source)
{
    Putter::template Put<Family<char>>(io_table, in_source, TDW_SQL_STINYINT);
    Putter::template Put<Family<unsigned char>>(io_table, in_source, TDW_SQL_UTINYINT);
    Putter::template Put<Family<short>>(io_table, in_source, TDW_SQL_SSMALLINT);
    Putter::template Put<Family<unsigned short>>(io_table, in_source, TDW_SQL_USMALLINT);
    Putter::template Put<Family<int>>(io_table, in_source, TDW_SQL_SINTEGER);
    Putter::template Put<Family<unsigned int>>(io_table, in_source, TDW_SQL_UINTEGER);
    Putter::template Put<Family<long long>>(io_table, in_source, TDW_SQL_SBIGINT);
    Putter::template Put<Family<unsigned long long>>(io_table, in_source, TDW_SQL_UBIGINT);
}
} // namespace Support
} // namespace Korva

#endif
