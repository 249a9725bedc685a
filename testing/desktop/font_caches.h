// Text drawing fills process-wide font caches of Cairo and fontconfig. A test program that draws text includes this
// header (in any of its files) so that the caches are emptied once after all tests, and the leak checker reports
// only what the program's own code leaves behind.
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace TestSupport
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

inline const ::testing::Environment* const kFontCacheCleanup =
    ::testing::AddGlobalTestEnvironment(new FontCacheCleanup);
} // namespace TestSupport
