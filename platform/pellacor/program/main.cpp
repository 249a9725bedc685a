// The mesh-decimation program: Pellacor <input OBJ> <output OBJ> <face count>.
//
// Reads the input, simplifies it to the face count (within 1%; a mesh with fewer faces is written as it is) and
// writes the output. Progress goes to standard output one line at a time; a failure prints a line beginning with
// "ERROR", removes whatever part of the output was written, and exits with 1.
#include "platform/pellacor/mesh_decimation.h"
#include "platform/pellacor/obj_mesh.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
int Fail(const std::string& reason)
{
    std::printf("ERROR: %s\n", reason.c_str());
    std::fflush(stdout);
    return 1;
}

void Progress(const std::string& text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        return Fail("usage: Pellacor <input OBJ> <output OBJ> <face count>");
    }
    const std::string input = argv[1];
    const std::string output = argv[2];
    const std::string countText = argv[3];
    unsigned long long target = 0;
    const auto parsed = std::from_chars(countText.data(), countText.data() + countText.size(), target);
    if (parsed.ec != std::errc() || parsed.ptr != countText.data() + countText.size() || target == 0)
    {
        return Fail("the face count '" + countText + "' is no positive number");
    }
    if (input == output)
    {
        return Fail("the output would replace the input");
    }

    Progress("Reading " + input);
    std::ifstream in(input, std::ios::binary);
    if (!in)
    {
        return Fail("cannot open " + input);
    }
    Pellacor::ObjMesh mesh;
    std::string error;
    if (!Pellacor::ReadObj(in, mesh, error))
    {
        return Fail(input + ": " + error);
    }
    Progress("Read " + std::to_string(mesh.positions.size() / 3) + " vertices and " + std::to_string(mesh.FaceCount()) +
             " faces");
    Progress("Simplifying to " + std::to_string(target) + " faces");
    const std::size_t faces = Pellacor::MeshDecimation::Run(mesh, static_cast<std::size_t>(target));
    Progress("Simplified to " + std::to_string(faces) + " faces");

    Progress("Writing " + output);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!out || !Pellacor::WriteObj(out, mesh))
    {
        out.close();
        std::remove(output.c_str());
        return Fail("cannot write " + output);
    }
    Progress("Done");
    return 0;
}
