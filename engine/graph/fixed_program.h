// Vesk::Graph::FixedProgram: the program node of the fixed-function pipeline. Its switches (colouring, vertex
// colouring, lighting, the two texture units, the light model) describe what the video program object of class
// "FixedProgram" computes; the node creates that object at Init with the unit counts of the program base and hands
// it these switches through its fixed-function interface, without which the back end would draw unlit and uncoloured.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_program.h"
#include "engine/graph/parameters.h"

namespace Vesk::Graph
{
class FixedProgram : public Program, public IFixedProgram
{
public:
    static constexpr UInt32 kNumberOfTextureUnits = 2;

    explicit FixedProgram(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Video::IProgram* GetProgramObject() const override { return Program::GetProgramObject(); }

    Bool IsColoringEnabled() const { return mColoring; }
    Bool IsVertexColoringEnabled() const { return mVertexColoring; }
    Bool IsLightingEnabled() const { return mLighting; }
    // False for a unit beyond the fixed program's two.
    Bool IsTextureUnitEnabled(UInt32 unit) const { return unit < kNumberOfTextureUnits && mTextureUnits[unit]; }
    IEnums::LightModel GetLightModel() const { return mLightModel; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool PrepareProgramObject(ITracker* tracker, Video::IObject* object) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    void SetDefaults();

    Bool mColoring = false;
    Bool mVertexColoring = false;
    Bool mLighting = false;
    Bool mTextureUnits[kNumberOfTextureUnits] = {false, false};
    IEnums::LightModel mLightModel = IEnums::LightModel::ONE_SIDED;
};
} // namespace Vesk::Graph
