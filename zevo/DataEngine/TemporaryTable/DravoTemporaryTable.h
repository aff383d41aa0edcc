// The table the data engine opens for a session temporary table ("#name") when the SQL engine runs
// a statement on it itself: INSERT writes each row as one line of delimited text into the table's
// HDFS data file; a read first has the rows written so far loaded, then reads the generated Zevo
// table like any other.
#ifndef KORVA_DRAVO_DRAVOTEMPORARYTABLE_H
#define KORVA_DRAVO_DRAVOTEMPORARYTABLE_H

#include "SQLEngine/DSIExtTableOpenType.h"
#include "zevo/DataEngine/DravoTable.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoTemporaryTableManager;

class DravoTemporaryTable : public DravoTable
{
public:
    // A table the session does not have raises "TempTableNotExistError". Nothing is sent: a read
    // loads the rows written so far when it starts.
    DravoTemporaryTable(DravoStatement& in_statement, DravoSettings& in_settings,
                        DravoMetadataCache& in_metadataCache, DravoTemporaryTableManager& in_manager,
                        const std::string& in_catalog, const std::string& in_schema,
                        const std::string& in_table, SQLEngine::DSIExtTableOpenType in_openType);

    ~DravoTemporaryTable() override;

    // Starts a row of empty cells, one per column of the table.
    void AppendRow() override;

    // Sets or extends the column's cell with the value's escaped text (a binary value's bytes, kept
    // until the row ends); never truncates. NULL (or the default, NULL) into a column declared NOT
    // NULL raises 23000 naming the column, and the row is not written.
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_data, korva_int32 in_offset,
                   bool in_isDefault) override;

    // Writes the row's cells to the data file as one line, binary values in base64; a row that
    // fails leaves nothing there.
    void OnFinishRowUpdate() override;

    // Forgets the row being written: its cells never reach the data file.
    void OnCancelRowUpdate() override;

    // The generated Zevo name of the session's table.
    std::string GetZevoTableName() override;

    // Loads the rows inserted since the table was opened or last read, so that every execution of
    // a prepared statement reads the rows inserted before it. A table dropped since it was opened
    // (made again or not) raises "TempTableDroppedSincePrepare": the statement was built on the
    // columns and the Zevo table of the one it opened.
    void LoadWrittenRows();

    // A read of the table, the first or one in a new execution, first loads the rows written so far.
    void ExecuteQueryAtMostOnce() override;

    // The cell text of one value, with the escape character before the escape character itself,
    // the field delimiter, the row terminator and a carriage return.
    static void AppendEscapedCell(const std::string& in_text, std::string& io_cell);

    // The shortest text that reads back as the same number ("NaN", "Infinity", "-Infinity" for the
    // values that have no digits).
    static void AppendApproximateCell(double in_value, std::string& io_cell);
    static void AppendApproximateCell(float in_value, std::string& io_cell);

private:
    DravoTemporaryTableManager& m_manager;
    std::vector<std::string> m_rowCells;
    // Whether each cell holds a binary value's raw bytes, encoded only when the row is written.
    std::vector<bool> m_isBinaryCell;
    // Whether each column was declared NOT NULL: a NULL or a default (NULL) for it is refused.
    std::vector<bool> m_isNotNull;
    std::string m_conversionText;
    // The table opened, told apart from a later one of the same name.
    korva_uint64 m_creationNumber;
    bool m_isReader;
    bool m_isRowStarted;
};
} // namespace Dravo
} // namespace Korva

#endif
