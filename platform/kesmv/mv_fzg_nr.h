// The number label of a vehicle: a text inside a rectangle of its own coordinates, drawn upright.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvFzgNr : public CMvObject
{
    DECLARE_SERIAL(CMvFzgNr)
public:
    CMvFzgNr() = default;
    // rect: the label's box in its own coordinates (left, top, right, bottom; y upwards).
    CMvFzgNr(CKesData* pData, int nFzg, const MvRect& rect, const char* name);

    int GetFzgNr() const { return mFzg; }
    void SetText(const char* text) { mText = text, Invalidate(); }
    const CString& GetText() const { return mText; }
    // Text height as a share of the box height.
    void SetFontScale(double scale) { mFontScale = scale; }
    double GetFontScale() const { return mFontScale; }
    const MvRect& GetRect() const { return mRect; }

    MvRect GetMaxRect() const override { return mRect; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    MvRect mRect = MvRect::Make(-100, 100, 100, -100);
    CString mText;
    double mFontScale = 1.0;
};
