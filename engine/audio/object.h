// Vesk::Audio::Object: the base of every audio object: its life cycle (Init, DeInit) and swapping (Suspend swaps
// out, Resume marks the object used in the current frame and swaps it back in). A back end's object class fills in
// the five hooks: CreateSelf and DestroySelf make and release its device resources, SuspendSelf and ResumeSelf do
// so when it is swapped, EvictSelf drops what a swapped object keeps.
//
// The base prints nothing: every failure is a false result that the creator reports. ObjectKind<Kind> joins the
// base with one kind's interface (IBuffer, IListener, IPlayable, IView) and answers the kind's GetObjectInterface.
//
// The flag word and the last used frame are plain fields: an object is configured and initialised on one graph
// thread at a time, and the renderer's own lists take the renderer's lock.
#pragma once

#include "engine/audio/i_object.h"
#include "engine/base/interface_access.h"

namespace Vesk::Audio
{
class Renderer;
class State;

class Object : public IObject
{
public:
    static constexpr UInt32 kFlagInitialized = 0x1;
    static constexpr UInt32 kFlagSwapped = 0x2;
    static constexpr UInt32 kFlagAutomaticSwapping = 0x100;
    static constexpr UInt32 kFlagManualSwapping = 0x200;

    // The renderer that creates the object; its frame state, when it has one, is taken from it.
    explicit Object(Renderer* renderer);

    static const ClassInfo& GetStaticClassInfo();
    void ResetToDefaults() override {}

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool SetSwapped(Bool swapped) override { return SetFlag(kFlagSwapped, swapped); }
    Bool SetAutomaticSwappingEnabled(Bool enable) override { return SetFlag(kFlagAutomaticSwapping, enable); }
    Bool SetManualSwappingEnabled(Bool enable) override { return SetFlag(kFlagManualSwapping, enable); }
    Bool Init() override;
    Bool DeInit() override;
    Bool Suspend() override;
    Bool Resume() override;
    Bool Evict() override;
    Bool Update() override { return true; }
    Bool IsInitialized() const override { return (mFlags & kFlagInitialized) != 0; }
    Bool IsSwapped() const override { return (mFlags & kFlagSwapped) != 0; }
    UInt32 GetLastUsedFrame() const override { return mLastUsedFrame; }

    virtual Bool CreateSelf() { return true; }
    virtual Bool DestroySelf() { return true; }
    virtual Bool SuspendSelf() { return true; }
    virtual Bool ResumeSelf() { return true; }
    virtual Bool EvictSelf() { return true; }

    UInt32 GetFlags() const { return mFlags; }
    Renderer* GetRenderer() const { return mRenderer; }
    State* GetState() const { return mState; }

private:
    Bool SetFlag(UInt32 flag, Bool set);

    UInt32 mFlags = 0;
    UInt32 mLastUsedFrame = 0;
    Renderer* mRenderer;
    State* mState;
};

template <class Kind> class ObjectKind : public Object, public Kind
{
public:
    using Object::Object;
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
};
} // namespace Vesk::Audio
