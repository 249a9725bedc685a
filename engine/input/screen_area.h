// Vesk::Input::ScreenArea: a rectangle in screen coordinates (defaults -1, -1, 1, 1): the part of the screen that a
// view or frame buffer shows, to which the touchable handler relates the pointer.
#pragma once

#include "engine/input/i_screen_area.h"

namespace Vesk::Input
{
class ScreenArea final : public IScreenArea
{
public:
    Bool SetCoords(Float left, Float bottom, Float right, Float top) override
    {
        mLeft = left;
        mBottom = bottom;
        mRight = right;
        mTop = top;
        return true;
    }
    Bool SetBottomLeft(Float left, Float bottom) override
    {
        mLeft = left;
        mBottom = bottom;
        return true;
    }
    Bool SetTopRight(Float right, Float top) override
    {
        mRight = right;
        mTop = top;
        return true;
    }
    Bool SetLeft(Float left) override
    {
        mLeft = left;
        return true;
    }
    Bool SetBottom(Float bottom) override
    {
        mBottom = bottom;
        return true;
    }
    Bool SetRight(Float right) override
    {
        mRight = right;
        return true;
    }
    Bool SetTop(Float top) override
    {
        mTop = top;
        return true;
    }
    Float GetLeft() const override { return mLeft; }
    Float GetBottom() const override { return mBottom; }
    Float GetRight() const override { return mRight; }
    Float GetTop() const override { return mTop; }

private:
    Float mLeft = -1.0f;
    Float mBottom = -1.0f;
    Float mRight = 1.0f;
    Float mTop = 1.0f;
};
} // namespace Vesk::Input
