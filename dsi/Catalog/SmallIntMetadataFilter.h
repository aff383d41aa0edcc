// A small-integer argument: the SQLGetTypeInfo data type, or the SQLSpecialColumns scope
// (where a row passes with a scope at least as wide, or none).
#ifndef KORVA_DSI_SMALLINTMETADATAFILTER_H
#define KORVA_DSI_SMALLINTMETADATAFILTER_H

#include "dsi/Catalog/DSIMetadataFilter.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}

namespace DSI
{
class SmallIntMetadataFilter : public DSIMetadataFilter
{
public:
    SmallIntMetadataFilter(DSIOutputMetadataColumnTag in_tag, korva_int16 in_value);
    ~SmallIntMetadataFilter() override;

    bool Filter() const override;
    Support::SqlData* GetSqlData() const override { return m_sqlData; }
    void LogFilter(Support::ILogger* in_log) const override;
    void Accept(DSIMetadataRestrictionGenerator& io_generator) const override;

    korva_int16 GetInt16FilterValue() const { return m_value; }

private:
    korva_int16 m_value;
    Support::SqlData* m_sqlData;
    Support::SqlTypeMetadata* m_metadata;
};
} // namespace DSI
} // namespace Korva

#endif
