// The environments the scene-graph tests run their graphs in, as fixtures: without a renderer, on the null back end's
// renderer core, which builds real frames and draws nothing, or on the recording renderer, whose video objects keep
// what they were handed. Base is the test's own fixture with its scene helpers (a testing::Test); the environment is
// made after it and taken down before it.
#pragma once

#include "engine/graph/tests/graph_environment.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/video/null/tests/null_video.h"

#include <gtest/gtest.h>

namespace Vesk::Graph::Testing
{
template <class Base = testing::Test> class GraphTest : public Base
{
protected:
    GraphEnvironment mEnvironment;
};

template <class Base = testing::Test> class NullVideoGraphTest : public Base
{
protected:
    Video::Testing::NullVideo mVideo;
    GraphEnvironment mEnvironment{&mVideo.renderer};
};

template <class Base = testing::Test> class RecordedGraphTest : public Base
{
protected:
    RecordingRenderer mRenderer;
    GraphEnvironment mEnvironment{&mRenderer};
};
} // namespace Vesk::Graph::Testing
