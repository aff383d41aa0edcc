// The indexed left outer join mirrored: the right operand probes, the left operand is indexed,
// and the left operand's columns still come first.
#ifndef KORVA_SQLENGINE_ETINDEXEDRIGHTOUTERJOIN_H
#define KORVA_SQLENGINE_ETINDEXEDRIGHTOUTERJOIN_H

#include "sqlengine/ETree/Relational/ETIndexedLeftOuterJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETIndexedRightOuterJoin : public ETIndexedLeftOuterJoin
{
public:
    // The operands as the statement writes them; the left one must be an indexed result.
    ETIndexedRightOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                            Support::AutoPtr<ETRelationalExpr> in_right,
                            Support::AutoPtr<ETBooleanExpr> in_condition,
                            const std::vector<ETValueExpr*>& in_keys,
                            const std::vector<Support::SqlTypeMetadata*>& in_types,
                            DSIExtSeekType in_seekType);
    ~ETIndexedRightOuterJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    bool GetDataNeeded(korva_uint16 in_column) override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
