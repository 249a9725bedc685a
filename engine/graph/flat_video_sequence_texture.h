// Vesk::Graph::FlatVideoSequenceTexture: a flat texture whose surface is the current frame of a video. The one video
// source node it lists turns a video resource into a stream, which the node takes in its first logic step (and again
// after the source was replaced). The timeline at timeline unit 0 of the logic pass drives the stream: the logic step
// reads the timeline's run state and time, the output step moves the stream to that time and tells it when the
// timeline starts and stops, and a new frame is uploaded in the finish-output step; a change of the frame size
// re-creates the texture object there. With timeline stalling the node holds the timeline back while the stream has
// no frame ready. Sampling is always clamped and linear without mip maps; endless looping is not supported.
//
// Ownership: the node owns its video texture and its stream, which it closes and hands back to the source.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_video_sequence.h"
#include "engine/graph/i_video_source.h"
#include "engine/graph/texture.h"

namespace Vesk::Graph
{
class FlatVideoSequenceTexture : public SourcelessTexture, public IVideoSequence
{
public:
    static constexpr UInt32 kMaxSources = 256;

    explicit FlatVideoSequenceTexture(const IFactory* factory);
    ~FlatVideoSequenceTexture() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    // The texture operations a video texture does not offer.
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::FLAT; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }
    Bool SetPixelFormat(IEnums::PixelFormat format) override { return Texture::SetPixelFormat(format); }
    IEnums::PixelFormat GetPixelFormat() const override { return Texture::GetPixelFormat(); }

    // Prints "ID=%s, currently not supported" and refuses.
    Bool SetEndlessLoopEnabled(Bool enabled) override;
    Bool IsEndlessLoopEnabled() const override { return false; }
    Bool SetTimelineStallingEnabled(Bool enabled) override;
    Bool IsTimelineStallingEnabled() const override { return mTimelineStalling; }
    // The sum of the listed sources' durations; empty entries count nothing.
    Double GetDuration() const override;
    IGenericNodeTarget<IVideoSource>* GetVideoSourceTarget() override { return &mSources.GetTarget(); }
    const IGenericNodeTarget<IVideoSource>* GetVideoSourceTarget() const override { return &mSources.GetTarget(); }

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;
    // Closes the stream and hands it back to the source that made it, which deletes it.
    virtual void ReleaseStream();

    // The stream shown (null before the first logic step) and the playback state the node last read.
    IVideoStream* GetStream() const { return mStream; }
    UInt32 GetTimelineState() const { return mTimelineState; }
    Float GetTime() const { return mTime; }
    Bool IsStalled() const { return mStalled; }

protected:
    UInt32 GetLogicControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    // Takes a new stream from the first source and starts its playback state and time afresh.
    void RefreshStream();

    GroupMembers<IVideoSource, 0, kMaxSources> mSources;
    Bool mTimelineStalling = false;
    IVideoStream* mStream = nullptr;
    IVideoSource* mStreamSource = nullptr;
    UInt32 mTimelineState = 0;
    UInt32 mPreviousTimelineState = 0;
    Float mTime = -1.0f;
    Float mPreviousTime = -1.0f;
    UInt32 mStreamSizeX = 0;
    UInt32 mStreamSizeY = 0;
    Bool mStreamRefreshPending = true;
    Bool mStalled = false;
};
} // namespace Vesk::Graph
