// The run-out collision in the movie view: the tangent of the collision library's run-out collision analysis
// (CAuslaufKolliDlg) with the momentum and speed vectors of both vehicles at the collision point, the user's moves of
// the tangent handed back to the analysis, and the run-out operations the scene view base calls.
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_chain.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesxtra/auslauf_dlg.h"
#include "platform/kesxtra/auslauf_kolli_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/win_app.h"
#include "platform/win32/win_system.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr DWORD kTangenteClear = 0x54040;
constexpr DWORD kObjektClear = 0x100C0;
constexpr DWORD kObjektSet = 0x80000;
constexpr int kFzgFarbe = static_cast<int>(KES_COLOR_FZG_FIRST);
constexpr double kImpulsMassstab = 0.02;
constexpr double kGeschwMassstab = 60.0;

// Names of the momentum vectors (incoming, outgoing, collision impulse) and of the speed vectors (before, after).
constexpr UINT kImpulsNamen[3] = {IDS_AUSL_EINLAUFIMPULS, IDS_AUSL_AUSLAUFIMPULS, IDS_AUSL_STOSSANTRIEB};
constexpr UINT kGeschwNamen[2] = {IDS_AUSL_ANFANGSGESCHW, IDS_AUSL_AUSLAUFGESCHW};
const char* const kImpulsTexte[2][3] = {{"", "", "s1"}, {"", "", "s2"}};
const char* const kGeschwTexte[2] = {"vB", "vB'"};

CMvVector* NeuerVektor(CKesData* data, CMvObject* parent, const CString& name, const char* text, int side)
{
    auto* v = new CMvVector(data, name);
    v->SetParent(parent);
    v->SetShape(100.0, 0.0, text);
    v->GetPaintAttr().SetFgColorIdx(kFzgFarbe + side);
    v->ClearWorkMode(kObjektClear);
    v->SetWorkMode(kObjektSet);
    // A vector with a label shows it.
    if (text && *text)
    {
        v->SetWorkMode(CMvVector::kWorkModeText);
    }
    return v;
}

CMvDummy* NeuerAnker(CKesData* data, CMvObject* parent, double scale)
{
    auto* a = new CMvDummy(data, "");
    a->SetParent(parent);
    a->SetScale(scale, scale);
    a->ClearWorkMode(kObjektClear);
    a->SetWorkMode(kObjektSet);
    a->SetVisible(FALSE);
    return a;
}

bool LinkeTasteGedrueckt()
{
    return GetAsyncKeyState(VK_LBUTTON) < 0;
}

// The tangent's turn into the collision, marked as set. False while the left button still holds the tangent, which
// then shows its reminder; true once the button is up and the analysis may calculate again.
bool TangentenWinkelUebernehmen(CMvTangente& tangente, Kollisionsdaten& akt)
{
    akt.mTangentenWinkel = tangente.GetRotation();
    akt.mTangenteGesetzt = true;
    const bool losgelassen = !LinkeTasteGedrueckt();
    tangente.SetReminder(losgelassen ? 0 : 1);
    return losgelassen;
}
} // namespace

void CMovieView::Set_AuslKolliTangente(MvPoint pos, double rot, int zeigen)
{
    if (zeigen != 0)
    {
        if (!m_pTangente)
        {
            CMvObject* background = GetBackgroundObj();
            if (!background)
            {
                return;
            }
            auto* tangent = new CMvTangente(Data(), MovieString(IDS_AUSL_TANGENTE));
            tangent->SetParent(background);
            tangent->SetScale(1.5, 1.5);
            tangent->SetShape(200.0, kPi / 2.0, std::atan(0.5));
            tangent->SetEvent(CMvObject::EventMoved, &CMovieView::OnAuslKolliTangenteVerschoben);
            tangent->SetEvent(CMvObject::EventDragged, &CMovieView::OnAuslKolliTangenteGedreht);
            tangent->GetPaintAttr().SetFgRGBColor(kTangentGreen);
            tangent->ClearWorkMode(kTangenteClear);
            tangent->SetWorkMode(kObjektSet);
            tangent->SetShowIn3D(false);
            Add(tangent);
            m_pTangente = tangent;
        }
        m_pTangente->SetOrigin(pos);
        m_pTangente->SetRotation(rot);
    }
    else if (m_pTangente)
    {
        m_pTangente->SetWorkMode(kGoing);
        Remove(m_pTangente);
        m_pTangente = nullptr;
        ZeigeAuslaufKolliObjekte(0, 0);
        return;
    }
    ErzeugeAuslaufKolliObjekte();
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    if (dlg && dlg->LastCalcCheck() && m_pTangente)
    {
        AktualisiereAuslaufKolliObjekte();
    }
    else
    {
        ZeigeAuslaufKolliObjekte(zeigen, 0);
    }
}

void CMovieView::ErzeugeAuslaufKolliObjekte()
{
    CMvObject* background = GetBackgroundObj();
    if (!background)
    {
        return;
    }
    CKesData* data = Data();
    if (!m_pImpulsAnker)
    {
        m_pImpulsAnker = NeuerAnker(data, background, kImpulsMassstab);
        Add(m_pImpulsAnker);
    }
    for (int i = 0; i < 2; ++i)
    {
        if (!m_pAuslVektor[i])
        {
            m_pAuslVektor[i] = NeuerVektor(data, m_pImpulsAnker, CString(), "", i);
            m_pAuslVektor[i]->SetVisible(FALSE);
            Add(m_pAuslVektor[i]);
        }
        for (int k = 0; k < 3; ++k)
        {
            if (!m_pImpulsVektor[i][k])
            {
                m_pImpulsVektor[i][k] =
                    NeuerVektor(data, m_pImpulsAnker, MovieString(kImpulsNamen[k], i + 1), kImpulsTexte[i][k], i);
                m_pImpulsVektor[i][k]->GetPaintAttr().SetPenWidth(2);
                Add(m_pImpulsVektor[i][k]);
            }
        }
    }
    for (int i = 0; i < 2; ++i)
    {
        if (!m_pGeschwAnker[i])
        {
            m_pGeschwAnker[i] = NeuerAnker(data, background, kGeschwMassstab);
            Add(m_pGeschwAnker[i]);
        }
        for (int k = 0; k < 2; ++k)
        {
            if (!m_pGeschwVektor[i][k])
            {
                m_pGeschwVektor[i][k] =
                    NeuerVektor(data, m_pGeschwAnker[i], MovieString(kGeschwNamen[k], i + 1), kGeschwTexte[k], i);
                Add(m_pGeschwVektor[i][k]);
            }
        }
    }
}

void CMovieView::AktualisiereAuslaufKolliObjekte()
{
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    if (!dlg)
    {
        return;
    }
    CKolliDat* kd = dlg->GetKolliDat();
    if (!kd || !kd->pAkt)
    {
        ZeigeAuslaufKolliObjekte(0, 0);
        return;
    }
    const int index = kd->GetAktIndex();
    if (index == static_cast<int>(kd->m_Kollisionen.size()))
    {
        kd->Set_pAkt(index);
    }
    // The data answers the index it was given; when it has no record there, there is nothing to show.
    if (kd->GetAktIndex() != index || !kd->pAkt)
    {
        return;
    }
    const Kollisionsdaten& k = *kd->pAkt;
    const int fzg[2] = {k.mFzg1, k.mFzg2};
    for (int s = 0; s < 2; ++s)
    {
        const int v = fzg[s];
        if (v != -1)
        {
            auto colour = [v](CMvObject* o)
            {
                if (o)
                {
                    o->GetPaintAttr().SetFgColorIdx(kFzgFarbe + v);
                }
            };
            colour(m_pAuslVektor[s]);
            for (CMvVector* o : m_pImpulsVektor[s])
            {
                colour(o);
            }
            for (CMvVector* o : m_pGeschwVektor[s])
            {
                colour(o);
            }
        }
        for (int i = 0; i < 3; ++i)
        {
            if (m_pImpulsVektor[s][i])
            {
                m_pImpulsVektor[s][i]->SetName(MovieString(kImpulsNamen[i], v + 1));
            }
        }
        for (int i = 0; i < 2; ++i)
        {
            if (m_pGeschwVektor[s][i])
            {
                m_pGeschwVektor[s][i]->SetName(MovieString(kGeschwNamen[i], v + 1));
            }
        }
    }

    const MvPoint p{k.mStossX * 100.0, k.mStossY * 100.0};
    if (m_pTangente)
    {
        m_pTangente->SetOpening(std::atan(k.mMu));
        m_pTangente->SetRotation(k.mTangentenWinkel);
        m_pTangente->SetOrigin(p);
        SetTopLevel(m_pTangente);
    }
    for (CMvDummy* anchor : {m_pImpulsAnker, m_pGeschwAnker[0], m_pGeschwAnker[1]})
    {
        if (anchor)
        {
            anchor->SetOrigin(p);
        }
    }

    for (int s = 0; s < 2; ++s)
    {
        if (fzg[s] < 0 || fzg[s] >= kFzg || !m_pImpulsVektor[s][0] || !m_pImpulsVektor[s][1] || !m_pImpulsVektor[s][2])
        {
            continue;
        }
        const KolliTeilnehmer& t = k.mTeil[s];
        const double m = t.mMasse;
        const double ma = t.mZusatzMasse;
        double v = t.mV;
        double phi = t.mKurs;
        if (v < 0.0)
        {
            phi = NormalizeAngle(phi + kPi);
            v = -v;
        }
        const MvPoint ein = Polar(v * (m + ma), phi);
        const double x = std::cos(t.mZusatzKursNach) * ma * t.mZusatzVNach + std::cos(t.mKursNach) * m * t.mVNach;
        const double y = std::sin(t.mZusatzKursNach) * ma * t.mZusatzVNach + std::sin(t.mKursNach) * m * t.mVNach;
        double theta = 0.0;
        if (x == 0.0)
        {
            theta = y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
        }
        else
        {
            theta = std::atan(y / x);
            if (x <= 0.0)
            {
                theta = NormalizeAngle(theta + kPi);
            }
        }
        const MvPoint aus = Polar(std::sqrt(x * x + y * y), theta);
        const MvPoint start{-ein.x, -ein.y};
        m_pImpulsVektor[s][0]->SetVector(start, ein);
        m_pImpulsVektor[s][1]->SetVector(start, aus);
        m_pImpulsVektor[s][2]->SetVector(m_pImpulsVektor[s][2]->GetStart(), MvPoint{aus.x - ein.x, aus.y - ein.y});
    }
    for (int s = 0; s < 2; ++s)
    {
        const KolliTeilnehmer& t = k.mTeil[s];
        if (k.mBerechnet && m_pGeschwVektor[s][0] && m_pGeschwVektor[s][1])
        {
            m_pGeschwVektor[s][0]->SetVector(m_pGeschwVektor[s][0]->GetStart(), Polar(t.mV, t.mKurs));
            m_pGeschwVektor[s][1]->SetVector(m_pGeschwVektor[s][1]->GetStart(), Polar(t.mVNach, t.mKursNach));
        }
    }
    m_nLetzterKolliSatz = k.mNummer;
    ZeigeAuslaufKolliObjekte(1, 1);
}

void CMovieView::ZeigeAuslaufKolliObjekte(int zeigeTangente, int zeigeVektoren)
{
    if (m_pTangente)
    {
        if (m_pTangente->IsVisible() && GetSafeHwnd())
        {
            Invalidate();
        }
        m_pTangente->SetVisible(zeigeTangente > 1 ? FALSE : zeigeTangente);
    }
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    if (!dlg)
    {
        return;
    }
    const CKolliDat* kd = dlg->GetKolliDat();
    const bool f = zeigeVektoren > 0 && kd && kd->pAkt && kd->pAkt->mBerechnet && dlg->GetZeigeVektoren();
    auto show = [this](CMvObject* o, bool visible)
    {
        if (o && o->IsVisible() != visible)
        {
            if (GetSafeHwnd())
            {
                Invalidate();
            }
            o->SetVisible(visible ? TRUE : FALSE);
        }
    };
    show(m_pImpulsAnker, f && m_bZeigeImpulse);
    for (int i = 0; i < 2; ++i)
    {
        show(m_pGeschwAnker[i], f && m_bZeigeGeschw[i]);
    }
    RedrawIfWindow();
}

void CMovieView::OnMoveKolliTangente()
{
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    CKolliDat* kd = dlg ? dlg->GetKolliDat() : nullptr;
    if (!m_pTangente || !kd || !kd->pAkt)
    {
        return;
    }
    const MvPoint origin = m_pTangente->GetOrigin();
    kd->m_TangentePos = CDPoint(origin.x, origin.y);
    kd->pAkt->mStossX = origin.x / 100.0;
    kd->pAkt->mStossY = origin.y / 100.0;
    kd->m_bTangenteImMovie = true;
    if (!TangentenWinkelUebernehmen(*m_pTangente, *kd->pAkt))
    {
        return;
    }
    dlg->HebelSetzen();
    if (dlg->GetAusMovie())
    {
        dlg->_GetKolliDatFromMovie();
        dlg->_Rechnen(2, 2);
    }
    else if (dlg->GetSafeHwnd())
    {
        dlg->SendMessage(UM_UPDATE_DIALOG, 0, 0);
    }
}

void CMovieView::OnTangenteMoved()
{
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    CKolliDat* kd = dlg ? dlg->GetKolliDat() : nullptr;
    if (!m_pTangente || !kd || !kd->pAkt)
    {
        return;
    }
    if (!TangentenWinkelUebernehmen(*m_pTangente, *kd->pAkt))
    {
        return;
    }
    AktualisiereAuslaufKolliObjekte();
    if (dlg->GetAusMovie())
    {
        dlg->_GetKolliDatFromMovie();
        dlg->_Rechnen(2, 2);
    }
    if (dlg->GetSafeHwnd())
    {
        dlg->PostMessage(UM_UPDATE_DIALOG, 0, 0);
    }
}

void CMovieView::OnAuslKolliTangenteVerschoben(CMvView* pView, CMvObject*)
{
    if (pView)
    {
        pView->OnMoveKolliTangente();
    }
}

void CMovieView::OnAuslKolliTangenteGedreht(CMvView* pView, CMvObject*)
{
    if (auto* movie = dynamic_cast<CMovieView*>(pView))
    {
        movie->OnTangenteMoved();
    }
}

void CMovieView::CloseAuslaufKolli()
{
    // The run-out dialogs keep the view for their chains: they no longer reach it.
    if (CKesData* data = Data())
    {
        for (CAuslaufDlg* auslauf : data->m_pAuslaufDlg)
        {
            if (auslauf && auslauf->GetMovieView() == this)
            {
                auslauf->SetMovieView(nullptr);
            }
        }
    }
    CAuslaufKolliDlg* dlg = CAuslaufKolliDlg::SpurKolliDlg;
    if (!dlg || dlg->GetMovieView() != this)
    {
        return;
    }
    if (CDialog* parameter = dlg->AuslaufKolliParameterDlg)
    {
        dlg->AuslaufKolliParameterDlg = nullptr;
        if (parameter->GetSafeHwnd())
        {
            parameter->DestroyWindow();
        }
    }
    m_pTangente = nullptr;
    m_pImpulsAnker = nullptr;
    for (int s = 0; s < 2; ++s)
    {
        m_pGeschwAnker[s] = nullptr;
        for (CMvVector*& v : m_pImpulsVektor[s])
        {
            v = nullptr;
        }
        for (CMvVector*& v : m_pGeschwVektor[s])
        {
            v = nullptr;
        }
    }
    for (CMvVector*& v : m_pAuslVektor)
    {
        v = nullptr;
    }
    dlg->ForgetMovieView();
    CAuslaufKolliDlg::SpurKolliDlg = nullptr;
    if (dlg->GetSafeHwnd())
    {
        dlg->DestroyWindow();
    }
}

void CMovieView::Delete_all_Auslaufkolli_Obj()
{
    auto drop = [this](auto*& slot)
    {
        if (slot)
        {
            slot->SetWorkMode(kGoing);
            Remove(slot);
            slot = nullptr;
        }
    };
    drop(m_pTangente);
    for (auto& side : m_pImpulsVektor)
    {
        for (CMvVector*& slot : side)
        {
            drop(slot);
        }
    }
    for (auto& side : m_pGeschwVektor)
    {
        for (CMvVector*& slot : side)
        {
            drop(slot);
        }
    }
    for (CMvDummy*& slot : m_pGeschwAnker)
    {
        drop(slot);
    }
    // The run-out vectors hang below the impulse anchor. Removing an object from a scene list leaves its children
    // behind as top objects, so they go first, then the anchor.
    for (CMvVector*& slot : m_pAuslVektor)
    {
        drop(slot);
    }
    drop(m_pImpulsAnker);
    RedrawIfWindow();
}

void CMovieView::SetNeutralSelectionForAuslaufKolli()
{
    DeselectAll();
}

int CMovieView::OnMoveKolliAuslaufFzg(int n, int v)
{
    if (CAuslaufDlg* dlg = CAuslaufDlg::Of(Data(), n))
    {
        dlg->ReadPosFromMovie(v, false);
        return 0;
    }
    return v;
}

void CMovieView::UpdateSpVChainFzgStyles()
{
    CKesData* data = Data();
    for (int n = 0; data && n < kFzg; ++n)
    {
        if (data->m_bAuslaufDlg[n])
        {
            RebuildSpvChain(n, false);
        }
    }
}

void CMovieView::RebuildSpvChain(int n, bool onlyVisible)
{
    CAuslaufDlg* dlg = CAuslaufDlg::Of(Data(), n);
    if (!dlg || (onlyVisible && !(dlg->GetSafeHwnd() && dlg->IsWindowVisible())))
    {
        return;
    }
    if (CMvChain* chain = dlg->GetChain())
    {
        chain->ReBuildFzgs();
        InvalObj(chain);
    }
}

void CMovieView::Open_Auslaufkolli(long long fzg, long long)
{
    CKesData* data = Data();
    if (!data || fzg < 0 || fzg >= kFzg)
    {
        return;
    }
    const int n = static_cast<int>(fzg);
    CAuslaufDlg* dlg = data->m_pAuslaufDlg[n];
    if (!dlg)
    {
        dlg = new CAuslaufDlg(data, this);
        data->m_pAuslaufDlg[n] = dlg;
        CSpVDat& spv = dlg->GetSpvDat();
        spv.mFzg = fzg;
        spv.mSchalter = 1;
        data->m_bAuslaufDlg[n] = 1;
        if (!dlg->DoModeless(AfxGetMainWnd()))
        {
            data->m_pAuslaufDlg[n] = nullptr;
            delete dlg;
            return;
        }
        dlg->__Rechnen();
    }
    dlg->__KollianalyseRW();
}

void CMovieView::CheckSpvChains()
{
    CMvList* list = GetMvList();
    CKesData* data = Data();
    if (!list)
    {
        return;
    }
    std::vector<std::pair<CMvChain*, bool>> chains;
    int pos = 0;
    while (CMvObject* o = list->GetNextKindOf(pos, RUNTIME_CLASS(CMvChain)))
    {
        auto* chain = static_cast<CMvChain*>(o);
        if (chain->IsValid() == 1)
        {
            chains.emplace_back(chain, false);
        }
    }
    for (HWND hWnd : data ? data->GetBroadcastList() : std::vector<HWND>{})
    {
        auto* dlg = dynamic_cast<CAuslaufDlg*>(CWnd::FromHandlePermanent(hWnd));
        CMvChain* owned = dlg && ::IsWindow(hWnd) ? dlg->GetChain() : nullptr;
        for (auto& [chain, used] : chains)
        {
            used = used || (owned && chain->GetObjId() == owned->GetObjId());
        }
    }
    for (auto& [chain, used] : chains)
    {
        if (!used)
        {
            chain->SetWorkMode(kGoing);
            Remove(chain);
        }
    }
}

void CMovieView::InsertAuslaufPosition(int a, int b)
{
    CAuslaufDlg::InsertPosition(a, b, Data());
}

void CMovieView::DeleteAuslaufPosition(int a, int b)
{
    CAuslaufDlg::DeletePosition(a, b, Data());
}

void CMovieView::OnAuslaufPositionieren()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    MvPoint point = ClientToDoc(cursor);
    if (CMvObject* background = GetBackgroundObj())
    {
        point = background->InverseWorldTransf(point);
    }
    CAuslaufDlg::Positionieren(point, Data());
}
