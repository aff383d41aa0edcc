// The parse-tree log: a file log of its own that writes a parse tree one node per line, indented
// by depth, whatever the driver-wide log level.
#ifndef KORVA_SQLENGINE_PSPARSETREELOG_H
#define KORVA_SQLENGINE_PSPARSETREELOG_H

#include "sqlengine/SETreeLog.h"

namespace Korva
{
namespace SQLEngine
{
class PSParseNode;

class PSParseTreeLog : public SETreeLog
{
public:
    // The file in_fileName in the log folder, at level TRACE, for the engine's namespace only.
    explicit PSParseTreeLog(const Support::korva_wstring& in_fileName);

    ~PSParseTreeLog() override;

    // Writes in_node and everything below it, in pre-order.
    virtual void DumpParseTreeToLog(PSParseNode* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
