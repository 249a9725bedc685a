// Attribute lookups and record getters after construction: a graph description resolves each attribute name
// through its class's table with the hash the attribute source has computed, so the lookup should stay a hash
// probe, well below a scan of the names, and a record getter a check of the built state.
#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/graph_class_tree.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace Vesk;
using namespace Vesk::Graph;

namespace
{
struct Probe
{
    String name;
    UInt32 hash;
};

std::vector<Probe> MaterialProbes()
{
    const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(ClassId::Material);
    std::vector<Probe> probes;
    for (SInt32 id = 0; id < table->GetNumberOfAttributes(); ++id)
    {
        const String& name = table->GetAttributeInfo(id)->mName;
        probes.push_back({name, name.GetHashValue()});
    }
    probes.push_back({String("noSuchAttribute"), String("noSuchAttribute").GetHashValue()});
    return probes;
}

void AttributeIdByHash(benchmark::State& state)
{
    const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(ClassId::Material);
    const std::vector<Probe> probes = MaterialProbes();
    for (auto _ : state)
    {
        for (const Probe& probe : probes)
        {
            benchmark::DoNotOptimize(table->GetAttributeId(probe.name, probe.hash));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(probes.size()));
}
BENCHMARK(AttributeIdByHash);

// The reference: a plain scan of the same entries comparing names.
void AttributeIdByScan(benchmark::State& state)
{
    const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(ClassId::Material);
    const std::vector<Probe> probes = MaterialProbes();
    const SInt32 count = table->GetNumberOfAttributes();
    for (auto _ : state)
    {
        for (const Probe& probe : probes)
        {
            SInt32 found = count;
            for (SInt32 id = 0; id < count; ++id)
            {
                if (std::strcmp(table->GetAttributeInfo(id)->mName.Begin(), probe.name.Begin()) == 0)
                {
                    found = id;
                    break;
                }
            }
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(probes.size()));
}
BENCHMARK(AttributeIdByScan);

void RecordGetter(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&ClassRecord<ClassId::ShadowCamera>::GetStaticClassInfo());
    }
}
BENCHMARK(RecordGetter);
} // namespace
