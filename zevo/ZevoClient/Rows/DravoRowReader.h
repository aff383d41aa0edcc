// How the rows of a fetched block are read, whichever server sent them: ZevoServer1's rows of
// tab-separated text, split into fields and each value converted on request, or ZevoServer2's typed
// values (the compact block, or the rows of the reply); the key-value rows of "set -v" split in
// place; each value read into the column's SqlData by the reader chosen for its column.
#ifndef KORVA_DRAVO_DRAVOROWREADER_H
#define KORVA_DRAVO_DRAVOROWREADER_H

#include "support/KorvaTypes.h"

#include <string>

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlData;
} // namespace Support

namespace Dravo
{
struct DravoResultSetCurrentRowContext;
struct DravoRowSetBuffer;
struct DravoSettings;

class DravoRowReader
{
public:
    // in_isTextRows: the rows are ZevoServer1's text; in_listener takes the warnings of the
    // conversions of retrieved values.
    DravoRowReader(bool in_isTextRows, const DravoSettings& in_settings,
                   Support::IWarningListener& in_listener);

    DravoRowReader(const DravoRowReader&) = delete;
    DravoRowReader& operator=(const DravoRowReader&) = delete;

    // Whether rows arrive as text that must be split into columns.
    bool IsRowParsingRequired() const { return m_isTextRows; }

    // Appends the row key "=" value in the form the rows are read in.
    void AddKeyValueRow(const std::string& in_key, const std::string& in_value,
                        DravoRowSetBuffer& io_buffer) const;

    // Splits the current row into the context's column starts and lengths: a text row at its tabs,
    // a key-value row at its '=' (a typed key-value row into values of its own).
    void ParseCurrentRow(DravoResultSetCurrentRowContext& io_context, bool in_isKeyValueRow) const;

    // Writes one cell of the current row; true while more of a long value remains. Inline, one
    // indirect call a cell, as the server's form was chosen once.
    bool RetrieveData(korva_int32 in_row, korva_int16 in_column, Support::SqlData* io_data,
                      korva_int32 in_offset, korva_int32 in_maxSize,
                      DravoResultSetCurrentRowContext& io_context) const
    {
        return m_retrieve(in_row, in_column, io_data, in_offset, in_maxSize, io_context, m_listener,
                          static_cast<korva_int16>(m_decimalColumnScale));
    }

    // How one cell is written, either server's form.
    using Retrieve = bool (*)(korva_int32 in_row, korva_int16 in_column, Support::SqlData* io_data,
                              korva_int32 in_offset, korva_int32 in_maxSize,
                              DravoResultSetCurrentRowContext& io_context,
                              Support::IWarningListener& in_listener, korva_int16 in_decimalColumnScale);

private:
    const bool m_isTextRows;
    const Retrieve m_retrieve;
    // The connection's setting, read at each cell.
    const korva_int32& m_decimalColumnScale;
    Support::IWarningListener& m_listener;
};
} // namespace Dravo
} // namespace Korva

#endif
