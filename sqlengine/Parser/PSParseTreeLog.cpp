#include "sqlengine/Parser/PSParseTreeLog.h"

#include "SQLEngine/Parser/PSParseNode.h"
#include "sqlengine/Parser/PSParseTreeLogVisitor.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
PSParseTreeLog::PSParseTreeLog(const Support::korva_wstring& in_fileName) : SETreeLog(in_fileName) {}

PSParseTreeLog::~PSParseTreeLog() {}

void PSParseTreeLog::DumpParseTreeToLog(PSParseNode* in_node)
{
    PSParseTreeLogVisitor visitor(this);
    std::vector<PSParseNode*> pending(1, in_node);
    while (!pending.empty())
    {
        PSParseNode* node = pending.back();
        pending.pop_back();
        node->AcceptVisitor(visitor);
        if (PS_DT_NON_TERMINAL != node->GetDataType())
        {
            continue;
        }
        // Last child first, so that the first child comes off next.
        for (korva_uint32 i = node->GetChildCount(); i > 0; --i)
        {
            pending.push_back(node->GetChild(i - 1));
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
