// Vesk::Map insert and find against std::unordered_map, Vesk::Array append against std::vector.
// Goal: within 1.3 times the standard containers.
#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/base/string.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
using Vesk::UInt32;

std::vector<UInt32> Keys(int n)
{
    std::vector<UInt32> keys(static_cast<size_t>(n));
    UInt32 x = 12345;
    for (UInt32& k : keys)
    {
        x = x * 1664525u + 1013904223u;
        k = x;
    }
    return keys;
}

std::vector<std::string> TextKeys(int n)
{
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
    {
        keys.push_back("Vesk::Graph::Node" + std::to_string(i * 7919));
    }
    return keys;
}

void VeskMapInsertUInt32(benchmark::State& state)
{
    const std::vector<UInt32> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        Vesk::Map<UInt32, UInt32> map;
        for (UInt32 k : keys)
        {
            map.Add(k, k);
        }
        benchmark::DoNotOptimize(map.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdMapInsertUInt32(benchmark::State& state)
{
    const std::vector<UInt32> keys = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::unordered_map<UInt32, UInt32> map;
        for (UInt32 k : keys)
        {
            map.emplace(k, k);
        }
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VeskMapFindUInt32(benchmark::State& state)
{
    const std::vector<UInt32> keys = Keys(static_cast<int>(state.range(0)));
    Vesk::Map<UInt32, UInt32> map;
    for (UInt32 k : keys)
    {
        map.Add(k, k);
    }
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (UInt32 k : keys)
        {
            sum += map.GetValue(map.Find(k));
            sum += static_cast<UInt32>(map.Find(k + 1)); // mostly a miss
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void StdMapFindUInt32(benchmark::State& state)
{
    const std::vector<UInt32> keys = Keys(static_cast<int>(state.range(0)));
    std::unordered_map<UInt32, UInt32> map;
    for (UInt32 k : keys)
    {
        map.emplace(k, k);
    }
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (UInt32 k : keys)
        {
            sum += map.find(k)->second;
            auto miss = map.find(k + 1);
            sum += miss == map.end() ? 0xFFFFFFFFu : miss->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void VeskMapInsertString(benchmark::State& state)
{
    const std::vector<std::string> texts = TextKeys(static_cast<int>(state.range(0)));
    std::vector<Vesk::String> keys;
    for (const std::string& t : texts)
    {
        keys.emplace_back(t.c_str());
    }
    for (auto _ : state)
    {
        Vesk::Map<Vesk::String, UInt32> map;
        for (const Vesk::String& k : keys)
        {
            map.Add(k, 1);
        }
        benchmark::DoNotOptimize(map.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdMapInsertString(benchmark::State& state)
{
    const std::vector<std::string> keys = TextKeys(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::unordered_map<std::string, UInt32> map;
        for (const std::string& k : keys)
        {
            map.emplace(k, 1);
        }
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VeskMapFindString(benchmark::State& state)
{
    const std::vector<std::string> texts = TextKeys(static_cast<int>(state.range(0)));
    std::vector<Vesk::String> keys;
    Vesk::Map<Vesk::String, UInt32> map;
    for (const std::string& t : texts)
    {
        keys.emplace_back(t.c_str());
        map.Add(keys.back(), 1);
    }
    for (auto _ : state)
    {
        Vesk::SInt32 sum = 0;
        for (const Vesk::String& k : keys)
        {
            sum += map.Find(k);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdMapFindString(benchmark::State& state)
{
    const std::vector<std::string> keys = TextKeys(static_cast<int>(state.range(0)));
    std::unordered_map<std::string, UInt32> map;
    for (const std::string& k : keys)
    {
        map.emplace(k, 1);
    }
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (const std::string& k : keys)
        {
            sum += map.find(k)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The map's string keys are hashed by String::GetHashValue; this shows how much of a string lookup is the hash.
void VeskStringHash(benchmark::State& state)
{
    const std::vector<std::string> texts = TextKeys(static_cast<int>(state.range(0)));
    std::vector<Vesk::String> keys;
    for (const std::string& t : texts)
    {
        keys.emplace_back(t.c_str());
    }
    for (auto _ : state)
    {
        UInt32 sum = 0;
        for (const Vesk::String& k : keys)
        {
            sum += k.GetHashValue();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdStringHash(benchmark::State& state)
{
    const std::vector<std::string> keys = TextKeys(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        size_t sum = 0;
        for (const std::string& k : keys)
        {
            sum += std::hash<std::string>()(k);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VeskArrayAppend(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Vesk::Array<UInt32> array;
        for (int i = 0; i < n; ++i)
        {
            array.Add(static_cast<UInt32>(i));
        }
        benchmark::DoNotOptimize(array.GetItems());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdVectorAppend(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        std::vector<UInt32> vector;
        for (int i = 0; i < n; ++i)
        {
            vector.push_back(static_cast<UInt32>(i));
        }
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VeskArrayAppendString(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Vesk::String text("a text that lives in a shared heap block");
    for (auto _ : state)
    {
        Vesk::Array<Vesk::String> array;
        for (int i = 0; i < n; ++i)
        {
            array.Add(text);
        }
        benchmark::DoNotOptimize(array.GetItems());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdVectorAppendString(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Vesk::String text("a text that lives in a shared heap block");
    for (auto _ : state)
    {
        std::vector<Vesk::String> vector;
        for (int i = 0; i < n; ++i)
        {
            vector.push_back(text);
        }
        benchmark::DoNotOptimize(vector.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(VeskMapInsertUInt32)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(StdMapInsertUInt32)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(VeskMapFindUInt32)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(StdMapFindUInt32)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(VeskMapInsertString)->Arg(100)->Arg(10000);
BENCHMARK(StdMapInsertString)->Arg(100)->Arg(10000);
BENCHMARK(VeskMapFindString)->Arg(100)->Arg(10000);
BENCHMARK(StdMapFindString)->Arg(100)->Arg(10000);
BENCHMARK(VeskStringHash)->Arg(100);
BENCHMARK(StdStringHash)->Arg(100);
BENCHMARK(VeskArrayAppend)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(StdVectorAppend)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(VeskArrayAppendString)->Arg(100)->Arg(10000);
BENCHMARK(StdVectorAppendString)->Arg(100)->Arg(10000);
