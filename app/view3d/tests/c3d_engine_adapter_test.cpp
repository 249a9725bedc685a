#include "app/view3d/c3d_engine.h"
#include "platform/egl/egl_adapter.h"
#include "platform/mfc/questions.h"
#include "platform/win32/windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
// The report of adapter 0 is the OpenGL driver's, with the desktop's display mode.
TEST(C3dEngineAdapter, ReportsTheDriverAndTheDisplayMode)
{
    if (Vesk::Platform::EglAdapter::GetCount() == 0)
    {
        GTEST_SKIP() << "No EGL device";
    }
    C3D_Engine engine;
    std::uint64_t highest = 99;
    ASSERT_EQ(engine.QueryAdapter(0, highest), 1);
    EXPECT_EQ(highest, 0u);

    Vesk::Platform::EglAdapterReport report;
    Vesk::String error;
    ASSERT_TRUE(Vesk::Platform::EglAdapter::Query(0, report, error));
    EXPECT_STREQ(engine.AdapterDeviceName, report.renderer.Begin());
    EXPECT_STREQ(engine.AdapterDriver, report.version.Begin());
    EXPECT_STREQ(engine.AdapterDescription, report.vendor.Begin());

    const std::string width = std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x";
    const std::string height = std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "x";
    EXPECT_EQ(std::string(engine.ModeWidth), width);
    EXPECT_EQ(std::string(engine.ModeHeight), height);
    EXPECT_STREQ(engine.ModeRefreshRate, "60x");
    EXPECT_STREQ(engine.ModeFormat, "22x");
    EXPECT_STREQ(engine.HardwareSupport, "für gewünschten Modus verfügbar");
    EXPECT_EQ(std::string(engine.MaxTextureWidth), " " + std::to_string(report.maxTextureSize));
    EXPECT_STREQ(engine.MaxTextureWidth, engine.MaxTextureHeight);
    EXPECT_STREQ(engine.Anisotropic, report.anisotropicFiltering ? "Ja" : "Nein");
}

// An adapter number beyond the last fails at the identification with a message that names it; the highest valid
// number is still reported and the texts of the last query stay.
TEST(C3dEngineAdapter, AnAdapterBeyondTheLastFailsAndKeepsTheTexts)
{
    if (Vesk::Platform::EglAdapter::GetCount() == 0)
    {
        GTEST_SKIP() << "No EGL device";
    }
    C3D_Engine engine;
    std::uint64_t highest = 0;
    ASSERT_EQ(engine.QueryAdapter(0, highest), 1);
    const std::string device = engine.AdapterDeviceName;
    CAfxQuestions::Get().TakeRecords();

    highest = 99;
    EXPECT_EQ(engine.QueryAdapter(3, highest), 0);
    EXPECT_EQ(highest, 0u);
    const std::vector<CAfxQuestions::Record> records = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "Fehler beim Abfragen der Adapterinformationen des 3. Adapters (GetAdapterIdentifier).");
    EXPECT_EQ(std::string(engine.AdapterDeviceName), device);
    EXPECT_STREQ(engine.ModeFormat, "22x");
}
} // namespace
