// Costs of the system layer's hot paths, each beside the C library call it stands on: the clock is read several
// times per frame and per message wait (one counter read, no lock, no allocation), numbers are parsed for every
// attribute of a graph description, and the event and mutex guard every message queue.
#include "engine/base/event.h"
#include "engine/base/mutex.h"
#include "engine/base/number_parsing.h"
#include "engine/base/string.h"
#include "engine/base/time.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

using namespace Vesk;
using namespace Vesk::System;

static void TimeGetNow(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Time::GetNow());
    }
}
BENCHMARK(TimeGetNow);

static void ClockGetTimeReference(benchmark::State& state)
{
    timespec now{};
    for (auto _ : state)
    {
        clock_gettime(CLOCK_MONOTONIC, &now);
        benchmark::DoNotOptimize(now);
    }
}
BENCHMARK(ClockGetTimeReference);

static void ParseDoubleText(benchmark::State& state)
{
    const String text("-1234.5678e-3");
    Double value = 0.0;
    UInt32 consumed = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ParseDouble(text, value, consumed));
    }
}
BENCHMARK(ParseDoubleText);

static void StrtodReference(benchmark::State& state)
{
    const char* text = "-1234.5678e-3";
    char* end = nullptr;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(std::strtod(text, &end));
    }
}
BENCHMARK(StrtodReference);

static void MutexLockUnlock(benchmark::State& state)
{
    Mutex mutex;
    for (auto _ : state)
    {
        mutex.Lock();
        mutex.Unlock();
    }
}
BENCHMARK(MutexLockUnlock);

static void EventSignalTryWait(benchmark::State& state)
{
    Event event;
    for (auto _ : state)
    {
        event.Signal();
        benchmark::DoNotOptimize(event.TryWait());
    }
}
BENCHMARK(EventSignalTryWait);
