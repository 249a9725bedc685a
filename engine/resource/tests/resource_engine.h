// A started resource factory with one started collection, on the resource tests' configuration: the set-up most
// resource tests share. Files come from `files` when given, else from the platform.
#pragma once

#include "engine/resource/collection.h"
#include "engine/resource/factory.h"
#include "engine/resource/tests/test_configuration.h"

namespace Vesk::Resource
{
struct ResourceEngine
{
    explicit ResourceEngine(IFileInterface* files = nullptr) : factory(Factory::Create(configuration.Get(), files))
    {
        factory->Init();
        collection = factory->CreateCollection();
        collection->Init();
    }
    ~ResourceEngine()
    {
        collection->DeInit();
        factory->DestroyCollection(collection);
        factory->DeInit();
        Factory::Destroy(factory);
    }
    ResourceEngine(const ResourceEngine&) = delete;
    ResourceEngine& operator=(const ResourceEngine&) = delete;

    TestConfiguration configuration;
    IFactory* factory;
    ICollection* collection;
};
} // namespace Vesk::Resource
