// The base of every builder: one parse construct in, one algebraic node out. Build lets the node
// accept the builder, whose visit stores the result; an owning result (AutoPtr) is handed over,
// a shared one (SharedPtr) is shared with the caller and kept until the next build.
#ifndef KORVA_SQLENGINE_AEBUILDERBASET_H
#define KORVA_SQLENGINE_AEBUILDERBASET_H

#include "sqlengine/AEBuilder/AEParseTreeVisitor.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
template <typename T, typename PtrT> class AEBuilderBaseT : public AEParseTreeVisitor
{
public:
    ~AEBuilderBaseT() override {}

    // A null node raises "InvalidArgument"; an earlier result is dropped first.
    PtrT Build(PSParseNode* in_node)
    {
        if (nullptr == in_node)
        {
            PSThrow::InvalidArgument("./AEBuilder/AEBuilderBaseT", __LINE__);
        }
        m_result = PtrT();
        in_node->AcceptVisitor(*this);
        return HandOver(m_result);
    }

protected:
    AEBuilderBaseT() {}

    PtrT m_result;

private:
    static Support::AutoPtr<T> HandOver(Support::AutoPtr<T>& io_result) { return io_result; }
    static Support::SharedPtr<T> HandOver(const Support::SharedPtr<T>& in_result) { return in_result; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
