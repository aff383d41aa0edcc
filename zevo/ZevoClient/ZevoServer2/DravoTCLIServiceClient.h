// The ZevoServer2 client: the statement runner the rest of the driver uses over the TCLIService
// protocol V1 wire (DravoTCLIServiceWire), and the protocol's status and type tables.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H
#define KORVA_DRAVO_DRAVOTCLISERVICECLIENT_H

#include "TCLIService_types.h"
#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Rows/DravoColumnDescription.h"
#include "zevo/ZevoClient/Runner/DravoStatementRunner.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
class DravoTCLIServiceSession;
class IDravoTransportFactory;
struct DravoSettings;

class DravoTCLIServiceClient : public DravoStatementRunner
{
public:
    // in_statementWarningListener is null for the connection client; nothing is opened here. A
    // client given a session shares its transport and session; otherwise it has its own.
    DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                           Support::IWarningListener& in_warningListener,
                           Support::IWarningListener* in_statementWarningListener,
                           IDravoTransportFactory& in_factory,
                           std::shared_ptr<DravoTCLIServiceSession> in_session = nullptr);

    // The status as one text, for logs and messages.
    static std::string LogTStatusToString(const CLI::TStatus& in_status);

    // Raises the error of a status other than SUCCESS.
    static void ThrowOnNotSuccess(const CLI::TStatus& in_status, const std::string& in_operation,
                                  Support::ILogger& in_log);

    // One description per column of a result schema, typed by the column's primitive type
    // (VARCHAR when it has none or one the driver has no SQL type for); a type id the protocol
    // does not define is refused. Beside the catalog calls.
    static void DescribeResultColumns(const CLI::TTableSchema& in_schema,
                                      std::vector<DravoColumnDescription>& out_columns);

    // TCLIService type id to ODBC SQL type code, for result columns. Beside the catalog calls.
    static const std::map<int, korva_int16> ZEVO_TYPE_TO_SQL_TYPE_MAP;

    // JDBC type code to ODBC SQL type code, for table columns. Beside the catalog calls.
    static const std::map<int, korva_int16> JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP;
};
} // namespace Dravo
} // namespace Korva

#endif
