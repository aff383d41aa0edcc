// Wraps a value expression and keeps the value, or the piece of a long value, it delivered last,
// so that several readers within one row evaluate the operand once. Its owner clears it when the
// row changes. Visitors never see it: it hands them the wrapped expression.
#ifndef KORVA_SQLENGINE_ETCACHEDVALUEEXPR_H
#define KORVA_SQLENGINE_ETCACHEDVALUEEXPR_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETCachedValueExpr : public ETValueExpr
{
public:
    // A null operand raises "InvalidArgument".
    explicit ETCachedValueExpr(Support::SharedPtr<ETValueExpr> in_operand);
    ~ETCachedValueExpr() override;

    // Passes the visitor on to the operand.
    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // The operand for 0; any other index raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;

    // Clears the cache, then resets the operand.
    void Reset() override;
    void Open() override;

    // Delivers from the cache, refreshing it from the operand when the piece asked for is not in it.
    bool RetrieveData(ETDataRequest& io_request) override;

    // Clears the cache, then the operand's Update.
    void Update() override;

    ETParameter* GetAsParameter() override;
    const ETParameter* GetAsParameter() const override;
    ETColumnRef* GetAsColumnRef() override;
    const ETColumnRef* GetAsColumnRef() const override;

    // The next retrieval reads the operand again.
    void ClearCache() { m_isCacheValid = false; }

private:
    // Whether the piece at in_offset of at most in_maxSize bytes must come from the operand.
    bool MustRefresh(korva_int32 in_offset, korva_int32 in_maxSize) const;

    ETDataRequest m_cache;
    bool m_isCacheValid;
    bool m_hasMore;
    korva_int32 m_cachedOffset;
    Support::SharedPtr<ETValueExpr> m_operand;
};

} // namespace SQLEngine
} // namespace Korva

#endif
