// The base of every join: two owned relational operands whose columns are presented side by side,
// the first child's before the second's, and a bookmark made of both operands' bookmarks.
#ifndef KORVA_SQLENGINE_ETJOIN_H
#define KORVA_SQLENGINE_ETJOIN_H

#include "sqlengine/ETree/Relational/ETBinaryRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETDataRequest;

class ETJoin : public ETBinaryRelationalExpr
{
public:
    // A null operand raises "InvalidArgument".
    ETJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right);
    ~ETJoin() override;

    bool IsJoinExpr() const override;
    ETJoin* GetAsJoin() override;

    // The operand that supplies the column answers; a column beyond both raises "InvalidArgument".
    bool GetDataNeeded(korva_uint16 in_column) override;

    // The sum of both operands' sizes (asked once), 0 when either has no bookmarks.
    korva_uint16 GetBookmarkSize() override;

    // Both operands support offsets.
    bool IsOffsetSupported() override;

    // The first child's bookmark, then the second child's right behind it.
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    // Sets the value of a padded column to NULL: no bytes, nothing more to read.
    static bool RetrieveNull(ETDataRequest& io_request);

    // The column, or its value, of the side that supplies it when the first child has
    // in_firstCount columns.
    DSI::IColumn* GetSideColumn(korva_uint16 in_column, korva_uint16 in_firstCount);
    bool RetrieveSide(korva_uint16 in_column, korva_uint16 in_firstCount, ETDataRequest& io_request);

private:
    void LearnBookmarkSizes();

    bool m_bookmarkSizesKnown;
    korva_int16 m_leftBookmarkSize;
    korva_int16 m_rightBookmarkSize;
};

} // namespace SQLEngine
} // namespace Korva

#endif
