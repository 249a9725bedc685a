// A rectangle of the scene, given by two corners in its own coordinates. The diagrams use it for frames and
// bands (title block, traffic lights); labels derive from it and put their text inside it.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvRectangle : public CMvObject
{
    DECLARE_SERIAL(CMvRectangle)
public:
    CMvRectangle() = default;
    CMvRectangle(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    // The rectangle from two corners (left, top) and (right, bottom) in any order; its path becomes the closed
    // outline through the four corners, starting at (left, top).
    void SetRect(double left, double top, double right, double bottom);
    // The rectangle as given (not ordered).
    double GetLeft() const { return mLeft; }
    double GetTop() const { return mTop; }
    double GetRight() const { return mRight; }
    double GetBottom() const { return mBottom; }
    // Empties the outline; the object draws nothing until SetRect.
    void ClearPath();
    const CPath& GetPath() const { return mPath; }
    CPath& GetPath() { return mPath; }
    void SetPath(const CPath& path) { mPath = path; }

    // Draw shapes of a rectangle that is sized by a mark rather than by its corners, centred on the origin: a box
    // whose length and width (centimetres) are x and y of the first node of kind CPath::MARK, or an ellipse whose
    // two half axes they are.
    enum DrawShape : int
    {
        ShapeCorners = 0,
        ShapeBox = 13,
        ShapeEllipse = 14,
    };
    // Turns the rectangle into a sized shape of sx by sy centimetres; other shapes go back to the corners.
    void SetShape(int shape, double sx, double sy);
    int GetDrawShape() const { return mDrawShape; }
    // The size of a sized shape (zero when its path holds no size mark).
    MvPoint GetShapeSize() const;
    // Resizes a sized shape to sx by sy centimetres; nothing when its path holds no size mark.
    void SetShapeSize(double sx, double sy);

    // The roof of a house in 3D: whether it has one (1) and its length, width and height in metres (all 0: sized
    // from the house). Stored from the record version 3.
    void SetRoof(int flag, double length, double width, double height)
    {
        mRoofFlag = flag, mRoofLength = length, mRoofWidth = width, mRoofHeight = height;
    }
    int GetRoofFlag() const { return mRoofFlag; }
    double GetRoofLength() const { return mRoofLength; }
    double GetRoofWidth() const { return mRoofWidth; }
    double GetRoofHeight() const { return mRoofHeight; }

    void GetContours(std::vector<MvPoint>& points, std::vector<MvContour>& contours) const override
    {
        AppendPathContours(mPath, points, contours);
    }
    bool ShouldRenderAs2DObject() const override { return IsFlatIn3D(); }
    MvRect GetMaxRect() const override;
    // Dragged in the view: the scene distance is taken into the parent's units (the diagrams' pages and axes
    // scale x and y apart).
    void MoveBy(MvPoint sceneDelta, CMvView* pView) override { ShiftInParentUnits(sceneDelta); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    double mLeft = 0.0;
    double mTop = 0.0;
    double mRight = 0.0;
    double mBottom = 0.0;
    int mDrawShape = ShapeCorners;
    CPath mPath;
    int mRoofFlag = 0;
    double mRoofLength = 0.0;
    double mRoofWidth = 0.0;
    double mRoofHeight = 0.0;
};
