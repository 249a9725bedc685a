// The null back end: its registry of object classes, creating and destroying objects, the audio factory's choice of
// back end, the life cycle every audio object shares, and what the null objects keep.
#include "engine/audio/al11_renderer.h"
#include "engine/audio/dummy_objects.h"
#include "engine/audio/dummy_renderer.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Audio;

namespace
{
class DummyRendererTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mRenderer.Init(nullptr, nullptr, nullptr, nullptr)); }
    void TearDown() override { mRenderer.DeInit(); }

    template <class T> T* Create(const char* name) { return dynamic_cast<T*>(mRenderer.CreateObject(String(name))); }
    void Destroy(IObject* object)
    {
        object->DeInit();
        EXPECT_TRUE(mRenderer.DestroyObject(object));
    }

    Dummy::Renderer mRenderer;
};

// Not an audio object: what a class registered by mistake creates.
class Stranger final : public IObject
{
public:
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo info("Test::Stranger", &Create, nullptr, nullptr, nullptr);
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    const IObject* GetObjectInterface() const override { return this; }
    IObject* GetObjectInterface() override { return this; }
    Bool SetSwapped(Bool) override { return true; }
    Bool SetAutomaticSwappingEnabled(Bool) override { return true; }
    Bool SetManualSwappingEnabled(Bool) override { return true; }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Suspend() override { return true; }
    Bool Resume() override { return true; }
    Bool Evict() override { return true; }
    Bool Update() override { return true; }
    Bool IsInitialized() const override { return false; }
    Bool IsSwapped() const override { return false; }
    UInt32 GetLastUsedFrame() const override { return 0; }

private:
    static IObject* Create(IRenderer*) { return new Stranger(); }
};

// Counts the hooks the object base calls.
class CountingObject final : public Object
{
public:
    using Object::Object;
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo info("Test::CountingObject", &CreateObjectFor<CountingObject>,
                                    &Object::GetStaticClassInfo(), nullptr, nullptr);
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool CreateSelf() override { return ++created, createResult; }
    Bool DestroySelf() override { return ++destroyed, true; }
    Bool SuspendSelf() override { return ++suspended, true; }

    int created = 0;
    int destroyed = 0;
    int suspended = 0;
    Bool createResult = true;
};
} // namespace

TEST_F(DummyRendererTest, CreatesItsObjectsByEveryTailOfTheirNames)
{
    struct Case
    {
        const char* what;
        const char* name;
        Bool created;
    };
    const Case cases[] = {{"short name", "Buffer", true},
                          {"back-end name", "Dummy::Buffer", true},
                          {"full name", "Vesk::Audio::Dummy::Buffer", true},
                          {"a name nobody registered", "Audio::Buffer::Dummy", false},
                          {"the abstract base", "Vesk::Audio::Object", false}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 std::string printed = TestSupport::PrintedToStderr(
                                     [&]
                                     {
                                         IObject* object = mRenderer.CreateObject(String(c.name));
                                         EXPECT_EQ(dynamic_cast<Dummy::Buffer*>(object) != nullptr, c.created);
                                         EXPECT_TRUE(mRenderer.DestroyObject(object));
                                         EXPECT_EQ(object, nullptr);
                                     });
                                 EXPECT_EQ(printed, "");
                             });
    IObject* listener = mRenderer.CreateObject(String("Listener"));
    EXPECT_NE(dynamic_cast<Dummy::Listener*>(listener), nullptr);
    Destroy(listener);
}

TEST_F(DummyRendererTest, RegistersARecordOnceUnderEachName)
{
    const UInt32 before = mRenderer.GetNumberOfObjectClasses();
    EXPECT_EQ(before, 16u);
    EXPECT_FALSE(mRenderer.RegisterObjectClass(Dummy::View::GetStaticClassInfo()));
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), before);
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(Dummy::View::GetStaticClassInfo()));
    EXPECT_EQ(mRenderer.GetNumberOfObjectClasses(), before - 4);
    EXPECT_LT(mRenderer.FindObjectClass(String("View")), 0);
    EXPECT_FALSE(mRenderer.UnregisterObjectClass(Dummy::View::GetStaticClassInfo()));
    EXPECT_TRUE(mRenderer.RegisterObjectClass(Dummy::View::GetStaticClassInfo()));
    EXPECT_EQ(mRenderer.GetObjectClass(mRenderer.GetNumberOfObjectClasses()), nullptr);
}

TEST_F(DummyRendererTest, RefusesObjectsThatAreNoAudioObjects)
{
    ASSERT_TRUE(mRenderer.RegisterObjectClass(Stranger::GetStaticClassInfo()));
    IObject* object = nullptr;
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { object = mRenderer.CreateObject(String("Stranger")); }),
              "Audio::Renderer::CreateObject(): Class 'Stranger' is not derived from Object\n");
    EXPECT_EQ(object, nullptr);
    Stranger stranger;
    IObject* foreign = &stranger;
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { EXPECT_FALSE(mRenderer.DestroyObject(foreign)); }),
              "Audio::Renderer::DestroyObject(): Object is not derived from Object\n");
    EXPECT_EQ(foreign, &stranger);
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(Stranger::GetStaticClassInfo()));
}

TEST(DummyRendererLife, LeavesNoClassesAfterDeInitAndComplainsWhenSomeAreLeft)
{
    auto renderer = std::make_unique<Dummy::Renderer>();
    EXPECT_EQ(renderer->GetAudioApi(), IEnums::AudioApi::DUMMY);
    ASSERT_TRUE(renderer->Init(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(renderer->DeInit());
    EXPECT_EQ(renderer->GetNumberOfObjectClasses(), 0u);
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { renderer.reset(); }), "");

    renderer = std::make_unique<Dummy::Renderer>();
    ASSERT_TRUE(renderer->Init(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { renderer.reset(); }),
              "Audio::Renderer::~Renderer(): Not all object classes unregistered\n");
}

TEST(AudioFactory, ChoosesTheBackEndFromTheConfiguration)
{
    ASSERT_TRUE(Dummy::Renderer::BindBuiltInClass());
    ASSERT_TRUE(Al11::Renderer::BindBuiltInClass());
    IPlatformConfiguration* platform = Util::LinkedConfigurations::Create();
    IEngineConfiguration* engine = platform->GetEngineConfiguration();
    IFactory* factory = CreateFactory(platform->GetAppConfiguration());
    ASSERT_TRUE(factory->Init());
    struct Case
    {
        const char* what;
        IEnums::AudioApi api;
        const char* className;
        IEnums::AudioApi expected;
    };
    const Case cases[] = {{"default API", IEnums::AudioApi::DEFAULT, "", IEnums::AudioApi::DUMMY},
                          {"OpenAL API", IEnums::AudioApi::AL11, "", IEnums::AudioApi::AL11},
                          {"another API", IEnums::AudioApi::DX11, "", IEnums::AudioApi::DUMMY},
                          {"a named class wins", IEnums::AudioApi::DUMMY, "Al11::Renderer", IEnums::AudioApi::AL11}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 engine->SetAudioApi(c.api);
                                 engine->SetAudioRendererClassName(String(c.className));
                                 IRenderer* renderer = factory->CreateRenderer();
                                 ASSERT_NE(renderer, nullptr);
                                 EXPECT_EQ(renderer->GetAudioApi(), c.expected);
                                 EXPECT_TRUE(factory->DestroyRenderer(renderer));
                             });
    EXPECT_TRUE(factory->DeInit());
    EXPECT_TRUE(DestroyFactory(factory));
    Util::LinkedConfigurations::Destroy(platform);
}

TEST_F(DummyRendererTest, InitialisesSwappedObjectsWithoutCreatingThem)
{
    ASSERT_TRUE(mRenderer.RegisterObjectClass(CountingObject::GetStaticClassInfo()));
    auto* object = Create<CountingObject>("CountingObject");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->SetSwapped(true));
    EXPECT_TRUE(object->Init());
    EXPECT_EQ(object->created, 0);
    EXPECT_EQ(mRenderer.GetNumberOfSwappedObjects(), 1);
    EXPECT_FALSE(object->SetAutomaticSwappingEnabled(true));
    EXPECT_EQ(object->GetFlags(), Object::kFlagInitialized | Object::kFlagSwapped);
    EXPECT_TRUE(object->DeInit());
    EXPECT_EQ(object->destroyed, 0);
    EXPECT_EQ(mRenderer.GetNumberOfSwappedObjects(), 0);
    Destroy(object);
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(CountingObject::GetStaticClassInfo()));
}

TEST_F(DummyRendererTest, SwapsInitialisedObjectsOutOnceAndBackIn)
{
    ASSERT_TRUE(mRenderer.RegisterObjectClass(CountingObject::GetStaticClassInfo()));
    auto* object = Create<CountingObject>("CountingObject");
    EXPECT_TRUE(object->Suspend());
    EXPECT_EQ(object->suspended, 0) << "not initialised: nothing to swap out";
    EXPECT_TRUE(object->Resume());
    EXPECT_FALSE(object->IsSwapped());
    ASSERT_TRUE(object->Init());
    EXPECT_EQ(object->created, 1);
    EXPECT_TRUE(object->Resume()) << "initialised and in: only marks the frame";
    EXPECT_EQ(mRenderer.GetNumberOfSwappedObjects(), 0);
    EXPECT_TRUE(object->Suspend());
    EXPECT_TRUE(object->Suspend());
    EXPECT_EQ(object->suspended, 1);
    EXPECT_EQ(mRenderer.GetNumberOfSwappedObjects(), 1);
    EXPECT_TRUE(object->Resume());
    EXPECT_FALSE(object->IsSwapped());
    EXPECT_EQ(mRenderer.GetNumberOfSwappedObjects(), 0);

    auto* refused = Create<CountingObject>("CountingObject");
    refused->createResult = false;
    EXPECT_FALSE(refused->Init());
    EXPECT_FALSE(refused->IsInitialized());
    Destroy(refused);
    Destroy(object);
    EXPECT_TRUE(mRenderer.UnregisterObjectClass(CountingObject::GetStaticClassInfo()));
}

TEST_F(DummyRendererTest, NullPlayableTimesItsBuffersBackToBack)
{
    auto* playable = Create<Dummy::Playable>("Playable");
    auto* second = Create<Dummy::Buffer>("Buffer");
    auto* first = Create<Dummy::Buffer>("Buffer");
    auto* broken = Create<Dummy::Buffer>("Buffer");
    first->SetSampleRate(44100);
    first->SetNumberOfSamples(44100);
    second->SetSampleRate(22050);
    second->SetNumberOfSamples(11025);
    broken->SetNumberOfSamples(100);
    EXPECT_EQ(broken->GetDuration(), 0.0) << "no rate: no time, never infinity";
    EXPECT_TRUE(playable->AddBuffer(first));
    EXPECT_TRUE(playable->AddBuffer(second));
    EXPECT_TRUE(playable->AddBuffer(broken));
    EXPECT_EQ(playable->GetBufferStartTime(0), 0.0);
    EXPECT_EQ(playable->GetBufferStartTime(1), 1.0);
    EXPECT_EQ(playable->GetBufferStartTime(2), 1.5);
    EXPECT_TRUE(playable->HasDuration());
    EXPECT_EQ(playable->GetNumberOfStreamBuffers(), 1u);
    EXPECT_TRUE(playable->RemoveAllBuffers());
    EXPECT_EQ(playable->GetNumberOfBuffers(), 0u);
    EXPECT_EQ(playable->GetBuffer(0), nullptr);
    EXPECT_FALSE(playable->HasDuration());
    for (IObject* object : {playable->GetObjectInterface(), first->GetObjectInterface(), second->GetObjectInterface(),
                            broken->GetObjectInterface()})
    {
        Destroy(object);
    }
}

TEST_F(DummyRendererTest, ListenerKeepsItsSettingsAndInvertsItsTransform)
{
    auto* listener = Create<Dummy::Listener>("Listener");
    EXPECT_EQ(listener->GetDistanceModel(), IEnums::DistanceModel::INVERSE_CLAMPED);
    EXPECT_EQ(listener->GetMaxDistance(), 1.0e37f);
    EXPECT_EQ(listener->GetTransform().GetFlags(), 256);
    EXPECT_FALSE(listener->IsSupported());

    struct Case
    {
        const char* what;
        Matrix transform;
    };
    Matrix moved;
    moved.Set(0, 3, 1);
    moved.Set(1, 3, 2);
    moved.Set(2, 3, 3);
    Matrix turned = moved; // a quarter turn about y, x scaled by 2
    turned.Set(0, 0, 0);
    turned.Set(2, 0, -2);
    turned.Set(0, 2, 1);
    turned.Set(2, 2, 0);
    const Case cases[] = {{"translation only", moved}, {"rotation with a scale", turned}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 listener->SetTransform(c.transform);
                                 const Matrix product = listener->GetInverseTransform() * c.transform;
                                 for (UInt32 i = 0; i < 16; ++i)
                                 {
                                     EXPECT_NEAR(product.GetValues()[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-6f)
                                         << "element " << i;
                                 }
                                 EXPECT_EQ(listener->GetInverseTransform().GetFlags(), c.transform.GetFlags());
                             });
    listener->SetTransform(moved);
    EXPECT_EQ(listener->GetInverseTransform().Get(0, 3), -1.0f);
    EXPECT_EQ(listener->GetInverseTransform().Get(1, 3), -2.0f);
    EXPECT_EQ(listener->GetInverseTransform().Get(2, 3), -3.0f);
    Destroy(listener);
}
