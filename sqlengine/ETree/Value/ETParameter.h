// The value of a dynamic parameter for one execution: a private copy of the input bytes (none for
// NULL), the flag that the application asked for the parameter's default, and the buffer that
// receives an output value (not owned: it belongs to the statement's parameter source).
#ifndef KORVA_SQLENGINE_ETPARAMETER_H
#define KORVA_SQLENGINE_ETPARAMETER_H

#include "sqlengine/ETree/Value/ETValueExpr.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlData;
}
namespace SQLEngine
{
class ETParameter : public ETValueExpr
{
public:
    // Copies in_length bytes when in_input is given; without it the parameter reads as NULL.
    ETParameter(const void* in_input, korva_uint32 in_length, bool in_isDefaultValue,
                Support::SqlData* in_output);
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

    // The whole input value, whatever offset and size limit the request carries; false.
    bool RetrieveData(ETDataRequest& io_request) override;

    ETParameter* GetAsParameter() override;
    const ETParameter* GetAsParameter() const override;

    // Whether the application asked for the default; RetrieveData does not look at it.
    virtual bool IsDefaultValue() const;

    // Replaces the input with a copy of in_length bytes (none: NULL).
    virtual void SetInputData(const void* in_input, korva_uint32 in_length);

    Support::SqlData* GetOutputData() const { return m_output; }

private:
    bool m_hasInput;
    std::vector<unsigned char> m_input;
    bool m_isDefaultValue;
    Support::SqlData* m_output;
};

} // namespace SQLEngine
} // namespace Korva

#endif
