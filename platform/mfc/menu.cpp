#include "platform/mfc/menu.h"

#include "platform/mfc/menu_track.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/wnd.h"

#include <map>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
std::map<UINT, std::function<void(CMenu&)>>& Resources()
{
    static std::map<UINT, std::function<void(CMenu&)>> resources;
    return resources;
}

std::unordered_map<HMENU, CMenu*>& Objects()
{
    static std::unordered_map<HMENU, CMenu*> objects;
    return objects;
}

// Menus whose object let go of them (Detach) stay alive here until an object takes them over.
std::unordered_map<HMENU, std::unique_ptr<CMenu>>& Orphans()
{
    static std::unordered_map<HMENU, std::unique_ptr<CMenu>> orphans;
    return orphans;
}
} // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    auto it = Objects().find(hMenu);
    return it == Objects().end() ? nullptr : it->second;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    CMenu* owner = FromHandle(hMenu);
    if (!owner || m_hMenu)
    {
        return FALSE;
    }
    mData = owner->mData;
    m_hMenu = hMenu;
    mOwned = false;
    auto orphan = Orphans().find(hMenu);
    if (orphan != Orphans().end())
    {
        orphan->second->mOwned = false;
        orphan->second->m_hMenu = nullptr;
        Orphans().erase(orphan);
        mOwned = true;
        Objects()[hMenu] = this;
    }
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    if (mOwned)
    {
        auto holder = std::make_unique<CMenu>();
        holder->m_hMenu = h;
        holder->mData = mData;
        holder->mOwned = true;
        Objects()[h] = holder.get();
        Orphans()[h] = std::move(holder);
    }
    m_hMenu = nullptr;
    mData = nullptr;
    mOwned = false;
    return h;
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
    {
        return FALSE;
    }
    mData = new Data;
    mOwned = true;
    m_hMenu = reinterpret_cast<HMENU>(mData);
    Objects()[m_hMenu] = this;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    auto it = Resources().find(nIDResource);
    if (it == Resources().end() || !CreateMenu())
    {
        return FALSE;
    }
    it->second(*this);
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
    {
        return FALSE;
    }
    if (mOwned)
    {
        Objects().erase(m_hMenu);
        delete mData;
    }
    mData = nullptr;
    m_hMenu = nullptr;
    mOwned = false;
    return TRUE;
}

void CMenu::SetResource(UINT nIDResource, std::function<void(CMenu&)> build)
{
    Resources()[nIDResource] = std::move(build);
}

CMenu::Item* CMenu::Find(UINT nPosition, UINT nFlags) const
{
    if (!mData)
    {
        return nullptr;
    }
    if (nFlags & MF_BYPOSITION)
    {
        return nPosition < mData->items.size() ? &mData->items[nPosition] : nullptr;
    }
    for (Item& item : mData->items)
    {
        if (!(item.nFlags & (MF_POPUP | MF_SEPARATOR)) && item.nID == nPosition)
        {
            return &item;
        }
        if (item.pSub)
        {
            if (Item* inner = item.pSub->Find(nPosition, nFlags))
            {
                return inner;
            }
        }
    }
    return nullptr;
}

namespace
{
void FillItem(CMenu::Item& item, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    item.nFlags = nFlags & ~(MF_BYPOSITION | MF_APPEND | MF_CHANGE | MF_INSERT);
    item.strText = lpszNewItem;
    item.pSub.reset();
    if (nFlags & MF_POPUP)
    {
        CMenu* sub = CMenu::FromHandle(reinterpret_cast<HMENU>(nIDNewItem));
        item.nID = 0;
        auto orphan = Orphans().find(reinterpret_cast<HMENU>(nIDNewItem));
        if (orphan != Orphans().end())
        {
            // A sub-menu its object let go of (Detach) is taken over as it is.
            item.pSub = std::move(orphan->second);
            Orphans().erase(orphan);
        }
        else if (sub)
        {
            // The sub-menu's object may be a local; take its data over so that it lives with this menu.
            auto owned = std::make_unique<CMenu>();
            HMENU h = sub->m_hMenu;
            sub->Detach();
            owned->Attach(h);
            item.pSub = std::move(owned);
        }
    }
    else
    {
        item.nID = static_cast<UINT>(nIDNewItem);
    }
}
} // namespace

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!mData)
    {
        return FALSE;
    }
    mData->items.emplace_back();
    FillItem(mData->items.back(), nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!mData)
    {
        return FALSE;
    }
    size_t index = mData->items.size();
    if (nFlags & MF_BYPOSITION)
    {
        index = nPosition < index ? nPosition : index;
    }
    else
    {
        for (size_t i = 0; i < mData->items.size(); ++i)
        {
            if (mData->items[i].nID == nPosition)
            {
                index = i;
                break;
            }
        }
    }
    auto it = mData->items.emplace(mData->items.begin() + static_cast<std::ptrdiff_t>(index));
    FillItem(*it, nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    Item* item = Find(nPosition, nFlags);
    if (!item)
    {
        return FALSE;
    }
    FillItem(*item, nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    if (!mData)
    {
        return FALSE;
    }
    for (size_t i = 0; i < mData->items.size(); ++i)
    {
        bool hit = (nFlags & MF_BYPOSITION) ? i == nPosition : mData->items[i].nID == nPosition;
        if (hit)
        {
            mData->items.erase(mData->items.begin() + static_cast<std::ptrdiff_t>(i));
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return RemoveMenu(nPosition, nFlags);
}

UINT CMenu::GetMenuItemCount() const
{
    return mData ? static_cast<UINT>(mData->items.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!mData || nPos < 0 || static_cast<size_t>(nPos) >= mData->items.size())
    {
        return static_cast<UINT>(-1);
    }
    const Item& item = mData->items[static_cast<size_t>(nPos)];
    if (item.nFlags & MF_POPUP)
    {
        return static_cast<UINT>(-1);
    }
    return (item.nFlags & MF_SEPARATOR) ? 0 : item.nID;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!mData || nPos < 0 || static_cast<size_t>(nPos) >= mData->items.size())
    {
        return nullptr;
    }
    return mData->items[static_cast<size_t>(nPos)].pSub.get();
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    Item* item = Find(nIDCheckItem, nCheck);
    if (!item)
    {
        return static_cast<UINT>(-1);
    }
    UINT old = item->nFlags & MF_CHECKED;
    item->nFlags = (item->nFlags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return old;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    Item* item = Find(nIDEnableItem, nEnable);
    if (!item)
    {
        return static_cast<UINT>(-1);
    }
    UINT old = item->nFlags & (MF_GRAYED | MF_DISABLED);
    item->nFlags = (item->nFlags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    Item* item = Find(nID, nFlags);
    return item ? item->nFlags : static_cast<UINT>(-1);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    Item* item = Find(nIDItem, nFlags);
    rString = item ? item->strText : CString();
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    // A person answers through the menu's own window: on screen (the back end waits for input), or when keys or the
    // mouse are already queued for it; otherwise the answer comes from the question queue as before.
    MSG pending{};
    const bool input = ::PeekMessageA(&pending, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) ||
                       ::PeekMessageA(&pending, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE);
    UINT chosen =
        (input || AfxHasModalWait()) ? AfxTrackMenu(this, CPoint(x, y), pWnd) : CAfxQuestions::Get().TakeMenuAnswer();
    if (chosen != 0)
    {
        Item* item = Find(chosen, MF_BYCOMMAND);
        if (!item || (item->nFlags & (MF_GRAYED | MF_DISABLED)))
        {
            chosen = 0;
        }
    }
    CString where;
    where.Format("popup menu at %d,%d", x, y);
    CAfxQuestions::Get().Log(CAfxQuestions::PopupMenu, where.Str(), std::to_string(chosen));
    if (nFlags & TPM_RETURNCMD)
    {
        return static_cast<BOOL>(chosen);
    }
    if (chosen != 0 && pWnd)
    {
        pWnd->PostMessage(WM_COMMAND, chosen, 0);
    }
    return TRUE;
}
