#include "engine/core/graph_factory.h"

#include "engine/base/error_output.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Factory* Factory::Create(const IAppConfiguration* appConfiguration)
{
    return new (std::nothrow) Factory(appConfiguration);
}

Bool Factory::Destroy(IFactoryRegistry*& factory)
{
    Factory* own = dynamic_cast<Factory*>(factory);
    if (own == nullptr)
    {
        return false;
    }
    delete own;
    factory = nullptr;
    return true;
}

Factory::~Factory()
{
    if (mNodeClasses.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all node classes unregistered");
    }
    if (mControllerClasses.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all controller classes unregistered");
    }
}

Bool Factory::Init()
{
    for (UInt32 i = 0; i < NUMBER_OF_NODE_CLASSES; ++i)
    {
        RegisterNodeClass(*ClassTree::GetRegisteredNodeClassInfo(i));
    }
    for (UInt32 i = 0; i < NUMBER_OF_CONTROLLER_CLASSES; ++i)
    {
        RegisterControllerClass(*ClassTree::GetRegisteredControllerClassInfo(i));
    }
    return true;
}

Bool Factory::DeInit()
{
    for (UInt32 i = 0; i < NUMBER_OF_NODE_CLASSES; ++i)
    {
        UnregisterNodeClass(*ClassTree::GetRegisteredNodeClassInfo(i));
    }
    for (UInt32 i = 0; i < NUMBER_OF_CONTROLLER_CLASSES; ++i)
    {
        UnregisterControllerClass(*ClassTree::GetRegisteredControllerClassInfo(i));
    }
    return true;
}

Bool Factory::SetRoot(IRoot* root)
{
    mRoot = root;
    return true;
}
} // namespace Vesk::Graph
