// A procedure call as its builder resolves it: the data store's procedure, the argument list and
// whether the call has a return-value marker ({? = call ...}).
#ifndef KORVA_SQLENGINE_AEPROCCALLINFO_H
#define KORVA_SQLENGINE_AEPROCCALLINFO_H

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
struct AEProcCallInfo
{
    Support::SharedPtr<DSIExtProcedure> m_procedure;
    Support::AutoPtr<AEValueList> m_arguments;
    bool m_hasReturnValue = false;
};

} // namespace SQLEngine
} // namespace Korva

#endif
