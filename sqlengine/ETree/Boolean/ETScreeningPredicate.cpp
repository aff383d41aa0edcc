/*
 * Owns one predicate and starts out stale, before any row has been screened.
 */
#include "sqlengine/ETree/Boolean/ETScreeningPredicate.h"

#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
ETScreeningPredicate::ETScreeningPredicate(Support::AutoPtr<ETBooleanExpr> in_predicate)
    : m_predicate(in_predicate)
{
    // Tests the member, since the argument has handed its pointer over.
    if (m_predicate.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Boolean/ETScreeningPredicate", __LINE__);
    }
    SetStale(true);
}

ETScreeningPredicate::~ETScreeningPredicate() {}
} // namespace SQLEngine
} // namespace Korva
