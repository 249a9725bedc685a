// Vesk::Video::Dx90::State: the Direct3D 9 renderer's cache of what is bound on the device: the base State and the
// few values that only the Direct3D 9 objects share (the current camera's matrices, whether a frame buffer object is
// the target, the winding of front faces, the viewport size in pixels). Vesk::Video::Dx90::View applies a view's
// rectangle as the device scissor rectangle.
//
// Rectangles of the engine are in pixels with the origin at the bottom left; with the viewport height H they become
// Direct3D's {left, H - top, right, H - bottom}.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/video/core/state.h"
#include "engine/video/core/view.h"
#include "engine/video/d3d9/renderer_context.h"

struct RECT;

namespace Vesk::Video::Dx90
{
class Renderer;

class State final : public Video::State
{
public:
    State(IVideoInterface* videoInterface, Renderer* renderer);

    // The base Reset, then the Direct3D 9 fields, and both depth biases of the device back to 0.
    void Reset() override;
    void ResetTextureUnits() override;

    // The engine rectangle (left, bottom, right, top; origin bottom left) as a Direct3D rectangle under the
    // current viewport height.
    RECT ToDeviceRect(const Rect& rect) const;

    Math::Matrix<Float> mCachedViewMatrix;
    Math::Matrix<Float> mCachedProjectionMatrix;
    Math::Matrix<Float> mCachedViewProjectionMatrix;
    Math::Vector<Float> mCachedCameraPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Bool mFrameBufferTarget = false;
    Bool mClockwiseFrontFaces = false;
    UInt32 mViewportPixelWidth = 0;
    UInt32 mViewportPixelHeight = 0;
    Bool mEmptyCamera = false;
    Bool mEmptyView = false;
    Renderer* mRenderer;
};

class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::View", base "Vesk::Video::View".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    // The view's rectangle becomes the State's view rectangle and the device scissor rectangle; the scissor test
    // goes on. A view of no width or height marks the State's view empty.
    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }

private:
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx90
