// The ordered columns of a result or statement.
#ifndef KORVA_DSI_ICOLUMNS_H
#define KORVA_DSI_ICOLUMNS_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class ILogger;
}

namespace DSI
{
class IColumn;

class IColumns
{
public:
    virtual ~IColumns() {}

    // The column at a position from 0; the list keeps ownership.
    virtual IColumn* GetColumn(korva_uint16 in_column) = 0;

    virtual korva_uint16 GetColumnCount() = 0;

    virtual void LogColumns(Support::ILogger* in_log) = 0;
};
} // namespace DSI
} // namespace Korva

#endif
