/*
 * Builds the exception for a broken algebraic tree and gives Raise as the short way to throw it
 * with the place that noticed.
 */
#include "sqlengine/AETree/AEInvalidAetException.h"

#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
// The extern declaration in the header gives this const external linkage; without it the name
// would be local.
const Support::korva_wstring AE_EK_INVALID_AET("InvalidAET");

AEInvalidAetException::AEInvalidAetException(const Support::korva_wstring& in_msgKey,
                                             const std::vector<Support::korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, in_msgParams, -1, -1)
{
}

AEInvalidAetException::~AEInvalidAetException() {}

void AEInvalidAetException::Raise(const char* in_sourcePath, int in_line)
{
    throw AEInvalidAetException(AE_EK_INVALID_AET,
                                {Support::korva_wstring(in_sourcePath),
                                 Support::NumberConverter::ConvertIntNativeToWString(in_line)});
}

} // namespace SQLEngine
} // namespace Korva
