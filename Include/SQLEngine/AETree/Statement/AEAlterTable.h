// The statement kind of ALTER TABLE, without content: the parser accepts it but the builder refuses it, so no
// node of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AEALTERTABLE_H
#define KORVA_SQLENGINE_AEALTERTABLE_H

#include "SQLEngine/AETree/AERowCountStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AEAlterTable : public AERowCountStatement
{
public:
    AEAlterTable() {}

    ~AEAlterTable() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_ALTER_TABLE; }
    Support::korva_wstring GetLogString() const override;

    AEAlterTable* GetAsAlterTable() override { return this; }
    const AEAlterTable* GetAsAlterTable() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
