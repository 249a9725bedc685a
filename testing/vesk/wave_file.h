// RIFF WAVE files of mono 16-bit samples made in the test, for packages whose sounds the test has to know exactly.
#pragma once

#include "engine/base/types.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Testing
{
// Mono 16-bit samples (little-endian bytes) of a sine of the given amplitude (of full scale) and frequency.
inline std::vector<UInt8> SineSamples(UInt32 frames, UInt32 rate, double frequency, double amplitude)
{
    std::vector<UInt8> bytes(static_cast<size_t>(frames) * 2);
    for (UInt32 i = 0; i < frames; ++i)
    {
        const auto value =
            static_cast<SInt16>(std::lround(32767 * amplitude * std::sin(2 * M_PI * frequency * i / rate)));
        std::memcpy(bytes.data() + 2 * static_cast<size_t>(i), &value, 2);
    }
    return bytes;
}

// A RIFF WAVE file of mono 16-bit samples.
inline std::string MonoWave(const std::vector<UInt8>& samples, UInt32 rate)
{
    std::string file;
    const auto put = [&file](UInt32 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
        {
            file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    const auto size = static_cast<UInt32>(samples.size());
    file += "RIFF";
    put(36 + size, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(size, 4);
    file.append(reinterpret_cast<const char*>(samples.data()), samples.size());
    return file;
}

// A mono 16-bit sine of the given length, frequency and amplitude (of full scale) as a WAVE file.
inline std::string ToneWave(double seconds, double frequency, double amplitude, UInt32 rate)
{
    const auto frames = static_cast<UInt32>(seconds * rate);
    return MonoWave(SineSamples(frames, rate, frequency, amplitude), rate);
}
} // namespace Vesk::Testing
