// The stored procedures of the test store's engine road, scripted in code:
//   series(n INTEGER)                       one result set (i INTEGER, label VARCHAR(10)): the rows
//                                           1..n labelled "row <i>"; none for a NULL n
//   affect(n INTEGER)                       one row count: n (unknown for a NULL n)
//   add_to(a INTEGER, INOUT b INTEGER, OUT note VARCHAR(20)) RETURNS INTEGER
//                                           returns a + b, sets b to b - a and note to "a=<a> b=<b>"
//                                           (the values received); NULL in, NULL out
//   halve(a INTEGER, OUT h INTEGER)         no return value: h is a / 2
//   greet(name VARCHAR(10) DEFAULT)         one result set (greeting VARCHAR(20)): "hello <name>",
//                                           "hello world" when the call takes the default
//   two_results()                           two result sets and a row count
// Names compare without case; the catalog and schema are not read.
#ifndef ZEVO_TESTS_TESTSTORE_TESTSTOREPROCEDURE_H
#define ZEVO_TESTS_TESTSTORE_TESTSTOREPROCEDURE_H

#include "SQLEngine/DSIExtParameterMetadata.h"
#include "SQLEngine/DSIExtProcedure.h"
#include "dsi/Data/DSIResults.h"
#include "support/SharedPtr.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korva
{
namespace TestStore
{
class TestStoreProcedureRows;

class TestStoreProcedure : public SQLEngine::DSIExtProcedure
{
public:
    // The procedure of that name, or an empty pointer.
    static Support::SharedPtr<SQLEngine::DSIExtProcedure> Open(const std::string& in_name);

    ~TestStoreProcedure() override;

    // Reads the arguments, writes the outputs and fills the results.
    void Execute(std::vector<SQLEngine::DSIExtParameterValue>* in_parameters) override;

    std::vector<SQLEngine::DSIExtParameterMetadata>* GetParameters() override;

    // The results made when the procedure was opened (their rows come with Execute); null for a
    // procedure without results.
    DSI::IResults* DoGetResults() override;

private:
    enum Kind
    {
        SERIES,
        AFFECT,
        ADD_TO,
        HALVE,
        GREET,
        TWO_RESULTS
    };

    TestStoreProcedure(const std::string& in_name, Kind in_kind);

    // Declares parameter number in_number.
    void AddParameter(DSI::DSIParameterType in_type, korva_int16 in_sqlType, korva_uint32 in_length,
                      bool in_hasDefault);

    // A new result set of these columns (name, SQL_INTEGER or SQL_VARCHAR, length) in the results.
    TestStoreProcedureRows* AddRows(const std::vector<std::pair<std::string, korva_uint32>>& in_columns);

    Kind m_kind;
    std::vector<SQLEngine::DSIExtParameterMetadata> m_parameters;
    std::unique_ptr<DSI::DSIResults> m_results;
    std::vector<TestStoreProcedureRows*> m_rows;
    std::vector<DSI::IResult*> m_counts;
};
} // namespace TestStore
} // namespace Korva

#endif
