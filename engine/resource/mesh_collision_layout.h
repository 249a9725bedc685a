// The records of a mesh's collision data, its secondary tree: a binary tree of bounding spheres whose leaves are
// the mesh's triangles, in the mesh's own (local, unscaled) space. The mesh file carries them (BNOD, BLEA, BVRT)
// and the physics reads them in place, so both use these layouts. A child index i >= 0 names node i; a negative one
// names triangle -i - 1 (~i).
#pragma once

#include "engine/base/types.h"

#include <cstddef>

namespace Vesk::Resource::MeshCollision
{
struct Node
{
    SInt32 children[2];
    Float centre[4];
    Float radius;
};

struct Triangle
{
    Float normal[3]; // unit length
    UInt32 orderKey; // the colliders visit candidate triangles in ascending key order
    UInt32 surfaceIndex;
    SInt32 vertices[3];
    UInt8 reserved[12];
    // The in-plane matrix (m0..m3) maps the two coordinates that the dominant axis keeps of a point relative to
    // vertex 0 to the triangle's barycentric coordinates; dominant axis 1 keeps x and z, 2 keeps x and y, any
    // other value y and z.
    Float inPlane[4];
    SInt32 dominantAxis;
    Float centre[4];
    Float radius;
};

struct Vertex
{
    Float position[3]; // a point: w is 1
};

static_assert(sizeof(Node) == 28 && offsetof(Node, centre) == 8 && offsetof(Node, radius) == 24);
static_assert(sizeof(Triangle) == 84 && offsetof(Triangle, orderKey) == 12 && offsetof(Triangle, surfaceIndex) == 16 &&
              offsetof(Triangle, vertices) == 20 && offsetof(Triangle, inPlane) == 44 &&
              offsetof(Triangle, dominantAxis) == 60 && offsetof(Triangle, centre) == 64 &&
              offsetof(Triangle, radius) == 80);
static_assert(sizeof(Vertex) == 12);

inline SInt32 TriangleChild(UInt32 triangle)
{
    return ~static_cast<SInt32>(triangle);
}
} // namespace Vesk::Resource::MeshCollision
