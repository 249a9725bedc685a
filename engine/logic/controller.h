// Vesk::Graph::Controller: the base of every controller class. It keeps the owner node (fixed once the node has
// initialised the controller), the initialised and enabled flags and the four traversal masks (config-changed and
// logic 1, input and output 0, so that a node with a controller takes part in the config-changed and logic passes),
// and succeeds in every pass hook without doing anything. Controllers are made by the graph factory, which hands
// them the factory and their owner; the owner node owns them.
#pragma once

#include "engine/graph/i_controller.h"

namespace Vesk::Graph
{
class ITracker;

// The results tracker behind a pass tracker, or null without a pass tracker.
template <class PassTracker> ITracker* TrackerOf(PassTracker* tracker)
{
    return tracker == nullptr ? nullptr : tracker->GetTracker();
}

class Controller : public IController
{
public:
    Controller(const IFactory* factory, INode* owner) : mFactory(factory), mOwner(owner) {}

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override {}
    Controller* GetControllerInterface() { return this; }
    const Controller* GetControllerInterface() const { return this; }

    // False, keeping the owner, once the controller is initialised.
    Bool SetOwnerNode(INode* node);
    // Initialised by the graph root (SetInitialized) or by its node, which enables it after a successful PostInit
    // and disables it before PreDeInit.
    Bool IsInUse() const { return mInitialized || mEnabled; }
    INode* GetOwnerNode() const { return mOwner; }
    INode* GetNode() const override { return mOwner; }
    const IFactory* GetGraphFactory() const { return mFactory; }

    Bool PreInit(IInitTracker*) override { return true; }
    Bool PostInit(IInitTracker*) override { return true; }
    Bool PreDeInit(IDeInitTracker*) override { return true; }
    Bool PostDeInit(IDeInitTracker*) override { return true; }
    Bool PreConfigChangedLogic(IConfigChangedTracker*) override { return true; }
    Bool PostConfigChangedLogic(IConfigChangedTracker*) override { return true; }
    Bool PreConfigChangedOutput(IConfigChangedTracker*) override { return true; }
    Bool PostConfigChangedOutput(IConfigChangedTracker*) override { return true; }
    Bool PreProcessLogic(IProcessLogicTracker*) override { return true; }
    Bool PostProcessLogic(IProcessLogicTracker*) override { return true; }
    Bool PreProcessInput(IProcessInputTracker*) override { return true; }
    Bool PostProcessInput(IProcessInputTracker*) override { return true; }
    Bool PreProcessOutput(IProcessOutputTracker*) override { return true; }
    Bool PostProcessOutput(IProcessOutputTracker*) override { return true; }
    Bool SetEnabled(Bool enabled) override
    {
        mEnabled = enabled;
        return true;
    }
    Bool IsEnabled() const { return mEnabled; }
    Bool SetInitialized(Bool initialized) override
    {
        mInitialized = initialized;
        return true;
    }
    Bool IsInitialized() const override { return mInitialized; }
    UInt32 GetConfigChangedMask() const override { return mConfigChangedMask; }
    UInt32 GetLogicMask() const override { return mLogicMask; }
    UInt32 GetInputMask() const override { return mInputMask; }
    UInt32 GetOutputMask() const override { return mOutputMask; }

protected:
    // Called after the owner changed; its result is not looked at.
    virtual Bool OwnerNodeChanged() { return true; }

    // Hands the pass tracker an error result with this controller as its source.
    void ReportError(ITracker* tracker, const Char* signature, SInt32 line, const Char* message) const;

    // The dispatch of an attribute by its level, as nodes do it: the base level goes to DeserializeBaseAttribute,
    // a deeper one to DeserializeIndexedAttribute one level down.
    Bool DeserializeByLevel(IDeserializeAttributeTracker* tracker);
    virtual Bool DeserializeBaseAttribute(IDeserializeAttributeTracker*) { return false; }
    virtual Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker*) { return false; }

    UInt32 mConfigChangedMask = 1;
    UInt32 mLogicMask = 1;
    UInt32 mInputMask = 0;
    UInt32 mOutputMask = 0;

private:
    const IFactory* mFactory;
    INode* mOwner;
    Bool mInitialized = false;
    Bool mEnabled = false;
};
} // namespace Vesk::Graph
