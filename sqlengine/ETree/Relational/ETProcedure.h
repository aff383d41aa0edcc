// The relational operator of a procedure call: opening it runs the data store's procedure with the
// call's arguments, and it then serves the procedure's results, one at a time, as its own rows and
// columns. The procedure keeps its results; the operator only stands on one of them.
#ifndef KORVA_SQLENGINE_ETPROCEDURE_H
#define KORVA_SQLENGINE_ETPROCEDURE_H

#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class IResult;
}
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class DSIExtProcedure;

class ETProcedure : public ETRelationalExpr
{
public:
    // The procedure is not owned. The expected types belong to the algebraic procedure node, which
    // outlives the operator: one per declared parameter, the return value's first when the
    // procedure has one. in_hasReturnValue: the call was written {? = call ...}, its first argument
    // being the marker for the return value. A null procedure or argument list raises
    // "InvalidArgument".
    ETProcedure(DSIExtProcedure* in_procedure, const std::vector<Support::SqlTypeMetadata*>& in_expectedArgs,
                Support::AutoPtr<ETValueList> in_arguments, bool in_hasReturnValue);
    ~ETProcedure() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;

    // The arguments are the children; an index past them raises "InvalidArgument".
    korva_uint32 GetChildCount() const override;
    ETNode* GetChild(korva_uint32 in_index) override;

    // "ETProcedure: " and the procedure's name, qualified by the catalog and schema it has.
    Support::korva_wstring GetLogString() const override;

    DSIExtProcedure* GetProcedure() const { return m_procedure; }
    ETValueList* GetArguments() const { return m_arguments.Get(); }

    // Runs the procedure once per opening and stands on its first result.
    void Open(DSI::DSICursorType in_cursorType) override;
    bool IsOpen() const override { return m_isOpen; }

    // Closes every result of the procedure; the next Open runs it again.
    void Close() override;

    // Back to the first result without running the procedure again.
    void Reset() override;

    // Makes the procedure's next result current (the first when none is); false when none is left.
    bool MoveToNextResult();

    // The result the operator stands on; "LogicError" when there is none.
    DSI::IResult* GetCurrentResult() const;

    // The current result's columns, needed marks and row count; "LogicError" without one.
    korva_uint16 GetColumnCount() const override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    korva_int32 GetRowCount() override;

    bool IsOffsetSupported() override { return false; }

    // A cell of the current result's row; "InvalidOperation" without a current result.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    // No bookmarks.
    korva_uint16 GetBookmarkSize() override { return 0; }
    void GetBookmark(unsigned char*) override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

protected:
    // Hands every expected parameter its argument and runs the procedure.
    void Execute();

    bool DoMove(const ETMoveRequest& in_request) override;

private:
    DSIExtProcedure* m_procedure;
    const std::vector<Support::SqlTypeMetadata*>& m_expectedArgs;
    Support::AutoPtr<ETValueList> m_arguments;
    DSI::IResult* m_currentResult;
    bool m_isOpen;
    bool m_hasReturnValue;
};
} // namespace SQLEngine
} // namespace Korva

#endif
