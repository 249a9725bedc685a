// Vesk::Graph::ICuller: a node that decides whether a bounding volume is worth processing in the output pass for
// its subject (a camera, light or listener). A culler may defer to a parent culler first; a culler group answers
// through its members, so the output pass asks every culler for its sub-cullers and combines their verdicts.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
class IBoundingVolume;
class ISubject;

class ICuller
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Null for a single culler; a culler group answers its member target.
    virtual IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() = 0;
    virtual const IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() const = 0;
    virtual IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() = 0;
    virtual const IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() const = 0;
    virtual IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() = 0;
    virtual const IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() const = 0;
    // The verdict for the volume: a bit set, 0 for not visible. The mask is the caller's, passed through.
    virtual UInt32 Cull(const IBoundingVolume* volume, UInt32 cullerMask) = 0;
    virtual UInt32 GetNumberOfSubCullers() const = 0;
    virtual ICuller* GetSubCuller(UInt32 index) = 0;
    virtual ~ICuller() = default;
};
} // namespace Vesk::Graph
