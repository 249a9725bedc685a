// Text drawing fills process-wide font caches of Cairo and fontconfig; they are emptied once after
// all tests so that the leak checker reports only what the scene code itself leaves behind.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace
{
class FontCacheCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

const ::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new FontCacheCleanup);
} // namespace
