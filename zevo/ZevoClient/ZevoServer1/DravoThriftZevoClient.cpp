#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"

#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace Dravo
{
const std::map<std::string, korva_int16> DravoThriftZevoClient::ZEVO_TYPE_TO_SQL_TYPE_MAP = {
    {"string", SQL_VARCHAR},   {"boolean", SQL_BIT},     {"double", SQL_DOUBLE},
    {"float", SQL_REAL},       {"tinyint", SQL_TINYINT}, {"smallint", SQL_SMALLINT},
    {"int", SQL_INTEGER},      {"bigint", SQL_BIGINT},   {"timestamp", SQL_TYPE_TIMESTAMP},
    {"binary", SQL_VARBINARY}, {"decimal", SQL_DECIMAL}};

DravoThriftZevoClient::DravoThriftZevoClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                             Support::IWarningListener& in_warningListener,
                                             Support::IWarningListener* in_statementWarningListener,
                                             DravoZevoClientFactory& in_factory)
    : DravoStatementRunner(in_log, in_settings, in_warningListener, in_statementWarningListener, true,
                           std::make_unique<DravoThriftZevoWire>(in_log, in_settings, in_factory))
{
}
} // namespace Dravo
} // namespace Korva
