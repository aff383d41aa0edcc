// A message file of the driver's XML form, looked up as the message source does: a key that is
// there, one that is not, under two components. A crash is the fault.
#include "FuzzSupport.h"
#include "dsi/Diagnostics/DSIXmlMessageReader.h"
#include "support/ErrorException.h"
#include "support/KorvaSettingReader.h"

using Korva::Support::korva_wstring;

namespace
{
void Start()
{
    Korva::Support::KorvaSettingReader::InitializeInstance(korva_wstring("zevo-fuzz-absent.ini"),
                                                           korva_wstring("ZEVO_FUZZ_NO_SUCH_VARIABLE"),
                                                           korva_wstring("Driver"));
    Korva::Support::KorvaSettingReader::SetErrorMessagesPath(ZevoFuzz::ScratchFolder());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static const bool s_started = (Start(), true);
    (void)s_started;
    ZevoFuzz::WriteFile(ZevoFuzz::ScratchFolder() + "/FuzzMessages_en-US.xml", in_data, in_size);
    for (bool addComponentPrefix : {true, false})
    {
        Korva::DSI::DSIXmlMessageReader reader("FuzzMessages", "en-US", addComponentPrefix);
        for (const char* key : {"FuzzKey", "NoSuchKey"})
        {
            for (korva_int32 component : {100, 1})
            {
                korva_wstring text;
                korva_int32 nativeCode = 0;
                try
                {
                    reader.GetErrorMessage("en-US", korva_wstring(key), component, text, nativeCode);
                }
                catch (const Korva::Support::ErrorException&)
                {
                }
            }
        }
    }
    return 0;
}
