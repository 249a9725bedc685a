// Collision detection speed: the broad and narrow phase of one step over 1,000 unit boxes resting on a mesh floor
// (a 100 x 100 grid of 20,000 triangles), against ODE's dSpaceCollide with a hash space and dCollide per pair on
// the same geometry (the boxes and a trimesh of the same triangles). The engine's time covers its detector's
// whole Collide (sweep, shape pairs, colliders, contact joints); ODE's the space collision with its contacts.
// Both collide a few times before the measurement, so pools and caches are warm.
// Microseconds per step; run from a release build: build/release/bench/physics_collision.
#include "engine/physics/body.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/collision_detector.h"
#include "engine/physics/island.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/simulator.h"
#include "engine/physics/tests/ode_geometry.h"
#include "engine/physics/tests/test_mesh.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace
{
using namespace Vesk;
using namespace Vesk::Physics;
using namespace Vesk::Physics::Builtin;

constexpr SInt32 kCells = 100;
constexpr SInt32 kRows = 25;
constexpr SInt32 kColumns = 40;
constexpr Float kHeight = 0.49f; // each box presses 0.01 into the floor
constexpr SInt32 kWarmUp = 3;

Testing::TestMesh MakeGrid()
{
    std::vector<Vector> vertices;
    std::vector<std::array<SInt32, 3>> triangles;
    for (SInt32 i = 0; i <= kCells; ++i)
    {
        for (SInt32 j = 0; j <= kCells; ++j)
        {
            vertices.push_back(Vector(static_cast<Float>(i - kCells / 2), 0, static_cast<Float>(j - kCells / 2), 1));
        }
    }
    for (SInt32 i = 0; i < kCells; ++i)
    {
        for (SInt32 j = 0; j < kCells; ++j)
        {
            const SInt32 v = i * (kCells + 1) + j;
            triangles.push_back({v, v + 1, v + kCells + 2});
            triangles.push_back({v, v + kCells + 2, v + kCells + 1});
        }
    }
    return Testing::TestMesh(vertices, triangles);
}

Vector BoxPosition(SInt32 row, SInt32 column)
{
    // 2 m apart and off the grid lines, so each box rests on two triangles of one cell.
    return Vector(2.0f * static_cast<Float>(column - kColumns / 2) + 0.3f, kHeight,
                  2.0f * static_cast<Float>(row - kRows / 2) + 0.3f, 1);
}

void BM_CollideEngine(benchmark::State& state)
{
    Testing::TestMesh grid = MakeGrid();
    Simulator simulator;
    simulator.Init();
    Island* island = simulator.GetDefaultIsland();
    island->SetTime(0, 1.0 / 60);
    simulator.SetCurrentIsland(nullptr);
    MeshGeometry floor(&simulator);
    floor.SetMesh(&grid);
    BoxGeometry box(&simulator);
    std::deque<Body> bodies;
    const Vector zero(Vector::kZero);
    const Vector unit(1, 1, 1, 0);
    auto add = [&](Geometry& geometry, const Vector& position)
    {
        Body& body = bodies.emplace_back(&simulator);
        body.SetTriggerGroups(1);
        body.SetResponseGroups(1);
        body.AddGeometry(&geometry, &body, nullptr, 0, Matrix(), unit);
        Matrix world;
        world.SetTranslationComponent(position);
        body.UpdateGeometries(world, zero, zero);
        body.UpdateBounds();
    };
    add(floor, Vector(0, 0, 0, 1));
    for (SInt32 r = 0; r < kRows; ++r)
    {
        for (SInt32 c = 0; c < kColumns; ++c)
        {
            add(box, BoxPosition(r, c));
        }
    }
    CollisionDetector detector(&simulator);
    detector.Init();
    auto step = [&]
    {
        island->BeginStep();
        detector.Reset();
        for (Body& body : bodies)
        {
            body.ClearJoints();
            detector.AddBody(&body);
        }
        detector.Collide();
    };
    // The first steps fill the pools of contact joints and colliders.
    for (SInt32 n = 0; n < kWarmUp; ++n)
    {
        step();
    }
    for (auto _ : state)
    {
        step();
    }
    state.counters["contacts"] = island->GetNumberOfContacts();
    detector.DeInit();
    simulator.DeInit();
}

struct OdeCounter
{
    dContactGeom contacts[8];
    SInt32 count = 0;
};

void NearCallback(void* data, dGeomID first, dGeomID second)
{
    OdeCounter& counter = *static_cast<OdeCounter*>(data);
    counter.count += dCollide(first, second, 8, counter.contacts, sizeof(dContactGeom));
}

void BM_CollideOde(benchmark::State& state)
{
    Testing::InitialiseOde();
    Testing::TestMesh grid = MakeGrid();
    std::vector<float> vertices;
    for (const auto& vertex : grid.mVertices)
    {
        vertices.insert(vertices.end(), {vertex.position[0], vertex.position[1], vertex.position[2]});
    }
    std::vector<dTriIndex> indices;
    for (const auto& triangle : grid.mTriangles)
    {
        for (SInt32 v : triangle.vertices)
        {
            indices.push_back(static_cast<dTriIndex>(v));
        }
    }
    dSpaceID space = dHashSpaceCreate(nullptr);
    dTriMeshDataID data = dGeomTriMeshDataCreate();
    dGeomTriMeshDataBuildSingle(data, vertices.data(), 3 * sizeof(float), static_cast<int>(vertices.size() / 3),
                                indices.data(), static_cast<int>(indices.size()), 3 * sizeof(dTriIndex));
    dCreateTriMesh(space, data, nullptr, nullptr, nullptr);
    for (SInt32 r = 0; r < kRows; ++r)
    {
        for (SInt32 c = 0; c < kColumns; ++c)
        {
            const Vector p = BoxPosition(r, c);
            dGeomID geom = dCreateBox(space, 1, 1, 1);
            dGeomSetPosition(geom, p.x, p.y, p.z);
        }
    }
    OdeCounter counter;
    for (SInt32 n = 0; n < kWarmUp; ++n)
    {
        dSpaceCollide(space, &counter, &NearCallback);
    }
    for (auto _ : state)
    {
        counter.count = 0;
        dSpaceCollide(space, &counter, &NearCallback);
    }
    state.counters["contacts"] = counter.count;
    dSpaceDestroy(space);
    dGeomTriMeshDataDestroy(data);
}

BENCHMARK(BM_CollideEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollideOde)->Unit(benchmark::kMicrosecond);
} // namespace
