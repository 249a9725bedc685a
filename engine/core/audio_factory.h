// Vesk::Audio::Factory: the engine's registry of audio renderer classes. The engine creates its audio renderer
// through it by class name, and the application and its add-ons register further classes on it (see
// class_factory.h). The renderer classes themselves belong to the audio module.
#pragma once

#include "engine/audio/i_renderer.h"
#include "engine/core/back_end_choice.h"
#include "engine/core/back_end_factory.h"

namespace Vesk::Audio
{
VESK_CORE_BACK_END_REGISTRY(IRenderer, Renderer, AudioRendererChoice)
} // namespace Vesk::Audio
