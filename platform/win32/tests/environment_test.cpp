// Points the user's runtime and configuration folders of every test process at a private temporary folder, so that
// sockets, lock files and the registry file of the tests never touch the user's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
class PrivateFolders : public ::testing::Environment
{
public:
    PrivateFolders()
    {
        char pattern[] = "/tmp/kes-win32-test-XXXXXX";
        const char* base = mkdtemp(pattern);
        if (base != nullptr)
        {
            const std::string root = base;
            mkdir((root + "/run").c_str(), 0700);
            mkdir((root + "/config").c_str(), 0700);
            setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        }
    }
};

const auto* const gFolders = ::testing::AddGlobalTestEnvironment(new PrivateFolders());
} // namespace
