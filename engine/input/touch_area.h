// Vesk::Input::TouchArea: the settings every touch area shares (see engine/input/i_touch_objects.h), and
// Vesk::Input::PlanarTouchArea, the sized and placed extent of the rectangular and elliptic areas in the plane z = 0
// of their node's space. The face test and the mapping of a point onto the output coordinates are shared here.
#pragma once

#include "engine/input/i_touch_objects.h"

namespace Vesk::Input
{
class TouchArea : public ITouchArea
{
public:
    Bool SetActiveFaces(IEnums::PolygonFaces faces) override
    {
        mActiveFaces = faces;
        return true;
    }
    IEnums::PolygonFaces GetActiveFaces() const override { return mActiveFaces; }
    Bool SetCoords(Float left, Float bottom, Float right, Float top) override;
    Bool SetBottomLeft(Float left, Float bottom) override;
    Bool SetTopRight(Float right, Float top) override;
    Bool SetLeft(Float left) override;
    Bool SetBottom(Float bottom) override;
    Bool SetRight(Float right) override;
    Bool SetTop(Float top) override;
    Float GetLeft() const override { return mLeft; }
    Float GetBottom() const override { return mBottom; }
    Float GetRight() const override { return mRight; }
    Float GetTop() const override { return mTop; }
    Bool SetClipping(Bool clipping) override
    {
        mClipping = clipping;
        return true;
    }
    Bool GetClipping() const override { return mClipping; }
    void SetTouchable(Graph::ITouchable* touchable) override { mTouchable = touchable; }
    Graph::ITouchable* GetTouchable() const override { return mTouchable; }
    void SetMouseButton(SInt32 button) override { mMouseButton = button; }
    SInt32 GetMouseButton() const override { return mMouseButton; }
    void SetPassThrough(Bool passThrough) override { mPassThrough = passThrough; }
    Bool IsPassThrough() const override { return mPassThrough; }

protected:
    // Whether a ray starting at this z may touch the area from its side.
    Bool AcceptsSide(Float originZ) const;
    // Output coordinates of a point at (u, v) in units of the extent, -0.5..0.5 inside.
    Math::Vector<Float> MapToOutput(Float u, Float v) const;

private:
    IEnums::PolygonFaces mActiveFaces = IEnums::PolygonFaces::FRONT_ONLY;
    Float mLeft = -1.0f;
    Float mBottom = -1.0f;
    Float mRight = 1.0f;
    Float mTop = 1.0f;
    Bool mClipping = false;
    Graph::ITouchable* mTouchable = nullptr;
    SInt32 mMouseButton = 5;
    Bool mPassThrough = false;
};

class PlanarTouchArea : public TouchArea, public IPlane
{
public:
    Bool SetSize(Float x, Float y) override
    {
        mSizeX = x;
        mSizeY = y;
        return true;
    }
    Float GetSizeX() const override { return mSizeX; }
    Float GetSizeY() const override { return mSizeY; }
    Bool SetOrigin(Float x, Float y) override
    {
        mOriginX = x;
        mOriginY = y;
        return true;
    }
    Float GetOriginX() const override { return mOriginX; }
    Float GetOriginY() const override { return mOriginY; }

protected:
    // The point where the ray meets z = 0 (w 1) after the face test; false, writing nothing, when the ray comes
    // from an inactive side.
    Bool Intersect(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction,
                   Math::Vector<Float>& point) const;

    Float mSizeX = 1.0f;
    Float mSizeY = 1.0f;
    Float mOriginX = 0.0f;
    Float mOriginY = 0.0f;
};
} // namespace Vesk::Input
