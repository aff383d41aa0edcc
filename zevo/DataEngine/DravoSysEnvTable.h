// ZEVO_SYSTEM.ZEVO_SYSTEM: the server's "set -v" settings as ENVKEY and ENVVALUE rows, followed by
// two rows the driver knows, the Zevo version and the distribution vendor.
#ifndef KORVA_DRAVO_DRAVOSYSENVTABLE_H
#define KORVA_DRAVO_DRAVOSYSENVTABLE_H

#include "zevo/DataEngine/DravoTable.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"

#include <exception>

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

    // Lets a failing server query leave only the local rows, for the connect's look at the
    // server, which must not fail for it. A query of the table fails with the server's error.
    void SetServerRowsOptional(bool in_optional) { m_isServerRowsOptional = in_optional; }

    // What left the server's rows out, when they were optional; null while nothing did.
    const std::exception_ptr& GetServerRowsFailure() const { return m_serverRowsFailure; }

protected:
    // The server's rows, then the local ones. A failing server query raises its error (a table
    // with some of its rows is no answer), unless the server's rows are optional: then only the
    // local rows follow.
    bool MoveToNextRow() override;

private:
    DravoRowSetBuffer m_localRows;
    bool m_isReadingLocalRows;
    bool m_isServerRowsOptional = false;
    std::exception_ptr m_serverRowsFailure;
};
} // namespace Dravo
} // namespace Korva

#endif
