// value IN (value, ...) through a data store's IN functor (without one the list becomes equality
// comparisons joined by OR). True at the first equal element; otherwise an element that met a
// NULL makes the answer unknown, so x IN (1, NULL, 5) is true for 5 and unknown for 2.
#ifndef KORVA_SQLENGINE_ETINVLPREDICATE_H
#define KORVA_SQLENGINE_ETINVLPREDICATE_H

#include "sqlengine/DSIExtBinaryBooleanFunctor.h"
#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryExprT.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "support/AutoPtr.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SqlTypeMetadata;
}
namespace SQLEngine
{
class ETInVLPredicate : public ETBinaryExprT<ETBooleanExpr, ETValueExpr, ETValueList,
                                             Support::SharedPtr<ETValueExpr>, Support::AutoPtr<ETValueList>>
{
public:
    // Takes the functor over; a null functor raises "InvalidArgument".
    ETInVLPredicate(Support::SqlTypeMetadata* in_type, Support::SharedPtr<ETValueExpr> in_left,
                    Support::AutoPtr<ETValueList> in_list, DSIExtBinaryBooleanFunctor* in_functor);
    ~ETInVLPredicate() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    void Open() override;
    void Close() override;
    void Reset() override;

    // The left value's answer alone.
    bool IsOpen() const override;
    bool Evaluate() override;

private:
    ETDataRequest m_leftData;
    ETDataRequest m_rightData;
    std::unique_ptr<DSIExtBinaryBooleanFunctor> m_functor;
};

} // namespace SQLEngine
} // namespace Korva

#endif
