// Small stand-ins for the algebraic-tree node classes that the node-base tests need before those
// classes exist: value leaves and value operators over shared operands, a value list, a
// three-operand node and a boolean leaf with type metadata. Every double counts the live objects
// so that tests can see what a node deleted.
#ifndef KORVA_TESTS_SQLENGINE_AETREEDOUBLES_H
#define KORVA_TESTS_SQLENGINE_AETREEDOUBLES_H

#include "ErrorExpect.h"
#include "tests/support/TypeSingletons.h"

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/AENodeListT.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/AETernaryExprT.h"
#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "dsi/Data/DSICollatingSequence.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "sqlengine/SELogicErrorException.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AETreeDoubles
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// Checks that the call raised the key with these parameters, followed by a source line.
inline void ExpectRaised(const std::function<void()>& in_call, const std::string& in_key,
                         const std::vector<std::string>& in_params)
{
    // Catches the error and keeps its key and parameters, so that the checks below run outside the
    // call.
    ErrorExpect::Raised raised = ErrorExpect::Run(in_call);
    // ASSERT leaves only this helper, not the test that called it; the test goes on with its next
    // statement. Stopping here avoids comparing the key and parameters of an error that never
    // came.
    ASSERT_TRUE(raised.m_raised) << in_key;
    EXPECT_EQ(in_key, raised.m_key);
    // The whole list must match in number, order and text. The source line is taken off first,
    // because it moves with every edit of the raising file; the check after this one only asks
    // that it was there.
    EXPECT_EQ(in_params, ErrorExpect::WithoutLine(raised));
    EXPECT_TRUE(ErrorExpect::EndsWithLine(raised));
}

// Objects of the doubles alive right now.
inline int g_live = 0;

// A private base of the doubles that ties the counter to construction and destruction. A test can
// compare g_live before and after an action: a leaf and its clone add 2, and deleting both brings
// the count back to where it was.
struct LiveCount
{
    LiveCount() { ++g_live; }
    // Has to be written out. The implicit copy constructor would not count the new object, yet its
    // destructor would still subtract one, so each Clone would leave g_live one too low.
    // Assignment creates no object and rightly changes nothing.
    LiveCount(const LiveCount&) { ++g_live; }
    ~LiveCount() { --g_live; }
};

// A value expression that answers every column question with a neutral value.
template <typename ValueT> class Columnless : public ValueT
{
public:
    // The base is a template parameter because the same answers are needed over AEValueExpr for
    // values and over AEColumn for column references.
    korva_uint32 GetColumnSize() override { return 0; }
    Korva::DSI::DSISearchable GetSearchable() override { return Korva::DSI::DSI_PRED_NONE; }
    // The text operations overwrite the caller's string with an empty one, so nothing from an
    // earlier call remains in it.
    void GetLabel(korva_wstring& out_label) override { out_label = korva_wstring(""); }
    void GetName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    // Both metadata operations return null, so these doubles suit only code that does not read
    // through the result.
    Korva::Support::SqlTypeMetadata* GetMetadata() override { return nullptr; }
    Korva::DSI::DSIColumnMetadata* GetColumnMetadata() override { return nullptr; }
    Korva::DSI::DSIUpdatable GetUpdatable() override { return Korva::DSI::DSI_READ_ONLY; }
    void LogColumn(Korva::Support::ILogger*) override {}
    bool IsAutoUnique() override { return false; }
    bool IsCaseSensitive() override { return false; }
    Korva::DSI::DSINullable IsNullable() override { return Korva::DSI::DSI_NULLABLE; }
    bool IsUnnamed() override { return true; }
    bool IsSortable() override { return true; }
    korva_int32 GetCollatingCoercibility() override { return 0; }
    // Returns a reference to a member, valid only as long as the node lives.
    const Korva::DSI::DSICollatingSequence& GetCollatingSequence() override { return m_collation; }

private:
    Korva::DSI::DSICollatingSequence m_collation;
};

using ColumnlessValue = Columnless<AEValueExpr>;

// A named value leaf (kind AE_NT_LITERAL); equal leaves carry the same name.
class TestValue : public AETerminalExprT<ColumnlessValue>, private LiveCount
{
public:
    // A leaf of this name fails Validate.
    static constexpr const char* BROKEN = "broken";

    explicit TestValue(const std::string& in_name) : m_name(in_name) {}

    void Validate() override
    {
        // Compares the text, since m_name is a std::string, and not the address of the constant.
        if (BROKEN == m_name)
        {
            // Two parameters are passed: the class name, and "1" in the last place, where
            // ExpectRaised looks for the source line.
            throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring("TestValue"), korva_wstring("1")});
        }
    }

    // Every double goes to DefaultVisit, so a visitor sees these nodes only if it overrides that
    // operation.
    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    // Copies through the copy constructor, which also runs LiveCount's, so the clone is counted.
    // The narrower return type spares callers a cast.
    TestValue* Clone() const override { return new TestValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_LITERAL; }
    korva_wstring GetLogString() const override { return korva_wstring("TestValue: " + m_name); }

    bool IsEqual(const AENode* in_other) const override
    {
        // The base comparison must come first: the cast checks nothing and is reached only if the
        // base has accepted the other node. In trees compared this way, no other class should
        // report AE_NT_LITERAL, or the cast would read a name that is not there.
        return AENode::IsEqual(in_other) && (static_cast<const TestValue*>(in_other)->m_name == m_name);
    }

private:
    std::string m_name;
};

// Returns the wider holder type that the operators take. Keeping the result and passing it twice
// makes two operators share one leaf, while calling this twice gives two leaves that are equal but
// distinct.
inline SharedPtr<AEValueExpr> Value(const std::string& in_name)
{
    return SharedPtr<AEValueExpr>(new TestValue(in_name));
}

// A value operator over two shared operands (kind AE_NT_ADD).
class TestBinaryValue : public AEBinaryExprT<ColumnlessValue, AEValueExpr, AEValueExpr,
                                             SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>>,
                        private LiveCount
{
public:
    // The holders come by value, so the caller keeps its own share of each operand and the leaves
    // can outlive this node.
    TestBinaryValue(SharedPtr<AEValueExpr> in_left, SharedPtr<AEValueExpr> in_right)
        : AEBinaryExprT(in_left, in_right)
    {
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestBinaryValue* Clone() const override { return new TestBinaryValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_ADD; }
    korva_wstring GetLogString() const override { return korva_wstring("TestBinaryValue"); }
};

// A value operator over one shared operand (kind AE_NT_NEGATE).
class TestUnaryValue : public AEUnaryExprT<ColumnlessValue, AEValueExpr, SharedPtr<AEValueExpr>>,
                       private LiveCount
{
public:
    // As with the binary operator, the operand is shared with whoever else holds it.
    explicit TestUnaryValue(SharedPtr<AEValueExpr> in_operand) : AEUnaryExprT(in_operand) {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestUnaryValue* Clone() const override { return new TestUnaryValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_NEGATE; }
    korva_wstring GetLogString() const override { return korva_wstring("TestUnaryValue"); }
};

// A list of shared value expressions (kind AE_NT_VALUE_LIST).
class TestValueList : public AENodeListT<AENode, AEValueExpr>, private LiveCount
{
public:
    // Starts empty; the entries are added through the list base.
    TestValueList() {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestValueList* Clone() const override { return new TestValueList(*this); }
    AENodeType GetNodeType() const override { return AE_NT_VALUE_LIST; }
    korva_wstring GetLogString() const override { return korva_wstring("TestValueList"); }
};

// A boolean leaf that coerces its operands: it holds type metadata (kind AE_NT_NULL_PREDICATE).
class TestPredicate : public AETerminalExprT<AEBooleanExpr>, private LiveCount
{
public:
    // The default, 4, is the type code TestTable also uses for its INTEGER columns. Pass another
    // code to test operands coerced to a different type.
    explicit TestPredicate(korva_int16 in_sqlType = 4)
    {
        // Has to come before the next statement, which reads the factory through s_instance; that
        // pointer is set up by this call.
        InstallTypeSingletons();
        SetMetadata(Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                        ->CreateNewSqlTypeMetadata(in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED));
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestPredicate* Clone() const override { return new TestPredicate(*this); }
    AENodeType GetNodeType() const override { return AE_NT_NULL_PREDICATE; }
    korva_wstring GetLogString() const override { return korva_wstring("TestPredicate"); }
    // Reports itself as a predicate, which lets tests reach code that treats predicates apart from
    // other boolean nodes.
    bool IsPredicate() const override { return true; }
};

// Three operands of three holder kinds (kind AE_NT_SEARCHED_UPDATE).
class TestTernary
    : public AETernaryExprT<AENode, AEBooleanExpr, AEValueExpr, AEBooleanExpr, AutoPtr<AEBooleanExpr>,
                            SharedPtr<AEValueExpr>, AutoPtr<AEBooleanExpr>>,
      private LiveCount
{
public:
    // The first and third operands are handed over for good, while the second is shared. Deleting
    // the node therefore deletes two operands for certain and the second only if no other holder
    // is left.
    TestTernary(AutoPtr<AEBooleanExpr> in_first, SharedPtr<AEValueExpr> in_second,
                AutoPtr<AEBooleanExpr> in_third)
        : AETernaryExprT(in_first, in_second, in_third)
    {
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestTernary* Clone() const override { return new TestTernary(*this); }
    AENodeType GetNodeType() const override { return AE_NT_SEARCHED_UPDATE; }
    korva_wstring GetLogString() const override { return korva_wstring("TestTernary"); }
};

// A table of named INTEGER columns (kind AE_NT_TABLE) that records the columns asked for.
class TestTable : public AETerminalExprT<AERelationalExpr>, private LiveCount
{
public:
    explicit TestTable(const std::vector<std::string>& in_names)
        : m_names(in_names), m_types(in_names.size(), 4)
    {
        MakeColumns();
    }

    // Columns of the given SQL types, in a table of the given name.
    TestTable(const std::string& in_table, const std::vector<std::pair<std::string, korva_int16>>& in_columns)
        : m_table(in_table)
    {
        // Names and types are filled in step, because MakeColumns reads m_names[i] and m_types[i]
        // as one column.
        for (const std::pair<std::string, korva_int16>& column : in_columns)
        {
            m_names.push_back(column.first);
            m_types.push_back(column.second);
        }
        MakeColumns();
    }

    // Written out because the columns are held by unique_ptr and can not be copied. The copy takes
    // over the names, types and table name and builds new column objects from them. The record of
    // requested columns is left out on purpose of the list above, so a clone starts with an empty
    // one.
    TestTable(const TestTable& in_other)
        : AETerminalExprT(in_other), LiveCount(in_other), m_names(in_other.m_names),
          m_types(in_other.m_types), m_table(in_other.m_table)
    {
        MakeColumns();
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestTable* Clone() const override { return new TestTable(*this); }
    AENodeType GetNodeType() const override { return AE_NT_TABLE; }
    korva_wstring GetLogString() const override { return korva_wstring("TestTable"); }

    // The count is narrowed to 16 bits, so the doubles can describe at most 65535 columns.
    korva_uint16 GetColumnCount() override { return static_cast<korva_uint16>(m_columns.size()); }
    // An index past the end throws std::out_of_range instead of reading beyond the vector. The
    // table goes on owning the column it returns.
    Korva::DSI::IColumn* GetColumn(korva_uint16 in_column) override { return m_columns.at(in_column).get(); }

    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override
    {
        // Calls are recorded in order and repeats are kept: asking for column 1 twice leaves two
        // entries {1, true}.
        m_dataNeeded.emplace_back(in_column, in_isNeeded);
    }

    // Public so that tests can read the record directly.
    std::vector<std::pair<korva_uint16, bool>> m_dataNeeded;

private:
    // Runs last in each constructor, as it reads the names, types and table name. It appends
    // without clearing, so a second call on the same object would double the columns.
    void MakeColumns()
    {
        // The factory used in the loop is reached through s_instance, so the singletons must be in
        // place first.
        InstallTypeSingletons();
        for (size_t i = 0; i < m_names.size(); ++i)
        {
            Korva::DSI::DSIColumnMetadata* description = new Korva::DSI::DSIColumnMetadata();
            description->m_name = korva_wstring(m_names[i]);
            // The label repeats the name, so a test can not tell from the text which of the two
            // was read.
            description->m_label = korva_wstring(m_names[i]);
            description->m_tableName = korva_wstring(m_table);
            m_columns.emplace_back(new Korva::DSI::DSIResultSetColumn(
                Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                    ->CreateNewSqlTypeMetadata(m_types[i], false, Korva::Support::TDW_BUFFER_OWNED),
                description));
        }
    }

    std::vector<std::string> m_names;
    std::vector<korva_int16> m_types;
    std::string m_table;
    // Owns the columns; pointers from GetColumn end with the table, and those of a clone are
    // different objects.
    std::vector<std::unique_ptr<Korva::DSI::IColumn>> m_columns;
};

// The result is typed as the relational base, so a test that wants m_dataNeeded has to build a
// TestTable itself or cast back.
inline AutoPtr<AERelationalExpr> Table(const std::vector<std::string>& in_names)
{
    return AutoPtr<AERelationalExpr>(new TestTable(in_names));
}

inline AutoPtr<AERelationalExpr> Table(const std::string& in_table,
                                       const std::vector<std::pair<std::string, korva_int16>>& in_columns)
{
    return AutoPtr<AERelationalExpr>(new TestTable(in_table, in_columns));
}

// A column reference that registers with its relation as it is made.
class TestColumn : public Columnless<AEColumn>, private LiveCount
{
public:
    // The relation must not be null, since it is used at once, and it must outlive the column,
    // which keeps only a plain pointer to it.
    explicit TestColumn(AERelationalExpr* in_relation) : m_relation(in_relation)
    {
        m_relation->AddReferencedColumn(this);
    }

    // Written out because a copy has to register too: an implicit one would carry the pointer, but
    // the relation would not know of it. After one Clone the relation has been told of two
    // columns.
    TestColumn(const TestColumn& in_other)
        : Columnless<AEColumn>(in_other), LiveCount(in_other), m_relation(in_other.m_relation)
    {
        m_relation->AddReferencedColumn(this);
    }

    TestColumn* Clone() const override { return new TestColumn(*this); }
    korva_wstring GetLogString() const override { return korva_wstring("TestColumn"); }

private:
    // Not owned. A clone points to the same relation as its source, even if the relation itself
    // was cloned as well.
    AERelationalExpr* m_relation;
};

} // namespace AETreeDoubles

#endif
