#include "engine/video/null/renderer.h"

#include "engine/video/null/objects.h"

namespace Vesk::Video::Dummy
{
const Char* const Renderer::kObjectClassNames[kNumberOfObjectClasses] = {
    "Vesk::Video::Dummy::Camera",       "Vesk::Video::Dummy::ConstantBuffer", "Vesk::Video::Dummy::Constants",
    "Vesk::Video::Dummy::FixedProgram", "Vesk::Video::Dummy::FrameBuffer",    "Vesk::Video::Dummy::IndexBuffer",
    "Vesk::Video::Dummy::Indices",      "Vesk::Video::Dummy::Light",          "Vesk::Video::Dummy::Material",
    "Vesk::Video::Dummy::Texture",      "Vesk::Video::Dummy::VertexBuffer",   "Vesk::Video::Dummy::Vertices",
    "Vesk::Video::Dummy::View"};

namespace
{
const ObjectClassTable<Renderer::kNumberOfObjectClasses>& GetObjectClassTable()
{
    static const auto table =
        BindObjectClasses<Camera, ConstantBuffer, Constants, FixedProgram, FrameBuffer, IndexBuffer, Indices, Light,
                          Material, Texture, VertexBuffer, Vertices, View>(Renderer::kObjectClassNames);
    return table;
}
} // namespace

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IVideoInterface* videoInterface, UInt32 width, UInt32 height)
{
    if (!Video::Renderer::Init(engine, appConfiguration, featureSet, videoInterface, width, height))
    {
        return false;
    }
    RegisterObjectClasses(*this, GetObjectClassTable().GetRecords(), ObjectClassStep::Register);
    return true;
}

Bool Renderer::DeInit()
{
    RegisterObjectClasses(*this, GetObjectClassTable().GetRecords(), ObjectClassStep::Unregister);
    return Video::Renderer::DeInit();
}

// Nothing is drawn, so nothing of the frame is kept: its records go back to the pools at once, and the batches and
// queued updates are dropped with them. The frame's items still count as submitted, as under every back end (the
// item sequence holds the attached batches' items too).
Bool Renderer::EndSubmission()
{
    Context& built = GetLogicContext();
    SetNumberOfSubmittedItems(static_cast<UInt32>(built.mItemSequence));
    built.Clear();
    built.SetDefaults();
    ResetContextStack();
    return true;
}
} // namespace Vesk::Video::Dummy
