// Vesk::Graph::Scale scales its subtree and reports the factor to the trackers; Vesk::Graph::ScaleTransform does
// the same after its own transform.
#pragma once

#include "engine/graph/scaled.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class Scale : public Scaled<Node>
{
public:
    explicit Scale(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};

class ScaleTransform : public Scaled<Transform>
{
public:
    explicit ScaleTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    virtual ITransform* GetTransformInterface() { return this; }
    virtual const ITransform* GetTransformInterface() const { return this; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};
} // namespace Vesk::Graph
