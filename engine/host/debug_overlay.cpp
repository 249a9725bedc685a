#include "engine/host/debug_overlay.h"

#include "engine/base/error_output.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_text_geometry.h"
#include "engine/graph/i_transform.h"

namespace Vesk::Core
{
template <class T> T* DebugOverlay::Hold(Graph::INamespace* space, const String& id)
{
    Graph::INode* node = space->FindNode(id);
    if (node == nullptr)
    {
        const Graph::INode* owner = dynamic_cast<const Graph::INode*>(space);
        if (owner != nullptr && owner->GetId().GetLength() != 0)
        {
            VESK_PRINT_ERROR("Node \"%s\" not found relative to namespace \"%s\"", id.Begin(), owner->GetId().Begin());
        }
        else
        {
            VESK_PRINT_ERROR("Node \"%s\" not found", id.Begin());
        }
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(node);
    if (typed == nullptr)
    {
        VESK_PRINT_ERROR("Incorrect type for node \"%s\"", id.Begin());
        return nullptr;
    }
    node->AddReference();
    return typed;
}

void DebugOverlay::Release(Graph::INode* node)
{
    if (node != nullptr)
    {
        node->RemoveReference();
    }
}

void DebugOverlay::Show(Layer& layer, Bool shown)
{
    Graph::INode* node = dynamic_cast<Graph::INode*>(layer.mNamespace);
    if (node == nullptr)
    {
        return;
    }
    const UInt32 bits = Graph::NodeFlag::kActive | Graph::NodeFlag::kVisible;
    node->SetFlags(shown ? (node->GetFlags() | bits) : (node->GetFlags() & ~bits));
}

void DebugOverlay::InitLayer(Layer& layer, const Char* id, Bool shown, Bool mouse)
{
    layer.mNamespace = Hold<Graph::INamespace>(mDebugNamespace, id);
    if (layer.mNamespace == nullptr)
    {
        return;
    }
    layer.mScale = Hold<Graph::IScale>(layer.mNamespace, "scale");
    if (mouse)
    {
        layer.mPlane = Hold<Graph::ITransform>(layer.mNamespace, "plane");
    }
    else
    {
        layer.mMessage = Hold<Graph::ITextGeometry>(layer.mNamespace, "message");
    }
    Show(layer, shown);
}

Bool DebugOverlay::Init(const IAppConfiguration* appConfiguration, Graph::IRoot* root)
{
    mAppConfiguration = appConfiguration;
    Graph::INamespace* rootNamespace = root != nullptr ? root->GetRootNamespace() : nullptr;
    Graph::INode* debug = rootNamespace != nullptr ? rootNamespace->FindNode("vesk_debug") : nullptr;
    if (debug == nullptr)
    {
        return true;
    }
    mDebugNamespace = Hold<Graph::INamespace>(rootNamespace, "vesk_debug");
    if (mDebugNamespace == nullptr)
    {
        return true;
    }
    InitLayer(mSystem, "system", appConfiguration->GetSystemDebugLayerShown(), false);
    InitLayer(mUser, "user", appConfiguration->GetUserDebugLayerShown(), false);
    InitLayer(mMouse, "mouse", appConfiguration->GetMouseDebugLayerShown(), true);
    // The counters start at what the configuration shows now, so that only later changes count.
    for (Layer* layer : {&mSystem, &mUser, &mMouse})
    {
        layer->mShownCount = 0;
        layer->mScaleCount = 0;
    }
    ConfigChanged(appConfiguration);
    return true;
}

Bool DebugOverlay::ConfigChanged(const IAppConfiguration* configuration)
{
    struct Row
    {
        Layer& layer;
        Bool (IAppConfiguration::*hasShownChanged)(UInt32&) const;
        Bool (IAppConfiguration::*getShown)() const;
        Bool (IAppConfiguration::*hasScaleChanged)(UInt32&) const;
        Float (IAppConfiguration::*getScale)() const;
    };
    const Row rows[] = {
        {mSystem, &IAppConfiguration::HasSystemDebugLayerShownChanged, &IAppConfiguration::GetSystemDebugLayerShown,
         &IAppConfiguration::HasSystemDebugLayerScaleChanged, &IAppConfiguration::GetSystemDebugLayerScale},
        {mUser, &IAppConfiguration::HasUserDebugLayerShownChanged, &IAppConfiguration::GetUserDebugLayerShown,
         &IAppConfiguration::HasUserDebugLayerScaleChanged, &IAppConfiguration::GetUserDebugLayerScale},
        {mMouse, &IAppConfiguration::HasMouseDebugLayerShownChanged, &IAppConfiguration::GetMouseDebugLayerShown,
         &IAppConfiguration::HasMouseDebugLayerScaleChanged, &IAppConfiguration::GetMouseDebugLayerScale},
    };
    for (const Row& row : rows)
    {
        if ((configuration->*row.hasShownChanged)(row.layer.mShownCount) && row.layer.mNamespace != nullptr)
        {
            Show(row.layer, (configuration->*row.getShown)());
        }
        if ((configuration->*row.hasScaleChanged)(row.layer.mScaleCount) && row.layer.mScale != nullptr)
        {
            const Float scale = (configuration->*row.getScale)();
            row.layer.mScale->SetScaleFactor(scale, scale, 1.0f);
        }
    }
    return true;
}

Bool DebugOverlay::DeInit()
{
    for (Layer* layer : {&mSystem, &mUser, &mMouse})
    {
        Release(dynamic_cast<Graph::INode*>(layer->mPlane));
        Release(dynamic_cast<Graph::INode*>(layer->mMessage));
        Release(dynamic_cast<Graph::INode*>(layer->mScale));
        Release(dynamic_cast<Graph::INode*>(layer->mNamespace));
        *layer = Layer();
    }
    Release(dynamic_cast<Graph::INode*>(mDebugNamespace));
    mDebugNamespace = nullptr;
    return true;
}

void DebugOverlay::SetSystemMessage(const String& text)
{
    if (mSystem.mMessage != nullptr)
    {
        mSystem.mMessage->SetText(text);
    }
}

void DebugOverlay::SetUserMessage(const String& text)
{
    if (mUser.mMessage != nullptr)
    {
        mUser.mMessage->SetText(text);
    }
}

void DebugOverlay::SetMousePosition(Float x, Float y)
{
    if (mMouse.mPlane == nullptr || mAppConfiguration == nullptr)
    {
        return;
    }
    const UInt32 halfWidth = mAppConfiguration->GetDisplaySizeX() / 2;
    const UInt32 halfHeight = mAppConfiguration->GetDisplaySizeY() / 2;
    mMouse.mPlane->SetPosition(x * Float(halfWidth) + 21.0f, y * Float(halfHeight) - 29.0f, 0.0f);
}
} // namespace Vesk::Core
