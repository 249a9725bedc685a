// Checks of the triangles of the meshes the view builds for solids: vertices of a number of floats each, the position
// (x, y, z) first, and three indices a triangle.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace MeshFaces
{
using Vec = std::array<double, 3>;

inline Vec Minus(const Vec& a, const Vec& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The position of a vertex of a mesh of `stride` floats a vertex.
template <class Mesh> Vec Position(const Mesh& mesh, size_t index, size_t stride)
{
    const float* v = mesh.vertices.data() + index * stride;
    return {v[0], v[1], v[2]};
}

// Checks that every triangle of the mesh faces away from the solid: the scene draws the side from which a face's
// corners run clockwise, so the right-hand normal points into the solid, where `inside` must hold a point one unit
// behind the face's centre and not one a unit before it. Adds the triangles' areas to `area` and hands `face` the first
// index of each triangle with its unit normal. A triangle without area ends the check with a fatal failure.
template <class Mesh, class Inside, class Face>
void CheckFacesOutward(const Mesh& mesh, size_t stride, const Inside& inside, const Face& face, double& area)
{
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
    {
        SCOPED_TRACE(testing::Message() << "triangle " << t / 3);
        const Vec a = Position(mesh, mesh.indices[t], stride);
        const Vec b = Position(mesh, mesh.indices[t + 1], stride);
        const Vec c = Position(mesh, mesh.indices[t + 2], stride);
        const Vec normal = Cross(Minus(c, a), Minus(b, a));
        const double length = std::sqrt(Dot(normal, normal));
        ASSERT_GT(length, 0);
        area += length / 2;
        const Vec unit{normal[0] / length, normal[1] / length, normal[2] / length};
        const Vec centre{(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3};
        EXPECT_FALSE(inside(Vec{centre[0] + unit[0], centre[1] + unit[1], centre[2] + unit[2]}));
        EXPECT_TRUE(inside(Vec{centre[0] - unit[0], centre[1] - unit[1], centre[2] - unit[2]}));
        face(t, unit);
    }
}
} // namespace MeshFaces
