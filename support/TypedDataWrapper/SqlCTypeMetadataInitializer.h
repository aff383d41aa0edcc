// Fills an application-side type description with the standard attributes of an
// ODBC C type code, and re-fills it when an application value changes its C type.
#ifndef KORVA_SUPPORT_SQLCTYPEMETADATAINITIALIZER_H
#define KORVA_SUPPORT_SQLCTYPEMETADATAINITIALIZER_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"

namespace Korva
{
namespace Support
{
class SqlCTypeMetadataInitializer
{
public:
    // Writes the defaults of in_sqlCType. With in_full the identity is reset
    // first: the C type, the type-class flags, the requires-precision flag and
    // the encoding. Throws InvalidArgumentException for a code without defaults.
    static void SetupNewSqlCTypeMetadata(korva_int16 in_sqlCType, SqlCTypeMetadata& io_metadata,
                                         bool in_full);

    // Moves a metadata to another (or the same) C type and puts back the scale,
    // length and precision that the new type keeps from the old values.
    static void ResetTypeDefaults(korva_int16 in_sqlCType, SqlCTypeMetadata& io_metadata);

    // The defaults shared by the intervals without seconds.
    static void SetupIntervalMetadata(SqlCTypeMetadata& io_metadata);

    // The defaults shared by the intervals with seconds; also sets the
    // driver-manager encoding.
    static void SetupIntervalSecondsMetadata(SqlCTypeMetadata& io_metadata);

private:
    SqlCTypeMetadataInitializer() = delete;
};
} // namespace Support
} // namespace Korva

#endif
