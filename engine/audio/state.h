// Vesk::Audio::State: the frame state of a renderer that its objects share. The frame count grows by one per
// render step; an object resumed in a step remembers it as its last used frame, which is how idle objects are told
// apart from used ones. The null back end has none.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAudioInterface;
}

namespace Vesk::Audio
{
class State
{
public:
    explicit State(IAudioInterface* audioInterface) : mAudioInterface(audioInterface) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void BeginFrame() { ++mFrameCount; }
    virtual void EndFrame() {}
    virtual IAudioInterface* GetAudioInterface() const { return mAudioInterface; }

    UInt32 GetFrameCount() const { return mFrameCount; }

private:
    UInt32 mFrameCount = 0;
    IAudioInterface* mAudioInterface;
};
} // namespace Vesk::Audio
