// The driver-wide configuration file: every section, then one section's keys. A line the reader
// cannot read is refused with its line number; a crash is the fault.
#include "FuzzSupport.h"
#include "support/ConfigurationReader.h"
#include "support/ErrorException.h"

using Korva::Support::korva_wstring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static const korva_wstring folder(ZevoFuzz::ScratchFolder());
    static const korva_wstring name("fuzz.ini");
    static const korva_wstring section("Driver");
    ZevoFuzz::WriteFile(ZevoFuzz::ScratchFolder() + "/fuzz.ini", in_data, in_size);
    for (bool keepKeyCase : {false, true})
    {
        Korva::Support::ConfigurationReader reader(keepKeyCase);
        try
        {
            Korva::Support::SectionConfigurationMap sections;
            reader.LoadConfiguration(sections, folder, name, nullptr);
        }
        catch (const Korva::Support::ErrorException&)
        {
        }
        try
        {
            Korva::Support::ConfigurationMap keys;
            reader.LoadConfiguration(keys, folder, name, keepKeyCase ? &section : nullptr);
        }
        catch (const Korva::Support::ErrorException&)
        {
        }
    }
    return 0;
}
