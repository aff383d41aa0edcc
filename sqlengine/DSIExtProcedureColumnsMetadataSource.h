// SQLProcedureColumns: per procedure, its parameters in list order, then the columns of each of its
// results.
#ifndef KORVA_SQLENGINE_DSIEXTPROCEDURECOLUMNSMETADATASOURCE_H
#define KORVA_SQLENGINE_DSIEXTPROCEDURECOLUMNSMETADATASOURCE_H

#include "SQLEngine/DSIExtPartiallyFilteredMetadataSource.h"
#include "SQLEngine/DSIExtProcedure.h"

#include <map>

namespace Korva
{
namespace DSI
{
class IColumns;
class IResult;
} // namespace DSI

namespace SQLEngine
{
class DSIExtSqlDataEngine;

class DSIExtProcedureColumnsMetadataSource : public DSIExtPartiallyFilteredMetadataSource
{
public:
    // Reads the type names of the data engine's type-information result; a null helper or data
    // engine is an invalid argument.
    DSIExtProcedureColumnsMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                         Support::AutoPtr<DSIExtMetadataHelper> in_helper,
                                         DSIExtSqlDataEngine* in_dataEngine);

    // Releases the current procedure; later moves answer false.
    void CloseCursor() override;

    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    void BuildTypeNameMap();
    Support::korva_wstring GetTypeName(korva_int16 in_sqlType) const;
    bool NextProcedure();
    bool NextParameter();
    bool NextResultColumn();

    bool GetParameterCell(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                          korva_int32 in_offset, korva_int32 in_maxSize);
    bool GetResultColumnCell(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data,
                             korva_int32 in_offset, korva_int32 in_maxSize);

    DSIExtSqlDataEngine* m_dataEngine;
    std::map<korva_int16, Support::korva_wstring> m_typeNames;
    Support::SharedPtr<DSIExtProcedure> m_procedure;
    size_t m_parameter;
    DSI::IResult* m_result;
    DSI::IColumns* m_columns;
    korva_uint16 m_column;
    bool m_isStarted;
    bool m_isParameterPhase;
    bool m_hasReturnValue;
    bool m_areParametersStarted;
    bool m_areResultColumnsStarted;
    bool m_isClosed;
};
} // namespace SQLEngine
} // namespace Korva

#endif
