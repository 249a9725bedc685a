// Reads arbitrary bytes as a native package through a real resource factory and collection.
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    IFactory* factory = Factory::Create(nullptr, nullptr);
    factory->Init();
    ICollection* collection = factory->CreateCollection();
    collection->Init();
    Result result;
    Bool releasable = true;
    IPackage* package = collection->CreatePackage(String(), nullptr, String("fuzz.veskpkg"), IEnums::FileCategory::ROOT,
                                                  ConstData(bytes, size), releasable, result);
    if (package != nullptr)
    {
        Data out;
        package->CreateBinary(out, false, false, true);
        collection->GetText(String(package->GetId()) + ":x");
    }
    collection->DeInit();
    factory->DestroyCollection(collection);
    factory->DeInit();
    Factory::Destroy(factory);
    return 0;
}
