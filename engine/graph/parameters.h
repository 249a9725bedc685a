// Vesk::Graph::Parameters and Vesk::Graph::Program: the abstract bases of every parameters node and every program
// node. A parameters node binds at a numbered slot (0 to 255); a program node carries the texture, light and bone
// unit counts that its kind hands to the video program object it creates.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node.h"

namespace Vesk::Video
{
class IObject;
class IProgram;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class Parameters : public Node, public IParameters
{
public:
    static constexpr SInt32 kMaxSlot = 255;

    explicit Parameters(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    IGenericNodeTarget<IParameters>* GetParametersNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<IParameters>* GetParametersNodeTarget() const override { return nullptr; }

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    // Puts the node into its slot of the tracker for its children, when it has any; for the end of a kind's
    // ProcessOutputSelf. ProcessOutputChildren puts back what the slot held before.
    void BindForChildren(IProcessOutputTracker* tracker);
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    SInt32 mSlot = 0;
    IParameters* mSavedParameters = nullptr;
};

class Program : public Node
{
public:
    explicit Program(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;

    UInt32 GetNumberOfTextureUnits() const { return mNumberOfTextureUnits; }
    UInt32 GetNumberOfLightUnits() const { return mNumberOfLightUnits; }
    UInt32 GetNumberOfBoneUnits() const { return mNumberOfBoneUnits; }
    // The video program object of the kind, null until its InitSelf made one.
    Video::IProgram* GetProgramObject() const { return mVideoProgram; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    // Creates the video program object of the class through the services' renderer, hands it the three unit
    // counts and PrepareProgramObject's additions, and initialises it; for the program kinds' InitSelf, and for a
    // kind that builds its object again when what it was made from changed.
    Bool CreateProgramObject(ITracker* tracker, IPassServices* services, const String& className);
    Bool CreateProgramObject(IInitTracker* tracker, const String& className)
    {
        return CreateProgramObject(tracker->GetTracker(), tracker, className);
    }
    // What a kind hands the new object before its Init; false, reported by the kind, fails the creation.
    virtual Bool PrepareProgramObject(ITracker*, Video::IObject*) { return true; }
    // De-initialises and destroys the video program object; for the program kinds' DeInitSelf.
    void DestroyProgramObject(IPassServices* services);
    // Lets go of the video program object without destroying it: a kind that keeps it alive a while longer.
    void ForgetProgramObject()
    {
        mVideoObject = nullptr;
        mVideoProgram = nullptr;
    }

private:
    UInt32 mNumberOfTextureUnits = 0;
    UInt32 mNumberOfLightUnits = 0;
    UInt32 mNumberOfBoneUnits = 0;
    Video::IObject* mVideoObject = nullptr;
    Video::IProgram* mVideoProgram = nullptr;
};
} // namespace Vesk::Graph
