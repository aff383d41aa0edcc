// The union of two bookmark streams, merged in bookmark order: a bookmark in both streams comes
// out once, repeats inside one stream as often as that stream has them.
#ifndef KORVA_SQLENGINE_ETBOOKMARKSOURCEUNION_H
#define KORVA_SQLENGINE_ETBOOKMARKSOURCEUNION_H

#include "sqlengine/ETree/Relational/ETBookmarkSourceSetOperation.h"

namespace Korva
{
namespace SQLEngine
{
class ETBookmarkSourceUnion : public ETBookmarkSourceSetOperation
{
public:
    ETBookmarkSourceUnion(Support::AutoPtr<ETBookmarkSource> in_left,
                          Support::AutoPtr<ETBookmarkSource> in_right, const std::atomic<bool>& in_cancel);
    ~ETBookmarkSourceUnion() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    bool MoveNext() override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
