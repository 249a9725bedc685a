// A resource factory and collection over files held in memory, with the importers bound, for the importer tests; and
// one over the platform's files that loads the built-in packages.
#pragma once

#include "engine/base/built_in_packages.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/tests/memory_files.h"
#include "engine/resource/tests/resource_engine.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Resource::Testing
{
struct ImporterEngine
{
    void Add(const std::string& name, const std::string& text)
    {
        files.Add(name, ConstData(reinterpret_cast<const UInt8*>(text.data()), text.size()));
    }
    // Loads the package of the id from "<id>.veskres" with its files, given as (name, bytes) pairs, the package
    // description "package.xml" among them; the errors of the load when it fails, otherwise empty.
    std::string LoadPackage(const char* id, std::initializer_list<std::pair<const char*, std::string>> packageFiles)
    {
        for (const auto& [name, bytes] : packageFiles)
        {
            Add(std::string(id) + ".veskres/" + name, bytes);
        }
        Result result;
        const IPackage* package = collection->CreatePackage(
            String(id), nullptr, String((std::string(id) + ".veskres").c_str()), IEnums::FileCategory::DEFAULT, result);
        return package != nullptr ? std::string() : std::string(result.GetErrorsString().Begin());
    }
    // The object that a file in the engine's own format reads back as (of the default type and file category); null,
    // with the reasons in result, when it cannot be read. Give it back with DestroyNative.
    IObject* ReadNative(const char* id, const char* fileName, const Data& file, Result& result)
    {
        Bool releasable = true;
        return factory->GetNativeObjectFactory()->CreateObject(
            IEnums::ResourceType::DEFAULT, nullptr, String(id), String(fileName), IEnums::FileCategory::DEFAULT,
            ConstData(file.GetData(), file.GetByteSize()), releasable, result);
    }
    void DestroyNative(IObject*& object) { factory->GetNativeObjectFactory()->DestroyObject(object); }
    IObjectFactory* XmlObjects() const { return factory->GetObjectFactory(String("Vesk::Resource::XmlObjectFactory")); }

    // Bound before the factory registers its list of classes.
    const Bool importersBound = BindImporterClasses();
    MemoryFiles files;
    ResourceEngine resources{&files};
    IFactory* const factory = resources.factory;
    ICollection* const collection = resources.collection;
};

// The built-in packages registered and loaded from their rows: the packages in the rows' order (null where one
// failed) and the errors of their loads.
struct BuiltInCollection
{
    BuiltInCollection()
    {
        for (SInt32 i = 0; i < Core::BuiltInPackages::GetCount(); ++i)
        {
            const String& name = Core::BuiltInPackages::GetName(i);
            Result result;
            collection->RegisterPackageData(name, Core::BuiltInPackages::GetData(i));
            packages.push_back(collection->CreatePackage(String(), nullptr, name, IEnums::FileCategory::ROOT, result));
            errors += result.GetString().Begin();
        }
    }
    ~BuiltInCollection()
    {
        for (SInt32 i = 0; i < Core::BuiltInPackages::GetCount(); ++i)
        {
            collection->UnregisterPackageData(Core::BuiltInPackages::GetName(i));
        }
    }
    BuiltInCollection(const BuiltInCollection&) = delete;
    BuiltInCollection& operator=(const BuiltInCollection&) = delete;

    // Bound before the factory registers its list of classes.
    const Bool importersBound = BindImporterClasses();
    ResourceEngine resources;
    IFactory* const factory = resources.factory;
    ICollection* const collection = resources.collection;
    std::vector<IPackage*> packages;
    std::string errors;
};

inline ConstData Bytes(const std::string& text)
{
    return ConstData(reinterpret_cast<const UInt8*>(text.data()), text.size());
}
} // namespace Vesk::Resource::Testing
