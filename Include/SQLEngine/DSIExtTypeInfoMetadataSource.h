// SQLGetTypeInfo: a built-in table of the ODBC SQL types, each offered to the data store's
// PrepareType, which may adjust the row, drop it or ask for another row of the same type.
#ifndef KORVA_SQLENGINE_DSIEXTTYPEINFOMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTTYPEINFOMETADATASOURCE_H

#include "SQLEngine/SqlTypeInfo.h"
#include "dsi/Catalog/DSIMetadataSource.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtTypeInfoMetadataSource : public DSI::DSIMetadataSource
{
public:
    // in_isODBCV3 picks the date and time codes 91 to 93 over 9 to 11.
    DSIExtTypeInfoMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions, bool in_isODBCV3);

    // Later moves answer false.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    // Fills the row of a data-store type; a store that adds user types overrides it.
    virtual void InitializeUserDataType(korva_uint16 in_userDataType, SqlTypeInfo& io_typeInfo);

    // 0 drops the row, 1 emits it, any other value emits it and asks for the same type again.
    virtual korva_int32 PrepareType(SqlTypeInfo& io_typeInfo) = 0;

    // Every field at its default.
    static void ResetType(SqlTypeInfo& io_typeInfo);

    // The built-in row of the type; a type outside the table is an invalid argument.
    static void InitializeSqlType(korva_int16 in_sqlType, SqlTypeInfo& io_typeInfo);

    // Offers a data-store type after the built-in ones; call before the first move.
    void AddUserDataType(korva_uint16 in_userDataType);

    // The built-in type codes in the order offered.
    const std::vector<korva_int16>& GetSqlTypes() const { return m_sqlTypes; }

private:
    std::vector<korva_int16> m_sqlTypes;
    std::vector<korva_uint16> m_userDataTypes;
    size_t m_sqlTypePosition;
    size_t m_userDataTypePosition;
    SqlTypeInfo m_typeInfo;
    bool m_isStarted;
    bool m_isRepeat;
};
} // namespace SQLEngine
} // namespace Korva

#endif
