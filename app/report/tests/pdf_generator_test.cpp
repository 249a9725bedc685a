#include "app/report/pdf_generator.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{
int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    {
        ++count;
    }
    return count;
}

class PdfGeneratorTest : public testing::Test
{
protected:
    void SetUp() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    // Runs `write` on a fresh writer and returns what it wrote (the file is read before the writer removes it).
    std::string Written(const std::function<void(CPDFGenerator&)>& write)
    {
        CPDFGenerator writer(mFolder.Path("out.pdf"), mFolder.Path("result.html"));
        write(writer);
        writer.WriteEnd();
        return TestSupport::ReadWholeFile(mFolder.Path("result.html"));
    }

    static void AddPhase(CPDFGenerator& w, int index)
    {
        const ValueCell v{1.0, CPDFGenerator::kGiven};
        w.AddPhaseColumn({index, CPDFGenerator::kGiven}, {"Bremsen", CPDFGenerator::kGiven}, v, v, v, v, v, v, v);
    }

    TestSupport::TemporaryFolder mFolder{"kes-report"};
};

TEST_F(PdfGeneratorTest, NumberTextKeepsAtMostTwoDecimalsWithoutTrailingZeros)
{
    struct Case
    {
        const char* what;
        double value;
        const char* text;
    };
    const Case cases[] = {{"half", 2.5, "2.5"},
                          {"whole number", 3.0, "3"},
                          {"zeros before the point stay", 100.0, "100"},
                          {"rounds to zero", 0.004, "0"},
                          {"negative rounding to zero keeps its sign", -0.004, "-0"},
                          {"rounds half up", 1.235, "1.24"}};
    CPDFGenerator writer(mFolder.Path("a.pdf"), mFolder.Path("a.html"));
    TestSupport::ForEachCase(cases, [&](const Case& c) { EXPECT_EQ(writer.NumberToText(c.value), c.text); });
}

TEST_F(PdfGeneratorTest, ElevenPhasesGiveThreeTablesOfFiveFiveAndOnePhaseWithTheirHeaderColumn)
{
    const std::string html = Written(
        [](CPDFGenerator& w)
        {
            w.BeginPhaseTable();
            for (int i = 0; i < 11; ++i)
            {
                AddPhase(w, i);
            }
            w.FlushPhaseTable();
        });
    ASSERT_EQ(CountOf(html, "<table"), 3);
    // Each table: its first row holds the header cell (117pt) and one 68pt cell per phase.
    std::vector<int> phasesPerTable;
    for (size_t at = html.find("<table"); at != std::string::npos; at = html.find("<table", at + 1))
    {
        const size_t rowEnd = html.find("</tr>", at);
        const std::string firstRow = html.substr(at, rowEnd - at);
        EXPECT_EQ(CountOf(firstRow, "width:117pt"), 1);
        phasesPerTable.push_back(CountOf(firstRow, "width:68pt"));
    }
    EXPECT_EQ(phasesPerTable, (std::vector<int>{5, 5, 1}));
    EXPECT_NE(html.find(">11</p>"), std::string::npos) << "the last phase is labelled with its index + 1";
}

TEST_F(PdfGeneratorTest, AFlushWithOnlyTheHeaderColumnWritesNineOneCellRows)
{
    const std::string html = Written(
        [](CPDFGenerator& w)
        {
            w.BeginPhaseTable();
            w.FlushPhaseTable();
        });
    EXPECT_EQ(CountOf(html, "<tr style=\"height:14pt\">"), 9);
    EXPECT_EQ(CountOf(html, "<td "), 9);
}

TEST_F(PdfGeneratorTest, TableNumbersFollowTheStickyFormatOfEachTemplate)
{
    const std::string html = Written(
        [](CPDFGenerator& w)
        {
            w.BeginPhaseTable();
            w.FlushPhaseTable();
            w.BeginTimeTable();
            w.WriteTimeTableRow({12.346, "Bremsen", 1.25, 50.0, -4.0});
            w.EndTimeTable();
            CPDFGenerator::CollisionValues values{};
            values.speed[0] = 50.0;
            values.impactHeight = 0.5;
            w.WriteCollisionTable(1, 2, values);
            w.WriteVehicleTable("N", "P", "T", "M", 4.5, 1.8, 2.7, 0.9, 1.45, 1.55, 1.55, 1200.0, 1700.0, 0.31, 0.205,
                                0.31, 0.205);
        });
    EXPECT_NE(html.find(">12.35</p>"), std::string::npos) << "the time has 2 decimals";
    EXPECT_NE(html.find(">50.0</p>"), std::string::npos) << "speeds of the time table have 1 decimal";
    EXPECT_NE(html.find(">-4.0</p>"), std::string::npos);
    EXPECT_NE(html.find(">50.0</p></td><td"), std::string::npos) << "the collision speed after a time table";
    EXPECT_NE(html.find(">0.50</p>"), std::string::npos) << "the impact height has 2 decimals";
    EXPECT_NE(html.find(">4.500 m</p>"), std::string::npos) << "vehicle lengths have 3 decimals";
    EXPECT_NE(html.find(">1200.000 kg</p>"), std::string::npos);
}

TEST_F(PdfGeneratorTest, RunOutPositionZeroIsTheEndPosition)
{
    const std::string html = Written(
        [](CPDFGenerator& w)
        {
            w.BeginRunOutPositionTable();
            w.WriteRunOutPositionRow({0, {}});
            w.WriteRunOutPositionRow({3, {}});
            w.EndRunOutPositionTable();
        });
    EXPECT_NE(html.find(">End</p>"), std::string::npos);
    EXPECT_NE(html.find(">3</p>"), std::string::npos);
    EXPECT_EQ(CountOf(html, "padding-top:7pt;"), 28) << "every cell of the two rows";
}

TEST_F(PdfGeneratorTest, UnitLabelsFollowTheUnitSystem)
{
    struct Case
    {
        const char* what;
        int system;
        int label;
        const char* text;
    };
    const Case cases[] = {
        {"metric speed word", 0, 17, "km/h"},
        {"British speed word", 1, 17, "mph"},
        {"British distance stays metres", 1, 18, "m"},
        {"American distance word", 2, 18, "ft"},
        {"American mass word", 2, 20, "lbs"},
        {"British speed label", 1, 0, "Endgeschw. [mph]"},
        {"American intermediate path cut before (m)", 2, 14, "Weg Zwischenposition (ft)"},
        {"American acceleration label", 2, 3, "Verz\xC3\xB6gerung [ft/s\xC2\xB2]"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 UnitsSystemConfiguration::GetInstance().SetUnitsSystem(c.system);
                                 CPDFGenerator writer(mFolder.Path("u.pdf"), mFolder.Path("u.html"));
                                 EXPECT_EQ(writer.Label(c.label), c.text);
                             });
}

TEST_F(PdfGeneratorTest, TextsOfTheCaseCannotInjectMarkupScriptOrFormulas)
{
    const std::string html = Written(
        [](CPDFGenerator& w)
        {
            w.WriteVehicleTable("<script>alert(1)</script>", "M-\"AB\" 1", "Golf & Co", "$x = 1$", 4.5, 1.8, 2.7, 0.9,
                                1.45, 1.55, 1.55, 1200.0, 1700.0, 0.31, 0.205, 0.31, 0.205);
        });
    EXPECT_EQ(html.find("<script>alert"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("M-&quot;AB&quot; 1"), std::string::npos);
    EXPECT_NE(html.find("Golf &amp; Co"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"asciimath2jax_ignore\">&#36;x = 1&#36;</span>"), std::string::npos);
}

TEST_F(PdfGeneratorTest, TheWriterRemovesItsHtmlFile)
{
    {
        CPDFGenerator writer(mFolder.Path("r.pdf"), mFolder.Path("r.html"));
        writer.WriteHead();
        writer.WriteEnd();
        EXPECT_FALSE(TestSupport::ReadWholeFile(mFolder.Path("r.html")).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path("r.html")));
}

// Golden fragments: the markup of one call of each template, as the converter receives it.
TEST_F(PdfGeneratorTest, TemplatesWriteTheirExactMarkup)
{
    struct Case
    {
        const char* what;
        std::function<void(CPDFGenerator&)> write;
        const char* markup;
    };
    const Case cases[] = {
        {"title", [](CPDFGenerator& w) { w.WriteTitle("T"); },
         "<p class=\"s1\" style=\"padding-left: 5pt;text-indent: 0pt;text-align: left;\">T</p> \n<p style=\"text - "
         "indent: 0pt; text - align: left; \"><br/></p>"},
        {"block paragraph", [](CPDFGenerator& w) { w.WriteParagraph("x<br>", true); },
         "<p style=\"padding-left: 5pt;text-indent: 0pt;text-align: left;\">x<br></p>"},
        {"inline paragraph", [](CPDFGenerator& w) { w.WriteParagraph("&emsp;||&emsp;", false); },
         "<p style=\"display:inline\">&emsp;||&emsp;</p>"},
        {"time table gap", [](CPDFGenerator& w) { w.WriteTimeTableGap(); },
         "<tr style=\"height:15pt\"><td style=\"width:91pt;border-top-style:solid;border-top-width:1pt;border-left-"
         "style:solid;border-left-width:1pt;border-bottom-style:solid;border-bottom-width:1pt;border-right-style:"
         "solid;border-right-width:1pt\"><p style=\"text-indent: 0pt;text-align: left;\"><br/></p></td>"},
        {"time table row",
         [](CPDFGenerator& w) {
             w.WriteTimeTableRow({1.0, "Reaktion", 2.0, 3.0, 4.0});
         },
         "<p class=\"s2\" style=\"padding-left: 10pt;text-indent: 0pt;line-height: 13pt;text-align: left;\">1.00</p>"
         "</td><td style=\"width:90pt;"},
        {"pedal row",
         [](CPDFGenerator& w)
         {
             w.BeginPedalTable();
             w.WritePedalRow(0.5, 100, 0, 0.2);
         },
         "<p class=\"s2\" style=\"padding-left: 4pt;padding-right: 4pt;text-indent: 0pt;line-height: 12pt;"
         "text-align: center;\">100 %</p>"},
        {"steering row",
         [](CPDFGenerator& w)
         {
             w.BeginSteeringRows();
             w.WriteSteeringRow(1.0, 90.0, 0.5);
         },
         "<p class=\"s2\" style=\"padding-left: 4pt;padding-right: 5pt;text-indent: 0pt;line-height: 12pt;"
         "text-align: center;\">90.00 &deg;</p>"},
        {"tyre row label", [](CPDFGenerator& w) { w.WriteTyreRow("Reibwert", 0.0, 0.8, 0.8, 0.8, 0.8); },
         "bgcolor=\"#C5DFB3\"><p class=\"s2\" style=\"padding-left: 5pt;text-indent: 0pt;line-height: 12pt;"
         "text-align: left;\">Reibwert</p></td>"},
        {"legend last abbreviation", [](CPDFGenerator& w) { w.WriteRunOutLegend(); },
         "<p class=\"s18\" style=\"padding-left: 5pt;text-indent: 0pt;line-height: 12pt;text-align: left;\">a<span "
         "class=\"s19\">m</span>:</p>"},
        {"approximation", [](CPDFGenerator& w) { w.WriteApproximation(); },
         "<p style=\"display:inline\">Berechnung N\xC3\xA4herungsweise: </p><span style=\"white-space: nowrap; "
         "font-size:larger\">s = &radic;<span style=\"text-decoration:overline;\">$2&nbsp;a&nbsp;s$</span></span>"
         "<br><br>"},
        {"formula with end tag", [](CPDFGenerator& w) { w.WriteFormulaVConstant(); },
         "<p style=\"display:inline\" >$v = {s} / {t}$</p>"},
        {"formula without end tag", [](CPDFGenerator& w) { w.WriteFormulaAFromVEVAT(); },
         "<p style=\"display:inline\" >$a = {v_E - v_A}/t$</body>"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const std::string html = Written(c.write);
                                 EXPECT_NE(html.find(c.markup), std::string::npos) << html;
                             });
}
} // namespace
