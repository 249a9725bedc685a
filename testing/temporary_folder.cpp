#include "testing/temporary_folder.h"

#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace TestSupport
{
TemporaryFolder::TemporaryFolder(const std::string& tag)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/" + tag + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr)
    {
        mPath = pattern;
    }
    EXPECT_FALSE(mPath.empty()) << "no temporary folder for " << tag;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

const std::string& ProcessSettingsFolder()
{
    static const TemporaryFolder folder("kes-settings");
    static const std::string path = folder.Path();
    return path;
}

std::string TemporaryFolder::Path(const std::string& name) const
{
    return name.empty() ? mPath : mPath + "/" + name;
}

std::string TemporaryFolder::MakeFolder(const std::string& name) const
{
    std::error_code error;
    std::filesystem::create_directories(Path(name), error);
    EXPECT_FALSE(error) << "cannot make " << Path(name) << ": " << error.message();
    return Path(name);
}

void TemporaryFolder::WriteFile(const std::string& name, const std::string& bytes) const
{
    WriteWholeFile(Path(name), bytes);
}

std::string TemporaryFolder::ReadFile(const std::string& name) const
{
    return ReadWholeFile(Path(name));
}
} // namespace TestSupport
