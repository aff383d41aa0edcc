// Converts chosen columns of its operand, row by row, into the types the reader asks for (UNION
// operands, INSERT sources); the other columns are read straight from the operand.
#ifndef KORVA_SQLENGINE_ETRELATIONALCONVERT_H
#define KORVA_SQLENGINE_ETRELATIONALCONVERT_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETUnaryRelationalExpr.h"
#include "support/AutoPtr.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class ISqlToSqlConverter;
class IWarningListener;
class SqlTypeMetadata;
} // namespace Support

namespace SQLEngine
{
class ETRelationalConvert : public ETUnaryRelationalExpr
{
public:
    // in_types: per operand column, its own type when converted, null when it passes unchanged.
    ETRelationalConvert(const std::vector<Support::SqlTypeMetadata*>& in_types,
                        Support::AutoPtr<ETRelationalExpr> in_operand,
                        Support::IWarningListener* in_listener);
    ~ETRelationalConvert() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Close() override;
    bool IsOpen() const override;
    void Reset() override;
    void Open(DSI::DSICursorType in_cursorType) override;
    korva_uint16 GetColumnCount() const override;
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;

    // A column past the count raises "InvalidArgument".
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    void InitVectors(const std::vector<Support::SqlTypeMetadata*>& in_types);

    std::vector<std::unique_ptr<ETDataRequest>> m_sourceRequests;
    std::vector<std::unique_ptr<Support::ISqlToSqlConverter>> m_converters;
    Support::IWarningListener* m_listener;
};
} // namespace SQLEngine
} // namespace Korva

#endif
