// Vesk::Video::Object: the base of every video object. It gives all kinds one life cycle that the renderer and the
// scene graph drive alike on every back end: Init, Suspend and Resume, Evict, DeInit, with the bookkeeping of
// suspension registration and the suspended-object count. A back end fills the five native hooks; a kind base
// (Camera, Texture, VertexBuffer, ...) derives from Object and from its kind interface, in that order.
//
// The object keeps the renderer that created it and the renderer's render state cache; it owns neither. The owner
// calls DeInit before handing the object to the renderer's DestroyObject; the destructor releases nothing.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/video/i_object.h"

#include <type_traits>

namespace Vesk
{
class IMethodCall;
}

namespace Vesk::Video
{
class State;

// The create function of a video object class's record: an object of class T made with the renderer.
template <class T> IObject* NewObject(IRenderer* renderer)
{
    return new T(renderer);
}

// A video class's record (a back end defines its classes' records with VESK_VIDEO_BACK_END_RECORD), which
// GetClassInfo answers.
#define VESK_VIDEO_CLASS_RECORD                                                                                        \
    static const ClassInfo& GetStaticClassInfo();                                                                      \
    const ClassInfo& GetClassInfo() const override                                                                     \
    {                                                                                                                  \
        return GetStaticClassInfo();                                                                                   \
    }

// The members every kind base declares alike: its record (defined with VESK_VIDEO_KIND_BASE_RECORD), ResetToDefaults,
// and the object itself as the object interface that both Object and the kind interface ask for.
#define VESK_VIDEO_KIND_BASE                                                                                           \
    VESK_VIDEO_CLASS_RECORD                                                                                            \
    void ResetToDefaults() override;                                                                                   \
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

// A kind base's record, defined in its source: "Vesk::Video::<Class>", no create function (a back end makes the
// objects), based on Object's record, no tables.
#define VESK_VIDEO_KIND_BASE_RECORD(Class)                                                                             \
    const IObject::ClassInfo& Class::GetStaticClassInfo()                                                              \
    {                                                                                                                  \
        static const ClassInfo record("Vesk::Video::" #Class, nullptr, &Object::GetStaticClassInfo(), nullptr,         \
                                      nullptr);                                                                        \
        return record;                                                                                                 \
    }

// A back end's record of one of its classes, defined in the back end's namespace: "Vesk::Video::<BackEnd>::<Class>",
// made by NewObject<Class>, based on the record of Base (the kind base or another class of the back end), no tables.
#define VESK_VIDEO_BACK_END_RECORD(BackEnd, Class, Base)                                                               \
    const IObject::ClassInfo& Class::GetStaticClassInfo()                                                              \
    {                                                                                                                  \
        static const ClassInfo record("Vesk::Video::" #BackEnd "::" #Class, &NewObject<Class>,                         \
                                      &Base::GetStaticClassInfo(), nullptr, nullptr);                                  \
        return record;                                                                                                 \
    }

class Object : public IObject
{
public:
    static constexpr UInt32 kFlagInitialized = 0x1;
    static constexpr UInt32 kFlagSuspended = 0x2;
    static constexpr UInt32 kFlagAutomaticallySuspendable = 0x100;
    static constexpr UInt32 kFlagManuallySuspendable = 0x200;

    explicit Object(IRenderer* renderer);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Record "Vesk::Video::Object": no create function, no base record, no tables.
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;
    // Video objects have no properties to reset.
    void ResetToDefaults() override;

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool SetSuspended(Bool suspended) override;
    Bool SetAutomaticallySuspendable(Bool suspendable) override;
    Bool SetManuallySuspendable(Bool suspendable) override;
    Bool Init() override;
    Bool DeInit() override;
    Bool Suspend() override;
    Bool Resume() override;
    Bool Evict() override;
    Bool Update(Float time) override;
    Bool IsInitialized() const override { return (mFlags & kFlagInitialized) != 0; }
    Bool IsSuspended() const override { return (mFlags & kFlagSuspended) != 0; }
    UInt32 GetLastUsedFrame() const override { return mLastUsedFrame; }

    IRenderer* GetRenderer() const { return mRenderer; }
    State* GetState() const { return mState; }

protected:
    // Native hooks, true in the base: make, destroy, release while suspended, bring back, and drop what a suspended
    // object still keeps.
    virtual Bool CreateSelf();
    virtual Bool DestroySelf();
    virtual Bool SuspendSelf();
    virtual Bool ResumeSelf();
    virtual Bool EvictSelf();

    // Hands the call to the renderer's render-thread invocation; back ends run native work of Init and DeInit
    // called on the loader thread through it.
    Bool InvokeOnRenderThread(IMethodCall* call, Bool defer);

    // A setting the native object is built from at Init: stored, and true, only while the object is not initialised.
    template <class T> Bool SetBeforeInit(T& setting, T value)
    {
        if (IsInitialized())
        {
            return false;
        }
        setting = value;
        return true;
    }

    // Init and DeInit of a kind that holds one of the renderer's signatures (index and vertex buffers, indices,
    // vertices, constants): Init takes the signature before Object::Init and gives it back when that fails; DeInit
    // of an initialised object gives it back before Object::DeInit.
    template <class Kind>
    Bool InitWithSignature(std::type_identity_t<Kind>* self, UInt32& signatureId, UInt32 (IRenderer::*acquire)(Kind*),
                           Bool (IRenderer::*release)(Kind*))
    {
        signatureId = (mRenderer->*acquire)(self);
        if (!Object::Init())
        {
            (mRenderer->*release)(self);
            signatureId = 0;
            return false;
        }
        return true;
    }
    template <class Kind>
    Bool DeInitWithSignature(std::type_identity_t<Kind>* self, UInt32& signatureId, Bool (IRenderer::*release)(Kind*))
    {
        if (!IsInitialized())
        {
            return true;
        }
        (mRenderer->*release)(self);
        signatureId = 0;
        return Object::DeInit();
    }

private:
    Bool SetFlag(UInt32 flag, Bool value);

    UInt32 mFlags = 0;
    UInt32 mLastUsedFrame = 0;
    IRenderer* mRenderer;
    State* mState;
};
} // namespace Vesk::Video
