// The solid block that a 3D object makes over a closed 2D outline: one wall quad per edge and a top and a bottom
// face from the outline's triangulation, every face turned outward whichever way the outline runs.
//
// The mesh is in engine axes (2D x, height, minus 2D y), eight floats per vertex (position, normal, texture
// coordinates) and six vertices per outline point as AppendWallVertices lays them out. A face is turned toward the
// side from which its corners run clockwise, as the scene draws the items' faces; its normals point to that side.
#pragma once

#include "engine/base/types.h"

#include <vector>

struct RibbonMesh
{
    std::vector<float> vertices;
    std::vector<Vesk::UInt16> indices;
    // The outline runs clockwise in the engine's ground plane (x and z): its signed turning angles there sum to a
    // negative value. That is counter-clockwise in the 2D view, whose y axis points the other way.
    bool clockwise = false;
};

struct OutlineCorner
{
    double x = 0;
    double y = 0;
};

// Signed sum of the turning angles (radians) along the closed outline in the 2D view's axes: about -2 pi for one
// that runs clockwise there.
double OutlineTurning(const std::vector<OutlineCorner>& outline);

// The block of the given height over the outline; empty for fewer than three corners or more corners than 16-bit
// indices can address.
RibbonMesh BuildRibbonMesh(const std::vector<OutlineCorner>& outline, double height);
