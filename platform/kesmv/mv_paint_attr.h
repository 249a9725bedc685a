// How a scene object is drawn: outline (foreground) and fill (background) colours, pen and brush,
// and the text settings of labels. Colours are 0x00BBGGRR values.
#pragma once

#include "platform/mfc/archive.h"

class CComboBox;

class CMvPaintAttr
{
public:
    enum PenStyle : int
    {
        PenSolid = 0,
        PenDash = 1,
        PenDot = 2,
        PenDashDot = 3,
        PenNull = 5,
    };
    enum BrushStyle : int
    {
        BrushSolid = 0,
        BrushNull = 1,
        BrushHatched = 2,
    };
    // Foreground colour index that means "the colour of the parent object".
    static constexpr int kParentColorIdx = -1;

    void SetFgRGBColor(COLORREF c) { mFgColor = c, mFgColorIdx = 0; }
    COLORREF GetFgRGBColor() const { return mFgColor; }
    void SetBgRGBColor(COLORREF c) { mBgColor = c; }
    COLORREF GetBgRGBColor() const { return mBgColor; }
    // 0 uses the own foreground colour, kParentColorIdx the parent's.
    void SetFgColorIdx(int idx) { mFgColorIdx = idx; }
    int GetFgColorIdx() const { return mFgColorIdx; }

    void SetPenWidth(int pixels) { mPenWidth = pixels < 0 ? 0 : pixels; }
    int GetPenWidth() const { return mPenWidth; }
    // Pen width in scene centimetres; 0 draws with the pixel width whatever the zoom.
    void SetWidthcm(double cm) { mWidthCm = cm < 0.0 ? 0.0 : cm; }
    double GetWidthcm() const { return mWidthCm; }
    void SetPenStyle(int style) { mPenStyle = style; }
    int GetPenStyle() const { return mPenStyle; }
    void SetBrushStyle(int style, int hatch = 0) { mBrushStyle = style, mHatch = hatch; }
    int GetBrushStyle() const { return mBrushStyle; }
    int GetHatch() const { return mHatch; }
    void SetAlpha(bool use, int value) { mUseAlpha = use, mAlpha = value < 0 ? 0 : (value > 255 ? 255 : value); }
    bool GetUseAlpha() const { return mUseAlpha; }
    int GetAlphaVal() const { return mAlpha; }

    void SetFontSize(double points) { mFontSize = points; }
    double GetFontSize() const { return mFontSize; }
    void SetAlign(int align) { mAlign = align; }
    int GetAlign() const { return mAlign; }
    void SetScaleToFit(bool on) { mScaleToFit = on; }
    bool GetScaleToFit() const { return mScaleToFit; }

    void Serialize(CArchive& ar);
    bool operator==(const CMvPaintAttr& o) const;

    // The attributes new objects of a kind start with; the settings set them, and they stay until changed.
    static CMvPaintAttr m_ArcMasterAttr;
    static CMvPaintAttr m_DimMasterAttr;
    static CMvPaintAttr m_TextMasterAttr;
    static CMvPaintAttr m_BeschriftenMasterAttr;
    // Alignment bits of GetAlign: the two lowest (0 left, 1 centre, 2 right).
    static constexpr int kAlignMask = 0x3;

    // Fills a combo box with the font sizes offered for texts (points, as text).
    static void FillFontSizeComboBox(CComboBox& box);

private:
    COLORREF mFgColor = 0x000000;
    COLORREF mBgColor = 0xFFFFFF;
    int mFgColorIdx = 0;
    int mPenWidth = 1;
    double mWidthCm = 0.0;
    int mPenStyle = PenSolid;
    int mBrushStyle = BrushNull;
    int mHatch = 0;
    bool mUseAlpha = false;
    int mAlpha = 255;
    double mFontSize = 10.0;
    int mAlign = 0;
    bool mScaleToFit = true;
};
