#include "app/report/pdf_generator.h"

#include "app/report/html_text.h"
#include "app/report/pdf_markup.h"
#include "app/report/report_strings.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/wkhtmltox/wkhtmltox.h"

#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
std::string& FormulaScriptFolder()
{
    static std::string folder = KES_MATHJAX_DIR;
    return folder;
}

// The unit-dependent labels: their resource (0 for the unit words) and the kind of unit inside them.
struct LabelSource
{
    unsigned id;
    UnitType unit;
};
constexpr LabelSource kLabelSources[17] = {{IDS_REP_ENDGESCHW, UnitSpeed},
                                           {IDS_REP_ANFANGSGESCHW, UnitSpeed},
                                           {IDS_REP_WEG, UnitLength},
                                           {IDS_REP_VERZOEGERUNG, UnitAcceleration},
                                           {IDS_REP_SUMME_WEG, UnitLength},
                                           {IDS_REP_KOLLGESCHW, UnitSpeed},
                                           {IDS_REP_EES, UnitSpeed},
                                           {IDS_REP_STEIFIGKEIT, UnitStiffness},
                                           {IDS_REP_STOSSHOEHE, UnitLength},
                                           {IDS_REP_DELTA_V, UnitSpeed},
                                           {IDS_REP_GESCHW, UnitSpeed},
                                           {IDS_REP_GESCHW_STUFE, UnitSpeed},
                                           {IDS_REP_X_KOORD, UnitLength},
                                           {IDS_REP_Y_KOORD, UnitLength},
                                           {IDS_REP_WEG_ZWISCHEN, UnitLength},
                                           {IDS_REP_GESCHW_POS, UnitSpeed},
                                           {IDS_REP_MITTLERE_VERZ, UnitAcceleration}};
constexpr int kSpecialLabel = 14;

// The stiffness labels name kN/m, which the units configuration knows as N/m: the large unit is its word with "k".
void ConvertLargeStiffness(CString& text)
{
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    const CString shown = units.GetUnit(UnitStiffness);
    if (shown != "N/m")
    {
        text.Replace("kN/m", "k" + shown);
    }
}
} // namespace

CPDFGenerator::CPDFGenerator(std::string pdfPath, std::string htmlName)
    : mPdfPath(std::move(pdfPath)), mHtmlName(std::move(htmlName)), mPhaseRows(kPhaseRows)
{
    mOut.open(mHtmlName, std::ios::out | std::ios::trunc);
    mOut.imbue(std::locale::classic());
    wkhtmltopdf_init(0);
    InitUnitLabels();
}

CPDFGenerator::~CPDFGenerator()
{
    if (mOut.is_open())
    {
        mOut.close();
    }
    std::remove(mHtmlName.c_str());
}

void CPDFGenerator::SetFormulaScriptFolder(const std::string& folder)
{
    FormulaScriptFolder() = folder;
}

const std::string& CPDFGenerator::GetFormulaScriptFolder()
{
    return FormulaScriptFolder();
}

void CPDFGenerator::InitUnitLabels()
{
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    const int system = units.GetUnitsSystem();
    for (int k = 0; k < 17; ++k)
    {
        const LabelSource& source = kLabelSources[k];
        if (system == UnitsSystemConfiguration::Metric)
        {
            mLabels[k] = LoadResourceText(source.id);
            continue;
        }
        CString text = ReportString(source.id);
        if (k == kSpecialLabel && system == UnitsSystemConfiguration::American && text.Find("(m)") >= 0)
        {
            text = text.Left(text.Find("(m)")) + "(ft)";
        }
        else if (source.unit == UnitStiffness)
        {
            ConvertLargeStiffness(text);
        }
        else
        {
            units.ConvertStringWithUnitSubstring(source.unit, text);
        }
        mLabels[k] = text.GetString();
    }
    const bool american = system == UnitsSystemConfiguration::American;
    mLabels[17] = system == UnitsSystemConfiguration::Metric ? "km/h" : "mph";
    mLabels[18] = american ? "ft" : "m";
    mLabels[19] = american ? "ft/s&sup2;" : "m/s&sup2;";
    mLabels[20] = american ? "lbs" : "kg";
}

void CPDFGenerator::WriteHead()
{
    mOut << "<html><head><title>html_file</title>"
         << "<meta name=\"author\" content=\"Kestrova\">"
         << "<meta http-equiv=\"Content-type\" content=\"text/html; charset=utf-8\">"
         << "<meta charset=\"UTF-8\">";
    mOut << "<style>.frac {display: inline-block;position: relative;vertical-align: middle;letter-spacing: "
            "0.001em;text-align: center;}.frac > span {display: block;padding: 0.1em;}.frac span.bottom "
            "{border-top: thin solid black;}.frac span.symbol {display: none;}</style>";
    mOut << "<style type=\"text/css\">* {margin:0; padding:0; text-indent:0; }"
            ".s1 { color: black; font-family:Calibri, sans-serif; font-style: normal; font-weight: normal; "
            "text-decoration: none; font-size: 14pt; }"
            ".p, p { color: black; font-family:Calibri, sans-serif; font-style: normal; font-weight: normal; "
            "text-decoration: none; font-size: 11pt; vertical-align: 1pt; margin:0pt; }"
            "table, tbody {vertical-align: top; overflow: visible; }</style>";
    mOut << "</head><body> <br>";
    // The formula script: MathJax reads the formulas between '$' signs as AsciiMath, whose syntax is the report's
    // (braces group, '/' makes a fraction, '_' a subscript); a root sign before a group and a subscript of a
    // subscript are spelled out for it first, and a formula that is one group alone loses its braces. Once the formulas
    // are typeset the page tells the converter through the window status; should the script not load, the status is set
    // after a few seconds all the same.
    mOut << "<script type=\"text/javascript\">\"use strict\";"
            "window.setTimeout(function(){window.status=\""
         << kTypesetStatus
         << "\";},8000);</script>"
            "<script type=\"text/x-mathjax-config\">"
            "MathJax.Hub.Config({asciimath2jax:{delimiters:[['$','$']]},showMathMenu:false,messageStyle:\"none\"});"
            "MathJax.Hub.Register.StartupHook(\"AsciiMath Jax Ready\",function(){"
            "MathJax.InputJax.AsciiMath.prefilterHooks.Add(function(data){"
            "data.math=data.math.replace(/\\u221A\\s*\\{/g,\"sqrt{\")"
            ".replace(/([A-Za-z])_([A-Za-z])_([0-9A-Za-z])/g,\"$1_($2_$3)\")"
            ".replace(/^\\s*\\{([^{}]*)\\}\\s*$/,\"$1\");});});"
            "MathJax.Hub.Queue(function(){window.status=\""
         << kTypesetStatus << "\";});</script>"
         << "<script type=\"text/javascript\" src=\"file://" << EscapeHtml(FormulaScriptFolder())
         << "/MathJax.js?config=AM_SVG\"></script>";
}

void CPDFGenerator::WriteEnd()
{
    mOut << "</body></html> \n";
    mOut.close();
}

void CPDFGenerator::WriteParagraph(const std::string& text, bool block)
{
    if (block)
    {
        mOut << "<p style=\"" << Markup::kLeft5 << "\">" << text << "</p>";
    }
    else
    {
        // Only the first of two style attributes counts in HTML: the inline form carries the one that takes effect.
        mOut << "<p style=\"display:inline\">" << text << "</p>";
    }
}

void CPDFGenerator::WriteTitle(const std::string& text)
{
    mOut << "<p class=\"s1\" style=\"" << Markup::kLeft5 << "\">" << text << "</p> \n"
         << "<p style=\"text - indent: 0pt; text - align: left; \"><br/></p>";
}

std::string CPDFGenerator::Bordered(int widthPt) const
{
    return "<td style=\"width:" + std::to_string(widthPt) + "pt;" + Markup::kBorders + "\"";
}

std::string CPDFGenerator::Header(int widthPt) const
{
    return Bordered(widthPt) + " bgcolor=\"#C5DFB3\"";
}

void CPDFGenerator::BeginPhaseTable()
{
    mOut << Markup::TableStart();
    AddPhaseHeaderColumn();
}

void CPDFGenerator::AddPhaseHeaderColumn()
{
    mPhaseRows[0] += Bordered(117) + ">" + Markup::kEmpty + "</td>";
    const std::string texts[8] = {
        LoadResourceText(IDS_REP_PHASE), mLabels[0], mLabels[2], mLabels[3],
        LoadResourceText(IDS_REP_ZEIT),  mLabels[1], mLabels[4], LoadResourceText(IDS_REP_SUMME_ZEIT)};
    for (int row = 1; row < kPhaseRows; ++row)
    {
        mPhaseRows[static_cast<size_t>(row)] +=
            Header(117) + ">" + Markup::Paragraph(Markup::kP12, texts[row - 1]) + "</td>";
    }
    ++mColumnCount;
}

void CPDFGenerator::AddPhaseColumn(PhaseKey key, const TextCell& name, const ValueCell& c2, const ValueCell& c3,
                                   const ValueCell& c4, const ValueCell& c5, const ValueCell& c6, const ValueCell& c7,
                                   const ValueCell& c8)
{
    if (mColumnCount != 0 && mColumnCount % mColumnsPerTable == 0)
    {
        FlushPhaseTable();
        BeginPhaseTable();
    }
    auto cell = [this](const std::string& text, int colour) {
        return Bordered(68) + " bgcolor=\"" + CellColour(colour) + "\">" + Markup::Paragraph(Markup::kP12, text) +
               "</td>";
    };
    mPhaseRows[0] += cell(NumberToText(key.index + 1), key.colour);
    mPhaseRows[1] += cell(EscapeHtml(name.text), name.colour);
    const ValueCell* values[7] = {&c2, &c3, &c4, &c5, &c6, &c7, &c8};
    for (int row = 2; row < kPhaseRows; ++row)
    {
        const ValueCell& value = *values[row - 2];
        mPhaseRows[static_cast<size_t>(row)] += cell(NumberToText(value.value), value.colour);
    }
    ++mColumnCount;
}

void CPDFGenerator::FlushPhaseTable()
{
    mOut << std::fixed << std::setprecision(2);
    for (std::string& row : mPhaseRows)
    {
        mOut << "<tr style=\"height:14pt\">" << row << "</tr>\n";
        row.clear();
    }
    mOut << "</tbody></table>\n";
    mColumnCount = 0;
}

std::string CPDFGenerator::NumberToText(double x)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2) << x;
    std::string s = text.str();
    if (s.find('.') != std::string::npos)
    {
        while (!s.empty() && s.back() == '0')
        {
            s.pop_back();
        }
        if (!s.empty() && s.back() == '.')
        {
            s.pop_back();
        }
    }
    return s;
}

std::string CPDFGenerator::IntegerToText(int64_t n)
{
    return std::to_string(n);
}

std::string CPDFGenerator::LoadResourceText(unsigned id)
{
    return ReportString(id).GetString();
}

std::string CPDFGenerator::CellColour(int colour)
{
    switch (colour)
    {
    case kCalculated:
        return "#D0CECE";
    case kHeader:
        return "#C5DFB3";
    default:
        return "#FFFFFF";
    }
}
