// The report dialog: the user picks a vehicle, the sections and the time step of the path-time table, and presses
// "Erstellen"; the dialog asks for the PDF's name, writes the report's HTML section by section through the report
// writer, converts it to the PDF and opens it. The dialog stays open for further reports.
//
// The HTML is written into a private temporary folder (never a fixed name in the current folder) and removed with
// it afterwards. A PDF that could not be made is not opened (an older file of that name would pass for it): the user
// is told with message 1053.
#pragma once

#include "app/report/pdf_generator.h"
#include "platform/basilo/mdi_dialog.h"

#include <functional>
#include <memory>
#include <string>

class CKesData;
class CWegZeitDat;
class CWegZeitRechDat;
struct Kollisionsdaten;

inline constexpr UINT IDD_REPORT_CREATOR = 60604;
inline constexpr UINT IDC_REP_WZ_RECHNUNG = 20258;
inline constexpr UINT IDC_REP_WZ_TABELLE = 20259;
inline constexpr UINT IDC_REP_KOLLISION = 20260;
inline constexpr UINT IDC_REP_AUSLAUF = 20261;
inline constexpr UINT IDC_REP_FAHRZEUG = 20262;
inline constexpr UINT IDC_REP_FZG_COMBO = 20263;
inline constexpr UINT IDC_REP_ZEITSCHRITT = 20265;

// Per phase: which values the calculation found (1) and which were given (0).
struct PhaseFlags
{
    BYTE vE;
    BYTE s;
    BYTE a;
    BYTE t;
    BYTE vA;
};

// One phase of the calculated path-time data, read from its two boundary columns: the column nearer the collision
// (index k) holds the phase's end, the next one its start.
struct RechPhase
{
    int kind = 0;
    double vE = 0.0;           // km/h
    double s = 0.0;            // m
    double deceleration = 0.0; // m/s^2, positive when braking
    double t = 0.0;            // s
    double vA = 0.0;           // km/h
    double sumS = 0.0;         // m, from the start of the data to the phase's end (toward the past)
    double sumT = 0.0;         // s
};
RechPhase ReadRechPhase(const CWegZeitRechDat& rech, int k);
// The initial speed (km/h) of the last phase of kind 1 (the phase that runs into the collision) of the calculated
// data; false when the data have none. A collision's speed is held against it to tell which of two analyses fits the
// path-time data.
bool CollisionPhaseSpeed(const CWegZeitRechDat& rech, double& kmh);
// The calculated form of path-time data as the calculation masks leave it when every phase was solved by the same
// case (`caseWord`): a column per phase boundary, the last phase's start included.
CWegZeitRechDat RechDatFromWegZeit(const CWegZeitDat& wz, int caseWord);

class CReportCreatorDlg : public CMDIDialog
{
public:
    enum Section
    {
        WZRechnung = 0,
        WZTabelle = 1,
        Kollision = 2,
        Auslauf = 3,
        Fahrzeug = 4,
        kSections = 5,
    };

    CReportCreatorDlg(CWnd* pParent, CKesData* pData);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    UINT GetDlgResIDForAssistant() const override { return IDD_REPORT_CREATOR; }

    // "Erstellen": asks for the PDF's name and makes the report.
    void OnBnClickedOk();
    // Makes the report of the chosen vehicle into `pdfPath`; true when the PDF was made.
    bool CreateReport(const std::string& pdfPath);

    // Preparation shared by the sections.
    void FindPhaseRange();
    void MarkCalculatedValues();
    const Kollisionsdaten* ChooseCollision() const;

    // The sections.
    void WritePathTimeOverview(const std::shared_ptr<CPDFGenerator>& writer);
    void WritePathTimeCalculation(const std::shared_ptr<CPDFGenerator>& writer);
    void WritePathTimeTable(const std::shared_ptr<CPDFGenerator>& writer);
    void WriteVehicleData(const std::shared_ptr<CPDFGenerator>& writer);
    void WriteCollisionAnalysis(const std::shared_ptr<CPDFGenerator>& writer, const Kollisionsdaten& collision);
    void WriteCollisionBalances(const std::shared_ptr<CPDFGenerator>& writer, const Kollisionsdaten& collision);
    void WriteRunOutAnalysis(const std::shared_ptr<CPDFGenerator>& writer);

    // State the sections read; public for the dialog's owner and tests.
    LONGLONG mFahrzeug = -1;
    LONGLONG mErstePhase = 0;
    LONGLONG mLetztePhase = 0;
    LONGLONG mPhasenAnzahl = 0;
    double mZeitschritt = 0.1;
    PhaseFlags mFlags[48] = {};
    BYTE mSchalter[kSections] = {1, 1, 1, 1, 1};

    // Makes the writer of one report; tests put a writer of their own in its place.
    std::function<std::shared_ptr<CPDFGenerator>(const std::string& pdfPath, const std::string& htmlName)> mMakeWriter;

private:
    CKesData* mData;
    const CWegZeitRechDat* mRech = nullptr;
    double mSpeedFactor = 1.0;
    double mMpsFactor = 1.0;
    double mDistanceFactor = 1.0;
    double mAccelerationFactor = 1.0;
    double mMassFactor = 1.0;
    double mEnergyFactor = 1.0;
    std::string mSpeedUnit;
    std::string mMpsUnit;
    std::string mDistanceUnit;
    std::string mMassUnit;
    std::string mEnergyUnit;
    std::string mPdfPath;
};
