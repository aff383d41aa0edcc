// An algebraic tree that breaks the engine's own rules ("InvalidAET": source path, line).
#ifndef KORVA_SQLENGINE_AEINVALIDAETEXCEPTION_H
#define KORVA_SQLENGINE_AEINVALIDAETEXCEPTION_H

#include "sqlengine/SESqlEngineException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
// "InvalidAET".
extern const Support::korva_wstring AE_EK_INVALID_AET;

class AEInvalidAetException : public SESqlEngineException
{
public:
    // State HY000, the engine's component, row and column -1.
    AEInvalidAetException(const Support::korva_wstring& in_msgKey,
                          const std::vector<Support::korva_wstring>& in_msgParams);

    ~AEInvalidAetException() override;

    // Raises "InvalidAET" with the source path and the line.
    [[noreturn]] static void Raise(const char* in_sourcePath, int in_line);
};

} // namespace SQLEngine
} // namespace Korva

#endif
