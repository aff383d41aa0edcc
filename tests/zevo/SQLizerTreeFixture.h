// Algebraic trees built by hand for the ZevoQL generator's tests: data-store tables with named
// schemas and typed columns, column references resolved to them, and small builders for the
// relational, boolean and value nodes a translated query holds.
#ifndef KORVA_TESTS_ZEVO_SQLIZERTREEFIXTURE_H
#define KORVA_TESTS_ZEVO_SQLIZERTREEFIXTURE_H

#include "tests/sqlengine/AEContextDoubles.h"
#include "tests/sqlengine/ErrorExpect.h"
#include "tests/support/TypeSingletons.h"
#include "tests/zevo/ZevoTestEnvironment.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtResultSet.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <sql.h>

#include <string>
#include <utility>
#include <vector>

namespace SQLizerTreeFixture
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// A data-store table of typed columns under a catalog and schema; it reads no rows.
class GenStoreTable : public DSIExtResultSet
{
public:
    // Makes one column per pair, in the order given, so {{"id", SQL_INTEGER}, {"name",
    // SQL_VARCHAR}} yields id and then name in GetSelectColumns. Column references count by this
    // order, so reordering the pairs changes what they point at.
    GenStoreTable(const std::string& in_schema, const std::string& in_name,
                  const std::vector<std::pair<std::string, korva_int16>>& in_columns)
        : m_schema(in_schema), m_name(in_name)
    {
        // Must run before the loop, which goes through the type metadata factory's singleton.
        // Every table and every builder makes this call, so it has to bear being repeated within
        // one process.
        InstallTypeSingletons();
        for (const std::pair<std::string, korva_int16>& column : in_columns)
        {
            // Nothing in this class deletes the description or the column: both are passed on as
            // raw pointers, to DSIResultSetColumn and AddColumn.
            Korva::DSI::DSIColumnMetadata* description = new Korva::DSI::DSIColumnMetadata();
            description->m_name = korva_wstring(column.first);
            // Label and name are the same text, so a test on these columns cannot tell which of
            // the two was read.
            description->m_label = korva_wstring(column.first);
            description->m_tableName = korva_wstring(in_name);
            description->m_schemaName = korva_wstring(in_schema);
            // The names stored on each column repeat what GetCatalogName, GetSchemaName and
            // GetTableName report; change them together, or a column and its table will disagree.
            description->m_catalogName = korva_wstring("ZEVO");
            description->m_unnamed = false;
            m_columns.AddColumn(new Korva::DSI::DSIResultSetColumn(
                Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(column.second, false, Korva::Support::TDW_BUFFER_OWNED),
                description));
        }
    }

    void CloseCursor() override {}
    void SetDataNeeded(korva_uint16, bool) override {}
    // Stays true whatever SetDataNeeded was told, since that call is ignored.
    bool GetDataNeeded(korva_uint16) override { return true; }
    // Leaves the caller's SqlData untouched.
    bool RetrieveData(korva_uint16, Korva::Support::SqlData*, korva_int32, korva_int32) override
    {
        return false;
    }
    // With no row count on offer, the 0 from GetRowCount stands for "not known" and not for a
    // counted empty table.
    bool HasRowCount() override { return false; }
    korva_uint32 GetRowCount() override { return 0; }
    // Points into this object, so the columns are valid only while the table lives.
    Korva::DSI::IColumns* GetSelectColumns() override { return &m_columns; }
    void SetCursorType(Korva::DSI::DSICursorType) override {}
    bool Move(Korva::DSI::DSIDirection, korva_int32) override { return false; }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring("ZEVO"); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring(m_schema); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(m_name); }
    void Reset() override {}
    bool GotoBookmark(const unsigned char*) override { return false; }

protected:
    // For tables whose columns are made another way.
    Korva::DSI::DSIResultSetColumns& Columns() { return m_columns; }

private:
    std::string m_schema;
    std::string m_name;
    Korva::DSI::DSIResultSetColumns m_columns;
};

// Builders over one prepare context; the trees they make are owned by the caller.
class GenTreeBuilder
{
public:
    // The members are already constructed when this body runs, so their constructors cannot count
    // on this call.
    GenTreeBuilder() { InstallTypeSingletons(); }

    // A table of INTEGER columns unless a type is given; in_corName is the statement's alias.
    AutoPtr<AETable> Table(const std::string& in_schema, const std::string& in_name,
                           const std::vector<std::pair<std::string, korva_int16>>& in_columns,
                           const std::string& in_corName = "")
    {
        // The shared pointer owns the store table. Keep the raw AETable pointer for Col before
        // passing the table on to Project, Where or another builder, because those take over the
        // AutoPtr.
        AutoPtr<AETable> table(
            new AETable(SharedPtr<DSIExtResultSet>(new GenStoreTable(in_schema, in_name, in_columns))));
        if (!in_corName.empty())
        {
            table->SetCorName(korva_wstring(in_corName));
        }
        return table;
    }

    // Refers to column in_column of in_relation through a plain pointer. The relation is not kept
    // alive by the reference, so it must outlive every use of the column.
    SharedPtr<AEValueExpr> Col(AENamedRelationalExpr* in_relation, korva_uint16 in_column,
                               bool in_isOuter = false)
    {
        AEColumnInfo info;
        // The address of an int serves as the scope, giving all columns of one builder the same
        // non-null pointer. No AEQueryScope lives there, so it may be compared but never
        // dereferenced; columns from two builders have different scopes.
        info.m_queryScope = reinterpret_cast<AEQueryScope*>(&m_scopeStandIn);
        info.m_namedRelationalExpr = in_relation;
        info.m_colNum = in_column;
        info.m_isOuterRef = in_isOuter;
        return SharedPtr<AEValueExpr>(new AEColumn(info));
    }

    // The value stays text: Int("5") makes a PS_LITERAL_USINT node holding "5". The builder does
    // not check that the text suits the type.
    SharedPtr<AEValueExpr> Lit(PSLiteralType in_type, const std::string& in_text)
    {
        return SharedPtr<AEValueExpr>(new AELiteral(in_type, korva_wstring(in_text), false, true));
    }

    SharedPtr<AEValueExpr> Int(const std::string& in_text) { return Lit(PS_LITERAL_USINT, in_text); }

    SharedPtr<AEValueExpr> Rename(SharedPtr<AEValueExpr> in_value, const std::string& in_alias)
    {
        return SharedPtr<AEValueExpr>(new AERename(in_value, korva_wstring(in_alias)));
    }

    // An empty vector gives an empty list, not a null one; Aggregate relies on null for the other
    // meaning.
    AutoPtr<AEValueList> List(const std::vector<SharedPtr<AEValueExpr>>& in_values)
    {
        AutoPtr<AEValueList> list(new AEValueList());
        for (const SharedPtr<AEValueExpr>& value : in_values)
        {
            list->AddNode(value);
        }
        return list;
    }

    // AEComparison takes a list on each side, so each value is wrapped in a list of one. It also
    // receives a pointer to this builder's coercion handler, so keep the builder alive while the
    // comparison is in use.
    AutoPtr<AEBooleanExpr> Cmp(SEComparisonType in_op, SharedPtr<AEValueExpr> in_left,
                               SharedPtr<AEValueExpr> in_right)
    {
        return AutoPtr<AEBooleanExpr>(
            new AEComparison(&m_coercion, in_op, List({in_left}), List({in_right})));
    }

    AutoPtr<AEBooleanExpr> Eq(SharedPtr<AEValueExpr> in_left, SharedPtr<AEValueExpr> in_right)
    {
        return Cmp(SE_COMP_EQ, in_left, in_right);
    }

    AutoPtr<AERelationalExpr> Project(AutoPtr<AERelationalExpr> in_operand,
                                      const std::vector<SharedPtr<AEValueExpr>>& in_items)
    {
        return AutoPtr<AERelationalExpr>(new AEProject(in_operand, List(in_items)));
    }

    // AESelect is the filter of relational algebra; the select list belongs to Project.
    AutoPtr<AERelationalExpr> Where(AutoPtr<AERelationalExpr> in_operand, AutoPtr<AEBooleanExpr> in_condition)
    {
        return AutoPtr<AERelationalExpr>(new AESelect(in_operand, in_condition));
    }

    // GROUP BY in_grouping (may be empty) computing in_aggregates. The aggregation's columns are
    // the grouping expressions, then the aggregates, as the query scope lists them.
    AutoPtr<AEAggregate> Aggregate(AutoPtr<AERelationalExpr> in_operand,
                                   const std::vector<SharedPtr<AEValueExpr>>& in_grouping,
                                   const std::vector<SharedPtr<AEValueExpr>>& in_aggregates)
    {
        // Stays null when there is nothing to group by, so the node receives no grouping list at
        // all.
        AutoPtr<AEValueList> grouping;
        if (!in_grouping.empty())
        {
            grouping = List(in_grouping);
        }
        // Grouping by a with COUNT and SUM gives the columns a, COUNT, SUM. The grouping nodes are
        // shared, not cloned, between this list and the grouping list.
        std::vector<SharedPtr<AEValueExpr>> columns = in_grouping;
        columns.insert(columns.end(), in_aggregates.begin(), in_aggregates.end());
        return AutoPtr<AEAggregate>(new AEAggregate(in_operand, grouping, AEAggregate::OrdinalReferenceMap(),
                                                    List(columns), nullptr));
    }

    // in_column must match the position of in_value among in_relation's columns; nothing here
    // checks it.
    SharedPtr<AEValueExpr> Proxy(SharedPtr<AEValueExpr> in_value, AERelationalExpr* in_relation,
                                 korva_uint16 in_column)
    {
        return SharedPtr<AEValueExpr>(new AEProxyColumn(in_value, nullptr, in_relation, in_column));
    }

    // The result is typed as the general AERelationalExpr, so Col cannot take its pointer without
    // a cast.
    AutoPtr<AERelationalExpr> Derived(AutoPtr<AERelationalExpr> in_operand, const std::string& in_name)
    {
        return AutoPtr<AERelationalExpr>(new AESubQuery(in_operand, korva_wstring(in_name), false, true));
    }

    // Detach gives up ownership without deleting, so the tree passes to the new AutoPtr with one
    // owner throughout.
    AutoPtr<AEQuery> Query(AutoPtr<AERelationalExpr> in_operation)
    {
        return AutoPtr<AEQuery>(new AEQuery(AutoPtr<AEQueryOperation>(in_operation.Detach())));
    }

    // These three pointers lead into the builder's own members and are valid only during its
    // lifetime.
    DSIExtDataEngineContext* Context() { return m_context.Context(); }
    ICoercionHandler* Coercion() { return &m_coercion; }
    Korva::DSI::IConnection* Connection() { return &m_context.m_chain.m_connection; }

private:
    // Destroyed last: the context chain finalises the settings reader it made, and later
    // tests of this process read the layer's settings.
    struct SettingsRestorer
    {
        ~SettingsRestorer() { ZevoTest::InstallSettings(); }
    };

    // Must stay the first member: members are destroyed in reverse order of declaration, so its
    // destructor runs after that of m_context.
    SettingsRestorer m_settingsRestorer;
    int m_scopeStandIn = 0;
    DSIExtCoercionHandler m_coercion;
    AEContextDoubles::ContextChain m_context;
};
} // namespace SQLizerTreeFixture

#endif
