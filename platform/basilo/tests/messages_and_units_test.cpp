#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/units_system_configuration.h"

#include <gtest/gtest.h>

namespace
{
TEST(FehlerMeldung, AsksThroughTheAnswerQueueWithTheCallersTextsInPlace)
{
    KesWin32::TakeMessageBoxes();
    KesWin32::PushMessageBoxAnswer(IDNO);
    EXPECT_EQ(FehlerMeldung(HWND(nullptr), 1003, "C:\\Akten\\100%s.kes"), IDNO);
    // Nothing queued: a yes/no question gets its cancel answer, No.
    EXPECT_EQ(FehlerMeldung(HWND(nullptr), 1010), IDNO);
    EXPECT_EQ(FehlerMeldung(HWND(nullptr), 1949), IDOK);

    const auto boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Die Datei\nC:\\Akten\\100%s.kes\nkann nicht geöffnet werden.\nErneut versuchen?");
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(boxes[2].type & MB_TYPEMASK, MB_OK);
}

TEST(FehlerMeldung, UnknownNumbersStillShowTheirTexts)
{
    EXPECT_EQ(FehlerMeldungText(4242, "a", "b"), "Meldung 4242\na\nb");
    EXPECT_EQ(FehlerMeldungText(1873, "3"), "Fahrzeug 3 hat keine Leermasse.");
    EXPECT_EQ(FehlerMeldungText(1873), "Fahrzeug  hat keine Leermasse.");
}

TEST(Units, ConvertWithTheExactDefinitionsAndBack)
{
    struct Case
    {
        int system;
        UnitType type;
        double metric;
        double shown;
        const char* word;
    };
    const Case cases[] = {
        {0, UnitSpeed, 50.0, 50.0, "km/h"},
        {1, UnitSpeed, 1.609344, 1.0, "mph"},
        {1, UnitLength, 3.0, 3.0, "m"},
        {2, UnitLength, 0.3048, 1.0, "ft"},
        {2, UnitLengthCM, 2.54, 1.0, "in"},
        {2, UnitMass, 0.45359237, 1.0, "lb"},
        {2, UnitForce, 4.4482216152605, 1.0, "lbf"},
        {2, UnitArea, 0.09290304, 1.0, "ft²"},
        {2, UnitSpeedMS, 0.3048, 1.0, "ft/s"},
        {2, UnitNone, 7.0, 7.0, ""},
        {9, UnitSpeed, 50.0, 50.0, "km/h"}, // unknown systems are metric
    };
    auto& units = UnitsSystemConfiguration::GetInstance();
    for (const Case& c : cases)
    {
        units.SetUnitsSystem(c.system);
        EXPECT_NEAR(units.ConvertMetricToUnit(c.type, c.metric), c.shown, 1e-12) << c.system << " " << c.type;
        EXPECT_NEAR(units.ConvertUnitToMetric(c.type, c.shown), c.metric, 1e-12) << c.system << " " << c.type;
        EXPECT_EQ(units.GetUnit(c.type), c.word);
    }
    units.SetUnitsSystem(0);
}

TEST(Units, LabelsGetTheUnitWordOfTheSystem)
{
    struct Case
    {
        int system;
        UnitType type;
        const char* label;
        const char* expected; // nullptr: unchanged
    };
    const Case cases[] = {
        {2, UnitLengthCM, "Mesh - Weite (cm):", "Mesh - Weite (in):"},
        {1, UnitLengthCM, "Mesh - Weite (cm):", nullptr},
        {0, UnitLengthCM, "Mesh - Weite (cm):", nullptr},
        {2, UnitLength, "Mesh - Weite (cm):", nullptr}, // "m" inside "cm" is no unit word
        {2, UnitLength, "Länge [m]", "Länge [ft]"},
        {1, UnitSpeed, "v0 (km/h) und v1 (km/h)", "v0 (mph) und v1 (mph)"},
        {2, UnitMass, "Masse", nullptr},
        {2, UnitSpeedMS, "v (m/s), a (m/s²)", "v (ft/s), a (m/s²)"},
        {2, UnitAcceleration, "v (m/s), a (m/s²)", "v (m/s), a (ft/s²)"},
        {1, UnitAcceleration, "a (m/s²)", nullptr},
    };
    auto& units = UnitsSystemConfiguration::GetInstance();
    for (const Case& c : cases)
    {
        units.SetUnitsSystem(c.system);
        CString text = c.label;
        const BOOL changed = units.ConvertStringWithUnitSubstring(c.type, text);
        EXPECT_EQ(changed, c.expected != nullptr ? TRUE : FALSE) << c.label;
        EXPECT_EQ(text, c.expected != nullptr ? c.expected : c.label);
    }
    units.SetUnitsSystem(0);
}
} // namespace
