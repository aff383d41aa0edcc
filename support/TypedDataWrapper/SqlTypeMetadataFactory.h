// Turns an ODBC SQL type code into a SqlTypeMetadata with the standard
// attributes of that type, re-applies them when a metadata changes its type,
// and switches the sign of the integer types. A data store can answer some
// types itself through the three hooks; the base hooks answer nothing.
#ifndef KORVA_SUPPORT_SQLTYPEMETADATAFACTORY_H
#define KORVA_SUPPORT_SQLTYPEMETADATAFACTORY_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWBufferOwnership.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadataFactory
{
public:
    SqlTypeMetadataFactory() = default;

    virtual ~SqlTypeMetadataFactory();

    // A data store's own metadata for a type, owned by the caller; the base returns null.
    virtual SqlTypeMetadata* CreateNewCustomSqlTypeMetadata(korva_int16 in_sqlType, bool in_isUnsigned,
                                                            TDWBufferOwnership in_ownership);

    // True when a data store has set the defaults of the type itself; the base returns false.
    virtual bool SetCustomTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata);

    // True when a data store has set the sign itself; the base returns false.
    virtual bool SetCustomTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned);

    // A new metadata with the standard defaults of the type, owned by the caller;
    // the hook's answer when it gives one. Throws "SQLTypeNotSupported" for a
    // code without defaults.
    SqlTypeMetadata* CreateNewSqlTypeMetadata(korva_int16 in_sqlType, bool in_isUnsigned,
                                              TDWBufferOwnership in_ownership);

    // Re-applies the defaults of a (new) type: the hook first, else the standard ones.
    void SetTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata);

    // Switches the sign; nothing when the metadata already has it.
    void SetTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned);

    // Fills every attribute of the type from the standard tables.
    void SetupStandardMetadata(SqlTypeMetadata& io_metadata, korva_int16 in_sqlType, bool in_isUnsigned,
                               TDWBufferOwnership in_ownership);

    // Re-fills a metadata for a (new) type and keeps the earlier values that
    // type keeps; code 0 and unknown codes throw "SQLTypeNotSupported".
    void SetStandardTypeDefaults(korva_int16 in_sqlType, SqlTypeMetadata& io_metadata);

    // Sets the sign and, for the integer types, the signed or unsigned variant.
    void SetStandardTypeSign(SqlTypeMetadata& io_metadata, bool in_isUnsigned);

private:
    SqlTypeMetadataFactory(const SqlTypeMetadataFactory&) = delete;
    SqlTypeMetadataFactory& operator=(const SqlTypeMetadataFactory&) = delete;
};
} // namespace Support
} // namespace Korva

#endif
