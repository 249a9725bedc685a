// VeskLogic's mirrored materials: a twin of every material of the scene graph that shows the other faces, and a
// second material state per material state of an item that selects the twin. An item drawn with a mirroring
// scale (an odd number of negative factors) uses the source materials, any other item the twins: the document's
// axes reach the engine mirrored, which turns every model's faces inside out.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/error_output.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/material.h"

namespace
{
const char* const kMirroredSuffix = "__mirrored__";

Vesk::IEnums::PolygonFaces MirroredFaces(Vesk::IEnums::PolygonFaces faces)
{
    using Vesk::IEnums::PolygonFaces;
    switch (faces)
    {
    case PolygonFaces::FRONT_ONLY:
        return PolygonFaces::BACK_ONLY;
    case PolygonFaces::BACK_ONLY:
        return PolygonFaces::FRONT_ONLY;
    default:
        return PolygonFaces::NONE;
    }
}

bool IsShown(const Vesk::Graph::INode* node)
{
    const auto* traversable = dynamic_cast<const Vesk::Graph::ITraversable*>(node);
    return traversable != nullptr && traversable->IsVisible();
}

double SignOf(double factor)
{
    return factor < 0 ? -1.0 : 1.0;
}
} // namespace

bool VeskLogic::CreateMirroredMaterials()
{
    MaterialMap materials;
    CollectMaterials(graphRoot->GetRootNode(), materials);
    mirroredMaterials.Clear();
    for (Vesk::SInt32 i = 0; i < materials.GetCount(); ++i)
    {
        const Vesk::String& id = materials.GetKey(i);
        Vesk::Graph::IMaterial* source = materials.GetValue(i);
        if (id.GetLength() == 0)
        {
            continue;
        }
        const bool multi = source->GetMaterialNodeTarget() != nullptr;
        Vesk::Graph::IMaterial* copy = multi ? CreateMirroredMultiMaterial(source) : CreateMirroredMaterial(source);
        if (copy == nullptr)
        {
            continue;
        }
        const Vesk::String copyId = id + kMirroredSuffix;
        copy->GetNodeInterface()->SetId(copyId);
        if (!InsertAfter(copy->GetNodeInterface(), source->GetNodeInterface()))
        {
            VESK_PRINT_ERROR(multi ? "Failed to init mirrored multi material %s"
                                   : "Failed to init mirrored material %s",
                             copyId.Begin());
            DestroyNodeGraph(copy->GetNodeInterface());
            continue;
        }
        mirroredMaterials.Add(source, copy);
    }
    return true;
}

// Only a multi-material one of whose members already has a twin gets one; its members are the twins where there
// are some, else the source's own members.
Vesk::Graph::IMaterial* VeskLogic::CreateMirroredMultiMaterial(Vesk::Graph::IMaterial* source)
{
    const Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IMaterial>* members = source->GetMaterialNodeTarget();
    const Vesk::UInt32 count = members->GetNumberOfNodes();
    bool anyMirrored = false;
    for (Vesk::UInt32 i = 0; i < count && !anyMirrored; ++i)
    {
        anyMirrored = members->GetNode(i) != nullptr && mirroredMaterials.FindValue(members->GetNode(i)) != nullptr;
    }
    if (!anyMirrored)
    {
        return nullptr;
    }
    auto* copy = dynamic_cast<Vesk::Graph::IMaterial*>(graphRoot->CreateNode(Vesk::String("MultiMaterial")));
    Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IMaterial>* copyMembers = copy->GetMaterialNodeTarget();
    copyMembers->SetNumberOfNodes(count);
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        Vesk::Graph::IMaterial* member = members->GetNode(i);
        Vesk::Graph::IMaterial** twin = member != nullptr ? mirroredMaterials.FindValue(member) : nullptr;
        copyMembers->SetNode(twin != nullptr ? *twin : member, i);
    }
    return copy;
}

Vesk::Graph::IMaterial* VeskLogic::CreateMirroredMaterial(Vesk::Graph::IMaterial* source)
{
    const auto* plain = dynamic_cast<const Vesk::Graph::Material*>(source);
    if (plain == nullptr)
    {
        return nullptr;
    }
    auto* copy = dynamic_cast<Vesk::Graph::Material*>(graphRoot->CreateNode(Vesk::String("Material")));
    copy->CopySettingsFrom(*plain);
    copy->SetVisibleFaces(MirroredFaces(plain->GetVisibleFaces()));
    return copy;
}

bool VeskLogic::InsertAfter(Vesk::Graph::INode* node, Vesk::Graph::INode* sibling)
{
    Vesk::Graph::INode* parent = sibling->GetNumberOfParents() > 0 ? sibling->GetParent(0) : nullptr;
    if (parent == nullptr)
    {
        return false;
    }
    return graphRoot->InitGraph(node, parent, parent->GetChildIndex(sibling) + 1, true);
}

void VeskLogic::CreateMirroredMaterialStates(EntityItem* item)
{
    if (item->subState == nullptr)
    {
        return;
    }
    item->mirroredStates.Clear();
    Vesk::Array<Vesk::Graph::IMaterialState*> states;
    CollectMaterialStates(item->subState->GetNodeInterface(), states);
    for (Vesk::Graph::IMaterialState* state : states)
    {
        const Vesk::Graph::IGenericNodeTarget<Vesk::Graph::IMaterial>* target = state->GetMaterialNodeTarget();
        Vesk::Graph::IMaterial* material = target->GetNumberOfNodes() > 0 ? target->GetNode(0) : nullptr;
        Vesk::Graph::IMaterial** twin = material != nullptr ? mirroredMaterials.FindValue(material) : nullptr;
        if (twin == nullptr)
        {
            continue;
        }
        Vesk::Graph::INode* node = graphRoot->CreateNode(Vesk::String("MaterialState"));
        auto* copy = dynamic_cast<Vesk::Graph::IMaterialState*>(node);
        SetShown(node, false);
        copy->SetSlot(state->GetSlot());
        copy->GetMaterialNodeTarget()->SetNumberOfNodes(1);
        copy->GetMaterialNodeTarget()->SetNode(*twin, 0);
        if (!InsertAfter(node, state->GetNodeInterface()))
        {
            VESK_PRINT_ERROR("Failed to init mirrored material state for material %s",
                             (*twin)->GetNodeInterface()->GetId().Begin());
            DestroyNodeGraph(node);
            continue;
        }
        item->mirroredStates.Add(state, copy);
    }
}

void VeskLogic::UpdateItemMirroring(EntityItem* item)
{
    if (item == nullptr || item->mirroredStates.GetCount() == 0)
    {
        return;
    }
    const ItemData& data = item->data;
    const bool mirrored = SignOf(data.scaleX) * SignOf(data.scaleY) * SignOf(data.scaleZ) < 0;
    if (IsShown(item->mirroredStates.GetKey(0)->GetNodeInterface()) == mirrored)
    {
        return;
    }
    for (Vesk::SInt32 i = 0; i < item->mirroredStates.GetCount(); ++i)
    {
        SetShown(item->mirroredStates.GetKey(i)->GetNodeInterface(), mirrored);
        SetShown(item->mirroredStates.GetValue(i)->GetNodeInterface(), !mirrored);
    }
}
