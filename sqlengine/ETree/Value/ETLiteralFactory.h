// Makes the literal node of a literal's text in its SQL type, parsing the text once.
#ifndef KORVA_SQLENGINE_ETLITERALFACTORY_H
#define KORVA_SQLENGINE_ETLITERALFACTORY_H

#include "sqlengine/ETree/Value/ETLiteral.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETLiteralFactory
{
public:
    ETLiteralFactory() = delete;

    // A character type gives a variable literal whatever its code; numbers, dates, times,
    // timestamps and intervals a fixed literal (the unsigned flag picks the unsigned integers);
    // BIT, binary and GUID their own nodes; any other type none (an empty pointer). Invalid text
    // raises the parser's error here, before any row is read.
    static Support::SharedPtr<ETLiteral> MakeNewLiteral(const Support::korva_wstring& in_text,
                                                        Support::SqlTypeMetadata* in_type);
};

} // namespace SQLEngine
} // namespace Korva

#endif
