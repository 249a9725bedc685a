// Vesk::Video::IRendererRegistry: the registry of video object classes of one renderer. A back end registers its
// classes through it in its Init and unregisters them in its DeInit; the renderer's CreateObject looks class names
// up in it. A class is found by its full name and by every shorter name that drops leading scopes
// ("Vesk::Video::Dx90::Light", "Video::Dx90::Light", "Dx90::Light", "Light").
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/video/i_object.h"

namespace Vesk::Video
{
class IRendererRegistry
{
public:
    using ObjectClassInfo = IFactoryObject<IObject>::ClassInfo;

    // False for an empty name or a full name registered already.
    virtual Bool RegisterObjectClass(const ObjectClassInfo& classInfo) = 0;
    // Removes every name of the chain that maps to this record; false when the full name was not registered.
    virtual Bool UnregisterObjectClass(const ObjectClassInfo& classInfo) = 0;
    // The name's position among the registered names, -1 when absent (FindObjectClass does the same).
    virtual SInt32 GetObjectClassIndex(const String& name) const = 0;
    virtual SInt32 FindObjectClass(const String& name) const = 0;
    // Every registered name counts, the shorter ones too.
    virtual UInt32 GetNumberOfObjectClasses() const = 0;
    // Null for an index not below the count.
    virtual const ObjectClassInfo* GetObjectClass(UInt32 index) const = 0;
    virtual ~IRendererRegistry() = default;
};
} // namespace Vesk::Video
