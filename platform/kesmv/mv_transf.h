// Placement of a scene object inside its parent: scale first, then rotation, then the origin.
// Scene lengths are centimetres and angles radians; y grows upwards.
#pragma once

#include "platform/mfc/archive.h"

struct MvPoint
{
    double x = 0.0;
    double y = 0.0;
    bool operator==(const MvPoint& o) const { return x == o.x && y == o.y; }
};

// p turned by `radians` about the origin (counter-clockwise with y upwards).
MvPoint Rotated(MvPoint p, double radians);
// The point `length` away from the origin in the direction `radians` (from the x axis, counter-clockwise).
MvPoint Polar(double length, double radians);

// An axis-aligned extent with y upwards: top is the larger y. An empty extent has left > right.
struct MvRect
{
    double left = 1.0;
    double top = -1.0;
    double right = -1.0;
    double bottom = 1.0;

    static MvRect Make(double l, double t, double r, double b) { return MvRect{l, t, r, b}; }
    bool IsEmpty() const { return left > right || bottom > top; }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    void Include(MvPoint p);
    void Include(const MvRect& r);
    bool Contains(MvPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

class CMvTransf
{
public:
    CMvTransf() = default;
    CMvTransf(MvPoint origin, double rotation, double scaleX = 1.0, double scaleY = 1.0);

    void SetOrigin(MvPoint origin) { mOrigin = origin; }
    void SetOrigin(double x, double y) { mOrigin = MvPoint{x, y}; }
    MvPoint GetOrigin() const { return mOrigin; }
    void SetRotation(double radians) { mRotation = radians; }
    double GetRotation() const { return mRotation; }
    void SetScale(double sx, double sy) { mScaleX = sx, mScaleY = sy; }
    MvPoint GetScale() const { return MvPoint{mScaleX, mScaleY}; }
    void Reset() { *this = CMvTransf(); }

    // Parent coordinates of a point given in this placement's own coordinates.
    MvPoint DirectTransf(MvPoint p) const;
    // The reverse of DirectTransf; a zero scale maps everything onto the origin.
    MvPoint InverseTransf(MvPoint p) const;
    // The extent, in parent coordinates, of the four corners of a local extent.
    MvRect MapRects(const MvRect& local) const;
    // This placement followed by the parent's: exact for uniform parent scales, which is what scenes use.
    CMvTransf Combined(const CMvTransf& parent) const;

    void Serialize(CArchive& ar);
    bool operator==(const CMvTransf& o) const;

private:
    MvPoint mOrigin;
    double mRotation = 0.0;
    double mScaleX = 1.0;
    double mScaleY = 1.0;
};
