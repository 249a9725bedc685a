// Loading a 100 MB native package of many resources (read the file, verify its CRC-32, make every resource
// object, then destroy the package) against the floor: reading the same file with read() and running the engine's
// own CRC-32 (Vesk::Util::Crc32, the fastest one we have) over it. The goal is at least 0.8 of the floor's
// throughput. The package file is made once in a temporary folder and removed when the program ends.
#include "engine/base/paths.h"
#include "engine/resource/crc32.h"
#include "engine/resource/factory.h"
#include "engine/resource/native_package.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
constexpr UInt32 kResourceCount = 1600;
constexpr UInt32 kResourceSize = 64 * 1024; // 1600 x 64 KiB = 100 MiB of resource data

class PackageFile
{
public:
    PackageFile()
    {
        char folder[] = "/tmp/vesk_resource_bench_XXXXXX";
        if (mkdtemp(folder) == nullptr)
        {
            std::abort();
        }
        mFolder = folder;
        mPath = mFolder + "/big.veskpkg";
        IFactory* factory = Factory::Create(nullptr, nullptr);
        factory->Init();
        std::vector<UInt8> bytes(kResourceSize);
        std::vector<Data> sources(kResourceCount);
        Data out;
        {
            NativePackage package(nullptr, factory->GetNativeObjectFactory(), IEnums::FileCategory::ROOT, String(),
                                  ConstData());
            package.Init();
            package.SetId("big");
            package.SetFlags(1);
            for (UInt32 i = 0; i < kResourceCount; ++i)
            {
                for (UInt32 k = 0; k < kResourceSize; ++k)
                {
                    bytes[k] = static_cast<UInt8>((k * 131u + i * 7u) >> 3);
                }
                sources[i].Assign(bytes.data(), bytes.size());
                Bool releasable = true;
                Result result;
                package.CreateObject(IEnums::ResourceType::BINARY, nullptr, ("r" + std::to_string(i)).c_str(), nullptr,
                                     String(), IEnums::FileCategory::ROOT, sources[i], releasable, result);
            }
            package.CreateBinary(out, false, false, false);
            package.DeInit();
        }
        factory->DeInit();
        Factory::Destroy(factory);
        if (!Util::WriteDataToFile(mPath.c_str(), out))
        {
            std::abort();
        }
        mSize = out.GetByteSize();
    }
    ~PackageFile()
    {
        std::remove(mPath.c_str());
        rmdir(mFolder.c_str());
    }

    const std::string& GetPath() const { return mPath; }
    UInt64 GetSize() const { return mSize; }

private:
    std::string mFolder;
    std::string mPath;
    UInt64 mSize = 0;
};

const PackageFile& GetFile()
{
    static const PackageFile file;
    return file;
}

// The whole file into buffer with read(); false on a short read.
bool ReadWhole(const std::string& path, std::vector<UInt8>& buffer)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
    {
        return false;
    }
    size_t done = 0;
    while (done < buffer.size())
    {
        const ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
        if (got <= 0)
        {
            break;
        }
        done += static_cast<size_t>(got);
    }
    close(fd);
    return done == buffer.size();
}

void ReadAndCrc(benchmark::State& state)
{
    const PackageFile& file = GetFile();
    std::vector<UInt8> buffer(file.GetSize());
    Util::Crc32 crc;
    for (auto _ : state)
    {
        if (!ReadWhole(file.GetPath(), buffer))
        {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(crc.Calculate(buffer.data() + 28, buffer.size() - 28));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.GetSize()));
}

void LoadPackage(benchmark::State& state)
{
    const PackageFile& file = GetFile();
    std::vector<UInt8> buffer(file.GetSize());
    IFactory* factory = Factory::Create(nullptr, nullptr);
    factory->Init();
    ICollection* collection = factory->CreateCollection();
    collection->Init();
    for (auto _ : state)
    {
        if (!ReadWhole(file.GetPath(), buffer))
        {
            state.SkipWithError("read failed");
            break;
        }
        Bool releasable = true;
        Result result;
        IPackage* package = collection->CreatePackage(String(), nullptr, "big.veskpkg", IEnums::FileCategory::ROOT,
                                                      ConstData(buffer.data(), buffer.size()), releasable, result);
        if (package == nullptr || package->GetNumberOfBinaries() != kResourceCount)
        {
            state.SkipWithError("package did not load");
            break;
        }
        collection->DestroyPackage(package);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.GetSize()));
    collection->DeInit();
    factory->DestroyCollection(collection);
    factory->DeInit();
    Factory::Destroy(factory);
}
} // namespace

BENCHMARK(ReadAndCrc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadPackage)->Unit(benchmark::kMillisecond)->UseRealTime();
