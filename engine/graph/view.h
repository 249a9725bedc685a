// Vesk::Graph::View: the node of a view, the rectangle of a render target that cameras draw into: the screen, or the
// frame buffer it names. Its rectangle lies inside the target by four mask edges, each an anchor (an edge or the
// centre of the target) and a pixel offset from it; with no offsets the view covers the whole target. At Init it
// creates one video view with its depth order, frame buffer and rectangle; it hands a new rectangle over whenever
// the target's size changes.
//
// The size of the screen is handed to the view by whoever owns the output surface (SetTargetSize); a frame buffer
// gives its own size.
//
// Ownership: the node owns its video view; the frame buffer's video object stays the frame-buffer node's.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_frame_buffer.h"
#include "engine/graph/i_view.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Audio
{
class IObject;
class IView;
} // namespace Vesk::Audio

namespace Vesk::Graph
{
// One edge of a rectangle inside a range: the anchor's position plus the offset. UNDEFINED anchors count as the
// range's low end. Edges lie within 2^29 pixels of the origin: one further out is placed at that limit.
SInt32 PlaceEdge(IEnums::AlignmentX anchor, SInt32 offset, SInt32 low, SInt32 high);
SInt32 PlaceEdge(IEnums::AlignmentY anchor, SInt32 offset, SInt32 low, SInt32 high);

class View : public Node, public IView
{
public:
    explicit View(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Video::IView* GetViewObject() const override { return mVideoView; }
    Audio::IView* GetAudioViewObject(UInt32) const override { return mAudioView; }
    SInt32 GetScreenRectLeft() const override { return mRect[0]; }
    SInt32 GetScreenRectRight() const override { return mRect[1]; }
    SInt32 GetScreenRectBottom() const override { return mRect[2]; }
    SInt32 GetScreenRectTop() const override { return mRect[3]; }

    // The size of the screen in pixels, for a view without a frame buffer. Until an owner hands one over, the view
    // follows the display size of the application configuration.
    void SetTargetSize(UInt32 sizeX, UInt32 sizeY);
    SInt32 GetDepthOrder() const { return mDepthOrder; }

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    void SetDefaults();
    // The audio view of the listeners tied to this view, when the engine has an audio renderer.
    Bool InitAudioView(IInitTracker* tracker);
    // Recomputes the rectangle from the target's size; true when it changed.
    Bool UpdateRect();
    // The video object of the frame buffer drawn into, as it is now; null for the screen.
    Video::IFrameBuffer* CurrentFrameBufferObject() const;
    // Takes the screen size from the application's display size unless SetTargetSize gave one.
    void FollowDisplaySize(ITracker* tracker);

    NodeTarget<IFrameBuffer, 0> mFrameBuffer;
    SInt32 mDepthOrder = 0;
    // Left, right, top, bottom.
    SInt32 mMaskCoords[4]{};
    IEnums::AlignmentX mLeftAnchor{};
    IEnums::AlignmentX mRightAnchor{};
    IEnums::AlignmentY mTopAnchor{};
    IEnums::AlignmentY mBottomAnchor{};
    Float mFieldOfViewX = 1.0f;
    Float mFieldOfViewY = 1.0f;
    IEnums::LengthMeasure mUnitMeasureX{};
    IEnums::LengthMeasure mUnitMeasureY{};
    UInt32 mScreenSizeX = 0;
    UInt32 mScreenSizeY = 0;
    Bool mTargetSizeGiven = false;
    // Left, right, bottom, top.
    SInt32 mRect[4]{};
    Video::IObject* mVideoObject = nullptr;
    Video::IView* mVideoView = nullptr;
    // The frame buffer's video object handed to the video view, followed in the output pass.
    Video::IFrameBuffer* mVideoFrameBuffer = nullptr;
    Audio::IObject* mAudioObject = nullptr;
    Audio::IView* mAudioView = nullptr;
};
} // namespace Vesk::Graph
