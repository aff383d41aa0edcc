// What CREATE INDEX and DROP INDEX share: index names compare with regard to case only when the
// connection's identifier case is SQL_IC_SENSITIVE.
#ifndef KORVA_SQLENGINE_ETDDLSUPPORT_H
#define KORVA_SQLENGINE_ETDDLSUPPORT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/DSIExtIndexMetadata.h"
#include "support/AttributeData.h"

#include <sqlext.h>

namespace Korva
{
namespace SQLEngine
{
inline bool AreETIndexNamesCaseSensitive(DSIExtDataEngineContext* in_context)
{
    const Support::AttributeData* identifierCase = in_context->GetProperty(DSI::DSI_IDENTIFIER_CASE);
    return SQL_IC_SENSITIVE == (identifierCase->GetUInt32Value() & 0xFFFF);
}
} // namespace SQLEngine
} // namespace Korva

#endif
