// A folder of its own for one test, made under the system's temporary folder ($TMPDIR, else /tmp) and removed with
// everything in it when the object goes.
#pragma once

#include <string>

namespace TestSupport
{
class TemporaryFolder
{
public:
    // `tag` shows up in the folder's name, which helps when a test leaves one behind after a crash.
    explicit TemporaryFolder(const std::string& tag = "kes-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The full path of a name inside the folder (the folder itself for an empty name).
    std::string Path(const std::string& name = std::string()) const;
    // Makes a sub-folder (and its parents) and returns its full path.
    std::string MakeFolder(const std::string& name) const;

    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;

private:
    std::string mPath;
};

// The settings folder ($XDG_CONFIG_HOME) of this test process: a fresh folder made on first use and removed when the
// process ends. Test programs running side by side, and the runs before them, never share a registry file, so what
// a test reads back is what this process wrote.
const std::string& ProcessSettingsFolder();
} // namespace TestSupport
