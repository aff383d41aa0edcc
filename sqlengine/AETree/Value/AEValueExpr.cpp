/*
 * Supplies the common base of value nodes, which double as result columns: column metadata exists
 * from construction, while the SQL type stays unset until SetOwnMetadata or a copy provides it.
 * The simple getters read the column metadata, and GetMetadata raises an error while the type is
 * missing. The GetAs methods shown raise by default, so a derived class overrides the one for its
 * own kind. Name matching and the dynamic-parameter flag also live here, the latter spreading
 * through the children.
 */
#include "SQLEngine/AETree/Value/AEValueExpr.h"

#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "support/ILogger.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const SOURCE_PATH = "AETree/Value/AEValueExpr";

// The GetAs methods below have a return type but no return statement, which is valid only because
// this call never comes back. PSThrow::InvalidOperation therefore has to throw; returning from a
// noreturn function is undefined behaviour.
[[noreturn]] void RaiseBadCast(const char* in_operation, int in_line)
{
    PSThrow::InvalidOperation(in_operation, SOURCE_PATH, in_line);
}
} // namespace

// The type is left null here, so GetMetadata on a new node raises until a type is set. The
// reference count starts at zero because no holder exists yet.
AEValueExpr::AEValueExpr()
    : m_columnMetadata(new DSI::DSIColumnMetadata()), m_isDynamicParameterExpr(false), m_refCount(0),
      m_materializedExpr(nullptr)
{
    // A value computed by the tree has an empty label until it is named.
    m_columnMetadata->m_label = Support::korva_wstring("");
}

// Makes a deep copy of the column metadata, so renaming a clone leaves the source node's name
// alone. The reference count restarts at zero, since holders of the source do not hold the copy,
// and the materialized expression is not carried over.
AEValueExpr::AEValueExpr(const AEValueExpr& in_other)
    : AENode(in_other), DSI::IColumn(in_other),
      m_columnMetadata(new DSI::DSIColumnMetadata(*in_other.m_columnMetadata)),
      m_isDynamicParameterExpr(in_other.m_isDynamicParameterExpr), m_refCount(0), m_materializedExpr(nullptr)
{
    // An untyped source gives an untyped copy; dereferencing its null type would fail.
    if (!in_other.m_metadata.IsNull())
    {
        m_metadata = new Support::SqlTypeMetadata(*in_other.m_metadata);
    }
}

AEValueExpr::~AEValueExpr() {}

// This answer and the raising GetAsBinaryValueExpr below belong together: a class that answers
// true must also override both cast overloads, or a caller that tests first would still get the
// error.
bool AEValueExpr::IsBinaryValueExpr() const
{
    return false;
}

AEBinaryValueExpr* AEValueExpr::GetAsBinaryValueExpr()
{
    RaiseBadCast("GetAsBinaryValueExpr", __LINE__);
}

const AEBinaryValueExpr* AEValueExpr::GetAsBinaryValueExpr() const
{
    RaiseBadCast("GetAsBinaryValueExpr", __LINE__);
}

bool AEValueExpr::IsUnaryValueExpr() const
{
    return false;
}

AEUnaryValueExpr* AEValueExpr::GetAsUnaryValueExpr()
{
    RaiseBadCast("GetAsUnaryValueExpr", __LINE__);
}

const AEUnaryValueExpr* AEValueExpr::GetAsUnaryValueExpr() const
{
    RaiseBadCast("GetAsUnaryValueExpr", __LINE__);
}

// This getter and its neighbours read the node's own column metadata directly, not through
// GetColumnMetadata. Overriding GetColumnMetadata alone therefore does not change their answers; a
// class that forwards to an operand must override each getter concerned.
void AEValueExpr::GetLabel(Support::korva_wstring& out_label)
{
    out_label = m_columnMetadata->m_label;
}

void AEValueExpr::GetName(Support::korva_wstring& out_name)
{
    out_name = m_columnMetadata->m_name;
}

void AEValueExpr::GetTableName(Support::korva_wstring& out_tableName)
{
    out_tableName = m_columnMetadata->m_tableName;
}

void AEValueExpr::GetCatalogName(Support::korva_wstring& out_catalogName)
{
    out_catalogName = m_columnMetadata->m_catalogName;
}

void AEValueExpr::GetSchemaName(Support::korva_wstring& out_schemaName)
{
    out_schemaName = m_columnMetadata->m_schemaName;
}

DSI::DSIUpdatable AEValueExpr::GetUpdatable()
{
    return m_columnMetadata->m_updatable;
}

DSI::DSISearchable AEValueExpr::GetSearchable()
{
    return m_columnMetadata->m_searchable;
}

korva_uint32 AEValueExpr::GetColumnSize()
{
    // Read the held type directly: asking GetMetadata would type a parameter as a side effect.
    if (m_metadata.IsNull())
    {
        return m_columnMetadata->m_columnLength;
    }
    // Once a type is held, the column length is only an input to the type's own size calculation;
    // without a type it is itself the answer.
    return m_metadata->GetColumnSize(m_columnMetadata->m_columnLength);
}

bool AEValueExpr::IsAutoUnique()
{
    return m_columnMetadata->m_autoUnique;
}

bool AEValueExpr::IsCaseSensitive()
{
    return m_columnMetadata->m_caseSensitive;
}

DSI::DSINullable AEValueExpr::IsNullable()
{
    return m_columnMetadata->m_nullable;
}

bool AEValueExpr::IsUnnamed()
{
    return m_columnMetadata->m_unnamed;
}

bool AEValueExpr::IsSortable()
{
    return m_columnMetadata->m_sortable;
}

korva_int32 AEValueExpr::GetCollatingCoercibility()
{
    return m_columnMetadata->m_collatingCoercibility;
}

const DSI::DSICollatingSequence& AEValueExpr::GetCollatingSequence()
{
    return m_columnMetadata->m_collatingSequence;
}

void AEValueExpr::LogColumn(Support::ILogger* in_log)
{
    if (Support::LOG_TRACE <= in_log->GetLogLevel())
    {
        in_log->LogFunctionEntrance("Korva::SQLEngine", "AEValueExpr", "LogColumn");
    }
    // Names are data, never a format.
    Support::korva_wstring name;
    GetName(name);
    const std::string nameLine = "\tName: " + name.GetAsUTF8();
    in_log->LogTrace("Korva::DSI", "DSIColumn", "LogColumn", "%s", nameLine.c_str());
    // The node must be typed before it is logged, since the base GetMetadata raises an error when
    // no type is held.
    const std::string typeLine = "\tType: " + GetMetadata()->GetTypeName().GetAsUTF8();
    in_log->LogTrace("Korva::DSI", "DSIColumn", "LogColumn", "%s", typeLine.c_str());
}

// The returned pointer stays owned by the node. Calling this on an untyped node is an error, so
// code that merely wants to know whether a type exists must look at the held pointer instead.
Support::SqlTypeMetadata* AEValueExpr::GetMetadata()
{
    if (m_metadata.IsNull())
    {
        PSThrow::InvalidOperation("GetMetadata", SOURCE_PATH, __LINE__);
    }
    return m_metadata.Get();
}

DSI::DSIColumnMetadata* AEValueExpr::GetColumnMetadata()
{
    if (m_columnMetadata.IsNull())
    {
        PSThrow::InvalidOperation("GetColumnMetadata", SOURCE_PATH, __LINE__);
    }
    return m_columnMetadata.Get();
}

// False reports that nothing changed. A node whose type depends on its operands overrides this to
// recompute it and return true when the type was replaced.
bool AEValueExpr::UpdateMetadata(DSIExtDataEngineContext*)
{
    return false;
}

AEAggrFunction* AEValueExpr::GetAsAggrFunction()
{
    RaiseBadCast("GetAsAggrFunction", __LINE__);
}

const AEAggrFunction* AEValueExpr::GetAsAggrFunction() const
{
    RaiseBadCast("GetAsAggrFunction", __LINE__);
}

AEColumn* AEValueExpr::GetAsColumn()
{
    RaiseBadCast("GetAsColumn", __LINE__);
}

const AEColumn* AEValueExpr::GetAsColumn() const
{
    RaiseBadCast("GetAsColumn", __LINE__);
}

AECountStarAggrFunction* AEValueExpr::GetAsCountStarAggrFunction()
{
    RaiseBadCast("GetAsCountStarAggrFunction", __LINE__);
}

const AECountStarAggrFunction* AEValueExpr::GetAsCountStarAggrFunction() const
{
    RaiseBadCast("GetAsCountStarAggrFunction", __LINE__);
}

AEDefault* AEValueExpr::GetAsDefault()
{
    RaiseBadCast("GetAsDefault", __LINE__);
}

const AEDefault* AEValueExpr::GetAsDefault() const
{
    RaiseBadCast("GetAsDefault", __LINE__);
}

AELiteral* AEValueExpr::GetAsLiteral()
{
    RaiseBadCast("GetAsLiteral", __LINE__);
}

const AELiteral* AEValueExpr::GetAsLiteral() const
{
    RaiseBadCast("GetAsLiteral", __LINE__);
}

AEIntervalLiteral* AEValueExpr::GetAsIntervalLiteral()
{
    RaiseBadCast("GetAsIntervalLiteral", __LINE__);
}

const AEIntervalLiteral* AEValueExpr::GetAsIntervalLiteral() const
{
    RaiseBadCast("GetAsIntervalLiteral", __LINE__);
}

AEParameter* AEValueExpr::GetAsParameter()
{
    RaiseBadCast("GetAsParameter", __LINE__);
}

const AEParameter* AEValueExpr::GetAsParameter() const
{
    RaiseBadCast("GetAsParameter", __LINE__);
}

AEProxyColumn* AEValueExpr::GetAsProxyColumn()
{
    RaiseBadCast("GetAsProxyColumn", __LINE__);
}

const AEProxyColumn* AEValueExpr::GetAsProxyColumn() const
{
    RaiseBadCast("GetAsProxyColumn", __LINE__);
}

AESearchedCase* AEValueExpr::GetAsSearchedCase()
{
    RaiseBadCast("GetAsSearchedCase", __LINE__);
}

const AESearchedCase* AEValueExpr::GetAsSearchedCase() const
{
    RaiseBadCast("GetAsSearchedCase", __LINE__);
}

AESearchedWhenClause* AEValueExpr::GetAsSearchedWhenClause()
{
    RaiseBadCast("GetAsSearchedWhenClause", __LINE__);
}

const AESearchedWhenClause* AEValueExpr::GetAsSearchedWhenClause() const
{
    RaiseBadCast("GetAsSearchedWhenClause", __LINE__);
}

AESimpleCase* AEValueExpr::GetAsSimpleCase()
{
    RaiseBadCast("GetAsSimpleCase", __LINE__);
}

const AESimpleCase* AEValueExpr::GetAsSimpleCase() const
{
    RaiseBadCast("GetAsSimpleCase", __LINE__);
}

AESimpleWhenClause* AEValueExpr::GetAsSimpleWhenClause()
{
    RaiseBadCast("GetAsSimpleWhenClause", __LINE__);
}

const AESimpleWhenClause* AEValueExpr::GetAsSimpleWhenClause() const
{
    RaiseBadCast("GetAsSimpleWhenClause", __LINE__);
}

AEScalarFn* AEValueExpr::GetAsScalarFn()
{
    RaiseBadCast("GetAsScalarFn", __LINE__);
}

const AEScalarFn* AEValueExpr::GetAsScalarFn() const
{
    RaiseBadCast("GetAsScalarFn", __LINE__);
}

// Goes through the getters rather than the fields, so a derived class that overrides one of them
// is also matched under the name it reports.
void AEValueExpr::GetQColName(AEQColumnName& out_name)
{
    GetName(out_name.m_columnName);
    GetTableName(out_name.m_tableName);
    GetSchemaName(out_name.m_schemaName);
    GetCatalogName(out_name.m_catalogName);
}

// Tells whether a possibly qualified reference names this value. For a value known as S.T.C, the
// references C and T.C match, while X.C fails on the table part. The test is not symmetric: only
// parts left empty in in_name are skipped.
bool AEValueExpr::MatchName(const AEQColumnName& in_name, bool in_isCaseSensitive)
{
    AEQColumnName own;
    GetQColName(own);
    // A value without a name matches nothing. Without this test an empty reference would equal the
    // empty own name.
    if (0 == own.m_columnName.GetLength())
    {
        return false;
    }
    if (!own.m_columnName.IsEqual(in_name.m_columnName, in_isCaseSensitive))
    {
        return false;
    }
    // A qualifier part not written matches anything.
    const auto partMatches =
        [in_isCaseSensitive](const Support::korva_wstring& in_given, const Support::korva_wstring& in_own)
    { return (0 == in_given.GetLength()) || in_given.IsEqual(in_own, in_isCaseSensitive); };
    // A written qualifier must equal the own part even when that is empty: T.C does not match a
    // value named C that has no table.
    return partMatches(in_name.m_tableName, own.m_tableName) &&
           partMatches(in_name.m_schemaName, own.m_schemaName) &&
           partMatches(in_name.m_catalogName, own.m_catalogName);
}

// Replaces the label along with the name, so a label set earlier is lost. The unnamed flag is
// cleared whatever the text, even for an empty name.
void AEValueExpr::SetName(const Support::korva_wstring& in_name)
{
    m_columnMetadata->m_name = in_name;
    m_columnMetadata->m_label = in_name;
    m_columnMetadata->m_unnamed = false;
}

// Sets the flag on this node and then on the values beneath it, so false clears a whole subtree
// just as true marks one. Children are expected to be value lists or value expressions, as no
// other kind is handled.
void AEValueExpr::SetDynamicParameterExpr(bool in_isDynamicParameterExpr)
{
    m_isDynamicParameterExpr = in_isDynamicParameterExpr;
    for (korva_uint32 i = 0; i < GetChildCount(); ++i)
    {
        AENode* child = GetChild(i);
        if (AE_NT_VALUE_LIST == child->GetNodeType())
        {
            // A list has no flag of its own; it marks each element.
            child->GetAsValueList()->SetDynamicParameterExpr(in_isDynamicParameterExpr);
        }
        else
        {
            child->GetAsValueExpr()->SetDynamicParameterExpr(in_isDynamicParameterExpr);
        }
    }
}

// The node takes over the metadata and drops the type it held before. Pointers obtained earlier
// from GetMetadata should not be used after this call.
void AEValueExpr::SetOwnMetadata(Support::AutoPtr<Support::SqlTypeMetadata> in_metadata)
{
    m_metadata = in_metadata;
}

} // namespace SQLEngine
} // namespace Korva
