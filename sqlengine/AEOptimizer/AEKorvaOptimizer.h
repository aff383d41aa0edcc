// The optimizer driver of the engine road: for one statement it reorders cross joins and pushes
// filters down when the data-engine property asks for it, offers operations to the data store's
// handlers when there is a handler factory, and writes the tree dumps the log property asks for.
#ifndef KORVA_SQLENGINE_AEKORVAOPTIMIZER_H
#define KORVA_SQLENGINE_AEKORVAOPTIMIZER_H

#include "sqlengine/AEOptimizer/AEOptimizer.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
class AETreeLog;
class DSIExtDataEngineContext;
class DSIExtOperationHandlerFactory;
class DSIExtPassdownInformation;
class ICoercionHandler;

class AEKorvaOptimizer : public AEOptimizer
{
public:
    // Nothing is owned. The factory may be null (no pass-down); the coercion handler types the
    // comparisons NOT push-down rewrites, the engine's default when null.
    AEKorvaOptimizer(DSIExtOperationHandlerFactory* in_factory, DSIExtPassdownInformation* in_passdownInfo,
                     DSIExtDataEngineContext* in_context, ICoercionHandler* in_coercionHandler = nullptr);

    // Runs the passes over the statement's tree in place.
    void Optimize(AEStatement* in_statement) override;

private:
    // The title line and tree dump after a pass, and its GraphViz file when asked for.
    void DumpAfterPass(AETreeLog* in_log, korva_uint32 in_flags, korva_uint32 in_bit, const char* in_title,
                       const char* in_dotFile, AEStatement* in_statement);

    DSIExtOperationHandlerFactory* m_factory;
    DSIExtPassdownInformation* m_passdownInfo;
    DSIExtDataEngineContext* m_context;
    ICoercionHandler* m_coercionHandler;
};

} // namespace SQLEngine
} // namespace Korva

#endif
