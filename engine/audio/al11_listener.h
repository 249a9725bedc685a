// Vesk::Audio::Al11::Listener and View: the OpenAL listener, which hands its distance model, volume, position and
// orientation to OpenAL when the renderer activates it, and the view, which only keeps a depth order.
#pragma once

#include "engine/audio/i_view.h"
#include "engine/audio/listener_base.h"

namespace Vesk::Audio::Al11
{
class Listener final : public ListenerBase
{
public:
    using ListenerBase::ListenerBase;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    // The maximum distance is kept but not sent: OpenAL has no listener maximum.
    Bool Activate() override;
    Bool IsSupported() const override { return true; }
};

class View final : public ObjectKind<IView>
{
public:
    using ObjectKind::ObjectKind;
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool SetDepthOrder(SInt32 order) override;
    SInt32 GetDepthOrder() const override { return mDepthOrder; }

private:
    SInt32 mDepthOrder = 0;
};
} // namespace Vesk::Audio::Al11
