// A resource factory and collection over files held in memory, with the importers bound, for the importer tests.
#pragma once

#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/tests/memory_files.h"
#include "engine/resource/tests/test_configuration.h"

#include <string>

namespace Vesk::Resource::Testing
{
struct ImporterEngine
{
    ImporterEngine()
    {
        BindImporterClasses();
        factory = Factory::Create(configuration.Get(), &files);
        factory->Init();
        collection = factory->CreateCollection();
        collection->Init();
    }
    ~ImporterEngine()
    {
        collection->DeInit();
        factory->DestroyCollection(collection);
        factory->DeInit();
        Factory::Destroy(factory);
    }
    ImporterEngine(const ImporterEngine&) = delete;
    ImporterEngine& operator=(const ImporterEngine&) = delete;

    void Add(const std::string& name, const std::string& text)
    {
        files.Add(name, ConstData(reinterpret_cast<const UInt8*>(text.data()), text.size()));
    }
    IObjectFactory* XmlObjects() const { return factory->GetObjectFactory(String("Vesk::Resource::XmlObjectFactory")); }

    TestConfiguration configuration;
    MemoryFiles files;
    IFactory* factory = nullptr;
    ICollection* collection = nullptr;
};

inline ConstData Bytes(const std::string& text)
{
    return ConstData(reinterpret_cast<const UInt8*>(text.data()), text.size());
}
} // namespace Vesk::Resource::Testing
