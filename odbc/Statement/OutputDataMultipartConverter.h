// Converts character and binary values into character and binary targets, in parts when the
// value is longer than the buffer; a strategy chosen by the target type does the work.
#ifndef KORVA_ODBC_OUTPUTDATAMULTIPARTCONVERTER_H
#define KORVA_ODBC_OUTPUTDATAMULTIPARTCONVERTER_H

#include "odbc/Exceptions/DataWarningOrError.h"
#include "odbc/Statement/OutputDataConverter.h"
#include "odbc/Statement/OutputDataMultipartStrategy.h"

namespace Korva
{
namespace DSI
{
class IResult;
}

namespace ODBC
{
class OutputDataMultipartConverter : public OutputDataConverter
{
public:
    ~OutputDataMultipartConverter() override;

    // A converter over a result column (from 1); in_computeTotals makes a truncated part report
    // the value's whole length instead of SQL_NO_TOTAL.
    static Support::AutoPtr<OutputDataMultipartConverter>
    MakeNewResultSetMultipartConverter(DiagManager* in_diagManager, korva_uint16 in_column,
                                       DSI::IResult* in_result, bool in_computeTotals);

    // A converter over an output parameter's value, which stays owned by its source; totals on.
    static Support::AutoPtr<OutputDataMultipartConverter>
    MakeNewOutputParameterMultipartConverter(DiagManager* in_diagManager, korva_uint16 in_parameter,
                                             Support::SqlData* in_value);

    // Whether a value of the SQL type goes into the C type through a multipart converter.
    static bool RequiresMultipartConverter(korva_int16 in_sqlType, korva_int16 in_cType);

    // A new strategy for a resolved C type (never SQL_C_DEFAULT), replacing the old one.
    void InitializeStrategy(korva_int16 in_cType);

    // Null until initialised.
    OutputDataMultipartStrategy* GetStrategy() const { return m_strategy.Get(); }

    // Deletes the strategy.
    void Clear();

    // Before the first part of each value: data is available again, the strategy starts over.
    void ResetForNewValue();

    // Writes the next part for row in_row; a truncated part posts the 01004 warning.
    void ConvertVarLengthType(SQLLEN* out_length, SQLLEN* out_indicator, korva_int32 in_row);

    // The 01004 warning stamped with the current row, for the caller to throw or post.
    DataWarningOrError MakeTruncationWarning() const;

    bool IsComputeTotals() const { return m_computeTotals; }

private:
    OutputDataMultipartConverter(OutputDataSourceAdaptor* in_adaptor, DiagManager* in_diagManager,
                                 korva_uint16 in_column, bool in_computeTotals);

    Support::AutoPtr<OutputDataMultipartStrategy> m_strategy;
    bool m_computeTotals;
};
} // namespace ODBC
} // namespace Korva

#endif
