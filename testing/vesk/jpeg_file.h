// A JPEG file that a test's program wrote, decoded by the engine's image reader, for checking its pixels. Tests that
// include this link the engine's imaging library.
#pragma once

#include "engine/base/data.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "testing/whole_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
// The file as 8-bit red, green, blue rows; null when it cannot be read.
inline std::unique_ptr<IVideoSurface> ReadJpeg(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = TestSupport::ReadWholeBytes(path);
    if (bytes.empty())
    {
        return nullptr;
    }
    return std::unique_ptr<IVideoSurface>(
        Util::DecodeJpgFile(ConstData(bytes.data(), bytes.size()), 0, IEnums::PixelFormat::R8_G8_B8));
}
} // namespace Vesk::Testing
