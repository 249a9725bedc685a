#include "app/report/report_creator_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "app/report/report_strings.h"
#include "app/report/report_units.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/basilo/system_error.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/mfc/controls.h"
#include "platform/plog/log.h"
#include "platform/win32/win_process.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace
{
// Bits of the calculation-case word per value: a value is calculated when the word has a bit of its mask.
constexpr unsigned kMaskVE = 0xD9A0;
constexpr unsigned kMaskS = 0x4707;
constexpr unsigned kMaskA = 0xC0FF;
constexpr unsigned kMaskT = 0xAC54;
constexpr unsigned kMaskVA = 0x3299;
// The assistant's step that waits for the report.
constexpr int kAssistantReportStep = 92;
// The smallest time step of the path-time table: a step of 0 would never end the table.
constexpr double kMinZeitschritt = 0.01;
// Joules to foot-pounds-force.
constexpr double kFtLbfPerJ = 0.7375621492772654;

void RegisterReportTemplate()
{
    CDlgLayout d("Report erstellen", 452, 200);
    d.Static(static_cast<UINT>(-1), 12, 10, 420, 20, "W\xC3\xA4hlen Sie aus welche Daten Sie im Report haben wollen");
    d.Check(IDC_REP_WZ_RECHNUNG, 12, 36, 260, "Weg-Zeit Daten mit Berechnung");
    d.Check(IDC_REP_WZ_TABELLE, 12, 60, 260, "Weg-Zeit Daten in Tabellenform");
    d.Check(IDC_REP_KOLLISION, 12, 84, 260, "Kollisionsanalyse (detailliert)");
    d.Check(IDC_REP_AUSLAUF, 12, 108, 260, "Auslaufanalyse in Tabellenform");
    d.Check(IDC_REP_FAHRZEUG, 12, 132, 260, "Fahrzeugdaten");
    d.Combo(290, 36, "Fahrzeug", IDC_REP_FZG_COMBO, 60, 90);
    d.Row(290, 70, "", IDC_REP_ZEITSCHRITT, "s", 0, 90);
    d.Button(IDOK, 12, 164, 100, "Erstellen");
    d.Button(IDCANCEL, 122, 164, 100,
             "Schlie\xC3\x9F"
             "en");
    d.Button(IDHELP, 232, 164, 100, "&Hilfe");
    d.Register(IDD_REPORT_CREATOR);
}

std::string Unit(UnitType type)
{
    return UnitsSystemConfiguration::GetInstance().GetUnit(type).GetString();
}
} // namespace

RechPhase ReadRechPhase(const CWegZeitRechDat& rech, int k)
{
    RechPhase p;
    if (k < 0 || k + 1 >= CWegZeitRechDat::kSpalten)
    {
        return p;
    }
    p.kind = rech.m_nArt[k];
    p.vE = rech.mV[k];
    p.vA = rech.mV[k + 1];
    p.s = rech.mWeg[k + 1] - rech.mWeg[k];
    p.t = rech.mZeit[k + 1] - rech.mZeit[k];
    p.deceleration = rech.mA[k];
    p.sumS = rech.mWeg[k + 1] - rech.mWeg[0];
    p.sumT = rech.mZeit[k + 1] - rech.mZeit[0];
    return p;
}

bool CollisionPhaseSpeed(const CWegZeitRechDat& rech, double& kmh)
{
    for (int k = 47; k >= 0; --k)
    {
        if (rech.m_nArt[k] == 1)
        {
            kmh = ReadRechPhase(rech, k).vA;
            return true;
        }
    }
    return false;
}

CWegZeitRechDat RechDatFromWegZeit(const CWegZeitDat& data, int caseWord)
{
    CWegZeitDat wz = data;
    wz.BerechneSummen();
    CWegZeitRechDat rech;
    rech.mFall = caseWord;
    for (int k = 0; k < CWegZeitDat::kPhasen && wz.m_nArt[k] != 0; ++k)
    {
        double s = 0.0;
        double vStart = 0.0;
        wz.WegGeschwRechnen(wz.mZeitPunkt[k + 1], s, vStart, k, 0);
        rech.m_nArt[k] = wz.m_nArt[k];
        rech.mZeit[k] = wz.mZeitPunkt[k];
        rech.mWeg[k] = wz.mWegPunkt[k];
        rech.mV[k] = wz.mV0[k];
        rech.mA[k] = wz.mA[k];
        rech.mZeit[k + 1] = wz.mZeitPunkt[k + 1];
        rech.mWeg[k + 1] = wz.mWegPunkt[k + 1];
        rech.mV[k + 1] = vStart;
    }
    return rech;
}

CReportCreatorDlg::CReportCreatorDlg(CWnd* pParent, CKesData* pData)
    : CMDIDialog(IDD_REPORT_CREATOR, pParent), mData(pData)
{
    CDlgLayout::RegisterOnce(IDD_REPORT_CREATOR, RegisterReportTemplate);
    SetKesData(pData);
    mSpeedFactor = MetricToUnitFactor(UnitSpeed);
    mMpsFactor = MetricToUnitFactor(UnitSpeedMS);
    mDistanceFactor = MetricToUnitFactor(UnitLength);
    mAccelerationFactor = MetricToUnitFactor(UnitAcceleration);
    mMassFactor = MetricToUnitFactor(UnitMass);
    const bool american =
        UnitsSystemConfiguration::GetInstance().GetUnitsSystem() == UnitsSystemConfiguration::American;
    mEnergyFactor = american ? kFtLbfPerJ : 1.0;
    mSpeedUnit = Unit(UnitSpeed);
    mMpsUnit = Unit(UnitSpeedMS);
    mDistanceUnit = Unit(UnitLength);
    mMassUnit = Unit(UnitMass);
    mEnergyUnit = american ? "ft lbf" : "J";
    mMakeWriter = [](const std::string& pdfPath, const std::string& htmlName)
    { return std::make_shared<CPDFGenerator>(pdfPath, htmlName); };
}

void CReportCreatorDlg::BuildObjects()
{
    new CFzgCombo(this, IDC_REP_FZG_COMBO, 1, &mFahrzeug, 0, nullptr, nullptr);
    new CEditDouble(this, IDC_REP_ZEITSCHRITT, &mZeitschritt, kMinZeitschritt, 5.0, 2, 0.0, nullptr, nullptr);
}

void CReportCreatorDlg::SetupWindow()
{
    for (int k = 0; k < kSections; ++k)
    {
        CheckDlgButton(static_cast<int>(IDC_REP_WZ_RECHNUNG) + k, mSchalter[k] ? BST_CHECKED : BST_UNCHECKED);
    }
    CMDIDialog::SetupWindow();
}

BOOL CReportCreatorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id >= IDC_REP_WZ_RECHNUNG && id <= IDC_REP_FAHRZEUG)
    {
        mSchalter[id - IDC_REP_WZ_RECHNUNG] = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0;
    }
    if (id == IDOK && HIWORD(wParam) == BN_CLICKED)
    {
        ReadData();
        OnBnClickedOk();
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CReportCreatorDlg::OnBnClickedOk()
{
    if (mFahrzeug < 0)
    {
        return;
    }
    CKesFileDialog dialog(FALSE, "*.pdf", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ".pdf(*.pdf);|*.pdf||", this);
    if (dialog.DoModal() != IDOK)
    {
        return;
    }
    mPdfPath = dialog.GetPathName().GetString();
    if (!CreateReport(mPdfPath))
    {
        FehlerMeldung(this, IDP_PROGRAM_FAILED, mPdfPath.c_str());
        return;
    }
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, nullptr, mPdfPath.c_str(), nullptr, nullptr, SW_SHOW));
    if (result <= 32)
    {
        PLOG_ERROR_("CReportCreatorDlg::OnBnClickedOk")
            << "Could not open " << mPdfPath << ". ShellExecute Result: " << result
            << ". System error code: " << GetLastSystemErrorString().GetString();
    }
    if (mData)
    {
        mData->mAssistent.ContinueExternIfCurrPageIs(static_cast<KesAssist::StepID>(kAssistantReportStep), -1, -1);
    }
}

bool CReportCreatorDlg::CreateReport(const std::string& pdfPath)
{
    if (mData == nullptr || mFahrzeug < 0 || mFahrzeug >= CKesData::kFahrzeuge)
    {
        return false;
    }
    const int vehicle = static_cast<int>(mFahrzeug);
    mPdfPath = pdfPath;
    mRech = &mData->WZRechDat(vehicle);
    FindPhaseRange();
    MarkCalculatedValues();

    // A folder of its own for the HTML: no file of the user's can be overwritten, and no link followed.
    std::string folder = std::string(GetTempDirectory().GetString()) + "/KestrovaReport.XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
    {
        PLOG_ERROR_("CReportCreatorDlg::CreateReport") << "No temporary folder for the report in " << folder;
        return false;
    }
    bool made = false;
    {
        std::shared_ptr<CPDFGenerator> writer = mMakeWriter(pdfPath, folder + "/result.html");
        writer->WriteHead();
        writer->WriteTitle(ReportString(IDS_REP_TITEL).GetString() + std::string(" ") +
                           writer->IntegerToText(vehicle + 1) + " - Kestrova");
        if (mSchalter[WZRechnung])
        {
            WritePathTimeOverview(writer);
            WritePathTimeCalculation(writer);
        }
        if (mSchalter[WZTabelle])
        {
            WritePathTimeTable(writer);
        }
        if (mSchalter[Fahrzeug])
        {
            WriteVehicleData(writer);
        }
        if (mSchalter[Kollision])
        {
            if (const Kollisionsdaten* collision = ChooseCollision())
            {
                WriteCollisionAnalysis(writer, *collision);
                WriteCollisionBalances(writer, *collision);
            }
        }
        if (mSchalter[Auslauf])
        {
            WriteRunOutAnalysis(writer);
        }
        writer->WriteEnd();
        made = writer->CreatePDF();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return made;
}

void CReportCreatorDlg::FindPhaseRange()
{
    mErstePhase = 0;
    mLetztePhase = 0;
    bool found = false;
    for (int k = 0; k < 48 && mRech; ++k)
    {
        const bool data = mRech->DatenVorhanden(k) != 0;
        if (!found && data)
        {
            found = true;
            mErstePhase = k;
            mLetztePhase = 47;
        }
        else if (found && !data)
        {
            mLetztePhase = k - 1;
            break;
        }
    }
    mPhasenAnzahl = mLetztePhase - mErstePhase + 1;
}

void CReportCreatorDlg::MarkCalculatedValues()
{
    for (PhaseFlags& flags : mFlags)
    {
        flags = PhaseFlags{};
    }
    // The calculated data keep one calculation-case word for all their phases.
    const unsigned word = mRech ? static_cast<unsigned>(mRech->mFall) : 0u;
    for (LONGLONG k = mErstePhase; k <= mLetztePhase && k < 48; ++k)
    {
        PhaseFlags& flags = mFlags[k];
        flags.vE = (word & kMaskVE) != 0;
        flags.s = (word & kMaskS) != 0;
        flags.a = (word & kMaskA) != 0;
        flags.t = (word & kMaskT) != 0;
        flags.vA = (word & kMaskVA) != 0;
    }
}

const Kollisionsdaten* CReportCreatorDlg::ChooseCollision() const
{
    const int vehicle = static_cast<int>(mFahrzeug);
    if (mData == nullptr)
    {
        return nullptr;
    }
    const Kollisionsdaten* first = mData->mKolliZustand[0].GetFirstKolForFzg(vehicle);
    const Kollisionsdaten* second = mData->mKolliZustand[1].GetFirstKolForFzg(vehicle);
    if (first == nullptr || !first->mBerechnet)
    {
        return second;
    }
    if (second == nullptr || !second->mBerechnet || mRech == nullptr || !mRech->DatenVorhanden(-1))
    {
        return first;
    }
    double vA = 0.0;
    if (!CollisionPhaseSpeed(*mRech, vA))
    {
        return first;
    }
    auto gap = [&](const Kollisionsdaten& k)
    {
        const int i = k.GetFzg_i(vehicle);
        return std::fabs(k.mTeil[i < 0 ? 0 : i].mV * 3.6 - vA);
    };
    return gap(*second) < gap(*first) ? second : first;
}
