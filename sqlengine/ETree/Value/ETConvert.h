// The value node that changes a value's SQL type (CAST, CONVERT and every conversion the
// materializer inserts): it reads its operand in the operand's own type and converts into whatever
// type the caller's request holds. The converter is chosen at the first retrieval and kept, so all
// callers of one node ask in one type. A constant operand (a literal, or a negated literal) is
// converted once; its stored result, warning or error included, serves every later retrieval.
#ifndef KORVA_SQLENGINE_ETCONVERT_H
#define KORVA_SQLENGINE_ETCONVERT_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETUnaryValueExpr.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class ConversionResult;
class ISqlToSqlConverter;
class IWarningListener;
class SqlTypeMetadata;
} // namespace Support

namespace SQLEngine
{
class ETConvert : public ETUnaryValueExpr
{
public:
    // in_sourceType is the operand's own result type; the node keeps a private copy. The listener
    // (not owned) receives conversion warnings.
    ETConvert(Support::SqlTypeMetadata* in_sourceType, Support::SharedPtr<ETValueExpr> in_operand,
              Support::IWarningListener* in_listener);
    ~ETConvert() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The operand's value converted into io_request's type, the piece the request asks for; true
    // while more of it remains. The operand is read and converted whole at offset 0 (a piece of a
    // number's text, or of text in another encoding, is not the text of a piece), later pieces come
    // from the held result. Truncations are posted as warnings, other conversion failures raised.
    bool RetrieveData(ETDataRequest& io_request) override;

    bool IsConstantOperand() const { return m_isConstantOperand; }

    // A CAST or CONVERT to an exact number rounds to the scale it names, as SQL's CAST does: the
    // fraction left out is no warning there.
    void SetRoundsSilently() { m_roundsSilently = true; }

private:
    // Posts or raises what a conversion result says.
    void CheckResult(const Support::ConversionResult* in_result);

    // Reads the operand whole and converts it into io_target, then holds the result.
    void ConvertWhole(Support::SqlData* io_target);

    ETDataRequest m_sourceRequest;
    Support::IWarningListener* m_listener;
    Support::AutoPtr<Support::ISqlToSqlConverter> m_converter;

    // The last converted value (of a constant operand: the only one, with its result, which every
    // row reports again).
    struct HeldResult
    {
        std::vector<unsigned char> m_bytes;
        Support::AutoPtr<Support::ConversionResult> m_conversionResult;
        bool m_isNull = true;
        bool m_isFilled = false;
    };
    HeldResult m_held;
    bool m_isConstantOperand;
    bool m_roundsSilently = false;
};
} // namespace SQLEngine
} // namespace Korva

#endif
