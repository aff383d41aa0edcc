// A query block that the tree does not have but the generated text needs: a derived table the
// generator wraps around a node (a nested join, a union, a grouped block under DISTINCT).
#ifndef KORVA_SQLIZER_SQLIZERSYNTHETICQUERYSCOPE_H
#define KORVA_SQLIZER_SQLIZERSYNTHETICQUERYSCOPE_H

#include "zevo/SQLizer/SQLizerQueryScope.h"

#include <string>

namespace Korva
{
namespace SQLizer
{
class SQLizerSyntheticQueryScope : public SQLizerQueryScope
{
public:
    SQLizerSyntheticQueryScope(SQLizerQueryScopeManager* in_manager, SQLizerQueryScope* in_parent,
                               SQLEngine::AENode* in_rootNode, const std::string& in_corrName,
                               bool in_parenAroundQueryScope, bool in_parenAroundTableReferenceList);

    bool IsGenerateParenAroundQueryScope() const override { return m_parenAroundQueryScope; }
    bool IsGenerateParenAroundTableReferenceList() const override { return m_parenAroundTableReferenceList; }
    bool IsSyntheticQueryScope() const override { return true; }

    SQLEngine::AENode* GetRootNode() const { return m_rootNode; }
    void GetCorrName(std::string& out_name) const { out_name = m_corrName; }
    const std::string& GetCorrName() const { return m_corrName; }

    // The enclosing block writes DISTINCT in front of this derived table's select list.
    void GenerateDistinctInParentQueryScope() { m_distinctInParent = true; }
    bool IsGenerateDistinctInParentQueryScope() const { return m_distinctInParent; }

private:
    SQLEngine::AENode* m_rootNode;
    std::string m_corrName;
    bool m_distinctInParent = false;
    bool m_parenAroundQueryScope;
    bool m_parenAroundTableReferenceList;
};
} // namespace SQLizer
} // namespace Korva

#endif
