/*
 * Runs the optimizer passes over one statement in a fixed order: reordering, filter push-down,
 * then pass-down to the data store's handlers. The passes share nothing but the tree, which each
 * changes in place, so each starts from what the one before left. One property switches the first
 * two together and the factory alone decides the third, so either half can run without the other.
 * After each pass the driver may dump the tree as it stands at that moment.
 */
#include "sqlengine/AEOptimizer/AEKorvaOptimizer.h"

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AEOptimizer/AEFilterOptimizer.h"
#include "sqlengine/AEOptimizer/AEPassdownOpOptimizer.h"
#include "sqlengine/AEOptimizer/AEReorderer.h"
#include "sqlengine/AETree/AEGraphVizLog.h"
#include "sqlengine/AETree/AETreeLog.h"
#include "support/AttributeData.h"

#include <memory>
#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
// Each bit asks for the dump after one pass and is tested on its own, so bits combine: flags of
// 0xC dump after filter push-down and after pass-down, but not after reordering.
const korva_uint32 AE_LOG_POST_REORDER = 0x2;
const korva_uint32 AE_LOG_POST_OPTIMIZE = 0x4;
const korva_uint32 AE_LOG_POST_PASSDOWN = 0x8;
} // namespace

AEKorvaOptimizer::AEKorvaOptimizer(DSIExtOperationHandlerFactory* in_factory,
                                   DSIExtPassdownInformation* in_passdownInfo,
                                   DSIExtDataEngineContext* in_context, ICoercionHandler* in_coercionHandler)
    : m_factory(in_factory), m_passdownInfo(in_passdownInfo), m_context(in_context),
      m_coercionHandler(in_coercionHandler)
{
}

void AEKorvaOptimizer::Optimize(AEStatement* in_statement)
{
    const korva_wstring* reorder =
        m_context->GetProperty(DSIEXT_PROP_REORDER_AND_OPTIMIZE)->GetWStringValue();
    korva_uint32 flags = m_context->GetProperty(DSIEXT_PROP_AETREE_LOG_FLAGS)->GetUInt32Value();
    std::unique_ptr<AETreeLog> log;
    // Without flags no log object is made, and the null pointer makes each later dump call return
    // at once.
    if (0 != flags)
    {
        log.reset(new AETreeLog(korva_wstring("AETree.log")));
    }
    if ((nullptr != reorder) && (korva_wstring("Y") == *reorder))
    {
        AEReorderer reorderer(m_context);
        reorderer.Optimize(in_statement);
        DumpAfterPass(log.get(), flags, AE_LOG_POST_REORDER, "Post-ReOrder", "AETreePostReOrder.dot",
                      in_statement);

        AEFilterOptimizer filterOptimizer(m_context, m_passdownInfo, m_coercionHandler);
        filterOptimizer.Optimize(in_statement);
        DumpAfterPass(log.get(), flags, AE_LOG_POST_OPTIMIZE, "Post-Optimize", "AETreePostOptimize.dot",
                      in_statement);
    }
    if (nullptr != m_factory)
    {
        AEPassdownOpOptimizer passdown(m_factory);
        passdown.Optimize(in_statement);
        DumpAfterPass(log.get(), flags, AE_LOG_POST_PASSDOWN, "Post-Passdown", "AETreePostPassdown.dot",
                      in_statement);
    }
}

void AEKorvaOptimizer::DumpAfterPass(AETreeLog* in_log, korva_uint32 in_flags, korva_uint32 in_bit,
                                     const char* in_title, const char* in_dotFile, AEStatement* in_statement)
{
    if ((nullptr == in_log) || (0 == (in_flags & in_bit)))
    {
        return;
    }
    std::string line = std::string(in_title) + " " + std::string(58, '=');
    in_log->LogTrace("Korva::SQLEngine", "AEKorvaOptimizer", "Optimize", "%s", line.c_str());
    in_log->DumpToLog(in_statement);
    // The GraphViz flag only adds to a dump whose own bit is set; alone it writes no file, because
    // the check above has already returned.
    if (0 != (in_flags & DSIEXT_AETREE_LOG_GRAPHVIZ))
    {
        AEGraphVizLog graph{korva_wstring(in_dotFile)};
        graph.DumpToLog(in_statement);
    }
}

} // namespace SQLEngine
} // namespace Korva
