// Sound files made with sox for the audio importer tests, in a temporary folder of their own.
#pragma once

#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesk::Resource::Testing
{
class SoxSounds
{
public:
    // sox <before> <folder>/<name> <after>; the bytes of the file it wrote, empty when sox failed.
    std::vector<std::uint8_t> Make(const std::string& name, const std::vector<std::string>& before,
                                   const std::vector<std::string>& after)
    {
        std::vector<std::string> arguments = {"sox"};
        arguments.insert(arguments.end(), before.begin(), before.end());
        arguments.push_back(Path(name));
        arguments.insert(arguments.end(), after.begin(), after.end());
        if (TestSupport::RunProgram(arguments) != 0)
        {
            return {};
        }
        return TestSupport::ReadWholeBytes(Path(name));
    }

    // A generated tone: sox -n -r <rate> -c <channels> [-b <bits>] <name> synth <seconds> sine 440 [sine 660].
    std::vector<std::uint8_t> Tone(const std::string& name, int rate, int channels, int bits, const char* seconds)
    {
        std::vector<std::string> before = {"-n", "-R", "-r", std::to_string(rate), "-c", std::to_string(channels)};
        if (bits != 0)
        {
            before.insert(before.end(), {"-b", std::to_string(bits)});
        }
        std::vector<std::string> after = {"synth", seconds};
        for (int channel = 0; channel < channels; ++channel)
        {
            after.insert(after.end(), {"sine", std::to_string(440 + 220 * channel)});
        }
        return Make(name, before, after);
    }

    std::string Path(const std::string& name) const { return mFolder.Path(name); }

private:
    TestSupport::TemporaryFolder mFolder{"vesk-sounds"};
};
} // namespace Vesk::Resource::Testing
