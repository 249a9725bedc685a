#include "app/views2d/movie_view.h"

#include "app/views2d/movie_root_pg.h"

#include "app/view3d/vehicle_item_fit.h"
#include "app/views2d/document_data.h"
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/colors.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesmv/trailer_units.h"
#include "platform/mfc/afx.h"

#include <cmath>
#include <set>

IMPLEMENT_DYNCREATE(CMovieView, CMvView)

namespace
{
// Work-mode bits the view passes (see platform/kesmv/README.md): the number label is locked (0x1F) and fixed
// to its vehicle (0x2000); wheels are filled (0x80) and keep their own scale (0x200, 0x100).
constexpr DWORD kLabelLocks = 0x201F;
constexpr DWORD kWheelKeep = 0xFFF7FFFF;
constexpr DWORD kWheelModes = 0x380;
constexpr DWORD kFzgUnlock = 0x50;

// Wheel position texts of wheels 0 to 9 (wheels 0 to 3 run counter-clockwise from the front left).
constexpr UINT kWheelPositionText[CMovieView::kWheels] = {8064, 8066, 8067, 8065, 8068, 8069, 8070, 8071, 8072, 8073};

COLORREF DefaultFzgColor(int n)
{
    return KesCfg.mFzgFarben[n];
}
} // namespace

CMovieView::CMovieView() = default;

CMovieView::~CMovieView()
{
    CloseAuslaufKolli();
}

void CMovieView::OnDestroy()
{
    CloseAuslaufKolli();
    // The view-angle evaluation reads this view's links and its data; it is opened on the main window and would
    // outlive both.
    CKoordSichtWiDlg::CloseFor(this);
    CMvView::OnDestroy();
    // From here on the view reaches its data only through a document it still belongs to.
    SetKesData(nullptr);
}

double CMovieView::PlayClockFactor()
{
    const double scale2 = KesCfg.mTimeScale2;
    // A zero divisor in the settings would make the movie jump to its end; play 1:1 instead.
    return scale2 > 0.0 ? KesCfg.mTimeScale1 * 0.001 / scale2 : 0.001;
}

CKesData* CMovieView::GetKesData() const
{
    return DocumentDataOf(const_cast<CMovieView&>(*this));
}

CMvList* CMovieView::GetMvList() const
{
    return DocumentListOf(*this, 0);
}

CMovieFrame* CMovieView::GetMovieFrame() const
{
    return DYNAMIC_DOWNCAST(CMovieFrame, GetParentFrame());
}

CMvObject* CMovieView::FindObj(int id) const
{
    CMvList* list = GetMvList();
    return list ? list->FindByObjId(id) : nullptr;
}

bool CMovieView::Remove(CMvObject* pObj)
{
    CMvList* list = GetMvList();
    if (pObj && list && list->Contains(pObj))
    {
        const auto forget = [pObj](auto*& slot)
        {
            if (slot == pObj)
            {
                slot = nullptr;
            }
        };
        forget(m_pGrid);
        forget(m_pRoot);
        for (int n = 0; n < kFzg; ++n)
        {
            forget(m_pFahrlinie[n]);
            forget(m_pFzg[n]);
            forget(m_pBremslichter[n]);
            forget(m_pBlinker[n][0]);
            forget(m_pBlinker[n][1]);
            for (CMvWheel*& wheel : m_pReifen[n])
            {
                forget(wheel);
            }
        }
        m_Barrier.ForgetRemoved(pObj);
    }
    return CMvView::Remove(pObj);
}

CMvFzg* CMovieView::GetFzg(int n) const
{
    return n >= 0 && n < kFzg ? m_pFzg[n] : nullptr;
}

CFahrlinie* CMovieView::GetFahrlinie(int n) const
{
    return n >= 0 && n < kFzg ? m_pFahrlinie[n] : nullptr;
}

CMvWheel* CMovieView::GetReifen(int n, int w) const
{
    return n >= 0 && n < kFzg && w >= 0 && w < kWheels ? m_pReifen[n][w] : nullptr;
}

CMvBrakeLights* CMovieView::GetBremslichter(int n) const
{
    return n >= 0 && n < kFzg ? m_pBremslichter[n] : nullptr;
}

CMvFlashLights* CMovieView::GetBlinker(int n, int side) const
{
    return n >= 0 && n < kFzg && (side == 0 || side == 1) ? m_pBlinker[n][side] : nullptr;
}

int CMovieView::GetVehiclePartItemId(int n, int w)
{
    return static_cast<int>(::GetVehiclePartItemId(n, w));
}

CString CMovieView::WheelName(int n, int w)
{
    CString name;
    name.Format(MovieString(n < 8 ? IDS_REIFEN_1_8 : IDS_REIFEN_9_16), n + 1);
    if (w >= 0 && w < kWheels)
    {
        name += " (";
        name += MovieString(kWheelPositionText[w]);
        name += ")";
    }
    return name;
}

bool CMovieView::IsRasterVisible() const
{
    return m_pGrid && m_pGrid->GetGridStyle() != 0;
}

CMvObject* CMovieView::CreateRoot()
{
    RegisterMovieRootPage();
    return new CMvMovieRoot(GetKesData(), MovieString(IDS_MOVIE_ROOT));
}

void CMovieView::InitBackground(int bNew)
{
    if (bNew)
    {
        m_pGrid = new CMvGrid(GetKesData(), MovieString(IDS_HINTERGRUND));
        m_pGrid->SetObjId(kGridId);
        m_pGrid->SetGridStyle(CMvGrid::StyleNone);
        m_pGrid->SetParent(m_pRoot);
        m_pGrid->ClearWorkMode(CMvObject::WorkModeHidden);
        Add(m_pGrid);
        if (KesCfg.mGitter)
        {
            // The configured pattern index 0 draws lines, 1 dots.
            m_pGrid->SetGridStyle(KesCfg.mMuster + 1);
        }
        m_pGrid->GetPaintAttr().SetFgRGBColor(KesCfg.mGitterFarbe);
    }
    else
    {
        m_pGrid = DYNAMIC_DOWNCAST(CMvGrid, FindObj(kGridId));
    }
    m_nSavedGridStyle = m_pGrid ? m_pGrid->GetGridStyle() : 0;
}

void CMovieView::InitFzg(int n)
{
    CKesData* data = GetKesData();
    m_dKippwinkel[n] = 0.0;
    m_pFzg[n] = DYNAMIC_DOWNCAST(CMvFzg, FindObj(kFzgBaseId + n));
    if (data)
    {
        CKfzDaten& kfz = data->KfzDat(n);
        if (kfz.mKontur[0][0] == 0.0 && kfz.mKontur[0][1] == 0.0 && kfz.mKontur[1][0] == 0.0)
        {
            kfz.FillDefaultKarosserie(kfz.mFzgArt, false);
            kfz.Init_KP_Umrisse(true, true);
        }
    }
    if (m_pFzg[n])
    {
        m_pFahrlinie[n] = DYNAMIC_DOWNCAST(CFahrlinie, FindObj(kFahrlinieBaseId + n));
        if (!m_pFahrlinie[n])
        {
            ConvertLegacyPath(n);
        }
        if (m_pFahrlinie[n])
        {
            m_pFahrlinie[n]->SetKesData(data);
            m_pFahrlinie[n]->SetView(this);
        }
        if (CMvObject* label = FindObj(GetFzgNrObjId(n)))
        {
            label->SetWorkMode(kLabelLocks);
            label->ClearWorkMode(CMvObject::WorkModeHidden);
            label->SetEvent(CMvObject::EventDelete, &CMovieView::HideOnEvent);
        }
        return;
    }
    const UINT fzgName = n < 9 ? IDS_FAHRZEUG_1_9 : IDS_FAHRZEUG_10_16;
    const UINT lineName = n < 9 ? IDS_FAHRLINIE_1_9 : IDS_FAHRLINIE_10_16;
    // A vehicle the user deleted leaves its path line and number label in the scene: the new vehicle takes them
    // over, so that every id stays unique and the vehicle drives on the line its slot names.
    auto* line = DYNAMIC_DOWNCAST(CFahrlinie, FindObj(kFahrlinieBaseId + n));
    const bool lineKept = line != nullptr;
    if (lineKept)
    {
        line->SetKesData(data);
        line->SetView(this);
    }
    else
    {
        line = new CFahrlinie(data, n, MovieString(lineName, n + 1), this);
        line->SetObjId(kFahrlinieBaseId + n);
        line->SetParent(m_pGrid);
    }
    m_pFahrlinie[n] = line;
    auto* fzg = new CMvFzg(data, n, MovieString(fzgName, n + 1));
    fzg->SetObjId(kFzgBaseId + n);
    fzg->SetParent(line);
    fzg->Build(0, 0, 1, 0);
    fzg->GetPaintAttr().SetPenWidth(KesCfg.mLinienstaerkeFzg);
    fzg->GetPaintAttr().SetWidthcm(0.0);
    m_pFzg[n] = fzg;
    Add(fzg);
    if (!lineKept)
    {
        Add(line, fzg);
    }
    if (CMvObject* kept = FindObj(GetFzgNrObjId(n)))
    {
        kept->SetParent(fzg);
        kept->SetWorkMode(kLabelLocks);
        kept->ClearWorkMode(CMvObject::WorkModeHidden);
        kept->SetEvent(CMvObject::EventDelete, &CMovieView::HideOnEvent);
        return;
    }
    auto* label = new CMvFzgNr(data, n, MvRect::Make(-100, 100, 100, -100), MovieString(IDS_FZGNR));
    label->SetObjId(GetFzgNrObjId(n));
    label->GetPaintAttr().SetScaleToFit(false);
    label->SetFontScale(0.5);
    label->GetPaintAttr().SetAlign(37);
    label->SetParent(fzg);
    label->SetOrigin(MvPoint{0.0, 150.0});
    label->SetWorkMode(kLabelLocks);
    CString number;
    number.Format("%i", n + 1);
    label->SetText(number);
    label->ClearWorkMode(CMvObject::WorkModeHidden);
    label->SetEvent(CMvObject::EventDelete, &CMovieView::HideOnEvent);
    Add(label);
}

void CMovieView::DropDuplicateWheels()
{
    for (int n = 0; n < kFzg; ++n)
    {
        CMvFzg* fzg = m_pFzg[n];
        if (!fzg || fzg->GetChildCount() == 0)
        {
            continue;
        }
        std::set<int> seen;
        std::vector<CMvWheel*> twice;
        for (int c = 0; c < fzg->GetChildCount(); ++c)
        {
            if (auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, fzg->GetChild(c)))
            {
                if (!seen.insert(wheel->GetWheelNr()).second)
                {
                    twice.push_back(wheel);
                }
            }
        }
        for (CMvWheel* wheel : twice)
        {
            wheel->SetWorkMode(CMvObject::WorkModeHidden);
            Remove(wheel);
            RedrawIfWindow();
        }
    }
}

void CMovieView::InitWheels(int n)
{
    CKesData* data = GetKesData();
    CMvFzg* fzg = m_pFzg[n];
    for (int w = 0; w < kWheels; ++w)
    {
        CMvObject* found = FindObj(GetVehiclePartItemId(n, w));
        auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, found);
        if (wheel)
        {
            if (wheel->GetParent() != fzg)
            {
                wheel->SetParent(fzg);
            }
            // A stored wheel stood where the data of the day it was written put it; the case's data hold now.
            wheel->SetKesData(data);
            wheel->Build(0);
        }
        else
        {
            wheel = new CMvWheel(data, n, w, WheelName(n, w));
            wheel->SetObjId(GetVehiclePartItemId(n, w));
            wheel->SetParent(fzg);
            wheel->Build(0);
            CMvPaintAttr& attr = wheel->GetPaintAttr();
            attr.SetPenWidth(KesCfg.mLinienstaerkeFzg);
            attr.SetWidthcm(0.0);
            Add(wheel, fzg);
            wheel->ClearWorkMode(kWheelKeep);
            wheel->SetWorkMode(kWheelModes);
            attr.SetBrushStyle(CMvPaintAttr::BrushSolid);
            attr.SetBgRGBColor(KesCfg.mRGBReifenBG);
            if (KesCfg.mRaederFzgFarbe)
            {
                attr.SetFgColorIdx(-1);
            }
            else
            {
                attr.SetFgRGBColor(KesCfg.mRGBReifenVG);
            }
        }
        if (w > 0)
        {
            wheel->SetEvent(CMvObject::EventAttrChanged, &CMovieView::OnRadAttrChanged);
        }
        m_pReifen[n][w] = wheel;
    }
    if (fzg)
    {
        fzg->SetEvent(CMvObject::EventAttrChanged, &CMovieView::OnFzgAttrChanged);
    }
    if (m_pReifen[n][0])
    {
        m_pReifen[n][0]->SetEvent(CMvObject::EventAttrChanged, &CMovieView::OnRad0AttrChanged);
    }
}

void CMovieView::InitObjects(int bNew)
{
    SetScaleLimits(0, 1);
    CKesData* data = GetKesData();
    for (int n = 0; n < kFzg; ++n)
    {
        m_pWZRechDat[n] = data ? &data->WZRechDat(n) : nullptr;
    }
    m_pRoot = DYNAMIC_DOWNCAST(CMvMovieRoot, GetRootObj());
    AlignTimeOrigins();
    if (CMvObject* root = GetRootObj())
    {
        root->SetName(MovieString(IDS_MOVIE_ROOT));
    }
    InitBackground(bNew);
    for (int n = 0; n < kFzg; ++n)
    {
        InitFzg(n);
    }
    DropDuplicateWheels();
    for (int n = 0; n < kFzg; ++n)
    {
        InitWheels(n);
    }
    CheckSpvChains();
    for (int n = 0; n < kFzg; ++n)
    {
        CMvFzg* fzg = m_pFzg[n];
        m_pBremslichter[n] = DYNAMIC_DOWNCAST(CMvBrakeLights, FindObj(kBremslichterBaseId + n));
        // Lights a deleted vehicle left without a parent go with the vehicle that took its place.
        const auto adopt = [fzg](CMvObject* lights)
        {
            if (lights && fzg && !lights->GetParent())
            {
                lights->SetParent(fzg);
            }
        };
        adopt(m_pBremslichter[n]);
        if (!m_pBremslichter[n])
        {
            auto* lights = new CMvBrakeLights(data, n, MovieString(IDS_BREMSLICHTER, n + 1));
            lights->SetObjId(kBremslichterBaseId + n);
            lights->SetParent(fzg);
            lights->Build(0);
            Add(lights, fzg);
            m_pBremslichter[n] = lights;
        }
        for (int s = 0; s < 2; ++s)
        {
            const int id = kBlinkerBaseId + 2 * n + s;
            m_pBlinker[n][s] = DYNAMIC_DOWNCAST(CMvFlashLights, FindObj(id));
            adopt(m_pBlinker[n][s]);
            if (!m_pBlinker[n][s])
            {
                CString name = MovieString(IDS_BLINKER, n + 1);
                name += " (";
                name += MovieString(s == 0 ? IDS_LINKS : IDS_RECHTS);
                name += ")";
                auto* flash = new CMvFlashLights(data, n, s, name);
                flash->SetObjId(id);
                flash->SetParent(fzg);
                flash->Build(0);
                Add(flash, fzg);
                m_pBlinker[n][s] = flash;
            }
        }
    }
    if (data)
    {
        const BOOL modified = data->IsModified();
        for (int n = 0; n < kFzg; ++n)
        {
            CUBEParameter& upa = data->UPa(n);
            if (upa.mEin)
            {
                GlobalWZDatChanged(n);
                upa.mSichtbar = upa.mEin;
            }
            // A vehicle that takes no part is not drawn (its vehicle command shows it again).
            if (m_pFzg[n] && !upa.mEin)
            {
                m_pFzg[n]->SetVisible(0);
            }
        }
        data->SetModifiedFlag(modified);
    }
    for (int n = 0; n < kFzg; ++n)
    {
        CFahrlinie* line = m_pFahrlinie[n];
        CMvFzg* fzg = m_pFzg[n];
        if (line)
        {
            line->SetEvent(CMvObject::EventDelete, &CMovieView::OnFahrlinieDeleted);
            for (int e : {CMvObject::EventMoved, CMvObject::EventDragged, CMvObject::EventTurned})
            {
                line->SetEvent(e, &CMovieView::OnFzgMoved);
            }
            line->SetEvent(CMvObject::EventAttrChanged, &CMovieView::OnFahrlinieAttrChanged);
        }
        if (fzg)
        {
            fzg->SetEvent(CMvObject::EventDelete, &CMovieView::OnFzgDeleted);
            for (int e : {CMvObject::EventMoved, CMvObject::EventDragged, CMvObject::EventTurned})
            {
                fzg->SetEvent(e, &CMovieView::OnFzgMoved);
            }
            fzg->ClearWorkMode(kFzgUnlock);
            if (bNew)
            {
                fzg->GetPaintAttr().SetFgRGBColor(DefaultFzgColor(n));
                if (line)
                {
                    line->GetPaintAttr().SetFgRGBColor(DefaultFzgColor(n));
                }
            }
        }
        if (line && line->IsBremsSpurenVisible())
        {
            line->BuildBremsSpuren();
        }
        if (fzg && line && data && HasTrailer(data->KfzDat(n)))
        {
            fzg->BuildTrailer(this);
            line->UpdateFahrauftrag();
        }
        if (line && line->IsStrobosVisible())
        {
            line->ForceTotalStrobosReBuild();
            line->BuildStrobos();
            SendMessage(UM_SL_STROBOS_CHANGED, static_cast<WPARAM>(n), 1);
        }
        CalcWheelPosition3D(n);
    }
}

void CMovieView::OnInitialUpdate()
{
    CMvView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(100, 100));
    if (CKesData* data = GetKesData())
    {
        data->m_Koord.FillTimeBounds();
        // The print scale that the print-scale dialog set for the case.
        if (data->mMassstabGesetzt != 0 && std::isfinite(data->mMassstab) && data->mMassstab > 0.0)
        {
            SetPrinterScale(data->mMassstab);
        }
    }
    SetMovieTime(GetTime(), 1);
    // A view that is not shown yet moves nothing; the case's current time still starts at the view's, so that a case
    // opened again shows one moment in every window and not the moment its file was saved at.
    if (CKesData* data = GetKesData(); data && (!GetSafeHwnd() || !IsWindowVisible()))
    {
        data->m_Koord.FillData(-1, 2.718281828459045, GetTime(), GetMovieFrame());
    }
    if (CMovieFrame* frame = GetMovieFrame())
    {
        frame->ShowTime(frame->TimeToSliderPos(GetTime()));
    }
    if (CMvList* list = GetMvList())
    {
        int pos = 0;
        while (CMvObject* line = list->GetNextKindOf(pos, RUNTIME_CLASS(CMvSichtLin)))
        {
            for (int e : {CMvObject::EventMoved, CMvObject::EventDragged, CMvObject::EventTurned})
            {
                line->SetEvent(e, &CMovieView::OnSichtLinEvent);
            }
        }
    }
}

bool CMovieView::ConvertLegacyPath(int n)
{
    CMvObject* old = FindObj(kLegacyPathBaseId + n);
    if (!old)
    {
        return false;
    }
    CKesData* data = GetKesData();
    auto* line = new CFahrlinie(data, n, old->GetName(), this);
    m_pFahrlinie[n] = line;
    line->SetObjId(kFahrlinieBaseId + n);
    line->SetParent(m_pGrid);
    Add(line, m_pFzg[n]);
    line->SetPaintAttr(old->GetPaintAttr());
    if (m_pFzg[n])
    {
        m_pFzg[n]->SetParent(line);
    }
    // Older documents kept the path as the plain object's outline, in the object's own placement.
    if (auto* oldLine = DYNAMIC_DOWNCAST(CFahrlinie, old))
    {
        line->SetPath(oldLine->GetPath());
        line->SetWegRelative(this, oldLine->GetWegRelative());
    }
    line->SetTransf(old->GetTransf());
    const long long k = MarkLegacyPhaseStart(old, line, n);
    old->SetWorkMode(CMvObject::WorkModeHidden);
    int fix = 0;
    if (data && k < 1)
    {
        const CWegZeitDat& wz = data->WZDat(n);
        fix = (wz.HasPhase(1) || wz.DatenVorhanden(-1) == 0) ? 1 : 0;
    }
    line->SetFixOrt(fix);
    if (data)
    {
        data->UPa(n).mFixOrt = fix;
    }
    line->ReBuild();
    return true;
}

long long CMovieView::MarkLegacyPhaseStart(CMvObject* old, CFahrlinie* line, int n)
{
    const auto* oldLine = DYNAMIC_DOWNCAST(CFahrlinie, old);
    CKesData* data = GetKesData();
    if (!oldLine || !data || oldLine->GetPath().GetNodeCount() < 1 || oldLine->GetPath().GetSegmentCount() < 1)
    {
        return 0;
    }
    // The node after the old phase-start node, counted from the first phase mark of the path. A path without a
    // phase-start node (-1) has no phase marking to convert, like an index too large for the path's numbering.
    if (oldLine->GetPhasenStartKnoten() < 0)
    {
        return 0;
    }
    const long long k = static_cast<long long>(oldLine->GetPhasenStartKnoten()) + 1;
    if (k >= 2147483647LL)
    {
        return k;
    }
    CPath& path = line->GetPath();
    int m = -1;
    for (int i = 0; i < path.GetNodeCount() && m < 0; ++i)
    {
        if (path.GetNode(i).kind == CPath::PHASE_MARK)
        {
            m = i;
        }
    }
    if (m < 0 || m + k + 3 >= path.GetNodeCount())
    {
        return k;
    }
    // The last phase before the vehicle first reverses: walking the phases with data, the first whose distance has
    // the other sign than the first one's (or is exactly 0) ends the walk, and the phase walked before it is taken;
    // -1 when the walk ends at the first phase or never ends.
    const CWegZeitDat& wz = data->WZDat(n);
    int first = -1;
    int before = -1;
    int phase = -1;
    for (int p = 0; p < CWegZeitDat::kPhasen; ++p)
    {
        if (!wz.DatenVorhanden(p))
        {
            continue;
        }
        if (first < 0)
        {
            first = p;
        }
        const double w = wz.mWeg[p];
        if (w == 0.0 || (w > 0.0) != (wz.mWeg[first] > 0.0))
        {
            phase = before;
            break;
        }
        before = p;
    }
    const int marked = static_cast<int>(m + k + 1);
    path.GetNode(marked).phase = phase;
    line->Invalidate();
    // A node within 5 of the marked one is dropped; each drop first counts the mark node's y down by one.
    const auto near = [&](int i)
    {
        const CPath::Node& a = path.GetNode(i);
        const CPath::Node& b = path.GetNode(marked);
        return std::hypot(a.x - b.x, a.y - b.y) <= 5.0;
    };
    if (near(marked + 1))
    {
        path.GetNode(m).y -= 1.0;
        path.RemoveAt(marked + 1);
    }
    if (near(marked - 1))
    {
        path.GetNode(m).y -= 1.0;
        path.RemoveAt(marked - 1);
    }
    line->ReBuild();
    Garantiere_Inversionen_Bei_PhasenGrenzen(*line, nullptr, -1);
    return k;
}

CMvObject* CMovieView::FindDiagramObject(CMovieView* pView, int kind)
{
    if (!pView || kind < 1 || kind > 3)
    {
        return nullptr;
    }
    CMvList* list = pView->GetMvList();
    if (!list || list->GetCount() == 0)
    {
        return nullptr;
    }
    return list->FindByObjId(kDiagramBaseId + kind);
}

void CMovieView::InsertIntoBackground(CMvView* pView, CMvObject* pObj)
{
    if (!pView || !pObj)
    {
        return;
    }
    CMvObject* background = pView->GetBackgroundObj();
    if (!background)
    {
        return;
    }
    pObj->SetParent(background);
    pObj->SetBackground(1);
    pView->Add(pObj);
    pView->Select(pObj, 0);
    pObj->ClearWorkMode(CMvObject::WorkModeNoCopy);
    pObj->ClearWorkMode(0x1C002);
    for (int c = 0; c < pObj->GetChildCount(); ++c)
    {
        pView->Add(pObj->GetChild(c));
    }
}

void CMovieView::BroadcastIfViewAngles(int n)
{
    CKesData* data = GetKesData();
    if (data && data->mSichtlinienAnzeigen)
    {
        data->SendBroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(n), 1, HWND(nullptr));
    }
}

namespace
{
int FzgNumberOf(CMvObject* pObj)
{
    if (auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, pObj))
    {
        return fzg->GetFzgNr();
    }
    if (auto* line = DYNAMIC_DOWNCAST(CFahrlinie, pObj))
    {
        return line->GetFzg();
    }
    return -1;
}
} // namespace

void CMovieView::OnFzgMoved(CMvView* pView, CMvObject* pObj)
{
    auto* view = DYNAMIC_DOWNCAST(CMovieView, pView);
    const int n = FzgNumberOf(pObj);
    if (!view || n < 0 || n >= kFzg || !view->GetKesData())
    {
        return;
    }
    view->GetKesData()->SetModifiedFlag();
    view->BroadcastIfViewAngles(n);
}

void CMovieView::SwitchOffDeleted(CMvView* pView, CMvObject* pObj, bool evenIfOnlyVisible)
{
    auto* view = DYNAMIC_DOWNCAST(CMovieView, pView);
    const int n = FzgNumberOf(pObj);
    CKesData* data = view ? view->GetKesData() : nullptr;
    if (!data || n < 0 || n >= kFzg)
    {
        return;
    }
    CUBEParameter& upa = data->UPa(n);
    if (upa.mEin || (evenIfOnlyVisible && upa.mSichtbar))
    {
        upa.mEin = 0;
        upa.mSichtbar = 0;
        data->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 1, HWND(nullptr));
    }
    view->BroadcastIfViewAngles(n);
}

void CMovieView::OnFahrlinieDeleted(CMvView* pView, CMvObject* pObj)
{
    SwitchOffDeleted(pView, pObj, true);
}

void CMovieView::OnFzgDeleted(CMvView* pView, CMvObject* pObj)
{
    SwitchOffDeleted(pView, pObj, false);
}

void CMovieView::HideOnEvent(CMvView*, CMvObject* pObj)
{
    if (pObj)
    {
        pObj->SetVisible(0);
    }
}

void CMovieView::OnFahrlinieAttrChanged(CMvView* pView, CMvObject* pObj)
{
    if (auto* line = DYNAMIC_DOWNCAST(CFahrlinie, pObj))
    {
        if (CMvFzg* fzg = line->GetFzgObject())
        {
            OnFzgAttrChanged(pView, fzg);
        }
    }
}

void CMovieView::OnFzgAttrChanged(CMvView* pView, CMvObject* pObj)
{
    auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, pObj);
    if (!fzg)
    {
        return;
    }
    const int n = fzg->GetFzgNr();
    const COLORREF colour = fzg->GetDrawFgColor();
    if (n >= 0 && n < kFzg)
    {
        SetGlobalColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n), colour);
        auto* view = DYNAMIC_DOWNCAST(CMovieView, pView);
        CKesData* data = view ? view->GetKesData() : nullptr;
        if (View3D::Scene() && data && data->mKein3D == 0)
        {
            View3D::RecreateVehicleItems(View3D::Scene(), n);
        }
    }
    for (int c = 0; c < fzg->GetChildCount(); ++c)
    {
        auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, fzg->GetChild(c));
        if (!wheel)
        {
            continue;
        }
        wheel->Invalidate();
        if (!wheel->GetWheelColorManuallychanged())
        {
            wheel->GetPaintAttr().SetFgRGBColor(KesCfg.mRaederFzgFarbe ? colour : KesCfg.mRGBReifenVG);
        }
    }
    if (auto* view = DYNAMIC_DOWNCAST(CMovieView, pView))
    {
        view->RedrawIfWindow();
    }
}

void CMovieView::OnRad0AttrChanged(CMvView* pView, CMvObject* pObj)
{
    auto* first = DYNAMIC_DOWNCAST(CMvWheel, pObj);
    auto* fzg = first ? DYNAMIC_DOWNCAST(CMvFzg, first->GetParent()) : nullptr;
    if (!fzg)
    {
        return;
    }
    for (int c = 0; c < fzg->GetChildCount(); ++c)
    {
        if (auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, fzg->GetChild(c)))
        {
            wheel->Invalidate();
            wheel->SetPaintAttr(first->GetPaintAttr());
            wheel->SetWheelColorManuallyChanged(true);
        }
    }
    fzg->SetBremsSpurenColor();
}

void CMovieView::OnRadAttrChanged(CMvView*, CMvObject* pObj)
{
    auto* wheel = DYNAMIC_DOWNCAST(CMvWheel, pObj);
    if (auto* fzg = wheel ? DYNAMIC_DOWNCAST(CMvFzg, wheel->GetParent()) : nullptr)
    {
        wheel->SetWheelColorManuallyChanged(true);
        fzg->SetBremsSpurenColor();
    }
}
