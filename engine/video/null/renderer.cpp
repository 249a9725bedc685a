#include "engine/video/null/renderer.h"

#include "engine/core/built_in_class_table.h"
#include "engine/video/null/objects.h"

namespace Vesk::Video::Dummy
{
const Char* const Renderer::ObjectClassNames[NumberOfObjectClasses] = {
    "Vesk::Video::Dummy::Camera",       "Vesk::Video::Dummy::ConstantBuffer", "Vesk::Video::Dummy::Constants",
    "Vesk::Video::Dummy::FixedProgram", "Vesk::Video::Dummy::FrameBuffer",    "Vesk::Video::Dummy::IndexBuffer",
    "Vesk::Video::Dummy::Indices",      "Vesk::Video::Dummy::Light",          "Vesk::Video::Dummy::Material",
    "Vesk::Video::Dummy::Texture",      "Vesk::Video::Dummy::VertexBuffer",   "Vesk::Video::Dummy::Vertices",
    "Vesk::Video::Dummy::View"};

namespace
{
using ObjectClassTable = Core::BuiltInClassTable<IRendererRegistry::ObjectClassInfo, Renderer::NumberOfObjectClasses>;

const ObjectClassTable& GetObjectClassTable()
{
    static const ObjectClassTable table = []
    {
        ObjectClassTable built(Renderer::ObjectClassNames);
        built.Bind(Camera::GetStaticClassInfo());
        built.Bind(ConstantBuffer::GetStaticClassInfo());
        built.Bind(Constants::GetStaticClassInfo());
        built.Bind(FixedProgram::GetStaticClassInfo());
        built.Bind(FrameBuffer::GetStaticClassInfo());
        built.Bind(IndexBuffer::GetStaticClassInfo());
        built.Bind(Indices::GetStaticClassInfo());
        built.Bind(Light::GetStaticClassInfo());
        built.Bind(Material::GetStaticClassInfo());
        built.Bind(Texture::GetStaticClassInfo());
        built.Bind(VertexBuffer::GetStaticClassInfo());
        built.Bind(Vertices::GetStaticClassInfo());
        built.Bind(View::GetStaticClassInfo());
        return built;
    }();
    return table;
}

IRenderer* CreateRenderer()
{
    return new Renderer();
}
} // namespace

const Renderer::ClassInfo& Renderer::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dummy::Renderer", &CreateRenderer,
                                  &Video::Renderer::GetStaticClassInfo(), nullptr, nullptr);
    return record;
}

const Renderer::ClassInfo& Renderer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool Renderer::BindBuiltInClass()
{
    return Factory::BindBuiltInClass(GetStaticClassInfo());
}

Bool Renderer::RegisterRendererClass(IFactoryRegistry& registry)
{
    return registry.RegisterClass(GetStaticClassInfo());
}

Bool Renderer::UnregisterRendererClass(IFactoryRegistry& registry)
{
    return registry.UnregisterClass(GetStaticClassInfo());
}

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IVideoInterface* videoInterface, UInt32 width, UInt32 height)
{
    if (!Video::Renderer::Init(engine, appConfiguration, featureSet, videoInterface, width, height))
    {
        return false;
    }
    const ObjectClassTable& classes = GetObjectClassTable();
    for (UInt32 i = 0; i < NumberOfObjectClasses; ++i)
    {
        if (const IRendererRegistry::ObjectClassInfo* record = classes.GetRecord(i))
        {
            RegisterObjectClass(*record);
        }
    }
    return true;
}

Bool Renderer::DeInit()
{
    const ObjectClassTable& classes = GetObjectClassTable();
    for (UInt32 i = 0; i < NumberOfObjectClasses; ++i)
    {
        if (const IRendererRegistry::ObjectClassInfo* record = classes.GetRecord(i))
        {
            UnregisterObjectClass(*record);
        }
    }
    return Video::Renderer::DeInit();
}

// Nothing is drawn, so nothing of the frame is kept: its records go back to the pools at once, and the batches and
// queued updates are dropped with them.
Bool Renderer::EndSubmission()
{
    Context& built = GetLogicContext();
    built.Clear();
    built.SetDefaults();
    ResetContextStack();
    return true;
}
} // namespace Vesk::Video::Dummy
