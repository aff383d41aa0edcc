// A cell comparator over the bookmark bytes of one data source, supplied by the bookmark source.
#ifndef KORVA_SQLENGINE_IBOOKMARKCOMPARATOR_H
#define KORVA_SQLENGINE_IBOOKMARKCOMPARATOR_H

#include "sqlengine/ICellComparator.h"

namespace Korva
{
namespace SQLEngine
{
class IBookmarkComparator : public ICellComparator
{
public:
    // The fixed size of the data source's bookmarks, in bytes.
    virtual korva_uint16 GetBookmarkSize() const = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
