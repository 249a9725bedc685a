// The class records of resource classes, package kinds, factories and collections: one record type per created
// interface, reached through the interface's factory-object base, with the probe on resource and package records.
#include "engine/base/attributes.h"
#include "engine/resource/archive.h"
#include "engine/resource/binary.h"
#include "engine/resource/collection.h"
#include "engine/resource/collection_factory.h"
#include "engine/resource/dictionary.h"
#include "engine/resource/factory.h"
#include "engine/resource/native_package.h"
#include "engine/resource/object_factory.h"
#include "engine/resource/package_factory.h"
#include "engine/resource/resource_parameter_tables.h"
#include "engine/resource/tests/resource_engine.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// The general record is the base of both probed records, and each interface's own ClassInfo is its probed record.
static_assert(std::is_base_of_v<FactoryClassInfo<IObject>, ObjectClassInfo>);
static_assert(std::is_base_of_v<FactoryClassInfo<IPackage>, PackageClassInfo>);
static_assert(std::is_same_v<IObject::ClassInfo, ObjectClassInfo>);
static_assert(std::is_same_v<IPackage::ClassInfo, PackageClassInfo>);
static_assert(std::is_same_v<ObjectFactoryClassInfo, FactoryClassInfo<IObjectFactory>>);
static_assert(std::is_same_v<CollectionClassInfo, FactoryClassInfo<ICollection>>);

using Engine = ResourceEngine;

struct RecordRow
{
    const char* name;
    const char* base; // null: a root record
    Bool creatable;
    Bool probed;
};

template <class Record> void ExpectRecord(const Record& record, const RecordRow& row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(record.GetClassName(), row.name);
    if (row.base == nullptr)
    {
        EXPECT_EQ(record.GetBaseClassInfo(), nullptr);
    }
    else
    {
        ASSERT_NE(record.GetBaseClassInfo(), nullptr);
        EXPECT_EQ(record.GetBaseClassInfo()->GetClassName(), row.base);
    }
    EXPECT_EQ(record.GetCreateFunction() != nullptr, row.creatable);
    if constexpr (requires { record.GetProbeFunction(); })
    {
        EXPECT_EQ(record.GetProbeFunction() != nullptr, row.probed);
    }
}
} // namespace

TEST(ClassRecords, ResourcePackageAndFactoryRecordsFormTheirTrees)
{
    const std::pair<const ObjectClassInfo&, RecordRow> objects[] = {
        {Object::GetStaticClassInfo(), {"Vesk::Resource::Object", nullptr, false, false}},
        {Archive::GetStaticClassInfo(), {"Vesk::Resource::Archive", "Vesk::Resource::Object", false, false}},
        {Dictionary::GetStaticClassInfo(), {"Vesk::Resource::Dictionary", "Vesk::Resource::Object", false, false}},
        {Binary::GetStaticClassInfo(), {"Vesk::Resource::Binary", "Vesk::Resource::Object", true, true}},
        {FileArchive::GetStaticClassInfo(), {"Vesk::Resource::FileArchive", "Vesk::Resource::Archive", true, true}},
        {NativeArchive::GetStaticClassInfo(), {"Vesk::Resource::NativeArchive", "Vesk::Resource::Archive", true, true}},
        {NativeDictionary::GetStaticClassInfo(),
         {"Vesk::Resource::NativeDictionary", "Vesk::Resource::Dictionary", true, true}},
    };
    for (const auto& [record, row] : objects)
    {
        ExpectRecord(record, row);
        // A concrete class that adds no parameters stores no tables of its own.
        if (row.creatable)
        {
            EXPECT_EQ(record.GetPropertyInfoTable(), nullptr) << row.name;
            EXPECT_EQ(record.GetAttributeInfoTable(), nullptr) << row.name;
        }
    }
    // The base of a resource record is a resource record again, probe included.
    EXPECT_EQ(NativeArchive::GetStaticClassInfo().GetBaseClassInfo(), &Archive::GetStaticClassInfo());
    EXPECT_EQ(NativeArchive::GetStaticClassInfo().GetBaseClassInfo()->GetProbeFunction(), nullptr);

    ExpectRecord(Package::GetStaticClassInfo(), {"Vesk::Resource::Package", nullptr, false, false});
    ExpectRecord(NativePackage::GetStaticClassInfo(),
                 {"Vesk::Resource::NativePackage", "Vesk::Resource::Package", true, true});
    EXPECT_EQ(NativePackage::GetStaticClassInfo().GetBaseClassInfo(), &Package::GetStaticClassInfo());

    ExpectRecord(Collection::GetStaticClassInfo(), {"Vesk::Resource::Collection", nullptr, true, false});
    ExpectRecord(CollectionFactory::GetStaticClassInfo(), {"Vesk::Resource::CollectionFactory", nullptr, true, false});
    ExpectRecord(ObjectFactory::GetStaticClassInfo(), {"Vesk::Resource::ObjectFactory", nullptr, false, false});
    ExpectRecord(NativeObjectFactory::GetStaticClassInfo(),
                 {"Vesk::Resource::NativeObjectFactory", "Vesk::Resource::ObjectFactory", true, false});
    ExpectRecord(XmlObjectFactory::GetStaticClassInfo(),
                 {"Vesk::Resource::XmlObjectFactory", "Vesk::Resource::ObjectFactory", true, false});
    ExpectRecord(PackageFactory::GetStaticClassInfo(), {"Vesk::Resource::PackageFactory", nullptr, false, false});
    ExpectRecord(NativePackageFactory::GetStaticClassInfo(),
                 {"Vesk::Resource::NativePackageFactory", "Vesk::Resource::PackageFactory", true, false});
    ExpectRecord(XmlPackageFactory::GetStaticClassInfo(),
                 {"Vesk::Resource::XmlPackageFactory", "Vesk::Resource::PackageFactory", true, false});
}

TEST(ClassRecords, ObjectsReportAndResetThroughTheFactoryObjectBase)
{
    NativeDictionary dictionary(nullptr, String("d"), ConstData(), IEnums::FileType::VESK,
                                IEnums::FileCategory::DEFAULT, String());
    IFactoryObject<IObject>& dictionaryBase = dictionary;
    EXPECT_EQ(&dictionaryBase.GetClassInfo(), &NativeDictionary::GetStaticClassInfo());
    dictionary.SetRegisteredGlobally(false);
    dictionaryBase.ResetToDefaults();
    EXPECT_TRUE(dictionary.IsRegisteredGlobally());

    const char payload[] = "payload";
    FileArchive archive(nullptr, String("a"), ConstData(payload, sizeof payload), IEnums::FileType::UNKNOWN,
                        IEnums::FileCategory::DEFAULT, String());
    const Char* pairs[] = {"enableEncryption", "true", nullptr};
    Util::Attributes attributes(pairs);
    Result result;
    ASSERT_TRUE(archive.ProcessParameters(&attributes, result));
    ASSERT_TRUE(archive.IsScrambled());
    IFactoryObject<IObject>& archiveBase = archive;
    EXPECT_EQ(&archiveBase.GetClassInfo(), &FileArchive::GetStaticClassInfo());
    archiveBase.ResetToDefaults();
    EXPECT_FALSE(archive.IsScrambled());
}

TEST(ClassRecords, RecordFunctionsCreateAndProbeThroughTheGeneralRecord)
{
    Engine engine;
    IObjectFactory* objects = engine.factory->GetNativeObjectFactory();
    IPackageFactory* packages = engine.factory->GetNativePackageFactory();

    // A resource class's create function, taken from its general record, makes an object of that class.
    const char bytes[] = "any bytes";
    const FactoryClassInfo<IObject>& binaryRecord = Binary::GetStaticClassInfo();
    Bool releasable = true;
    Result result;
    IObject* object = binaryRecord.GetCreateFunction()(objects, nullptr, IEnums::ResourceType::BINARY, nullptr,
                                                       String("b"), String(), IEnums::FileCategory::ROOT,
                                                       ConstData(bytes, sizeof bytes), releasable, result);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&object->GetClassInfo(), &Binary::GetStaticClassInfo());
    EXPECT_TRUE(objects->DestroyObject(object));

    // A package kind's probe and create function, from the record the package factory registered.
    NativePackage source(packages, objects, IEnums::FileCategory::ROOT, String(), ConstData());
    ASSERT_TRUE(source.Init());
    source.SetId(String("main"));
    Data file;
    ASSERT_TRUE(source.CreateBinary(file, false, false, true));
    const PackageClassInfo& packageRecord = NativePackage::GetStaticClassInfo();
    String id;
    Bool header = false;
    EXPECT_TRUE(packageRecord.GetProbeFunction()(file, nullptr, nullptr, &id, nullptr, &header, nullptr, nullptr));
    EXPECT_EQ(id, "main");
    EXPECT_TRUE(header);
    IPackage* package = packageRecord.GetCreateFunction()(packages, objects, String("main.veskpkg"),
                                                          IEnums::FileCategory::ROOT, file, releasable, result);
    ASSERT_NE(package, nullptr) << result.GetString().Begin();
    const IFactoryObject<IPackage>& packageBase = *package;
    EXPECT_EQ(&packageBase.GetClassInfo(), &packageRecord);
    EXPECT_EQ(package->GetId(), "main");
    package->DeInit();
    EXPECT_TRUE(packages->DestroyPackage(package));
    source.DeInit();
}

TEST(ClassRecords, FactoriesAndCollectionsReportThroughTheFactoryObjectBase)
{
    Engine engine;
    IObjectFactory* xmlObjects = engine.factory->GetObjectFactory(String("XmlObjectFactory"));
    IFactoryObject<IObjectFactory>& objectBase = *xmlObjects;
    EXPECT_EQ(&objectBase.GetClassInfo(), &XmlObjectFactory::GetStaticClassInfo());
    const UInt32 creators = xmlObjects->GetNumberOfCreators();
    objectBase.ResetToDefaults();
    EXPECT_EQ(xmlObjects->GetNumberOfCreators(), creators) << "resetting a factory changes nothing";

    IFactoryObject<IPackageFactory>& packageBase = *engine.factory->GetNativePackageFactory();
    EXPECT_EQ(&packageBase.GetClassInfo(), &NativePackageFactory::GetStaticClassInfo());
    packageBase.ResetToDefaults();
    EXPECT_EQ(engine.factory->GetNativePackageFactory()->GetNumberOfCreators(), 3u) << "one kind, three name forms";

    ICollectionFactory* collections = engine.factory->GetDefaultCollectionFactory();
    IFactoryObject<ICollectionFactory>& collectionFactoryBase = *collections;
    EXPECT_EQ(&collectionFactoryBase.GetClassInfo(), &CollectionFactory::GetStaticClassInfo());
    collectionFactoryBase.ResetToDefaults();
    EXPECT_EQ(collections->GetNumberOfPackageFactories(), 2u);

    // The collection factory creates through the record it registered, whose create function is the collection's.
    ASSERT_EQ(collections->GetNumberOfCreators(), 3u);
    EXPECT_EQ(collections->GetCreatorClassInfo(0u), &Collection::GetStaticClassInfo());
    IFactoryObject<ICollection>& collectionBase = *engine.collection;
    EXPECT_EQ(&collectionBase.GetClassInfo(), &Collection::GetStaticClassInfo());
    collectionBase.ResetToDefaults();
    EXPECT_EQ(engine.collection->GetFactory(), collections);
}

TEST(ClassRecords, KindsWithParametersCarryTheirTables)
{
    struct Row
    {
        const ObjectClassInfo& record;
        const char* attribute;
        const char* defaultText;
    };
    const Row rows[] = {{Archive::GetStaticClassInfo(), "enableEncryption", "false"},
                        {Dictionary::GetStaticClassInfo(), "registerGlobally", "true"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.attribute);
        const PropertyInfoTable* properties = row.record.GetPropertyInfoTable();
        const AttributeInfoTable* attributes = row.record.GetAttributeInfoTable();
        ASSERT_NE(properties, nullptr);
        ASSERT_NE(attributes, nullptr);
        ASSERT_EQ(properties->GetNumberOfProperties(), 1);
        const PropertyInfo* property = properties->FindByIndex(0);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->typeName, "Vesk::Bool");
        EXPECT_EQ(property->semantic, static_cast<SInt32>(IEnums::PropertySemantic::VALUE));
        EXPECT_EQ(property->componentCount, 1);
        EXPECT_EQ(property->minCount, 1);
        EXPECT_EQ(property->maxCount, 1);
        EXPECT_EQ(property->required, 0);
        ASSERT_EQ(property->defaults.GetCount(), 1);
        ASSERT_EQ(property->defaults[0].GetCount(), 1);
        EXPECT_EQ(property->defaults[0][0], row.defaultText);

        ASSERT_EQ(attributes->GetNumberOfAttributes(), 1);
        const AttributeInfo* attribute = attributes->FindAttributeInfo(String(row.attribute));
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->mId, 0);
        EXPECT_EQ(attribute->mPropertyIndex, 0);
        EXPECT_EQ(attribute->mMask, 1u);
        EXPECT_EQ(attribute->mAllComponents, 0);
        EXPECT_EQ(attribute->mElement, 0);
        EXPECT_EQ(attributes->GetAttributeId(String("other")), attributes->GetUnknownId());
    }

    // The objects start from, and reset to, the definitions' defaults, and write their parameter back by the
    // table's name.
    FileArchive archive(nullptr, String("a"), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::DEFAULT,
                        String());
    EXPECT_EQ(archive.IsScrambled(), ArchiveProperties::GetEnableEncryptionPropertyDefinition().defaultValue);
    NativeDictionary dictionary(nullptr, String("d"), ConstData(), IEnums::FileType::VESK,
                                IEnums::FileCategory::DEFAULT, String());
    EXPECT_EQ(dictionary.IsRegisteredGlobally(),
              DictionaryProperties::GetRegisterGloballyPropertyDefinition().defaultValue);
    Util::Attributes written;
    ASSERT_TRUE(archive.GetParameters(&written));
    ASSERT_TRUE(dictionary.GetParameters(&written));
    ASSERT_EQ(written.GetNumberOfAttributes(), 2u);
    EXPECT_STREQ(written.GetAttributeName(0, 0), "enableEncryption");
    EXPECT_STREQ(written.GetAttributeValue(0, 0), "false");
    EXPECT_STREQ(written.GetAttributeName(1, 0), "registerGlobally");
    EXPECT_STREQ(written.GetAttributeValue(1, 0), "true");
}
