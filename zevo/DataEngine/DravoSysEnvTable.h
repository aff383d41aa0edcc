// ZEVO_SYSTEM.ZEVO_SYSTEM: the server's "set -v" settings as ENVKEY and ENVVALUE rows, followed by
// two rows the driver knows, the Zevo version and the distribution vendor.
#ifndef KORVA_DRAVO_DRAVOSYSENVTABLE_H
#define KORVA_DRAVO_DRAVOSYSENVTABLE_H

#include "zevo/DataEngine/DravoRowSetBuffer.h"
#include "zevo/DataEngine/DravoTable.h"

namespace Korva
{
namespace Dravo
{
constexpr const char* ENV_KEY_ZEVO_VERSION = "sys.env.zevo.version";
constexpr const char* ENV_KEY_ZEVO_DISTRIBUTION_VENDOR = "sys.env.zevo.distribution.vendor";

class DravoSysEnvTable : public DravoTable
{
public:
    DravoSysEnvTable(DravoStatement& in_statement, DravoSettings& in_settings,
                     DravoMetadataCache& in_metadataCache, const std::string& in_catalog,
                     const std::string& in_schema, const std::string& in_table);

    ~DravoSysEnvTable() override;

    // "set -v".
    void GenerateZevoQL(std::string& out_query) override;

protected:
    // The server's rows, then the local ones; a failing server query leaves only the local rows.
    bool MoveToNextRow() override;

private:
    DravoRowSetBuffer m_localRows;
    bool m_isReadingLocalRows;
};
} // namespace Dravo
} // namespace Korva

#endif
