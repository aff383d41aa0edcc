// The intersection of two bookmark streams: the bookmarks both deliver, in bookmark order.
#ifndef KORVA_SQLENGINE_ETBOOKMARKSOURCEINTERSECTION_H
#define KORVA_SQLENGINE_ETBOOKMARKSOURCEINTERSECTION_H

#include "sqlengine/ETree/Relational/ETBookmarkSourceSetOperation.h"

namespace Korva
{
namespace SQLEngine
{
class ETBookmarkSourceIntersection : public ETBookmarkSourceSetOperation
{
public:
    ETBookmarkSourceIntersection(Support::AutoPtr<ETBookmarkSource> in_left,
                                 Support::AutoPtr<ETBookmarkSource> in_right,
                                 const std::atomic<bool>& in_cancel);
    ~ETBookmarkSourceIntersection() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // False from the end of either stream until Reset.
    bool MoveNext() override;
};
} // namespace SQLEngine
} // namespace Korva

#endif
