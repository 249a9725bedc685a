#include "platform/pyrolan/surface_reconstruction.h"

#include <CGAL/Advancing_front_surface_reconstruction.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <iterator>

namespace Pyrolan
{
std::vector<std::array<std::uint32_t, 3>> SurfaceReconstruction::Run(const PointCloud& cloud)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    if (cloud.points.size() < 4 || cloud.points.size() > 0xFFFFFFFFu)
    {
        return triangles;
    }
    std::vector<Kernel::Point_3> points;
    points.reserve(cloud.points.size());
    for (const CloudPoint& p : cloud.points)
    {
        points.emplace_back(p.x, p.y, p.z);
    }
    std::vector<std::array<std::size_t, 3>> facets;
    CGAL::advancing_front_surface_reconstruction(points.begin(), points.end(), std::back_inserter(facets));
    triangles.reserve(facets.size());
    for (const auto& facet : facets)
    {
        triangles.push_back({static_cast<std::uint32_t>(facet[0]), static_cast<std::uint32_t>(facet[1]),
                             static_cast<std::uint32_t>(facet[2])});
    }
    return triangles;
}
} // namespace Pyrolan
