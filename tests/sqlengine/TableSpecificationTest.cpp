/*
 * Checks that a table specification takes over a list of constraints and a column set, that
 * primary key and unique constraints can each be reached only through their own down-cast, and
 * that a cloned constraint does not depend on its source. The tests share no state, since each
 * builds its own objects. Refused down-casts go through one helper that compares the exception's
 * key and first parameter.
 */
#include "SQLEngine/TableSpecification.h"

#include "SQLEngine/SEInvalidOperationException.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/PrimaryKeyConstraint.h"
#include "sqlengine/UniqueConstraint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
void ExpectWrongKind(const std::function<void()>& in_call, const char* in_operation)
{
    try
    {
        in_call();
        ADD_FAILURE() << "no exception for " << in_operation;
    }
    catch (const SEInvalidOperationException& e)
    {
        EXPECT_EQ("InvalidOperation", e.GetMessageKeyOrText().GetAsUTF8());
        // A mismatch returns from this helper at once, so the index below cannot read past a
        // shorter list.
        ASSERT_EQ(3u, e.GetMessageParams().size());
        EXPECT_EQ(in_operation, e.GetMessageParams()[0].GetAsUTF8());
    }
}

TEST(TableSpecificationTest, TakesTheConstraintsAndTheColumns)
{
    Support::AutoVector<TableConstraint> constraints;
    constraints.push_back(new PrimaryKeyConstraint({1, 0}));
    constraints.push_back(new UniqueConstraint({2}));
    DSI::DSIResultSetColumns* columns = new DSI::DSIResultSetColumns();
    Support::SharedPtr<TableSpecification> spec(new TableSpecification(
        korva_wstring("ZEVO"), korva_wstring("default"), korva_wstring("#t"), constraints, columns));
    // Construction empties the caller's vector: both constraints now belong to the specification.
    EXPECT_EQ(0u, constraints.size());
    ASSERT_EQ(2u, spec->GetConstraints().size());
    EXPECT_EQ(CT_PRIMARY_KEY, spec->GetConstraints()[0]->GetConstraintType());
    // The key columns keep the order given, 1 before 0, and are not sorted.
    EXPECT_EQ((std::vector<korva_uint16>{1, 0}),
              spec->GetConstraints()[0]->GetAsPrimaryKeyConstraint()->GetPrimaryKeyColumns());
    EXPECT_EQ(CT_UNIQUE, spec->GetConstraints()[1]->GetConstraintType());
    // The same pointer comes back, so the column set is held and not copied; the test must not
    // delete it.
    EXPECT_EQ(columns, spec->GetColumns());
    EXPECT_EQ("#t", spec->GetName().GetAsUTF8());
    EXPECT_EQ("default", spec->GetSchema().GetAsUTF8());
    EXPECT_EQ("ZEVO", spec->GetCatalog().GetAsUTF8());
}

TEST(TableSpecificationTest, DownCastsRefuseTheOtherKind)
{
    PrimaryKeyConstraint key({0});
    UniqueConstraint unique({1, 2});
    EXPECT_EQ(&unique, unique.GetAsUniqueConstraint());
    EXPECT_EQ(&key, key.GetAsPrimaryKeyConstraint());
    ExpectWrongKind([&] { key.GetAsUniqueConstraint(); }, "GetAsUniqueConstraint");
    ExpectWrongKind([&] { unique.GetAsPrimaryKeyConstraint(); }, "GetAsPrimaryKeyConstraint");
}

TEST(TableSpecificationTest, ACloneOutlivesItsOriginal)
{
    std::unique_ptr<TableConstraint> clone;
    {
        UniqueConstraint unique({3, 1});
        // The inner scope destroys the source before the clone is read, so a clone that pointed
        // into it would fail.
        clone.reset(unique.Clone());
    }
    EXPECT_EQ((std::vector<korva_uint16>{3, 1}), clone->GetAsUniqueConstraint()->GetUniqueColumns());
}
} // namespace
} // namespace ZEVO_UNITY_ID
