// VeskLogic's 3D records of the 2D scene objects: the node skeleton of every object that the document data
// announces as new, and the release of the records of deleted objects. The geometry is filled later, when the
// object is in the changed set.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/enums.h"
#include "engine/base/error_output.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_state_nodes.h"
#include "engine/graph/node_target.h"
#include "engine/imaging/i_video_stream.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"

namespace
{
using Vesk::IEnums::AttributeItem;
using Vesk::IEnums::AttributeType;

const Vesk::Color kPlaceholderColour{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Vesk::UInt32 kPlaceholderSize = 4;
constexpr Vesk::UInt32 kRoadLightStages = 10;

// Position, normal and (when textured) texture coordinate, packed in this order.
void AddVertexLayout(Vesk::Graph::GenericGeometry* geometry, bool textured)
{
    Vesk::SInt32 offset = 0;
    geometry->AddPredefinedAttribute(AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, offset);
    geometry->AddPredefinedAttribute(AttributeItem::NORMAL, AttributeType::FLOAT_VECTOR_3, offset);
    if (textured)
    {
        geometry->AddPredefinedAttribute(AttributeItem::TEXCOORD_0, AttributeType::FLOAT_VECTOR_2, offset);
    }
}

Vesk::Graph::IFixedParameters* MakeParameters(Vesk::Graph::INode* node)
{
    auto* parameters = dynamic_cast<Vesk::Graph::IFixedParameters*>(node);
    if (parameters != nullptr)
    {
        parameters->SetColor(Vesk::IEnums::LightingComponent::DIFFUSE, kPlaceholderColour);
    }
    return parameters;
}

// The fill and outline geometry of a record: placeholders that the geometry build sizes anew.
void SetUpFlatGeometry(Vesk::Graph::INode* node, Vesk::IEnums::PrimitiveType type)
{
    auto* geometry = dynamic_cast<Vesk::Graph::GenericGeometry*>(node);
    if (geometry == nullptr)
    {
        return;
    }
    AddVertexLayout(geometry, true);
    // The outline strip, too, is drawn through indices (each vertex in turn).
    geometry->SetMaxNumberOfVertices(kPlaceholderSize);
    geometry->SetMaxNumberOfIndices(kPlaceholderSize);
    geometry->SetPrimitiveType(type);
    geometry->SetMaterialSlot(0);
    geometry->SetViewCullingEnabled(true);
}
} // namespace

void VeskLogic::CreateMvObjectItems()
{
    if (documentData == nullptr || graphRoot == nullptr || documentData->mMvObjekteNeu.empty())
    {
        return;
    }
    for (CMvObject* object : documentData->mMvObjekteNeu)
    {
        if (mvObjectItems.FindValue(object) != nullptr)
        {
            VESK_PRINT_ERROR("Object %016lx already created", reinterpret_cast<unsigned long>(object));
            continue;
        }
        auto* record = new MvObjectItem();
        record->object = object;
        mvObjectItems.Add(object, record);

        record->rootNode = CreateChild("Node", nullptr);
        if (object->IsKindOf(RUNTIME_CLASS(CMvBitmap)))
        {
            Vesk::Graph::INode* textureNode = CreateChild("FlatTexture", record->rootNode);
            record->texture = dynamic_cast<Vesk::Graph::ITexture*>(textureNode);
            if (record->texture != nullptr)
            {
                record->texture->SetMagFilter(Vesk::IEnums::TextureFilter::LINEAR);
                record->texture->SetMinFilter(Vesk::IEnums::TextureFilter::LINEAR);
                record->texture->SetMipFilter(Vesk::IEnums::TextureFilter::LINEAR);
                record->texture->SetWrapModeX(Vesk::IEnums::TextureWrapMode::CLAMP_TO_EDGE);
                record->texture->SetWrapModeY(Vesk::IEnums::TextureWrapMode::CLAMP_TO_EDGE);
                record->texture->SetWrapModeZ(Vesk::IEnums::TextureWrapMode::CLAMP_TO_EDGE);
                record->texture->SetMipMapsEnabled(true);
            }
            record->textureState =
                dynamic_cast<Vesk::Graph::ITextureState*>(CreateChild("TextureState", record->rootNode));
            if (record->textureState != nullptr)
            {
                record->textureState->GetTextureNodeTarget()->SetNumberOfNodes(1);
                record->textureState->GetTextureNodeTarget()->SetNode(record->texture, 0);
                record->textureState->SetSlot(kBitmapTextureSlot);
            }
        }
        Vesk::Graph::INode* fillParameters = CreateChild("FixedParameters", record->rootNode);
        record->fillParameters = MakeParameters(fillParameters);
        record->fillGeometry = CreateChild("GenericGeometry", fillParameters);
        SetUpFlatGeometry(record->fillGeometry, Vesk::IEnums::PrimitiveType::TRIANGLES);
        Vesk::Graph::INode* outlineParameters = CreateChild("FixedParameters", record->rootNode);
        record->outlineParameters = MakeParameters(outlineParameters);
        record->outlineGeometry = CreateChild("GenericGeometry", outlineParameters);
        SetUpFlatGeometry(record->outlineGeometry, Vesk::IEnums::PrimitiveType::TRIANGLE_STRIP);
        graphRoot->InitGraph(record->rootNode, graphRoot->FindNode(Vesk::String("/mvobject_instance_container")), -1,
                             true);

        if (object->ShouldRenderAs3DTerrain())
        {
            Vesk::Graph::INode* transformNode = CreateChild("Transform", nullptr);
            record->roadTransform = dynamic_cast<Vesk::Graph::ITransform*>(transformNode);
            record->roadGeometry = CreateChild("GenericGeometry", transformNode);
            if (auto* road = dynamic_cast<Vesk::Graph::GenericGeometry*>(record->roadGeometry))
            {
                AddVertexLayout(road, false);
                road->SetMaxNumberOfLightStages(kRoadLightStages);
                road->SetPrimitiveType(Vesk::IEnums::PrimitiveType::TRIANGLES);
                road->SetMaxNumberOfVertices(kPlaceholderSize);
                road->SetIndexType(Vesk::IEnums::IndexType::UINT32);
                road->SetMaxNumberOfIndices(kPlaceholderSize);
                road->SetMaterialSlot(1);
                road->SetTextureSlot(0, 1);
                road->SetViewCullingEnabled(false);
            }
            graphRoot->InitGraph(transformNode, graphRoot->FindNode(Vesk::String("/terrain_instance_container")), -1,
                                 true);
        }
        documentData->mMvObjekteGeaendert.insert(object);
    }
    documentData->mMvObjekteNeu.clear();
    mvObjectsChanged = true;
}

void VeskLogic::DeleteMvObjectItems()
{
    if (documentData == nullptr || documentData->mMvObjekteGeloescht.empty())
    {
        return;
    }
    for (CMvObject* object : documentData->mMvObjekteGeloescht)
    {
        const Vesk::SInt32 index = mvObjectItems.Find(object);
        if (index < 0)
        {
            VESK_PRINT_ERROR("Object %016lx not created", reinterpret_cast<unsigned long>(object));
            continue;
        }
        MvObjectItem* record = mvObjectItems.GetValue(index);
        mvObjectItems.Remove(index);
        DestroyMvObjectRecord(record);
    }
    documentData->mMvObjekteGeloescht.clear();
    mvObjectsChanged = true;
}

void VeskLogic::DestroyMvObjectRecord(MvObjectItem* record)
{
    if (record->textureStream != nullptr && record->texture != nullptr)
    {
        record->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
    }
    DestroyNodeGraph(record->rootNode);
    DestroyNodeGraph(record->roadTransform != nullptr ? record->roadTransform->GetNodeInterface() : nullptr);
    delete record->textureStream;
    delete record;
}
