// What the dialog tests do as a user would: type into a control and leave it, read what a control shows, release a
// key over a dialog; a window that records the broadcasts of the document data; and the ground the vehicle data
// dialogs' tests share.
#pragma once

#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/vehicle_dialog_templates.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/wnd.h"
#include "platform/win32/win_system.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DialogTesting
{
inline void Type(CWnd* dialog, UINT id, const char* text)
{
    HWND edit = ::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id));
    ::SetWindowTextA(edit, text);
    ::SendMessageA(edit, WM_KILLFOCUS, 0, 0);
}

inline CString Shown(CWnd* dialog, UINT id)
{
    CString text;
    dialog->GetDlgItemText(static_cast<int>(id), text);
    return text;
}

inline void KeyUp(CWnd* dialog, WPARAM key)
{
    MSG msg{};
    msg.hwnd = dialog->GetSafeHwnd();
    msg.message = WM_KEYUP;
    msg.wParam = key;
    EXPECT_TRUE(dialog->PreTranslateMessage(&msg));
}

inline bool Checked(CWnd* dialog, UINT id)
{
    return dialog->IsDlgButtonChecked(static_cast<int>(id)) != 0;
}

// Registered with the document data, it keeps what it is sent: the vehicles of UM_GEODAT_CHANGED and every other
// private message with its parameters.
class Listener : public CWnd
{
public:
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool operator==(const Message&) const = default;
    };
    Listener() { CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == UM_GEODAT_CHANGED)
        {
            mGeoDat.push_back(static_cast<int>(wParam));
        }
        else if (message >= WM_USER)
        {
            mMessages.push_back({message, wParam, lParam});
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
    std::vector<int> mGeoDat;
    std::vector<Message> mMessages;
};

// The vehicle dialog templates registered, document data whose broadcasts a listener keeps, and the decimal comma.
class VehicleDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterVehicleDialogTemplates();
        mData.RegisterBroadcastWnd(&mListener);
        KesCfg.mDezimalTrennzeichen = ',';
    }
    // Runs `dialog` modally on the working copy `kfz`; `script` acts while it is open and ends it.
    template <class Dialog> INT_PTR Run(Dialog& dialog, const CKfzDaten& kfz, std::function<void(Dialog&)> script)
    {
        dialog.SetArbeitskopie(kfz);
        CAfxQuestions::Get().PushDialogScript(dialog.GetDialogId(),
                                              [&](CDialog& d) { script(static_cast<Dialog&>(d)); });
        return dialog.DoModal();
    }
    static void Click(CWnd* dialog, UINT id) { AfxUserClick(dialog->GetDlgItem(static_cast<int>(id))); }

    CKesData mData;
    Listener mListener;
};

// The vehicle geometry dialog as the program shows it (modeless), over document data whose broadcasts a listener
// keeps; the keyboard starts with no key down, and the dialog goes with the test.
class GeometryDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterVehicleDialogTemplates();
        KesWin32::ResetKeyboard();
        mData.RegisterBroadcastWnd(&mListener);
    }
    void TearDown() override
    {
        CloseGeometryDialog();
        KesWin32::ResetKeyboard();
        TestSupport::ResetQuestions();
    }
    // Opens the dialog on vehicle n (or shows the open one) and lets its first messages run.
    CFzgGeometrie* Open(int n)
    {
        CFzgGeometrie* dialog = CFzgGeometrie::CreateOrShow(&mData, n);
        ProcessEvents();
        return dialog;
    }
    static void CloseGeometryDialog()
    {
        if (CFzgGeometrie* dialog = CFzgGeometrie::GetInstance())
        {
            dialog->DestroyWindow();
        }
    }

    CKesData mData;
    Listener mListener;
};
} // namespace DialogTesting
