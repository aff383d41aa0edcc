// INSERT ... DEFAULT VALUES: one row of the table's default values.
#ifndef KORVA_SQLENGINE_AEINSERTDEFAULTS_H
#define KORVA_SQLENGINE_AEINSERTDEFAULTS_H

#include "SQLEngine/AETree/AERowCountStatement.h"
#include "SQLEngine/AETree/AEUnaryExprT.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEInsertDefaults : public AEUnaryExprT<AERowCountStatement, AETable, Support::AutoPtr<AETable>>
{
public:
    // Takes the table over; a null one raises "InvalidArgument".
    explicit AEInsertDefaults(Support::AutoPtr<AETable> in_table);

    AEInsertDefaults(const AEInsertDefaults& in_other);

    ~AEInsertDefaults() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEInsertDefaults* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_INSERT_DEFAULTS; }
    Support::korva_wstring GetLogString() const override;

    AEInsertDefaults* GetAsInsertDefaults() override { return this; }
    const AEInsertDefaults* GetAsInsertDefaults() const override { return this; }
};

} // namespace SQLEngine
} // namespace Korva

#endif
