// The attribute store of an environment handle: the few environment attributes, some kept here
// and the others by the data store's environment, with the rule that the ODBC version is set
// before anything else.
#ifndef KORVA_ODBC_ENVIRONMENTATTRIBUTES_H
#define KORVA_ODBC_ENVIRONMENTATTRIBUTES_H

#include "odbc/Attributes.h"

#include <map>

namespace Korva
{
namespace DSI
{
class IEnvironment;
}

namespace Support
{
class ILogger;
}

namespace ODBC
{
class DiagManager;
class Environment;

// Reports the driver manager's wide encoding: 1 UTF-16, 2 UTF-8, 3 UTF-32, 0 any other. Read only.
constexpr korva_int32 SQL_ATTR_DRIVER_MANAGER_ENCODING = 1065;

class EnvironmentAttributes : public Attributes
{
public:
    // The store of in_environment (not owned): warnings go to its diagnostics, which also follow
    // the ODBC version; the attributes the data store keeps go to its data-store environment.
    EnvironmentAttributes(Environment* in_environment, DiagManager* in_diagnostics,
                          DSI::IEnvironment* in_dsiEnvironment, Support::ILogger* in_log);

    ~EnvironmentAttributes() override;

    // The value, still owned by its keeper. "FuncSeqErr" for any attribute but the ODBC version
    // before the version is set; NoDataException "AttrValNotFound" for an attribute without a value.
    Support::AttributeData* GetAttribute(korva_int32 in_attribute);

    void GetAttribute(korva_int32 in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                      SQLINTEGER* out_stringLength) override;

    // A refused set leaves the stored values and the version flag as they were.
    void SetAttribute(korva_int32 in_attribute, SQLPOINTER in_value, SQLINTEGER in_length) override;

    // Another store's change is set here too.
    void AttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length) override;

    // "FuncSeqErr" (HY010) until the ODBC version has been set.
    void CheckFunctionSequenceError();

private:
    // The caller holds the store's lock.
    Support::AttributeData* LookUp(korva_int32 in_attribute);

    [[maybe_unused]] Environment* m_environment;
    DiagManager* m_diagnostics;
    DSI::IEnvironment* m_dsiEnvironment;
    Support::ILogger* m_log;
    std::map<korva_int32, Support::AttributeType> m_types;
    bool m_isVersionSet;
};
} // namespace ODBC
} // namespace Korva

#endif
