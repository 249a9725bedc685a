// The report writer: writes the calculation report as one UTF-8 HTML file and turns it into the PDF. It knows
// nothing of vehicles or collisions: the report sections hand it texts and numbers and call its operations in
// order. It owns the file, the document frame (head and end), the paragraph forms, the number formatting, the unit
// labels, the cell colours, the transposed phase overview table, the fixed table templates (pdf_tables.cpp), the
// formula snippets (pdf_formulas.cpp) and the conversion (pdf_conversion.cpp).
//
// Texts handed to WriteParagraph, WriteTitle and the formula operations are markup (the sections write "<br>" and
// "v<sub>E</sub>" into them); texts handed to the table operations as names, plates, types, makes, phase names and
// row labels are plain text and are escaped here. Formulas are written between '$' signs and typeset by the formula
// script that the head loads from its folder when the converter loads the page.
//
// The output's number format (fixed notation, precision) is sticky: it carries from one operation to the next, as
// the templates rely on. A file that cannot be opened or written in full leaves the stream failed: later writes are
// ignored and CreatePDF fails without converting.
#pragma once

#include "platform/mfc/cstring.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct PhaseKey
{
    int32_t index;
    int32_t colour;
};

struct TextCell
{
    std::string text;
    int32_t colour;
};

struct ValueCell
{
    double value;
    int32_t colour;
};

struct TimeTableRow
{
    double time;
    std::string phase;
    double distance;
    double speed;
    double acceleration;
};

struct RunOutPositionRow
{
    int32_t position; // 0: the end position
    double values[13];
};

class CPDFGenerator
{
public:
    static constexpr int kColumnsPerTable = 6;
    static constexpr int kPhaseRows = 9;
    static constexpr int kLabels = 21;
    // Colour codes of the cells.
    static constexpr int kCalculated = 1;
    static constexpr int kHeader = 2;
    static constexpr int kGiven = 3;
    // The window status the page sets once its formulas are typeset; the conversion waits for it.
    static constexpr const char* kTypesetStatus = "kes-formulas-typeset";

    // Opens the HTML file for writing (truncating), starts the conversion library and fills the unit labels.
    CPDFGenerator(std::string pdfPath, std::string htmlName);
    // Removes the HTML file.
    virtual ~CPDFGenerator();
    CPDFGenerator(const CPDFGenerator&) = delete;
    CPDFGenerator& operator=(const CPDFGenerator&) = delete;

    // The folder of the formula script (MathJax) that the head loads; by default Debian's folder.
    static void SetFormulaScriptFolder(const std::string& folder);
    static const std::string& GetFormulaScriptFolder();

    virtual void WriteHead();
    virtual void WriteEnd();
    virtual bool CreatePDF();
    virtual void WriteParagraph(const std::string& text, bool block);
    virtual void WriteTitle(const std::string& text);
    virtual void BeginPhaseTable();
    virtual void AddPhaseHeaderColumn();
    virtual void AddPhaseColumn(PhaseKey key, const TextCell& name, const ValueCell& c2, const ValueCell& c3,
                                const ValueCell& c4, const ValueCell& c5, const ValueCell& c6, const ValueCell& c7,
                                const ValueCell& c8);
    virtual void FlushPhaseTable();

    virtual void WriteFormulaVAFromSTA();
    virtual void WriteFormulaVEFromVAAT();
    virtual void WriteFormulaSFromVATA();
    virtual void WriteFormulaTFromSVEVA();
    virtual void WriteFormulaTFromVEVAA();
    virtual void WriteFormulaTFromVESA();
    virtual void WriteFormulaAFromSVAT();
    virtual void WriteFormulaAFromVEVAT();
    virtual void WriteFormulaAFromSVET();
    virtual void WriteFormulaVAFromVEAT();
    virtual void WriteFormulaTFromVASA();
    virtual void WriteFormulaSRamp();
    virtual void WriteFormulaVARamp();
    virtual void WriteFormulaVERamp();
    virtual void WriteFormulaARamp();
    virtual void WriteFormulaSConstant();
    virtual void WriteFormulaTConstant();
    virtual void WriteFormulaVConstant();
    virtual void WriteFormulaMomentum();
    virtual void WriteFormulaAngularMomentum();
    virtual void WriteFormulaEnergyBalance();
    virtual void WriteFormulaDeformationEnergy();

    virtual void BeginTimeTable();
    virtual void WriteTimeTableGap();
    virtual void WriteTimeTableRow(const TimeTableRow& row);
    virtual void EndTimeTable();
    virtual void WriteVehicleTable(const std::string& name, const std::string& plate, const std::string& type,
                                   const std::string& make, double length, double width, double wheelbase,
                                   double overhang, double height, double frontTrack, double rearTrack,
                                   double emptyMass, double totalMass, double frontTyreRadius, double frontTyreWidth,
                                   double rearTyreRadius, double rearTyreWidth);
    // The values in row order, A then B: collision speed, course angle, sideslip angle, yaw rate, EES, stiffness,
    // impact height (one value), duration (one), delta-v, friction (one), k-factor (one), exit speed, exit course
    // angle, exit yaw rate.
    struct CollisionValues
    {
        double speed[2];
        double course[2];
        double sideslip[2];
        double yawRate[2];
        double ees[2];
        double stiffness[2];
        double impactHeight;
        double duration;
        double deltaV[2];
        double friction;
        double kFactor;
        double exitSpeed[2];
        double exitCourse[2];
        double exitYawRate[2];
    };
    virtual void WriteCollisionTable(int64_t vehicleA, int64_t vehicleB, const CollisionValues& values);
    virtual void BeginRunOutPositionTable();
    virtual void WriteRunOutPositionRow(const RunOutPositionRow& row);
    virtual void EndRunOutPositionTable();
    virtual void BeginPedalTable();
    virtual void WritePedalRow(double time, int32_t brake, int32_t accelerator, double swellTime);
    virtual void EndPedalRows();
    virtual void BeginSteeringRows();
    virtual void WriteSteeringRow(double time, double angle, double riseTime);
    virtual void EndPedalTable();
    virtual void BeginTyreTable();
    virtual void WriteTyreRow(const std::string& label, double time, double frontLeft, double rearLeft,
                              double frontRight, double rearRight);
    virtual void EndTyreTable();
    virtual void WriteRunOutLegend();
    virtual void WriteApproximation();
    virtual void WriteBasicFormulas();
    virtual void WriteFormulaTable();

    virtual std::string NumberToText(double x);
    virtual std::string IntegerToText(int64_t n);
    virtual std::string LoadResourceText(unsigned id);
    virtual std::string CellColour(int colour);

    const std::string& GetPdfPath() const { return mPdfPath; }
    const std::string& GetHtmlName() const { return mHtmlName; }
    const std::string& Label(int k) const { return mLabels[static_cast<size_t>(k)]; }
    int GetColumnCount() const { return mColumnCount; }

private:
    void InitUnitLabels();
    std::string Bordered(int widthPt) const;
    std::string Header(int widthPt) const;
    void FormulaStart(bool blankBeforeBracket = true);
    int Save(const std::string& html, const std::string& pdf);
    bool CreatePDFviaDummyFileName();

    int mColumnsPerTable = kColumnsPerTable;
    std::ofstream mOut;
    std::string mPdfPath;
    std::string mHtmlName;
    std::vector<std::string> mPhaseRows;
    int mColumnCount = 0;
    std::string mLabels[kLabels];
};

namespace ReportConversion
{
// Folders in which the fallback conversion makes its private folder, tried in order; empty (the default): the
// temporary folder alone.
void SetFallbackFolders(std::vector<std::string> folders);
} // namespace ReportConversion
