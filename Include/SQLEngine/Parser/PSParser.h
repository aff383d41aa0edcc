// The one door into the SQL parser: the text of one statement becomes its parse tree.
#ifndef KORVA_SQLENGINE_PSPARSER_H
#define KORVA_SQLENGINE_PSPARSER_H

#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class IConnection;
}
namespace SQLEngine
{
class PSRootParseNode;

class PSParser
{
public:
    PSParser() {}
    ~PSParser() {}

    // The statement's parse tree, owned by the caller; in_noLimits turns the connection's limits
    // off. Raises PSParserException, PSParserLogicException or the limit checks' errors.
    static PSRootParseNode* Parse(DSI::IConnection* in_connection, const Support::korva_wstring& in_statement,
                                  bool in_noLimits);
};

} // namespace SQLEngine
} // namespace Korva

#endif
