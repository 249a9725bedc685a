// Vesk::Graph::CameraTransform and Vesk::Graph::LightTransform: transforms tied to a camera or a light ("cameraId"
// or "lightId", required), with an optional anchor ("anchorId") and an up vector ("upX", "upY", "upZ"; default
// 0, 1, 0). What they would derive from these is not specified anywhere; they read the attributes, resolve their
// targets at Init and otherwise act as plain transforms.
#pragma once

#include "engine/graph/i_anchor.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_light.h"
#include "engine/graph/node_target.h"
#include "engine/graph/transform.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
template <class I, ClassId Id> class SubjectTransform : public Transform
{
public:
    explicit SubjectTransform(const IFactory* factory) : Transform(factory) {}

    static const ClassInfo& GetStaticClassInfo() { return ClassRecord<Id>::GetStaticClassInfo(); }
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;

    IGenericNodeTarget<I>* GetSubjectNodeTarget() { return &mSubject; }
    IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() { return &mAnchor; }
    const Math::Vector<Float>& GetUpVector() const { return mUp; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    NodeTarget<I, 1> mSubject;
    NodeTarget<IAnchor, 0> mAnchor;
    Math::Vector<Float> mUp{0.0f, 1.0f, 0.0f, 0.0f};
};

using CameraTransform = SubjectTransform<ICamera, ClassId::CameraTransform>;
using LightTransform = SubjectTransform<ILight, ClassId::LightTransform>;

extern template class SubjectTransform<ICamera, ClassId::CameraTransform>;
extern template class SubjectTransform<ILight, ClassId::LightTransform>;
} // namespace Vesk::Graph
