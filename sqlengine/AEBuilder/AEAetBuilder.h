// The entry of the algebraic-tree builder: the parse tree of one statement in, its statement
// node out.
#ifndef KORVA_SQLENGINE_AEAETBUILDER_H
#define KORVA_SQLENGINE_AEAETBUILDER_H

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;
class PSParseNode;

class AEAetBuilder
{
public:
    AEAetBuilder() {}
    ~AEAetBuilder() {}

    // The statement built from the parse tree under in_root, owned by the caller. Names resolve
    // against in_dataEngine's tables through its current prepare context.
    static Support::AutoPtr<AEStatement> Build(PSParseNode* in_root, DSIExtSqlDataEngine* in_dataEngine);
};

} // namespace SQLEngine
} // namespace Korva

#endif
