// Small stand-ins for the algebraic-tree node classes that the node-base tests need before those
// classes exist: value leaves and value operators over shared operands, a value list, a
// three-operand node and a boolean leaf with type metadata. Every double counts the live objects
// so that tests can see what a node deleted.
#ifndef KORVA_TESTS_SQLENGINE_AETREEDOUBLES_H
#define KORVA_TESTS_SQLENGINE_AETREEDOUBLES_H

#include "../support/TypeSingletons.h"

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/AEBooleanExpr.h"
#include "SQLEngine/AETree/AENodeListT.h"
#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/AETernaryExprT.h"
#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/AEValueExpr.h"
#include "SQLEngine/SELogicErrorException.h"
#include "dsi/DSICollatingSequence.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <string>

namespace AETreeDoubles
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

// Objects of the doubles alive right now.
inline int g_live = 0;

struct LiveCount
{
    LiveCount() { ++g_live; }
    LiveCount(const LiveCount&) { ++g_live; }
    ~LiveCount() { --g_live; }
};

// A value expression that answers every column question with a neutral value.
class ColumnlessValue : public AEValueExpr
{
public:
    korva_uint32 GetColumnSize() override { return 0; }
    Korva::DSI::DSISearchable GetSearchable() override { return Korva::DSI::DSI_PRED_NONE; }
    void GetLabel(korva_wstring& out_label) override { out_label = korva_wstring(""); }
    void GetName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetTableName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetCatalogName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
    void GetSchemaName(korva_wstring& out_name) override { out_name = korva_wstring(""); }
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
    const Korva::DSI::DSICollatingSequence& GetCollatingSequence() override { return m_collation; }

private:
    Korva::DSI::DSICollatingSequence m_collation;
};

// A named value leaf (kind AE_NT_LITERAL); equal leaves carry the same name.
class TestValue : public AETerminalExprT<ColumnlessValue>, private LiveCount
{
public:
    // A leaf of this name fails Validate.
    static constexpr const char* BROKEN = "broken";

    explicit TestValue(const std::string& in_name) : m_name(in_name) {}

    void Validate() override
    {
        if (BROKEN == m_name)
        {
            throw SELogicErrorException(SE_EK_LOGIC_ERROR, {korva_wstring("TestValue"), korva_wstring("1")});
        }
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestValue* Clone() const override { return new TestValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_LITERAL; }
    korva_wstring GetLogString() const override { return korva_wstring("TestValue: " + m_name); }

    bool IsEqual(const AENode* in_other) const override
    {
        return AENode::IsEqual(in_other) && (static_cast<const TestValue*>(in_other)->m_name == m_name);
    }

private:
    std::string m_name;
};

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
    explicit TestPredicate(korva_int16 in_sqlType = 4)
    {
        InstallTypeSingletons();
        SetMetadata(Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                        ->CreateNewSqlTypeMetadata(in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED));
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestPredicate* Clone() const override { return new TestPredicate(*this); }
    AENodeType GetNodeType() const override { return AE_NT_NULL_PREDICATE; }
    korva_wstring GetLogString() const override { return korva_wstring("TestPredicate"); }
    bool IsPredicate() const override { return true; }
};

// Three operands of three holder kinds (kind AE_NT_SEARCHED_UPDATE).
class TestTernary
    : public AETernaryExprT<AENode, AEBooleanExpr, AEValueExpr, AEBooleanExpr, AutoPtr<AEBooleanExpr>,
                            SharedPtr<AEValueExpr>, AutoPtr<AEBooleanExpr>>,
      private LiveCount
{
public:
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

} // namespace AETreeDoubles

#endif
