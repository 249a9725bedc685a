// The settings file "KesConfig.xml" read from outside bytes: any file either reads or leaves the defaults, never a
// crash, an over-read or a hang; what was read is written and read back to the same numbers. The settings are read
// from and written to memory (no file per input), and the two configurations are kept from input to input: reading
// resets every key first.
#include "platform/basilo/kes_cfg.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace
{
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
    static CKesCfg& read = *new CKesCfg;
    static CKesCfg& reread = *new CKesCfg;
    read.ReadConfigFrom(data, size);
    const std::string written = read.GetConfigText();
    if (!reread.ReadConfigFrom(written.data(), written.size()))
    {
        std::abort();
    }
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
    {
        if (read.mFzgFarben[n] != reread.mFzgFarben[n])
        {
            std::abort();
        }
    }
    for (int n = 0; n < CKesCfg::kPalette; ++n)
    {
        if (read.mPalette[n] != reread.mPalette[n])
        {
            std::abort();
        }
    }
    for (int n = 0; n < CKesCfg::kFeldfarben; ++n)
    {
        if (read.mFeldfarben[n] != reread.mFeldfarben[n])
        {
            std::abort();
        }
    }
    return 0;
}
