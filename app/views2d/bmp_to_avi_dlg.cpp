#include "app/views2d/bmp_to_avi_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/active_views.h"
#include "app/views2d/export_views.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "app/views2d/video_writer.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_sync.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
CBmpToAviDlg* s_pBmpToAviDlg = nullptr;
constexpr double kZeitToleranz = 0.000001;
// Two run times of the collision run closer than this are the same: the run stands still.
constexpr double kLaufToleranz = 0.0001;
// The controls an export disables.
constexpr UINT kExportSperrt[] = {IDC_BA_START,          IDC_BA_ZEIGEN,     IDC_BA_BILDER_BEHALTEN, IDC_BA_VIDEO,
                                  IDC_BA_ORDNER_WAEHLEN, IDC_BA_START_ZEIT, IDC_BA_END_ZEIT,        IDC_BA_SCHRITT,
                                  IDC_BA_BILDER_PRO_S,   IDC_BA_ZEITLUPE};

bool FolderExists(const CString& folder)
{
    const DWORD attributes = ::GetFileAttributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileExists(const CString& path)
{
    if (FILE* f = std::fopen(path, "rb"))
    {
        std::fclose(f);
        return true;
    }
    return false;
}
} // namespace

void RegisterBmpToAviTemplate()
{
    CDlgLayout d("Serienbilder", 440, 330);
    d.Row(12, 12, "Startzeit:", IDC_BA_START_ZEIT, "s", 150, 90);
    d.Row(12, 40, "Endzeit:", IDC_BA_END_ZEIT, "s", 150, 90);
    d.Row(12, 68, "Schrittweite:", IDC_BA_SCHRITT, "s", 150, 90);
    d.Row(12, 96, "Bilder pro Sekunde:", IDC_BA_BILDER_PRO_S, "", 150, 90);
    d.Row(12, 124, "Zeitlupe:", IDC_BA_ZEITLUPE, "", 150, 90);
    d.Row(12, 152, "Anzahl Bilder:", IDC_BA_ANZAHL, "", 150, 90);
    d.Row(12, 184, "Ordner:", IDC_BA_ORDNER, "", 70, 300);
    d.Button(IDC_BA_ORDNER_WAEHLEN, 390, 182, 36, "...");
    d.Check(IDC_BA_VIDEO, 12, 216, 200, "Video erzeugen");
    d.Check(IDC_BA_BILDER_BEHALTEN, 220, 216, 200, "Bilder behalten");
    d.Button(IDC_BA_START, 12, 260, 96, "Start");
    d.Button(IDC_BA_STOP, 118, 260, 96, "Stop");
    d.Button(IDC_BA_ZEIGEN, 224, 260, 96, "Video zeigen");
    d.Button(IDCANCEL, 330, 260, 96,
             "Schlie\xC3\x9F"
             "en");
    d.Register(IDD_BMP_TO_AVI);
}

CBmpToAviDlg* CBmpToAviDlg::GetInstance()
{
    return s_pBmpToAviDlg;
}

CBmpToAviDlg* CBmpToAviDlg::Open(CKesData* pData, CView* pView, const char* folder)
{
    return CreateOrShow(pData, pView, folder);
}

CBmpToAviDlg* CBmpToAviDlg::CreateOrShow(CKesData* pData, CView* pView, const char* folder)
{
    if (s_pBmpToAviDlg && s_pBmpToAviDlg->GetSafeHwnd())
    {
        // Shown again, it works on the document and view it is opened for now (the earlier ones may be gone).
        if (!s_pBmpToAviDlg->mExporting)
        {
            s_pBmpToAviDlg->mData = pData;
            s_pBmpToAviDlg->mView = pView;
            s_pBmpToAviDlg->SetKesData(pData);
        }
        s_pBmpToAviDlg->ShowWindow(SW_SHOW);
        return s_pBmpToAviDlg;
    }
    auto* dialog = new CBmpToAviDlg(pData, pView, folder);
    if (!dialog->DoModeless(AfxGetMainWnd()))
    {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

void CBmpToAviDlg::Hide()
{
    if (s_pBmpToAviDlg && s_pBmpToAviDlg->GetSafeHwnd())
    {
        s_pBmpToAviDlg->ShowWindow(SW_HIDE);
    }
}

CBmpToAviDlg::CBmpToAviDlg(CKesData* pData, CView* pView, const char* folder)
    : CMDIDialog(IDD_BMP_TO_AVI, pView), mData(pData), mView(pView)
{
    CDlgLayout::RegisterOnce(IDD_BMP_TO_AVI, RegisterBmpToAviTemplate);
    SetKesData(pData);
    mOrdner = folder ? folder : "";
    if (mOrdner.IsEmpty())
    {
        mOrdner = KesCfg.mPfadAvi;
    }
    if (mOrdner.IsEmpty())
    {
        mOrdner = KesCfg.mPfadDirAusgabe;
    }
    if (!mOrdner.IsEmpty() && !FolderExists(mOrdner))
    {
        ::CreateDirectory(mOrdner, nullptr);
    }
    s_pBmpToAviDlg = this;
}

CBmpToAviDlg::~CBmpToAviDlg()
{
    if (s_pBmpToAviDlg == this)
    {
        s_pBmpToAviDlg = nullptr;
    }
}

CString CBmpToAviDlg::PictureName(const CString& base, int i)
{
    char number[16];
    std::snprintf(number, sizeof number, "%04d", i);
    return base + number + ".png";
}

void CBmpToAviDlg::BuildObjects()
{
    new CEditDouble(this, IDC_BA_START_ZEIT, &mStartZeit, -kZeitGrenze, kZeitGrenze, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_BA_END_ZEIT, &mEndZeit, -kZeitGrenze, kZeitGrenze, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_BA_SCHRITT, &mSchritt, 0.01, kZeitGrenze, 2, 0.0, nullptr, nullptr);
    new CEditInt(this, IDC_BA_BILDER_PRO_S, &mBilderProS, 0, 1000, 0, nullptr, nullptr);
    new CEditInt(this, IDC_BA_ANZAHL, &mAnzahl, 0, 10000, 0, nullptr, nullptr);
    new CEditInt(this, IDC_BA_ZEITLUPE, &mZeitlupe, 0, 10, 0, nullptr, nullptr);
}

void CBmpToAviDlg::DefaultSpan()
{
    const Kind kind = KindOf(mView);
    if (mData && (kind == Kind::Collision || (kind == Kind::View3D && mData->m3DQuelle != 0)))
    {
        // The collision run: from its start to where the last run ended, else to its time limit.
        mStartZeit = 0.0;
        mEndZeit = mData->m_dKolliLaufEnde > 0.0 ? mData->m_dKolliLaufEnde : mData->m_dKolliEndZeit;
        return;
    }
    // The movie: from the largest phase-point time of the vehicles that take part down to the smallest non-zero
    // one; both searches begin with vehicle 1's first point when it takes part, else with 0. The points are taken on
    // the document's time axis (each vehicle's time offset added), where the movie plays them.
    double start = 0.0;
    double end = 0.0;
    if (mData && mData->WZDat(0).DatenVorhanden(-1) && mData->UPa(0).mEin == 1)
    {
        CWegZeitDat first = mData->WZDat(0);
        first.CalcWZPos(*mData, 0);
        start = end = first.mZeitPunkt[0] + mData->UPa(0).mZeitOffset;
    }
    for (int n = 0; mData && n < CMovieView::kFzg; ++n)
    {
        if (!mData->WZDat(n).DatenVorhanden(-1) || mData->UPa(n).mEin != 1)
        {
            continue;
        }
        CWegZeitDat wz = mData->WZDat(n);
        wz.CalcWZPos(*mData, n);
        const double offset = mData->UPa(n).mZeitOffset;
        for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
        {
            const double t = wz.mZeitPunkt[k] + offset;
            start = std::max(start, t);
            if (t != 0.0)
            {
                end = std::min(end, t);
            }
        }
    }
    mStartZeit = start;
    mEndZeit = end;
}

void CBmpToAviDlg::SetupWindow()
{
    Enable(static_cast<int>(IDC_BA_ORDNER), FALSE);
    Enable(static_cast<int>(IDC_BA_ANZAHL), FALSE);
    SetExporting(0);
    mVideo = 1;
    mBilderBehalten = 0;
    DefaultSpan();
    mBilderProS = 25;
    mSchritt = 0.04;
    mZeitlupe = 1;
    mAbgebrochen = 0;
    UpdateDialog();
    CMDIDialog::SetupWindow();
}

void CBmpToAviDlg::UpdateDialog()
{
    CheckDlgButton(static_cast<int>(IDC_BA_VIDEO), mVideo ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(IDC_BA_BILDER_BEHALTEN), mBilderBehalten ? BST_CHECKED : BST_UNCHECKED);
    mAnzahl = static_cast<LONGLONG>(CMovieFrame::RoundToInt(std::fabs(mStartZeit - mEndZeit) / mSchritt)) * mZeitlupe;
    SetDlgItemText(static_cast<int>(IDC_BA_ORDNER), mOrdner);
    CMDIDialog::UpdateDialog();
}

void CBmpToAviDlg::ReadData()
{
    CMDIDialog::ReadData();
    mVideo = IsDlgButtonChecked(static_cast<int>(IDC_BA_VIDEO)) ? 1 : 0;
    mBilderBehalten = IsDlgButtonChecked(static_cast<int>(IDC_BA_BILDER_BEHALTEN)) ? 1 : 0;
}

void CBmpToAviDlg::IncValue(int id)
{
    if (id == static_cast<int>(IDC_BA_SCHRITT))
    {
        mSchritt = std::clamp(mSchritt, 0.01, 1.0);
        mBilderProS = CMovieFrame::RoundToInt(1.0 / mSchritt);
    }
    else if (id == static_cast<int>(IDC_BA_BILDER_PRO_S))
    {
        mBilderProS = std::clamp<LONGLONG>(mBilderProS, 1, 100);
        mSchritt = 1.0 / static_cast<double>(mBilderProS);
    }
    UpdateDialog();
}

BOOL CBmpToAviDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_VALUE_CHANGED)
    {
        IncValue(static_cast<int>(wParam));
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CBmpToAviDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        const int id = pMsg->hwnd ? ::GetDlgCtrlID(pMsg->hwnd) : 0;
        for (UINT edit :
             {IDC_BA_START_ZEIT, IDC_BA_END_ZEIT, IDC_BA_SCHRITT, IDC_BA_BILDER_PRO_S, IDC_BA_ZEITLUPE, IDC_BA_ANZAHL})
        {
            if (id == static_cast<int>(edit))
            {
                pMsg->wParam = VK_TAB;
                break;
            }
        }
    }
    return CMDIDialog::PreTranslateMessage(pMsg);
}

BOOL CBmpToAviDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_BA_START:
            OnStart();
            return TRUE;
        case IDC_BA_STOP:
            OnStop();
            return TRUE;
        case IDC_BA_ZEIGEN:
            OnShowVideo();
            return TRUE;
        case IDC_BA_ORDNER_WAEHLEN:
            OnChooseFolder();
            return TRUE;
        case IDC_BA_VIDEO:
        case IDC_BA_BILDER_BEHALTEN:
            mVideo = IsDlgButtonChecked(static_cast<int>(IDC_BA_VIDEO)) ? 1 : 0;
            mBilderBehalten = IsDlgButtonChecked(static_cast<int>(IDC_BA_BILDER_BEHALTEN)) ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CBmpToAviDlg::OnChooseFolder()
{
    CFolderPickerDialog picker(mOrdner, 0, this);
    if (picker.DoModal() == IDOK && !picker.GetFolderPath().IsEmpty())
    {
        mOrdner = picker.GetFolderPath();
        KesCfg.mPfadAvi = mOrdner;
    }
    SetDlgItemText(static_cast<int>(IDC_BA_ORDNER), mOrdner);
}

void CBmpToAviDlg::SetExporting(int on)
{
    mExporting = on;
    for (UINT id : kExportSperrt)
    {
        Enable(static_cast<int>(id), on ? FALSE : TRUE);
    }
}

const char* CBmpToAviDlg::Suffix3D(int source)
{
    switch (source)
    {
    case 0:
        return "_3D_M";
    case 1:
        return "_3D_K";
    case 2:
        return "_3D_F";
    default:
        return "";
    }
}

CBmpToAviDlg::Kind CBmpToAviDlg::KindOf(CView* view)
{
    // Compared, never looked at: the dialog's view may have been closed since the dialog opened.
    if (!view)
    {
        return Kind::None;
    }
    if (view == ActiveMovieView())
    {
        return Kind::Movie;
    }
    if (view == CollisionExport().ActiveView())
    {
        return Kind::Collision;
    }
    if (view == View3DPictureExport().ActiveView())
    {
        return Kind::View3D;
    }
    return Kind::None;
}

CView* CBmpToAviDlg::ExportView() const
{
    if (KindOf(mView) != Kind::None)
    {
        return mView;
    }
    if (CView* movie = ActiveMovieView())
    {
        return movie;
    }
    if (CView* kolli = CollisionExport().ActiveView())
    {
        return kolli;
    }
    return View3DPictureExport().ActiveView();
}

void CBmpToAviDlg::OnStart()
{
    CMDIDialog::ReadData();
    CView* view = ExportView();
    if (!view)
    {
        OnCancel();
        return;
    }
    if (mOrdner.IsEmpty() || (!FolderExists(mOrdner) && !::CreateDirectory(mOrdner, nullptr)))
    {
        OnChooseFolder();
    }
    if (mOrdner.IsEmpty())
    {
        return;
    }
    SetExporting(1);
    mExportWnd = view->GetSafeHwnd();
    CString base = mOrdner + "/" + (mData ? mData->mDokName : CString());
    mStop = 0;
    // A slow-motion factor of 0 would never move the time on: it counts as 1.
    const double c = mSchritt / static_cast<double>(std::max<LONGLONG>(mZeitlupe, 1));
    int count = 0;
    bool finished = false;
    switch (KindOf(view))
    {
    case Kind::Movie:
        base += "_M";
        finished = ExportMovie(view, base, c, count);
        break;
    case Kind::Collision:
        base += "_K";
        finished = ExportCollision(view, base, c, count);
        break;
    default:
        base += Suffix3D(mData ? mData->m3DQuelle : 0);
        finished = Export3D(view, base, c, count);
        break;
    }
    if (!finished)
    {
        // Cancelled meanwhile: the dialog goes now that the loop no longer needs it; no video, nothing deleted.
        mExporting = 0;
        CMDIDialog::OnCancel();
        return;
    }
    mBasisName = base;
    if (mVideo)
    {
        MakeVideo(base, mSchritt, count);
    }
    if (!mBilderBehalten)
    {
        // One past the count: a collision run that stood still leaves one uncounted picture behind.
        for (int k = 0; k <= count; ++k)
        {
            ::DeleteFile(PictureName(base, k));
        }
    }
    SetExporting(0);
}

bool CBmpToAviDlg::ViewAlive() const
{
    // A view that never had a window has none to lose.
    return !mExportWnd || ::IsWindow(mExportWnd);
}

CBmpToAviDlg::Turn CBmpToAviDlg::AfterPicture(double reached)
{
    ProcessEvents();
    if (!mStop && !ViewAlive())
    {
        // Nothing is left to take pictures of; what was taken still makes the video.
        mStop = 1;
    }
    if (!mStop)
    {
        return Turn::Go;
    }
    if (mAbgebrochen)
    {
        return Turn::Cancel;
    }
    mEndZeit = reached;
    Update(static_cast<int>(IDC_BA_END_ZEIT));
    return Turn::Stop;
}

bool CBmpToAviDlg::ExportMovie(CView* view, const CString& base, double c, int& count)
{
    auto* movie = DYNAMIC_DOWNCAST(CMovieView, view);
    for (double v = mStartZeit; v >= mEndZeit - kZeitToleranz;)
    {
        movie->SetMovieTime(v, 1);
        movie->SaveRenderTargetAsPng(PictureName(base, count));
        ++count;
        v -= c;
        const Turn turn = AfterPicture(v);
        if (turn != Turn::Go)
        {
            return turn == Turn::Stop;
        }
    }
    return true;
}

bool CBmpToAviDlg::ExportCollision(CView* view, const CString& base, double c, int& count)
{
    ICollisionExport& run = CollisionExport();
    auto* kolli = static_cast<CMvView*>(view);
    bool startedHere = false;
    run.EnableSimulation(kolli, true, startedHere);
    if (mData && mEndZeit > mData->m_dKolliLaufEnde)
    {
        mEndZeit = mData->m_dKolliLaufEnde;
    }
    UpdateDialog();
    run.ResetSimulation(kolli);
    double t = mStartZeit;
    run.SetRunTime(kolli, t);
    while (t < mEndZeit)
    {
        kolli->SaveRenderTargetAsPng(PictureName(base, count));
        const double reached = run.StepSimulation(kolli, c * 1000.0);
        if (std::fabs(reached - t) <= kLaufToleranz && t != 0.0)
        {
            // The run stands still: the picture just saved shows nothing new and is not counted.
            break;
        }
        ++count;
        const Turn turn = AfterPicture(reached);
        if (turn == Turn::Cancel)
        {
            return false;
        }
        if (turn == Turn::Stop)
        {
            break;
        }
        t = reached;
    }
    if (ViewAlive())
    {
        run.EnableSimulation(kolli, false, startedHere);
    }
    return true;
}

bool CBmpToAviDlg::Export3D(CView* view, const CString& base, double c, int& count)
{
    const int source = mData ? mData->m3DQuelle : 0;
    if (source > 0 && mEndZeit == 0.0)
    {
        mEndZeit = 10.0;
    }
    // The movie runs down from the start time, the collision run up.
    const double step = source == 0 ? -c : c;
    double previous = 0.0;
    for (double v = mStartZeit;;)
    {
        bool goOn = false;
        if (source == 0)
        {
            goOn = v >= mEndZeit + kZeitToleranz;
            CMovieView::SetDocumentMovieTime(mData, v);
        }
        else
        {
            goOn = v <= mEndZeit - kZeitToleranz;
            double reached = 0.0;
            if (count == 0)
            {
                CollisionExport().ExportStep(mData, true, v, reached);
            }
            else
            {
                CollisionExport().ExportStep(mData, false, c * 1000.0, reached);
                if (std::fabs(reached - previous) <= kLaufToleranz && previous != 0.0)
                {
                    break;
                }
                previous = reached;
            }
        }
        View3DPictureExport().SavePicture(view, PictureName(base, count));
        ++count;
        v += step;
        const Turn turn = AfterPicture(v);
        if (turn != Turn::Go)
        {
            return turn == Turn::Stop;
        }
        if (!goOn)
        {
            break;
        }
    }
    return true;
}

bool CBmpToAviDlg::MakeVideo(const CString& base, double step, int n)
{
    CString name = base + ".avi";
    for (int k = 0; FileExists(name); ++k)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%d", k);
        name = base + number + ".avi";
    }
    mVideoName = name;
    CVideoWriter writer;
    int written = 0;
    for (int i = 0; i < n; ++i)
    {
        cairo_surface_t* picture = cairo_image_surface_create_from_png(PictureName(base, i));
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS)
        {
            cairo_surface_flush(picture);
            if (i == 0)
            {
                writer.Open(name, CVideoWriter::Format::MjpegAvi, cairo_image_surface_get_width(picture),
                            cairo_image_surface_get_height(picture), CMovieFrame::RoundToInt(1.0 / step));
            }
            if (writer.IsOpen() &&
                writer.Write(cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
                             cairo_image_surface_get_height(picture), cairo_image_surface_get_stride(picture)))
            {
                ++written;
            }
        }
        cairo_surface_destroy(picture);
        if (!writer.IsOpen())
        {
            break;
        }
    }
    const bool complete = writer.Close() && written == n && n > 0;
    // Success is reported only when every picture went into the video.
    AfxMessageBox(complete ? CString("Success!") : "cannot write " + name, MB_OK);
    return complete;
}

void CBmpToAviDlg::OnShowVideo()
{
    const CString video = mVideoName.IsEmpty() ? mBasisName + ".avi" : mVideoName;
    // The player starts from an argument vector; it is found by its configured path or in the program folder.
    const std::string player = KesWin32::ResolveProgram(static_cast<const char*>(KesCfg.mPfadPlayer));
    if (!player.empty())
    {
        if (HANDLE process = KesWin32::StartProcess({player, static_cast<const char*>(video)}))
        {
            ::CloseHandle(process);
            return;
        }
    }
    const auto result =
        reinterpret_cast<INT_PTR>(::ShellExecute(nullptr, "open", video, nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
    {
        AfxMessageBox("cannot open " + video, MB_OK);
    }
}

void CBmpToAviDlg::OnCancel()
{
    mStop = 1;
    mAbgebrochen = 1;
    if (mData && mData->m3DQuelle == 1 && KindOf(mView) == Kind::Collision)
    {
        // Only records that the run is off: the flag says it was not started here.
        bool startedHere = false;
        CollisionExport().EnableSimulation(static_cast<CMvView*>(mView), false, startedHere);
    }
    if (mExporting)
    {
        // The export loop is further up the stack: it closes the dialog at its next turn.
        ShowWindow(SW_HIDE);
        return;
    }
    CMDIDialog::OnCancel();
}
