// The fixed table templates of the report: the path-time table at a time step, the vehicle data table, the
// collision data table, the driver inputs, the tyre table and the run-out positions with their legend.
#include "app/report/html_text.h"
#include "app/report/pdf_generator.h"
#include "app/report/pdf_markup.h"
#include "app/report/report_strings.h"

#include <iomanip>

using Markup::OpenParagraph;
using Markup::Paragraph;

namespace
{
constexpr const char* kRow = "<tr style=\"height:14pt\">";
constexpr const char* kRow15 = "<tr style=\"height:15pt\">";
constexpr const char* kGrey = " bgcolor=\"#D0CECE\"";
} // namespace

void CPDFGenerator::BeginTimeTable()
{
    mOut << Markup::TableStart() << kRow15;
    mOut << Header(91) << ">" << Paragraph(Markup::kP13, "t [s]") << "</td>";
    mOut << Header(90) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_PHASE)) << "</td>";
    mOut << Header(91) << ">" << Paragraph(Markup::kP13, "s(t) [" + mLabels[18] + "]") << "</td>";
    mOut << Header(91) << ">" << Paragraph(Markup::kP13, "v(t) [" + mLabels[17] + "]") << "</td>";
    mOut << Header(90) << ">" << Paragraph(Markup::kP13, "a(t) [" + mLabels[19] + "]") << "</td>";
    mOut << "</tr>";
}

void CPDFGenerator::WriteTimeTableGap()
{
    mOut << kRow15;
    for (int width : {91, 90, 91, 91, 90})
    {
        mOut << Bordered(width) << ">" << Markup::kEmpty << "</td>";
    }
    mOut << "</tr>";
}

void CPDFGenerator::WriteTimeTableRow(const TimeTableRow& row)
{
    mOut << kRow15 << std::fixed << std::setprecision(2);
    mOut << Bordered(91) << ">" << OpenParagraph(Markup::kP13w) << row.time << "</p></td>";
    mOut << Bordered(90) << ">" << Paragraph(Markup::kP13, EscapeHtml(row.phase)) << "</td>";
    mOut << std::setprecision(1);
    mOut << Bordered(91) << ">" << OpenParagraph(Markup::kP13) << row.distance << "</p></td>";
    mOut << Bordered(91) << ">" << OpenParagraph(Markup::kP13) << row.speed << "</p></td>";
    mOut << Bordered(90) << ">" << OpenParagraph(Markup::kP13) << row.acceleration << "</p></td>";
    mOut << "</tr>";
}

void CPDFGenerator::EndTimeTable()
{
    mOut << "</tbody></table>\n" << Markup::kEmpty << "\n";
}

void CPDFGenerator::WriteVehicleTable(const std::string& name, const std::string& plate, const std::string& type,
                                      const std::string& make, double length, double width, double wheelbase,
                                      double overhang, double height, double frontTrack, double rearTrack,
                                      double emptyMass, double totalMass, double frontTyreRadius, double frontTyreWidth,
                                      double rearTyreRadius, double rearTyreWidth)
{
    mOut << std::fixed << std::setprecision(3);
    mOut << Markup::TableStart("6pt");
    const std::string lengthUnit = " " + mLabels[18];
    const std::string massUnit = " " + mLabels[20];
    auto label = [this](int widthPt, unsigned id)
    {
        mOut << Header(widthPt) << ">"
             << (id == 0 ? std::string(Markup::kEmpty) : Paragraph(Markup::kP12, LoadResourceText(id))) << "</td>";
    };
    auto text = [this](int widthPt, const std::string& value)
    { mOut << Bordered(widthPt) << ">" << Paragraph(Markup::kP12, EscapeHtml(value)) << "</td>"; };
    auto number = [this](int widthPt, double value, const std::string& unit)
    { mOut << Bordered(widthPt) << ">" << OpenParagraph(Markup::kP12) << value << unit << "</p></td>"; };
    auto empty = [this](int widthPt) { mOut << Bordered(widthPt) << ">" << Markup::kEmpty << "</td>"; };

    struct Side
    {
        unsigned label;
        double value;
    };
    const Side left[7] = {{IDS_REP_LAENGE, length},        {IDS_REP_BREITE, width}, {IDS_REP_RADSTAND, wheelbase},
                          {IDS_REP_UEBERHANG, overhang},   {IDS_REP_HOEHE, height}, {IDS_REP_SPUR_VORNE, frontTrack},
                          {IDS_REP_SPUR_HINTEN, rearTrack}};
    const Side right[6] = {{IDS_REP_LEERMASSE, emptyMass},
                           {IDS_REP_GESAMTMASSE, totalMass},
                           {IDS_REP_REIFEN_RADIUS_V, frontTyreRadius},
                           {IDS_REP_REIFEN_BREITE_V, frontTyreWidth},
                           {IDS_REP_REIFEN_RADIUS_H, rearTyreRadius},
                           {IDS_REP_REIFEN_BREITE_H, rearTyreWidth}};

    mOut << kRow;
    label(106, IDS_REP_NAME);
    text(107, name);
    mOut << "<td style=\"width:35pt;border-left-style:solid;border-left-width:1pt;border-right-style:solid;"
            "border-right-width:1pt\" rowspan=\"10\">"
         << Markup::kEmpty << "</td>";
    label(103, IDS_REP_TYP);
    text(102, type);
    mOut << "</tr>" << kRow;
    label(106, IDS_REP_KENNZEICHEN);
    text(107, plate);
    label(103, IDS_REP_MARKE);
    text(102, make);
    mOut << "</tr>" << kRow;
    label(106, 0);
    empty(107);
    label(103, 0);
    empty(102);
    mOut << "</tr>";
    for (int row = 0; row < 7; ++row)
    {
        mOut << kRow;
        label(106, left[row].label);
        number(107, left[row].value, lengthUnit);
        if (row < 6)
        {
            label(103, right[row].label);
            number(102, right[row].value, row < 2 ? massUnit : lengthUnit);
        }
        else
        {
            label(103, 0);
            empty(102);
        }
        mOut << "</tr>";
    }
    mOut << "</tbody></table>" << Markup::kEmpty;
}

void CPDFGenerator::WriteCollisionTable(int64_t vehicleA, int64_t vehicleB, const CollisionValues& v)
{
    mOut << std::fixed << std::setprecision(1);
    mOut << Markup::kEmpty << Markup::TableStart("6.074pt");
    auto labelCell = [this](const std::string& text, bool header)
    {
        mOut << (header ? Header(205) : Bordered(205)) << ">"
             << (text.empty() ? std::string(Markup::kEmpty) : Paragraph(Markup::kP12, text)) << "</td>";
    };
    auto emptyCell = [this](int widthPt) { mOut << Bordered(widthPt) << ">" << Markup::kEmpty << "</td>"; };
    auto pair = [this](const double values[2], int precision, bool grey, bool middleCell)
    {
        mOut << std::setprecision(precision);
        mOut << Bordered(100) << (grey ? kGrey : "") << ">" << OpenParagraph(Markup::kP12) << values[0] << "</p></td>";
        if (middleCell)
        {
            mOut << Bordered(42) << ">" << Markup::kEmpty << "</td>";
        }
        mOut << Bordered(106) << (grey ? kGrey : "") << ">" << OpenParagraph(Markup::kP12) << values[1] << "</p></td>";
    };
    auto wide = [this](double value, const Markup::Style& style, int precision, bool grey)
    {
        mOut << std::setprecision(precision);
        mOut << "<td style=\"width:248pt;" << Markup::kBorders << "\" colspan=\"3\"" << (grey ? kGrey : "") << ">"
             << OpenParagraph(style) << value << "</p></td>";
    };
    auto emptyRow = [&]()
    {
        mOut << kRow;
        labelCell("", false);
        emptyCell(100);
        emptyCell(106);
        mOut << "</tr>";
    };
    auto headerRow = [&](unsigned id)
    {
        mOut << kRow;
        labelCell(LoadResourceText(id), true);
        emptyCell(100);
        emptyCell(106);
        mOut << "</tr>";
    };
    const std::string vehicle = LoadResourceText(IDS_REP_FAHRZEUG);

    // Row 1, with the spacer of rows 1 to 11.
    mOut << kRow;
    labelCell(LoadResourceText(IDS_REP_EINLAUFDATEN), true);
    mOut << Header(100) << ">" << OpenParagraph(Markup::kP12) << vehicle << " " << vehicleA << "</p></td>";
    mOut << "<td style=\"width:42pt;border-left-style:solid;border-left-width:1pt;border-bottom-style:solid;"
            "border-bottom-width:1pt;border-right-style:solid;border-right-width:1pt\" rowspan=\"11\">"
         << Markup::kEmpty << "</td>";
    mOut << Header(106) << ">" << OpenParagraph(Markup::kP12) << vehicle << " " << vehicleB << "</p></td>";
    mOut << "</tr>";
    emptyRow();
    auto valueRow = [&](const std::string& label, const double values[2], int precision, bool grey)
    {
        mOut << kRow;
        labelCell(label, false);
        pair(values, precision, grey, false);
        mOut << "</tr>";
    };
    valueRow(mLabels[5], v.speed, 1, false);
    valueRow(" " + LoadResourceText(IDS_REP_KURSWINKEL), v.course, 1, false);
    valueRow(LoadResourceText(IDS_REP_SCHWIMMWINKEL), v.sideslip, 1, false);
    valueRow(LoadResourceText(IDS_REP_GIERGESCHW), v.yawRate, 1, false);
    emptyRow();
    headerRow(IDS_REP_KOLLISIONSDATEN);
    emptyRow();
    valueRow(mLabels[6], v.ees, 1, true);
    valueRow(mLabels[7], v.stiffness, 1, false);
    mOut << kRow;
    labelCell(mLabels[8], false);
    wide(v.impactHeight, Markup::kW113, 2, false);
    mOut << "</tr>" << kRow;
    labelCell(LoadResourceText(IDS_REP_KOLLDAUER), false);
    wide(v.duration, Markup::kW112, 3, true);
    mOut << "</tr>" << kRow;
    labelCell(mLabels[9], false);
    pair(v.deltaV, 3, true, true);
    mOut << "</tr>" << kRow;
    labelCell(LoadResourceText(IDS_REP_REIBWERT_FF), false);
    wide(v.friction, Markup::kW113, 2, false);
    mOut << "</tr>" << kRow;
    labelCell(LoadResourceText(IDS_REP_K_FAKTOR), false);
    wide(v.kFactor, Markup::kW113, 2, false);
    mOut << "</tr>";
    // Row 17, with the spacer of rows 17 to 22.
    mOut << kRow;
    labelCell("", false);
    emptyCell(100);
    mOut << "<td style=\"width:42pt;border-top-style:solid;border-top-width:1pt;border-left-style:solid;"
            "border-left-width:1pt;border-right-style:solid;border-right-width:1pt\" rowspan=\"6\">"
         << Markup::kEmpty << "</td>";
    emptyCell(106);
    mOut << "</tr>";
    headerRow(IDS_REP_AUSLAUFDATEN);
    emptyRow();
    valueRow(mLabels[10], v.exitSpeed, 1, true);
    valueRow(LoadResourceText(IDS_REP_KURSWINKEL_AUS), v.exitCourse, 1, true);
    valueRow(LoadResourceText(IDS_REP_GIERGESCHW_AUS), v.exitYawRate, 1, true);
    mOut << std::setprecision(1) << "</tbody></table>";
}

void CPDFGenerator::BeginPedalTable()
{
    mOut << std::fixed << std::setprecision(2);
    mOut << Markup::kEmpty << Markup::TableStart() << kRow << Header(453) << " colspan=\"8\">"
         << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_PEDALE)) << "</td></tr>";
}

void CPDFGenerator::WritePedalRow(double time, int32_t brake, int32_t accelerator, double swellTime)
{
    mOut << kRow;
    mOut << Bordered(62) << ">" << Paragraph(Markup::kN12, LoadResourceText(IDS_REP_ZEITPUNKT)) << "</td>";
    mOut << Bordered(42) << ">" << OpenParagraph(Markup::kP12) << time << " s</p></td>";
    mOut << Bordered(79) << ">" << Paragraph(Markup::kN12, LoadResourceText(IDS_REP_BREMSPEDAL)) << "</td>";
    mOut << Bordered(38) << ">" << OpenParagraph(Markup::kC4) << brake << " %</p></td>";
    mOut << Bordered(69) << ">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_GASPEDAL)) << "</td>";
    mOut << Bordered(37) << ">" << OpenParagraph(Markup::kR10) << accelerator << " %</p></td>";
    mOut << Bordered(84) << ">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_SCHWELLDAUER)) << "</td>";
    mOut << Bordered(42) << ">" << OpenParagraph(Markup::kN12) << swellTime << " s</p></td>";
    mOut << "</tr>";
}

void CPDFGenerator::EndPedalRows()
{
    // The pedal rows are closed each by itself; a further end tag would have no start tag to match.
}

void CPDFGenerator::BeginSteeringRows()
{
    mOut << std::fixed << std::setprecision(2);
    mOut << kRow
         << "<td style=\"width:453pt;border-top-style:solid;border-top-width:1pt;border-bottom-style:solid;"
            "border-bottom-width:1pt\" colspan=\"8\">"
         << Markup::kEmpty << "</td></tr>";
    mOut << kRow << Header(453) << " colspan=\"8\">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_LENKEN))
         << "</td></tr>";
}

void CPDFGenerator::WriteSteeringRow(double time, double angle, double riseTime)
{
    mOut << kRow;
    mOut << Bordered(62) << ">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_ZEITPUNKT)) << "</td>";
    mOut << Bordered(42) << ">" << OpenParagraph(Markup::kP12) << time << " s</p></td>";
    mOut << Bordered(79) << ">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_LENKRADWINKEL)) << "</td>";
    mOut << Bordered(38) << ">" << OpenParagraph(Markup::kC45) << angle << " &deg;</p></td>";
    mOut << Bordered(69) << ">" << Paragraph(Markup::kP12, LoadResourceText(IDS_REP_ANSTIEG)) << "</td>";
    mOut << Bordered(37) << ">" << OpenParagraph(Markup::kR11) << riseTime << " s</p></td>";
    mOut << Bordered(84) << ">" << Markup::kEmpty << "</td>";
    mOut << Bordered(42) << ">" << Markup::kEmpty << "</td>";
    mOut << "</tr>";
}

void CPDFGenerator::EndPedalTable()
{
    mOut << "</tbody></table><br>";
}

void CPDFGenerator::BeginTyreTable()
{
    mOut << Markup::kEmpty << "\n" << Markup::TableStart("5.83398pt") << "<tr style=\"height:27pt\">";
    mOut << "<td style=\"width:116pt;border-bottom-style:solid;border-bottom-width:1pt;border-right-style:solid;"
            "border-right-width:1pt\">"
         << Markup::kEmpty << "</td>";
    mOut << Header(70) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_ZEITPUNKT)) << "</td>";
    mOut << Header(67) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_VORNE_LINKS)) << "</td>";
    mOut << Header(67) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_HINTEN_LINKS)) << "</td>";
    mOut << Header(66) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_VORNE_RECHTS)) << "</td>";
    mOut << Header(67) << ">" << Paragraph(Markup::kP13, LoadResourceText(IDS_REP_HINTEN_RECHTS)) << "</td>";
    mOut << "</tr>";
}

void CPDFGenerator::WriteTyreRow(const std::string& label, double time, double frontLeft, double rearLeft,
                                 double frontRight, double rearRight)
{
    mOut << kRow;
    mOut << Header(116) << ">" << Paragraph(Markup::kP12, EscapeHtml(label)) << "</td>";
    mOut << Bordered(70) << ">" << OpenParagraph(Markup::kP12) << time << " s</p></td>";
    const std::pair<int, double> wheels[4] = {{67, frontLeft}, {67, rearLeft}, {66, frontRight}, {67, rearRight}};
    for (const auto& [width, value] : wheels)
    {
        mOut << Bordered(width) << ">" << OpenParagraph(Markup::kP12) << value << "</p></td>";
    }
    mOut << "</tr>";
}

void CPDFGenerator::EndTyreTable()
{
    mOut << "</tbody></table>" << Markup::kEmpty;
}

void CPDFGenerator::BeginRunOutPositionTable()
{
    mOut << Markup::TableStart() << kRow;
    static constexpr std::pair<int, const char*> kColumns[13] = {
        {32, "Pos."}, {31, "dv"}, {31, "x"},   {31, "y"}, {31, "Psi"},   {32, "Mue"}, {32, "TB"},
        {32, "S"},    {32, "T"},  {32, "Nue"}, {32, "V"}, {42, "Omega"}, {33, "Beta"}};
    for (const auto& [width, title] : kColumns)
    {
        mOut << Bordered(width) << ">"
             << Paragraph(std::string_view(title) == "Omega" ? Markup::kC4 : Markup::kP12, title) << "</td>";
    }
    mOut << Bordered(30) << "><p class=\"s18\" style=\"" << Markup::kP12.style
         << "\">a<span class=\"s19\">m</span></p></td></tr>";
    mOut << kRow;
    for (int width : {32, 31, 31, 31, 31, 32, 32, 32, 32, 32, 32, 42, 33, 30})
    {
        mOut << Bordered(width) << ">" << Markup::kEmpty << "</td>";
    }
    mOut << "</tr>";
}

void CPDFGenerator::WriteRunOutPositionRow(const RunOutPositionRow& row)
{
    auto cell = [this](int widthPt)
    { mOut << "<td style=\"padding-top:7pt;width:" << widthPt << "pt;" << Markup::kBorders << "\">"; };
    mOut << "<tr style=\"height:29pt\">";
    cell(32);
    mOut << "<p style=\"text-indent: 0pt;text-align: left;\"></p>" << OpenParagraph(Markup::kN12);
    if (row.position == 0)
    {
        mOut << "End";
    }
    else
    {
        mOut << row.position;
    }
    mOut << "</p></td>";
    static constexpr int kWidths[13] = {31, 31, 38, 38, 32, 32, 32, 32, 38, 38, 38, 33, 30};
    static constexpr const Markup::Style* kStyles[13] = {
        &Markup::kD2, &Markup::kD2, &Markup::kD2s, &Markup::kD4,  &Markup::kD2,  &Markup::kD2, &Markup::kD2,
        &Markup::kD2, &Markup::kD2, &Markup::kD2,  &Markup::kD22, &Markup::kD2s, &Markup::kD2};
    for (int k = 0; k < 13; ++k)
    {
        cell(kWidths[k]);
        mOut << OpenParagraph(*kStyles[k]) << row.values[k] << "</p></td>";
    }
    mOut << "</tr>";
}

void CPDFGenerator::EndRunOutPositionTable()
{
    mOut << "</tbody></table>\n" << Markup::kEmpty << "\n";
}

void CPDFGenerator::WriteRunOutLegend()
{
    mOut << Paragraph(Markup::kH3, LoadResourceText(IDS_REP_LEGENDE)) << Markup::TableStart();
    const std::string am =
        std::string("<p class=\"s18\" style=\"") + Markup::kP12.style + "\">a<span class=\"s19\">m</span>:</p>";
    const std::pair<std::string, std::string> left[7] = {{"Pos.:", LoadResourceText(IDS_REP_POSNR)},
                                                         {"dv:", mLabels[11]},
                                                         {"x:", mLabels[12]},
                                                         {"y:", mLabels[13]},
                                                         {"Psi:", LoadResourceText(IDS_REP_GIERWINKEL)},
                                                         {"Mue:", LoadResourceText(IDS_REP_REIBWERT_POS)},
                                                         {"TB:", LoadResourceText(IDS_REP_TEILBREMS_POS)}};
    const std::pair<std::string, std::string> right[7] = {{"S:", mLabels[14]},
                                                          {"T:", LoadResourceText(IDS_REP_ZEIT_ZWISCHEN)},
                                                          {"Nue:", LoadResourceText(IDS_REP_KURSWINKEL_POS)},
                                                          {"V:", mLabels[15]},
                                                          {"Omega:", LoadResourceText(IDS_REP_WINKELGESCHW)},
                                                          {"Beta:", LoadResourceText(IDS_REP_SCHWIMMWINKEL_POS)},
                                                          {"", mLabels[16]}};
    for (int row = 0; row < 7; ++row)
    {
        mOut << kRow;
        mOut << Header(71) << ">" << Paragraph(Markup::kP12, left[row].first) << "</td>";
        mOut << Bordered(155) << ">" << Paragraph(Markup::kP12, left[row].second) << "</td>";
        mOut << Header(57) << ">" << (row == 6 ? am : Paragraph(Markup::kP12, right[row].first)) << "</td>";
        mOut << Bordered(170) << ">" << Paragraph(Markup::kP12, right[row].second) << "</td>";
        mOut << "</tr>";
    }
    mOut << "</tbody></table>" << Markup::kEmpty;
}
