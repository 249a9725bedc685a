// Vesk::Video::ItemApplier: the step of a back end's DrawItems that makes one draw item's objects current. Each
// object and unit set is applied only when it differs from the one that the previous item of the list used: the
// vertices, constants and material are enabled (or the previous one disabled when the item has none), the texture
// and light sets are enabled unit by unit with the units they leave empty disabled, and the bones are enabled. The
// program is enabled and the drawable drawn for every item.
//
// It holds only the non-owning pointers that the previous item used, and runs on the render thread.
#pragma once

#include "engine/video/core/frame_context.h"

namespace Vesk::Video
{
class State;

class ItemApplier
{
public:
    // Forgets what the previous item used: the first item of a list applies everything it has.
    void Reset();
    // The State's model transform, then the item's vertices, constants and material.
    void ApplyObjects(State& state, const Frame::ItemState& item);
    // The item's textures, lights and bones, then its program, then its draw.
    void ApplyUnitsAndDraw(State& state, const Frame::ItemState& item);

    // Enables the set's entries on their units and disables the bound texture of a unit the set leaves empty and of
    // every unit from the set's count up to the number enabled before; the State's number of enabled units becomes
    // the set's count.
    static void ApplyTextures(State& state, const Frame::TextureSet* set);
    // The same for lights.
    static void ApplyLights(State& state, const Frame::LightSet* set);

private:
    IVertices* mVertices = nullptr;
    IConstants* mConstants = nullptr;
    IMaterial* mMaterial = nullptr;
    const Frame::TextureSet* mTextures = nullptr;
    const Frame::LightSet* mLights = nullptr;
    const Frame::BoneSet* mBones = nullptr;
};
} // namespace Vesk::Video
