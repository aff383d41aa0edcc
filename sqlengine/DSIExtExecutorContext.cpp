/*
 * Binds one query executor to the shared data-engine context for the length of its executions.
 * Everything but those two starts out null or not canceled, and is filled in later through the
 * setters.
 */
#include "sqlengine/DSIExtExecutorContext.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtExecutorContext::DSIExtExecutorContext(Support::SharedPtr<DSIExtDataEngineContext> in_context,
                                             DSIExtQueryExecutor* in_executor)
    : m_context(in_context), m_operationHandlerFactory(nullptr), m_passdownInformation(nullptr),
      m_warningListener(nullptr), m_executor(in_executor), m_isCanceled(false)
{
    // Checked after the member has taken its reference, so a null context is refused before any
    // caller can reach GetDataEngineContext().
    if (m_context.IsNull())
    {
        PSThrow::InvalidArgument("DSIExtExecutorContext", __LINE__);
    }
}

DSIExtExecutorContext::~DSIExtExecutorContext() {}
} // namespace SQLEngine
} // namespace Korva
