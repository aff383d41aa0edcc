// The engine's SQL cases: every file of tests/sqlengine/cases runs as one test through unixODBC on
// the test store's engine road. The format is described in tests/sqlengine/EngineCaseFile.h; a new
// file of cases needs no code.
#include "EngineCaseRunner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
std::vector<std::string> EngineCaseFiles()
{
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(ZEVO_SOURCE_DIR) / "tests/sqlengine/cases";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (".test" == entry.path().extension())
        {
            files.push_back(entry.path().stem().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class EngineCaseTest : public EngineCaseRunner::EngineCaseFixture,
                       public ::testing::WithParamInterface<std::string>
{
};

TEST_P(EngineCaseTest, RunsEveryBlock)
{
    const std::string name = GetParam() + ".test";
    const std::filesystem::path path =
        std::filesystem::path(ZEVO_SOURCE_DIR) / "tests/sqlengine/cases" / name;
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const Korva::EngineCases::EngineCase& block : Korva::EngineCases::ParseEngineCases(text, name))
    {
        RunCase(block, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineCaseTest, ::testing::ValuesIn(EngineCaseFiles()),
                         [](const ::testing::TestParamInfo<std::string>& in_info)
                         {
                             std::string name = in_info.param;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });
} // namespace
