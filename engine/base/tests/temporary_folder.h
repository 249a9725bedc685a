// A folder of its own for one file test, made under the system's temporary folder and removed with everything in
// it when the test ends.
#pragma once

#include "engine/base/string.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Vesk
{
namespace Testing
{
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/vesk-test-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
        {
            mPath = pattern;
        }
        EXPECT_FALSE(mPath.empty()) << "no temporary folder";
    }
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The full path of a name inside the folder.
    std::string Path(const std::string& name = std::string()) const
    {
        return name.empty() ? mPath : mPath + "/" + name;
    }
    String Get(const std::string& name = std::string()) const
    {
        const std::string path = Path(name);
        return String(path.data(), static_cast<SInt32>(path.size()));
    }

    void WriteFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream file(Path(name), std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::string mPath;
};
} // namespace Testing
} // namespace Vesk
