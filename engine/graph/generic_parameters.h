// The creatable constant-buffer parameter kinds that stand on their own (no shader needed):
// - GenericParameter: a parameter whose uniform type is its "type" attribute.
// - GenericParameterGroup: a group whose uniforms are those of its listed parameter nodes, in order, then those of
//   its "uniforms" text.
// - GenericParameters: a parameters node of its listed groups, each registered under its name.
#pragma once

#include "engine/graph/constant_buffer_parameter.h"
#include "engine/graph/constant_buffer_parameter_group.h"
#include "engine/graph/constant_buffer_parameters.h"
#include "engine/graph/node_target.h"

#include <vector>

namespace Vesk::Graph
{
class GenericParameter : public ConstantBufferParameter
{
public:
    explicit GenericParameter(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    Bool InitParameter(IInitTracker*) override { return true; }
    Bool DeInitParameter(IDeInitTracker*) override { return true; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
};

class GenericParameterGroup : public ConstantBufferParameterGroup
{
public:
    explicit GenericParameterGroup(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    IGenericNodeTarget<IConstantBufferParameter>* GetParameterNodeTarget() { return &mParameters; }
    Bool InitGroup(IInitTracker* tracker) override;
    Bool DeInitGroup(IDeInitTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    NodeArrayTarget<IConstantBufferParameter, 0, 256, 0> mParameters;
};

class GenericParameters : public ConstantBufferParameters
{
public:
    explicit GenericParameters(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    IGenericNodeTarget<IConstantBufferParameterGroup>* GetParameterGroupNodeTarget() { return &mGroups; }
    Bool InitGroups(IInitTracker* tracker) override;
    Bool DeInitGroups(IDeInitTracker* tracker) override;
    Bool UpdateGroups(IProcessOutputTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    NodeArrayTarget<IConstantBufferParameterGroup, 0, 14, 0> mGroups;
    // The generation of each group's video buffer as the video constants were given it, to notice a group set up
    // again.
    std::vector<UInt64> mBoundGenerations;
};
} // namespace Vesk::Graph
