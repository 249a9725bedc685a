// What the dialog tests do as a user would: type into a control and leave it, read what a control shows, release a
// key over a dialog; and a window that records the broadcasts of the document data.
#pragma once

#include "platform/basilo/kes_messages.h"
#include "platform/mfc/wnd.h"

#include <gtest/gtest.h>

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
} // namespace DialogTesting
