/*
 * Types ZevoServer1 columns for ODBC and joins the statement runner to a ThriftZevo wire. The wire
 * calls back into DescribeField for result and catalog columns alike, so both report a type the
 * same way. Calls to the server are left to the base runner and the wire.
 */
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"

#include "ThriftZevo_types.h"
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.h"

#include <cstdio>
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

DravoColumnDescription DravoThriftZevoClient::DescribeField(const ZS1::FieldSchema& in_field)
{
    DravoColumnDescription description;
    description.m_name = in_field.name;
    int precision = -1;
    int scale = -1;
    char end = 0;
    // The prefix test runs first, so the offset of 8 stays inside the string. "decimal(10,2)"
    // reads as 10, 2 and ')'.
    const bool isSized = (0 == in_field.type.compare(0, 8, "decimal(")) &&
                         (3 == std::sscanf(in_field.type.c_str() + 8, "%d,%d%c", &precision, &scale, &end)) &&
                         (')' == end);
    const auto it = ZEVO_TYPE_TO_SQL_TYPE_MAP.find(isSized ? std::string("decimal") : in_field.type);
    description.m_sqlType = (it == ZEVO_TYPE_TO_SQL_TYPE_MAP.end()) ? SQL_VARCHAR : it->second;
    // A bare "decimal" still maps to SQL_DECIMAL, its precision and scale left as constructed.
    if (isSized)
    {
        description.m_precision = precision;
        description.m_scale = scale;
    }
    return description;
}

// The runner takes ownership of the wire, which keeps references to the log, settings and factory:
// these must outlive the client.
DravoThriftZevoClient::DravoThriftZevoClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                             Support::IWarningListener& in_warningListener,
                                             Support::IWarningListener* in_statementWarningListener,
                                             IDravoTransportFactory& in_factory)
    : DravoStatementRunner(in_log, in_settings, in_warningListener, in_statementWarningListener, true,
                           std::make_unique<DravoThriftZevoWire>(in_log, in_settings, in_factory))
{
}
} // namespace Dravo
} // namespace Korva
