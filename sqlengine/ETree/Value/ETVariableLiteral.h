// A character literal of any length, narrow or wide. The text is kept as UTF-16 and copied as it
// is into a UTF-16LE buffer; for another encoding it is converted once and the converted bytes are
// reused while requests ask for that encoding.
#ifndef KORVA_SQLENGINE_ETVARIABLELITERAL_H
#define KORVA_SQLENGINE_ETVARIABLELITERAL_H

#include "sqlengine/ETree/Value/ETLiteral.h"
#include "support/AutoPtr.h"
#include "support/EncodingType.h"

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETVariableLiteral : public ETLiteral
{
public:
    explicit ETVariableLiteral(const Support::korva_wstring& in_text);
    ~ETVariableLiteral() override;

    Support::korva_wstring GetLogString() const override;

    // The whole text, whatever offset and size limit the request carries; false.
    bool RetrieveData(ETDataRequest& io_request) override;

    const Support::korva_wstring& GetText() const { return m_text; }

private:
    // Converts the text into in_encoding for a value of in_sqlType, replacing the previous bytes.
    void Convert(korva_int16 in_sqlType, Support::EncodingType in_encoding);

    Support::AutoPtr<Support::SqlData> m_convertedValue;
    Support::AutoPtr<Support::SqlTypeMetadata> m_convertedType;
    Support::korva_wstring m_text;
};

} // namespace SQLEngine
} // namespace Korva

#endif
