// ORDER BY, DISTINCT, TOP, TOP with ORDER BY, UNION and UNION ALL, and aggregation without GROUP
// BY, as algebraic queries built by hand, materialized through the statement results and run over
// memory tables; every query runs three times from the same prepared tree.
#include "AETreeDoubles.h"
#include "EngineStoreDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/ETree/Result/ETResult.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using EngineStoreTest::WritableTable;
using ETreeTest::Bytes;
using ETreeTest::Cell;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

// Tests put rows into one or both memory tables, build an operation tree over them and hand it to
// Run, which wraps the tree as a query, creates one result from it and materializes, reads and
// closes that result three times. Rows become text such as "1:a", so expectations are plain string
// lists compared in order; Sorted is applied where the operator fixes no order. Tables, executor
// context and coercion handler come from one engine chain, and a tree reaches its table by name
// through that chain, so rows must be in place before Run.
class ETOrderingMaterializerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        m_table =
            m_store.m_engine.Add(new WritableTable("t", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}}));
        m_other =
            m_store.m_engine.Add(new WritableTable("u", {{"a", SQL_INTEGER, 0}, {"b", SQL_VARCHAR, 10}}));
    }

    // Looks the table up by name and wraps it in a new node, so two calls with one name give two
    // nodes over the same rows. The cast is unchecked: pass only "t" or "u", the names SetUp adds.
    AutoPtr<AETable> Table(const std::string& in_name)
    {
        return AutoPtr<AETable>(new AETable(
            SharedPtr<DSIExtResultSet>(static_cast<DSIExtResultSet*>(m_store.m_engine.Find(in_name)))));
    }

    // The column refers to its table by node address, so in_table must be the very node that ends
    // up in the tree, not another one made for the same name.
    SharedPtr<AEValueExpr> Column(AETable* in_table, korva_uint16 in_column)
    {
        AEColumnInfo info;
        // The address of an int serves purely as an identity. No AEQueryScope lives there, so
        // nothing may read through this pointer.
        info.m_queryScope = reinterpret_cast<AEQueryScope*>(&m_scopeStandIn);
        info.m_namedRelationalExpr = in_table;
        info.m_colNum = in_column;
        return SharedPtr<AEValueExpr>(new AEColumn(info));
    }

    static SharedPtr<AEValueExpr> Number(const std::string& in_text)
    {
        return SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_USINT, korva_wstring(in_text), false, true));
    }

    // Appends to the rows already there. A missing first value becomes an empty Cell, which Run
    // prints as "-"; the second column is never NULL here.
    static void Fill(WritableTable* io_table,
                     const std::vector<std::pair<std::optional<korva_int32>, std::string>>& in_rows)
    {
        for (const auto& row : in_rows)
        {
            io_table->m_rows.push_back({row.first ? Bytes<korva_int32>(*row.first) : Cell(), row.second});
        }
    }

    // Each spec is a column index and an ascending flag: {1, false} sorts the second column
    // descending.
    static AutoPtr<std::vector<SESortSpec>> Specs(const std::vector<SESortSpec>& in_specs)
    {
        return AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>(in_specs));
    }

    // Runs the query three times; each run's rows as "a:b" text (NULL as "-").
    std::vector<std::string> Run(AEQueryOperation* in_operation)
    {
        // The query takes ownership of in_operation, so callers pass a fresh tree and must not
        // delete it. Declared before the result, it is also destroyed after it.
        AutoPtr<AEStatement> query(new AEQuery(AutoPtr<AEQueryOperation>(in_operation)));
        std::unique_ptr<ETResult> result(ETResultFactory::Create(query.Get(), &m_store.m_executorContext));
        std::vector<std::string> first;
        for (int run = 0; run < 3; ++run)
        {
            result->Materialize();
            result->SetCursorType(DSI::DSI_FORWARD_ONLY);
            std::vector<std::string> rows;
            const korva_uint16 columns = result->GetSelectColumns()->GetColumnCount();
            while (result->Move(DSI::DSI_DIR_NEXT, 0))
            {
                std::string row;
                for (korva_uint16 column = 0; column < columns; ++column)
                {
                    Support::SqlTypeMetadata* type =
                        result->GetSelectColumns()->GetColumn(column)->GetMetadata();
                    ETDataRequest request(type, true);
                    // Cleared before the read, so a NULL in the output can only come from
                    // RetrieveData.
                    request.GetSqlData()->SetNull(false);
                    result->RetrieveData(column, request.GetSqlData(), 0, -1);
                    row += (0 == column) ? "" : ":";
                    row += ETreeTest::ValueText(request);
                }
                rows.push_back(row);
            }
            // Closing ends this run's read before the same result is materialized again.
            result->CloseCursor();
            if (0 == run)
            {
                first = rows;
            }
            // Compared unsorted, so even DISTINCT and UNION must repeat their first run's row
            // order exactly.
            EXPECT_EQ(first, rows) << "run " << run;
        }
        return first;
    }

    EngineStoreTest::EngineChain m_store;
    WritableTable* m_table = nullptr;
    WritableTable* m_other = nullptr;
    int m_scopeStandIn = 0;
};

TEST_F(ETOrderingMaterializerTest, OrderByPlacesNullsByTheConnectionsCollation)
{
    Fill(m_table, {{2, "x"}, {std::nullopt, "n"}, {1, "a"}, {2, "w"}});
    // The NULL key leads the ascending order, and the two rows with key 2 follow the descending
    // second column: x, then w. Detach hands the node from its AETable pointer to one of the base
    // type.
    EXPECT_EQ(
        (std::vector<std::string>{"-:n", "1:a", "2:x", "2:w"}),
        Run(new AESort(AutoPtr<AERelationalExpr>(Table("t").Detach()), Specs({{0, true}, {1, false}}), 0)));
}

// Without ORDER BY the rows of DISTINCT and UNION come in any order: they are compared sorted.
std::vector<std::string> Sorted(std::vector<std::string> in_rows)
{
    std::sort(in_rows.begin(), in_rows.end());
    return in_rows;
}

TEST_F(ETOrderingMaterializerTest, DistinctComparesEveryColumn)
{
    Fill(m_table, {{2, "x"}, {1, "a"}, {2, "x"}, {1, "b"}, {1, "a"}});
    // Five rows leave three: the second 2:x and the second 1:a go, while 1:b stays because its
    // second column differs from 1:a.
    EXPECT_EQ((std::vector<std::string>{"1:a", "1:b", "2:x"}),
              Sorted(Run(new AEDistinct(AutoPtr<AERelationalExpr>(Table("t").Detach())))));
}

TEST_F(ETOrderingMaterializerTest, TopWithAndWithoutOrderBy)
{
    Fill(m_table, {{3, "c"}, {1, "a"}, {2, "b"}});
    // With no sort, the first two rows in table order are kept.
    EXPECT_EQ((std::vector<std::string>{"3:c", "1:a"}),
              Run(new AETop(AutoPtr<AERelationalExpr>(Table("t").Detach()), Number("2"), false)));
    EXPECT_EQ((std::vector<std::string>{"1:a", "2:b"}),
              Run(new AETopNSort(AutoPtr<AERelationalExpr>(Table("t").Detach()), Number("2"), false,
                                 Specs({{0, true}}), 0)));
    // The true flag makes the number a percentage: 50 percent of 3 rows is 1.5, and one row is
    // expected.
    EXPECT_EQ((std::vector<std::string>{"3:c"}),
              Run(new AETopNSort(AutoPtr<AERelationalExpr>(Table("t").Detach()), Number("50"), true,
                                 Specs({{0, false}}), 0)));
}

TEST_F(ETOrderingMaterializerTest, UnionAllKeepsEveryRowAndUnionRemovesDuplicates)
{
    Fill(m_table, {{2, "b"}, {1, "a"}});
    Fill(m_other, {{1, "a"}, {3, "c"}});
    ICoercionHandler* handler = m_store.m_context->GetCoercionHandler();
    // UNION ALL gives the left rows, then the right rows, each in table order, with 1:a from both
    // sides.
    EXPECT_EQ((std::vector<std::string>{"2:b", "1:a", "1:a", "3:c"}),
              Run(new AEUnion(handler, AutoPtr<AERelationalExpr>(Table("t").Detach()),
                              AutoPtr<AERelationalExpr>(Table("u").Detach()), true)));
    EXPECT_EQ((std::vector<std::string>{"1:a", "2:b", "3:c"}),
              Sorted(Run(new AEUnion(handler, AutoPtr<AERelationalExpr>(Table("t").Detach()),
                                     AutoPtr<AERelationalExpr>(Table("u").Detach()), false))));
}

TEST_F(ETOrderingMaterializerTest, AggregationWithoutGroupByGivesOneRowAlsoOverNoRows)
{
    for (bool hasRows : {false, true})
    {
        // Fill only appends, so each pass starts from an emptied table.
        m_table->m_rows.clear();
        if (hasRows)
        {
            Fill(m_table, {{1, "a"}, {std::nullopt, "b"}, {2, "a"}});
        }
        // Held by name because the columns below need the node's address; ownership moves into the
        // aggregate only after they are built.
        AutoPtr<AETable> table(Table("t"));
        AutoPtr<AEValueList> list(new AEValueList());
        list->AddNode(SharedPtr<AEValueExpr>(new AECountStarAggrFunction()));
        list->AddNode(SharedPtr<AEValueExpr>(
            new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL, Column(table.Get(), 0))));
        list->AddNode(SharedPtr<AEValueExpr>(
            new AEAggrFunction(SE_FUNCT_SUM, SE_SET_QUANTIFIER_ALL, Column(table.Get(), 0))));
        list->AddNode(SharedPtr<AEValueExpr>(
            new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_DISTINCT, Column(table.Get(), 1))));
        list->AddNode(SharedPtr<AEValueExpr>(
            new AEAggrFunction(SE_FUNCT_MAX, SE_SET_QUANTIFIER_ALL, Column(table.Get(), 1))));
        // The empty value list means no grouping. The scope pointer is the same one Column gives
        // its columns.
        AEAggregate* aggregate = new AEAggregate(AutoPtr<AERelationalExpr>(table.Detach()),
                                                 AutoPtr<AEValueList>(), AEAggregate::OrdinalReferenceMap(),
                                                 list, reinterpret_cast<AEQueryScope*>(&m_scopeStandIn));
        // Over keys 1, NULL, 2 and texts a, b, a: COUNT(*) is 3, COUNT skips the NULL for 2, SUM
        // is 3, the distinct texts number 2 and MAX is b. Over no rows the counts are 0, while SUM
        // and MAX are NULL.
        const std::vector<std::string> expected =
            hasRows ? std::vector<std::string>{"3:2:3:2:b"} : std::vector<std::string>{"0:0:-:0:-"};
        EXPECT_EQ(expected, Run(aggregate)) << "rows " << hasRows;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
