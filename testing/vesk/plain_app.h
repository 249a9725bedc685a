// Vesk::Testing::PlainApp: an application with nothing of its own, for the tests and benchmarks that run the engine's
// frames around a scene they build themselves: Init and DeInit succeed, everything else is AppBase's.
#pragma once

#include "engine/core/app_base.h"

namespace Vesk::Testing
{
class PlainApp final : public App::AppBase
{
public:
    Bool Init(const IAppState*) override { return true; }
    Bool DeInit(const IAppState*) override { return true; }
};
} // namespace Vesk::Testing
