// A dynamic parameter marker "?": its number, its direction, the values bound to it before each
// execution and, above all, its type. The text gives no type, so the node works one out from where
// it stands in the tree when it is first asked: the expected argument type of a function, the value
// it is compared or combined with, BIGINT for a TOP count; when nothing tells, INTEGER until an
// execution gives it the type the application binds.
#ifndef KORVA_SQLENGINE_AEPARAMETER_H
#define KORVA_SQLENGINE_AEPARAMETER_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

#include "dsi/Data/DSITypes.h"
#include <memory>

namespace Korva
{
namespace Support
{
class SqlData;
}

namespace DSI
{
class IParameterSource;
}

namespace SQLEngine
{
class AEParameter : public AETerminalExprT<AEValueExpr>
{
public:
    // Number 0 raises "InvalidArgument" before the context is read. The maximum literal lengths
    // of the connection bound the length of an inferred character or binary type.
    AEParameter(korva_uint16 in_index, bool in_useDefaultValue, DSIExtDataEngineContext* in_context);

    // Keeps every member, the bound values included.
    AEParameter(const AEParameter& in_other);

    ~AEParameter() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEParameter* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_PARAMETER; }
    Support::korva_wstring GetLogString() const override;

    // A parameter of the same number and direction.
    bool IsEqual(const AENode* in_other) const override;

    // The type, worked out on the first request. A marker that no rule types is described as
    // INTEGER and reports IsTypedByBinding.
    Support::SqlTypeMetadata* GetMetadata() override;

    // Whether nothing but the bound value types the marker (SELECT ?, CASE ... THEN ? END alone):
    // an execution gives it the SQL type of the application's binding.
    bool IsTypedByBinding() const { return m_isTypedByBinding; }

    // Whether a place the marker is read through typed it (TypeAtPlace): it is described with that
    // type, and its binding still types it at execution.
    bool IsTypedAtPlace() const { return m_isTypedAtPlace; }

    // Whether nothing but the binding types the marker: IsTypedByBinding, also while its type is
    // being worked out (a value beside it that asks then gets this answer, not the question again).
    bool IsUntypedSoFar();

    AEParameter* GetAsParameter() override { return this; }
    const AEParameter* GetAsParameter() const override { return this; }

    // Takes the type over (the application's binding); the column length becomes its length.
    // Null raises "InvalidArgument".
    void SetMetadata(Support::SqlTypeMetadata* in_metadata);

    // Takes the type of a value beside it (a set operation's other branch), character and binary
    // lengths raised to the literal maximums; the marker is then typed by its place.
    void TypeAsSibling(const Support::SqlTypeMetadata& in_sibling);

    // Takes the SQL type, sign, length, precision and scale the application bound.
    void TypeAsBinding(DSI::IParameterSource& in_source);

    // A marker bound as text that arithmetic meets with a number: its value is read as a DOUBLE
    // (converted from the bound text, 22018 for a text that reads as no number).
    void TypeBoundTextAsNumber();

    // The type the bound bytes are of: the binding's, also when the value is read in another type
    // (TypeBoundTextAsNumber); the marker's own type before any binding.
    Support::SqlTypeMetadata* GetInputMetadata();

    // Asks the nodes above the marker to type themselves again (values, CASE, aggregates, set
    // operations, the common type of a comparison): after the marker's type changed.
    // With in_isForced every node above is typed again, changed or not (after a walk that failed
    // on a node whose other operands were still to be typed).
    void UpdateAncestorsMetadata(DSIExtDataEngineContext* in_context, bool in_isForced = false);

    korva_uint16 GetIndex() const { return m_index; }

    // 0 raises "InvalidArgument" and keeps the number.
    void SetIndex(korva_uint16 in_index);

    DSI::DSIParameterType GetParameterType() const { return m_parameterType; }

    // The bound input value, not owned, and its length in bytes.
    const void* GetInputData(korva_uint32& out_length) const
    {
        out_length = m_inputLength;
        return m_inputData;
    }
    void SetInputData(const void* in_data, korva_uint32 in_length)
    {
        m_inputData = in_data;
        m_inputLength = in_length;
    }

    // The buffer that receives an output value, not owned.
    Support::SqlData* GetOutputData() const { return m_outputData; }
    void SetOutputData(Support::SqlData* in_outputData) { m_outputData = in_outputData; }

    bool HasDefaultValue() const { return m_hasDefaultValue; }
    bool UseDefaultValue() const { return m_useDefaultValue; }
    void SetUseDefaultValue(bool in_useDefaultValue) { m_useDefaultValue = in_useDefaultValue; }

    // Works the type out from the parameter's place in the tree.
    void InitializeMetadata();

    // Types the marker as an operand of ||: character, of the longest literal's length.
    void TypeAsCharacter();

    // A marker that only its binding types, read one level or more down through in_place (a
    // derived table's column, a scalar subquery): takes the type it would take standing in
    // in_place, and stays typed by its binding. False when nothing beside in_place gives a type,
    // and once the statement is built (SettleType) or bound.
    bool TypeAtPlace(const AENode* in_place);

    // The same for a place under ||: character, as TypeAsCharacter.
    void TypeAtPlaceAsCharacter();

    // The statement is built: no place types the marker any more, only its binding.
    void SettleType() { m_isOpenToPlace = false; }

    // Types the marker as the INSERT target column it fills: the column's type, its character or
    // binary length raised to the literal maximums.
    void TypeAsInsertTarget(const Support::SqlTypeMetadata& in_target, korva_uint32 in_columnLength);

    // The type of a value beside the parameter, found from in_node (reached from in_from); null
    // when nothing beside it has a type, or in_node is a place no rule covers.
    Support::SqlTypeMetadata* GetSiblingMetadata(AENode* in_node, AENode* in_from);

    // The same for the marker read at in_place (itself, or a value that stands for it).
    Support::SqlTypeMetadata* GetSiblingMetadata(AENode* in_node, AENode* in_from, const AENode* in_place);

private:
    // A new type of that SQL type and sign replaces the held one.
    Support::SqlTypeMetadata* MakeMetadata(korva_int16 in_sqlType, bool in_isUnsigned);

    // The expected type of a function argument, copied.
    void CopyExpectedMetadata(const Support::SqlTypeMetadata& in_expected);

    // Character and binary lengths raised to the connection's literal maximums; the octet length
    // of a wide type follows its length.
    void RaiseToLiteralLengths(const Support::SqlTypeMetadata& in_type, korva_uint32& io_length,
                               korva_uint32& io_octetLength) const;

    // The type of a neighbour, with character and binary lengths raised to the literal maximums.
    void TakeSiblingMetadata(const Support::SqlTypeMetadata& in_sibling);

    // After a literal neighbour gave the type: every integer digit a decimal can have, and a sign.
    void OpenToWhatALiteralLeavesOut();

    // The type of the value beside the marker (null for none); notes whether it is a literal.
    Support::SqlTypeMetadata* SiblingValueMetadata(AENode* in_value);

    // The argument of a scalar-function call; false when the list is not a call's arguments.
    bool InferFromScalarFn(AENode* in_call);

    // The argument of a procedure call: the declared parameter it fills gives the type, the
    // direction and the default; the status a procedure without return value leaves is INTEGER.
    void InferFromProcedure(AENode* in_call);

    // A value of an INSERT's VALUES row: the target column at its position.
    void InitializeInsertParameter();

    DSI::DSIParameterType m_parameterType;
    const void* m_inputData;
    Support::SqlData* m_outputData;
    korva_uint16 m_index;
    korva_uint32 m_inputLength;
    korva_uint32 m_maxCharLiteralLength;
    korva_uint32 m_maxBinaryLiteralLength;
    bool m_hasDefaultValue;
    bool m_useDefaultValue;
    bool m_isTypedByBinding;
    // The binding's type while the value is read in another; null otherwise.
    std::unique_ptr<Support::SqlTypeMetadata> m_inputType;
    // Whether the last value GetSiblingMetadata typed the marker from is a literal.
    bool m_isSiblingLiteral;
    // Whether a place the marker is read through may still type it (TypeAtPlace).
    bool m_isOpenToPlace;
    bool m_isTypedAtPlace;
    // Set while TypeAtPlace asks the values beside the place, which may ask again.
    bool m_isTypingAtPlace;
    // Set while InitializeMetadata asks the values beside the marker.
    bool m_isInitializing;
};

} // namespace SQLEngine
} // namespace Korva

#endif
