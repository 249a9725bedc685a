#include "platform/pyrolan/reconstruct_mesh.h"

#include "platform/pyrolan/e57_reader.h"
#include "platform/pyrolan/surface_reconstruction.h"
#include "platform/pyrolan/textured_obj_writer.h"
#include "platform/pyrolan/xyz_reader.h"

#include <cstdio>
#include <strings.h>

namespace Pyrolan
{
namespace
{
bool HasExtension(const std::string& path, const char* extension)
{
    const std::size_t length = std::char_traits<char>::length(extension);
    return path.size() > length && strcasecmp(path.c_str() + path.size() - length, extension) == 0;
}

int Fail(const std::string& reason)
{
    std::fprintf(stderr, "ReconstructMesh: %s\n", reason.c_str());
    return -1;
}
} // namespace

int ReconstructMesh(std::string pointFile, std::string objFile, int, bool)
{
    PointCloud cloud;
    std::string error;
    bool read = false;
    if (HasExtension(pointFile, ".e57"))
    {
        read = E57Reader::ReadFile(pointFile, cloud, error);
    }
    else if (HasExtension(pointFile, ".xyz"))
    {
        read = XyzReader::ReadFile(pointFile, cloud, error);
    }
    else
    {
        error = "not a point file: " + pointFile;
    }
    if (!read)
    {
        return Fail(error);
    }
    const auto triangles = SurfaceReconstruction::Run(cloud);
    if (triangles.empty())
    {
        return Fail("no surface found in " + std::to_string(cloud.points.size()) + " points of " + pointFile);
    }
    if (!TexturedObjWriter::Write(objFile, cloud, triangles, error))
    {
        std::remove(objFile.c_str());
        return Fail(error);
    }
    return static_cast<int>(triangles.size());
}
} // namespace Pyrolan
