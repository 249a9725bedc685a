// Vesk::Video::Factory: the engine's registry of video renderer classes. The engine creates its video renderer
// through it by class name, and the application and its add-ons register further classes on it (see
// class_factory.h). The renderer classes themselves belong to the renderer subsystem.
#pragma once

#include "engine/core/back_end_choice.h"
#include "engine/core/back_end_factory.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
VESK_CORE_BACK_END_REGISTRY(IRenderer, Renderer, VideoRendererChoice)
} // namespace Vesk::Video
