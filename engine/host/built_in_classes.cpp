#include "engine/host/built_in_classes.h"

#include "engine/audio/al11_renderer.h"
#include "engine/audio/dummy_renderer.h"
#include "engine/audio/graph/audio_classes.h"
#include "engine/graph/base_classes.h"
#include "engine/imaging/image_codecs.h"
#include "engine/importers/importer_classes.h"
#include "engine/input/input_classes.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/logic_classes.h"
#include "engine/net/net_classes.h"
#include "engine/physics/graph/physics_classes.h"
#include "engine/physics/simulator.h"
#include "engine/resource/evaluator.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d9/dx90_renderer.h"
#include "engine/video/gl/gl_renderer.h"
#include "engine/video/null/renderer.h"

namespace Vesk::Core
{
Bool BindBuiltInClasses()
{
    Util::Evaluator::Install();
    Bool bound = Graph::BindBaseClasses();
    bound = Graph::BindPhysicsClasses() && bound;
    bound = Graph::BindAudioClasses() && bound;
    bound = Resource::BindImporterClasses() && bound;
    bound = Logic::BindLogicClasses() && bound;
    bound = Graph::BindAnimationClasses() && bound;
    bound = Util::BindImageCodecClasses() && bound;
    bound = Physics::Builtin::Simulator::BindBuiltInClass() && bound;
    bound = Video::Dummy::Renderer::BindBuiltInClass() && bound;
    bound = Video::GlEs20::Renderer::BindBuiltInClass() && bound;
    bound = Video::GlEs30::Renderer::BindBuiltInClass() && bound;
    bound = Video::Dx90::Renderer::BindBuiltInClass() && bound;
    bound = Video::Dx111::Renderer::BindBuiltInClass() && bound;
    bound = Audio::Dummy::Renderer::BindBuiltInClass() && bound;
    bound = Audio::Al11::Renderer::BindBuiltInClass() && bound;
    bound = Net::BindNetClasses() && bound;
    bound = Input::BindInputClasses() && bound;
    return bound;
}
} // namespace Vesk::Core
