/*
 * Builds and throws the parser's exceptions, so control never comes back to the caller, and checks
 * can go on to use the value they tested. The line is passed in because __LINE__ expanded here
 * would name this file's line.
 */
#include "SQLEngine/Parser/PSThrow.h"

#include "SQLEngine/SEInvalidArgumentException.h"
#include "SQLEngine/SEInvalidOperationException.h"
#include "sqlengine/SEInvalidParseTreeException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::NumberConverter;

void PSThrow::InvalidArgument(const char* in_className, int in_line)
{
    throw SEInvalidArgumentException(
        Support::SI_EK_INVALID_ARG,
        {korva_wstring(in_className), NumberConverter::ConvertIntNativeToWString(in_line)});
}

// The message parameters go in a fixed order: operation, class name, then line as text.
void PSThrow::InvalidOperation(const char* in_operation, const char* in_className, int in_line)
{
    throw SEInvalidOperationException(Support::SI_EK_INVALID_OPR,
                                      {korva_wstring(in_operation), korva_wstring(in_className),
                                       NumberConverter::ConvertIntNativeToWString(in_line)});
}

void PSThrow::InvalidParseTree(const char* in_className, int in_line)
{
    throw SEInvalidParseTreeException(
        SE_EK_INVALID_PT, {korva_wstring(in_className), NumberConverter::ConvertIntNativeToWString(in_line)});
}

} // namespace SQLEngine
} // namespace Korva
