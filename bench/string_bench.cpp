// Vesk::String against std::string: copy, append, find and compare on short (inline) and long texts.
// Goals: copies of long texts no slower than std::string (they share a block), everything else within 1.5x.
#include "engine/base/string.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int ShortLength = 12;
constexpr int LongLength = 1000;

std::string Text(int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
    {
        text += static_cast<char>('a' + (i * 7) % 26);
    }
    return text;
}

// Wraps both types behind one interface so each benchmark body is written once.
struct Std
{
    using Type = std::string;
    static Type Make(const std::string& text) { return text; }
    static void Append(Type& target, const char* chars, int length) { target.append(chars, length); }
    static void AppendChar(Type& target, char character) { target += character; }
    static long Find(const Type& text, const char* pattern, int length)
    {
        return static_cast<long>(text.find(pattern, 0, length));
    }
    static int Compare(const Type& a, const Type& b) { return a.compare(b); }
    static bool Equal(const Type& a, const Type& b) { return a == b; }
};

struct VeskString
{
    using Type = Vesk::String;
    static Type Make(const std::string& text) { return Type(text.c_str()); }
    static void Append(Type& target, const char* chars, int length) { target.Append(chars, length); }
    static void AppendChar(Type& target, char character) { target += character; }
    static long Find(const Type& text, const char* pattern, int length) { return text.Find(pattern, length, 0); }
    static int Compare(const Type& a, const Type& b) { return a.Compare(b); }
    static bool Equal(const Type& a, const Type& b) { return a == b; }
};

template <typename S> void Copy(benchmark::State& state)
{
    const typename S::Type source = S::Make(Text(static_cast<int>(state.range(0))));
    for (auto _ : state)
    {
        typename S::Type copy = source;
        benchmark::DoNotOptimize(copy);
    }
}

template <typename S> void AppendPieces(benchmark::State& state)
{
    const std::string piece = Text(8);
    const int total = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        typename S::Type text;
        for (int length = 0; length < total; length += 8)
        {
            S::Append(text, piece.data(), 8);
        }
        benchmark::DoNotOptimize(text);
    }
}

template <typename S> void AppendChars(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        typename S::Type text;
        for (int length = 0; length < total; ++length)
        {
            S::AppendChar(text, static_cast<char>('a' + length % 26));
        }
        benchmark::DoNotOptimize(text);
    }
}

template <typename S> void Find(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    // The pattern sits at the very end, so the whole text is searched.
    const typename S::Type text = S::Make(Text(length - 3) + "XYZ");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(S::Find(text, "XYZ", 3));
    }
}

template <typename S> void Compare(benchmark::State& state)
{
    const std::string base = Text(static_cast<int>(state.range(0)));
    std::string other = base;
    other.back() = '#';
    const typename S::Type a = S::Make(base);
    const typename S::Type b = S::Make(other);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(S::Compare(a, b));
        benchmark::DoNotOptimize(S::Equal(a, b));
    }
}
} // namespace

#define STRING_BENCH(name)                                                                                             \
    BENCHMARK_TEMPLATE(name, Std)->Arg(ShortLength)->Arg(LongLength);                                                  \
    BENCHMARK_TEMPLATE(name, VeskString)->Arg(ShortLength)->Arg(LongLength);

STRING_BENCH(Copy)
STRING_BENCH(AppendPieces)
STRING_BENCH(AppendChars)
STRING_BENCH(Find)
STRING_BENCH(Compare)
