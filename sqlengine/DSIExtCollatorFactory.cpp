#include "SQLEngine/DSIExtCollatorFactory.h"

#include "SQLEngine/DSIExtCollator.h"
#include "SQLEngine/DSIExtUnicodeCollator.h"
#include "SQLEngine/SESqlErrorException.h"
#include "dsi/DSICollatingSequence.h"

namespace Korva
{
namespace SQLEngine
{
using namespace Support;

DSIExtCollationId DSIExtCollatorFactory::GetDefaultCollation(korva_int16 in_value)
{
    const DSIExtCollationId custom = GetDefaultCustomCollation(in_value);
    return (-1 == custom) ? 0 : custom;
}

DSIExtCollationId DSIExtCollatorFactory::GetCollationByName(const korva_wstring& in_name)
{
    const DSIExtCollationId custom = GetCustomCollationByName(in_name);
    if (-1 != custom)
    {
        return custom;
    }
    if (in_name.IsEqual(korva_wstring("BINARY"), false))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_COLLATION_NAME), {in_name});
    }
    return 0;
}

SharedPtr<ICollator> DSIExtCollatorFactory::CreateCollator(const DSI::DSICollatingSequence& in_sequence,
                                                           EncodingType in_encoding)
{
    SharedPtr<ICollator> custom = CreateCustomCollator(in_sequence, in_encoding);
    if (!custom.IsNull())
    {
        return custom;
    }
    if (0 != in_sequence.m_selector)
    {
        return SharedPtr<ICollator>(new DSIExtUnicodeCollator(in_sequence, in_encoding));
    }
    return SharedPtr<ICollator>(new DSIExtCollator());
}

SharedPtr<ICollator> DSIExtCollatorFactory::CreateCustomCollator(const DSI::DSICollatingSequence&,
                                                                 EncodingType)
{
    return SharedPtr<ICollator>();
}

DSIExtCollationId DSIExtCollatorFactory::GetDefaultCustomCollation(korva_int16)
{
    return -1;
}

DSIExtCollationId DSIExtCollatorFactory::GetCustomCollationByName(const korva_wstring&)
{
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
