// The reference nodes: Vesk::Graph::Reference shows its target's subtree a second time where it stands;
// ReferenceTransform, ReferenceScale and ReferenceScaleTransform do the same under a transform, a scale or both.
#pragma once

#include "engine/graph/referencing.h"
#include "engine/graph/scale.h"

namespace Vesk::Graph
{
class Reference : public Referencing<Node>
{
public:
    explicit Reference(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};

class ReferenceTransform : public Referencing<Transform>
{
public:
    explicit ReferenceTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};

class ReferenceScale : public Referencing<Scale>
{
public:
    explicit ReferenceScale(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};

class ReferenceScaleTransform : public Referencing<Scaled<Transform>>
{
public:
    explicit ReferenceScaleTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};
} // namespace Vesk::Graph
