// A text inside a rectangle: diagram titles, the report field of a diagram page and the vehicle entries of its
// title block. The text is drawn upright on the device. With scale-to-fit on (the paint attribute's flag) its height
// follows the rectangle (font scale x the rectangle's height); otherwise it has the paint attribute's font size in
// points. The paint attribute's alignment bits place it: 0 left, 1 centred, 2 right; vertically it is centred.
#pragma once

#include "platform/kesmv/mv_rectangle.h"

#include <functional>

class CMvLabel;

// Called after the user changed the label's text.
using MvLabelTextCallback = std::function<void(CMvLabel*, const CString&)>;

class CMvLabel : public CMvRectangle
{
    DECLARE_SERIAL(CMvLabel)
public:
    CMvLabel();
    CMvLabel(CKesData* pData, const char* name);

    // Sets the text; with bByUser the text-changed callback runs when the text differs.
    void SetText(const char* text, bool bByUser = false);
    const CString& GetText() const { return mText; }
    void SetTextChangedCallback(MvLabelTextCallback callback) { mOnTextChanged = std::move(callback); }

    void SetFontName(const char* name) { mFontName = name, Invalidate(); }
    const CString& GetFontName() const { return mFontName; }
    // Share of the rectangle's height that a scaled text takes.
    void SetFontScale(double scale) { mFontScale = scale; }
    double GetFontScale() const { return mFontScale; }
    void SetFontSize(double points) { GetPaintAttr().SetFontSize(points), Invalidate(); }
    double GetFontSize() const { return GetPaintAttr().GetFontSize(); }
    // The font size the label had before the last change of size by the user.
    void SetLastFontSize(double points) { mLastFontSize = points; }
    double GetLastFontSize() const { return mLastFontSize; }
    void SetBold(bool bold) { mBold = bold; }
    bool IsBold() const { return mBold; }
    // A fixed-size label keeps its font size when the page is scaled.
    void SetFixedSize(bool fixed) { mFixedSize = fixed; }
    bool IsFixedSize() const { return mFixedSize; }
    // A label of the page's layout, as opposed to a free text; set on diagram titles and report fields.
    void SetLayoutLabel(bool on) { mLayoutLabel = on; }
    bool IsLayoutLabel() const { return mLayoutLabel; }

    // Height in device pixels of the text as it is drawn.
    double TextPixelHeight(const CMvDC& dc) const;
    // Width in device pixels of the text as it is drawn.
    double MeasureTextWidth(const CMvDC& dc) const;

    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

protected:
    // The colour of the text; the base takes the outline colour.
    virtual COLORREF TextColor() const { return GetDrawFgColor(); }
    // The text to draw.
    virtual CString DisplayText() const { return mText; }

private:
    CString mText;
    CString mFontName;
    double mFontScale = 1.0;
    double mLastFontSize = 10.0;
    bool mBold = false;
    bool mFixedSize = false;
    bool mLayoutLabel = false;
    MvLabelTextCallback mOnTextChanged;
};

// The entry of vehicle n in a diagram's title block: the word it was given and the vehicle's number ("Fzg 3"), in
// the vehicle's colour.
class CMvFzgLabel : public CMvLabel
{
    DECLARE_SERIAL(CMvFzgLabel)
public:
    CMvFzgLabel() = default;
    CMvFzgLabel(CKesData* pData, int nFzg, const char* word);

    int GetFzgNr() const { return mFzg; }
    void Serialize(CArchive& ar) override;

protected:
    COLORREF TextColor() const override;

private:
    int mFzg = 0;
};
