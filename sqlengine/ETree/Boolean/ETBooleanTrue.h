// The predicate that always holds (a condition-less join, for one).
#ifndef KORVA_SQLENGINE_ETBOOLEANTRUE_H
#define KORVA_SQLENGINE_ETBOOLEANTRUE_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETBooleanTrue : public ETBooleanExpr
{
public:
    ETBooleanTrue();
    ~ETBooleanTrue() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidOperation": the constant has no children.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Evaluate() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
