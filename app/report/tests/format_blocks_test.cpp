#include "app/report/checked_format.h"
#include "app/report/data_blocks.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/case_table.h"
#include "testing/comma_locale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
TEST(CheckedFormatTest, AFormatMustFitItsArguments)
{
    struct Case
    {
        const char* what;
        const char* format;
        std::function<CString(const CString&)> format_;
        const char* expected;
    };
    const Case cases[] = {
        {"fits", "Fzg %i: %.2f m, %s\r\n",
         [](const CString& f) {
             return FormatChecked(f, {3, 1.5, CString("A")});
         },
         "Fzg 3: 1.50 m, A\r\n"},
        {"percent signs stay", "%.0f %%", [](const CString& f) { return FormatChecked(f, {50.0}); }, "50 %"},
        {"long doubles as %lf", "%lf", [](const CString& f) { return FormatChecked(f, {0.5}); }, "0.500000"},
        {"a conversion too many", "%i %i", [](const CString& f) { return FormatChecked(f, {1}); }, ""},
        {"an argument left over", "%i",
         [](const CString& f) {
             return FormatChecked(f, {1, 2});
         },
         ""},
        {"a text where a number stands", "%s", [](const CString& f) { return FormatChecked(f, {1.0}); }, ""},
        {"a number where a text stands", "%f", [](const CString& f) { return FormatChecked(f, {CString("x")}); }, ""},
        {"a width from the arguments", "%*d",
         [](const CString& f) {
             return FormatChecked(f, {3, 4});
         },
         ""},
        {"a pointer conversion", "%n", [](const CString& f) { return FormatChecked(f, {1}); }, ""},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(c.format_(c.format), c.expected); });
}

TEST(CheckedFormatTest, LongTextsAreWrittenWholeButAFieldCannotClaimTheMemory)
{
    // A name of 600 bytes whose umlaut straddles byte 511.
    const std::string name = std::string(510, 'a') + "\xC3\xA4" + std::string(88, 'b');
    EXPECT_EQ(std::string(FormatChecked("Fahrzeug %i: %s\r\n", {1, CString(name.c_str())}).GetString()),
              "Fahrzeug 1: " + name + "\r\n");
    EXPECT_EQ(std::string(FormatChecked("%1000f", {1.0}).GetString()), std::string(992, ' ') + "1.000000");
    EXPECT_TRUE(FormatChecked("%2000000000d", {1}).IsEmpty());
}

TEST(CheckedFormatTest, NumbersKeepTheirPointUnderTheUsersCommaLocale)
{
    // The program runs with the user's numeric locale once started; the blocks' numbers still read with '.'.
    const TestSupport::CommaLocale comma;
    if (!comma.Active())
    {
        GTEST_SKIP() << "locale de_DE.UTF-8 missing";
    }
    const CString line = FormatChecked("Kollisionsgeschwindigkeit: %.1f km/h / %g km/h, Fzg %i\r\n", {54.0, 36.5, 2});
    EXPECT_STREQ(line.GetString(), "Kollisionsgeschwindigkeit: 54.0 km/h / 36.5 km/h, Fzg 2\r\n");
}

class FormatBlocksTest : public testing::Test
{
protected:
    void SetUp() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    std::string Block(void (*write)(const CKesData&, CString&, int, int), int vehicle)
    {
        CString text;
        write(*mData, text, vehicle, 0);
        return text.GetString();
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        {
            ++count;
        }
        return count;
    }

    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
};

TEST_F(FormatBlocksTest, SimulationSchedulesStopAtTheFirstLaterEntryWithTimeZero)
{
    CKfzDaten& kfz = mData->KfzDat(0);
    // Tyre condition: two entries; friction: five entries, of which four are written.
    kfz.mReifenzustandBeginn[1] = 0.0;
    const double times[5] = {0.0, 0.5, 1.0, 1.5, 2.0};
    std::copy(std::begin(times), std::end(times), kfz.mReibwertBeginn);
    const std::string block = Block(WriteSimulationBlock, 0);
    EXPECT_EQ(Count(block, "Reifenzustand ab"), 1) << block;
    EXPECT_EQ(Count(block, "Reibwert ab"), 4) << block;
    EXPECT_EQ(block.rfind("Simulationsdaten Fahrzeug 1\r\n", 0), 0u);
    EXPECT_EQ(block.substr(block.size() - 4), "\r\n\r\n");
}

TEST_F(FormatBlocksTest, DrivingDynamicsUnitWordsFollowTheirKindsRules)
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(1);
    const std::string british = Block(WriteDrivingDynamicsBlock, 0);
    EXPECT_NE(british.find(" mph\r\n"), std::string::npos) << "speeds change in every system\n" << british;
    EXPECT_NE(british.find(" m hinter der Vorderachse"), std::string::npos) << "distances only in system 2";
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2);
    const std::string american = Block(WriteDrivingDynamicsBlock, 0);
    EXPECT_NE(american.find(" ft hinter der Vorderachse"), std::string::npos) << american;
    EXPECT_EQ(Count(american, " m,") + Count(american, " m;"), 0) << "all nine wheel offsets in feet\n" << american;
    EXPECT_NE(american.find(" lbf, VL"), std::string::npos);
    EXPECT_NE(american.find(" lbf/ft, vorne links"), std::string::npos);
}
} // namespace
