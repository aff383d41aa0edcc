// The value of a dynamic parameter for one execution: a private copy of the input bytes (none for
// NULL), the flag that the application asked for the parameter's default, and the buffer that
// receives an output value (not owned: it belongs to the statement's parameter source). The bytes
// are of the type the parameter was bound as; a request in another type gets them converted, never
// reinterpreted.
#ifndef KORVA_SQLENGINE_ETPARAMETER_H
#define KORVA_SQLENGINE_ETPARAMETER_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "support/AutoPtr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class ConversionResult;
class ISqlToSqlConverter;
class IWarningListener;
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETParameter : public ETValueExpr
{
public:
    // Copies in_length bytes when in_input is given; without it the parameter reads as NULL.
    ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                Support::SqlData* in_output);

    // As above, with the type the input bytes are of (copied) and the listener (not owned) that
    // receives the warnings of a conversion into another type.
    ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                Support::SqlData* in_output, Support::SqlTypeMetadata* in_inputType,
                Support::IWarningListener* in_listener);
    ~ETParameter() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    korva_uint32 GetChildCount() const override;

    // Raises "InvalidArgument": a parameter has no children.
    ETNode* GetChild(korva_uint32 in_index) override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override;

    // The input value, the piece the request asks for; converted when the request holds another
    // type than the input's (a value that does not convert raises its error).
    bool RetrieveData(ETDataRequest& io_request) override;

    ETParameter* GetAsParameter() override;
    const ETParameter* GetAsParameter() const override;

    // Whether the application asked for the default; RetrieveData does not look at it.
    virtual bool IsDefaultValue() const;

    // Replaces the input with a copy of in_length bytes (none: NULL).
    virtual void SetInputData(const void* in_input, korva_uint32 in_length);

    Support::SqlData* GetOutputData() const { return m_output; }

private:
    // Converts the input into io_target's type and holds the result.
    // Raises what the conversion found; a text that does not convert fails with 22018 naming it.
    void CheckConversion(const Support::SqlTypeMetadata& in_asked);

    void ConvertInput(Support::SqlData* io_target);

    bool m_hasInput;
    std::vector<unsigned char> m_input;
    bool m_isDefaultValue;
    Support::SqlData* m_output;

    // The input's own type (none: the bytes are taken as of whatever type is asked) and what a
    // conversion into another type made, kept while that type is asked.
    Support::AutoPtr<ETDataRequest> m_inputRequest;
    Support::IWarningListener* m_listener;
    Support::AutoPtr<Support::ISqlToSqlConverter> m_converter;
    korva_int32 m_convertedType;
    std::vector<unsigned char> m_converted;
    bool m_isConvertedNull;
    Support::AutoPtr<Support::ConversionResult> m_conversionResult;
};

} // namespace SQLEngine
} // namespace Korva

#endif
