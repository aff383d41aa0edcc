// SQLGetTypeInfo for Zevo: the engine's type table cut down to the types Zevo has, under Zevo's
// names; BINARY, DECIMAL and TIMESTAMP only where the server's version offers them.
#ifndef KORVA_DRAVO_DRAVOTYPEINFOMETADATASOURCE_H
#define KORVA_DRAVO_DRAVOTYPEINFOMETADATASOURCE_H

#include "SQLEngine/DSIExtTypeInfoMetadataSource.h"

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace Dravo
{
struct DravoSettings;

class DravoTypeInfoMetadataSource : public SQLEngine::DSIExtTypeInfoMetadataSource
{
public:
    // Neither the log nor the settings is owned.
    DravoTypeInfoMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions, Support::ILogger& in_log,
                                DravoSettings& in_settings, bool in_isODBCV3);

    // 1 with the Zevo name for a type Zevo has, else 0.
    korva_int32 PrepareType(SQLEngine::SqlTypeInfo& io_typeInfo) override;

private:
    Support::ILogger& m_log;
    DravoSettings& m_settings;
};
} // namespace Dravo
} // namespace Korva

#endif
