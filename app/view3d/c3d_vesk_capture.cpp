// C3D_Vesk's frame capture and its picture files.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_vesk_video_interface.h"
#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/core/image_file_helpers.h"
#include "engine/imaging/video_surface.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr Vesk::UInt32 kBmpHeaderBytes = 54;
constexpr Vesk::UInt32 kBmpInfoHeaderBytes = 40;
constexpr Vesk::Float kJpegQuality = 90.0f;

void PutUInt16(unsigned char* at, unsigned value)
{
    at[0] = static_cast<unsigned char>(value & 0xFFu);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFFu);
}

void PutUInt32(unsigned char* at, Vesk::UInt32 value)
{
    PutUInt16(at, value & 0xFFFFu);
    PutUInt16(at + 2, value >> 16);
}

// The name without its extension and the extension in lower case. Only a dot in the last path component starts
// an extension: a dot in a folder name does not.
void SplitExtension(const std::string& fileName, std::string& base, std::string& extension)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    {
        base = fileName;
        extension.clear();
        return;
    }
    base = fileName.substr(0, dot);
    extension = fileName.substr(dot + 1);
    for (char& c : extension)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}
} // namespace

bool C3D_Vesk::CaptureFrame()
{
    FreeCapture();
    if (mVideoInterface == nullptr)
    {
        return false;
    }
    Vesk::Array<Vesk::UInt8> pixels;
    Vesk::UInt32 width = 0;
    Vesk::UInt32 height = 0;
    if (!mVideoInterface->ReadFrame(pixels, width, height) || width == 0 || height == 0)
    {
        return false;
    }
    const Vesk::UInt32 pitch = width * 4;
    mCaptureData = std::make_unique<Vesk::UInt8[]>(static_cast<std::size_t>(pitch) * height);
    std::memcpy(mCaptureData.get(), pixels.GetItems(), static_cast<std::size_t>(pitch) * height);
    mCaptureWidth = width;
    mCaptureHeight = height;
    mCapturePitch = pitch;
    return true;
}

bool C3D_Vesk::FreeCapture()
{
    mCaptureWidth = 0;
    mCaptureHeight = 0;
    mCapturePitch = 0;
    mCaptureData.reset();
    return true;
}

bool C3D_Vesk::SaveCapture(const char* fileName, int index)
{
    if (mCaptureData == nullptr || fileName == nullptr)
    {
        return false;
    }
    std::string base;
    std::string extension;
    SplitExtension(fileName, base, extension);
    if (extension == "bmp")
    {
        const std::string path = base + std::to_string(index) + ".bmp";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
        {
            return false;
        }
        unsigned char header[kBmpHeaderBytes] = {};
        header[0] = 'B';
        header[1] = 'M';
        PutUInt32(header + 2, mCapturePitch * mCaptureHeight + kBmpHeaderBytes);
        PutUInt32(header + 10, kBmpHeaderBytes);
        PutUInt32(header + 14, kBmpInfoHeaderBytes);
        PutUInt32(header + 18, mCaptureWidth);
        // A positive height: rows stored bottom-up.
        PutUInt32(header + 22, mCaptureHeight);
        PutUInt16(header + 26, 1);
        PutUInt16(header + 28, 32);
        // A write that falls short (a full disk) leaves a damaged picture: that is no saved picture.
        bool written = std::fwrite(header, 1, sizeof(header), file) == sizeof(header);
        for (Vesk::UInt32 row = mCaptureHeight; written && row-- > 0;)
        {
            written = std::fwrite(mCaptureData.get() + static_cast<std::size_t>(row) * mCapturePitch, 1, mCapturePitch,
                                  file) == mCapturePitch;
        }
        return std::fclose(file) == 0 && written;
    }
    const std::string path = base + std::to_string(index) + ".jpg";
    const Vesk::ConstData bytes(mCaptureData.get(), static_cast<Vesk::UInt64>(mCapturePitch) * mCaptureHeight);
    const Vesk::Util::VideoSurface captured(Vesk::IEnums::PixelFormat::R8_G8_B8_A8, mCaptureWidth, mCaptureHeight,
                                            mCapturePitch, bytes);
    Vesk::Util::VideoSurface rgb(Vesk::IEnums::PixelFormat::R8_G8_B8, mCaptureWidth, mCaptureHeight);
    rgb.Copy(&captured, 0, 0);
    // The capture's blue-green-red order becomes red-green-blue.
    Vesk::UInt8* rows = rgb.GetMutablePixels().GetData();
    for (Vesk::UInt32 y = 0; rows != nullptr && y < mCaptureHeight; ++y)
    {
        Vesk::UInt8* pixel = rows + static_cast<std::size_t>(y) * rgb.GetBytesPerRow();
        for (Vesk::UInt32 x = 0; x < mCaptureWidth; ++x, pixel += 3)
        {
            const Vesk::UInt8 blue = pixel[0];
            pixel[0] = pixel[2];
            pixel[2] = blue;
        }
    }
    // A picture the writer could not write (no such folder, a full disk) is no saved picture.
    return Vesk::Util::WriteJpgImageToFile(Vesk::String(path.c_str()), &rgb, kJpegQuality);
}

Vesk::UInt32 C3D_Vesk::GetCaptureWidth()
{
    return mCaptureWidth;
}

Vesk::UInt32 C3D_Vesk::GetCaptureHeight()
{
    return mCaptureHeight;
}

Vesk::UInt32 C3D_Vesk::GetCapturePitch()
{
    return mCapturePitch;
}

const Vesk::UInt8* C3D_Vesk::GetCaptureData()
{
    return mCaptureData.get();
}
