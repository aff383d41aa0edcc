// The NULL keyword used as a value. Its type is a one-character wide string, made when first
// asked for.
#ifndef KORVA_SQLENGINE_AENULL_H
#define KORVA_SQLENGINE_AENULL_H

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AENull : public AETerminalExprT<AEValueExpr>
{
public:
    AENull();

    // The copy makes its own type again when asked.
    AENull(const AENull& in_other);

    ~AENull() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AENull* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_NULL; }
    Support::korva_wstring GetLogString() const override;

    // WCHAR of length 1.
    Support::SqlTypeMetadata* GetMetadata() override;

    // The size of that type, 1: a described NULL column needs room for one character.
    korva_uint32 GetColumnSize() override;

private:
    Support::AutoPtr<Support::SqlTypeMetadata> m_nullMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
