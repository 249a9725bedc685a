// Text drawing fills process-wide font caches of Cairo and fontconfig; they are emptied once after all tests so
// that the leak checker reports only what the code under test leaves behind. Linked as an object library
// (desktop_font_cleanup) into every test binary that draws text: nothing calls it, it registers itself.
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
