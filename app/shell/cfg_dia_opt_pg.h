// Settings page "Grafik-Einstellungen": drawing settings of the 2D views and the colours of the 16 vehicles and the
// tyres. Unlike the other pages, saving its controls (leaving the page, Apply) puts the drawing settings into the
// configuration at once and tells the active document that its vehicles changed, where a setting that changes
// the vehicles' drawing changed.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/shell/cfg_key_writer.h"
#include "platform/basilo/color_btn.h"
#include "platform/basilo/kes_property_pg.h"
#include "platform/kesmv/grid_type_combo_box.h"

class CCfgDiaOptPg : public CKesPropertyPg
{
public:
    static constexpr UINT kIdTemplate = IDD_CFG_GRAFIK;
    static constexpr UINT kIdFirstPalette = IDC_PALETTE_FIRST;
    static constexpr UINT kIdFirstTyrePalette = IDC_TYRE_PALETTE_FIRST;
    static constexpr UINT kIdCurrentColor = IDC_CURRENT_COLOR;
    static constexpr UINT kIdSecondColor = IDC_SECOND_COLOR;
    static constexpr UINT kIdVehicle = IDC_FARBE_FZG;
    static constexpr UINT kIdVehicleMode = IDC_FARBE_MODE_FZG;
    static constexpr UINT kIdTyreMode = IDC_FARBE_MODE_RAEDER;
    static constexpr UINT kIdTextAlign = IDC_TEXT_ALIGN;
    static constexpr int kPaletteButtons = 35;

    CCfgDiaOptPg();

    void BuildObjects() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaletteColor(UINT nID);
    void OnTyrePaletteColor(UINT nID);
    void OnSelchangeFzg();
    // Keeps hue and saturation and sets the value to 220.
    virtual void DeriveWheelColor(COLORREF& color);
    void Apply(CCfgKeyWriter& writer);

    // Copies of the configuration.
    int mGitter, mAchsenkreuz, mFzgAusgefuellt, mKfzBeziffern, mBreiteSpuren;
    LONGLONG mLinienstaerkeFzg;
    int mFzgGerundet, mRaederFzgFarbe, mAntialiasing, mMuster, mBmpScaling;
    int mTextFontSize, mTextAlign, mAgiScaling, mLinksVerkehr;
    int mDiagrammGitter, mOrdner, mBeziffern, mASEinrastend;
    LONGLONG mDiagrammLinienstaerke;
    int mFzgAufhellen;
    int mBremslichtZeichnen, mStrahlenBremslicht;
    LONGLONG mStrahlenlaenge, mPfeileLang, mPfeileBreit;
    int mBemassen, mSchriftgroesse;
    double mBreiteMittellinie;
    int mLayoutDruck;
    LONGLONG mSplineDicke;
    int mSplineart;
    LONGLONG mLinieDicke;
    int mLinieart;
    COLORREF mFzgFarben[16];
    COLORREF mRGBReifenVG, mRGBReifenBG;
    CString mFontSizeText[3];

    // Controls: the lists the page fills itself and the colour buttons.
    CComboBox mFontSizeBoxes[3];
    CComboBox mVehicleBox;
    CComboBox mWidthUnitBoxes[2];
    CComboBox mTextAlignBox;
    CGridTypeComboBox mMusterBox;
    CColorBtn mPaletteButtons[kPaletteButtons];
    CColorBtn mCurrentButton;
    CColorBtn mSecondButton;

    // Colour state.
    int mSelectedVehicle = -1;
    int mVehicleMode = 1;
    int mTyreMode = 0;
    int mColorModified = 0;
    COLORREF mCurrentColor = 0;
    COLORREF mSecondColor = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void SaveControls(int vehicleBefore);
    void BroadcastAllVehicles();
    // The active movie view's path line of vehicle n takes the colour and the view is redrawn at once.
    void RecolourPathLine(int n, COLORREF color);
    void ShowColors();
    // Puts the new text sizes and alignment into the master attributes of the drawing classes.
    void ApplyMasterAttributes(bool arrowsLong, bool arrowsHigh, bool dimensions, bool fontSize, bool textSize,
                               bool align);
};
