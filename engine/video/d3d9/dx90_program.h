// Vesk::Video::Dx90::Program: the base of the Direct3D 9 fixed-function and shader programs. It binds a program to
// the Direct3D 9 renderer: the renderer, its State and the device, kept from construction. The class is abstract
// (no create function); each program decides Enable, Disable, Deactivate, IsFixed and GetProgramInterface.
#pragma once

#include "engine/video/core/program.h"
#include "engine/video/d3d9/renderer_context.h"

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
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx90
