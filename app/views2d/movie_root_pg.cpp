#include "app/views2d/movie_root_pg.h"

#include "app/dialogs/dialog_layout.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"

#include <cstdio>

void RegisterMovieRootPgTemplate()
{
    CDlgLayout d("Movie", 420, 390);
    d.Check(IDC_MR_AUTOREPEAT, 12, 12, 200, "Auto&repeat");
    d.Row(12, 44, "&Faktor:", IDC_MR_T1, ":", 70, 50);
    d.Row(190, 44, "", IDC_MR_T2, "", 0, 50);
    d.Static(52000 + 900, 12, 76, 396, 20, "schnell          -          langsam");
    d.Control(IDC_MR_SLIDER, TRACKBAR_CLASS, WS_TABSTOP, "", 12, 98, 396, 26);
    d.Combo(12, 140, "Taskpriorit\xC3\xA4t:", IDC_MR_PRIORITAET, 120, 120);
    d.Check(IDC_MR_PHASENGRENZEN, 12, 176, 300, "&Phasengrenzen");
    d.Check(IDC_MR_STRICHLIERT, 12, 204, 396, "&Zwischenpositionen strichliert zeichnen");
    d.Check(IDC_MR_STOP_NULL, 12, 232, 300, "Movie bei t = 0 anhalten");
    d.Check(IDC_MR_STROBOS, 12, 268, 220, "S&troboskopisch mit  Intervall:");
    d.Row(236, 266, "", IDC_MR_STROBO_INTERVALL, "s", 0, 60);
    d.Radio(IDC_MR_BEGINN_ANFANG, 12, 298, 120, "&Anfang", true);
    d.Radio(IDC_MR_BEGINN_NULL, 140, 298, 120, "&Nullpunkt");
    d.Radio(IDC_MR_BEGINN_ENDE, 268, 298, 120, "&Ende");
    d.Check(IDC_MR_STROBO_BIS_NULL, 12, 328, 300, "Stroboskop nur bis  t = 0");
    d.Register(IDD_MOVIE_ROOT_PG);
}

CMvMovieRootPg::CMvMovieRootPg(CKesData* pData) : CKesPropertyPg(IDD_MOVIE_ROOT_PG), mData(pData)
{
    CDlgLayout::RegisterOnce(IDD_MOVIE_ROOT_PG, RegisterMovieRootPgTemplate);
}

int CMvMovieRootPg::SliderPosFromRatio(double t1, double t2)
{
    const double r = t2 != 0.0 ? t1 / t2 : 0.0;
    if (r >= 1.0)
    {
        return -static_cast<int>(r);
    }
    if (r > 0.0)
    {
        return static_cast<int>(1.0 / r);
    }
    return 0;
}

void CMvMovieRootPg::BuildObjects()
{
    new CEditDouble(this, IDC_MR_T1, &mT1, 1.0, 10.0, 0, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_MR_T2, &mT2, 1.0, 10.0, 0, 0.0, nullptr, nullptr);
}

BOOL CMvMovieRootPg::OnInitDialog()
{
    if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_MR_PRIORITAET)))
    {
        for (const char* item : {"Hoch", "Normal", "Niedrig"})
        {
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
    }
    UpdateDialog();
    CKesPropertyPg::OnInitDialog();
    mSlider.SetRange(kSliderMin, kSliderMax, TRUE);
    mSlider.SetPos(SliderPosFromRatio(KesCfg.mTimeScale1, KesCfg.mTimeScale2));
    return TRUE;
}

void CMvMovieRootPg::UpdateDialog()
{
    mAutoRepeat = KesCfg.mAutoRepeat ? 1 : 0;
    mT1 = KesCfg.mTimeScale1;
    mT2 = KesCfg.mTimeScale2;
    mPrioritaet = KesCfg.mPriority;
    mPhasengrenzen = KesCfg.mPhaseLimits ? 1 : 0;
    mStrichliert = KesCfg.mStrobosDashed ? 1 : 0;
    mStopNull = KesCfg.mStopinNull ? 1 : 0;
    if (mData)
    {
        mStrobos = mData->mStrobos;
        mStroboIntervall = mData->mStroboIntervall;
        mStroboBeginn = mData->mStroboBeginn;
        mStroboNurBisNull = mData->mStroboNurBisNull;
    }
    if (GetSafeHwnd())
    {
        UpdateData(FALSE);
    }
}

void CMvMovieRootPg::DoDataExchange(CDataExchange* pDX)
{
    // The bound factor edits go with the base, which reads them (ReadData) or shows them.
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(IDC_MR_SLIDER), mSlider);
    DDX_Check(pDX, static_cast<int>(IDC_MR_AUTOREPEAT), mAutoRepeat);
    DDX_Check(pDX, static_cast<int>(IDC_MR_PHASENGRENZEN), mPhasengrenzen);
    DDX_Check(pDX, static_cast<int>(IDC_MR_STRICHLIERT), mStrichliert);
    DDX_Check(pDX, static_cast<int>(IDC_MR_STOP_NULL), mStopNull);
    DDX_CBIndex(pDX, static_cast<int>(IDC_MR_PRIORITAET), mPrioritaet);
    DDX_Check(pDX, static_cast<int>(IDC_MR_STROBOS), mStrobos);
    DDX_Text(pDX, static_cast<int>(IDC_MR_STROBO_INTERVALL), mStroboIntervall);
    DDX_Radio(pDX, static_cast<int>(IDC_MR_BEGINN_ANFANG), mStroboBeginn);
    DDX_Check(pDX, static_cast<int>(IDC_MR_STROBO_BIS_NULL), mStroboNurBisNull);
    if (pDX->m_bSaveAndValidate)
    {
        ReadData();
    }
    else
    {
        CKesPropertyPg::UpdateDialog();
    }
}

void CMvMovieRootPg::ReadData()
{
    CKesPropertyPg::ReadData();
    KesCfg.mAutoRepeat = mAutoRepeat != 0;
    KesCfg.mTimeScale1 = mT1;
    KesCfg.mTimeScale2 = mT2;
    bool changed = false;
    const auto store = [&changed](bool& member, int field)
    {
        if (member != (field == 1))
        {
            member = field == 1;
            changed = true;
        }
    };
    if (mData)
    {
        bool documentChanged = false;
        const auto take = [&documentChanged](auto& member, auto field)
        {
            if (member != field)
            {
                member = field;
                documentChanged = true;
            }
        };
        take(mData->mStrobos, mStrobos);
        take(mData->mStroboIntervall, mStroboIntervall);
        take(mData->mStroboBeginn, mStroboBeginn);
        take(mData->mStroboNurBisNull, mStroboNurBisNull);
        // The strobe values are saved with the document.
        if (documentChanged)
        {
            mData->SetModifiedFlag(TRUE);
            changed = true;
        }
    }
    store(KesCfg.mPhaseLimits, mPhasengrenzen);
    store(KesCfg.mStrobosDashed, mStrichliert);
    store(KesCfg.mStopinNull, mStopNull);
    if (mPrioritaet != KesCfg.mPriority)
    {
        KesCfg.mPriority = mPrioritaet;
        changed = true;
    }
    if (changed && mData)
    {
        mData->SendBroadcastMessage(UM_STROBOS_CHANGED, static_cast<WPARAM>(-1), 0, HWND(nullptr));
    }
    KesCfg.ChangeVariablen("View", "AutoRepeat", KesCfg.mAutoRepeat);
    KesCfg.ChangeVariablen("View", "TimeScale1", KesCfg.mTimeScale1);
    KesCfg.ChangeVariablen("View", "TimeScale2", KesCfg.mTimeScale2);
    KesCfg.ChangeVariablen("View", "PhaseLimits", KesCfg.mPhaseLimits);
    KesCfg.ChangeVariablen("View", "StrobosDashed", KesCfg.mStrobosDashed);
    KesCfg.ChangeVariablen("View", "StopinNull", KesCfg.mStopinNull);
    KesCfg.ChangeVariablen("View", "Priority", KesCfg.mPriority);
}

void CMvMovieRootPg::OnSpeedSlider()
{
    const int p = mSlider.GetPos();
    mT1 = p < 0 ? -p : 1;
    mT2 = p > 0 ? p : 1;
    char text[16];
    std::snprintf(text, sizeof text, "%i", static_cast<int>(mT1));
    SetDlgItemText(static_cast<int>(IDC_MR_T1), text);
    std::snprintf(text, sizeof text, "%i", static_cast<int>(mT2));
    SetDlgItemText(static_cast<int>(IDC_MR_T2), text);
    SetModified(TRUE);
}

void CMvMovieRootPg::OnSpeedEditKillFocus()
{
    CKesPropertyPg::ReadData();
    mSlider.SetRange(kSliderMin, kSliderMax, TRUE);
    mSlider.SetPos(SliderPosFromRatio(mT1, mT2));
    SetModified(TRUE);
}

BOOL CMvMovieRootPg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if ((id == IDC_MR_T1 || id == IDC_MR_T2) && HIWORD(wParam) == EN_KILLFOCUS)
    {
        OnSpeedEditKillFocus();
    }
    return CKesPropertyPg::OnCommand(wParam, lParam);
}

BOOL CMvMovieRootPg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_HSCROLL:
        OnSpeedSlider();
        break;
    case UM_UPDATE_DIALOG:
        UpdateDialog();
        break;
    case UM_READ_DIALOG:
        UpdateData(TRUE);
        break;
    default:
        return CKesPropertyPg::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult)
    {
        *pResult = 0;
    }
    return TRUE;
}

void RegisterMovieRootPage()
{
    static bool registered = false;
    if (registered)
    {
        return;
    }
    registered = true;
    CMvPropertySheet::RegisterPages(RUNTIME_CLASS(CMvMovieRoot),
                                    [](CMvView* pView, CMvList*, CMvObject* pObj)
                                    {
                                        CMvPropertySheet::Pages pages;
                                        CKesData* data = pView ? pView->GetKesData() : pObj->GetKesData();
                                        pages.push_back(std::make_unique<CMvMovieRootPg>(data));
                                        return pages;
                                    });
}
