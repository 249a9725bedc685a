// A 3D view's engine as the item interface finds it: the process's 3D scene object with its engine host, started
// with the scene object's application object on a program folder of the test's own (the standard scene's
// packages, and whatever model packages a test adds), on the OpenGL back end through EGL and a virtual clock.
// Without an EGL device the tests are skipped.
#pragma once

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/standard_scene.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/matrix.h"
#include "engine/core/graph_root.h"
#include "engine/host/engine.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace RunningLogicTest
{
class RunningLogic : public ::testing::Test
{
protected:
    void SetUp() final
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device";
        }
        mParent = HostTest::MakeParentWindow();
        ASSERT_NE(mParent, nullptr);
        mScene.WriteAll();
        PrepareTest();
    }
    // A test's own set-up, run at the end of this fixture's SetUp when the test is not skipped.
    virtual void PrepareTest() {}

    void TearDown() override
    {
        Close();
        if (mParent != nullptr)
        {
            DestroyWindow(mParent);
        }
    }

    // Copies a model package that the build wrote beside the program into the test's program folder.
    void CopyStandardModel(const std::string& name)
    {
        std::filesystem::copy_file(std::string(KES_STANDARD3D_DIR) + "/" + name + ".veskpkg",
                                   mScene.Path("Standard3D/" + name + ".veskpkg"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The standard scene as the build writes it (containers, textures, materials, lamp bodies) in place of the
    // test's small one.
    void CopyStandardScene()
    {
        for (const char* name : {"materials", "sky", "sky_night", "sphere", "main"})
        {
            CopyStandardModel(name);
        }
    }

    // Starts the engine as the 3D view does and hands the scene object over; false when the host failed.
    bool Open(Vesk::UInt32 width = 64, Vesk::UInt32 height = 48)
    {
        mHost = std::make_unique<C3D_Vesk>(&mView, &mEngine3D.Main);
        if (!mHost->Init(nullptr, mParent) || !mHost->Resize(width, height))
        {
            return false;
        }
        mEngine3D.Host = mHost.get();
        Set3DScene(&mEngine3D);
        Frames(3);
        return Logic() != nullptr;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mClock.AdvanceSeconds(1.0 / 60.0);
            mHost->Redraw();
        }
    }

    void Close()
    {
        Set3DScene(nullptr);
        mEngine3D.Host = nullptr;
        if (mHost != nullptr)
        {
            EXPECT_TRUE(mHost->DeInit());
            mHost.reset();
        }
    }

    VeskLogic* Logic() { return static_cast<VeskLogic*>(mEngine3D.Main.GetLogic()); }
    // Puts the cameras at (0, height, distance) in the engine's frame (y up, the document's y axis along -z), turned
    // by `pitch` radians about the x axis (negative looks down).
    void PlaceCameras(float pitch, float height, float distance)
    {
        Vesk::Math::Matrix<float> eye;
        eye.SetRotation(pitch, 0.0f, 0.0f, Vesk::Math::Matrix<float>::kOrderZYX);
        eye.SetTranslationComponent(0.0f, height, distance);
        Logic()->cameraMatrix = eye;
    }
    Vesk::Core::Engine* Engine() { return static_cast<Vesk::Core::Engine*>(mHost->GetEngine()); }
    Vesk::Graph::INode* Find(const char* path) { return Engine()->GetGraphRoot()->FindNode(Vesk::String(path)); }
    VeskLogic::EntityItem* ItemOf(const ItemData* data)
    {
        VeskLogic::EntityItem** item = Logic()->items.FindValue(data);
        return item != nullptr ? *item : nullptr;
    }

    VeskSceneTest::StandardScene mScene;
    Vesk::Testing::VirtualClock mClock;
    C3D_Engine mEngine3D;
    HostTest::RecordingView mView;
    HWND mParent = nullptr;
    std::unique_ptr<C3D_Vesk> mHost;
};

// The running engine on the standard scene with a document whose first object list the test fills.
class RunningLogicWithList : public RunningLogic
{
protected:
    void PrepareTest() override
    {
        mData.mListen[0] = &mList;
        CopyStandardScene();
    }

    void TearDown() override
    {
        RunningLogic::TearDown();
        mData.mListen[0] = nullptr;
    }

    // A new object of the list, announced to the 3D view.
    template <class T> T* AddObject(T* object)
    {
        mList.Add(object);
        mData.mMvObjekteNeu.insert(object);
        return object;
    }

    CKesData mData;
    CMvList mList{1};
};
} // namespace RunningLogicTest
