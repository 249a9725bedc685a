// Vesk::Graph::IAudible: a node that plays sound with its own gain and distance settings. Every setter stores the
// value and returns true, at any time, so that logic and animation can change the settings while it plays.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class IAudible
{
public:
    virtual Bool SetSampleFormat(IEnums::SampleFormat format) = 0;
    virtual IEnums::SampleFormat GetSampleFormat() const = 0;
    virtual Bool SetMaxNumberOfStreamBuffers(UInt32 count) = 0;
    virtual UInt32 GetMaxNumberOfStreamBuffers() const = 0;
    virtual Bool SetVolume(Float volume) = 0;
    virtual Float GetVolume() const = 0;
    virtual Bool SetReferenceDistance(Float distance) = 0;
    virtual Float GetReferenceDistance() const = 0;
    virtual Bool SetRolloffFactor(Float factor) = 0;
    virtual Float GetRolloffFactor() const = 0;
    virtual Bool SetMaxDistance(Float distance) = 0;
    virtual Float GetMaxDistance() const = 0;
    virtual ~IAudible() = default;
};
} // namespace Vesk::Graph
