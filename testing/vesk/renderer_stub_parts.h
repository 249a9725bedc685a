// What the stub renderers of testing/vesk (video and audio) answer alike: every step of the life cycle after Init,
// and every registration of a thread, succeeds and does nothing.
#pragma once

#define VESK_TESTING_LIFE_CYCLE_STUB                                                                                   \
    Bool DeInit() override                                                                                             \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Start() override                                                                                              \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Stop() override                                                                                               \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Pause() override                                                                                              \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Continue() override                                                                                           \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Suspend() override                                                                                            \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Resume() override                                                                                             \
    {                                                                                                                  \
        return true;                                                                                                   \
    }

#define VESK_TESTING_THREAD_REGISTRATION_STUB                                                                          \
    Bool RegisterRenderThread(UInt64) override                                                                         \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool RegisterLogicThread(UInt64) override                                                                          \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool RegisterLoaderThread(UInt64) override                                                                         \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool UnregisterRenderThread(UInt64) override                                                                       \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool UnregisterLogicThread(UInt64) override                                                                        \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool UnregisterLoaderThread(UInt64) override                                                                       \
    {                                                                                                                  \
        return true;                                                                                                   \
    }
