// The interfaces of the logic layer's objects as the engine core's logic factory hands them out. Only their
// virtual destructors are declared so far (the factory creates and deletes the objects and nothing more); the
// logic layer completes each interface, in a header of its own, when it lands.
#pragma once

namespace Vesk::Logic
{
// The logic state as the engine drives it.
class IEngineState
{
public:
    virtual ~IEngineState() = default;
};

// The logic device handler over the input and output device handlers.
class IDeviceHandler
{
public:
    virtual ~IDeviceHandler() = default;
};

class IProcessor
{
public:
    virtual ~IProcessor() = default;
};

class IStage
{
public:
    virtual ~IStage() = default;
};

class IStageProcessor
{
public:
    virtual ~IStageProcessor() = default;
};

class IStageTimeline
{
public:
    virtual ~IStageTimeline() = default;
};

class IStepable
{
public:
    virtual ~IStepable() = default;
};

class IStepableObserver
{
public:
    virtual ~IStepableObserver() = default;
};

class IScrollProcessor
{
public:
    virtual ~IScrollProcessor() = default;
};

class ITimeframe
{
public:
    virtual ~ITimeframe() = default;
};

class ITimeline
{
public:
    virtual ~ITimeline() = default;
};

class INodeObserver
{
public:
    virtual ~INodeObserver() = default;
};
} // namespace Vesk::Logic
