// Offers arbitrary bytes to the XML importers: as a graph, animation or atlas description (each written in native
// form and read back by its native reader), as a dictionary, as a composed image, and as a package description loaded
// through a collection whose folder also holds the same bytes under the names a package may point its entries at
// ("g.xml", "sub.veskres/package.xml").
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_animation.h"
#include "engine/importers/xml_atlas.h"
#include "engine/importers/xml_dictionary.h"
#include "engine/importers/xml_graph.h"
#include "engine/importers/xml_image.h"
#include "engine/resource/atlas.h"
#include "engine/resource/graph.h"
#include "engine/resource/native_animation.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// Imports the bytes with Importer; what it accepts must write a native form that Reader reads back.
template <class Importer, class Reader> void ImportAndReadBack(const ConstData& data, IEnums::ResourceType type)
{
    Importer::Identify(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    const std::unique_ptr<IObject> imported =
        Fuzzing::CreateResource<Importer>(data, "r", "r.xml", IEnums::ResourceType::DEFAULT);
    Data native;
    if (imported == nullptr)
    {
        return;
    }
    if (!imported->CreateBinary(native) ||
        Fuzzing::CreateResource<Reader>(ConstData(native.GetData(), native.GetByteSize()), "r", "", type) == nullptr)
    {
        __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const ConstData data(bytes, size);
    const std::unique_ptr<IObject> graph = Fuzzing::CreateResource<XmlGraph>(
        data, "g", "g.xml", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT);
    XmlGraph::Identify(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    Data native;
    if (graph != nullptr && graph->CreateBinary(native))
    {
        const std::unique_ptr<IObject> copy =
            Fuzzing::CreateResource<NativeGraph>(ConstData(native.GetData(), native.GetByteSize()), "g", "",
                                                 IEnums::ResourceType::GRAPH, IEnums::FileCategory::DEFAULT);
        if (copy == nullptr)
        {
            __builtin_trap();
        }
    }

    ImportAndReadBack<XmlAnimation, NativeAnimation>(data, IEnums::ResourceType::ANIMATION);
    ImportAndReadBack<XmlAtlas, NativeAtlas>(data, IEnums::ResourceType::ATLAS);

    const std::unique_ptr<IObject> dictionary = Fuzzing::CreateResource<XmlDictionary>(
        data, "d", "d.xml", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT);
    if (dictionary != nullptr && !dictionary->CreateBinary(native))
    {
        __builtin_trap();
    }

    // Composed images: their sources resolve inside the (empty, hence current) folder of "i.xml" only.
    XmlImage::Identify(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    const std::unique_ptr<IObject> image = Fuzzing::CreateResource<XmlImage>(
        data, "i", "i.xml", IEnums::ResourceType::DEFAULT, IEnums::FileCategory::DEFAULT);

    // One engine for every input; each package is destroyed again before the next.
    static Testing::ImporterEngine& engine = *new Testing::ImporterEngine();
    // The file interface lists every name it was asked for, for the tests that read the list; here it would only
    // grow from input to input.
    engine.files.asked.clear();
    engine.files.categories.clear();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    engine.Add("p.veskres/package.xml", text);
    engine.Add("p.veskres/g.xml", text);
    engine.Add("p.veskres/sub.veskres/package.xml", "<Package id=\"sub\"><Text id=\"t\" value=\"v\"/></Package>");
    Result loaded;
    IPackage* package = engine.collection->CreatePackage(String("p"), nullptr, String("p.veskres"),
                                                         IEnums::FileCategory::DEFAULT, loaded);
    if (package != nullptr)
    {
        Data packed;
        package->CreateBinary(packed, false, false, false);
        engine.collection->DestroyPackage(package);
    }
    return 0;
}
