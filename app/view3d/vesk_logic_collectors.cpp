// VeskLogic's graph collectors: depth-first walks that gather the nodes of one interface below a node, the node
// itself before its children and each child's subtree before the next child.
#include "app/view3d/vesk_logic.h"

namespace
{
template <class I, class Visit> void Walk(Vesk::Graph::INode* node, const Visit& visit)
{
    if (node == nullptr)
    {
        return;
    }
    if (auto* typed = dynamic_cast<I*>(node))
    {
        visit(typed);
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        Walk<I>(node->GetChild(i), visit);
    }
}

template <class I> void CollectInto(Vesk::Graph::INode* node, Vesk::Array<I*>& found)
{
    Walk<I>(node, [&found](I* typed) { found.Add(typed); });
}
} // namespace

void VeskLogic::CollectMaterials(Vesk::Graph::INode* node, MaterialMap& materials)
{
    Walk<Vesk::Graph::IMaterial>(node, [&materials](Vesk::Graph::IMaterial* material)
                                 { materials.Add(material->GetNodeInterface()->GetId(), material); });
}

void VeskLogic::CollectTransforms(Vesk::Graph::INode* node, TransformMap& transforms)
{
    Walk<Vesk::Graph::ITransform>(node, [&transforms](Vesk::Graph::ITransform* transform)
                                  { transforms.Add(transform->GetNodeInterface()->GetId(), transform); });
}

void VeskLogic::CollectMaterialStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::IMaterialState*>& states)
{
    CollectInto(node, states);
}

void VeskLogic::CollectParametersStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::IParametersState*>& states)
{
    CollectInto(node, states);
}

void VeskLogic::CollectShadowGeometries(Vesk::Graph::INode* node,
                                        Vesk::Array<Vesk::Graph::IResourceShadowGeometry*>& geometries)
{
    CollectInto(node, geometries);
}

void VeskLogic::CollectTextureStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITextureState*>& states)
{
    CollectInto(node, states);
}

void VeskLogic::CollectTimelines(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITimeline*>& timelines)
{
    CollectInto(node, timelines);
}

Vesk::Graph::ITransform* VeskLogic::FindTransform(Vesk::Graph::INode* node, const Vesk::String& id)
{
    if (node == nullptr)
    {
        return nullptr;
    }
    auto* transform = dynamic_cast<Vesk::Graph::ITransform*>(node);
    if (transform != nullptr && node->GetId() == id)
    {
        return transform;
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        if (Vesk::Graph::ITransform* found = FindTransform(node->GetChild(i), id))
        {
            return found;
        }
    }
    return nullptr;
}

void VeskLogic::CollectTransformList(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITransform*>& transforms)
{
    CollectInto(node, transforms);
}
