#include "zevo/SQLizer/SQLizerSyntheticQueryScope.h"

namespace Korva
{
namespace SQLizer
{
SQLizerSyntheticQueryScope::SQLizerSyntheticQueryScope(
    SQLizerQueryScopeManager* in_manager, SQLizerQueryScope* in_parent, SQLEngine::AENode* in_rootNode,
    const std::string& in_corrName, bool in_parenAroundQueryScope, bool in_parenAroundTableReferenceList)
    : SQLizerQueryScope(in_manager, in_parent), m_rootNode(in_rootNode), m_corrName(in_corrName),
      m_parenAroundQueryScope(in_parenAroundQueryScope),
      m_parenAroundTableReferenceList(in_parenAroundTableReferenceList)
{
}
} // namespace SQLizer
} // namespace Korva
