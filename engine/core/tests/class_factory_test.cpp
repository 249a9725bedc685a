// The back-end class factories on a stand-in back-end interface: the real renderer and simulator classes belong
// to later subsystems, and the registry code is the same template for all of them.
#include "engine/core/app_configuration.h"
#include "engine/core/audio_factory.h"
#include "engine/core/back_end_choice.h"
#include "engine/core/back_end_factory.h"
#include "engine/core/engine_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/physics_factory.h"
#include "engine/core/video_factory.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Testing
{
class FakeBackEnd
{
public:
    explicit FakeBackEnd(const char* className) : mClassName(className) {}
    virtual ~FakeBackEnd() = default;
    std::string mClassName;
};
} // namespace Vesk::Testing

namespace Vesk
{
template <> struct FactoryCreateFunction<Testing::FakeBackEnd>
{
    using Type = Testing::FakeBackEnd* (*)();
};
} // namespace Vesk

namespace Vesk::Core
{
namespace
{
using Testing::FakeBackEnd;
using VideoFactory = RendererFactory<FakeBackEnd, VideoRendererChoice>;
using Record = VideoFactory::ClassInfo;

template <const char* Name> FakeBackEnd* Make()
{
    return new FakeBackEnd(Name);
}

constexpr char kDummyName[] = "Vesk::Video::Dummy::Renderer";
constexpr char kDx90Name[] = "Vesk::Video::Dx90::Renderer";
constexpr char kCustomName[] = "Custom::Renderer";

const Record& DummyRecord()
{
    static const Record record(kDummyName, &Make<kDummyName>, nullptr, nullptr, nullptr);
    return record;
}
const Record& Dx90Record()
{
    static const Record record(kDx90Name, &Make<kDx90Name>, nullptr, nullptr, nullptr);
    return record;
}

class ClassFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mEngine = mPlatform->GetEngineConfiguration();
        mFactory = new VideoFactory(mPlatform->GetAppConfiguration());
    }
    void TearDown() override
    {
        delete mFactory;
        Util::LinkedConfigurations::Destroy(mPlatform);
    }

    std::string CreatedClass(const String& name)
    {
        FakeBackEnd* object = mFactory->CreateObject(name);
        const std::string created = object == nullptr ? "null" : object->mClassName;
        VideoFactory::DestroyObject(object);
        return created;
    }
    std::string CreatedDefault()
    {
        FakeBackEnd* object = mFactory->CreateDefault();
        const std::string created = object == nullptr ? "null" : object->mClassName;
        EXPECT_TRUE(VideoFactory::DestroyObject(object));
        EXPECT_EQ(object, nullptr);
        return created;
    }

    IPlatformConfiguration* mPlatform = nullptr;
    IEngineConfiguration* mEngine = nullptr;
    VideoFactory* mFactory = nullptr;
};

TEST_F(ClassFactoryTest, BuiltInClassesJoinOnlyOnceBound)
{
    // A back end whose code has not bound its record is absent: nothing pretends to be it.
    mFactory->Init();
    EXPECT_EQ(mFactory->GetNumberOfClasses(), 0u);
    EXPECT_EQ(CreatedDefault(), "null");
    mFactory->DeInit();

    const Record stranger("Vesk::Video::Other::Renderer", &Make<kDummyName>, nullptr, nullptr, nullptr);
    EXPECT_FALSE(VideoFactory::BindBuiltInClass(stranger));
    EXPECT_TRUE(VideoFactory::BindBuiltInClass(Dx90Record()));
    EXPECT_TRUE(VideoFactory::BindBuiltInClass(DummyRecord()));
    EXPECT_TRUE(VideoFactory::BindBuiltInClass(DummyRecord()));
    const Record impostor(kDummyName, &Make<kDx90Name>, nullptr, nullptr, nullptr);
    EXPECT_FALSE(VideoFactory::BindBuiltInClass(impostor));

    mFactory->Init();
    // Four name forms each, the dummy first although it was bound second.
    ASSERT_EQ(mFactory->GetNumberOfClasses(), 8u);
    EXPECT_EQ(mFactory->GetClassInfo(0), &DummyRecord());
    EXPECT_EQ(mFactory->GetClassInfo(8), nullptr);
    EXPECT_EQ(CreatedClass("Renderer"), kDummyName);
    EXPECT_EQ(CreatedClass("Dx90::Renderer"), kDx90Name);
    EXPECT_EQ(CreatedClass("Video::Dx90::Renderer"), kDx90Name);
    EXPECT_EQ(CreatedClass("renderer"), "null");
    EXPECT_FALSE(mFactory->RegisterClass(DummyRecord()));

    mFactory->DeInit();
    EXPECT_EQ(mFactory->GetNumberOfClasses(), 0u);
}

TEST_F(ClassFactoryTest, DefaultClassComesFromTheConfiguration)
{
    VideoFactory::BindBuiltInClass(DummyRecord());
    VideoFactory::BindBuiltInClass(Dx90Record());
    mFactory->Init();
    EXPECT_EQ(CreatedDefault(), kDummyName);
    mEngine->SetVideoApi(IEnums::VideoApi::DX90);
    EXPECT_EQ(CreatedDefault(), kDx90Name);
    // A configured name wins over the API, with no fallback when it names nothing.
    mEngine->SetVideoRendererClassName("Dummy::Renderer");
    EXPECT_EQ(CreatedDefault(), kDummyName);
    mEngine->SetVideoRendererClassName("Missing::Renderer");
    EXPECT_EQ(CreatedDefault(), "null");
    mFactory->DeInit();
}

TEST_F(ClassFactoryTest, ApplicationClassesKeepTheBuiltInShortNames)
{
    // Bindings are process-wide, so other tests may have bound more built-in classes.
    VideoFactory::BindBuiltInClass(DummyRecord());
    mFactory->Init();
    const UInt32 builtIn = mFactory->GetNumberOfClasses();
    const Record custom(kCustomName, &Make<kCustomName>, nullptr, nullptr, nullptr);
    const Record abstractClass("Custom::Base", nullptr, nullptr, nullptr, nullptr);
    const Record unnamed("", &Make<kCustomName>, nullptr, nullptr, nullptr);
    EXPECT_TRUE(mFactory->RegisterClass(custom));
    EXPECT_TRUE(mFactory->RegisterClass(abstractClass));
    EXPECT_FALSE(mFactory->RegisterClass(unnamed));
    EXPECT_EQ(mFactory->GetNumberOfClasses(), builtIn + 4);
    EXPECT_EQ(CreatedClass("Renderer"), kDummyName);
    EXPECT_EQ(CreatedClass("Custom::Renderer"), kCustomName);
    EXPECT_EQ(CreatedClass("Base"), "null");
    EXPECT_EQ(mFactory->GetClassIndex(custom), SInt32(builtIn));

    EXPECT_TRUE(mFactory->UnregisterClass(custom));
    EXPECT_FALSE(mFactory->UnregisterClass(custom));
    EXPECT_EQ(mFactory->GetNumberOfClasses(), builtIn + 2);
    EXPECT_EQ(CreatedClass("Renderer"), kDummyName);
    EXPECT_TRUE(mFactory->UnregisterClass(abstractClass));
    mFactory->DeInit();
    EXPECT_EQ(mFactory->GetNumberOfClasses(), 0u);

    FakeBackEnd* none = nullptr;
    EXPECT_TRUE(VideoFactory::DestroyObject(none));
}

// Without any back end linked in, the three registries exist, start empty and create nothing.
TEST(BackEndFactoriesTest, CreateAndDestroyTheThreeRegistries)
{
    Util::AppConfiguration app;
    Video::IFactory* video = Video::CreateFactory(&app);
    Audio::IFactory* audio = Audio::CreateFactory(&app);
    Physics::IFactory* physics = Physics::CreateFactory(&app);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetNumberOfClasses(), 0u);
    EXPECT_EQ(physics->CreateSimulator("Simulator"), nullptr);
    EXPECT_EQ(audio->CreateRenderer(), nullptr);
    EXPECT_TRUE(Video::DestroyFactory(video));
    EXPECT_EQ(video, nullptr);
    EXPECT_FALSE(Video::DestroyFactory(video));
    EXPECT_TRUE(Audio::DestroyFactory(audio));
    EXPECT_TRUE(Physics::DestroyFactory(physics));
}

TEST(BackEndChoiceTest, ApisChooseTheirClasses)
{
    Util::EngineConfiguration config;
    const char* const video[] = {kDummyName,
                                 kDummyName,
                                 kDummyName,
                                 "Vesk::Video::GlEs20::Renderer",
                                 kDx90Name,
                                 "Vesk::Video::Dx111::Renderer",
                                 "Vesk::Video::GlEs30::Renderer",
                                 kDummyName};
    for (UInt32 api = 0; api < 8; ++api)
    {
        config.SetVideoApi(static_cast<IEnums::VideoApi>(api));
        EXPECT_TRUE(VideoRendererChoice::ChooseClassName(config) == video[api]) << api;
    }
    const char* const audio[] = {"Vesk::Audio::Dummy::Renderer", "Vesk::Audio::Dummy::Renderer",
                                 "Vesk::Audio::Al11::Renderer", "Vesk::Audio::Dummy::Renderer",
                                 "Vesk::Audio::Dummy::Renderer"};
    for (UInt32 api = 0; api < 5; ++api)
    {
        config.SetAudioApi(static_cast<IEnums::AudioApi>(api));
        EXPECT_TRUE(AudioRendererChoice::ChooseClassName(config) == audio[api]) << api;
    }
    EXPECT_TRUE(PhysicsSimulatorChoice::ChooseClassName(config) == "Vesk::Physics::Builtin::Simulator");
    config.SetPhysicsSimulatorClassName("Mine");
    EXPECT_TRUE(PhysicsSimulatorChoice::ChooseClassName(config) == "Mine");
    config.SetAudioRendererClassName("Loud");
    EXPECT_TRUE(AudioRendererChoice::ChooseClassName(config) == "Loud");
}
} // namespace
} // namespace Vesk::Core
