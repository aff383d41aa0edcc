// A value leaf of a chosen type and column description, standing in for a table column in the
// tests of the nodes that combine values. Its type can be changed afterwards, as a parameter's is
// once the application binds it.
#ifndef KORVA_TESTS_SQLENGINE_AETYPEDVALUE_H
#define KORVA_TESTS_SQLENGINE_AETYPEDVALUE_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <string>

namespace AETypedValues
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;
using Korva::Support::SqlTypeMetadata;

struct TypeSpec
{
    korva_int16 m_sqlType;
    korva_uint32 m_length = 0;    // 0: the type's own
    korva_int16 m_precision = -1; // -1: the type's own
    korva_int16 m_scale = -1;
    bool m_isUnsigned = false;
};

inline AutoPtr<SqlTypeMetadata> MakeType(const TypeSpec& in_spec)
{
    AutoPtr<SqlTypeMetadata> type(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(in_spec.m_sqlType, in_spec.m_isUnsigned,
                                       Korva::Support::TDW_BUFFER_OWNED));
    if (0 != in_spec.m_length)
    {
        type->SetLengthOrIntervalPrecision(in_spec.m_length);
    }
    if (0 <= in_spec.m_precision)
    {
        type->SetPrecision(in_spec.m_precision);
    }
    if (0 <= in_spec.m_scale)
    {
        type->SetScale(in_spec.m_scale);
    }
    return type;
}

class TypedValue : public AETerminalExprT<AEValueExpr>
{
public:
    TypedValue(const std::string& in_name, const TypeSpec& in_spec,
               Korva::DSI::DSINullable in_nullable = Korva::DSI::DSI_NULLABLE)
        : m_name(in_name)
    {
        SetName(korva_wstring(in_name));
        GetOwnColumnMetadata().m_nullable = in_nullable;
        Retype(in_spec);
    }

    // Takes another type, as a bound parameter does.
    void Retype(const TypeSpec& in_spec)
    {
        AutoPtr<SqlTypeMetadata> type = MakeType(in_spec);
        GetOwnColumnMetadata().m_columnLength = type->GetLengthOrIntervalPrecision();
        SetOwnMetadata(type);
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TypedValue* Clone() const override { return new TypedValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_COLUMN; }
    korva_wstring GetLogString() const override { return korva_wstring("TypedValue: " + m_name); }

    bool IsEqual(const AENode* in_other) const override
    {
        return AENode::IsEqual(in_other) && (static_cast<const TypedValue*>(in_other)->m_name == m_name);
    }

private:
    std::string m_name;
};

inline SharedPtr<AEValueExpr> Typed(const std::string& in_name, const TypeSpec& in_spec,
                                    Korva::DSI::DSINullable in_nullable = Korva::DSI::DSI_NULLABLE)
{
    return SharedPtr<AEValueExpr>(new TypedValue(in_name, in_spec, in_nullable));
}
} // namespace AETypedValues

#endif
