// Reads arbitrary bytes as a native mesh and reads every buffer, frame, attribute and array it serves, touching the
// first and last byte of each array whose size the mesh states.
#include "engine/resource/mesh.h"
#include "engine/resource/mesh_collision_layout.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
volatile unsigned gSink;

void Touch(const Vesk::UInt8* data, unsigned long long size)
{
    if (data != nullptr && size != 0)
    {
        gSink = data[0] + data[size - 1];
    }
}

// Reads what the resource serves.
void Read(const Vesk::Resource::IMesh* mesh, const Vesk::Resource::IObject& object)
{
    using namespace Vesk;
    using namespace Vesk::Resource;
    for (UInt32 vb = 0; vb < mesh->GetNumberOfVertexBuffers(); ++vb)
    {
        Touch(mesh->GetVertexData(vb), 1ull * mesh->GetNumberOfVertices(vb) * mesh->GetVertexStride(vb));
        for (UInt32 i = 0; i <= mesh->GetNumberOfVertexAttributes(vb); ++i)
        {
            gSink = static_cast<unsigned>(mesh->GetVertexAttributeItem(vb, i)) + mesh->GetVertexAttributeOffset(vb, i);
        }
        for (UInt32 f = 0; f <= mesh->GetNumberOfMorphFrames(vb); ++f)
        {
            Touch(mesh->GetMorphData(vb, f),
                  1ull * mesh->GetNumberOfMorphVertices(vb, f) * mesh->GetMorphStride(vb, f));
            Touch(mesh->GetMorphVertexData(vb, f), mesh->GetNumberOfMorphVertices(vb, f));
            for (UInt32 i = 0; i <= mesh->GetNumberOfMorphAttributes(vb, f); ++i)
            {
                gSink = static_cast<unsigned>(mesh->GetMorphAttributeType(vb, f, i)) +
                        mesh->GetMorphAttributeOffset(vb, f, i);
            }
        }
    }
    for (UInt32 ib = 0; ib < mesh->GetNumberOfIndexBuffers(); ++ib)
    {
        const unsigned sizes[] = {0, 1, 2, 4};
        Touch(mesh->GetIndexData(ib),
              1ull * mesh->GetNumberOfIndices(ib) * sizes[static_cast<unsigned>(mesh->GetIndexType(ib))]);
        Touch(mesh->GetIndexSegmentData(ib), mesh->GetNumberOfIndexSegments(ib));
        gSink = mesh->GetTextureSlot(ib, 7) + mesh->GetMaterialSlot(ib);
    }
    Touch(mesh->GetBspPlaneData(), mesh->GetNumberOfBspPlanes());
    Touch(mesh->GetSecondaryNodeData(), sizeof(MeshCollision::Node) * mesh->GetNumberOfSecondaryNodes());
    Touch(mesh->GetSecondaryLeafData(), sizeof(MeshCollision::Triangle) * mesh->GetNumberOfSecondaryLeaves());
    Touch(mesh->GetSecondaryVertexData(), mesh->GetSecondaryVertexByteSize());
    gSink = mesh->GetSurfaceValue(0) + mesh->GetNumberOfSurfaceValues();
    Fuzzing::WriteBack(object);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    return Vesk::Fuzzing::ReadResource<Vesk::Resource::NativeMesh, Vesk::Resource::IMesh>(
        bytes, size, "m", "m.mesh", Vesk::IEnums::ResourceType::MESH, &Read);
}
