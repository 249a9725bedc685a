// Reads arbitrary bytes as an OBJ mesh (the reader takes a path, so the bytes go to a file of this process first),
// then runs what the import does with a mesh: the native form, the wheel cut and the bounding box.
#include "app/photogrammetry/obj_resource.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
std::string FuzzFile()
{
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/obj_reader_fuzz." + std::to_string(getpid()) + ".obj";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const std::string path = FuzzFile();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return 0;
    }
    std::fwrite(bytes, 1, size, file);
    std::fclose(file);
    std::unique_ptr<Vesk::Resource::ObjResource> mesh(
        Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(path.c_str())));
    std::remove(path.c_str());
    if (mesh == nullptr)
    {
        return 0;
    }
    Vesk::Data binary;
    mesh->CreateBinary(binary);
    mesh->RemoveTrianglesInRadius(Vesk::Math::Matrix<float>(), 0, 0, 1);
    mesh->ComputeBoundingBox();
    return 0;
}
