// The statement kind of SET CATALOG, without content: the parser accepts it but the builder refuses it, so no
// node of this kind is ever made. The class stays abstract (no copy, no children) and passes a visitor over
// without calling it.
#ifndef KORVA_SQLENGINE_AESETCATALOG_H
#define KORVA_SQLENGINE_AESETCATALOG_H

#include "SQLEngine/AETree/AESetStatement.h"

namespace Korva
{
namespace SQLEngine
{
class AESetCatalog : public AESetStatement
{
public:
    AESetCatalog() {}

    ~AESetCatalog() override {}

    // Calls nothing: no visitor handles a statement that is never built.
    void AcceptVisitor(AENodeVisitor& in_visitor) override;

    AENodeType GetNodeType() const override { return AE_NT_SET_CATALOG; }
    Support::korva_wstring GetLogString() const override;

    AESetCatalog* GetAsSetCatalog() override { return this; }
    const AESetCatalog* GetAsSetCatalog() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
