// Vesk::Core::LoaderThread: the thread ("Loader") on which the loader reads resources and builds, initialises and
// takes down package graphs while the render thread draws. With the loader run-loop mode "SEQUENTIAL" no thread
// runs and the engine calls ProcessLoop with oneStep on the render thread at each frame's beginning instead.
#pragma once

#include "engine/base/thread.h"

namespace Vesk::Core
{
class Engine;
class Loader;

class LoaderThread final : public System::Thread
{
public:
    explicit LoaderThread(Engine* engine) : System::Thread("Loader"), mEngine(engine) {}
    ~LoaderThread() override;

    void SetLoader(Loader* loader) { mLoader = loader; }
    // The clear stop request of the loader, then the thread.
    Bool Start() override;
    Bool Run() override;
    // One cycle: unload requests, then load requests; false once the loader has shut down.
    Bool ProcessLoop(Bool oneStep);

private:
    Engine* mEngine;
    Loader* mLoader = nullptr;
};
} // namespace Vesk::Core
