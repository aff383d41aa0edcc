// INSERT INTO t DEFAULT VALUES: one row whose every column takes its default.
#ifndef KORVA_SQLENGINE_ETINSERTDEFAULTS_H
#define KORVA_SQLENGINE_ETINSERTDEFAULTS_H

#include "sqlengine/ETree/ETUnaryExprT.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETStatement.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ETInsertDefaults : public ETUnaryExprT<ETRowCountStatement, ETTable, Support::AutoPtr<ETTable>>
{
public:
    // A null table raises "InvalidArgument".
    explicit ETInsertDefaults(Support::AutoPtr<ETTable> in_table);
    ~ETInsertDefaults() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Execute() override;
    korva_int32 GetRowCount() override;

private:
    korva_int32 m_rowCount;
};
} // namespace SQLEngine
} // namespace Korva

#endif
