// What every scalar-function node with arguments shares: the owned argument list, one typed cell
// buffer per argument made once for the type the call expects, the argument fetch with its NULL
// rule, and reading and writing character data as text.
#ifndef KORVA_SQLENGINE_ETSCALARFNWITHARGS_H
#define KORVA_SQLENGINE_ETSCALARFNWITHARGS_H

#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Value/ETValueList.h"
#include "sqlengine/ETree/Value/ScalarFn/ETScalarFn.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace Support
{
class SqlData;
class SqlTypeMetadata;
} // namespace Support
namespace SQLEngine
{
class ETScalarFnWithArgs : public ETScalarFn
{
public:
    ~ETScalarFnWithArgs() override;

    korva_uint32 GetChildCount() const override;

    // The argument node at in_index; an index beyond the arguments raises "InvalidArgument".
    ETNode* GetChild(korva_uint32 in_index) override;

    // Opens the arguments in order, then keeps their nodes.
    void Open() override;

    // Forgets the argument nodes, then closes the arguments in order.
    void Close() override;

    // True when every argument is open; the first closed one ends the test.
    bool IsOpen() const override;

    void Reset() override;
    void Update() override;

protected:
    // Takes the list over and makes one request per expected type (a private copy of each type).
    // A list or type vector whose size is not in_argCount raises "InvalidArgument".
    ETScalarFnWithArgs(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                       Support::AutoPtr<ETValueList> in_args, korva_uint32 in_argCount);

    // Evaluates every argument in order; when one is NULL marks io_result NULL and answers false.
    bool FetchArguments(ETDataRequest& io_result);

    Support::SqlData* GetArgData(korva_uint32 in_index) const;
    ETDataRequest& GetArgRequest(korva_uint32 in_index) const { return *m_argRequests[in_index]; }

    // The argument node at in_index; only between Open and Close.
    ETValueExpr* GetArgNode(korva_uint32 in_index) const { return m_argNodes[in_index]; }

    // The character argument at in_index as text, decoded with its type's encoding.
    Support::korva_wstring ReadText(korva_uint32 in_index) const;

    // Writes text into a character result in the result type's encoding; a null text is NULL.
    static bool WriteText(const Support::korva_wstring& in_text, ETDataRequest& io_result);

private:
    Support::AutoPtr<ETValueList> m_args;
    std::vector<ETValueExpr*> m_argNodes;
    std::vector<std::unique_ptr<ETDataRequest>> m_argRequests;
};

// Argument-count templates: each keeps the typed address of its fixed-size argument values,
// taken once, so a row reads them without a lookup. Character arguments (unsigned char) are read
// through ReadText instead, since their buffer may move.
template <typename T> class ETUnaryFnT : public ETScalarFnWithArgs
{
protected:
    ETUnaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
               Support::AutoPtr<ETValueList> in_args)
        : ETScalarFnWithArgs(in_argTypes, in_args, 1), m_argValue(static_cast<T*>(GetArgData(0)->GetBuffer()))
    {
    }

    T* m_argValue;
};

template <typename T1, typename T2> class ETBinaryFnT : public ETScalarFnWithArgs
{
protected:
    ETBinaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                Support::AutoPtr<ETValueList> in_args)
        : ETScalarFnWithArgs(in_argTypes, in_args, 2),
          m_argValue1(static_cast<T1*>(GetArgData(0)->GetBuffer())),
          m_argValue2(static_cast<T2*>(GetArgData(1)->GetBuffer()))
    {
    }

    T1* m_argValue1;
    T2* m_argValue2;
};

template <typename T1, typename T2, typename T3> class ETTernaryFnT : public ETScalarFnWithArgs
{
protected:
    ETTernaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                 Support::AutoPtr<ETValueList> in_args)
        : ETScalarFnWithArgs(in_argTypes, in_args, 3),
          m_argValue1(static_cast<T1*>(GetArgData(0)->GetBuffer())),
          m_argValue2(static_cast<T2*>(GetArgData(1)->GetBuffer())),
          m_argValue3(static_cast<T3*>(GetArgData(2)->GetBuffer()))
    {
    }

    T1* m_argValue1;
    T2* m_argValue2;
    T3* m_argValue3;
};

template <typename T1, typename T2, typename T3, typename T4>
class ETQuaternaryFnT : public ETScalarFnWithArgs
{
protected:
    ETQuaternaryFnT(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                    Support::AutoPtr<ETValueList> in_args)
        : ETScalarFnWithArgs(in_argTypes, in_args, 4),
          m_argValue1(static_cast<T1*>(GetArgData(0)->GetBuffer())),
          m_argValue2(static_cast<T2*>(GetArgData(1)->GetBuffer())),
          m_argValue3(static_cast<T3*>(GetArgData(2)->GetBuffer())),
          m_argValue4(static_cast<T4*>(GetArgData(3)->GetBuffer()))
    {
    }

    T1* m_argValue1;
    T2* m_argValue2;
    T3* m_argValue3;
    T4* m_argValue4;
};

} // namespace SQLEngine
} // namespace Korva

#endif
