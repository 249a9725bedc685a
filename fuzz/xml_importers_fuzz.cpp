// Offers arbitrary bytes to the XML importers: as a graph description (written in native form and read back), as a
// composed image, and as a package description loaded through a collection whose folder also holds the same bytes
// under the names a package may point its entries at ("g.xml", "sub.veskres/package.xml").
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_animation.h"
#include "engine/importers/xml_atlas.h"
#include "engine/importers/xml_dictionary.h"
#include "engine/importers/xml_graph.h"
#include "engine/importers/xml_image.h"
#include "engine/resource/graph.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const ConstData data(bytes, size);
    Result result;
    Bool releaseData = true;
    std::unique_ptr<IObject> graph(XmlGraph::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr,
                                                    String("g"), String("g.xml"), IEnums::FileCategory::DEFAULT, data,
                                                    releaseData, result));
    XmlGraph::Identify(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    Data native;
    if (graph != nullptr && graph->CreateBinary(native))
    {
        Result readBack;
        std::unique_ptr<IObject> copy(NativeGraph::Create(
            nullptr, nullptr, IEnums::ResourceType::GRAPH, nullptr, String("g"), String(),
            IEnums::FileCategory::DEFAULT, ConstData(native.GetData(), native.GetByteSize()), releaseData, readBack));
        if (copy == nullptr)
        {
            __builtin_trap();
        }
    }

    std::unique_ptr<IObject> dictionary(
        XmlDictionary::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr, String("d"), String("d.xml"),
                              IEnums::FileCategory::DEFAULT, data, releaseData, result));
    if (dictionary != nullptr && !dictionary->CreateBinary(native))
    {
        __builtin_trap();
    }

    // Composed images: their sources resolve inside the (empty, hence current) folder of "i.xml" only.
    XmlImage::Identify(data, IEnums::ResourceType::DEFAULT, String(), nullptr, nullptr, nullptr, nullptr);
    std::unique_ptr<IObject> image(XmlImage::Create(nullptr, nullptr, IEnums::ResourceType::DEFAULT, nullptr,
                                                    String("i"), String("i.xml"), IEnums::FileCategory::DEFAULT, data,
                                                    releaseData, result));

    // One engine for every input; each package is destroyed again before the next.
    static Testing::ImporterEngine& engine = *new Testing::ImporterEngine();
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
