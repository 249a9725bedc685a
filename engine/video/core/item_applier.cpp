#include "engine/video/core/item_applier.h"

#include "engine/video/core/state.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_drawable.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertices.h"

#include <algorithm>

namespace Vesk::Video
{
namespace
{
// Enables the next object when it differs from the applied one; an item without one disables the applied one.
template <class T> void ApplyObject(T* next, T*& applied)
{
    if (next == applied)
    {
        return;
    }
    if (next != nullptr)
    {
        next->Enable();
    }
    else
    {
        applied->Disable();
    }
    applied = next;
}

template <class T, class Set> void ApplyUnitSet(const Set* set, T* const* bound, UInt32& enabled, UInt32 maxUnits)
{
    const UInt32 count = set != nullptr ? std::min(set->mCount, maxUnits) : 0;
    for (UInt32 unit = 0; unit < count; ++unit)
    {
        if (set->mEntries[unit] != nullptr)
        {
            set->mEntries[unit]->Enable(unit);
        }
        else if (T* current = bound[unit])
        {
            current->Disable(unit);
        }
    }
    for (UInt32 unit = count; unit < enabled && unit < maxUnits; ++unit)
    {
        if (T* current = bound[unit])
        {
            current->Disable(unit);
        }
    }
    enabled = count;
}
} // namespace

void ItemApplier::Reset()
{
    *this = ItemApplier();
}

void ItemApplier::ApplyObjects(State& state, const Frame::ItemState& item)
{
    state.mCurrentModelTransform = item.mTransform != nullptr ? &item.mTransform->mMatrix : nullptr;
    ApplyObject(item.mVertices, mVertices);
    ApplyObject(item.mConstants, mConstants);
    ApplyObject(item.mMaterial, mMaterial);
}

void ItemApplier::ApplyUnitsAndDraw(State& state, const Frame::ItemState& item)
{
    if (item.mTextureSet != mTextures)
    {
        mTextures = item.mTextureSet;
        ApplyTextures(state, item.mTextureSet);
    }
    if (item.mLightSet != mLights)
    {
        mLights = item.mLightSet;
        ApplyLights(state, item.mLightSet);
    }
    if (item.mBoneSet != mBones)
    {
        mBones = item.mBoneSet;
        for (UInt32 bone = 0; item.mBoneSet != nullptr && bone < item.mBoneSet->mCount; ++bone)
        {
            if (item.mBoneSet->mEntries[bone] != nullptr)
            {
                item.mBoneSet->mEntries[bone]->Enable(bone);
            }
        }
    }
    if (item.mProgram != nullptr)
    {
        item.mProgram->Enable();
    }
    if (item.mDrawable != nullptr)
    {
        item.mDrawable->Draw();
    }
}

void ItemApplier::ApplyTextures(State& state, const Frame::TextureSet* set)
{
    ApplyUnitSet<ITexture>(set, state.mCurrentTextures, state.mNumberOfEnabledTextureUnits, State::kMaxTextureUnits);
}

void ItemApplier::ApplyLights(State& state, const Frame::LightSet* set)
{
    ApplyUnitSet<ILight>(set, state.mCurrentLights, state.mNumberOfEnabledLights, State::kMaxLights);
}
} // namespace Vesk::Video
