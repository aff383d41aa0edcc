// The statement kind of SET SCHEMA, without content: the parser accepts it but the builder refuses it, so no
// node of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AESETSCHEMA_H
#define KORVA_SQLENGINE_AESETSCHEMA_H

#include "SQLEngine/AETree/AESetStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AESetSchema : public AESetStatement
{
public:
    AESetSchema() {}

    ~AESetSchema() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_SET_SCHEMA; }
    Support::korva_wstring GetLogString() const override;

    AESetSchema* GetAsSetSchema() override { return this; }
    const AESetSchema* GetAsSetSchema() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
