// The "#include" directive of shader source files: the quoted name is read from the shader's own folder (never
// outside it: absolute names, drive letters and ".." are refused) and its whole text is appended to the output.
// The GLSL and HLSL shader resources share it; the included text is not processed further.
#pragma once

#include "engine/base/i_file_interface.h"
#include "engine/base/string.h"

namespace Vesk::Resource
{
struct ShaderInclude
{
    enum Outcome
    {
        kIncluded,
        kMalformed,  // "Malformed #include statement at line %d in file '%s' "
        kOpenFailed, // "Failed to include file '%s' at line %d in source file '%s' "
        kReadFailed, // "Failed to read %d bytes from file '%s' at line %d in source file '%s' "
    };

    // directive: the line from the word "include" on. On success the file's text up to its first zero byte and
    // "\n" are appended to output. message is the filled-in text of a failure.
    static Outcome Expand(IFileInterface& files, IEnums::FileCategory category, const String& folder,
                          const String& directive, SInt32 line, const String& fileName, String& output,
                          String& message);
};
} // namespace Vesk::Resource
