// Vesk::Graph::FixedParameters: the parameters node of the fixed-function pipeline: the material colours (ambient,
// diffuse, specular, emissive) and the shininess that a fixed program lights and colours with. It owns one video
// constant buffer of the material items over its own values and one video "Constants" object that binds that buffer;
// a value set after Init reaches the buffer in the next output pass. Like every parameters node it makes itself the
// current parameters of its slot while its children are processed.
//
// Ownership: the node owns its two video objects and the values they read.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_colored.h"
#include "engine/graph/node_target.h"
#include "engine/graph/parameters.h"

namespace Vesk::Video
{
class IConstantBuffer;
class IConstants;
} // namespace Vesk::Video

namespace Vesk::Graph
{
// What other nodes (animations, parents) use of fixed parameters.
class IFixedParameters
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual Bool SetColor(IEnums::LightingComponent component, const Color& color) = 0;
    virtual Color GetColor(IEnums::LightingComponent component) const = 0;
    virtual Bool SetShininess(Float shininess) = 0;
    virtual Float GetShininess() const = 0;
    virtual ~IFixedParameters() = default;
};

class FixedParameters : public Parameters, public IFixedParameters, public IColored
{
public:
    explicit FixedParameters(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    UInt32 GetNumberOfParametersSets() const override { return 1; }
    UInt32 GetNumberOfParametersObjects() const override { return 1; }
    Video::IObject* GetParametersObject(UInt32 selector, UInt32 index) const override;

    Bool SetColor(IEnums::LightingComponent component, const Color& color) override;
    Color GetColor(IEnums::LightingComponent component) const override;
    // As a coloured node (what colour animations write): index 0 ambient to 3 emissive; false above.
    Bool SetColor(UInt32 index, const Color& color) override
    {
        return SetColor(static_cast<IEnums::LightingComponent>(index), color);
    }
    Bool SetShininess(Float shininess) override;
    Float GetShininess() const override { return mValues[kShininess]; }
    // The parameters nodes whose values these ones are based on.
    IGenericNodeTarget<IFixedParameters>* GetParentParametersNodeTarget() { return &mParents; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    // The buffer's values: four colours of four floats, then the shininess.
    static constexpr UInt32 kShininess = 16;
    static constexpr UInt32 kNumberOfValues = 17;

    void SetDefaults();
    Bool ReadColor(UInt32 component, IDeserializeAttributeTracker* tracker);

    NodeArrayTarget<IFixedParameters, 0, 16, 0> mParents;
    Float mValues[kNumberOfValues]{};
    Bool mChanged = false;
    Video::IObject* mBufferObject = nullptr;
    Video::IConstantBuffer* mVideoBuffer = nullptr;
    Video::IObject* mConstantsObject = nullptr;
    Video::IConstants* mVideoConstants = nullptr;
};
} // namespace Vesk::Graph
