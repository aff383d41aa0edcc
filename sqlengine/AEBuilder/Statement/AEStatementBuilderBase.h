// The base of the builders of whole statements: they work for one data engine.
#ifndef KORVA_SQLENGINE_AESTATEMENTBUILDERBASE_H
#define KORVA_SQLENGINE_AESTATEMENTBUILDERBASE_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Statement/AEStatement.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class AEStatementBuilderBase : public AEBuilderBaseT<AEStatement, Support::AutoPtr<AEStatement>>
{
public:
    // A null engine raises "InvalidArgument".
    explicit AEStatementBuilderBase(DSIExtSqlDataEngine* in_dataEngine);

    ~AEStatementBuilderBase() override {}

    DSIExtSqlDataEngine* GetDataEngine() const { return m_dataEngine; }

private:
    DSIExtSqlDataEngine* m_dataEngine;
};

} // namespace SQLEngine
} // namespace Korva

#endif
