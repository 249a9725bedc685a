// A whole report document: its HTML as a browser's parser reads it, and its conversion into a PDF by the real
// converter with the formula script.
#include "app/report/pdf_generator.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// Writes every operation of the writer once, in the order the report's sections use them.
void WriteEverything(CPDFGenerator& w)
{
    w.WriteHead();
    w.WriteTitle("Rechnungsreport Fahrzeug 1 - Kestrova");
    w.BeginPhaseTable();
    for (int i = 0; i < 7; ++i)
    {
        const ValueCell v{12.5 + i, i % 2 ? CPDFGenerator::kCalculated : CPDFGenerator::kGiven};
        w.AddPhaseColumn({i, CPDFGenerator::kGiven}, {"Bremsen", CPDFGenerator::kGiven}, v, v, v, v, v, v, v);
    }
    w.FlushPhaseTable();
    w.WriteParagraph("Kinematische Berechnungen - Basisformeln:", true);
    w.WriteBasicFormulas();
    using Op = void (CPDFGenerator::*)();
    const Op formulas[] = {&CPDFGenerator::WriteFormulaVAFromSTA,     &CPDFGenerator::WriteFormulaVEFromVAAT,
                           &CPDFGenerator::WriteFormulaSFromVATA,     &CPDFGenerator::WriteFormulaTFromSVEVA,
                           &CPDFGenerator::WriteFormulaTFromVEVAA,    &CPDFGenerator::WriteFormulaTFromVESA,
                           &CPDFGenerator::WriteFormulaAFromSVAT,     &CPDFGenerator::WriteFormulaAFromVEVAT,
                           &CPDFGenerator::WriteFormulaAFromSVET,     &CPDFGenerator::WriteFormulaVAFromVEAT,
                           &CPDFGenerator::WriteFormulaTFromVASA,     &CPDFGenerator::WriteFormulaSRamp,
                           &CPDFGenerator::WriteFormulaVARamp,        &CPDFGenerator::WriteFormulaVERamp,
                           &CPDFGenerator::WriteFormulaARamp,         &CPDFGenerator::WriteFormulaSConstant,
                           &CPDFGenerator::WriteFormulaTConstant,     &CPDFGenerator::WriteFormulaVConstant,
                           &CPDFGenerator::WriteFormulaMomentum,      &CPDFGenerator::WriteFormulaAngularMomentum,
                           &CPDFGenerator::WriteFormulaEnergyBalance, &CPDFGenerator::WriteFormulaDeformationEnergy};
    for (Op formula : formulas)
    {
        (w.*formula)();
        w.WriteParagraph("&emsp;||&emsp;", false);
        w.WriteParagraph("<br>", true);
    }
    w.BeginTimeTable();
    w.WriteTimeTableGap();
    w.WriteTimeTableRow({3.0, "Reaktion", 27.5, 54.0, 0.0});
    w.WriteTimeTableRow({2.9, "Reaktion", 26.0, 54.0, 0.0});
    w.EndTimeTable();
    w.WriteVehicleTable("Meier", "M-AB 123", "Golf Pkw", "Volkswagen", 4.26, 1.79, 2.7, 0.9, 1.45, 1.55, 1.55, 1400.0,
                        1900.0, 0.31, 0.205, 0.31, 0.205);
    CPDFGenerator::CollisionValues values{};
    values.speed[0] = 18.0;
    values.speed[1] = 21.6;
    w.WriteCollisionTable(1, 2, values);
    w.BeginPedalTable();
    w.WritePedalRow(0.0, 100, 0, 0.2);
    w.EndPedalRows();
    w.BeginSteeringRows();
    w.WriteSteeringRow(0.0, 0.0, 0.0);
    w.EndPedalTable();
    w.BeginTyreTable();
    w.WriteTyreRow("Reibwert", 0.0, 0.8, 0.8, 0.8, 0.8);
    w.EndTyreTable();
    w.BeginRunOutPositionTable();
    w.WriteRunOutPositionRow({0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
    w.EndRunOutPositionTable();
    w.WriteRunOutLegend();
    w.WriteApproximation();
    w.WriteFormulaTable();
    w.WriteEnd();
}

class ReportDocumentTest : public testing::Test
{
protected:
    void SetUp() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }
    TestSupport::TemporaryFolder mFolder{"kes-report-doc"};
};

TEST_F(ReportDocumentTest, TheHtmlParsesWithoutAnError)
{
    CPDFGenerator writer(mFolder.Path("r.pdf"), mFolder.Path("result.html"));
    WriteEverything(writer);
    std::filesystem::copy_file(mFolder.Path("result.html"), mFolder.Path("copy.html"));
    // xmllint tells what it finds on its error stream and exits with 0 all the same.
    std::string errors;
    EXPECT_EQ(TestSupport::RunProgram({"xmllint", "--html", "--noout", mFolder.Path("copy.html")}, errors), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(ReportDocumentTest, EveryFormulaClosesItsDollarSignsAndBraces)
{
    CPDFGenerator writer(mFolder.Path("r.pdf"), mFolder.Path("result.html"));
    WriteEverything(writer);
    const std::string html = TestSupport::ReadWholeFile(mFolder.Path("result.html"));
    const std::string body = html.substr(html.find("</script><br>") == std::string::npos ? html.rfind("</script>") + 9
                                                                                         : html.find("</script><br>"));
    int dollars = 0;
    int depth = 0;
    for (char c : body)
    {
        if (c == '$')
        {
            ++dollars;
            EXPECT_EQ(depth, 0) << "a formula ends inside braces";
            depth = 0;
        }
        else if (dollars % 2 == 1 && (c == '{' || c == '}'))
        {
            depth += c == '{' ? 1 : -1;
            EXPECT_GE(depth, 0);
        }
    }
    EXPECT_EQ(dollars % 2, 0);
    EXPECT_GT(dollars, 40);
}

TEST_F(ReportDocumentTest, TheConverterMakesAPdfWithTheTablesAndTypesetFormulas)
{
    const std::string pdf = mFolder.Path("Bericht.pdf");
    {
        CPDFGenerator writer(pdf, mFolder.Path("result.html"));
        WriteEverything(writer);
        ASSERT_TRUE(writer.CreatePDF());
    }
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path("result.html")));
    // To look at the pages: KES_REPORT_KEEP_PDF names where a copy of the PDF goes.
    if (const char* keep = std::getenv("KES_REPORT_KEEP_PDF"))
    {
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_EQ(TestSupport::RunProgram({"pdftotext", "-layout", pdf, mFolder.Path("text.txt")}), 0);
    const std::string text = TestSupport::ReadWholeFile(mFolder.Path("text.txt"));
    EXPECT_NE(text.find("Rechnungsreport Fahrzeug 1 - Kestrova"), std::string::npos) << text;
    EXPECT_NE(text.find("27.5"), std::string::npos);
    EXPECT_NE(text.find("Volkswagen"), std::string::npos);
    // Typeset formulas lose their '$' signs; a formula the script left alone keeps them.
    EXPECT_EQ(text.find("$v = "), std::string::npos) << text;
}
} // namespace
