#include "platform/egl/egl_adapter.h"
#include "platform/egl/egl_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace
{
using Vesk::String;
using Vesk::Platform::EglAdapter;
using Vesk::Platform::EglAdapterReport;
using Vesk::Platform::EglContext;

// The report comes from the driver's own strings; a context current before the query is current after it.
TEST(EglAdapter, ReportsTheDriverAndKeepsTheCurrentContext)
{
    EglContext context;
    if (!context.Create(4, 4))
    {
        GTEST_SKIP() << "No EGL device (" << context.GetError().Begin() << ")";
    }
    ASSERT_TRUE(context.MakeCurrent());
    ASSERT_EQ(EglAdapter::GetCount(), 1u);
    EglAdapterReport report;
    String error;
    ASSERT_TRUE(EglAdapter::Query(0, report, error)) << error.Begin();
    EXPECT_NE(report.renderer.GetLength(), 0);
    EXPECT_NE(report.vendor.GetLength(), 0);
    EXPECT_NE(report.version.GetLength(), 0);
    EXPECT_GE(report.maxTextureSize, 1024);
    EXPECT_TRUE(context.IsCurrent());
    EXPECT_EQ(String(reinterpret_cast<const char*>(glGetString(GL_RENDERER))), report.renderer);
}

TEST(EglAdapter, AnAdapterBeyondTheLastFails)
{
    EglAdapterReport report;
    String error;
    EXPECT_FALSE(EglAdapter::Query(EglAdapter::GetCount(), report, error));
    EXPECT_NE(error.GetLength(), 0);
    EXPECT_EQ(report.renderer.GetLength(), 0);
}
} // namespace
