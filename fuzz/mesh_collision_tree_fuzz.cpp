// Arbitrary bytes as a mesh's collision data (the first two bytes give the number of nodes and triangles, the rest
// are the records, vertices last): the mesh geometry checks them, and when they pass, a sphere, a box and a plane
// collide with the mesh at a few places.
#include "engine/physics/body_shape.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_table.h"
#include "engine/physics/island.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/simulator.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/resource/mesh.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Physics;
using namespace Vesk::Physics::Builtin;

class FuzzMesh : public Resource::Mesh
{
public:
    FuzzMesh()
        : Mesh(nullptr, String("fuzz"), ConstData(), IEnums::FileType::DEFAULT, IEnums::FileCategory::DEFAULT, String())
    {
    }
    Bool CreateBinary(Data&) const override { return false; }
    UInt32 GetNumberOfSecondaryNodes() const override { return mCounts[0]; }
    UInt32 GetNumberOfSecondaryLeaves() const override { return mCounts[1]; }
    UInt32 GetNumberOfSecondaryVertices() const override { return mCounts[2]; }
    const UInt8* GetSecondaryNodeData() const override { return Bytes(0); }
    const UInt8* GetSecondaryLeafData() const override { return Bytes(1); }
    const UInt8* GetSecondaryVertexData() const override { return Bytes(2); }

    // Copies each part into its own block of floats, so the records are aligned as a mesh resource keeps them; the
    // count is the number of whole records.
    void Assign(UInt32 part, const uint8_t* bytes, size_t size, size_t recordSize)
    {
        mBlocks[part].assign((size + 3) / 4, 0.0f);
        if (size != 0)
        {
            std::memcpy(mBlocks[part].data(), bytes, size);
        }
        mCounts[part] = static_cast<UInt32>(size / recordSize);
    }

private:
    const UInt8* Bytes(UInt32 part) const
    {
        return mBlocks[part].empty() ? nullptr : reinterpret_cast<const UInt8*>(mBlocks[part].data());
    }

    std::vector<float> mBlocks[3];
    UInt32 mCounts[3] = {};
};

struct World
{
    World() : table(&simulator), mesh(&simulator), sphere(&simulator), box(&simulator), plane(&simulator)
    {
        simulator.Init();
        simulator.GetDefaultIsland()->SetTime(0, 1.0 / 60);
        simulator.SetCurrentIsland(nullptr);
        table.Init();
    }
    ~World()
    {
        table.Destroy();
        simulator.DeInit();
    }

    BodyShape& Place(Geometry& geometry, BodyShape& shape, const Matrix& world)
    {
        shape.geometry = &geometry;
        shape.SetScale(Vector(1, 1, 1, 0));
        shape.SetSurfaces(nullptr, 0);
        const Vector zero(Vector::kZero);
        geometry.UpdateShape(shape, world, zero, zero);
        return shape;
    }

    void Collide(BodyShape& a, BodyShape& b)
    {
        simulator.GetDefaultIsland()->BeginStep();
        if (Collider* collider = table.Create(&a, &b))
        {
            collider->Collide();
            table.Release(collider);
        }
    }

    Simulator simulator;
    ColliderTable table;
    MeshGeometry mesh;
    SphereGeometry sphere;
    BoxGeometry box;
    PlaneGeometry plane;
    BodyShape shapes[4];
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static World world;
    static FuzzMesh mesh;
    if (size < 2)
    {
        return 0;
    }
    const size_t nodeBytes = std::min<size_t>(bytes[0] * sizeof(Resource::MeshCollision::Node), size - 2);
    const size_t triangleBytes =
        std::min<size_t>(bytes[1] * sizeof(Resource::MeshCollision::Triangle), size - 2 - nodeBytes);
    using namespace Resource::MeshCollision;
    mesh.Assign(0, bytes + 2, nodeBytes, sizeof(Node));
    mesh.Assign(1, bytes + 2 + nodeBytes, triangleBytes, sizeof(Triangle));
    mesh.Assign(2, bytes + 2 + nodeBytes + triangleBytes, size - 2 - nodeBytes - triangleBytes, sizeof(Vertex));
    // A new geometry each time: a geometry checks the data again only when it changes place or size.
    MeshGeometry geometry(&world.simulator);
    geometry.SetMesh(&mesh);
    BodyShape& meshShape = world.Place(geometry, world.shapes[0], Matrix());
    if (geometry.GetCollisionTree().IsEmpty())
    {
        return 0;
    }
    for (Float y : {-1.0f, 0.0f, 0.4f, 2.0f})
    {
        Matrix at;
        at.SetTranslationComponent(0.25f, y, 0.25f);
        world.Collide(meshShape, world.Place(world.sphere, world.shapes[1], at));
        world.Collide(world.Place(world.box, world.shapes[2], at), meshShape);
        world.Collide(world.Place(world.plane, world.shapes[3], at), meshShape);
    }
    return 0;
}
