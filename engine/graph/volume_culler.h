// Vesk::Graph::VolumeCuller: the plain culler. It holds the subject and the optional parent culler of every culler
// (Culler) and lets through every volume that its parent culler lets through; with no parent it lets every volume
// through. It has no volume test of its own, so it never hides what the subject would see.
#pragma once

#include "engine/graph/culler.h"

namespace Vesk::Graph
{
class VolumeCuller : public Culler
{
public:
    explicit VolumeCuller(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    UInt32 Cull(const IBoundingVolume* volume, UInt32 cullerMask) override;
};
} // namespace Vesk::Graph
