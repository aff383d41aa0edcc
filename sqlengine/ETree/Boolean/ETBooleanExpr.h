// The protocol of every predicate of the execution tree. Evaluate answers true or false; a false
// answer that stands for SQL's unknown (a NULL decided it) is marked by the unknown flag, which
// every predicate sets or clears on each evaluation, connectives included, so that NOT, AND and
// OR carry unknown upwards as three-valued logic asks.
#ifndef KORVA_SQLENGINE_ETBOOLEANEXPR_H
#define KORVA_SQLENGINE_ETBOOLEANEXPR_H

#include "sqlengine/ETree/ETNode.h"

namespace Korva
{
namespace SQLEngine
{
class ETBooleanExpr : public ETExpr
{
public:
    ETBooleanExpr() : m_isUnknown(false) {}
    ~ETBooleanExpr() override;

    // Does nothing here.
    void Reset() override;

    // Prepares the predicate and its operands; called once before the first Evaluate.
    virtual void Open() = 0;

    // Tests the predicate against the current row of the operators below.
    virtual bool Evaluate() = 0;

    // Whether the last Evaluate was unknown (it then answered false).
    bool IsUnknown() const { return m_isUnknown; }

protected:
    void SetUnknown(bool in_isUnknown) { m_isUnknown = in_isUnknown; }

    // Answers false marked unknown.
    bool Unknown()
    {
        m_isUnknown = true;
        return false;
    }

    // Answers in_result with the flag cleared.
    bool Known(bool in_result)
    {
        m_isUnknown = false;
        return in_result;
    }

private:
    bool m_isUnknown;
};

} // namespace SQLEngine
} // namespace Korva

#endif
