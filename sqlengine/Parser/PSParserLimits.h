// The limits a data source declares for the statements it takes; 0 means no limit, except for
// the identifier length.
#ifndef KORVA_SQLENGINE_PSPARSERLIMITS_H
#define KORVA_SQLENGINE_PSPARSERLIMITS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace SQLEngine
{
struct PSParserLimits
{
    korva_uint32 m_maxBinaryLiteralLen = 0;
    korva_uint32 m_maxCharLiteralLen = 0;
    korva_uint32 m_maxIndexSize = 0;
    korva_uint32 m_maxRowSize = 0;
    korva_uint32 m_maxStatementLen = 0;
    korva_uint16 m_maxCatalogNameLen = 0;
    korva_uint16 m_maxColumnNameLen = 0;
    korva_uint16 m_maxColumnsInGroupBy = 0;
    korva_uint16 m_maxColumnsInIndex = 0;
    korva_uint16 m_maxColumnsInOrderBy = 0;
    korva_uint16 m_maxColumnsInSelect = 0;
    korva_uint16 m_maxColumnsInTable = 0;
    korva_uint16 m_maxCursorNameLen = 0;
    korva_uint16 m_maxIdentifierLen = 0;
    korva_uint16 m_maxProcedureNameLen = 0;
    korva_uint16 m_maxSchemaNameLen = 0;
    korva_uint16 m_maxTableNameLen = 0;
    korva_uint16 m_maxTablesInSelect = 0;
    korva_uint16 m_maxUserNameLen = 0;
};

} // namespace SQLEngine
} // namespace Korva

#endif
