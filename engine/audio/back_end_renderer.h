// Vesk::Audio::BackEndRenderer: what every audio back end's renderer class does the same way, written once. A back
// end's renderer derives from BackEndRenderer<itself> and names its record in `kClassName`; this gives it the class
// record (base: the shared renderer's record, create: a new renderer of the back end) and the routines that hand
// the record to the engine's audio factory.
#pragma once

#include "engine/audio/renderer.h"
#include "engine/core/audio_factory.h"

#include <new>

namespace Vesk::Audio
{
template <class Self> class BackEndRenderer : public Renderer
{
public:
    static const RendererClassInfo& GetStaticClassInfo()
    {
        static const RendererClassInfo info(Self::kClassName, &Create, &Renderer::GetStaticClassInfo(), nullptr,
                                            nullptr);
        return info;
    }
    const RendererClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    // Fills the renderer's slot in the audio factory's built-in class table; the factory's Init then registers it.
    // Called once before engine Init.
    static Bool BindBuiltInClass() { return Factory::BindBuiltInClass(GetStaticClassInfo()); }
    static Bool Register(IFactoryRegistry& registry) { return registry.RegisterClass(GetStaticClassInfo()); }
    static Bool Unregister(IFactoryRegistry& registry) { return registry.UnregisterClass(GetStaticClassInfo()); }

private:
    static IRenderer* Create() { return new (std::nothrow) Self(); }
};
} // namespace Vesk::Audio
