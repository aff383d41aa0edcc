// What execution-time code (optimizer, materializer, execution tree) needs of one query executor:
// the shared data-engine context, the executor, the pass-down objects, the warning listener of the
// current execution and the cancel flag, which a cancel request sets from another thread.
#ifndef KORVA_SQLENGINE_DSIEXTEXECUTORCONTEXT_H
#define KORVA_SQLENGINE_DSIEXTEXECUTORCONTEXT_H

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "support/SharedPtr.h"

#include <atomic>

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace SQLEngine
{
class DSIExtOperationHandlerFactory;
class DSIExtPassdownInformation;
class DSIExtQueryExecutor;

class DSIExtExecutorContext
{
public:
    // Takes its own reference to the context; a null context raises "InvalidArgument".
    DSIExtExecutorContext(Support::SharedPtr<DSIExtDataEngineContext> in_context,
                          DSIExtQueryExecutor* in_executor);

    virtual ~DSIExtExecutorContext();

    DSIExtDataEngineContext* GetDataEngineContext() const { return m_context.Get(); }

    DSIExtQueryExecutor* GetExecutor() const { return m_executor; }

    DSIExtOperationHandlerFactory* GetOperationHandlerFactory() const { return m_operationHandlerFactory; }

    DSIExtPassdownInformation* GetPassdownInformation() const { return m_passdownInformation; }

    // None until the first execution hands its listener over.
    Support::IWarningListener* GetWarningListener() const { return m_warningListener; }

    // The setters replace the member; nothing is deleted.
    void SetOperationHandlerFactory(DSIExtOperationHandlerFactory* in_factory)
    {
        m_operationHandlerFactory = in_factory;
    }
    void SetPassdownInformation(DSIExtPassdownInformation* in_information)
    {
        m_passdownInformation = in_information;
    }
    void SetWarningListener(Support::IWarningListener* in_listener) { m_warningListener = in_listener; }

    void SetIsCanceled(bool in_isCanceled) { m_isCanceled.store(in_isCanceled); }

    // The flag itself: long loops keep the reference and poll it.
    std::atomic<bool>& IsCanceled() { return m_isCanceled; }

private:
    DSIExtExecutorContext(const DSIExtExecutorContext&) = delete;
    DSIExtExecutorContext& operator=(const DSIExtExecutorContext&) = delete;

    Support::SharedPtr<DSIExtDataEngineContext> m_context;
    DSIExtOperationHandlerFactory* m_operationHandlerFactory;
    DSIExtPassdownInformation* m_passdownInformation;
    Support::IWarningListener* m_warningListener;
    DSIExtQueryExecutor* m_executor;
    std::atomic<bool> m_isCanceled;
};
} // namespace SQLEngine
} // namespace Korva

#endif
