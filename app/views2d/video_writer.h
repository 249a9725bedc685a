// Writes a video file from BGRA pictures (as Cairo's image surfaces hold them) through FFmpeg's libraries: Motion
// JPEG frames in an AVI file, or MPEG-4 video in an MP4 file. The frames are converted to the codec's colour format
// and numbered at the given frame rate. Pictures of odd width or height lose their last column or row (the codecs
// halve the colour planes).
#pragma once

#include <memory>

class CVideoWriter
{
public:
    enum class Format
    {
        MjpegAvi,
        Mp4,
    };

    CVideoWriter();
    ~CVideoWriter();
    CVideoWriter(const CVideoWriter&) = delete;
    CVideoWriter& operator=(const CVideoWriter&) = delete;

    // Creates the file for frames of the size at `fps` frames per second; false (nothing open) when the codec, the
    // container or the file cannot be set up.
    bool Open(const char* path, Format format, int width, int height, int fps);
    bool IsOpen() const;
    // Appends one picture of the opened size (an odd last column or row aside); rows are `stride` bytes apart.
    // A picture of another size is refused: its rows are not the frame's.
    bool Write(const unsigned char* bgra, int width, int height, int stride);
    // Writes what the encoder still holds and the file's index; false when that fails. Closing twice is harmless.
    bool Close();
    int GetFrameCount() const { return mFrames; }

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    int mFrames = 0;
};
