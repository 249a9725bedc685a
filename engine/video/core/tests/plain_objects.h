// Kind bases of the renderer core made concrete for their tests: every back-end operation answers true (or its
// neutral value), everything else is the base's.
#pragma once

#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/core/view.h"

namespace Vesk::Video::Testing
{
class PlainCamera final : public Camera
{
public:
    using Camera::Camera;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class PlainView final : public View
{
public:
    using View::View;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class PlainLight final : public Light
{
public:
    using Light::Light;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};

class PlainBone final : public Bone
{
public:
    using Bone::Bone;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};
} // namespace Vesk::Video::Testing
