#include "platform/kesmv/mv_paint_attr.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/mfc/controls.h"

CMvPaintAttr CMvPaintAttr::m_ArcMasterAttr;
CMvPaintAttr CMvPaintAttr::m_DimMasterAttr;
CMvPaintAttr CMvPaintAttr::m_TextMasterAttr;
CMvPaintAttr CMvPaintAttr::m_BeschriftenMasterAttr;

void CMvPaintAttr::FillFontSizeComboBox(CComboBox& box)
{
    static const char* const sizes[] = {"3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14",
                                        "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
    box.ResetContent();
    for (const char* size : sizes)
    {
        box.AddString(size);
    }
}

void CMvPaintAttr::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(mFgColor) << static_cast<DWORD>(mBgColor) << static_cast<LONG>(mFgColorIdx)
           << static_cast<LONG>(mPenWidth) << mWidthCm << static_cast<LONG>(mPenStyle) << static_cast<LONG>(mBrushStyle)
           << static_cast<LONG>(mHatch) << mUseAlpha << static_cast<LONG>(mAlpha) << mFontSize
           << static_cast<LONG>(mAlign) << mScaleToFit;
        return;
    }
    DWORD fg = 0;
    DWORD bg = 0;
    LONG idx = 0, pen = 0, penStyle = 0, brush = 0, hatch = 0, alpha = 0, align = 0;
    double widthCm = 0.0;
    double fontSize = 0.0;
    bool useAlpha = false;
    bool fit = false;
    ar >> fg >> bg >> idx >> pen >> widthCm >> penStyle >> brush >> hatch >> useAlpha >> alpha >> fontSize >> align >>
        fit;
    MvArchive::RequireFinite(ar, {widthCm, fontSize});
    mFgColor = fg & 0xFFFFFF;
    mBgColor = bg & 0xFFFFFF;
    mFgColorIdx = static_cast<int>(idx);
    SetPenWidth(static_cast<int>(pen));
    SetWidthcm(widthCm);
    mPenStyle = static_cast<int>(penStyle);
    mBrushStyle = static_cast<int>(brush);
    mHatch = static_cast<int>(hatch);
    SetAlpha(useAlpha, static_cast<int>(alpha));
    mFontSize = fontSize;
    mAlign = static_cast<int>(align);
    mScaleToFit = fit;
}

bool CMvPaintAttr::operator==(const CMvPaintAttr& o) const
{
    return mFgColor == o.mFgColor && mBgColor == o.mBgColor && mFgColorIdx == o.mFgColorIdx &&
           mPenWidth == o.mPenWidth && mWidthCm == o.mWidthCm && mPenStyle == o.mPenStyle &&
           mBrushStyle == o.mBrushStyle && mHatch == o.mHatch && mUseAlpha == o.mUseAlpha && mAlpha == o.mAlpha &&
           mFontSize == o.mFontSize && mAlign == o.mAlign && mScaleToFit == o.mScaleToFit;
}
