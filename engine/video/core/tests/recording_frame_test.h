// The fixture of the frame tests: the recording back end opened for each test and closed after it, a logged camera
// over a logged view (both write into the renderer's log), and an identity transform.
#pragma once

#include "engine/base/matrix.h"
#include "engine/video/core/tests/recording_back_end.h"

#include <gtest/gtest.h>

namespace Vesk::Video::Testing
{
class RecordingFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mSetup.Open(mRenderer));
        mCamera.SetView(&mView);
    }
    void TearDown() override { mSetup.Close(mRenderer); }

    // Submits one item: the material, no constants, the transform and the vertices.
    void Draw(IMaterial* material, IVertices* vertices, const Math::Matrix<Float>* transform)
    {
        mRenderer.SetMaterial(material);
        mRenderer.SetConstants(nullptr);
        mRenderer.SetTransform(transform, 0);
        mRenderer.PushVertices(vertices, nullptr);
    }

    RendererFixture mSetup;
    RecordingBackEnd mRenderer;
    LoggedView mView{&mRenderer.mLog, "v"};
    LoggedCamera mCamera{&mRenderer.mLog, "c"};
    Math::Matrix<Float> mIdentity;
};
} // namespace Vesk::Video::Testing
