// The description of one index of a data-store table: name, kind, columns and the seek kinds it
// can serve.
#ifndef KORVA_SQLENGINE_DSIEXTINDEXMETADATA_H
#define KORVA_SQLENGINE_DSIEXTINDEXMETADATA_H

#include "SQLEngine/DSIExtIndexColumn.h"
#include "SQLEngine/DSIExtSeekType.h"
#include "support/AutoVector.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
// Stored and returned only; the store gives the values their meaning.
enum DSIExtIndexType
{
    DSIEXT_INDEX_DEFAULT = 0
};

class DSIExtIndexMetadata
{
public:
    // Takes over the columns.
    DSIExtIndexMetadata(const Support::korva_wstring& in_name, DSIExtIndexType in_type,
                        Support::AutoVector<DSIExtIndexColumn>& in_columns);

    const Support::korva_wstring& GetName() const { return m_name; }
    void SetName(const Support::korva_wstring& in_name) { m_name = in_name; }
    DSIExtIndexType GetType() const { return m_type; }
    void SetType(DSIExtIndexType in_type) { m_type = in_type; }
    bool IsPrimaryKey() const { return m_isPrimaryKey; }
    void SetPrimaryKey(bool in_isPrimaryKey) { m_isPrimaryKey = in_isPrimaryKey; }
    bool IsUnique() const { return m_isUnique; }
    void SetUnique(bool in_isUnique) { m_isUnique = in_isUnique; }

    // Still owned here.
    const Support::AutoVector<DSIExtIndexColumn>& GetIndexColumns() const { return m_columns; }

    bool IsSeekTypeSupported(DSIExtSeekType in_seekType) const { return m_seekTypes[in_seekType]; }
    void SetSeekTypeNotSupported(DSIExtSeekType in_seekType) { m_seekTypes[in_seekType] = false; }

private:
    Support::korva_wstring m_name;
    DSIExtIndexType m_type;
    Support::AutoVector<DSIExtIndexColumn> m_columns;
    bool m_isPrimaryKey;
    bool m_isUnique;
    bool m_seekTypes[6];
};
} // namespace SQLEngine
} // namespace Korva

#endif
