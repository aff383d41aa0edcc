// The algebraic-tree text log: a file log of its own that appends a tree one node per line,
// indented by depth, whatever the driver-wide log level.
#ifndef KORVA_SQLENGINE_AETREELOG_H
#define KORVA_SQLENGINE_AETREELOG_H

#include "sqlengine/SETreeLog.h"

namespace Korva
{
namespace SQLEngine
{
class AENode;

class AETreeLog : public SETreeLog
{
public:
    // The file in_fileName in the log folder, appended to, at level TRACE, for the engine's
    // namespace only.
    explicit AETreeLog(const Support::korva_wstring& in_fileName);

    ~AETreeLog() override;

    // Writes the tree below in_root in pre-order; a null root raises "InvalidArgument".
    virtual void DumpToLog(AENode* in_root);
};

} // namespace SQLEngine
} // namespace Korva

#endif
