/*
 * Builds the tree node that serves both + and ||, which share one type derivation under the plus
 * lookup code. The constructor and UpdateMetadata leave the typing to the binary base and catch
 * its SQL error. If the node was written as ||, a refusal of the operand types is raised again
 * with the word for concatenation; other errors pass on unchanged.
 */
#include "SQLEngine/AETree/Value/AEAdd.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/SESqlErrorException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The tables name the addition's word for both uses of the operation; a refused || names what the
// statement wrote.
[[noreturn]] void RaiseAsConcatenation(const SESqlErrorException& in_error)
{
    const std::vector<Support::korva_wstring>& parameters = in_error.GetMessageParams();
    // The parameters may be indexed below only once both tests hold: the error is the one for
    // incompatible operands, and it carries exactly three parameters, the third being the
    // operation's word.
    if ((SESqlError(SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES).GetMsgKey() !=
         in_error.GetMessageKeyOrText()) ||
        (3 != parameters.size()))
    {
        throw in_error;
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INCOMPATIBLE_BINARY_OPERAND_TYPES),
                              {parameters[0], parameters[1], Support::korva_wstring(L"concatenation")});
}
} // namespace

AEAdd::AEAdd(ICoercionHandler* in_coercionHandler, Support::SharedPtr<AEValueExpr> in_left,
             Support::SharedPtr<AEValueExpr> in_right, bool in_isConcatenation)
    : AEBinaryValueExpr(in_coercionHandler, in_left, in_right), m_isConcatenation(in_isConcatenation)
{
    try
    {
        // The base constructor links the operands but derives no type, so this call has to follow
        // it.
        InitializeNewNode(AE_LUT_PLUS);
    }
    catch (const SESqlErrorException& e)
    {
        if (!m_isConcatenation)
        {
            throw;
        }
        RaiseAsConcatenation(e);
    }
}

AEAdd::AEAdd(const AEAdd& in_other)
    : AEBinaryValueExpr(in_other), m_isConcatenation(in_other.m_isConcatenation)
{
}

AEAdd::~AEAdd() {}

void AEAdd::AcceptVisitor(AENodeVisitor& in_visitor)
{
    in_visitor.VisitAdd(this);
}

AEAdd* AEAdd::Clone() const
{
    return new AEAdd(*this);
}

Support::korva_wstring AEAdd::GetLogString() const
{
    return Support::korva_wstring("AEAdd");
}

bool AEAdd::IsEquivalent(const AENode* in_other) const
{
    return IsEquivalentInEitherOrder(in_other);
}

bool AEAdd::UpdateMetadata(DSIExtDataEngineContext*)
{
    try
    {
        return AEBinaryValueExpr::UpdateMetadata(AE_LUT_PLUS);
    }
    catch (const SESqlErrorException& e)
    {
        if (!m_isConcatenation)
        {
            throw;
        }
        // This call never returns, so the bool method needs no return value after it.
        RaiseAsConcatenation(e);
    }
}

} // namespace SQLEngine
} // namespace Korva
