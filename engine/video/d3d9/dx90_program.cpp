#include "engine/video/d3d9/dx90_program.h"

#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_vertices.h"

namespace Vesk::Video::Dx90
{
const Program::ClassInfo& Program::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx90::Program", nullptr, &Video::Program::GetStaticClassInfo(), nullptr,
                                  nullptr);
    return record;
}

void Program::BindVertices(Bool onlyChanged)
{
    IVertices* current = mContext.mState->mCurrentVertices;
    if (onlyChanged && current == mBoundVertices)
    {
        return;
    }
    mBoundVertices = current;
    if (current != nullptr)
    {
        current->Apply();
    }
}

void Program::BindCamera(Bool onlyChanged)
{
    const State& state = *mContext.mState;
    if (onlyChanged && state.mCurrentCamera == mBoundCamera && state.mCurrentTargetTransform == mBoundTargetTransform)
    {
        return;
    }
    mBoundCamera = state.mCurrentCamera;
    mBoundTargetTransform = state.mCurrentTargetTransform;
    if (mBoundCamera != nullptr)
    {
        mBoundCamera->ApplyToProgram(this);
    }
}
} // namespace Vesk::Video::Dx90
