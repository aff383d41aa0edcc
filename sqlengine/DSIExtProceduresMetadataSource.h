// SQLProcedures over the data store's metadata helper; a procedure is opened only when its type is
// asked for.
#ifndef KORVA_SQLENGINE_DSIEXTPROCEDURESMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTPROCEDURESMETADATASOURCE_H

#include "SQLEngine/DSIExtPartiallyFilteredMetadataSource.h"
#include "SQLEngine/DSIExtProcedure.h"

namespace Korva
{
namespace SQLEngine
{
class DSIExtSqlDataEngine;

class DSIExtProceduresMetadataSource : public DSIExtPartiallyFilteredMetadataSource
{
public:
    // A null helper or data engine is an invalid argument.
    DSIExtProceduresMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                   Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                   DSIExtSqlDataEngine* in_dataEngine);

    // Releases the current procedure.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    Support::SharedPtr<DSIExtProcedure> m_procedure;
    DSIExtSqlDataEngine* m_dataEngine;
};
} // namespace SQLEngine
} // namespace Korva

#endif
