// Raising the engine's internal-fault exceptions with the parameters every parser and algebraic-tree
// class uses: the operation's name where there is one, the class or source path and the line.
#ifndef KORVA_SQLENGINE_PSTHROW_H
#define KORVA_SQLENGINE_PSTHROW_H

namespace Korva
{
namespace SQLEngine
{
class PSThrow
{
public:
    PSThrow() = delete;

    // SEInvalidArgumentException "InvalidArgument" [in_className, in_line].
    [[noreturn]] static void InvalidArgument(const char* in_className, int in_line);

    // SEInvalidOperationException "InvalidOperation" [in_operation, in_className, in_line].
    [[noreturn]] static void InvalidOperation(const char* in_operation, const char* in_className,
                                              int in_line);

    // SEInvalidParseTreeException "InvalidParseTree" [in_className, in_line].
    [[noreturn]] static void InvalidParseTree(const char* in_className, int in_line);
};

} // namespace SQLEngine
} // namespace Korva

#endif
