/*
 * Builds the row store's exceptions so that each carries its parameters in a fixed order. Location
 * turns a source file and line into two strings, which the argument and logic errors pass on as
 * they are and the operation error extends; a cancellation carries no location.
 */
#include "sqlengine/Execution/ETRowStoreErrors.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "SQLEngine/SEInvalidOperationException.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlEngineException.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

namespace
{
std::vector<korva_wstring> Location(const char* in_file, korva_int32 in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_file));
    params.push_back(korva_wstring(std::to_string(in_line).c_str()));
    return params;
}
} // namespace

void ThrowETInvalidArgument(const char* in_file, korva_int32 in_line)
{
    throw SEInvalidArgumentException(korva_wstring("InvalidArgument"), Location(in_file, in_line));
}

void ThrowETInvalidOperation(const char* in_operation, const char* in_file, korva_int32 in_line)
{
    std::vector<korva_wstring> params = Location(in_file, in_line);
    // The operation goes in front of the location, so the parameters read operation, file, line,
    // for example "Move", "ETSortedTemporaryTable", "1271".
    params.insert(params.begin(), korva_wstring(in_operation));
    throw SEInvalidOperationException(korva_wstring("InvalidOperation"), params);
}

void ThrowETLogicError(const char* in_file, korva_int32 in_line)
{
    throw SELogicErrorException(korva_wstring("LogicError"), Location(in_file, in_line));
}

void ThrowETOperationCanceled()
{
    throw SESqlEngineException(DIAG_HY008, korva_wstring("OperationCanceled"), -1, -1);
}
} // namespace SQLEngine
} // namespace Korva
