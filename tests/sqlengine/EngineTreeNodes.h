// Algebraic nodes for the engine's tests that build statements by hand: tables of the memory store,
// their columns, literals and value lists.
#ifndef KORVA_TESTS_SQLENGINE_ENGINETREENODES_H
#define KORVA_TESTS_SQLENGINE_ENGINETREENODES_H

#include "EngineStoreDoubles.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <string>
#include <vector>

namespace Korva
{
namespace EngineStoreTest
{
struct EngineTreeNodes
{
    // A leaf over the store's table of that name.
    static Support::AutoPtr<SQLEngine::AETable> TableNode(StoreEngine& in_engine, const std::string& in_name)
    {
        return Support::AutoPtr<SQLEngine::AETable>(
            new SQLEngine::AETable(Support::SharedPtr<SQLEngine::DSIExtResultSet>(
                static_cast<SQLEngine::DSIExtResultSet*>(in_engine.Find(in_name)))));
    }

    // A column of the leaf; an outer reference when it is read from an enclosing query's row.
    static Support::SharedPtr<SQLEngine::AEValueExpr>
    Column(SQLEngine::AETable* in_table, korva_uint16 in_column, bool in_isOuterRef = false)
    {
        // The materializer never reads the scope; any non-null one serves.
        static int s_scopeStandIn = 0;
        SQLEngine::AEColumnInfo info;
        info.m_queryScope = reinterpret_cast<SQLEngine::AEQueryScope*>(&s_scopeStandIn);
        info.m_namedRelationalExpr = in_table;
        info.m_colNum = in_column;
        info.m_isOuterRef = in_isOuterRef;
        return Support::SharedPtr<SQLEngine::AEValueExpr>(new SQLEngine::AEColumn(info));
    }

    static Support::SharedPtr<SQLEngine::AEValueExpr> Text(const std::string& in_text)
    {
        return Support::SharedPtr<SQLEngine::AEValueExpr>(new SQLEngine::AELiteral(
            SQLEngine::PS_LITERAL_CHARSTR, korva_wstring("'" + in_text + "'"), false, true));
    }

    static Support::SharedPtr<SQLEngine::AEValueExpr> Number(const std::string& in_text)
    {
        return Support::SharedPtr<SQLEngine::AEValueExpr>(
            new SQLEngine::AELiteral(SQLEngine::PS_LITERAL_USINT, korva_wstring(in_text), false, true));
    }

    static Support::AutoPtr<SQLEngine::AEValueList>
    List(const std::vector<Support::SharedPtr<SQLEngine::AEValueExpr>>& in_values)
    {
        Support::AutoPtr<SQLEngine::AEValueList> list(new SQLEngine::AEValueList());
        for (const Support::SharedPtr<SQLEngine::AEValueExpr>& value : in_values)
        {
            list->AddNode(value);
        }
        return list;
    }
};
} // namespace EngineStoreTest
} // namespace Korva

#endif
