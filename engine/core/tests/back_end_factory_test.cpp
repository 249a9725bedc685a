// The three back-end class factories as the engine holds them: through their IFactory pointers, with stand-in
// back-end classes registered the way the application registers its own.
#include "engine/core/audio_factory.h"
#include "engine/core/linked_configurations.h"
#include "engine/core/physics_factory.h"
#include "engine/core/tests/fake_back_ends.h"
#include "engine/core/video_factory.h"

#include <gtest/gtest.h>

namespace Vesk::Core
{
namespace
{
constexpr char kFakeVideoName[] = "Test::Video::Fake::Renderer";
constexpr char kFakeAudioName[] = "Test::Audio::Fake::Renderer";
constexpr char kFakePhysicsName[] = "Test::Physics::Fake::Simulator";

// What differs between the three factories: their names for creating and destroying, their free functions, and
// which configuration item names their class.
template <class T> struct RendererKind
{
    using Object = T;
    using IFactory = IRendererFactory<T>;
    using Foreign = Testing::ForeignRendererFactory<T>;
    static constexpr const char* kShortName = "Fake::Renderer";

    static T* Create(const IFactory& factory) { return factory.CreateRenderer(); }
    static T* Create(const IFactory& factory, const String& name) { return factory.CreateRenderer(name); }
    static Bool Destroy(const IFactory& factory, T*& object) { return factory.DestroyRenderer(object); }
};

struct VideoKind : RendererKind<Video::IRenderer>
{
    using Fake = Testing::CountedBackEnd<Object, kFakeVideoName, Testing::IdleRenderer>;
    static IFactory* CreateFactory(const IAppConfiguration* app) { return Video::CreateFactory(app); }
    static Bool DestroyFactory(IFactory*& factory) { return Video::DestroyFactory(factory); }
    static void Choose(IEngineConfiguration& engine, const String& name) { engine.SetVideoRendererClassName(name); }
};

struct AudioKind : RendererKind<Audio::IRenderer>
{
    using Fake = Testing::CountedBackEnd<Object, kFakeAudioName, Testing::AudioRendererStub>;
    static IFactory* CreateFactory(const IAppConfiguration* app) { return Audio::CreateFactory(app); }
    static Bool DestroyFactory(IFactory*& factory) { return Audio::DestroyFactory(factory); }
    static void Choose(IEngineConfiguration& engine, const String& name) { engine.SetAudioRendererClassName(name); }
};

struct PhysicsKind
{
    using Object = Physics::ISimulator;
    using IFactory = Physics::IFactory;
    using Fake = Testing::CountedBackEnd<Object, kFakePhysicsName, Testing::IdleSimulator>;
    using Foreign = Testing::ForeignSimulatorFactory<Object>;
    static constexpr const char* kShortName = "Fake::Simulator";

    static IFactory* CreateFactory(const IAppConfiguration* app) { return Physics::CreateFactory(app); }
    static Bool DestroyFactory(IFactory*& factory) { return Physics::DestroyFactory(factory); }
    static Object* Create(const IFactory& factory) { return factory.CreateSimulator(); }
    static Object* Create(const IFactory& factory, const String& name) { return factory.CreateSimulator(name); }
    static Bool Destroy(const IFactory& factory, Object*& object) { return factory.DestroySimulator(object); }
    static void Choose(IEngineConfiguration& engine, const String& name) { engine.SetPhysicsSimulatorClassName(name); }
};

template <class Kind> class BackEndFactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mPlatform = Util::LinkedConfigurations::Create();
        mFactory = Kind::CreateFactory(mPlatform->GetAppConfiguration());
        ASSERT_NE(mFactory, nullptr);
    }
    void TearDown() override
    {
        Kind::DestroyFactory(mFactory);
        Util::LinkedConfigurations::Destroy(mPlatform);
    }

    IPlatformConfiguration* mPlatform = nullptr;
    typename Kind::IFactory* mFactory = nullptr;
};

using Kinds = testing::Types<VideoKind, AudioKind, PhysicsKind>;
TYPED_TEST_SUITE(BackEndFactoryTest, Kinds);

TYPED_TEST(BackEndFactoryTest, CreatesAndDestroysThroughTheInterface)
{
    using Kind = TypeParam;
    using Fake = typename Kind::Fake;
    typename Kind::IFactory& factory = *this->mFactory;
    // The application registers through the registry side of the same object.
    Core::IClassFactoryRegistry<typename Kind::Object>* registry = this->mFactory;
    EXPECT_TRUE(factory.Init());
    ASSERT_TRUE(registry->RegisterClass(Fake::GetStaticClassInfo()));
    EXPECT_FALSE(registry->RegisterClass(Fake::GetStaticClassInfo()));

    Kind::Choose(*this->mPlatform->GetEngineConfiguration(), Kind::kShortName);
    typename Kind::Object* chosen = Kind::Create(factory);
    typename Kind::Object* named = Kind::Create(factory, Kind::kShortName);
    typename Kind::Object* direct = factory.CreateObject(Fake::GetStaticClassInfo().GetClassName());
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(named, nullptr);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(&chosen->GetClassInfo(), &Fake::GetStaticClassInfo());
    EXPECT_EQ(Fake::Live(), 3);
    EXPECT_EQ(Kind::Create(factory, "Fake"), nullptr);

    // Destroying deletes the object, clears the pointer and always succeeds, also for no object.
    for (typename Kind::Object** object : {&chosen, &named, &direct, &chosen})
    {
        EXPECT_TRUE(Kind::Destroy(factory, *object));
        EXPECT_EQ(*object, nullptr);
    }
    EXPECT_EQ(Fake::Live(), 0);

    EXPECT_TRUE(registry->UnregisterClass(Fake::GetStaticClassInfo()));
    EXPECT_EQ(Kind::Create(factory), nullptr);
    EXPECT_TRUE(factory.DeInit());
}

TYPED_TEST(BackEndFactoryTest, DestroyFactoryRefusesAnotherClass)
{
    using Kind = TypeParam;
    typename Kind::Foreign foreign;
    typename Kind::IFactory* other = &foreign;
    EXPECT_FALSE(Kind::DestroyFactory(other));
    EXPECT_EQ(other, &foreign);

    typename Kind::IFactory* none = nullptr;
    EXPECT_FALSE(Kind::DestroyFactory(none));

    EXPECT_TRUE(Kind::DestroyFactory(this->mFactory));
    EXPECT_EQ(this->mFactory, nullptr);
}
} // namespace
} // namespace Vesk::Core
