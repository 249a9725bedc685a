// Vesk::Graph::Culler: the abstract base of the nodes that decide whether a bounding volume is worth processing in
// the output pass for a subject. It holds the references every culler has, to exactly one subject and to an
// optional parent culler whose verdict comes first, resolves them in InitSelf and releases them in DeInitSelf. The
// test itself (Cull) is the derived classes'; a derived Cull asks the parent culler first and returns 0 when the
// parent culls the volume.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_culler.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Culler : public Node, public ICuller
{
public:
    explicit Culler(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() const override { return nullptr; }
    IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() override { return &mSubjectTarget; }
    const IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() const override { return &mSubjectTarget; }
    IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() override { return &mParentCullerTarget; }
    const IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() const override { return &mParentCullerTarget; }
    UInt32 GetNumberOfSubCullers() const override { return 1; }
    ICuller* GetSubCuller(UInt32 index) override { return this; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    // The parent culler's verdict for the volume (its sub-cullers' verdicts ORed, as the output pass combines them),
    // or 1 when there is no parent culler. A chain of parents that comes back to this culler ends there with 1.
    UInt32 CullByParent(const IBoundingVolume* volume, UInt32 cullerMask);

private:
    Bool mAskingParent = false;
    NodeTarget<ISubject, 1> mSubjectTarget;
    NodeTarget<ICuller, 0> mParentCullerTarget;
};
} // namespace Vesk::Graph
