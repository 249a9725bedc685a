// The libjpeg error handling that the JPEG decoder and encoder share: a fatal library error jumps back to the
// recovery point instead of ending the program, and the library's messages are swallowed. Every member function
// that calls libjpeg sets the recovery point first (setjmp on recovery); only members may carry state across a jump.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace Vesk::Util
{
struct JpegErrorRecovery
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

// Fills error as the error manager of a libjpeg compressor or decompressor and returns it for the object's err.
jpeg_error_mgr* InitJpegErrorRecovery(JpegErrorRecovery& error);
} // namespace Vesk::Util
