// Engine core speed goals:
// - a statistics mark costs one clock reading (an end mark one subtraction and addition more) and allocates
//   nothing; the bare clock reading is the reference;
// - a class lookup in a class-name registry, by short or full name, is one hash probe and a short walk, well
//   below a scan of the entries; the scan is the reference;
// - a codec lookup in the util factory is one hash probe and makes nothing: codecs are made once and reused.
// Allocations are counted by replacing the global operator new; the counters report allocations per item.
#include "engine/base/time.h"
#include "engine/core/graph_factory.h"
#include "engine/core/statistics.h"
#include "engine/core/util_factory.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
std::atomic<long> gAllocations{0};
} // namespace

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
    {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

using namespace Vesk;

namespace
{
void ReportAllocations(benchmark::State& state, long before, int64_t itemsPerIteration)
{
    const double items = static_cast<double>(state.iterations() * itemsPerIteration);
    state.counters["allocs/item"] = static_cast<double>(gAllocations.load() - before) / items;
    state.SetItemsProcessed(state.iterations() * itemsPerIteration);
}

void ClockReading(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(System::Time::GetNow());
    }
}
BENCHMARK(ClockReading);

void StatisticsMarkPair(benchmark::State& state)
{
    Core::Statistics statistics;
    statistics.Init(nullptr);
    statistics.BeginFrame();
    const long before = gAllocations.load();
    for (auto _ : state)
    {
        statistics.BeginProcessLogic();
        benchmark::DoNotOptimize(statistics.EndProcessLogic());
    }
    ReportAllocations(state, before, 1);
}
BENCHMARK(StatisticsMarkPair);

Graph::Factory* StartedGraphFactory()
{
    static Graph::Factory* factory = []
    {
        Graph::Factory* made = Graph::Factory::Create(nullptr);
        made->Init();
        return made;
    }();
    return factory;
}

std::vector<String> RegistryNames(Graph::Factory* factory)
{
    std::vector<String> names;
    for (UInt32 i = 0; i < factory->GetNumberOfNodeClasses(); ++i)
    {
        names.push_back(factory->GetNodeClassInfo(i)->GetClassName());
    }
    for (const char* name : {"Transform", "Graph::Namespace", "WaveUniformTimeController", "NoSuchClass"})
    {
        names.emplace_back(name);
    }
    return names;
}

void NodeClassLookup(benchmark::State& state)
{
    Graph::Factory* factory = StartedGraphFactory();
    const std::vector<String> names = RegistryNames(factory);
    const long before = gAllocations.load();
    for (auto _ : state)
    {
        for (const String& name : names)
        {
            benchmark::DoNotOptimize(factory->GetNodeClassIndex(name));
        }
    }
    ReportAllocations(state, before, static_cast<int64_t>(names.size()));
}
BENCHMARK(NodeClassLookup);

// The reference: a scan of the entries' names in registration order.
void NodeClassScan(benchmark::State& state)
{
    Graph::Factory* factory = StartedGraphFactory();
    const std::vector<String> names = RegistryNames(factory);
    std::vector<String> entries;
    for (UInt32 i = 0; i < factory->GetNumberOfNodeClasses(); ++i)
    {
        entries.push_back(factory->GetNodeClassInfo(i)->GetClassName());
    }
    for (auto _ : state)
    {
        for (const String& name : names)
        {
            SInt32 found = -1;
            for (SInt32 i = 0; i < static_cast<SInt32>(entries.size()) && found < 0; ++i)
            {
                found = entries[i] == name ? i : -1;
            }
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(NodeClassScan);

class BenchDecoder final : public Util::IImageDecoder
{
public:
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record(
            "Vesk::Util::ImageDecoderPng",
            [](const Util::IFactory*) -> Util::IImageDecoder* { return new BenchDecoder(); }, nullptr, nullptr,
            nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    Bool IsValid(const ConstData&) const override { return false; }
    Bool GetImageInfo(const ConstData&, ImageInfo&) const override { return false; }
    IVideoSurface* Decode(const ImageInfo&, UInt32, UInt32, UInt32, IEnums::PixelFormat) const override
    {
        return nullptr;
    }
    IVideoSurface* Decode(const ConstData&, UInt32, UInt32, UInt32, IEnums::PixelFormat) const override
    {
        return nullptr;
    }
};

void CodecLookup(benchmark::State& state)
{
    Util::BuiltInCodecClasses table;
    table.decoders.Bind(BenchDecoder::GetStaticClassInfo());
    Util::Factory factory(table);
    factory.Init();
    const String names[] = {String("ImageDecoderPng"), String("Vesk::Util::ImageDecoderPng"),
                            String("ImageDecoderJpg")};
    const long before = gAllocations.load();
    for (auto _ : state)
    {
        for (const String& name : names)
        {
            benchmark::DoNotOptimize(factory.GetImageDecoder(name));
        }
    }
    ReportAllocations(state, before, 3);
}
BENCHMARK(CodecLookup);
} // namespace

BENCHMARK_MAIN();
