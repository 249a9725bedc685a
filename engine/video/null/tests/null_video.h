// Vesk::Video::Testing::NullVideo: the null video back end, initialised over configurations of its own, for tests whose
// nodes only need a real renderer to make their video objects and build their frames; and the count of its frame
// records, for the tests and benchmarks of constant memory. Link vesk_video_null.
#pragma once

#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/video/null/renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Video::Testing
{
struct NullVideo
{
    NullVideo()
    {
        platform = Util::LinkedConfigurations::Create();
        IAppConfiguration* app = platform->GetAppConfiguration();
        EXPECT_TRUE(renderer.Init(nullptr, app, app->GetEngineConfiguration()->GetFeatureSet(), nullptr, 640, 480));
    }
    ~NullVideo()
    {
        renderer.DeInit();
        Util::LinkedConfigurations::Destroy(platform);
    }
    NullVideo(const NullVideo&) = delete;
    NullVideo& operator=(const NullVideo&) = delete;

    IPlatformConfiguration* platform;
    Dummy::Renderer renderer;
};

// The frame records that the pools of the renderer's logic and render contexts hold.
inline UInt32 AllocatedFrameRecords(Dummy::Renderer& renderer)
{
    return renderer.GetLogicContext().GetNumberOfAllocatedRecords() +
           renderer.GetRenderContext().GetNumberOfAllocatedRecords();
}
} // namespace Vesk::Video::Testing
