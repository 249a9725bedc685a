// Vesk::Audio::IRendererRegistry: the audio object classes a renderer can create. Each class is entered under its
// full name and under every tail behind a "::", so "Vesk::Audio::Dummy::Buffer", "Audio::Dummy::Buffer",
// "Dummy::Buffer" and "Buffer" all name it. The audio factory hands it to applications and add-ons so that they can
// register classes of their own during engine initialisation.
#pragma once

#include "engine/audio/i_object.h"

namespace Vesk::Audio
{
class IRendererRegistry
{
public:
    using ObjectClassInfo = IFactoryObject<IObject>::ClassInfo;

    // False, changing nothing, for an empty name or a full name registered already.
    virtual Bool RegisterObjectClass(const ObjectClassInfo& classInfo) = 0;
    // Removes the record's first entry under each of its names; false when the full name is not registered.
    virtual Bool UnregisterObjectClass(const ObjectClassInfo& classInfo) = 0;
    // The name's index in the registry, -1 when absent.
    virtual SInt32 FindObjectClass(const String& name) const = 0;
    virtual SInt32 FindObjectClass(const String& name) = 0;
    // Every entry counts, the shorter names too.
    virtual UInt32 GetNumberOfObjectClasses() const = 0;
    // Null for an index not below the number of entries.
    virtual const ObjectClassInfo* GetObjectClass(UInt32 index) const = 0;
    virtual ~IRendererRegistry() = default;
};
} // namespace Vesk::Audio
