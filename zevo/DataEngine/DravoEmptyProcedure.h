// A Zevo function seen as a procedure: no parameters, no results, nothing executed. It lets the
// functions appear in the procedure catalog.
#ifndef KORVA_DRAVO_DRAVOEMPTYPROCEDURE_H
#define KORVA_DRAVO_DRAVOEMPTYPROCEDURE_H

#include "SQLEngine/DSIExtProcedure.h"

namespace Korva
{
namespace Dravo
{
class DravoEmptyProcedure : public SQLEngine::DSIExtProcedure
{
public:
    DravoEmptyProcedure(const Support::korva_wstring& in_catalogName,
                        const Support::korva_wstring& in_schemaName,
                        const Support::korva_wstring& in_procedureName)
        : DSIExtProcedure(in_catalogName, in_schemaName, in_procedureName)
    {
    }

    // Nothing to run.
    void Execute(std::vector<SQLEngine::DSIExtParameterValue>*) override {}

    std::vector<SQLEngine::DSIExtParameterMetadata>* GetParameters() override { return nullptr; }

    DSI::IResults* DoGetResults() override { return nullptr; }
};
} // namespace Dravo
} // namespace Korva

#endif
