// A vehicle's curve in a diagram: a polyline in data units (child of the diagram's axes) with marks at its phase
// boundaries. The curve's placement shifts and mirrors it; the points stay as sampled.
#pragma once

#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

#include <vector>

// A mark of a curve: a point and the kind of the phase that ends there.
struct COrdner
{
    MvPoint pt;
    int phase = 0;
};

// Collects the sampled points of a curve before they become its path.
class CDrawSpline
{
public:
    // Node kinds of Add; 2 is a plain point of the line.
    static constexpr int kLineNode = 2;

    // Empties the spline; the two values are the initial capacity and its growth, kept for the caller's habit.
    void Reset(int initial, int growth);
    void Add(MvPoint p, int kind);
    int GetCount() const { return static_cast<int>(mPoints.size()); }
    const std::vector<MvPoint>& GetPoints() const { return mPoints; }
    // The points as a path: a move to the first and lines to the others.
    CPath ToPath() const;

private:
    std::vector<MvPoint> mPoints;
};

class CMvCurve : public CMvObject
{
    DECLARE_SERIAL(CMvCurve)
public:
    // Colour index of vehicle 0 in the document's colour table; vehicle n draws with index + n.
    static constexpr int kFzgColorIdx = static_cast<int>(KES_COLOR_FZG_FIRST);

    CMvCurve() = default;
    CMvCurve(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    void SetFzgNr(int n) { mFzg = n; }
    // The vehicle index, -1 when the curve belongs to no vehicle.
    int GetFzgNr() const { return mFzg; }
    void SetHasData(BYTE has) { mHasData = has; }
    BYTE GetHasData() const { return mHasData; }

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }
    void SetPath(const CPath& path) { mPath = path, Invalidate(); }
    void ClearPath() { mPath.Clear(), Invalidate(); }

    // The phase marks; the list grows in steps of `growth`.
    void ResetMarks(int growth);
    void AddMark(const COrdner& mark) { mMarks.push_back(mark); }
    const std::vector<COrdner>& GetMarks() const { return mMarks; }
    // Builds the drawn marks (small ticks across the line) from the mark list.
    void CreateMarks();
    int GetMarkGlyphCount() const { return static_cast<int>(mGlyphs.size()); }

    // Label font of the curve's vehicle number.
    void SetFontName(const char* name) { mFontName = name; }
    const CString& GetFontName() const { return mFontName; }

    // The colour the curve draws with: the vehicle colour of its colour index when it has one.
    COLORREF GetCurveColor() const;

    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    // Dragged in the view: the scene distance is taken into the parent's units (the diagrams' pages and axes
    // scale x and y apart).
    void MoveBy(MvPoint sceneDelta, CMvView* pView) override { ShiftInParentUnits(sceneDelta); }
    void Paint(CMvDC& dc) const override;
    // The marks as lines in world coordinates, for export.
    std::vector<std::pair<MvPoint, MvPoint>> GetWorldMarkLines() const;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = -1;
    BYTE mHasData = 0;
    CPath mPath;
    std::vector<COrdner> mMarks;
    std::vector<COrdner> mGlyphs;
    CString mFontName;
};
