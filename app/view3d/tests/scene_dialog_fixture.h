// What the tests of the 3D scene's dialogs share: the process's 3D scene object installed, a view with a window of its
// own over the test's document data for the dialogs to run on (like every view it deletes itself with its window),
// and a dialog run modally with a script.
#pragma once

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <functional>

class SceneDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Set3DScene(&mScene);
        mView = new CMvView;
        mView->SetKesData(&mData);
        mView->CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    }
    void TearDown() override
    {
        mView->DestroyWindow();
        Set3DScene(nullptr);
        TestSupport::ResetQuestions();
    }

    // Runs `dialog` with `script`, which ends it with OK or Cancel.
    template <class Dialog> static INT_PTR RunScripted(Dialog& dialog, const std::function<void(Dialog&)>& script)
    {
        CAfxQuestions::Get().PushDialogScript(Dialog::kIDD, [&](CDialog& d) { script(static_cast<Dialog&>(d)); });
        return dialog.DoModal();
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    C3D_Engine mScene;
    CKesData mData;
    CMvView* mView = nullptr;
};
