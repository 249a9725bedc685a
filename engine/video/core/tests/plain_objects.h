// Kind bases of the renderer core made concrete for their tests: every back-end operation answers true (or its
// neutral value), everything else is the base's.
#pragma once

#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/program.h"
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
class PlainMaterial final : public Material
{
public:
    using Material::Material;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

// A program that overrides nothing of the base but what the base leaves to the back end.
class PlainProgram final : public Program
{
public:
    using Program::Program;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }
    Bool IsFixed() const override { return true; }
    IProgram* GetProgramInterface(IConstants*) override { return this; }
    Bool HasTextureSlot(UInt32) const override { return false; }
    SInt32 GetTextureIndex(UInt32) const override { return -1; }
    UInt32 GetNumberOfTextures() const override { return 0; }
    IEnums::TextureSemantic GetTextureSemantic(UInt32, UInt32) const override
    {
        return IEnums::TextureSemantic::UNKNOWN;
    }
    SInt32 GetTextureSlot(UInt32) const override { return -1; }
    Bool SetNumberOfTextureUnits(UInt32) override { return true; }
    UInt32 GetNumberOfTextureUnits() const override { return 0; }
    Bool SetNumberOfLights(UInt32) override { return true; }
    UInt32 GetNumberOfLights() const override { return 0; }
    Bool SetNumberOfBones(UInt32) override { return true; }
    UInt32 GetNumberOfBones() const override { return 0; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }
    void Fail(const String& log) { SetBuildResult(false, log); }
};
} // namespace Vesk::Video::Testing
