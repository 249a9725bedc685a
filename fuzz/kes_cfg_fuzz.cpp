// The settings file "KesConfig.xml" read from outside bytes: any file either reads or leaves the defaults, never a
// crash, an over-read or a hang; what was read is written and read back to the same numbers.
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace
{
std::string gFolder;

void RemoveFolder()
{
    ::unlink((gFolder + "/KesConfig.xml").c_str());
    ::unlink((gFolder + "/KesCredentials.xml").c_str());
    ::rmdir(gFolder.c_str());
}

// The program folder of this process: a private temporary folder, removed at exit.
void UseTemporaryProgramFolder()
{
    if (!gFolder.empty())
        return;
    char name[] = "/tmp/kes-cfg-fuzz-XXXXXX";
    if (::mkdtemp(name) == nullptr)
        std::abort();
    gFolder = name;
    std::atexit(RemoveFolder);
    SetProgramFolder(gFolder.c_str());
}

bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
template <class T> bool Same(const T& a, const T& b)
{
    return a == b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UseTemporaryProgramFolder();
    ::unlink(CKesCfg::GetCredentialsPath().GetString());
    FILE* file = std::fopen(CKesCfg::GetConfigPath().GetString(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    CKesCfg read;
    read.ReadConfig();
    if (!read.WriteConfig())
        std::abort();
    CKesCfg reread;
    if (!reread.ReadConfig())
        std::abort();
        // Texts pass through the XML library's own white-space rules; the numbers and switches must come back exactly.
#define KES_CFG_SAME(type, member, key, section, value)                                                                \
    if constexpr (!std::is_same_v<type, CString>)                                                                      \
    {                                                                                                                  \
        if (!Same(read.m##member, reread.m##member))                                                                   \
            std::abort();                                                                                              \
    }
    KES_CFG_KEYS(KES_CFG_SAME)
#undef KES_CFG_SAME
    for (int n = 0; n < CKesCfg::kFzgFarben; ++n)
        if (read.mFzgFarben[n] != reread.mFzgFarben[n])
            std::abort();
    for (int n = 0; n < CKesCfg::kPalette; ++n)
        if (read.mPalette[n] != reread.mPalette[n])
            std::abort();
    for (int n = 0; n < CKesCfg::kFeldfarben; ++n)
        if (read.mFeldfarben[n] != reread.mFeldfarben[n])
            std::abort();
    return 0;
}
