// A polyline in the scene (course lines, skid marks, outlines): one or more open segments of points in the
// object's own coordinates. New polylines take the arc master attributes, with the master font size for their
// labels, which the graphics settings set.
//
// Parameters along the line: p = k + f stands for the point at fraction f (0 to 1) of segment k (between points k
// and k + 1 of the whole point sequence); NearestPoint hands out the segment as k + 2, so that a caller adds its
// fraction and subtracts 2 to get back to p.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/path.h"

#include <vector>

class CMvPoly : public CMvObject
{
    DECLARE_SERIAL(CMvPoly)
public:
    explicit CMvPoly(CKesData* pData = nullptr, const char* name = "");

    // Points: all of them go; a new segment starts at p; p joins the last segment (the first point of an empty
    // line starts one).
    void RemoveAllPoints();
    void StartSegment(MvPoint p);
    void AppendPoint(MvPoint p);
    void AppendPoints(const std::vector<MvPoint>& points);
    // The line is complete for now: its drawing is brought up to date.
    void FinishPath() { Invalidate(); }
    // Closes the last segment into a polygon (an area such as an overlap), which is filled with the brush; the view
    // and the flag are the calling code's.
    void ClosePoly(CMvView* pView, int flag);
    // True when the last segment was closed into a polygon.
    bool IsClosed() const;
    // How the polygon shows in 3D: 0, 1 and 2 are areas of three looks, other values a row of models along the
    // outline; -1 until it is chosen. Stored from the record version 3.
    void SetAreaStyle(int style) { mAreaStyle = style; }
    int GetAreaStyle() const { return mAreaStyle; }
    // A surface is a closed area of the ground with its own friction coefficient (-1: none given); the collision
    // view hands surfaces to the document's global mesh. Stored with the scene.
    void SetSurface(bool surface) { mSurface = surface; }
    bool IsSurface() const { return mSurface; }
    void SetFriction(double friction) { mFriction = friction; }
    double GetFriction() const { return mFriction; }
    int GetPointCount() const { return mPath.GetNodeCount(); }
    MvPoint GetPoint(int index) const;
    // The point of the line at parameter p (see the header comment), clamped to the line's ends; the origin for a
    // line without points.
    MvPoint GetPositionFromTime(double p) const;
    // The point of the line nearest to q, searching from segment index - 2 on (index as NearestPoint hands it out,
    // 0 or 1 search from the start). On return: index = nearest segment + 2, m the nearest point on it, distance
    // its distance from q, u the fraction along the segment, not clamped at the line's far end (above 1 there).
    // False for a line with fewer than two points.
    bool NearestPoint(MvPoint q, int& index, MvPoint& m, double& distance, double& u) const;
    // The smoothed curve of the points is the polyline itself here; the call only refreshes the drawing.
    void UpdateBezierSpline(CMvView* pView) { Invalidate(); }
    const CPath& GetPath() const { return mPath; }

    void GetContours(std::vector<MvPoint>& points, std::vector<MvContour>& contours) const override
    {
        AppendPathContours(mPath, points, contours);
    }
    bool ShouldRenderAs2DObject() const override { return IsFlatIn3D(); }
    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

    inline static int MasterFontSize = 10;

private:
    CPath mPath;
    int mAreaStyle = -1;
    bool mSurface = false;
    double mFriction = -1.0;
};
