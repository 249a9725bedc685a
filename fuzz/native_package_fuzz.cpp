// Probes and reads arbitrary bytes as a native package through a real resource factory and collection. The factory
// (its registries of readers, the same for every input) is made once for the run; each input gets a collection of
// its own, which takes every package it made down with it.
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    static IFactory* const factory = []
    {
        IFactory* made = Factory::Create(nullptr, nullptr);
        made->Init();
        return made;
    }();
    ICollection* collection = factory->CreateCollection();
    collection->Init();
    // The probe that tells a package file's ID, version and checksum without reading it.
    String id;
    UInt32 revision = 0;
    Bool header = false, version = false, checksum = false;
    collection->GetPackageInfo(ConstData(bytes, size), &id, &revision, &header, &version, &checksum);
    Result result;
    Bool releasable = true;
    IPackage* package = collection->CreatePackage(String(), nullptr, String("fuzz.veskpkg"), IEnums::FileCategory::ROOT,
                                                  ConstData(bytes, size), releasable, result);
    if (package != nullptr)
    {
        Data out;
        package->CreateBinary(out, false, false, true);
        collection->GetText(String(package->GetId()) + ":x");
        for (UInt32 i = 0; i < package->GetNumberOfSubPackages(); ++i)
        {
            collection->GetText(String(package->GetId()) + "/" + package->GetSubPackage(i)->GetId() + ":x");
        }
    }
    collection->DeInit();
    factory->DestroyCollection(collection);
    return 0;
}
