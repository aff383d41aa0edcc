// The base of every value expression: a node that is also a DSI column (so a projection or a
// VALUES row hands its expressions out as columns) and carries the intrusive reference count
// through which parents share it (SharedPtr). It owns the value's type and column description;
// subclasses fill the type, or answer it from elsewhere.
#ifndef KORVA_SQLENGINE_AEVALUEEXPR_H
#define KORVA_SQLENGINE_AEVALUEEXPR_H

#include "SQLEngine/AETree/AENode.h"
#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/IColumn.h"
#include "support/AutoPtr.h"
#include "support/SharedPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cassert>

namespace Korva
{
namespace SQLEngine
{
class AEAggrFunction;
class AEBinaryValueExpr;
class AEColumn;
class AECountStarAggrFunction;
class AEDefault;
class AEIntervalLiteral;
class AELiteral;
class AEParameter;
class AEProxyColumn;
class AEQColumnName;
class AEScalarFn;
class AESearchedCase;
class AESearchedWhenClause;
class AESimpleCase;
class AESimpleWhenClause;
class AEUnaryValueExpr;
class DSIExtDataEngineContext;
class ETValueExpr;

class AEValueExpr : public AENode, public DSI::IColumn
{
public:
    // No type yet, a default column description (unnamed, nullable unknown, searchable,
    // read-only), not a dynamic parameter, unshared.
    AEValueExpr();

    // The copy starts unshared, without a parent and without an execution node; it has its own
    // copies of the type and the column description.
    AEValueExpr(const AEValueExpr& in_other);

    ~AEValueExpr() override;

    AEValueExpr* Clone() const override = 0;

    bool IsValueExpr() const override { return true; }

    AEValueExpr* GetAsValueExpr() override { return this; }
    const AEValueExpr* GetAsValueExpr() const override { return this; }

    virtual bool IsBinaryValueExpr() const;
    virtual AEBinaryValueExpr* GetAsBinaryValueExpr();
    virtual const AEBinaryValueExpr* GetAsBinaryValueExpr() const;
    virtual bool IsUnaryValueExpr() const;
    virtual AEUnaryValueExpr* GetAsUnaryValueExpr();
    virtual const AEUnaryValueExpr* GetAsUnaryValueExpr() const;

    // The column description, read from the node's own column metadata unless a class answers
    // from elsewhere.
    void GetLabel(Support::korva_wstring& out_label) override;
    void GetName(Support::korva_wstring& out_name) override;
    void GetTableName(Support::korva_wstring& out_tableName) override;
    void GetCatalogName(Support::korva_wstring& out_catalogName) override;
    void GetSchemaName(Support::korva_wstring& out_schemaName) override;
    DSI::DSIUpdatable GetUpdatable() override;
    DSI::DSISearchable GetSearchable() override;

    // The type's column size for the description's column length; the column length itself
    // while the node holds no type (a parameter not yet typed).
    korva_uint32 GetColumnSize() override;
    bool IsAutoUnique() override;
    bool IsCaseSensitive() override;
    DSI::DSINullable IsNullable() override;
    bool IsUnnamed() override;
    bool IsSortable() override;
    korva_int32 GetCollatingCoercibility() override;
    const DSI::DSICollatingSequence& GetCollatingSequence() override;

    // Traces the name and the type name, as a data-store column does.
    void LogColumn(Support::ILogger* in_log) override;

    // The type; "InvalidOperation" while the node holds none.
    Support::SqlTypeMetadata* GetMetadata() override;

    // The column description; "InvalidOperation" while the node holds none.
    DSI::DSIColumnMetadata* GetColumnMetadata() override;

    // Works the type out again after an operand's type changed; true when it changed, so the
    // change travels further up. The base recomputes nothing.
    virtual bool UpdateMetadata(DSIExtDataEngineContext* in_context);

    // Checked casts to the value classes: the class named returns itself, others raise.
    virtual AEAggrFunction* GetAsAggrFunction();
    virtual const AEAggrFunction* GetAsAggrFunction() const;
    virtual AEColumn* GetAsColumn();
    virtual const AEColumn* GetAsColumn() const;
    virtual AECountStarAggrFunction* GetAsCountStarAggrFunction();
    virtual const AECountStarAggrFunction* GetAsCountStarAggrFunction() const;
    virtual AEDefault* GetAsDefault();
    virtual const AEDefault* GetAsDefault() const;
    virtual AELiteral* GetAsLiteral();
    virtual const AELiteral* GetAsLiteral() const;
    virtual AEIntervalLiteral* GetAsIntervalLiteral();
    virtual const AEIntervalLiteral* GetAsIntervalLiteral() const;
    virtual AEParameter* GetAsParameter();
    virtual const AEParameter* GetAsParameter() const;
    virtual AEProxyColumn* GetAsProxyColumn();
    virtual const AEProxyColumn* GetAsProxyColumn() const;
    virtual AESearchedCase* GetAsSearchedCase();
    virtual const AESearchedCase* GetAsSearchedCase() const;
    virtual AESearchedWhenClause* GetAsSearchedWhenClause();
    virtual const AESearchedWhenClause* GetAsSearchedWhenClause() const;
    virtual AESimpleCase* GetAsSimpleCase();
    virtual const AESimpleCase* GetAsSimpleCase() const;
    virtual AESimpleWhenClause* GetAsSimpleWhenClause();
    virtual const AESimpleWhenClause* GetAsSimpleWhenClause() const;
    virtual AEScalarFn* GetAsScalarFn();
    virtual const AEScalarFn* GetAsScalarFn() const;

    // Fills column, table, schema and catalog name from the column description questions.
    void GetQColName(AEQColumnName& out_name);

    // Whether the node answers to a (partly) qualified column name: its own column name must be
    // set and equal, and each given qualifier part must equal the node's.
    bool MatchName(const AEQColumnName& in_name, bool in_isCaseSensitive);

    // Names the column: name and label become the text and the column is no longer unnamed.
    void SetName(const Support::korva_wstring& in_name);

    // Marks this node and every value node below it (through value lists too).
    void SetDynamicParameterExpr(bool in_isDynamicParameterExpr);

    // Whether the value depends on a dynamic parameter.
    bool IsDynamicParameterExpr() const { return m_isDynamicParameterExpr; }

    // The execution node built from this one, not owned; null until materialization and in a
    // copy.
    void SetMaterializedExpr(ETValueExpr* in_materializedExpr) { m_materializedExpr = in_materializedExpr; }
    ETValueExpr* GetMaterializedExpr() const { return m_materializedExpr; }

    // The reference count that SharedPtr keeps: a plain integer, since a tree is used by one
    // thread at a time. The expression deletes itself when its last reference goes.
    void Retain() const { ++m_refCount; }
    void Release() const
    {
        assert(m_refCount > 0 && "releasing a value expression nobody holds");
        if (--m_refCount == 0)
        {
            delete this;
        }
    }
    long GetRefCount() const { return m_refCount; }

protected:
    // The type the node holds itself, or null; for classes that answer GetMetadata their own way.
    Support::SqlTypeMetadata* GetOwnMetadata() const { return m_metadata.Get(); }

    // Replaces the held type (the old one is deleted); the node owns the new one.
    void SetOwnMetadata(Support::AutoPtr<Support::SqlTypeMetadata> in_metadata);

    // The node's own column description, whatever a class answers from GetColumnMetadata.
    DSI::DSIColumnMetadata& GetOwnColumnMetadata() const { return *m_columnMetadata; }

    // Sets or clears this node's own dynamic-parameter mark, leaving the nodes below it alone.
    void SetOwnDynamicParameterFlag(bool in_isDynamicParameterExpr)
    {
        m_isDynamicParameterExpr = in_isDynamicParameterExpr;
    }

private:
    Support::AutoPtr<Support::SqlTypeMetadata> m_metadata;
    Support::AutoPtr<DSI::DSIColumnMetadata> m_columnMetadata;
    bool m_isDynamicParameterExpr;
    mutable long m_refCount;
    ETValueExpr* m_materializedExpr;
};

} // namespace SQLEngine
} // namespace Korva

#endif
