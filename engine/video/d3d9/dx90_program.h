// Vesk::Video::Dx90::Program: the base of the Direct3D 9 fixed-function and shader programs. It binds a program to
// the Direct3D 9 renderer: the renderer, its State and the device, kept from construction. The class is abstract
// (no create function); each program decides Enable, Disable, Deactivate, IsFixed and GetProgramInterface.
//
// It also keeps what an Enable applied of the State's current vertices, camera (with its target transform), lights
// and bones: each Bind step keeps the State's current one and applies it, with onlyChanged only where it differs from
// the kept one. A null one is only kept.
#pragma once

#include "engine/base/matrix.h"
#include "engine/video/core/program.h"
#include "engine/video/d3d9/renderer_context.h"

namespace Vesk::Video
{
class ICamera;
class IVertices;
} // namespace Vesk::Video

namespace Vesk::Video::Dx90
{
class Program : public Video::Program
{
public:
    explicit Program(IRenderer* renderer) : Video::Program(renderer), mContext(renderer) {}

    // Record "Vesk::Video::Dx90::Program", base "Vesk::Video::Program", no create function.
    VESK_VIDEO_CLASS_RECORD

    IProgram* GetProgramInterface(IConstants*) override { return this; }

protected:
    void BindVertices(Bool onlyChanged);
    void BindCamera(Bool onlyChanged);
    // Units 0 to count - 1 of the State's lights or bones (current), kept in bound.
    template <class Unit> void BindUnits(Unit* const* current, Unit** bound, UInt32 count, Bool onlyChanged)
    {
        for (UInt32 i = 0; i < count; ++i)
        {
            if (onlyChanged && current[i] == bound[i])
            {
                continue;
            }
            bound[i] = current[i];
            if (bound[i] != nullptr)
            {
                bound[i]->ApplyToProgram(this, i);
            }
        }
    }

    RendererContext mContext;

private:
    IVertices* mBoundVertices = nullptr;
    ICamera* mBoundCamera = nullptr;
    const Math::Matrix<Float>* mBoundTargetTransform = nullptr;
};
} // namespace Vesk::Video::Dx90
