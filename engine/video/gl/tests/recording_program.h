// A program that keeps every predefined 4x4-matrix and 4-vector uniform handed to it, in order, with a copy of the
// values, so that tests see what a video object applies and in which order.
#pragma once

#include "engine/video/core/program.h"

#include <vector>

namespace GlTest
{
class RecordingProgram final : public Vesk::Video::Program
{
public:
    using Program::Program;

    struct Call
    {
        Vesk::IEnums::ShaderType mStage;
        Vesk::UInt32 mItem;
        std::vector<Vesk::Float> mValues;
    };

    Vesk::Bool SetPredefinedFloatVector4Uniform(Vesk::IEnums::ShaderType stage, Vesk::IEnums::UniformItem item,
                                                Vesk::UInt32, const Vesk::Float* values) override
    {
        mCalls.push_back({stage, static_cast<Vesk::UInt32>(item), std::vector<Vesk::Float>(values, values + 4)});
        return true;
    }
    Vesk::Bool SetPredefinedFloatMatrix4Uniform(Vesk::IEnums::ShaderType stage, Vesk::IEnums::UniformItem item,
                                                Vesk::UInt32, const Vesk::Float* values) override
    {
        mCalls.push_back({stage, static_cast<Vesk::UInt32>(item), std::vector<Vesk::Float>(values, values + 16)});
        return true;
    }

    std::vector<Vesk::UInt32> Items() const
    {
        std::vector<Vesk::UInt32> items;
        for (const Call& call : mCalls)
        {
            items.push_back(call.mItem);
        }
        return items;
    }
    const Call* Find(Vesk::UInt32 item) const
    {
        for (const Call& call : mCalls)
        {
            if (call.mItem == item)
            {
                return &call;
            }
        }
        return nullptr;
    }

    Vesk::Bool Enable() override { return true; }
    Vesk::Bool Disable() override { return true; }
    Vesk::Bool Deactivate() override { return true; }
    Vesk::Bool IsFixed() const override { return false; }
    Vesk::Video::IProgram* GetProgramInterface(Vesk::Video::IConstants*) override { return this; }
    Vesk::Bool HasTextureSlot(Vesk::UInt32) const override { return false; }
    Vesk::SInt32 GetTextureIndex(Vesk::UInt32) const override { return -1; }
    Vesk::UInt32 GetNumberOfTextures() const override { return 0; }
    Vesk::IEnums::TextureSemantic GetTextureSemantic(Vesk::UInt32, Vesk::UInt32) const override
    {
        return Vesk::IEnums::TextureSemantic::UNKNOWN;
    }
    Vesk::SInt32 GetTextureSlot(Vesk::UInt32) const override { return -1; }
    Vesk::Bool SetNumberOfTextureUnits(Vesk::UInt32) override { return true; }
    Vesk::UInt32 GetNumberOfTextureUnits() const override { return 0; }
    Vesk::Bool SetNumberOfLights(Vesk::UInt32) override { return true; }
    Vesk::UInt32 GetNumberOfLights() const override { return 0; }
    Vesk::Bool SetNumberOfBones(Vesk::UInt32) override { return true; }
    Vesk::UInt32 GetNumberOfBones() const override { return 0; }
    Vesk::SInt32 GetLightUnitIndex(Vesk::UInt32) const override { return -1; }

    std::vector<Call> mCalls;
};
} // namespace GlTest
