// Reads arbitrary bytes as a native graph file, then walks every node from the root and reads every attribute
// through the attribute-list interface.
#include "engine/base/i_attributes.h"
#include "engine/resource/graph.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Resource;

void ReadAttributes(const IAttributes& attributes)
{
    for (UInt32 i = 0; i <= attributes.GetNumberOfAttributes(); ++i)
    {
        const UInt32 level = attributes.GetAttributeLevel(i);
        for (UInt32 up = 0; up <= level && up < 4; ++up)
        {
            attributes.GetAttributeHash(i, up);
            attributes.FindAttribute(attributes.GetAttributeName(i, up));
            attributes.GetAttributeValue(i, up);
        }
        attributes.GetAttributeParent(i);
        attributes.HasAttributeValue(i);
        attributes.GetFullAttributeName(i);
        attributes.GetFullAttributeValue(i);
        Result result;
        String text;
        SInt32 number = 0;
        Double angle = 0.0;
        Color color(0.0f, 0.0f, 0.0f, 0.0f);
        Array<Float> list;
        UInt32 bits = 0;
        attributes.GetValueByIndex(i, nullptr, text, result);
        attributes.GetValueByIndex(i, nullptr, number, result);
        attributes.GetAngleValueByIndex(i, nullptr, angle, result);
        attributes.GetValueByIndex(i, nullptr, color, result);
        attributes.GetValuesByIndex(i, nullptr, list, result, true);
        attributes.GetBitsToSetByIndex(i, nullptr, bits, result);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const ConstData data(bytes, size);
    const std::unique_ptr<IObject> object =
        Fuzzing::IdentifyAndCreateResource<NativeGraph>(data, "fuzz", "", IEnums::ResourceType::DEFAULT);
    const NativeGraph* graph = dynamic_cast<const NativeGraph*>(object.get());
    if (graph == nullptr)
    {
        return 0;
    }
    Data out;
    if (!graph->CreateBinary(out) || out.GetByteSize() != size)
    {
        std::abort();
    }
    // The reader guarantees a tree, so the walk ends; the visit count guards against a reader that does not.
    std::vector<const IGraphNode*> pending;
    if (graph->GetRootNode() != nullptr)
    {
        pending.push_back(graph->GetRootNode());
    }
    for (size_t visited = 0; !pending.empty(); ++visited)
    {
        if (visited > size)
        {
            std::abort();
        }
        const IGraphNode* node = pending.back();
        pending.pop_back();
        node->GetClassName();
        ReadAttributes(*node->GetAttributes());
        for (UInt32 i = 0; i <= node->GetNumberOfChildren(); ++i)
        {
            if (const IGraphNode* child = node->GetChild(i))
            {
                pending.push_back(child);
            }
        }
    }
    return 0;
}
