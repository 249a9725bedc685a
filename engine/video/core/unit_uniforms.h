// How the back ends that set predefined uniforms one by one (OpenGL, Direct3D 9) hand a program the matrices and
// vectors of a camera, a light or a bone: on every stage, at array index 0, and for the light or bone of unit n the
// item of unit 0 moved on by n.
#pragma once

#include "engine/base/matrix.h"
#include "engine/video/i_program.h"

namespace Vesk::Video
{
// The item of unit `unit` among the items that start with `first` (the item of unit 0).
inline IEnums::UniformItem UnitItem(UInt32 first, UInt32 unit)
{
    return static_cast<IEnums::UniformItem>(first + unit);
}

inline void SetMatrixUniform(IProgram* program, IEnums::UniformItem item, const Math::Matrix<Float>& matrix)
{
    program->SetPredefinedFloatMatrix4Uniform(IEnums::ShaderType::ALL, item, 0, matrix.GetValues());
}

inline void SetVectorUniform(IProgram* program, IEnums::UniformItem item, const Math::Vector<Float>& vector)
{
    const Float values[4] = {vector.x, vector.y, vector.z, vector.w};
    program->SetPredefinedFloatVector4Uniform(IEnums::ShaderType::ALL, item, 0, values);
}
} // namespace Vesk::Video
