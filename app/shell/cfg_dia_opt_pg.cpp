#include "app/shell/cfg_dia_opt_pg.h"

#include "app/ids/kes_ids.h"
#include "app/shell/dialog_items.h"
#include "app/shell/main_frame.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/colors.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_beschriften.h"
#include "platform/kesmv/mv_dim_line.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_text.h"
#include "platform/mfc/afx.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr UINT kAlignTexts = IDS_TEXT_ALIGN_LEFT;
constexpr UINT kFontSizeIds[3] = {IDC_SCHRIFTGROESSE, IDC_TEXT_FONT_SIZE, IDC_LAYOUT_DRUCK};

// Asks the main window for the active document's data.
CKesData* ActiveData()
{
    CWnd* main = AfxGetMainWnd();
    return main ? reinterpret_cast<CKesData*>(main->SendMessage(UM_GET_KESDATA, 0, 0)) : nullptr;
}

// Sets the configuration member when the page value differs; true when it did.
template <class T, class U> bool TakeIfChanged(T& config, U value)
{
    const T next = static_cast<T>(value);
    if (config == next)
    {
        return false;
    }
    config = next;
    return true;
}
} // namespace

BEGIN_MESSAGE_MAP(CCfgDiaOptPg, CKesPropertyPg)
ON_COMMAND_RANGE(CCfgDiaOptPg::kIdFirstPalette, CCfgDiaOptPg::kIdFirstPalette + 34, &CCfgDiaOptPg::OnPaletteColor)
ON_COMMAND_RANGE(CCfgDiaOptPg::kIdFirstTyrePalette, CCfgDiaOptPg::kIdFirstTyrePalette + 34,
                 &CCfgDiaOptPg::OnTyrePaletteColor)
ON_CBN_SELCHANGE(CCfgDiaOptPg::kIdVehicle, &CCfgDiaOptPg::OnSelchangeFzg)
END_MESSAGE_MAP()

CCfgDiaOptPg::CCfgDiaOptPg()
    : CKesPropertyPg(kIdTemplate), mGitter(KesCfg.mGitter), mAchsenkreuz(KesCfg.mAchsenkreuz),
      mFzgAusgefuellt(KesCfg.mFzgAusgefuellt), mKfzBeziffern(KesCfg.mKfzBeziffern), mBreiteSpuren(KesCfg.mBreiteSpuren),
      mLinienstaerkeFzg(KesCfg.mLinienstaerkeFzg), mFzgGerundet(KesCfg.mFzgGerundet),
      mRaederFzgFarbe(KesCfg.mRaederFzgFarbe), mAntialiasing(KesCfg.mAntialiasing), mMuster(KesCfg.mMuster),
      mBmpScaling(KesCfg.mBmpScaling), mTextFontSize(KesCfg.mTextFontSize), mTextAlign(KesCfg.mTextAlign),
      mAgiScaling(KesCfg.mAgiScaling), mLinksVerkehr(KesCfg.mLinksVerkehr), mDiagrammGitter(KesCfg.mDiagrammGitter),
      mOrdner(KesCfg.mOrdner), mBeziffern(KesCfg.mBeziffern), mASEinrastend(KesCfg.mASEinrastend),
      mDiagrammLinienstaerke(KesCfg.mDiagrammLinienstaerke), mFzgAufhellen(KesCfg.mFzgAufhellen),
      mBremslichtZeichnen(KesCfg.mBremslichtZeichnen), mStrahlenBremslicht(KesCfg.mStrahlenBremslicht),
      mStrahlenlaenge(KesCfg.mStrahlenlaenge), mPfeileLang(KesCfg.mPfeileLang), mPfeileBreit(KesCfg.mPfeileBreit),
      mBemassen(KesCfg.mBemassen), mSchriftgroesse(KesCfg.mSchriftgroesse),
      mBreiteMittellinie(KesCfg.mBreiteMittellinie), mLayoutDruck(KesCfg.mLayoutDruck),
      mSplineDicke(KesCfg.mSplineDicke), mSplineart(KesCfg.mSplineart), mLinieDicke(KesCfg.mLinieDicke),
      mLinieart(KesCfg.mLinieart), mRGBReifenVG(KesCfg.mRGBReifenVG), mRGBReifenBG(KesCfg.mRGBReifenBG)
{
    for (int n = 0; n < 16; ++n)
    {
        mFzgFarben[n] = KesCfg.mFzgFarben[n];
    }
    for (CString& text : mFontSizeText)
    {
        text = "3";
    }
}

void CCfgDiaOptPg::BuildObjects()
{
    const CEditColors* c = &KesCfg.mEditFarben;
    new CEditInt(this, IDC_LINIENSTAERKE_FZG, &mLinienstaerkeFzg, 0, 100, 0, c, nullptr);
    new CEditInt(this, IDC_DIAGRAMM_LINIENSTAERKE, &mDiagrammLinienstaerke, 0, 100, 0, c, nullptr);
    new CEditInt(this, IDC_STRAHLENLAENGE, &mStrahlenlaenge, 0, 100, 0, c, nullptr);
    new CEditInt(this, IDC_PFEILE_LANG, &mPfeileLang, 0, 10000, 0, c, nullptr);
    new CEditInt(this, IDC_PFEILE_BREIT, &mPfeileBreit, 0, 10000, 0, c, nullptr);
    new CEditInt(this, IDC_SPLINE_DICKE, &mSplineDicke, 0, 10000, 0, c, nullptr);
    new CEditInt(this, IDC_LINIE_DICKE, &mLinieDicke, 0, 10000, 0, c, nullptr);
    new CEditDouble(this, IDC_BREITE_MITTELLINIE, &mBreiteMittellinie, 0, 10000, 1, 0, c, nullptr, UnitLengthCM);
}

void CCfgDiaOptPg::DeriveWheelColor(COLORREF& color)
{
    Point3d hsv = RGB_to_HSV({static_cast<double>(GetRValue(color)), static_cast<double>(GetGValue(color)),
                              static_cast<double>(GetBValue(color))});
    hsv.z = 220;
    const Point3d rgb = HSV_to_RGB(hsv);
    color = RGB(static_cast<int>(rgb.x) & 0xFF, static_cast<int>(rgb.y) & 0xFF, static_cast<int>(rgb.z) & 0xFF);
}

BOOL CCfgDiaOptPg::OnInitDialog()
{
    mMusterBox.Setup(this, IDC_MUSTER, 3, -1, -1);
    for (int i = 0; i < kPaletteButtons; ++i)
    {
        if (!mPaletteButtons[i].Create(this, kIdFirstPalette + static_cast<UINT>(i), KesCfg.mPalette[i]))
        {
            return FALSE;
        }
    }
    for (CColorBtn* button : {&mCurrentButton, &mSecondButton})
    {
        button->Create(this, button == &mCurrentButton ? kIdCurrentColor : kIdSecondColor, CColorBtn::kNoColor);
        button->SetState(0);
    }
    CKesPropertyPg::OnInitDialog();
    for (CComboBox& box : mFontSizeBoxes)
    {
        CMvPaintAttr::FillFontSizeComboBox(box);
    }
    mVehicleBox.ResetContent();
    for (int n = 1; n <= CKesData::kFahrzeuge; ++n)
    {
        mVehicleBox.AddString(CString(std::to_string(n).c_str()));
    }
    mCurrentButton.ShowWindow(SW_SHOW);
    FillComboBox(this, IDC_SPLINEART, {"pix", "cm"}, mSplineart);
    FillComboBox(this, IDC_LINIEART, {"pix", "cm"}, mLinieart);
    mSelectedVehicle = 0;
    mCurrentColor = mFzgFarben[0];
    mSecondColor = mCurrentColor;
    DeriveWheelColor(mSecondColor);
    mSecondButton.SetColor(mSecondColor);
    mTextAlignBox.ResetContent();
    for (UINT id = kAlignTexts; id < kAlignTexts + 4; ++id)
    {
        CString text = LoadStringA(id);
        const int lineBreak = text.Find('\n');
        mTextAlignBox.AddString(lineBreak >= 0 ? text.Left(lineBreak) : text);
    }
    mTextAlignBox.SetCurSel(mTextAlign);
    UpdateData(FALSE);
    UpdateDialog();
    return TRUE;
}

void CCfgDiaOptPg::ShowColors()
{
    mCurrentButton.SetColor(mCurrentColor);
    mSecondButton.SetColor(mSecondColor);
}

BOOL CCfgDiaOptPg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == kIdVehicleMode)
    {
        mVehicleMode = 1;
        mTyreMode = 0;
        mCurrentColor = mFzgFarben[mSelectedVehicle < 0 ? 0 : mSelectedVehicle];
        mSecondColor = mCurrentColor;
        DeriveWheelColor(mSecondColor);
        ShowColors();
        UpdateData(FALSE);
    }
    else if (id == kIdTyreMode)
    {
        mVehicleMode = 0;
        mTyreMode = 1;
        if (mColorModified || KesCfg.mRGBReifenVG != mRGBReifenVG)
        {
            mRaederFzgFarbe = 0;
            KesCfg.mRaederFzgFarbe = false;
        }
        mCurrentColor = mRGBReifenVG;
        mSecondColor = mRGBReifenBG;
        ShowColors();
        UpdateData(FALSE);
    }
    if (CWnd* vehicles = GetDlgItem(kIdVehicle); vehicles && (id == kIdVehicleMode || id == kIdTyreMode))
    {
        vehicles->ShowWindow(mVehicleMode ? SW_SHOW : SW_HIDE);
    }
    return CKesPropertyPg::OnCommand(wParam, lParam);
}

void CCfgDiaOptPg::OnPaletteColor(UINT nID)
{
    mCurrentButton.SetIndex(static_cast<int>(nID - kIdFirstPalette));
    SetModified(TRUE);
    mCurrentColor = mCurrentButton.GetColor();
    UpdateData(FALSE);
    mSecondColor = mCurrentColor;
    DeriveWheelColor(mSecondColor);
    ShowColors();
    if (mVehicleMode && mSelectedVehicle >= 0)
    {
        mFzgFarben[mSelectedVehicle] = mCurrentColor;
    }
    else if (mTyreMode)
    {
        mRGBReifenVG = mCurrentColor;
    }
    mColorModified = 1;
}

void CCfgDiaOptPg::OnTyrePaletteColor(UINT nID)
{
    if (!mTyreMode)
    {
        return;
    }
    mSecondButton.SetIndex(static_cast<int>(nID - kIdFirstTyrePalette));
    SetModified(TRUE);
    mSecondColor = mSecondButton.GetColor();
    UpdateData(FALSE);
    mRGBReifenBG = mSecondColor;
    mColorModified = 1;
}

void CCfgDiaOptPg::OnSelchangeFzg()
{
    const int before = mSelectedVehicle;
    UpdateData(TRUE);
    if (before >= 0)
    {
        SetGlobalColor(KES_COLOR_FZG_FIRST + before, mCurrentColor);
        mFzgFarben[before] = mCurrentColor;
        if (KesCfg.mRaederFzgFarbe)
        {
            SetGlobalColor(KES_COLOR_RAD_FIRST + before, mCurrentColor);
        }
    }
    mCurrentColor = mFzgFarben[mSelectedVehicle < 0 ? 0 : mSelectedVehicle];
    mSecondColor = mCurrentColor;
    DeriveWheelColor(mSecondColor);
    ShowColors();
    UpdateData(FALSE);
}

void CCfgDiaOptPg::DoDataExchange(CDataExchange* pDX)
{
    const int vehicleBefore = mSelectedVehicle;
    CKesPropertyPg::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i)
    {
        DDX_Control(pDX, static_cast<int>(kFontSizeIds[i]), mFontSizeBoxes[i]);
    }
    DDX_Control(pDX, kIdVehicle, mVehicleBox);
    DDX_Control(pDX, IDC_SPLINEART, mWidthUnitBoxes[0]);
    DDX_Control(pDX, IDC_LINIEART, mWidthUnitBoxes[1]);
    DDX_Control(pDX, kIdTextAlign, mTextAlignBox);
    const std::pair<int, int*> checks[] = {
        {IDC_GITTER, &mGitter},
        {IDC_ACHSENKREUZ, &mAchsenkreuz},
        {IDC_FZG_AUSGEFUELLT, &mFzgAusgefuellt},
        {IDC_KFZ_BEZIFFERN, &mKfzBeziffern},
        {IDC_BREITE_SPUREN, &mBreiteSpuren},
        {IDC_FZG_GERUNDET, &mFzgGerundet},
        {IDC_RAEDER_FZG_FARBE, &mRaederFzgFarbe},
        {IDC_ANTIALIASING, &mAntialiasing},
        {IDC_BMP_SCALING, &mBmpScaling},
        {IDC_AGI_SCALING, &mAgiScaling},
        {IDC_LINKS_VERKEHR, &mLinksVerkehr},
        {IDC_DIAGRAMM_GITTER, &mDiagrammGitter},
        {IDC_ORDNER, &mOrdner},
        {IDC_BEZIFFERN, &mBeziffern},
        {IDC_AS_EINRASTEND, &mASEinrastend},
        {IDC_BREMSLICHT_ZEICHNEN, &mBremslichtZeichnen},
        {IDC_STRAHLEN_BREMSLICHT, &mStrahlenBremslicht},
        {IDC_BEMASSEN, &mBemassen},
    };
    for (auto [id, value] : checks)
    {
        DDX_Check(pDX, id, *value);
    }
    DDX_CBIndex(pDX, IDC_MUSTER, mMuster);
    DDX_CBIndex(pDX, kIdTextAlign, mTextAlign);
    DDX_CBIndex(pDX, IDC_SPLINEART, mSplineart);
    DDX_CBIndex(pDX, IDC_LINIEART, mLinieart);
    DDX_CBIndex(pDX, kIdVehicle, mSelectedVehicle);
    DDX_Radio(pDX, kIdVehicleMode, mTyreMode);
    mVehicleMode = mTyreMode ? 0 : 1;
    for (int i = 0; i < 3; ++i)
    {
        DDX_CBString(pDX, static_cast<int>(kFontSizeIds[i]), mFontSizeText[i]);
        DDV_MaxChars(pDX, mFontSizeText[i], 3);
    }
    if (pDX->m_bSaveAndValidate)
    {
        SaveControls(vehicleBefore);
        return;
    }
    ShowColors();
    const int sizes[3] = {mSchriftgroesse, mTextFontSize, mLayoutDruck};
    for (int i = 0; i < 3; ++i)
    {
        SetDlgItemText(static_cast<int>(kFontSizeIds[i]), CString(std::to_string(sizes[i]).c_str()));
    }
}

void CCfgDiaOptPg::BroadcastAllVehicles()
{
    CKesData* data = ActiveData();
    if (!data)
    {
        return;
    }
    for (int v = 0; v < CKesData::kFahrzeuge; ++v)
    {
        data->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(v), 0, HWND(nullptr));
    }
}

void CCfgDiaOptPg::RecolourPathLine(int n, COLORREF color)
{
    auto* view = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(dynamic_cast<CMainFrame*>(AfxGetMainWnd())));
    CMvFzg* vehicle = view ? view->GetFzg(n) : nullptr;
    auto* line = vehicle ? dynamic_cast<CFahrlinie*>(vehicle->GetParent()) : nullptr;
    if (!line)
    {
        return;
    }
    line->GetPaintAttr().SetFgRGBColor(color);
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CCfgDiaOptPg::SaveControls(int n)
{
    if (mCurrentButton.GetSafeHwnd())
    {
        mCurrentColor = mCurrentButton.GetColor();
        mSecondColor = mSecondButton.GetColor();
    }
    if (mColorModified && n >= 0)
    {
        if (mVehicleMode)
        {
            SetGlobalColor(KES_COLOR_FZG_FIRST + n, mCurrentColor);
            mFzgFarben[n] = mCurrentColor;
            RecolourPathLine(n, mCurrentColor);
            // The wheels take the vehicle's colour only while "Räder in Fzg-Farbe" is on, as on a change of vehicle.
            if (KesCfg.mRaederFzgFarbe)
            {
                SetGlobalColor(KES_COLOR_RAD_FIRST + n, mCurrentColor);
            }
        }
        else
        {
            SetGlobalColor(KES_COLOR_RAD_FIRST + n, mCurrentColor);
            KesCfg.mRGBReifenVG = mCurrentColor;
        }
    }
    mSchriftgroesse = std::atoi(mFontSizeText[0]);
    mTextFontSize = std::atoi(mFontSizeText[1]);
    mLayoutDruck = std::atoi(mFontSizeText[2]);
    const bool wheels = TakeIfChanged(KesCfg.mRaederFzgFarbe, mRaederFzgFarbe != 0);
    if (wheels || mColorModified)
    {
        BroadcastAllVehicles();
    }
    mColorModified = 0;
    if (TakeIfChanged(KesCfg.mBreiteSpuren, mBreiteSpuren != 0))
    {
        BroadcastAllVehicles();
    }
    if (TakeIfChanged(KesCfg.mFzgAusgefuellt, mFzgAusgefuellt != 0))
    {
        ShowColors();
        BroadcastAllVehicles();
    }
    KesCfg.mFzgAufhellen = mFzgAufhellen;
    if (TakeIfChanged(KesCfg.mFzgGerundet, mFzgGerundet != 0))
    {
        BroadcastAllVehicles();
    }
    if (TakeIfChanged(KesCfg.mKfzBeziffern, mKfzBeziffern != 0))
    {
        BroadcastAllVehicles();
    }
    KesCfg.mASEinrastend = mASEinrastend != 0;
    const bool arrowsLong = TakeIfChanged(KesCfg.mPfeileLang, mPfeileLang);
    const bool arrowsHigh = TakeIfChanged(KesCfg.mPfeileBreit, mPfeileBreit);
    const bool dimensions = TakeIfChanged(KesCfg.mBemassen, mBemassen != 0);
    const bool fontSize = TakeIfChanged(KesCfg.mSchriftgroesse, mSchriftgroesse);
    const bool textSize = TakeIfChanged(KesCfg.mTextFontSize, mTextFontSize);
    const bool align = KesCfg.mTextAlign != mTextAlign;
    ApplyMasterAttributes(arrowsLong, arrowsHigh, dimensions, fontSize, textSize, align);
    KesCfg.mTextAlign = mTextAlign;
}

void CCfgDiaOptPg::ApplyMasterAttributes(bool arrowsLong, bool arrowsHigh, bool dimensions, bool fontSize,
                                         bool textSize, bool align)
{
    if (arrowsLong)
    {
        CMvBeschriften::MasterDistX = KesCfg.mPfeileLang;
        CMvDimLine::MasterDistX[0] = CMvDimLine::MasterDistX[1] = KesCfg.mPfeileLang;
    }
    if (arrowsHigh)
    {
        CMvBeschriften::MasterDistY = KesCfg.mPfeileBreit;
        CMvDimLine::MasterDistY[0] = CMvDimLine::MasterDistY[1] = KesCfg.mPfeileBreit;
    }
    if (dimensions)
    {
        CMvDimLine::MasterDimLaenge = KesCfg.mBemassen;
    }
    if (fontSize)
    {
        CMvPoly::MasterFontSize = KesCfg.mSchriftgroesse;
        CMvPaintAttr::m_ArcMasterAttr.SetFontSize(KesCfg.mSchriftgroesse);
        CMvPaintAttr::m_DimMasterAttr.SetFontSize(KesCfg.mSchriftgroesse);
    }
    if (textSize)
    {
        CMvText::MasterFontSize = KesCfg.mTextFontSize;
        CMvPaintAttr::m_TextMasterAttr.SetFontSize(KesCfg.mTextFontSize);
    }
    if (!align)
    {
        return;
    }
    if (mTextAlign == 3)
    {
        CMvPaintAttr::m_TextMasterAttr.SetScaleToFit(true);
        CMvPaintAttr::m_BeschriftenMasterAttr.SetScaleToFit(true);
    }
    else if (mTextAlign >= 0 && mTextAlign <= 2)
    {
        const int bits = (CMvPaintAttr::m_TextMasterAttr.GetAlign() & ~CMvPaintAttr::kAlignMask) | mTextAlign;
        CMvPaintAttr::m_TextMasterAttr.SetAlign(bits);
        CMvPaintAttr::m_BeschriftenMasterAttr.SetAlign(bits);
    }
}

void CCfgDiaOptPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Movie";
    w.Put(s, "Gitter", KesCfg.mGitter = mGitter != 0);
    w.Put(s, "Achsenkreuz", KesCfg.mAchsenkreuz = mAchsenkreuz != 0);
    w.Put(s, "FzgAusgefuellt", KesCfg.mFzgAusgefuellt = mFzgAusgefuellt != 0);
    w.Put(s, "KfzBeziffern", KesCfg.mKfzBeziffern = mKfzBeziffern != 0);
    w.Put(s, "BreiteSpuren", KesCfg.mBreiteSpuren = mBreiteSpuren != 0);
    w.Put(s, "LinienstaerkeFzg", KesCfg.mLinienstaerkeFzg = static_cast<int>(mLinienstaerkeFzg));
    w.Put(s, "FzgGerundet", KesCfg.mFzgGerundet = mFzgGerundet != 0);
    w.Put(s, "raederFzgFarbe", KesCfg.mRaederFzgFarbe = mRaederFzgFarbe != 0);
    w.Put(s, "Antialiasing", KesCfg.mAntialiasing = mAntialiasing != 0);
    w.Put(s, "Muster", KesCfg.mMuster = mMuster);
    w.Put(s, "BmpScaling", KesCfg.mBmpScaling = mBmpScaling != 0);
    w.Put(s, "TextFontSize", KesCfg.mTextFontSize = mTextFontSize);
    w.Put(s, "TextAlign", KesCfg.mTextAlign = mTextAlign);
    w.Put(s, "AgiScaling", KesCfg.mAgiScaling = mAgiScaling != 0);
    w.Put(s, "LinksVerkehr", KesCfg.mLinksVerkehr = mLinksVerkehr != 0);
    s = "Diagramm";
    w.Put(s, "DiagrammGitter", KesCfg.mDiagrammGitter = mDiagrammGitter != 0);
    w.Put(s, "Ordner", KesCfg.mOrdner = mOrdner != 0);
    w.Put(s, "Beziffern", KesCfg.mBeziffern = mBeziffern != 0);
    w.Put(s, "ASEinrastend", KesCfg.mASEinrastend = mASEinrastend != 0);
    w.Put(s, "DiagrammLinienstaerke", KesCfg.mDiagrammLinienstaerke = static_cast<int>(mDiagrammLinienstaerke));
    w.Put(s, "FzgAufhellen", KesCfg.mFzgAufhellen);
    s = "BremsenPfeile";
    w.Put(s, "BremslichtZeichnen", KesCfg.mBremslichtZeichnen = mBremslichtZeichnen != 0);
    w.Put(s, "StrahlenBremslicht", KesCfg.mStrahlenBremslicht = mStrahlenBremslicht != 0);
    w.Put(s, "Strahlenlaenge", KesCfg.mStrahlenlaenge = static_cast<int>(mStrahlenlaenge));
    w.Put(s, "PfeileLang", KesCfg.mPfeileLang = static_cast<int>(mPfeileLang));
    w.Put(s, "PfeileBreit", KesCfg.mPfeileBreit = static_cast<int>(mPfeileBreit));
    w.Put(s, "Bemassen", KesCfg.mBemassen = mBemassen != 0);
    w.Put(s, "Schriftgroesse", KesCfg.mSchriftgroesse = mSchriftgroesse);
    s = "LayoutLinien";
    w.Put(s, "BreiteMittellinie", KesCfg.mBreiteMittellinie = static_cast<int>(mBreiteMittellinie));
    w.Put(s, "LayoutDruck", KesCfg.mLayoutDruck = mLayoutDruck);
    w.Put(s, "SplineDicke", KesCfg.mSplineDicke = static_cast<int>(mSplineDicke));
    w.Put(s, "Splineart", KesCfg.mSplineart = mSplineart);
    w.Put(s, "LinieDicke", KesCfg.mLinieDicke = static_cast<int>(mLinieDicke));
    w.Put(s, "Linieart", KesCfg.mLinieart = mLinieart);
    s = "Farben";
    w.Put(s, "RGBReifenVG", KesCfg.mRGBReifenVG = mRGBReifenVG);
    w.Put(s, "RGBReifenBG", KesCfg.mRGBReifenBG = mRGBReifenBG);
    char key[32];
    for (int n = 0; n < 16; ++n)
    {
        std::snprintf(key, sizeof key, "Fzg_Farben_%d", n);
        w.Put(s, key, KesCfg.mFzgFarben[n] = mFzgFarben[n]);
    }
    for (int i = CKesCfg::kPaletteGespeichertAb; i < CKesCfg::kPalette; ++i)
    {
        std::snprintf(key, sizeof key, "Palette_Farben_%d", i);
        w.Put("Zusatz_Farben", key, KesCfg.mPalette[i]);
    }
    SetModified(FALSE);
}
