// The OBJ mesh against tinyobjloader's reading of the same files. Where the mesh accepts a file, every triangle
// corner has the position and texture coordinate that tinyobjloader reads, in engine axes. The mesh takes
// triangles with positive indices only: a file with a polygon of more than three corners or with relative
// (negative) indices fails as a whole with "Failed to parse faces" while tinyobjloader reads it; those rows show
// tinyobjloader's reading beside the refusal.
#include "app/photogrammetry/obj_resource.h"

#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <tiny_obj_loader.h>
#include <vector>

namespace
{
using Vesk::Resource::ObjResource;

struct ReferenceFile
{
    const char* what;
    std::string obj;
    bool accepted;
    std::size_t materials; // what tinyobjloader finds in the material file beside the OBJ
    // tinyobjloader's reading of a file the mesh refuses: the corners of each face and their position indices
    std::vector<unsigned> referenceFaces = {};
    std::vector<int> referencePositions = {};
};

const char* const kMaterials = "newmtl road\nKd 0.5 0.5 0.5\nmap_Kd road.png\n\n"
                               "newmtl grass\nKd 0 1 0\nmap_Kd grass.png\n";

std::vector<ReferenceFile> Files()
{
    const std::string square = "v 0 0 0\nv 2 0 0.5\nv 2 3 0.25\nv 0 3 1\nvt 0 0\nvt 1 0\nvt 1 0.75\nvt 0 1\n"
                               "vn 0 0 1\nvn 0.1 0 0.99\n";
    return {
        {"triangles with texture and normals", square + "f 1/1/1 2/2/1 3/3/2\nf 1/1/1 3/3/2 4/4/1\n", true, 0},
        {"missing normals", square + "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n", true, 0},
        {"positions only, with groups", square + "o left\nf 1 2 3\ng right\nf 1 3 4\n", true, 0},
        {"normals without texture", square + "f 1//1 2//2 3//1\n", true, 0},
        {"several materials",
         "mtllib scene.mtl\n" + square + "usemtl road\nf 1/1 2/2 3/3\nusemtl grass\nf 1/1 3/3 4/4\n", true, 2},
        {"quads: tinyobjloader reads one face of four corners, the mesh refuses the file",
         square + "f 1/1 2/2 3/3 4/4\n",
         false,
         0,
         {4},
         {0, 1, 2, 3}},
        {"negative indices: tinyobjloader counts back from the last position, the mesh refuses the file",
         square + "f -4/-4 -3/-3 -2/-2\nf -4/-4 -2/-2 -1/-1\n",
         false,
         0,
         {3, 3},
         {0, 1, 2, 0, 2, 3}},
    };
}

TEST(ObjReferenceTest, ReadsLikeTinyObjLoaderWhereItAcceptsTheFile)
{
    TestSupport::TemporaryFolder folder("obj-reference");
    folder.WriteFile("scene.mtl", kMaterials);
    TestSupport::ForEachCase(
        Files(),
        [&](const ReferenceFile& file)
        {
            folder.WriteFile("scene.obj", file.obj);
            tinyobj::ObjReaderConfig config;
            config.triangulate = false;
            config.mtl_search_path = folder.Path();
            tinyobj::ObjReader reference;
            ASSERT_TRUE(reference.ParseFromFile(folder.Path("scene.obj"), config)) << reference.Error();
            EXPECT_EQ(reference.GetMaterials().size(), file.materials);

            std::unique_ptr<ObjResource> mesh;
            const std::string printed = TestSupport::PrintedToStderr(
                [&] { mesh.reset(ObjResource::CreateFromFile(Vesk::String(folder.Path("scene.obj").c_str()))); });
            const tinyobj::attrib_t& attrib = reference.GetAttrib();
            if (!file.accepted)
            {
                std::vector<unsigned> faces;
                std::vector<int> positions;
                for (const tinyobj::shape_t& shape : reference.GetShapes())
                {
                    faces.insert(faces.end(), shape.mesh.num_face_vertices.begin(), shape.mesh.num_face_vertices.end());
                    for (const tinyobj::index_t& corner : shape.mesh.indices)
                    {
                        positions.push_back(corner.vertex_index);
                    }
                }
                EXPECT_EQ(faces, file.referenceFaces) << "tinyobjloader reads the file";
                EXPECT_EQ(positions, file.referencePositions);
                EXPECT_EQ(mesh, nullptr) << "the mesh refuses the whole file";
                EXPECT_NE(printed.find("Failed to parse faces"), std::string::npos) << printed;
                EXPECT_EQ(printed.find("#vertices"), std::string::npos) << "no partial mesh";
                return;
            }
            ASSERT_NE(mesh, nullptr) << printed;
            std::vector<tinyobj::index_t> corners;
            for (const tinyobj::shape_t& shape : reference.GetShapes())
            {
                for (unsigned char count : shape.mesh.num_face_vertices)
                {
                    ASSERT_EQ(count, 3);
                }
                corners.insert(corners.end(), shape.mesh.indices.begin(), shape.mesh.indices.end());
            }
            ASSERT_EQ(static_cast<std::size_t>(mesh->GetNumberOfIndices(0)), corners.size());
            const auto& vertices = mesh->GetVertices();
            for (std::size_t k = 0; k < corners.size(); ++k)
            {
                SCOPED_TRACE(k);
                const float* v = &vertices[static_cast<int>(mesh->GetIndices()[static_cast<int>(k)] * 8)];
                const float* p = &attrib.vertices[3 * static_cast<std::size_t>(corners[k].vertex_index)];
                EXPECT_EQ(v[0], p[0]);
                EXPECT_EQ(v[1], p[2]);
                EXPECT_EQ(v[2], -p[1]);
                if (corners[k].texcoord_index >= 0)
                {
                    const float* t = &attrib.texcoords[2 * static_cast<std::size_t>(corners[k].texcoord_index)];
                    EXPECT_EQ(v[3], t[0]);
                    EXPECT_EQ(v[4], 1.0f - t[1]);
                }
                else
                {
                    EXPECT_EQ(v[3], 0.0f);
                    EXPECT_EQ(v[4], 0.0f);
                }
            }
        });
}
} // namespace
