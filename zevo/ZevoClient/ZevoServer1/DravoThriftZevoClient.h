// The ZevoServer1 client: the statement runner over the ThriftZevo wire (DravoThriftZevoWire). Rows
// arrive as tab-separated text and result columns as Zevo type names; its row reader splits the
// rows and converts each value on request.
#ifndef KORVA_DRAVO_DRAVOTHRIFTZEVOCLIENT_H
#define KORVA_DRAVO_DRAVOTHRIFTZEVOCLIENT_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoColumnDescription.h"
#include "zevo/ZevoClient/Runner/DravoStatementRunner.h"

#include <map>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
namespace ZS1
{
class FieldSchema;
}
class IDravoTransportFactory;
struct DravoSettings;

class DravoThriftZevoClient : public DravoStatementRunner
{
public:
    // in_statementWarningListener is null for the connection client. The service client is built
    // here; its transport stays closed until the first remote call.
    DravoThriftZevoClient(Support::ILogger& in_log, DravoSettings& in_settings,
                          Support::IWarningListener& in_warningListener,
                          Support::IWarningListener* in_statementWarningListener,
                          IDravoTransportFactory& in_factory);

    // Zevo type name to ODBC SQL type code; any other name is VARCHAR.
    static const std::map<std::string, korva_int16> ZEVO_TYPE_TO_SQL_TYPE_MAP;

    // A column of the server's schema, typed by its Zevo type name; a decimal with the
    // "(precision,scale)" its type names.
    static DravoColumnDescription DescribeField(const ZS1::FieldSchema& in_field);
};
} // namespace Dravo
} // namespace Korva

#endif
