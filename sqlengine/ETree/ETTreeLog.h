// The execution-tree text log ("ETree.log"): a tree one node per line, indented by depth,
// whatever the driver-wide log level.
#ifndef KORVA_SQLENGINE_ETTREELOG_H
#define KORVA_SQLENGINE_ETTREELOG_H

#include "sqlengine/SETreeLog.h"

namespace Korva
{
namespace SQLEngine
{
class ETNode;

class ETTreeLog : public SETreeLog
{
public:
    // The file in_fileName in the log folder, appended to, at level TRACE.
    explicit ETTreeLog(const Support::korva_wstring& in_fileName);

    ~ETTreeLog() override;

    // Writes the tree below in_root in pre-order; a null root raises "InvalidArgument".
    virtual void DumpToLog(ETNode* in_root);
};

} // namespace SQLEngine
} // namespace Korva

#endif
