// Vesk::Core::DebugOverlay: the engine's three debug layers over the scene, each an ordinary part of the debug
// graph that the application loads from the built-in package "debug": a system text (frame rate, ticks per frame
// and the statistics), a user text (the logic's debug text) and a mouse pointer. The overlay finds their nodes by
// identifier under the namespace "vesk_debug", shows, hides and scales them as the app configuration says and
// writes the texts and the pointer position. Without the debug graph every operation does nothing.
//
// The two messages are text geometries, held by their text-geometry interface. The overlay holds one reference on
// each node it found until DeInit.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Graph
{
class INamespace;
class INode;
class IRoot;
class IScale;
class ITextGeometry;
class ITransform;
} // namespace Vesk::Graph

namespace Vesk::Core
{
class DebugOverlay
{
public:
    DebugOverlay() = default;
    ~DebugOverlay() { DeInit(); }
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    // Always true; missing or mistyped nodes are reported and left out.
    Bool Init(const IAppConfiguration* appConfiguration, Graph::IRoot* root);
    Bool ConfigChanged(const IAppConfiguration* appConfiguration);
    Bool DeInit();

    Bool HasSystemLayer() const { return mSystem.mNamespace != nullptr; }
    Bool HasUserLayer() const { return mUser.mNamespace != nullptr; }
    Bool HasMouseLayer() const { return mMouse.mNamespace != nullptr; }
    void SetSystemMessage(const String& text);
    void SetUserMessage(const String& text);
    // x and y in the mouse device's range, -1 to 1 across the view.
    void SetMousePosition(Float x, Float y);

private:
    struct Layer
    {
        Graph::INamespace* mNamespace = nullptr;
        Graph::IScale* mScale = nullptr;
        Graph::ITextGeometry* mMessage = nullptr;
        Graph::ITransform* mPlane = nullptr;
        UInt32 mShownCount = 0;
        UInt32 mScaleCount = 0;
    };

    // The node of that identifier in the namespace as interface T, holding a reference on it; null after a line.
    template <class T> T* Hold(Graph::INamespace* space, const String& id);
    void InitLayer(Layer& layer, const Char* id, Bool shown, Bool mouse);
    static void Show(Layer& layer, Bool shown);
    static void Release(Graph::INode* node);

    const IAppConfiguration* mAppConfiguration = nullptr;
    Graph::INamespace* mDebugNamespace = nullptr;
    Layer mSystem;
    Layer mUser;
    Layer mMouse;
};
} // namespace Vesk::Core
