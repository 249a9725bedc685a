#include "engine/video/core/binary_shader.h"

namespace Vesk::Video
{
const String& BinaryShader::GetSource() const
{
    static const String empty;
    return empty;
}
} // namespace Vesk::Video
