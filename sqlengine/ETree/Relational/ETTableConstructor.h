// The one row of a VALUES list: its columns are the values of a value list, computed when they
// are read. The row is offered after construction, after Reset and after Close.
#ifndef KORVA_SQLENGINE_ETTABLECONSTRUCTOR_H
#define KORVA_SQLENGINE_ETTABLECONSTRUCTOR_H

#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETTableConstructor : public ETUnaryExprT<ETRelationalExpr, ETValueList, Support::AutoPtr<ETValueList>>
{
public:
    // Takes the list over; a null one raises "InvalidArgument".
    explicit ETTableConstructor(Support::AutoPtr<ETValueList> in_values);
    ~ETTableConstructor() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;

    // True when every value is open (so for an empty list).
    bool IsOpen() const override;
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;

    korva_uint16 GetColumnCount() const override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // The list's value at that position retrieves itself into the request.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // No bookmarks: the size is 0 and the other two raise "InvalidOperation".
    korva_uint16 GetBookmarkSize() override;
    void GetBookmark(unsigned char* out_bookmark) override;
    bool GotoBookmark(const unsigned char* in_bookmark) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    bool m_isRowDelivered;
};

} // namespace SQLEngine
} // namespace Korva

#endif
