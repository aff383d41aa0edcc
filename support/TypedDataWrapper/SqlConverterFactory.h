// Hands out the converter for a source and a target value: a data store's custom hook
// first, else the builder in the table cell of the pair's two type ids. An empty cell
// means the system does not convert between the two types.
#ifndef KORVA_SUPPORT_SQLCONVERTERFACTORY_H
#define KORVA_SUPPORT_SQLCONVERTERFACTORY_H

#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlCData;
class SqlCTypeMetadata;
class SqlData;
class SqlTypeMetadata;

// Builders make a new converter for the metadata of the two sides.
typedef AutoPtr<ISqlToCConverter> (*SqlToCConverterBuilder)(const SqlTypeMetadata& in_source,
                                                            const SqlCTypeMetadata& in_target);
typedef AutoPtr<ISqlToSqlConverter> (*SqlToSqlConverterBuilder)(const SqlTypeMetadata& in_source,
                                                                const SqlTypeMetadata& in_target);
typedef AutoPtr<ICToSqlConverter> (*CToSqlConverterBuilder)(const SqlCTypeMetadata& in_source,
                                                            const SqlTypeMetadata& in_target);

class SqlConverterFactory
{
public:
    // Rows and columns of each table: the type ids 0..77.
    static const int TABLE_SIZE = 78;

    // Clears the three tables, then fills every supported pair.
    SqlConverterFactory();

    virtual ~SqlConverterFactory();

    // A data store's own converter for a pair; the base answers nothing.
    virtual AutoPtr<ISqlToCConverter> CreateNewCustomSqlToCConverter(const SqlData& in_source,
                                                                     const SqlCData& in_target,
                                                                     IWarningListener* in_listener);

    virtual AutoPtr<ICToSqlConverter> CreateNewCustomCToSqlConverter(const SqlCData& in_source,
                                                                     const SqlData& in_target,
                                                                     IWarningListener* in_listener);

    virtual AutoPtr<ISqlToSqlConverter> CreateNewCustomSqlToSqlConverter(const SqlData& in_source,
                                                                         const SqlData& in_target,
                                                                         IWarningListener* in_listener);

    // A new converter of a SQL value into an application buffer, owned by the caller.
    // Throws InvalidTypeConversionException when the pair has no converter.
    AutoPtr<ISqlToCConverter> CreateNewSqlToCConverter(const SqlData& in_source, const SqlCData& in_target,
                                                       IWarningListener* in_listener);

    // A new converter of an application buffer into a SQL value, owned by the caller.
    AutoPtr<ICToSqlConverter> CreateNewCToSqlConverter(const SqlCData& in_source, const SqlData& in_target,
                                                       IWarningListener* in_listener);

    // A new converter of a SQL value into another SQL value, owned by the caller.
    AutoPtr<ISqlToSqlConverter> CreateNewSqlToSqlConverter(const SqlData& in_source, const SqlData& in_target,
                                                           IWarningListener* in_listener);

    // Row = source type id, column = target type id; null for no converter. Read directly by
    // the ODBC layer's conversion checks.
    SqlToCConverterBuilder m_sqlToCTable[TABLE_SIZE][TABLE_SIZE];
    SqlToSqlConverterBuilder m_sqlToSqlTable[TABLE_SIZE][TABLE_SIZE];
    CToSqlConverterBuilder m_cToSqlTable[TABLE_SIZE][TABLE_SIZE];

private:
    SqlConverterFactory(const SqlConverterFactory&) = delete;
    SqlConverterFactory& operator=(const SqlConverterFactory&) = delete;
};
} // namespace Support
} // namespace Korva

#endif
