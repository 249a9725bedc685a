// Objects that receive commands and messages through message maps. A map is a static table of entries
// per class, chained to the base class's table; the first matching entry from the most derived class on
// handles the message. Entry handlers are small functions that unpack the parameters and call the member.
#pragma once

#include "platform/mfc/object.h"
#include "platform/win32/win_messages.h"

class CCmdTarget;
class CCmdUI;

// Codes of command routing: a command, or the question whether and how it is enabled.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// What a handler receives: the window message, or for commands the id and the extra pointer (a CCmdUI
// when updating).
struct AFX_DISPATCH
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;
    void* pExtra;
};

enum AfxSig : UINT
{
    AfxSig_end = 0,
    AfxSigCmd_v,  // command handled, routing stops
    AfxSigCmd_EX, // handler's BOOL says whether it handled the command
    AfxSigCmdUI,  // update handler; routing stops unless it asks to continue
    AfxSig_msg,   // window message; the handler's value is the message result
};

using AFX_PMSGFN = LRESULT (*)(CCmdTarget* pTarget, AFX_DISPATCH& d);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    UINT nSig;
    AFX_PMSGFN pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled instead of calling the handler when a caller only asks whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks for a handler of command nID (nCode CN_COMMAND, a control notification code, or
    // CN_UPDATE_COMMAND_UI with pExtra a CCmdUI) in this object's map. Routing classes override it to
    // pass the command on to further targets. TRUE when handled (or, with pHandlerInfo, when found).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Searches this object's message maps for a window message entry.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

    void EnableAutomation() { mAutomationEnabled = true; }
    bool IsAutomationEnabled() const { return mAutomationEnabled; }
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor() {}

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Calls a found command entry; returns what routing should report.
    BOOL DispatchCmdMsg(const AFX_MSGMAP_ENTRY* pEntry, UINT nID, void* pExtra);

private:
    bool mAutomationEnabled = false;
};

// Depth of nested wait cursors; the desktop shows the busy cursor while it is above zero.
int AfxGetWaitCursorDepth();

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        typedef baseClass TheBaseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, AfxSig_end, nullptr                                                                                \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

#define AFX_THIS(t) static_cast<ThisClass*>(t)

// Handlers are named as &Class::Member. A single-id entry is a range of one id.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(CN_COMMAND, id, memberFxn)

#define ON_COMMAND_EX(id, memberFxn) ON_COMMAND_EX_RANGE(id, id, memberFxn)

#define ON_COMMAND_RANGE(id, idLast, memberFxn) ON_CONTROL_RANGE(CN_COMMAND, id, idLast, memberFxn)

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(CN_COMMAND),                                                                                    \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     AfxSigCmd_EX,                                                                                                     \
     [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT { return (AFX_THIS(t)->*(memberFxn))(d.nID); }},

#define ON_UPDATE_COMMAND_UI(id, memberFxn) ON_UPDATE_COMMAND_UI_RANGE(id, id, memberFxn)

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(CN_UPDATE_COMMAND_UI),                                                                          \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     AfxSigCmdUI,                                                                                                      \
     [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT                                                                     \
     {                                                                                                                 \
         (AFX_THIS(t)->*(memberFxn))(static_cast<CCmdUI*>(d.pExtra));                                                  \
         return TRUE;                                                                                                  \
     }},

// Control notifications arrive as commands with the notification code.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                                         \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(wNotifyCode),                                                                                   \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(id),                                                                                            \
     AfxSigCmd_v,                                                                                                      \
     [](CCmdTarget* t, AFX_DISPATCH&) -> LRESULT                                                                       \
     {                                                                                                                 \
         (AFX_THIS(t)->*(memberFxn))();                                                                                \
         return TRUE;                                                                                                  \
     }},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                           \
    {WM_COMMAND,                                                                                                       \
     static_cast<UINT>(wNotifyCode),                                                                                   \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(idLast),                                                                                        \
     AfxSigCmd_v,                                                                                                      \
     [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT                                                                     \
     {                                                                                                                 \
         (AFX_THIS(t)->*(memberFxn))(d.nID);                                                                           \
         return TRUE;                                                                                                  \
     }},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)

#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {static_cast<UINT>(message), 0, 0, 0, AfxSig_msg, [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT {                  \
         return (AFX_THIS(t)->*(memberFxn))(d.wParam, d.lParam);                                                       \
     }},

// The message number is read from a variable when the map is first searched (registered messages).
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {0xC000u,                                                                                                          \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_msg,                                                                                                       \
     [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT                                                                     \
     {                                                                                                                 \
         if (d.message != (nMessageVariable))                                                                          \
         {                                                                                                             \
             return AfxMessageNotHandled();                                                                            \
         }                                                                                                             \
         return (AFX_THIS(t)->*(memberFxn))(d.wParam, d.lParam);                                                       \
     }},

// Returned by a registered-message entry that does not match the message; the search goes on.
LRESULT AfxMessageNotHandled();
