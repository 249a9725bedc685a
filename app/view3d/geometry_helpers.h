// Small numeric and geometric helpers of the 3D scene, also used by the 2D views: a zero test, the rounding rule,
// the scale of a model to a size, the rotation of a vector by three angles, the ear-clipping triangulation of outlines
// in the ground plane and the vertices of one wall segment. Free functions without state.
#pragma once

#include "app/dialogs/round_to_int.h"
#include "engine/base/array.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

#include <array>

using PointF = Vesk::Math::Vector<float>;
using IndexList = Vesk::Array<Vesk::UInt16>;

// True when |x| is below 1e-9; x is then set to exactly 0.
bool IsNearlyZero(double& x);
// The same through a pointer; false for null.
bool IsNearlyZero(double* x);

// out = Rz(c) * Ry(b) * Rx(a) * v: first about x by a, then about y by b, then about z by c (radians).
void RotateVector(std::array<double, 3>& out, const std::array<double, 3>& v, double a, double b, double c);

// Triangulates the outline of `count` points (x and z, the ground plane) into `indices`, which then holds
// 3 * (count - 2) entries; entries that the clipping could not fill are 0. Repeated points are dropped from the
// outline. An outline of more points than 16-bit indices can address gives no triangles.
void TriangulatePolygon(const PointF* points, int count, IndexList& indices);
// Ear clipping of the outline (indices into points); appends the triangles to `indices`.
void ClipEars(const PointF* points, const IndexList& outline, IndexList& indices);

bool IsPolygonClockwise(const PointF* points, const IndexList& outline);
bool IsLeftTurn(const PointF& p, const PointF& q, const PointF& r);
bool IsPointInTriangle(const PointF& p, const PointF& a, const PointF& b, const PointF& c);

// The factor that stretches a model's native extent to `size`; 1 for a model without extent on that axis.
inline double SizeRatio(double size, double native)
{
    return native != 0.0 ? size / native : 1.0;
}

// Floats per wall vertex: position, normal, texture coordinates.
inline constexpr int kWallVertexFloats = 8;
inline constexpr int kWallVertices = 6;

// Writes the six vertices of the wall segment from (x1, z1) to (x2, z2) with the heights at its two ends, and
// advances `bufferPosition` past them. `flip` turns the face normal round.
void AppendWallVertices(float*& bufferPosition, float x1, float z1, float height1, float x2, float z2, float height2,
                        bool flip);
