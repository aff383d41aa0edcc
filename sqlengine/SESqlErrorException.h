// An SQL error of the engine: a kind of SESqlError's table, optionally with message parameters.
#ifndef KORVA_SQLENGINE_SESQLERROREXCEPTION_H
#define KORVA_SQLENGINE_SESQLERROREXCEPTION_H

#include "sqlengine/SESqlEngineException.h"
#include "sqlengine/SESqlError.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class SESqlErrorException : public SESqlEngineException
{
public:
    // State HY000, row and column -1.
    SESqlErrorException(const Support::korva_wstring& in_msgKey,
                        const std::vector<Support::korva_wstring>& in_msgParams);
    explicit SESqlErrorException(const Support::korva_wstring& in_msgKey);

    // The error's state, key, row and column.
    SESqlErrorException(const SESqlError& in_error, const std::vector<Support::korva_wstring>& in_msgParams);
    explicit SESqlErrorException(const SESqlError& in_error);

    ~SESqlErrorException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
