// A call of a stored procedure ({call p(...)}, {? = call p(...)}): the data store's procedure, the
// call's arguments and the SQL type each declared parameter expects. The arguments are checked
// against the declaration when the node is built; its columns are those of the procedure's
// current result.
#ifndef KORVA_SQLENGINE_AEPROCEDURE_H
#define KORVA_SQLENGINE_AEPROCEDURE_H

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace SQLEngine
{
class DSIExtProcedure;

class AEProcedure : public AERelationalExpr
{
public:
    // Takes the arguments over (they may be absent), works out the expected types and checks the
    // arguments: a bad declaration or call raises its SQL error and no node is made.
    AEProcedure(Support::SharedPtr<DSIExtProcedure> in_procedure, Support::AutoPtr<AEValueList> in_arguments,
                bool in_hasReturnValue);

    // The copy shares the procedure, copies the arguments and works the expected types out again;
    // it is not checked again.
    AEProcedure(const AEProcedure& in_other);

    ~AEProcedure() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEProcedure* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_PROCEDURE; }

    // "AEProcedure: ", whatever the procedure's name.
    Support::korva_wstring GetLogString() const override;

    // The argument list, when there is one.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // Checks the arguments against the declared parameters, then the children.
    void Validate() override;

    // The current result's columns; a result without columns raises "InvalidAET".
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AEProcedure* GetAsProcedure() override { return this; }
    const AEProcedure* GetAsProcedure() const override { return this; }

    // A procedure's result is produced by the call as a whole: nothing to mark.
    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;

    // The call has the form {? = call ...}.
    bool HasReturnValue() const { return m_hasReturnValue; }

    // An argument list with at least one element.
    bool HasArguments() const;

    // The argument list, still owned; "InvalidOperation" when there is none.
    AEValueList* GetArguments();

    // Hands the argument list to the caller; "InvalidOperation" when there is none.
    Support::AutoPtr<AEValueList> TakeArguments();

    DSIExtProcedure* GetProcedure();

    // One expected type per declared parameter, at the parameter's number; the node owns them.
    const std::vector<Support::SqlTypeMetadata*>& GetExpectedArgMetadata() const
    {
        return m_expectedArgMetadata;
    }

    // The procedure's current result.
    DSI::IResult* GetCurrentResult();

private:
    void SetArguments(Support::AutoPtr<AEValueList> in_arguments);
    void InitializeExpectedArgMetadata();
    DSI::IColumns& CurrentColumns();

    Support::AutoPtr<AEValueList> m_arguments;
    Support::SharedPtr<DSIExtProcedure> m_procedure;
    std::vector<Support::SqlTypeMetadata*> m_expectedArgMetadata;
    bool m_hasReturnValue;
};

} // namespace SQLEngine
} // namespace Korva

#endif
