// Every video back end's renderer class as the engine sees it: its record's name and base, the renderer its create
// function makes, and its registration with a video factory registry through its own routines.
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/video_factory.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d9/dx90_renderer.h"
#include "engine/video/gl/gl_renderer.h"
#include "engine/video/null/renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video
{
namespace
{
struct BackEndCase
{
    const char* name;
    const char* baseName;
    IEnums::VideoApi api;
    const IRenderer::ClassInfo& (*record)();
    Bool (*registerClass)(IFactoryRegistry&);
    Bool (*unregisterClass)(IFactoryRegistry&);
};

template <class R> BackEndCase Case(const char* name, const char* baseName, IEnums::VideoApi api)
{
    return {name, baseName, api, &R::GetStaticClassInfo, &R::RegisterRendererClass, &R::UnregisterRendererClass};
}

TEST(BackEndClass, EachBackEndNamesItsRecordAndRegistersItWithTheFactory)
{
    const BackEndCase cases[] = {
        Case<Dummy::Renderer>("Vesk::Video::Dummy::Renderer", "Vesk::Video::Renderer", IEnums::VideoApi::DUMMY),
        Case<GlEs20::Renderer>("Vesk::Video::GlEs20::Renderer", "Vesk::Video::Renderer", IEnums::VideoApi::GLES20),
        Case<GlEs30::Renderer>("Vesk::Video::GlEs30::Renderer", "Vesk::Video::GlEs20::Renderer",
                               IEnums::VideoApi::GLES30),
        Case<Dx90::Renderer>("Vesk::Video::Dx90::Renderer", "Vesk::Video::Renderer", IEnums::VideoApi::DX90),
        Case<Dx111::Renderer>("Vesk::Video::Dx111::Renderer", "Vesk::Video::Renderer", IEnums::VideoApi::DX111),
    };
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    IFactory* factory = CreateFactory(platform->GetAppConfiguration());
    ASSERT_NE(factory, nullptr);
    for (const BackEndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const IRenderer::ClassInfo& record = c.record();
        EXPECT_EQ(record.GetClassName(), String(c.name));
        ASSERT_NE(record.GetBaseClassInfo(), nullptr);
        EXPECT_EQ(record.GetBaseClassInfo()->GetClassName(), String(c.baseName));

        EXPECT_FALSE(c.unregisterClass(*factory));
        ASSERT_TRUE(c.registerClass(*factory));
        IRenderer* renderer = factory->CreateRenderer(c.name);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(&renderer->GetClassInfo(), &record);
        EXPECT_EQ(renderer->GetVideoApi(), c.api);
        EXPECT_TRUE(factory->DestroyRenderer(renderer));
        EXPECT_TRUE(c.unregisterClass(*factory));
        EXPECT_EQ(factory->CreateRenderer(c.name), nullptr);
    }
    EXPECT_TRUE(DestroyFactory(factory));
    Util::LinkedConfigurations::Destroy(platform);
}
} // namespace
} // namespace Vesk::Video
