// The registries of the resource factory, the package factories and the collection factory: entries under every
// name form, refused registrations that leave nothing behind, and the package factory order of new collections.
#include "engine/core/i_engine_configuration.h"
#include "engine/resource/collection.h"
#include "engine/resource/collection_factory.h"
#include "engine/resource/factory.h"
#include "engine/resource/native_package.h"
#include "engine/resource/object_factory.h"
#include "engine/resource/package_factory.h"
#include "engine/resource/tests/test_configuration.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
struct StartedFactory
{
    explicit StartedFactory(IFileInterface* files = nullptr) : factory(Factory::Create(configuration.Get(), files))
    {
        factory->Init();
    }
    ~StartedFactory()
    {
        factory->DeInit();
        Factory::Destroy(factory);
    }
    TestConfiguration configuration;
    IFactory* factory;
};

class RefusingFactory : public NativeObjectFactory
{
public:
    using NativeObjectFactory::NativeObjectFactory;
    Bool Init() override { return false; }
    Bool DeInit() override { return true; }
};

int gCreated = 0;
int gDestroyed = 0;

class CountedFactory : public NativeObjectFactory
{
public:
    explicit CountedFactory(IFactory* factory) : NativeObjectFactory(factory) { ++gCreated; }
    ~CountedFactory() override { ++gDestroyed; }
    Bool Init() override { return false; }
};

// A second package kind for the creator registry; it never recognises any bytes.
const PackageClassInfo& OtherKind()
{
    static const PackageClassInfo info(
        "Vesk::Resource::OtherPackage",
        [](IPackageFactory*, IObjectFactory*, const String&, IEnums::FileCategory, const ConstData&, Bool&,
           Result&) -> IPackage* { return nullptr; },
        &Package::GetStaticClassInfo(), nullptr, nullptr, nullptr);
    return info;
}
} // namespace

TEST(Registries, RefusedFactoryClassesLeaveNothingBehind)
{
    StartedFactory engine;
    const ObjectFactoryClassInfo unnamed(
        "", [](IFactory* f) -> IObjectFactory* { return new RefusingFactory(f); }, nullptr, nullptr, nullptr);
    const ObjectFactoryClassInfo abstract("Test::Abstract", nullptr, nullptr, nullptr, nullptr);
    const ObjectFactoryClassInfo empty(
        "Test::Empty", [](IFactory*) -> IObjectFactory* { return nullptr; }, nullptr, nullptr, nullptr);
    const ObjectFactoryClassInfo failing(
        "Test::Failing", [](IFactory* f) -> IObjectFactory* { return new CountedFactory(f); }, nullptr, nullptr,
        nullptr);
    for (const ObjectFactoryClassInfo* record : {&unnamed, &abstract, &empty, &failing})
    {
        EXPECT_FALSE(engine.factory->RegisterObjectFactoryClass(*record)) << record->GetClassName().Begin();
        EXPECT_EQ(engine.factory->GetNumberOfObjectFactories(), 6u);
        EXPECT_EQ(engine.factory->GetObjectFactory(record->GetClassName()), nullptr);
    }
    EXPECT_EQ(gCreated, 1);
    EXPECT_EQ(gDestroyed, 1) << "a factory whose Init fails is deleted at once";
    EXPECT_FALSE(engine.factory->UnregisterObjectFactoryClass(String("Test::Failing")));
}

TEST(Registries, FactoriesAreFoundByRecordAndTheStandardOnes)
{
    StartedFactory engine;
    IFactory& factory = *engine.factory;
    EXPECT_EQ(factory.GetObjectFactory(XmlObjectFactory::GetStaticClassInfo()),
              factory.GetObjectFactory(String("XmlObjectFactory")));
    EXPECT_EQ(factory.GetObjectFactory(NativeObjectFactory::GetStaticClassInfo()), factory.GetNativeObjectFactory());
    EXPECT_EQ(factory.GetPackageFactory(NativePackageFactory::GetStaticClassInfo()), factory.GetNativePackageFactory());
    EXPECT_NE(factory.GetPackageFactory(XmlPackageFactory::GetStaticClassInfo()), nullptr);
    EXPECT_EQ(factory.GetCollectionFactory(CollectionFactory::GetStaticClassInfo()),
              factory.GetDefaultCollectionFactory());
    EXPECT_EQ(factory.GetObjectFactory(ObjectFactory::GetStaticClassInfo()), nullptr) << "the abstract base";
    EXPECT_EQ(factory.GetNumberOfPackageFactories(), 6u);
    EXPECT_EQ(factory.GetNumberOfCollectionFactories(), 3u);
    EXPECT_EQ(factory.GetPackageFactory(6u), nullptr);
    EXPECT_EQ(factory.GetOutputDeviceHandler(), nullptr);
    IFactory* none = nullptr;
    EXPECT_FALSE(Factory::Destroy(none));
}

TEST(Registries, PackageCreatorsStandUnderEveryNameFormAndSuffix)
{
    StartedFactory engine;
    IPackageFactory* packages = engine.factory->GetNativePackageFactory();
    IObjectFactory* objects = engine.factory->GetNativeObjectFactory();
    ASSERT_EQ(packages->GetNumberOfCreators(), 3u);
    const char* forms[] = {"Vesk::Resource::NativePackage", "Resource::NativePackage", "NativePackage"};
    for (UInt32 i = 0; i < 3; ++i)
    {
        EXPECT_EQ(packages->FindCreator(String(forms[i])), static_cast<SInt32>(i)) << forms[i];
        EXPECT_EQ(packages->GetCreatorClassInfo(i), &NativePackage::GetStaticClassInfo());
        EXPECT_EQ(packages->GetCreatorSuffix(i), "veskpkg");
        EXPECT_EQ(packages->GetCreatorUserValue(i), objects);
    }
    EXPECT_EQ(packages->FindCreator(String("Package")), -1);
    EXPECT_EQ(packages->GetCreatorClassInfo(3u), nullptr);
    EXPECT_EQ(packages->GetCreatorSuffix(3u), "");
    EXPECT_EQ(packages->GetCreatorUserValue(3u), nullptr);

    // Refused: no user value, an empty class name, the same kind with the same suffix.
    const PackageClassInfo unnamed("", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(packages->RegisterCreator(OtherKind(), nullptr, String("other")));
    EXPECT_FALSE(packages->RegisterCreator(unnamed, objects, String("other")));
    EXPECT_FALSE(packages->RegisterCreator(NativePackage::GetStaticClassInfo(), objects, String("veskpkg")));
    EXPECT_EQ(packages->GetNumberOfCreators(), 3u);

    // The same kind under a second suffix stands behind the first under each form: the first registered wins.
    ASSERT_TRUE(packages->RegisterCreator(NativePackage::GetStaticClassInfo(), objects, String("pkg/main.bin")));
    ASSERT_TRUE(packages->RegisterCreator(OtherKind(), objects, String("other")));
    EXPECT_EQ(packages->GetNumberOfCreators(), 9u);
    EXPECT_EQ(packages->FindCreator(String("NativePackage")), 2);
    EXPECT_EQ(packages->GetCreatorSuffix(5u), "pkg/main.bin");
    EXPECT_EQ(packages->FindCreator(String("OtherPackage")), 8);

    // Removing the first leaves the second found under every form.
    EXPECT_FALSE(packages->UnregisterCreator(NativePackage::GetStaticClassInfo(), objects, String("nothing")));
    ASSERT_TRUE(packages->UnregisterCreator(NativePackage::GetStaticClassInfo(), nullptr, String("veskpkg")));
    EXPECT_EQ(packages->GetNumberOfCreators(), 6u);
    EXPECT_EQ(packages->GetCreatorSuffix(static_cast<UInt32>(packages->FindCreator(String("NativePackage")))),
              "pkg/main.bin");
    EXPECT_TRUE(packages->UnregisterCreator(OtherKind(), objects, String("other")));
    // Put the factory back as Init left it, so that DeInit finds its own creator.
    ASSERT_TRUE(packages->RegisterCreator(NativePackage::GetStaticClassInfo(), objects, String("veskpkg")));
    EXPECT_TRUE(packages->UnregisterCreator(NativePackage::GetStaticClassInfo(), objects, String("pkg/main.bin")));
    EXPECT_EQ(packages->GetNumberOfCreators(), 3u);
}

TEST(Registries, PackageFormatSettingOrdersThePackageFactoriesOfNewCollections)
{
    struct Case
    {
        Bool withConfiguration;
        SInt32 format;
        Bool xmlFirst;
    };
    const Case cases[] = {{true, 0, false}, {true, 1, true}, {true, 2, false}, {false, 0, true}};
    for (const Case& c : cases)
    {
        TestConfiguration configuration;
        configuration.Get()->GetEngineConfiguration()->SetPreferredPackageFormat(c.format);
        IFactory* factory = Factory::Create(c.withConfiguration ? configuration.Get() : nullptr, nullptr);
        ASSERT_TRUE(factory->Init());
        ICollectionFactory* collections = factory->GetDefaultCollectionFactory();
        ASSERT_EQ(collections->GetNumberOfPackageFactories(), 2u);
        IPackageFactory* xml = factory->GetPackageFactory(XmlPackageFactory::GetStaticClassInfo());
        EXPECT_EQ(collections->GetPackageFactory(0u) == xml, c.xmlFirst) << c.format << c.withConfiguration;
        EXPECT_EQ(collections->GetPackageFactory(2u), nullptr);

        // The empty class name takes the first creator; an unknown one gives nothing.
        ICollection* collection = collections->CreateCollection(String());
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(&collection->GetClassInfo(), &Collection::GetStaticClassInfo());
        EXPECT_EQ(collection->GetObjectInterface(), collection);
        EXPECT_EQ(collection->GetCollectionInterface(), collection);
        EXPECT_EQ(collections->CreateCollection(String("Vesk::Resource::Other")), nullptr);
        EXPECT_EQ(collections->FindCreator(String("Collection")), 2);
        ICollection* copy = collection;
        EXPECT_TRUE(factory->DestroyCollection(collection));
        EXPECT_EQ(collection, nullptr);
        (void)copy;
        factory->DeInit();
        Factory::Destroy(factory);
    }
}

TEST(Registries, UnregisteringByAShorterNameFormIsRefused)
{
    // Only the full name is taken: removing the factory under a short form alone would delete it while its
    // longer forms still pointed to it.
    StartedFactory engine;
    IFactory& factory = *engine.factory;
    IObjectFactory* native = factory.GetNativeObjectFactory();
    for (const char* shortForm : {"NativeObjectFactory", "Resource::NativeObjectFactory"})
    {
        EXPECT_FALSE(factory.UnregisterObjectFactoryClass(String(shortForm))) << shortForm;
        EXPECT_EQ(factory.GetNumberOfObjectFactories(), 6u) << shortForm;
        EXPECT_EQ(factory.GetObjectFactory(String("Vesk::Resource::NativeObjectFactory")), native) << shortForm;
    }
    ICollectionFactory* collections = factory.GetDefaultCollectionFactory();
    EXPECT_FALSE(collections->UnregisterCreator(String("Collection")));
    EXPECT_EQ(collections->GetNumberOfCreators(), 3u);
}
