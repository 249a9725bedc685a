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
    // A label of fixed size draws its text at this many points whatever the box's size (0: it follows the box).
    // The diagrams set it on every update; it is not stored.
    void SetFixedFontSize(double points) { mFixedPoints = points > 0.0 ? points : 0.0; }
    double GetFixedFontSize() const { return mFixedPoints; }

    MvRect GetMaxRect() const override { return mRect; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    MvRect mRect = MvRect::Make(-100, 100, 100, -100);
    CString mText;
    double mFontScale = 1.0;
    double mFixedPoints = 0.0;
};
