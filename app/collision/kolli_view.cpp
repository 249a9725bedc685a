#include "app/collision/kolli_view.h"

#include "app/collision/kolli_angles.h"
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_strings.h"
#include "app/views2d/document_data.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"

#include <cmath>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CKolliView, CMvView)

namespace
{

// Work-mode bits of the scene building (see platform/kesmv/README.md; 0x80000 marks the collision view's own
// objects). The scene library's 0x40 hides an object, so the labels and run-out positions, which are to be seen,
// never carry it.
constexpr DWORD kLabelModes = 8223;
constexpr DWORD kLabelKeep = 32832 & ~CMvObject::WorkModeHidden;
constexpr DWORD kSensorClear = 98387;
constexpr DWORD kSensorSet = 524320;
constexpr DWORD kKursClear = 32979;
constexpr DWORD kKursTracking = 128;
constexpr DWORD kAuslaufModes = 124 & ~CMvObject::WorkModeHidden;
constexpr DWORD kSpurClear = 224;
constexpr DWORD kTangenteClear = 65600;
constexpr DWORD kAnkerClear = 65660;
constexpr DWORD kCollisionModes = 12 | 16;

COLORREF FzgColor(const CKesData* data, int i)
{
    return data ? data->GetColor(CKolliView::kFzgColorIdx + i) : KesCfg.mFzgFarben[i];
}
} // namespace

CKolliView::CKolliView() : m_pKolliDat(std::make_unique<CKolliDat>(nullptr, this))
{
    // A collision scene of some 20 m fits an A4 page at 1:200 until the print-scale dialog sets another scale.
    SetPrinterScale(kDruckMassstab);
    m_pKolliDat->Loeschen(false);
    m_pKolliDat->m_bBackwards = false;
    for (int i = 0; i < kFzg; ++i)
    {
        m_bErsterPunkt[i] = true;
        m_bSensorByte[i] = false;
    }
}

CKolliView::~CKolliView()
{
    RemovePrintPreviewFile();
    DestroyStrobes();
}

CKesData* CKolliView::GetKesData() const
{
    return DocumentDataOf(const_cast<CKolliView&>(*this));
}

CMvList* CKolliView::GetMvList() const
{
    return DocumentListOf(*this, kKolliListe);
}

CKolliFrame* CKolliView::GetKolliFrame() const
{
    return DYNAMIC_DOWNCAST(CKolliFrame, GetParentFrame());
}

CMvObject* CKolliView::GetBackgroundObj()
{
    if (!m_pBackgroundCache)
    {
        m_pBackgroundCache = m_pGrid ? m_pGrid : CMvView::GetBackgroundObj();
    }
    return m_pBackgroundCache;
}

bool CKolliView::IsMethode23() const
{
    const CKesData* data = m_pDaten;
    return data && (data->m_nRechenweise == 2 || data->m_nRechenweise == 3);
}

const Kollisionsdaten* CKolliView::Primaer() const
{
    return m_pKolliDat->m_Kollisionen.empty() ? nullptr : &m_pKolliDat->m_Kollisionen.front();
}

bool CKolliView::IsPrimaerBerechnet() const
{
    const Kollisionsdaten* k = Primaer();
    return k && k->mBerechnet;
}

bool CKolliView::IsAktBerechnet() const
{
    return m_pKolliDat->pAkt && m_pKolliDat->pAkt->mBerechnet;
}

bool CKolliView::IsAuslaufVisible() const
{
    return m_bShowAuslauf && (!m_bNichtBerechnet || IsMethode23());
}

bool CKolliView::IsStrobesEnabled() const
{
    return m_bShowStrobes && (!m_bNichtBerechnet || IsMethode23());
}

bool CKolliView::IsRasterVisible() const
{
    return m_pGrid && m_pGrid->GetGridStyle() != 0;
}

bool CKolliView::IsCaseObject(const CMvObject* pObj) const
{
    return pObj == nullptr || pObj != m_pTangente;
}

bool CKolliView::IsSelectableKolliObject(const CMvObject* pObj)
{
    if (!pObj)
    {
        return false;
    }
    if (pObj->IsKindOf(RUNTIME_CLASS(CMvWheel)) || pObj->IsKindOf(RUNTIME_CLASS(CMvTangente)))
    {
        return true;
    }
    for (const CMvObject* o = pObj; o; o = o->GetParent())
    {
        if (o->HasWorkMode(kKolliObjectMode))
        {
            return true;
        }
    }
    return false;
}

void CKolliView::GetSelectedKolliObjects()
{
    if (!m_SelBodies.empty() || !m_SelDone.empty() || GetSelection().empty())
    {
        return;
    }
    for (CMvObject* obj : GetSelection())
    {
        if (obj == m_pTangente)
        {
            m_SelBodies.push_back(obj);
        }
    }
    for (CMvObject* obj : GetSelection())
    {
        for (CMvDummyFzg* body : m_pFzg)
        {
            if (body && obj == body)
            {
                m_SelBodies.push_back(obj);
            }
        }
    }
}

void CKolliView::ComputeOffsets(int i)
{
    const CKfzDaten& kfz = *m_pKfz[i];
    // The reference point is the loaded centre of gravity; the sensor lies behind the front axle like it. Both are
    // measured from the body's middle.
    const double refDist = -(kfz.mUeberhangVorn + kfz.mSchwerpunktBeladen[0]);
    m_RefOffset[i] = MvPoint{(kfz.mLaenge * 0.5 + refDist) * 100.0, kfz.mSchwerpunktBeladen[1] * 100.0};
    const double sensorDist = -(kfz.mUeberhangVorn + kfz.mSensor[0]);
    m_SensorOffset[i] = MvPoint{(kfz.mLaenge * 0.5 + sensorDist) * 100.0, kfz.mSensor[1] * 100.0};
    m_pKolliDat->m_RefOffsetM[i] = CDPoint(m_RefOffset[i].x / 100.0, m_RefOffset[i].y / 100.0);
    m_pKolliDat->m_bFestHindernis[i] = kfz.IsHindernis() && kfz.GesMasse() >= kFestHindernisMasse;
}

std::vector<MvPoint> CKolliView::BodyContour(int i, const CDPoint* points) const
{
    // Contour points are centimetres from the middle of the wheelbase; the body's origin is its middle.
    const CKfzDaten& kfz = *m_pKfz[i];
    const double shift = (kfz.mRadstand * 0.5 + kfz.mUeberhangVorn - kfz.mLaenge * 0.5) * 100.0;
    std::vector<MvPoint> out;
    out.reserve(CKolliDat::kKonturPunkte);
    for (int k = 0; k < CKolliDat::kKonturPunkte; ++k)
    {
        out.push_back(MvPoint{points[k].x - shift, points[k].y});
    }
    return out;
}

void CKolliView::RebuildBody(int i)
{
    CMvDummyFzg* body = GetFzg(i);
    if (!body || !m_pKfz[i])
    {
        return;
    }
    body->Build();
    body->BuildKontur(BodyContour(i, m_pKolliDat->m_KonturPts[i]));
    body->Invalidate();
}

CMvFzgNr* CKolliView::CreateFzgNr(int i, CMvObject* pParent)
{
    auto* label = new CMvFzgNr(m_pDaten, i, MvRect::Make(-50, 50, 50, -50), MovieString(IDS_FZGNR));
    label->SetObjId(GetFzgNrObjId(i));
    label->GetPaintAttr().SetScaleToFit(true);
    label->SetFontScale(1.0);
    label->GetPaintAttr().SetAlign(37);
    label->SetParent(pParent);
    label->SetOrigin(MvPoint{0.0, 50.0});
    label->SetVisible(TRUE);
    label->SetWorkMode(kLabelModes);
    CString number;
    number.Format("%i", i + 1);
    label->SetText(number);
    label->SetWorkMode(kLabelKeep);
    Add(label, pParent);
    return label;
}

void CKolliView::InitCourseLine(int i)
{
    CMvList* list = GetMvList();
    const int id = kKursBaseId + i;
    CMvPoly* line = nullptr;
    if (list)
    {
        // A loaded document may hold the line more than once: the first one stays.
        std::vector<CMvObject*> extra;
        for (int k = 0; k < list->GetCount(); ++k)
        {
            CMvObject* obj = list->GetAt(k);
            if (obj->GetObjId() != id)
            {
                continue;
            }
            auto* poly = DYNAMIC_DOWNCAST(CMvPoly, obj);
            if (!line && poly)
            {
                line = poly;
                line->SetWorkMode(kLabelKeep);
            }
            else
            {
                extra.push_back(obj);
            }
        }
        for (CMvObject* obj : extra)
        {
            Remove(obj);
        }
    }
    const bool tracking = m_pKfz[i]->mKursverfolgung != 0;
    if (!line)
    {
        line = new CMvPoly(m_pDaten, KolliString(IDS_KOLLI_KURS, i + 1));
        line->SetParent(m_pGrid);
        line->GetPaintAttr().SetFgRGBColor(FzgColor(m_pDaten, i));
        line->GetPaintAttr().SetPenWidth(KesCfg.mLinienstaerkeFzg);
        line->SetObjId(id);
        Add(line, m_pGrid);
    }
    for (int e : {CMvObject::EventMoved, CMvObject::EventDragged, CMvObject::EventTurned})
    {
        line->SetEvent(e, &CKolliView::OnKursChanged);
    }
    line->ClearWorkMode(kKursClear);
    line->SetWorkMode(32);
    if (tracking)
    {
        line->SetWorkMode(kKursTracking);
    }
    m_Kurs.Attach(i, line);
}

void CKolliView::InitVehicleObjects(int i)
{
    CKesData* data = m_pDaten;
    CKolliDat& kd = *m_pKolliDat;
    CUBEParameter& upa = data->UPa(i);
    const Kollisionsdaten* akt = kd.pAkt;
    const bool collisionVehicle = akt && (akt->mFzg1 == i || akt->mFzg2 == i);
    if (IsMethode23() || !collisionVehicle)
    {
        kd.m_bFzgAktiv[i] = upa.mEin == 1 && FzgVorhanden(i);
    }
    else
    {
        upa.mEin = 1;
        kd.m_bFzgAktiv[i] = true;
    }
    m_pKfz[i] = &data->KfzDat(i);
    ComputeOffsets(i);
    kd.m_nUmriss[i] = 1;

    const COLORREF colour = FzgColor(data, i);
    CString name;
    name.Format(MovieString(i < 9 ? IDS_FAHRZEUG_1_9 : IDS_FAHRZEUG_10_16), i + 1);
    auto* body = new CMvDummyFzg(data, i, name);
    body->SetParent(m_pGrid);
    body->SetEvent(CMvObject::EventMoved, &CKolliView::OnFzgMoved);
    body->SetEvent(CMvObject::EventDragged, &CKolliView::OnFzgMoved);
    body->GetPaintAttr().SetFgRGBColor(colour);
    body->GetPaintAttr().SetFgColorIdx(0);
    body->GetPaintAttr().SetWidthcm(0.0);
    body->GetPaintAttr().SetPenWidth(KesCfg.mLinienstaerkeFzg);
    body->SetObjId(kFzgBaseId + i);
    body->SetWorkMode(CMvObject::WorkModeHidden);
    body->SetVisible(FALSE);
    Add(body, m_pGrid);
    body->SetUmrissNr(1);
    m_pFzg[i] = body;

    m_pFzgNrTmp[0] = CreateFzgNr(i, body);

    auto* sensor = new CMvSensor(data, KolliString(IDS_KOLLI_SENSOR, i + 1));
    sensor->SetObjId(kSensorBaseId + i);
    sensor->SetParent(body);
    sensor->SetHead(10.0, 0.0);
    sensor->SetVisible(TRUE);
    sensor->ClearWorkMode(kSensorClear);
    sensor->SetWorkMode(kSensorSet);
    sensor->SetEvent(CMvObject::EventMoved, &CKolliView::OnSensorMoved);
    sensor->GetPaintAttr().SetFgRGBColor(colour);
    Add(sensor, body);
    m_pSensor[i] = sensor;

    InitCourseLine(i);

    for (int t = 0; t < kRaeder; ++t)
    {
        m_pFzgRad[i][t] = CreateWheel(i, t);
        if (m_pFzgRad[i][t])
        {
            m_pFzgRad[i][t]->SetParent(body);
            m_pFzgRad[i][t]->Build();
            Add(m_pFzgRad[i][t], body);
        }
    }

    auto* auslauf = new CMvDummyFzg(data, i, KolliString(IDS_KOLLI_AUSLAUFPOS, i + 1));
    auslauf->SetParent(m_pGrid);
    auslauf->GetPaintAttr().SetFgRGBColor(colour);
    auslauf->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenDash);
    auslauf->SetWorkMode(kAuslaufModes);
    auslauf->GetPaintAttr().SetPenWidth(body->GetPaintAttr().GetPenWidth());
    auslauf->GetPaintAttr().SetWidthcm(body->GetPaintAttr().GetWidthcm());
    Add(auslauf, m_pGrid);
    auslauf->SetUmrissNr(1);
    auslauf->SetVisible(FALSE);
    m_pAuslaufFzg[i] = auslauf;
    CMvFzgNr* auslaufNr = CreateFzgNr(i, auslauf);
    auslaufNr->ClearWorkMode(CMvObject::WorkModeHidden);
    auslaufNr->SetWorkMode(kKolliObjectMode);
    auslaufNr->SetName(auslauf->GetName());
    m_pFzgNrTmp[1] = auslaufNr;
    for (int t = 0; t < kRaeder; ++t)
    {
        m_pAuslaufRad[i][t] = CreateWheel(i, t);
        if (m_pAuslaufRad[i][t])
        {
            m_pAuslaufRad[i][t]->SetParent(auslauf);
            m_pAuslaufRad[i][t]->Build();
            Add(m_pAuslaufRad[i][t], auslauf);
        }
    }

    for (int w = 0; w < kSpuren; ++w)
    {
        auto* spur = new CMvPoly(data, KolliString(IDS_KOLLI_RUTSCHSPUR, i + 1));
        spur->SetParent(m_pGrid);
        spur->ClearWorkMode(kSpurClear);
        spur->GetPaintAttr().SetFgRGBColor(colour);
        double width = 1.0;
        if (KesCfg.mBreiteSpuren)
        {
            width = (w < 2 ? m_pKfz[i]->mRadBreiteVorn : m_pKfz[i]->mRadBreiteHinten) * 100.0;
        }
        spur->GetPaintAttr().SetWidthcm(KesCfg.mBreiteSpuren ? width : 0.0);
        spur->GetPaintAttr().SetPenWidth(static_cast<int>(width));
        spur->SetWorkMode(kKolliObjectMode);
        Add(spur, m_pGrid);
        m_Spuren.Attach(i, w, spur);
    }

    kd.m_bFestHindernis[i] = m_pKfz[i]->IsHindernis() && m_pKfz[i]->GesMasse() >= kFestHindernisMasse;
    kd.Init_Simu_BasisDaten(i);
    kd.mSim.Init_Sim_for_Fzg(i);
}

void CKolliView::InitOverlays()
{
    CKesData* data = m_pDaten;
    auto* tangente = new CMvTangente(data, KolliString(IDS_KOLLI_TANGENTE));
    tangente->SetParent(m_pGrid);
    tangente->SetScale(1.5, 1.5);
    tangente->SetShape(200.0, kPi / 2.0, std::atan(0.5));
    tangente->SetEvent(CMvObject::EventMoved, &CKolliView::OnTangenteMoved);
    tangente->SetEvent(CMvObject::EventDragged, &CKolliView::OnTangenteTurned);
    tangente->GetPaintAttr().SetFgRGBColor(RGB(0, 0x80, 0));
    tangente->ClearWorkMode(kTangenteClear);
    tangente->SetWorkMode(kKolliObjectMode);
    if (m_pKolliDat->m_bTangenteGesetzt)
    {
        tangente->SetOrigin(MvPoint{m_pKolliDat->m_TangentePos.x, m_pKolliDat->m_TangentePos.y});
        if (m_pKolliDat->pAkt)
        {
            tangente->SetRotation(m_pKolliDat->pAkt->mTangentenWinkel);
        }
    }
    Add(tangente, m_pGrid);
    m_pTangente = tangente;

    const Kollisionsdaten* akt = m_pKolliDat->pAkt;
    const int fzg[2] = {akt ? akt->mFzg1 : -1, akt ? akt->mFzg2 : -1};
    auto makeAnker = [&](double scale)
    {
        auto* anker = new CMvDummy(data, "");
        anker->SetParent(m_pGrid);
        anker->SetScale(scale, scale);
        anker->ClearWorkMode(kAnkerClear);
        anker->SetWorkMode(kKolliObjectMode);
        anker->SetVisible(FALSE);
        Add(anker, m_pGrid);
        return anker;
    };
    auto makeVector = [&](CMvDummy* anker, const char* text, int participant)
    {
        auto* v = new CMvVector(data, "", 100.0);
        v->SetText(text);
        v->SetParent(anker);
        v->SetWorkMode(CMvVector::kWorkModeText | kKolliObjectMode);
        if (participant >= 0 && fzg[participant] >= 0)
        {
            v->GetPaintAttr().SetFgRGBColor(FzgColor(data, fzg[participant]));
        }
        Add(v, anker);
        return v;
    };
    m_pImpulsAnker = makeAnker(0.02);
    const char* impulsTexte[kImpulsVektoren] = {"", "", "s1", "", "", "s2"};
    for (int k = 0; k < kImpulsVektoren; ++k)
    {
        m_pImpulsVektor[k] = makeVector(m_pImpulsAnker, impulsTexte[k], k / 3);
        if (k % 3 != 2)
        {
            m_pImpulsVektor[k]->ClearWorkMode(CMvVector::kWorkModeText);
        }
    }
    for (int g = 0; g < 2; ++g)
    {
        m_pGeschwAnker[g] = makeAnker(60.0);
        for (int p = 0; p < 2; ++p)
        {
            m_pGeschwVektor[2 * p + g] = makeVector(m_pGeschwAnker[g], g == 0 ? "vB" : "vB'", p);
        }
    }
}

void CKolliView::ReattachSceneObjects()
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    CMvObject* root = list->GetRoot();
    std::vector<CMvObject*> drop;
    for (int k = 0; k < list->GetCount(); ++k)
    {
        CMvObject* obj = list->GetAt(k);
        if (obj->GetParent() && obj->GetParent() != root)
        {
            continue;
        }
        if (obj == m_pGrid || obj == root)
        {
            continue;
        }
        // Objects of a vehicle (a vehicle number in their id range) go under that vehicle's body.
        const int id = obj->GetObjId();
        const int n = id - kFzgBaseId;
        if (n >= 0 && n < kFzg && m_pFzg[n] && obj != m_pFzg[n])
        {
            obj->SetParent(m_pFzg[n]);
            continue;
        }
        if (!obj->HasWorkMode(kKolliObjectMode) && !obj->IsKindOf(RUNTIME_CLASS(CMvDummyFzg)) &&
            !obj->IsKindOf(RUNTIME_CLASS(CMvPoly)))
        {
            drop.push_back(obj);
        }
    }
    for (CMvObject* obj : drop)
    {
        obj->Unlink();
        Remove(obj);
    }
    // Surfaces of the drawing go into the document's global mesh: outline in scene coordinates and friction.
    CKesData* data = GetKesData();
    if (!data)
    {
        return;
    }
    CGesMesh& mesh = data->mGesMesh;
    std::vector<int> surfaces;
    for (int k = 0; k < list->GetCount(); ++k)
    {
        const auto* poly = DYNAMIC_DOWNCAST(CMvPoly, list->GetAt(k));
        if (!poly || !poly->IsSurface())
        {
            continue;
        }
        surfaces.push_back(poly->GetObjId());
        std::vector<CGesMesh::PlanPoint> outline;
        outline.reserve(static_cast<size_t>(poly->GetPointCount()));
        for (int i = 0; i < poly->GetPointCount(); ++i)
        {
            const MvPoint p = poly->DirectWorldTransf(poly->GetPoint(i));
            outline.push_back({p.x, p.y});
        }
        mesh.SetSubMesh(poly->GetObjId(), std::move(outline), poly->GetFriction() >= 0.0 ? poly->GetFriction() : -1.0);
    }
    // A surface deleted or no longer a surface takes its friction out of the mesh.
    mesh.KeepSubMeshes(surfaces);
    mesh.CalcBounds();
}

void CKolliView::InitObjects(int bNew)
{
    m_pDaten = GetKesData();
    CKesData* data = m_pDaten;
    if (!data || !GetMvList())
    {
        return;
    }
    CKolliDat& kd = *m_pKolliDat;
    kd.SetView(this);
    if (kd.GetKesData() != data)
    {
        m_pKolliDat = std::make_unique<CKolliDat>(data, this);
        m_Run.SetKolliDat(*m_pKolliDat);
    }
    CKolliDat& k = *m_pKolliDat;
    m_bRechenweise23 = IsMethode23();
    k.m_bRechenweise23 = k.m_bRechenweise23Start = m_bRechenweise23;
    k.Loeschen(false);
    k.LoescheBereich(false);
    k.InitFromKesData();
    if (!k.m_Kollisionen.empty())
    {
        k.m_Kollisionen.front().m_nRechenVariante = std::clamp(data->m_nRechenweise, 0, 3);
        k.m_Kollisionen.front().mUmrissUebernommen = false;
    }
    if (k.m_pKolliDlg)
    {
        k.m_pKolliDlg->CheckRechenWeise();
    }
    // The background objects are the movie's, taken over afresh.
    RemoveMovieObjects();

    const Kollisionsdaten* primaer = Primaer();
    const int first = primaer ? (primaer->mFzg1 >= 0 ? primaer->mFzg1 : primaer->mFzg2) : -1;
    m_bWZDatenVorhanden = first >= 0 && data->WZDat(first).DatenVorhanden(-1);

    data->m_dKolliLaufEnde = 0.0;
    k.m_bLaufFertig = false;
    m_bStopped = false;
    m_bRunning = false;
    m_nAktSK = 0;
    m_tAkt = 0.0;
    k.Calc_Dxf12_ChangeTimes();
    for (int i = 0; i < kFzg; ++i)
    {
        m_pKfz[i] = &data->KfzDat(i);
    }

    // By its id: the movie's background objects taken over may bring a grid of their own. A list without the
    // grid gets a new one.
    m_pGrid = bNew ? nullptr : DYNAMIC_DOWNCAST(CMvGrid, GetMvList()->FindByObjId(kGridId));
    if (!m_pGrid)
    {
        m_pGrid = new CMvGrid(data, MovieString(IDS_HINTERGRUND));
        m_pGrid->SetObjId(kGridId);
        m_pGrid->SetVisible(TRUE);
        m_pGrid->SetParent(GetRootObj());
        m_pGrid->ClearWorkMode(CMvObject::WorkModeHidden);
        if (KesCfg.mGitter)
        {
            m_pGrid->SetGridStyle(KesCfg.mMuster + 1);
        }
        m_pGrid->SetCoordinatesVisible(KesCfg.mGitter);
        m_pGrid->SetTextsVisible(KesCfg.mGitter);
        m_pGrid->GetPaintAttr().SetFgRGBColor(KesCfg.mGitterFarbe);
        m_pGrid->GetPaintAttr().SetBgRGBColor(RGB(255, 255, 255));
        Add(m_pGrid);
    }
    m_pBackgroundCache = nullptr;
    CopyMovieObjects();

    for (int i = 0; i < kFzg; ++i)
    {
        InitVehicleObjects(i);
    }
    InitOverlays();

    for (int i = 0; i < kFzg; ++i)
    {
        m_dStartKurs[i] = data->mSimuBasis[CKesData::SimuGierWinkel][i] * kGradZuRad;
        k.m_bFzgAktiv[i] = data->UPa(i).mEin == 1 && FzgVorhanden(i);
    }
    if (View3D::IsSceneActive() && data->m3DSchalter)
    {
        View3D::UpdateVehiclePositions(View3D::Scene());
    }

    UpdateVehicleAtTime(0.0, 0);
    UpdateCollisionVectors();
    ReattachSceneObjects();

    if (!k.m_pKolliDlg && m_pTangente)
    {
        m_pTangente->SetVisible(FALSE);
    }

    for (int i = 0; i < kFzg; ++i)
    {
        k.Init_FzgUmrissVorKolli(i);
        PlaceBodyAtStart(i);
        RebuildBody(i);
        m_pFzg[i]->SetVisible(k.m_bFzgAktiv[i]);
        m_pFzg[i]->ClearWorkMode(CMvObject::WorkModeHidden);
        if (k.m_bFzgAktiv[i])
        {
            k.m_bFzgStart[i] = true;
            k.Init_Simu_BasisDaten(i);
            k.mSim.Init_Sim_for_Fzg(i);
            ShowFzg(i, false);
        }
    }

    k.m_tSim = 0.0;
    if (m_bWZDatenVorhanden && primaer && !primaer->mBerechnet && !m_bRechenweise23)
    {
        k.GetKolliDatFromMovie(-1);
    }
    ResetSimulation();
}

bool CKolliView::FzgVorhanden(int i) const
{
    if (!Valid(i) || !m_pDaten)
    {
        return false;
    }
    if (m_pDaten->WZDat(i).DatenVorhanden(-1))
    {
        return true;
    }
    // Start values of its own: any of them other than 0.
    for (int w = 0; w < CKesData::SimuBasisWerte; ++w)
    {
        if (m_pDaten->mSimuBasis[w][i] != 0.0)
        {
            return true;
        }
    }
    return false;
}

void CKolliView::PlaceBodyAtStart(int i)
{
    CMvDummyFzg* body = GetFzg(i);
    if (!body || !m_pDaten)
    {
        return;
    }
    const double heading = m_pDaten->mSimuBasis[CKesData::SimuGierWinkel][i] * kGradZuRad;
    const MvPoint r = Rotated(m_RefOffset[i], heading);
    body->SetOrigin(MvPoint{m_pDaten->mSimuBasis[CKesData::SimuX][i] * 100.0 - r.x,
                            m_pDaten->mSimuBasis[CKesData::SimuY][i] * 100.0 - r.y});
    body->SetRotation(heading);
    body->SetVisible(m_pKolliDat->m_bFzgAktiv[i]);
    SetWheelAngles(i);
}

void CKolliView::PlaceVehiclesAtStart(int n)
{
    m_pKolliDat->Init_Simu_BasisDaten(n);
    if (m_tAkt == 0.0 || m_bNotStarted)
    {
        for (int i = 0; i < kFzg; ++i)
        {
            if (n == -1 || n == i)
            {
                PlaceBodyAtStart(i);
            }
        }
    }
    UpdateCollisionWorkModes();
}

bool CKolliView::UpdateVehicle(int v)
{
    if (!Valid(v) || !m_pDaten)
    {
        return false;
    }
    CKolliDat& k = *m_pKolliDat;
    m_pKfz[v] = &m_pDaten->KfzDat(v);
    ComputeOffsets(v);
    k.InitMasse(v);
    k.Init_Simu_BasisDaten(v);
    k.mSim.Init_Sim_for_Fzg(v);
    k.Init_FzgUmrissVorKolli(v);
    CMvDummyFzg* body = m_pFzg[v];
    CMvDummyFzg* auslauf = m_pAuslaufFzg[v];
    if (body)
    {
        body->Invalidate();
        RebuildBody(v);
        SetWheelAngles(v);
    }
    if (auslauf)
    {
        for (int w = 0; w < kSpuren; ++w)
        {
            if (CMvPoly* spur = m_Spuren.Line(v, w))
            {
                spur->GetPaintAttr().SetFgRGBColor(auslauf->GetPaintAttr().GetFgRGBColor());
            }
        }
        const CKfzDaten& kfz = *m_pKfz[v];
        const int outline = !kfz.mModellDatei.IsEmpty() ? 2 : (!kfz.mDxfDatei.IsEmpty() ? 1 : -1);
        auslauf->ErzwingeUmriss(false, outline);
        auslauf->Build();
        auslauf->BuildKontur(BodyContour(v, k.m_AuslaufKonturPts[v]));
    }
    if (!m_bRechenweise23)
    {
        ShowFzg(v, false);
        const Kollisionsdaten* akt = k.pAkt;
        if (akt && (akt->mFzg1 == v || akt->mFzg2 == v))
        {
            for (size_t s = 1; s < k.m_Kollisionen.size(); ++s)
            {
                k.m_Kollisionen[s].mUmrissUebernommen = false;
            }
        }
    }
    if (m_pKfz[v]->mKursverfolgung != 0)
    {
        m_Kurs.SetAktiv(v, m_pKfz[v]->mKursverfolgung == 1);
        BuildCourseLine(v);
    }
    else
    {
        ResetCourseLine(v, false);
    }
    InvalidateView();
    return body && auslauf;
}

void CKolliView::UpdateCollisionWorkModes()
{
    if (!m_pDaten)
    {
        return;
    }
    for (int i = 0; i < kFzg; ++i)
    {
        CMvDummyFzg* body = m_pFzg[i];
        if (!body || m_pDaten->UPa(i).mEin == 0)
        {
            continue;
        }
        bool after = false;
        for (const Kollisionsdaten& k : m_pKolliDat->m_Kollisionen)
        {
            if ((k.mFzg1 == i || k.mFzg2 == i) && m_tAkt > k.mZeit)
            {
                after = true;
                break;
            }
        }
        if (after)
        {
            body->ClearWorkMode(kCollisionModes);
        }
        else
        {
            body->SetWorkMode(kCollisionModes);
        }
    }
}

void CKolliView::SetKollFzgPosRot(int n, MvPoint position, double angle)
{
    CMvObject* obj = n == -1 ? static_cast<CMvObject*>(m_pTangente) : static_cast<CMvObject*>(GetFzg(n));
    if (obj)
    {
        obj->SetOrigin(position);
        obj->SetRotation(angle);
    }
}

void CKolliView::InvalidateView()
{
    if (GetSafeHwnd())
    {
        Invalidate(TRUE);
    }
}

void CKolliView::Redraw()
{
    if (GetSafeHwnd())
    {
        Invalidate(TRUE);
        UpdateWindow();
    }
}
