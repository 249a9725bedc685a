// Vesk::Video::FixedTechniqueProgram: the shared part of the fixed-function programs of the back ends (Direct3D 9,
// Direct3D 11, OpenGL), over the back end's program base. It keeps the five fixed-function settings (material
// colour, vertex colour, lighting with its light model, texture units 0 and 1) and answers the texture queries from
// them: the enabled units are the texture slots, numbered in unit order, and each samples the diffuse colour and the
// opacity. The back end turns the settings into its pipeline or its shader branch.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/video/i_program.h"

namespace Vesk::Video
{
class IRenderer;

template <class ProgramBase> class FixedTechniqueProgram : public ProgramBase, public IFixedTechnique
{
public:
    explicit FixedTechniqueProgram(IRenderer* renderer) : ProgramBase(renderer) {}

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    // ---- IProgram
    Bool IsFixed() const override { return true; }
    Bool HasTextureSlot(UInt32 unit) const override { return IsUnitEnabled(unit); }
    // The slot of an enabled unit: its place among the enabled units; -1 otherwise.
    SInt32 GetTextureIndex(UInt32 unit) const override
    {
        if (unit == 0)
        {
            return mTextureEnabled[0] ? 0 : -1;
        }
        if (unit == 1 && mTextureEnabled[1])
        {
            return mTextureEnabled[0] ? 1 : 0;
        }
        return -1;
    }
    UInt32 GetNumberOfTextures() const override
    {
        return (mTextureEnabled[0] ? 1u : 0u) + (mTextureEnabled[1] ? 1u : 0u);
    }
    // Channels 0 to 3 of a slot in use: diffuse red, green and blue, then opacity; UNKNOWN otherwise.
    IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const override
    {
        using TS = IEnums::TextureSemantic;
        static constexpr TS channels[4] = {TS::DIFFUSE_RED, TS::DIFFUSE_GREEN, TS::DIFFUSE_BLUE, TS::OPACITY_VALUE};
        return SlotOfIndex(index) < 0 || channel >= 4 ? TS::UNKNOWN : channels[channel];
    }
    // The unit of the slot; -1 for a slot not in use.
    SInt32 GetTextureSlot(UInt32 index) const override { return SlotOfIndex(index); }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }

    // ---- IFixedTechnique: the setters store the value, for units 0 and 1 only.
    Bool SetTextureEnabled(UInt32 unit, Bool enabled) override
    {
        if (unit < 2)
        {
            mTextureEnabled[unit] = enabled;
        }
        return true;
    }
    Bool IsTextureEnabled(UInt32 unit) const override { return IsUnitEnabled(unit); }
    Bool SetMaterialColorEnabled(Bool enabled) override
    {
        mMaterialColor = enabled;
        return true;
    }
    Bool IsMaterialColorEnabled() const override { return mMaterialColor; }
    Bool SetVertexColorEnabled(Bool enabled) override
    {
        mVertexColor = enabled;
        return true;
    }
    Bool IsVertexColorEnabled() const override { return mVertexColor; }
    Bool SetLightingEnabled(Bool enabled) override
    {
        mLighting = enabled;
        return true;
    }
    Bool IsLightingEnabled() const override { return mLighting; }
    Bool SetLightModel(IEnums::LightModel model) override
    {
        mLightModel = model;
        return true;
    }
    IEnums::LightModel GetLightModel() const override { return mLightModel; }

protected:
    Bool mMaterialColor = false;
    Bool mVertexColor = false;
    Bool mLighting = false;
    IEnums::LightModel mLightModel = IEnums::LightModel::ONE_SIDED;
    Bool mTextureEnabled[2] = {false, false};

private:
    Bool IsUnitEnabled(UInt32 unit) const { return unit < 2 && mTextureEnabled[unit]; }
    SInt32 SlotOfIndex(UInt32 index) const
    {
        if (index == 0)
        {
            return mTextureEnabled[0] ? 0 : (mTextureEnabled[1] ? 1 : -1);
        }
        if (index == 1)
        {
            return mTextureEnabled[0] && mTextureEnabled[1] ? 1 : -1;
        }
        return -1;
    }
};
} // namespace Vesk::Video
