// The points of a 2D path as the 3D rows and meshes walk it: the drawn nodes of its first figure, placed by the
// caller (into the coordinates of the 3D scene), each with the point type the rows use (9 the start of the figure,
// 1 a line point, 2 a curve's control point, 10 a curve's end point). Marks are left out; a closed figure ends with
// its start point again, as a line point.
#pragma once

#include "app/view3d/model_rows.h"

#include <functional>
#include <vector>

// The path point types of the 2D outlines that the 3D rows and paths read.
inline constexpr int kStartPoint = 9;
inline constexpr int kLinePoint = 1;
inline constexpr int kCurveEndPoint = 10;

class C3D_Object;
class CPath;

using PathPlacement = std::function<RowPoint(const RowPoint&)>;

// Local points of the object's 2D object relative to the background of its 2D view, as C3D_Object::ToWorld places
// them. The object must outlive the placement.
PathPlacement WorldPlacementOf(const C3D_Object& object);

// The typed points; `corners` is the number of distinct points of the figure (the closing repeat not counted).
std::vector<OutlinePoint> PathOutlinePoints(const CPath& path, const PathPlacement& place, int& corners);

// The points of the figure as a polyline, each curve replaced by points on it at tenths of its parameter.
std::vector<RowPoint> PathPolylinePoints(const CPath& path, const PathPlacement& place);
