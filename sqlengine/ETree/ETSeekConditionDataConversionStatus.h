// How a seek-condition value relates to the key value the seek needs in the index column's type.
#ifndef KORVA_SQLENGINE_ETSEEKCONDITIONDATACONVERSIONSTATUS_H
#define KORVA_SQLENGINE_ETSEEKCONDITIONDATACONVERSIONSTATUS_H

namespace Korva
{
namespace SQLEngine
{
enum ETSeekConditionDataConversionStatus
{
    ET_SEEK_DATA_EXACT = 0,
    // Below the smallest value of the column's type: no key segment.
    ET_SEEK_DATA_BELOW_TYPE = 1,
    // Above the largest value of the column's type: no key segment.
    ET_SEEK_DATA_ABOVE_TYPE = 2,
    // A fraction was cut off and the key lies below the given value.
    ET_SEEK_DATA_ROUNDED_DOWN = 3,
    // A fraction was cut off and the key lies above the given value.
    ET_SEEK_DATA_ROUNDED_UP = 4
};
} // namespace SQLEngine
} // namespace Korva

#endif
