// Vesk::Video::State: the renderer's cache of what is currently bound on the device, with the frame counter that
// drives the suspension of idle objects. Every back end derives its own and extends Reset; the renderer returns it
// from GetState and every video object keeps a pointer to it.
//
// The fields are a plain record that the back end, its objects and the renderer read and write directly while they
// draw, on the render thread only.
#pragma once

#include "engine/base/array.h"
#include "engine/base/types.h"

namespace Vesk
{
class IVideoInterface;
} // namespace Vesk

namespace Vesk::Math
{
template <typename T> class Matrix;
template <typename T> class Vector;
} // namespace Vesk::Math

namespace Vesk::Video
{
class IBone;
class ICamera;
class IConstants;
class ILight;
class IMaterial;
class IProgram;
class ITexture;
class IVertices;

class State
{
public:
    static constexpr UInt32 kMaxTextureUnits = 8;
    static constexpr UInt32 kMaxLights = 4;
    static constexpr UInt32 kMaxBones = 64;
    static constexpr UInt32 kMaxTextureUnitRecords = 16;
    // The cached mask value that matches no mask, so that the next material sends its masks.
    static constexpr UInt32 kUndefinedMask = 0x80000000u;

    // Last values that a material sent to the device, one word per setting, as the IEnums values.
    struct RenderStateCache
    {
        UInt32 mVisibleFaces = 0;
        UInt32 mColorBufferMode = 0;
        UInt32 mColorBufferMask = 0;
        UInt32 mDepthBufferMode = 0;
        UInt32 mDepthBufferMask = 0;
        UInt32 mDepthTestFunction = 0;
        UInt32 mStencilBufferMode = 0;
        UInt32 mStencilWriteMask = 0;
        // Front, then back.
        UInt32 mStencilTestFunction[2] = {0, 0};
        SInt32 mStencilReference[2] = {-1, -1};
        UInt32 mStencilTestMask[2] = {0, 0};
        UInt32 mStencilFailAction[2] = {0, 0};
        UInt32 mStencilDepthFailAction[2] = {0, 0};
        UInt32 mStencilPassAction[2] = {0, 0};
        UInt32 mBlendMode = 0;
        // Source colour, source alpha, destination colour, destination alpha.
        UInt32 mBlendFunctions[4] = {0, 0, 0, 0};
        // Colour, alpha.
        UInt32 mBlendEquations[2] = {0, 0};

        // Everything unknown: the masks undefined, the references -1, every other word 0.
        void Reset();
        // The three buffer modes 0 and their masks undefined, so that the next material sends them again (before
        // drawing into the default frame buffer).
        void ResetBufferMasks();
    };

    // A texture unit as the OpenGL back ends bind it.
    struct TextureUnitRecord
    {
        const void* mTexture = nullptr;
        const void* mSampler = nullptr;
        const void* mTarget = nullptr;
        UInt32 mValue = 0;
        Bool mBound = false;
    };

    // Rectangles in pixels, origin bottom left.
    struct Rect
    {
        // No width or no height: nothing inside it is drawn.
        Bool IsEmpty() const { return mRight == mLeft || mTop == mBottom; }

        SInt32 mLeft = 0;
        SInt32 mBottom = 0;
        SInt32 mRight = 0;
        SInt32 mTop = 0;
    };

    explicit State(IVideoInterface* videoInterface);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State();

    // Clears what is bound at the start of a render pass and advances the frame counter by one.
    virtual void Reset();
    // Unbinds the texture-unit records and the sampler slots.
    virtual void ResetTextureUnits();
    // The host's platform video interface given at construction; not owned.
    virtual IVideoInterface* GetVideoInterface() const;

    UInt32 GetFrameCounter() const { return mFrameCounter; }
    // The viewport size and its reciprocals (0 for a size of 0), which programs read.
    void SetViewportSize(UInt32 width, UInt32 height);
    // The light rectangle from a light's screen bounds (left, bottom, right, top from -1 to 1) on a display of the
    // size, each edge truncated to whole pixels and clamped into the camera rectangle; the rectangle becomes valid.
    void SetLightRect(const Math::Vector<Float>& bounds, UInt32 width, UInt32 height);
    // The camera's screen rectangle clamped into the view rectangle as the camera rectangle; a camera outside the
    // view gets an empty rectangle rather than an inverted one. True when the camera rectangle is empty.
    Bool ClampCameraRect(const Rect& screen);

    // Viewport: position and size as written by the back end, and the size as Floats with reciprocals.
    UInt32 mViewportWords[4] = {0, 0, 0, 0};
    Float mViewportWidth = 0;
    Float mViewportHeight = 0;
    Float mViewportInverseWidth = 0;
    Float mViewportInverseHeight = 0;

    const Math::Matrix<Float>* mCurrentModelTransform = nullptr;
    const Math::Matrix<Float>* mCurrentTargetTransform = nullptr;
    ICamera* mCurrentCamera = nullptr;
    IVertices* mCurrentVertices = nullptr;
    IMaterial* mCurrentMaterial = nullptr;
    IConstants* mCurrentConstants = nullptr;
    IProgram* mCurrentProgram = nullptr;
    ITexture* mCurrentTextures[kMaxTextureUnits] = {};
    ILight* mCurrentLights[kMaxLights] = {};
    IBone* mCurrentBones[kMaxBones] = {};

    ICamera* mPreviousCamera = nullptr;
    IVertices* mPreviousVertices = nullptr;
    IMaterial* mPreviousMaterial = nullptr;
    IConstants* mPreviousConstants = nullptr;
    IProgram* mPreviousProgram = nullptr;
    ITexture* mPreviousTextures[kMaxTextureUnits] = {};
    ILight* mPreviousLights[kMaxLights] = {};
    // Not cleared by Reset: nothing reads it across passes.
    IBone* mPreviousBones[kMaxBones] = {};

    // The draw step enables an item's textures and lights and disables those from the item's count up to these.
    UInt32 mNumberOfEnabledTextureUnits = 0;
    UInt32 mNumberOfEnabledLights = 0;
    UInt32 mFurtherWords[2] = {0, 0};
    UInt32 mTextureUnitWords[4][kMaxTextureUnits] = {};

    // The bound native index buffer of the OpenGL back ends.
    SInt32 mNativeBinding[2] = {-1, -1};
    UInt32 mNativeBindingWords[2] = {0, 0};

    Array<UInt32> mFurtherSamplers;
    UInt32 mNumberOfBoundSamplers = 0;
    Array<SInt32> mSamplerSlots;
    TextureUnitRecord mTextureUnits[kMaxTextureUnitRecords];

    RenderStateCache mRenderStates;

    Rect mViewRect;
    // The camera's rectangle clamped to the view rectangle.
    Rect mCameraRect;
    // The current light's screen area clamped to the camera rectangle.
    Rect mLightRect;
    Bool mLightRectValid = false;
    // True while the device scissor holds the light rectangle rather than the camera (or view) rectangle.
    Bool mLightScissorActive = false;
    Bool mScissorEmpty = false;
    // Variable, then constant.
    Float mDepthOffsets[2] = {0, 0};

private:
    UInt32 mFrameCounter = 0;
    IVideoInterface* mVideoInterface;
};
} // namespace Vesk::Video
