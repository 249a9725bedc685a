// The ruler of a diagram: a line across the whole data range of its parent axes at the ruler's origin, horizontal
// (at the origin's y) or vertical (at the origin's x). It marks the current time.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvRuler : public CMvObject
{
    DECLARE_SERIAL(CMvRuler)
public:
    CMvRuler() = default;
    CMvRuler(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    void SetVertical(bool vertical) { mVertical = vertical, Invalidate(); }
    bool IsVertical() const { return mVertical; }

    // The line in the ruler's own coordinates over the parent axes' range; empty without axes.
    MvRect GetMaxRect() const override;
    // Dragged in the view: the scene distance is taken into the parent's units (the diagrams' pages and axes
    // scale x and y apart).
    void MoveBy(MvPoint sceneDelta, CMvView* pView) override { ShiftInParentUnits(sceneDelta); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    bool mVertical = false;
};
