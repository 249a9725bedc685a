// Menus as state: items with ids, texts, check and enable states, and sub-menus. A popup menu has no
// screen; TrackPopupMenu takes the chosen command from the question queue.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/object.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;

#define MF_INSERT 0x0000u
#define MF_CHANGE 0x0080u
#define MF_APPEND 0x0100u
#define MF_DELETE 0x0200u
#define MF_REMOVE 0x1000u
#define MF_BYCOMMAND 0x0000u
#define MF_BYPOSITION 0x0400u
#define MF_SEPARATOR 0x0800u
#define MF_ENABLED 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_UNCHECKED 0x0000u
#define MF_CHECKED 0x0008u
#define MF_STRING 0x0000u
#define MF_POPUP 0x0010u
#define MF_MENUBREAK 0x0040u
#define MF_DEFAULT 0x1000u
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU hMenu);
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Builds the menu registered as resource nIDResource (see SetResource); FALSE when there is none.
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();

    // For MF_POPUP, nIDNewItem is the HMENU of the sub-menu, which this menu then owns.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    UINT GetMenuItemCount() const;
    // 0 for a separator, (UINT)-1 for a sub-menu.
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    // Return the previous state, or (UINT)-1 when the item does not exist.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;

    // The answer comes from the question queue; unless TPM_RETURNCMD the chosen command is posted to pWnd
    // as WM_COMMAND. A disabled item counts as no choice.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // Registers how the menu resource of an id is built.
    static void SetResource(UINT nIDResource, std::function<void(CMenu&)> build);

    struct Item
    {
        UINT nFlags = 0;
        UINT nID = 0;
        CString strText;
        std::unique_ptr<CMenu> pSub;
    };
    struct Data
    {
        std::vector<Item> items;
    };

private:
    Item* Find(UINT nPosition, UINT nFlags) const;
    Data* mData = nullptr;
    bool mOwned = false;
};
