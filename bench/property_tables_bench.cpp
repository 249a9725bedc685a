// Reaching property definitions, type names and tables once they are built. Goals: a constant definition costs
// no more than reading a global (no call guard, comparable to the plain-constant baseline); a lazily built one
// and a type name cost one guard check, a few nanoseconds; a table lookup by index or type name stays below
// 50 ns.
#include "engine/reflection/properties_camera.h"
#include "engine/reflection/properties_material.h"
#include "engine/reflection/properties_structural.h"
#include "engine/reflection/type_name.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;
using namespace Vesk::Graph;

const UInt32 kPlainConstant = 0x1A;

void PlainConstantBaseline(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(kPlainConstant);
    }
}
BENCHMARK(PlainConstantBaseline);

void ConstantDefinition(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(NodeProperties::GetFlagsPropertyDefinition().defaultValue);
    }
}
BENCHMARK(ConstantDefinition);

void LazyVectorDefinition(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CameraProperties::GetClipPlanePropertyDefinition().defaultValue.x);
    }
}
BENCHMARK(LazyVectorDefinition);

void TypeNameAccess(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&GetTypeName<Float>());
    }
}
BENCHMARK(TypeNameAccess);

void TableLookupByIndex(benchmark::State& state)
{
    const PropertyInfoTable* table = MaterialProperties::GetPropertyInfoTable();
    SInt32 index = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(table->FindByIndex(index));
        index = (index + 1) % MaterialProperties::PropertyCount;
    }
}
BENCHMARK(TableLookupByIndex);

void TableLookupByTypeName(benchmark::State& state)
{
    const PropertyInfoTable* table = MaterialProperties::GetPropertyInfoTable();
    const String typeName("Vesk::IEnums::StencilBufferAction");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(table->FindByTypeName(typeName));
    }
}
BENCHMARK(TableLookupByTypeName);
} // namespace
