#include "app/views2d/wz_dia_view.h"

#include "app/views2d/document_data.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_ampel_pg.h"
#include "app/views2d/wz_axis.h"
#include "app/views2d/wz_dia_strings.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/mfc/afx.h"

int g_nNewDiaTyp = 0;

IMPLEMENT_DYNCREATE(CWZDiaView, CBaseDiagramView)

namespace
{
// Page layout (left, top, right, bottom in the page's 100 x 100 units).
constexpr CDRect kAchsenClip{8.0, 22.0, 92.0, 90.0};
constexpr double kTitel[4] = {0.0, 90.0, 100.0, 100.0};
constexpr double kRahmen[4] = {8.0, 9.0, 92.0, 3.0};
constexpr double kGutachten[4] = {8.0, 9.0, 42.0, 12.0};
constexpr double kFzgNrBox[4] = {-0.5, 0.2, 0.5, -0.2};
constexpr double kTitelFontScale = 0.4;
// The traffic-light columns A to J (light B stands at the right edge, its sides given right to left).
constexpr double kAmpelSpalten[CWZDiaView::kAmpeln][4] = {
    {0.5, 22, 2.5, 90},  {99.5, 22, 97.5, 90}, {2.5, 22, 4.5, 90},   {4.5, 22, 6.5, 90},   {6.5, 22, 8.5, 90},
    {8.5, 22, 10.5, 90}, {10.5, 22, 12.5, 90}, {12.5, 22, 14.5, 90}, {14.5, 22, 16.5, 90}, {16.5, 22, 18.5, 90},
};
// Grid unit types of the scene library, X and Y, by diagram type 1 to 3.
constexpr int kUnitTypes[3][2] = {{6, 0}, {6, 3}, {0, 3}};

const char* DiagramFont()
{
    return KesCfg.mDiagrammFont.GetString();
}

void GiveFontIfEmpty(CMvLabel* label)
{
    if (label && label->GetFontName().IsEmpty())
    {
        label->SetFontName(DiagramFont());
    }
}

void SetRect(CMvRectangle* r, const double (&v)[4])
{
    r->SetRect(v[0], v[1], v[2], v[3]);
}
} // namespace

CWZDiaView::CWZDiaView()
{
    RegisterWZAmpelPage();
    SetDiaType(g_nNewDiaTyp);
}

void CWZDiaView::SetDiaType(int type)
{
    m_nDiaTyp = type;
    const UINT id = GetDiaTitleId(type);
    m_strTitel = id ? DiaString(id) : CString();
}

UINT CWZDiaView::GetDiaTitleId(int type)
{
    switch (type)
    {
    case kWegZeit:
        return IDS_DIA_WEG_ZEIT;
    case kWegGeschw:
        return IDS_DIA_WEG_GESCHW;
    case kZeitGeschw:
        return IDS_DIA_ZEIT_GESCHW;
    default:
        return 0;
    }
}

CKesData* CWZDiaView::GetKesData() const
{
    return DocumentDataOf(const_cast<CWZDiaView&>(*this));
}

CMvList* CWZDiaView::GetMvList() const
{
    // The document keeps one list per diagram type after the movie's list 0.
    const bool known = m_nDiaTyp >= kWegZeit && m_nDiaTyp <= kZeitGeschw;
    return DocumentListOf(*this, known ? m_nDiaTyp : -1);
}

CMvObject* CWZDiaView::GetCoordRelParent() const
{
    return m_pAchse;
}

CMvObject* CWZDiaView::FindByTag(int tag) const
{
    CMvList* list = GetMvList();
    return list ? list->FindByObjId(tag) : nullptr;
}

void CWZDiaView::FixDiagramFont()
{
    if (KesCfg.mDiagrammFont.IsEmpty())
    {
        KesCfg.mDiagrammFont = kDefaultFont;
    }
}

CMvFzgNr* CWZDiaView::CreateFzgNr(CKesData* pData, int n)
{
    if (n < 0 || n >= kFzg || !m_pKurve[n])
    {
        return nullptr;
    }
    auto* label = new CMvFzgNr(pData, n, MvRect::Make(kFzgNrBox[0], kFzgNrBox[1], kFzgNrBox[2], kFzgNrBox[3]),
                               MovieString(IDS_FZGNR));
    label->GetPaintAttr().SetScaleToFit(false);
    label->SetFixedFontSize(KesCfg.mDiagrammLabelGroesse);
    label->GetPaintAttr().SetFontSize(KesCfg.mDiagrammLabelGroesse);
    label->GetPaintAttr().SetAlign(kAlignNumber);
    label->GetPaintAttr().SetFgColorIdx(CMvPaintAttr::kParentColorIdx);
    label->SetWorkMode(kWorkModeNumber);
    label->SetParent(m_pKurve[n]);
    CString number;
    number.Format("%i", n + 1);
    label->SetText(number);
    Add(label);
    label->SetObjId(GetFzgNrObjId(n));
    return label;
}

CMvLabel* CWZDiaView::CreateGutachten()
{
    auto* label = new CMvLabel(Data(), DiaString(IDS_GUTACHTEN));
    SetRect(label, kGutachten);
    label->SetParent(m_pGrid);
    label->GetPaintAttr().SetScaleToFit(false);
    label->SetFontSize(KesCfg.mDiagrammLabelGroesse);
    label->SetLastFontSize(KesCfg.mDiagrammLabelGroesse);
    label->SetFixedSize(true);
    label->GetPaintAttr().SetAlign(kAlignLabel);
    label->SetText(m_strDruckFeldGutachten);
    label->SetLayoutLabel(true);
    label->ClearWorkMode(kWorkModeLayoutFixed);
    label->SetWorkMode(kWorkModeLabel);
    Add(label);
    label->SetObjId(kGutachtenTag);
    return label;
}

CMvFzgLabel* CWZDiaView::CreateFzgLabel(int n)
{
    auto* label = new CMvFzgLabel(Data(), n, MovieString(IDS_FZG_KURZ));
    // Eight columns across the title block frame, even vehicles in its upper row, odd ones in its lower row.
    const double w = ((kRahmen[2] - kRahmen[0]) - 1.0) * 0.125;
    const double h = (kRahmen[3] - kRahmen[1]) * 0.5;
    const double left = 9.0 + (n / 2) * w;
    const double top = 9.0 + (n % 2) * h;
    label->SetRect(left, top, left + w, top + h);
    label->SetParent(m_pGrid);
    label->GetPaintAttr().SetScaleToFit(false);
    label->SetFontSize(KesCfg.mDiagrammLabelGroesse);
    label->SetLastFontSize(KesCfg.mDiagrammLabelGroesse);
    label->SetBold(true);
    label->SetFixedSize(true);
    label->GetPaintAttr().SetAlign(kAlignLabel);
    label->SetFontName(KesCfg.mDiagrammLabelFont.IsEmpty() ? DiagramFont() : KesCfg.mDiagrammLabelFont.GetString());
    label->SetWorkMode(kWorkModeLabel);
    Add(label);
    label->SetObjId(GetFzgLabelTag(n));
    return label;
}

void CWZDiaView::SetupCurve(CMvCurve* pCurve, int n)
{
    pCurve->SetFzgNr(n);
    CMvPaintAttr& attr = pCurve->GetPaintAttr();
    attr.SetPenWidth(std::max(1, KesCfg.mDiagrammLinienstaerke));
    attr.SetPenStyle(CMvPaintAttr::PenSolid);
    attr.SetWidthcm(0.0);
    attr.SetFontSize(KesCfg.mDiagrammLabelGroesse);
    pCurve->SetFontName(KesCfg.mDiagrammLabelFont.IsEmpty() ? DiagramFont() : KesCfg.mDiagrammLabelFont.GetString());
}

void CWZDiaView::BuildNew()
{
    CKesData* data = Data();
    m_pGrid = new CWZGrid(data, MovieString(IDS_HINTERGRUND));
    m_pGrid->SetParent(GetRootObj());
    Add(m_pGrid);
    m_pGrid->SetCoordinatesVisible(KesCfg.mOrdner);
    m_pGrid->SetTextsVisible(KesCfg.mBeziffern);
    m_pGrid->GetPaintAttr().SetFgRGBColor(KesCfg.mGitterFarbe);
    m_pGrid->ClearWorkMode(CMvObject::WorkModeHidden);
    m_pGrid->SetWorkMode(kWorkModeDiagram);

    m_pAchse = new CWZAxis(data, DiaString(IDS_ACHSEN));
    m_pAchse->SetClipRect(kAchsenClip);
    m_pAchse->SetParent(m_pGrid);
    m_pAchse->SetShowGitter(TRUE);
    Add(m_pAchse);
    GetAxesList().assign(1, m_pAchse);

    for (int n = 0; n < kFzg; ++n)
    {
        m_pKurve[n] = new CMvCurve(data, "");
        m_pKurve[n]->SetParent(m_pAchse);
        SetupCurve(m_pKurve[n], n);
        m_pKurve[n]->ClearWorkMode(CMvObject::WorkModeHidden);
        m_pKurve[n]->SetWorkMode(kWorkModeDiagram);
        Add(m_pKurve[n]);
        CreateFzgNr(data, n);
    }

    m_pAchse->SetY_Caption_LeftSideOrTopLeft_Dynamic(true);
    m_pAchse->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
    m_pAchse->GetPaintAttr().SetFgRGBColor(0x000000);
    m_pAchse->GetPaintAttr().SetPenWidth(1);
    m_pAchse->GetPaintAttr().SetFontSize(KesCfg.mDiagrammLabelGroesse);
    m_pAchse->SetFontName(DiagramFont());
    m_pAchse->SetWorkMode(kWorkModeDiagram);

    m_pLineal = new CMvRuler(data, DiaString(IDS_LINEAL));
    m_pLineal->SetParent(m_pAchse);
    m_pLineal->SetVisible(FALSE);
    m_pLineal->ClearWorkMode(kWorkModeLayoutFixed);
    m_pLineal->SetWorkMode(kWorkModeDiagram);
    Add(m_pLineal);

    m_pTitel = new CMvLabel(data, DiaString(IDS_UEBERSCHRIFT));
    SetRect(m_pTitel, kTitel);
    m_pTitel->SetParent(m_pGrid);
    m_pTitel->SetText(m_strTitel);
    m_pTitel->SetFontScale(kTitelFontScale);
    m_pTitel->GetPaintAttr().SetScaleToFit(false);
    m_pTitel->SetFontSize(KesCfg.mDiagrammTitelGroesse);
    m_pTitel->SetFontName(KesCfg.mDiagrammTitelFont.IsEmpty() ? DiagramFont() : KesCfg.mDiagrammTitelFont.GetString());
    m_pTitel->SetBold(true);
    m_pTitel->SetLayoutLabel(true);
    m_pTitel->ClearWorkMode(kWorkModeLayoutFixed);
    m_pTitel->SetWorkMode(kWorkModeDiagram);
    Add(m_pTitel);

    m_pRahmen = new CMvRectangle(data, DiaString(IDS_RAHMEN));
    SetRect(m_pRahmen, kRahmen);
    m_pRahmen->SetParent(m_pGrid);
    m_pRahmen->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
    m_pRahmen->ClearWorkMode(CMvObject::WorkModeNoCopy);
    m_pRahmen->ClearWorkMode(kWorkModeLayoutFixed);
    m_pRahmen->SetWorkMode(kWorkModeDiagram);
    Add(m_pRahmen);

    m_pGutachten = CreateGutachten();
    GiveFontIfEmpty(m_pGutachten);

    for (int n = 0; n < kFzg; ++n)
    {
        m_pFzgLabel[n] = CreateFzgLabel(n);
    }

    m_pTitel->SetObjId(kTitelTag);
    m_pRahmen->SetObjId(kRahmenTag);
    m_pGutachten->SetObjId(kGutachtenTag);
    m_pGrid->SetObjId(kGridTag);
    m_pAchse->SetObjId(kAchseTag);
    m_pLineal->SetObjId(kLinealTag);
}

void CWZDiaView::TakeOver()
{
    CKesData* data = Data();
    m_pGrid = dynamic_cast<CWZGrid*>(FindByTag(kGridTag));
    m_pAchse = dynamic_cast<CWZAxis*>(FindByTag(kAchseTag));
    m_pLineal = dynamic_cast<CMvRuler*>(FindByTag(kLinealTag));
    GetAxesList().clear();
    if (m_pAchse)
    {
        GetAxesList().push_back(m_pAchse);
    }
    m_pTitel = dynamic_cast<CMvLabel*>(FindByTag(kTitelTag));
    m_pRahmen = dynamic_cast<CMvRectangle*>(FindByTag(kRahmenTag));
    m_pGutachten = dynamic_cast<CMvLabel*>(FindByTag(kGutachtenTag));
    if (!m_pGrid)
    {
        TakeOverUntagged();
    }
    // A stored diagram that lost its page or axes cannot be completed: the missing ones are built anew.
    if (!m_pGrid)
    {
        m_pGrid = new CWZGrid(data, MovieString(IDS_HINTERGRUND));
        m_pGrid->SetParent(GetRootObj());
        m_pGrid->SetWorkMode(kWorkModeDiagram);
        Add(m_pGrid);
        m_pGrid->SetObjId(kGridTag);
    }
    if (!m_pAchse)
    {
        m_pAchse = new CWZAxis(data, DiaString(IDS_ACHSEN));
        m_pAchse->SetClipRect(kAchsenClip);
        m_pAchse->SetParent(m_pGrid);
        m_pAchse->SetShowGitter(TRUE);
        m_pAchse->SetWorkMode(kWorkModeDiagram);
        Add(m_pAchse);
        m_pAchse->SetObjId(kAchseTag);
        GetAxesList().assign(1, m_pAchse);
    }
    if (!m_pLineal)
    {
        m_pLineal = new CMvRuler(data, DiaString(IDS_LINEAL));
        m_pLineal->SetParent(m_pAchse);
        m_pLineal->SetVisible(FALSE);
        Add(m_pLineal);
        m_pLineal->SetObjId(kLinealTag);
    }
    GiveFontIfEmpty(m_pTitel);
    if (!m_pGutachten)
    {
        m_pGutachten = CreateGutachten();
    }
    // A view opened on a stored diagram has no report field of its own yet: the label keeps the stored text.
    if (!m_strDruckFeldGutachten.IsEmpty())
    {
        m_pGutachten->SetText(m_strDruckFeldGutachten);
    }
    m_pGutachten->SetWorkMode(kWorkModeReconnected);
    GiveFontIfEmpty(m_pGutachten);

    CMvList* list = GetMvList();
    for (int n = 0; n < kFzg; ++n)
    {
        m_pFzgLabel[n] = dynamic_cast<CMvFzgLabel*>(FindByTag(GetFzgLabelTag(n)));
        if (!m_pFzgLabel[n])
        {
            m_pFzgLabel[n] = CreateFzgLabel(n);
        }
        CMvFzgLabel* label = m_pFzgLabel[n];
        label->GetPaintAttr().SetAlign(kAlignLabel);
        label->GetPaintAttr().SetScaleToFit(false);
        label->SetFontSize(KesCfg.mDiagrammLabelGroesse);
        label->SetLastFontSize(KesCfg.mDiagrammLabelGroesse);
        label->SetBold(true);
        label->SetFixedSize(true);
        GiveFontIfEmpty(label);

        if (!m_pKurve[n])
        {
            m_pKurve[n] = dynamic_cast<CMvCurve*>(FindByTag(GetVehicleItemId(n)));
        }
        if (!m_pKurve[n])
        {
            m_pKurve[n] = new CMvCurve(data, "");
            m_pKurve[n]->SetParent(m_pAchse);
            m_pKurve[n]->SetFzgNr(n);
            m_pKurve[n]->ClearWorkMode(CMvObject::WorkModeHidden);
            Add(m_pKurve[n]);
        }
        m_pKurveVorn[n] = dynamic_cast<CMvCurve*>(FindByTag(GetFrontCurveTag(n)));
        m_pKurveHinten[n] = dynamic_cast<CMvCurve*>(FindByTag(GetRearCurveTag(n)));
        auto* number = list ? dynamic_cast<CMvFzgNr*>(list->FindByObjId(GetFzgNrObjId(n))) : nullptr;
        if (number)
        {
            number->ClearWorkMode(CMvObject::WorkModeHidden);
            number->SetEvent(CMvObject::EventDelete, &CWZDiaView::OnRulerMoved);
            number->SetFixedFontSize(KesCfg.mDiagrammLabelGroesse);
        }
        else
        {
            CreateFzgNr(data, n);
        }
    }
}

void CWZDiaView::TakeOverUntagged()
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    m_pGrid = dynamic_cast<CWZGrid*>(GetBackgroundObj());
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CMvObject* o = list->GetAt(i);
        if (auto* axes = dynamic_cast<CWZAxis*>(o))
        {
            m_pAchse = axes;
        }
        else if (auto* curve = dynamic_cast<CMvCurve*>(o); curve && curve->GetFzgNr() >= 0 && curve->GetFzgNr() < kFzg)
        {
            m_pKurve[curve->GetFzgNr()] = curve;
        }
        else if (auto* ruler = dynamic_cast<CMvRuler*>(o))
        {
            m_pLineal = ruler;
        }
        const CString& name = o->GetName();
        if (name == DiaString(IDS_TITEL_WZ_DIA))
        {
            m_pTitel = dynamic_cast<CMvLabel*>(o);
        }
        else if (name == DiaString(IDS_RECTANGLE_1))
        {
            m_pRahmen = dynamic_cast<CMvRectangle*>(o);
        }
        else if (name == DiaString(IDS_TITEL_GUTACHTEN))
        {
            m_pGutachten = dynamic_cast<CMvLabel*>(o);
        }
    }
    GetAxesList().clear();
    if (m_pAchse)
    {
        GetAxesList().push_back(m_pAchse);
    }
}

void CWZDiaView::SetLegendsOfType()
{
    CString legendX;
    CString legendY;
    const UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    auto distance = [&]
    {
        CString text = DiaString(IDS_LEGENDE_WEG);
        units.ConvertStringWithUnitSubstring_Distance(text);
        return text;
    };
    auto speed = [&]
    {
        CString text = DiaString(IDS_LEGENDE_GESCHW);
        units.ConvertStringWithUnitSubstring_Speed(text);
        return text;
    };
    switch (m_nDiaTyp)
    {
    case kWegZeit:
        legendX = distance(), legendY = DiaString(IDS_LEGENDE_ZEIT);
        break;
    case kWegGeschw:
        legendX = distance(), legendY = speed();
        break;
    case kZeitGeschw:
        legendX = DiaString(IDS_LEGENDE_ZEIT), legendY = speed();
        break;
    default:
        break;
    }
    if (m_nDiaTyp >= kWegZeit && m_nDiaTyp <= kZeitGeschw)
    {
        m_pGrid->SetUnitTypeX(kUnitTypes[m_nDiaTyp - 1][0]);
        m_pGrid->SetUnitTypeY(kUnitTypes[m_nDiaTyp - 1][1]);
    }
    m_pAchse->SetLegends(50, -13, legendX, -3, 56, legendY);
    m_pAchse->SetAxisFixPos(kAxisEdge, kAxisEdge);
    m_pAchse->SetAxisTextPos(kAxisEdge, 0);
}

void CWZDiaView::Complete()
{
    CKesData* data = Data();
    if (IsPrintPreview() && m_pRahmen)
    {
        m_pRahmen->SetVisible(FALSE);
    }
    if (m_pGutachten)
    {
        SetDruckFeldGutachten(m_pGutachten->GetText());
        m_pGutachten->SetTextChangedCallback(&CWZDiaView::OnGutachtenChanged);
    }
    GetCurveList().clear();
    for (int n = 0; n < kFzg; ++n)
    {
        if (m_pFzgLabel[n])
        {
            m_pFzgLabel[n]->SetObjId(GetFzgLabelTag(n));
        }
        m_pKurve[n]->SetObjId(GetVehicleItemId(n));
        GetCurveList().push_back(m_pKurve[n]);
    }
    for (int j = 0; j < kAmpeln; ++j)
    {
        m_pAmpel[j] = dynamic_cast<CWZAmpel*>(FindByTag(kAmpelTagFirst + j));
        if (!m_pAmpel[j])
        {
            m_pAmpel[j] = new CWZAmpel(data, j);
            m_pAmpel[j]->SetParent(m_pGrid);
            m_pAmpel[j]->SetWorkMode(kWorkModeDiagram);
            Add(m_pAmpel[j]);
            m_pAmpel[j]->SetObjId(kAmpelTagFirst + j);
        }
        CWZAmpel* light = m_pAmpel[j];
        light->SetEvent(CMvObject::EventDelete, &CWZDiaView::OnAmpelEvent);
        light->SetName(DiaString(IDS_AMPEL_A + static_cast<UINT>(j)));
        // Back in its column whatever the user did with it.
        light->ClearPath();
        light->SetOrigin(MvPoint{});
        SetRect(light, kAmpelSpalten[j]);
    }
    m_pLineal->SetEvent(CMvObject::EventMoved, &CWZDiaView::OnRulerMoved);
    m_pLineal->SetEvent(CMvObject::EventTurned, &CWZDiaView::OnRulerMoved);
    m_pLineal->SetVertical(m_nDiaTyp == kZeitGeschw);
    for (int n = 0; n < kFzg; ++n)
    {
        CMvCurve* curve = m_pKurve[n];
        curve->ClearWorkMode(CMvObject::WorkModeHidden);
        curve->SetEvent(CMvObject::EventMoved, &CWZDiaView::OnCurveMoved);
        curve->SetEvent(CMvObject::EventTurned, &CWZDiaView::OnCurveMoved);
        curve->SetFontName(KesCfg.mDiagrammLabelFont.IsEmpty() ? DiagramFont() : KesCfg.mDiagrammLabelFont.GetString());
        curve->GetPaintAttr().SetFontSize(KesCfg.mDiagrammLabelGroesse);
    }
    SetLegendsOfType();
    for (int n = 0; n < kFzg && data; ++n)
    {
        // At build time a curve is visible exactly when its vehicle's show flag is set.
        CUBEParameter& upa = data->UPa(n);
        const int button = upa.mEin;
        BuildVehicleCurve(n);
        upa.mEin = 0;
        ApplyCurvePlacement(n);
        upa.mEin = button;
    }
    MoveRulerToTime();
    RepaintData(0, 0);
    ConnectPointersToAllAxes();
    if (data)
    {
        data->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepPathTimeDiagram, -1, -1);
    }
}

void CWZDiaView::InitObjects(int bNew)
{
    m_bInitialising = true;
    InitGlobalSettings();
    FixDiagramFont();
    m_pKurve.fill(nullptr);
    m_pKurveVorn.fill(nullptr);
    m_pKurveHinten.fill(nullptr);
    m_pFzgLabel.fill(nullptr);
    m_pAmpel.fill(nullptr);
    m_pGrid = nullptr, m_pAchse = nullptr, m_pLineal = nullptr;
    m_pTitel = nullptr, m_pRahmen = nullptr, m_pGutachten = nullptr;
    if (bNew)
    {
        BuildNew();
    }
    else
    {
        TakeOver();
    }
    Complete();
    m_bInitialising = false;
}

void CWZDiaView::ApplyDiagramSettings(const SDiagramSettings& settings, int noPropagate)
{
    if (m_pTitel)
    {
        bool changed = false;
        if (m_pTitel->GetFontName() != settings.titleFont)
        {
            m_pTitel->SetFontName(settings.titleFont);
            changed = true;
        }
        if (m_pTitel->GetFontSize() != settings.titleSize)
        {
            m_pTitel->SetFontSize(settings.titleSize);
            changed = true;
        }
        if (changed)
        {
            InvalObj(m_pTitel);
        }
    }
    if (GetMvList())
    {
        for (int n = 0; n < kFzg; ++n)
        {
            auto* number = dynamic_cast<CMvFzgNr*>(FindByTag(GetFzgNrObjId(n)));
            if (number)
            {
                number->SetFixedFontSize(settings.labelSize);
                InvalObj(number);
            }
            if (m_pFzgLabel[n])
            {
                m_pFzgLabel[n]->SetFontName(settings.labelFont);
                m_pFzgLabel[n]->SetFontSize(settings.labelSize);
                InvalObj(m_pFzgLabel[n]);
            }
            if (m_pKurve[n])
            {
                m_pKurve[n]->SetFontName(settings.labelFont);
                m_pKurve[n]->GetPaintAttr().SetFontSize(settings.labelSize);
            }
        }
    }
    ApplyOptionsChangesToDiagram(settings, false);
    if (!noPropagate)
    {
        for (int type : {kWegZeit, kZeitGeschw, kWegGeschw})
        {
            if (type == m_nDiaTyp)
            {
                continue;
            }
            // The other diagrams of the document follow, once.
            if (CDocument* doc = GetDocument())
            {
                POSITION pos = doc->GetFirstViewPosition();
                while (pos)
                {
                    CView* view = doc->GetNextView(pos);
                    auto* dia = dynamic_cast<CWZDiaView*>(view);
                    if (dia && dia != this && dia->GetDiaType() == type)
                    {
                        dia->ApplyDiagramSettings(settings, 1);
                        break;
                    }
                }
            }
        }
    }
}
