// The graph factory's class registries: the 127 built-in node classes and 15 controller classes of the class
// tree, registered by Init in their fixed order, and the classes that add-ons and the application add. The
// factory also keeps the graph root the engine hands it while it runs.
//
// Destroying a factory that still has entries reports them ("Not all node classes unregistered", "Not all
// controller classes unregistered"), so classes left registered at shutdown show in the output.
#pragma once

#include "engine/core/class_name_registry.h"
#include "engine/core/graph_factory_registry.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Graph
{
class IRoot;

class Factory : public IFactoryRegistry
{
public:
    // A new factory with empty registries and no root; null when it cannot be allocated.
    static Factory* Create(const IAppConfiguration* appConfiguration);
    // False, changing nothing, for null or an object Create did not make.
    static Bool Destroy(IFactoryRegistry*& factory);

    Bool RegisterNodeClass(const NodeClassInfo& classInfo) override { return mNodeClasses.Register(classInfo); }
    Bool UnregisterNodeClass(const NodeClassInfo& classInfo) override { return mNodeClasses.Unregister(classInfo); }
    SInt32 GetNodeClassIndex(const String& className) const override { return mNodeClasses.GetIndex(className); }
    SInt32 GetNodeClassIndex(const NodeClassInfo& classInfo) const override { return mNodeClasses.GetIndex(classInfo); }
    UInt32 GetNumberOfNodeClasses() const override { return mNodeClasses.GetCount(); }
    const NodeClassInfo* GetNodeClassInfo(UInt32 index) const override { return mNodeClasses.GetRecord(index); }
    Bool RegisterControllerClass(const ControllerClassInfo& classInfo) override
    {
        return mControllerClasses.Register(classInfo);
    }
    Bool UnregisterControllerClass(const ControllerClassInfo& classInfo) override
    {
        return mControllerClasses.Unregister(classInfo);
    }
    SInt32 GetControllerClassIndex(const String& className) const override
    {
        return mControllerClasses.GetIndex(className);
    }
    SInt32 GetControllerClassIndex(const ControllerClassInfo& classInfo) const override
    {
        return mControllerClasses.GetIndex(classInfo);
    }
    UInt32 GetNumberOfControllerClasses() const override { return mControllerClasses.GetCount(); }
    const ControllerClassInfo* GetControllerClassInfo(UInt32 index) const override
    {
        return mControllerClasses.GetRecord(index);
    }
    ~Factory() override;

    // Registers the built-in node classes, then the controller classes; always true.
    Bool Init();
    // Unregisters them in the same order; always true.
    Bool DeInit();
    Bool SetRoot(IRoot* root);
    IRoot* GetRoot() const { return mRoot; }
    const IAppConfiguration* GetAppConfiguration() const { return mAppConfiguration; }

private:
    explicit Factory(const IAppConfiguration* appConfiguration) : mAppConfiguration(appConfiguration) {}

    const IAppConfiguration* mAppConfiguration;
    IRoot* mRoot = nullptr;
    Core::ClassNameRegistry<NodeClassInfo> mNodeClasses;
    Core::ClassNameRegistry<ControllerClassInfo> mControllerClasses;
};
} // namespace Vesk::Graph
