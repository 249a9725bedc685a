#include "platform/mfc/controls.h"

#include "platform/mfc/list_box.h"
#include "platform/mfc/scroll_limits.h"
#include "platform/mfc/window_render.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace
{
enum class Kind
{
    Button,
    Edit,
    ComboBox,
    Static,
    ScrollBar,
    Slider,
    Spin,
};

struct ControlState
{
    Kind kind = Kind::Static;
    HFONT font = nullptr; // WM_SETFONT's; null: the system font
    // button
    int check = 0;
    bool pushed = false;
    bool mouseDown = false; // pressed by the left button, which is still held
    bool keyDown = false;   // pressed by the space bar, which is still held
    HBITMAP bitmap = nullptr;
    // edit
    UINT limit = 0;
    int selStart = 0;
    int selEnd = 0;
    bool modified = false;
    bool mouseSelecting = false; // the left button went down in the field and is still held
    // combo box
    std::vector<std::pair<CString, DWORD_PTR>> items;
    int curSel = CB_ERR;
    bool dropped = false; // the list is open
    HWND list = nullptr;  // the open list's popup window
    int hot = CB_ERR;     // the item highlighted in the open list
    int listTop = 0;      // the first item the open list shows
    // ranges: slider, spin, scroll bar
    int rangeMin = 0;
    int rangeMax = 100;
    int pos = 0;
    int page = 0;
    int line = 1;
    HWND buddy = nullptr;
};

constexpr const char* kComboListClass = "ComboLBox";

std::unordered_map<HWND, ControlState>& States()
{
    static std::unordered_map<HWND, ControlState> states;
    return states;
}

void Notify(HWND hWnd, WORD code)
{
    HWND parent = ::GetParent(hWnd);
    if (parent)
    {
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hWnd), code), reinterpret_cast<LPARAM>(hWnd));
    }
}

int Clamp(int value, int a, int b)
{
    int lo = std::min(a, b);
    int hi = std::max(a, b);
    return std::clamp(value, lo, hi);
}

void SetOwnText(HWND hWnd, const char* text)
{
    ::DefWindowProcA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void UpdateBuddy(ControlState& s, HWND hWnd)
{
    if (s.buddy && (::GetWindowLongA(hWnd, GWL_STYLE) & UDS_SETBUDDYINT))
    {
        CString text;
        text.Format("%d", s.pos);
        ::SendMessageA(s.buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
}

// Unchecks the automatic radio buttons of the same group as hWnd.
void ClearRadioGroup(HWND hWnd)
{
    HWND parent = ::GetParent(hWnd);
    if (!parent)
    {
        return;
    }
    std::vector<HWND> siblings;
    for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
    {
        siblings.push_back(c);
    }
    auto self = std::find(siblings.begin(), siblings.end(), hWnd);
    if (self == siblings.end())
    {
        return;
    }
    auto first = self;
    while (first != siblings.begin() && !(::GetWindowLongA(*first, GWL_STYLE) & WS_GROUP))
    {
        --first;
    }
    for (auto it = first; it != siblings.end(); ++it)
    {
        if (it != first && (::GetWindowLongA(*it, GWL_STYLE) & WS_GROUP))
        {
            break;
        }
        auto found = States().find(*it);
        if (*it != hWnd && found != States().end() && found->second.kind == Kind::Button &&
            (::GetWindowLongA(*it, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        {
            found->second.check = BST_UNCHECKED;
            ::InvalidateRect(*it, nullptr, FALSE);
        }
    }
}

int InsertItem(ControlState& s, HWND hWnd, int index, const char* text)
{
    CString item(text);
    if (index < 0 && (::GetWindowLongA(hWnd, GWL_STYLE) & CBS_SORT))
    {
        auto it =
            std::find_if(s.items.begin(), s.items.end(), [&](const auto& e) { return strcasecmp(e.first, item) > 0; });
        index = static_cast<int>(it - s.items.begin());
    }
    if (index < 0 || index > static_cast<int>(s.items.size()))
    {
        index = static_cast<int>(s.items.size());
    }
    s.items.insert(s.items.begin() + index, {item, 0});
    if (s.curSel >= index)
    {
        ++s.curSel;
    }
    return index;
}

int FindItem(const ControlState& s, int startAfter, const char* text, bool exact)
{
    int n = static_cast<int>(s.items.size());
    size_t len = text ? std::strlen(text) : 0;
    for (int k = 1; k <= n; ++k)
    {
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        const CString& item = s.items[static_cast<size_t>(i)].first;
        bool hit = exact ? strcasecmp(item, text ? text : "") == 0 : strncasecmp(item, text ? text : "", len) == 0;
        if (hit)
        {
            return i;
        }
    }
    return CB_ERR;
}

void SetPushed(ControlState& s, HWND hWnd, bool pushed)
{
    if (s.pushed != pushed)
    {
        s.pushed = pushed;
        ::InvalidateRect(hWnd, nullptr, FALSE);
    }
}

// What a click does: an automatic check box or radio button changes its check first; the parent hears BN_CLICKED.
void ClickButton(ControlState& s, HWND hWnd)
{
    if (!::IsWindowEnabled(hWnd))
    {
        return;
    }
    LONG type = ::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX)
    {
        s.check = s.check ? BST_UNCHECKED : BST_CHECKED;
    }
    else if (type == BS_AUTO3STATE)
    {
        s.check = (s.check + 1) % 3;
    }
    else if (type == BS_AUTORADIOBUTTON)
    {
        ClearRadioGroup(hWnd);
        s.check = BST_CHECKED;
    }
    ::InvalidateRect(hWnd, nullptr, FALSE);
    Notify(hWnd, BN_CLICKED);
}

LRESULT ButtonProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case BM_GETCHECK:
        return s.check;
    case BM_SETCHECK:
        if (s.check != static_cast<int>(wParam))
        {
            s.check = static_cast<int>(wParam);
            ::InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    case BM_GETSTATE:
        return s.check | (s.pushed ? BST_PUSHED : 0);
    case BM_SETSTATE:
        s.pushed = wParam != 0;
        return 0;
    case BM_SETSTYLE:
        ::SetWindowLongA(hWnd, GWL_STYLE,
                         static_cast<LONG>((static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE)) & 0xFFFF0000u) |
                                           (wParam & 0xFFFF)));
        return 0;
    case BM_SETIMAGE:
    {
        HBITMAP old = s.bitmap;
        s.bitmap = reinterpret_cast<HBITMAP>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(s.bitmap);
    case BM_CLICK:
        ClickButton(s, hWnd);
        return 0;
    case WM_GETDLGCODE:
        switch (::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK)
        {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
        }
    case WM_NCHITTEST:
        // A group box lets the mouse through to the controls it frames.
        if ((::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
        {
            return HTTRANSPARENT;
        }
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Pressed while the mouse is held over it; the click comes when the button is released over it.
        if (!::IsWindowEnabled(hWnd) || (::GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
        {
            return 0;
        }
        if (::GetFocus() != hWnd)
        {
            ::SetFocus(hWnd);
        }
        s.mouseDown = true;
        SetPushed(s, hWnd, true);
        ::SetCapture(hWnd);
        return 0;
    case WM_MOUSEMOVE:
        if (s.mouseDown && ::GetCapture() == hWnd)
        {
            RECT client{};
            ::GetClientRect(hWnd, &client);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            SetPushed(s, hWnd, ::PtInRect(&client, at) != FALSE);
        }
        return 0;
    case WM_LBUTTONUP:
    {
        if (!s.mouseDown)
        {
            return 0;
        }
        s.mouseDown = false;
        const bool inside = s.pushed;
        SetPushed(s, hWnd, false);
        if (::GetCapture() == hWnd)
        {
            ::ReleaseCapture();
        }
        if (inside)
        {
            ClickButton(s, hWnd);
        }
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && ::IsWindowEnabled(hWnd))
        {
            s.keyDown = true;
            SetPushed(s, hWnd, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s.keyDown)
        {
            s.keyDown = false;
            SetPushed(s, hWnd, false);
            ClickButton(s, hWnd);
        }
        return 0;
    case WM_SETFOCUS:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_KILLFOCUS:
        // A press that loses the focus ends without a click.
        s.keyDown = false;
        s.mouseDown = false;
        SetPushed(s, hWnd, false);
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hWnd)
        {
            s.mouseDown = false;
            SetPushed(s, hWnd, s.keyDown);
        }
        return 0;
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

// --- Edit fields -------------------------------------------------------------------------------------------------
// The text is UTF-8 and the positions are byte offsets that always sit on a character's first byte. The anchor is
// where a selection started and the caret where it ends (the caret is drawn there).

CString OwnText(HWND hWnd)
{
    const int n = ::GetWindowTextLengthA(hWnd);
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    ::GetWindowTextA(hWnd, buffer.data(), n + 1);
    return CString(buffer.data());
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The nearest character start at or before pos.
int CharStart(const CString& text, int pos)
{
    pos = std::clamp(pos, 0, text.GetLength());
    while (pos > 0 && pos < text.GetLength() && IsContinuationByte(text[pos]))
    {
        --pos;
    }
    return pos;
}

int NextChar(const CString& text, int pos)
{
    const int n = text.GetLength();
    if (pos >= n)
    {
        return n;
    }
    ++pos;
    while (pos < n && IsContinuationByte(text[pos]))
    {
        ++pos;
    }
    return pos;
}

int PrevChar(const CString& text, int pos)
{
    if (pos <= 0)
    {
        return 0;
    }
    --pos;
    while (pos > 0 && IsContinuationByte(text[pos]))
    {
        --pos;
    }
    return pos;
}

// Letters, digits and every non-ASCII character belong to words; blanks and ASCII punctuation part them.
bool IsWordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

// Ctrl+Right: past the rest of this word and the blanks after it.
int NextWord(const CString& text, int pos)
{
    const int n = text.GetLength();
    if (pos < n && IsWordByte(text[pos]))
    {
        while (pos < n && IsWordByte(text[pos]))
        {
            ++pos;
        }
    }
    else if (pos < n && text[pos] != ' ')
    {
        pos = NextChar(text, pos);
    }
    while (pos < n && text[pos] == ' ')
    {
        ++pos;
    }
    return pos;
}

// Ctrl+Left: back over blanks to the start of the word before.
int PrevWord(const CString& text, int pos)
{
    while (pos > 0 && text[pos - 1] == ' ')
    {
        --pos;
    }
    if (pos > 0 && IsWordByte(text[pos - 1]))
    {
        while (pos > 0 && IsWordByte(text[pos - 1]))
        {
            --pos;
        }
        return pos;
    }
    return PrevChar(text, pos);
}

// The character code as UTF-8; empty for codes no character has.
CString EncodeUtf8(WPARAM code)
{
    if ((code >= 0xD800 && code <= 0xDFFF) || code >= 0x110000)
    {
        return CString();
    }
    std::string out;
    KesWin32::AppendUtf8(out, static_cast<char32_t>(code));
    return CString(out.c_str());
}

DWORD StyleOf(HWND hWnd)
{
    return static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE));
}

bool KeyDown(int key)
{
    return ::GetKeyState(key) < 0;
}

void SetEditSel(ControlState& s, HWND hWnd, int anchor, int caret)
{
    if (s.selStart != anchor || s.selEnd != caret)
    {
        s.selStart = anchor;
        s.selEnd = caret;
        ::InvalidateRect(hWnd, nullptr, FALSE);
    }
}

// Puts text in place of the selection, as typing or pasting does. The limit counts bytes (the stored fields behind
// the dialogs are sized in bytes): what does not fit is left off at a character's start, and when nothing fits the
// field beeps. Read-only fields and fields that take only digits refuse what they cannot take.
bool ReplaceSelection(ControlState& s, HWND hWnd, CString insert, bool byUser)
{
    const DWORD style = StyleOf(hWnd);
    if (byUser && (style & ES_READONLY))
    {
        ::MessageBeep(0);
        return false;
    }
    if (!(style & ES_MULTILINE))
    {
        // A one-line field takes what comes before the first line break.
        const int lineBreak = insert.FindOneOf("\r\n");
        if (lineBreak >= 0)
        {
            insert = insert.Left(lineBreak);
        }
    }
    if (byUser && (style & ES_NUMBER))
    {
        for (int i = 0; i < insert.GetLength(); ++i)
        {
            if (insert[i] < '0' || insert[i] > '9')
            {
                ::MessageBeep(0);
                return false;
            }
        }
    }
    const CString text = OwnText(hWnd);
    const int n = text.GetLength();
    const int from = std::clamp(std::min(s.selStart, s.selEnd), 0, n);
    const int to = std::clamp(std::max(s.selStart, s.selEnd), 0, n);
    if (byUser)
    {
        const int room = static_cast<int>(s.limit ? s.limit : 30000) - (n - (to - from));
        if (insert.GetLength() > room)
        {
            insert = insert.Left(CharStart(insert, std::max(room, 0)));
            if (insert.IsEmpty())
            {
                ::MessageBeep(0);
                return false;
            }
        }
    }
    if (insert.IsEmpty() && from == to)
    {
        return false;
    }
    const CString next = text.Left(from) + insert + text.Mid(to);
    SetOwnText(hWnd, next);
    s.selStart = s.selEnd = from + insert.GetLength();
    s.modified = true;
    ::InvalidateRect(hWnd, nullptr, FALSE);
    Notify(hWnd, EN_UPDATE);
    Notify(hWnd, EN_CHANGE);
    return true;
}

CString SelectedText(const ControlState& s, HWND hWnd)
{
    const CString text = OwnText(hWnd);
    const int from = std::clamp(std::min(s.selStart, s.selEnd), 0, text.GetLength());
    const int to = std::clamp(std::max(s.selStart, s.selEnd), 0, text.GetLength());
    return text.Mid(from, to - from);
}

void CopyToClipboard(HWND hWnd, const CString& text)
{
    if (text.IsEmpty() || !::OpenClipboard(hWnd))
    {
        return;
    }
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (memory)
    {
        std::memcpy(::GlobalLock(memory), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
        ::GlobalUnlock(memory);
        if (!::SetClipboardData(CF_TEXT, memory))
        {
            ::GlobalFree(memory);
        }
    }
    ::CloseClipboard();
}

CString ClipboardText(HWND hWnd)
{
    CString text;
    if (!::OpenClipboard(hWnd))
    {
        return text;
    }
    if (HANDLE data = ::GetClipboardData(CF_TEXT))
    {
        const auto* chars = static_cast<const char*>(::GlobalLock(data));
        if (chars)
        {
            // The block may be larger than its text and need not end in a zero.
            text = CString(std::string(chars, strnlen(chars, ::GlobalSize(data))).c_str());
        }
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// The clipboard keys; a password field gives none of its text away.
void EditClipboard(ControlState& s, HWND hWnd, UINT msg)
{
    const bool password = (StyleOf(hWnd) & ES_PASSWORD) != 0;
    if ((msg == WM_COPY || msg == WM_CUT) && !password)
    {
        CopyToClipboard(hWnd, SelectedText(s, hWnd));
    }
    if (msg == WM_CUT && !password && s.selStart != s.selEnd)
    {
        ReplaceSelection(s, hWnd, CString(), true);
    }
    else if (msg == WM_PASTE)
    {
        const CString text = ClipboardText(hWnd);
        if (!text.IsEmpty())
        {
            ReplaceSelection(s, hWnd, text, true);
        }
    }
}

LRESULT EditKeyDown(ControlState& s, HWND hWnd, WPARAM key)
{
    const CString text = OwnText(hWnd);
    const int n = text.GetLength();
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    const int caret = std::clamp(s.selEnd, 0, n);
    const int anchor = std::clamp(s.selStart, 0, n);
    auto moveTo = [&](int pos) { SetEditSel(s, hWnd, shift ? anchor : pos, pos); };
    switch (key)
    {
    case VK_LEFT:
        if (!shift && anchor != caret)
        {
            moveTo(std::min(anchor, caret)); // a selection collapses to its start
        }
        else
        {
            moveTo(control ? PrevWord(text, caret) : PrevChar(text, caret));
        }
        return 0;
    case VK_RIGHT:
        if (!shift && anchor != caret)
        {
            moveTo(std::max(anchor, caret));
        }
        else
        {
            moveTo(control ? NextWord(text, caret) : NextChar(text, caret));
        }
        return 0;
    case VK_HOME:
        moveTo(0);
        return 0;
    case VK_END:
        moveTo(n);
        return 0;
    case VK_DELETE:
        if (shift)
        {
            EditClipboard(s, hWnd, WM_CUT);
        }
        else if (anchor == caret)
        {
            if (caret < n && !(StyleOf(hWnd) & ES_READONLY))
            {
                s.selStart = caret;
                s.selEnd = NextChar(text, caret);
                ReplaceSelection(s, hWnd, CString(), true);
            }
        }
        else
        {
            ReplaceSelection(s, hWnd, CString(), true);
        }
        return 0;
    case VK_INSERT:
        if (shift)
        {
            EditClipboard(s, hWnd, WM_PASTE);
        }
        else if (control)
        {
            EditClipboard(s, hWnd, WM_COPY);
        }
        return 0;
    default:
        break;
    }
    if (control && !KeyDown(VK_MENU))
    {
        switch (key)
        {
        case 'A':
            SetEditSel(s, hWnd, 0, n);
            break;
        case 'C':
            EditClipboard(s, hWnd, WM_COPY);
            break;
        case 'X':
            EditClipboard(s, hWnd, WM_CUT);
            break;
        case 'V':
            EditClipboard(s, hWnd, WM_PASTE);
            break;
        default:
            break;
        }
    }
    return 0;
}

LRESULT EditChar(ControlState& s, HWND hWnd, WPARAM code)
{
    if (code == VK_BACK)
    {
        const CString text = OwnText(hWnd);
        if (s.selStart == s.selEnd)
        {
            const int caret = std::clamp(s.selEnd, 0, text.GetLength());
            if (caret == 0 || (StyleOf(hWnd) & ES_READONLY))
            {
                return 0;
            }
            s.selStart = PrevChar(text, caret);
            s.selEnd = caret;
        }
        ReplaceSelection(s, hWnd, CString(), true);
        return 0;
    }
    // Control characters (Enter, Tab, Escape and the Ctrl combinations) are keys, not text; with Ctrl held (and not
    // Alt, which with Ctrl is AltGr) a letter is a command the key-down message carried.
    if (code < 0x20 || code == 0x7F || (KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)))
    {
        return 0;
    }
    const CString ch = EncodeUtf8(code);
    if (!ch.IsEmpty())
    {
        ReplaceSelection(s, hWnd, ch, true);
    }
    return 0;
}

// The word (or run of blanks or the single mark) at pos, for a double click.
void SelectWordAt(ControlState& s, HWND hWnd, int pos)
{
    const CString text = OwnText(hWnd);
    const int n = text.GetLength();
    pos = CharStart(text, pos);
    if (pos >= n && pos > 0)
    {
        pos = PrevChar(text, pos);
    }
    if (n == 0)
    {
        return;
    }
    auto sameKind = [&](int i)
    {
        return IsWordByte(text[i]) == IsWordByte(text[pos]) && (text[i] == ' ') == (text[pos] == ' ') &&
               (IsWordByte(text[pos]) || text[pos] == ' ' || i == pos);
    };
    int from = pos;
    while (from > 0 && sameKind(PrevChar(text, from)))
    {
        from = PrevChar(text, from);
    }
    int to = NextChar(text, pos);
    while (to < n && sameKind(to))
    {
        to = NextChar(text, to);
    }
    SetEditSel(s, hWnd, from, to);
}

LRESULT EditProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL |
               ((StyleOf(hWnd) & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        Notify(hWnd, EN_SETFOCUS);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_KILLFOCUS:
        s.mouseSelecting = false;
        ::InvalidateRect(hWnd, nullptr, FALSE);
        Notify(hWnd, EN_KILLFOCUS);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_KEYDOWN:
        return EditKeyDown(s, hWnd, wParam);
    case WM_CHAR:
        return EditChar(s, hWnd, wParam);
    case WM_COPY:
    case WM_CUT:
    case WM_PASTE:
        EditClipboard(s, hWnd, msg);
        return 0;
    case WM_CLEAR:
        if (s.selStart != s.selEnd)
        {
            ReplaceSelection(s, hWnd, CString(), true);
        }
        return 0;
    case WM_LBUTTONDOWN:
    {
        if (::GetFocus() != hWnd)
        {
            ::SetFocus(hWnd);
        }
        const int pos = AfxEditCharFromPoint(hWnd, GET_X_LPARAM(lParam));
        SetEditSel(s, hWnd, (wParam & MK_SHIFT) ? s.selStart : pos, pos);
        s.mouseSelecting = true;
        ::SetCapture(hWnd);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s.mouseSelecting && ::GetCapture() == hWnd)
        {
            SetEditSel(s, hWnd, s.selStart, AfxEditCharFromPoint(hWnd, GET_X_LPARAM(lParam)));
        }
        return 0;
    case WM_LBUTTONUP:
        if (s.mouseSelecting)
        {
            s.mouseSelecting = false;
            if (::GetCapture() == hWnd)
            {
                ::ReleaseCapture();
            }
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        SelectWordAt(s, hWnd, AfxEditCharFromPoint(hWnd, GET_X_LPARAM(lParam)));
        return 0;
    case WM_SETTEXT:
    {
        LRESULT r = ::DefWindowProcA(hWnd, msg, wParam, lParam);
        s.selStart = s.selEnd = 0;
        ::InvalidateRect(hWnd, nullptr, FALSE);
        Notify(hWnd, EN_UPDATE);
        Notify(hWnd, EN_CHANGE);
        return r;
    }
    case EM_LIMITTEXT:
        s.limit = static_cast<UINT>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return s.limit ? s.limit : 30000;
    case EM_SETSEL:
    {
        // -1 as the start takes the selection away (the caret stays); an end of -1 or past the text is its end.
        const CString text = OwnText(hWnd);
        const int n = text.GetLength();
        const auto start = static_cast<int>(wParam);
        const auto end = static_cast<int>(lParam);
        if (start == -1)
        {
            SetEditSel(s, hWnd, s.selEnd, s.selEnd);
            return 0;
        }
        SetEditSel(s, hWnd, CharStart(text, start < 0 ? n : start), CharStart(text, end < 0 ? n : end));
        return 0;
    }
    case EM_GETSEL:
    {
        const int from = std::min(s.selStart, s.selEnd);
        const int to = std::max(s.selStart, s.selEnd);
        if (wParam)
        {
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
        }
        if (lParam)
        {
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
        }
        return MAKELRESULT(from, to);
    }
    case EM_REPLACESEL:
    {
        const char* insert = reinterpret_cast<const char*>(lParam);
        if (!ReplaceSelection(s, hWnd, CString(insert ? insert : ""), false))
        {
            s.modified = true;
        }
        return 0;
    }
    case EM_SETREADONLY:
    {
        DWORD style = StyleOf(hWnd);
        style = wParam ? (style | ES_READONLY) : (style & ~static_cast<DWORD>(ES_READONLY));
        ::SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(style));
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return TRUE;
    }
    case EM_GETCARETINDEX:
        return s.selEnd;
    case EM_GETMODIFY:
        return s.modified;
    case EM_SETMODIFY:
        s.modified = wParam != 0;
        return 0;
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

// --- Combo boxes ---------------------------------------------------------------------------------------------------
// A drop-down list combo box shows its selection; its list opens as a popup window under it (owned by the combo's
// top-level window, not activated, the mouse captured by it) and closes on a choice, on Escape, on a click outside or
// when the combo box loses the focus. While the list is open the keys move its highlighted item.

void SelectComboItem(ControlState& s, HWND hWnd, int index, bool notify)
{
    const int count = static_cast<int>(s.items.size());
    if (count == 0)
    {
        return;
    }
    index = std::clamp(index, 0, count - 1);
    if (index == s.curSel)
    {
        return;
    }
    s.curSel = index;
    SetOwnText(hWnd, s.items[static_cast<size_t>(index)].first);
    ::InvalidateRect(hWnd, nullptr, FALSE);
    if (notify)
    {
        Notify(hWnd, CBN_SELCHANGE);
    }
}

// The item a key moves to from `from` (-1: none yet); `from` itself when the key moves nothing.
int ComboTarget(const ControlState& s, int from, WPARAM key)
{
    const int count = static_cast<int>(s.items.size());
    const int page = std::max(1, std::min(count, kAfxComboListItems) - 1);
    switch (key)
    {
    case VK_UP:
    case VK_LEFT:
        return from < 0 ? 0 : from - 1;
    case VK_DOWN:
    case VK_RIGHT:
        return from + 1;
    case VK_HOME:
        return 0;
    case VK_END:
        return count - 1;
    case VK_PRIOR:
        return from - page;
    case VK_NEXT:
        return from < 0 ? page : from + page;
    default:
        return from;
    }
}

// The next item after `from` whose text starts with the typed character, without regard to case, wrapping round.
int ComboItemByLetter(const ControlState& s, int from, WPARAM code)
{
    const CString prefix = EncodeUtf8(code);
    const int count = static_cast<int>(s.items.size());
    if (prefix.IsEmpty() || count == 0)
    {
        return CB_ERR;
    }
    return FindItem(s, from, prefix, false);
}

void InvalidateComboList(const ControlState& s)
{
    if (s.list)
    {
        ::InvalidateRect(s.list, nullptr, FALSE);
    }
}

void SetComboHot(ControlState& s, int index)
{
    const int count = static_cast<int>(s.items.size());
    if (count == 0)
    {
        return;
    }
    index = std::clamp(index, 0, count - 1);
    if (index != s.hot)
    {
        s.hot = index;
        // The list shows kAfxComboListItems items from listTop on and scrolls to keep the highlight in view.
        if (s.hot < s.listTop)
        {
            s.listTop = s.hot;
        }
        else if (s.hot >= s.listTop + kAfxComboListItems)
        {
            s.listTop = s.hot - kAfxComboListItems + 1;
        }
        InvalidateComboList(s);
    }
}

void CloseComboList(ControlState& s, HWND hWnd, bool choose)
{
    if (!s.dropped)
    {
        return;
    }
    s.dropped = false;
    HWND list = s.list;
    s.list = nullptr;
    if (list)
    {
        if (::GetCapture() == list)
        {
            ::ReleaseCapture();
        }
        ::DestroyWindow(list);
    }
    ::InvalidateRect(hWnd, nullptr, FALSE);
    if (choose)
    {
        const bool changed = s.hot >= 0 && s.hot != s.curSel;
        if (changed)
        {
            s.curSel = s.hot;
            SetOwnText(hWnd, s.items[static_cast<size_t>(s.hot)].first);
        }
        Notify(hWnd, CBN_SELENDOK);
        Notify(hWnd, CBN_CLOSEUP);
        if (changed)
        {
            Notify(hWnd, CBN_SELCHANGE);
        }
    }
    else
    {
        Notify(hWnd, CBN_SELENDCANCEL);
        Notify(hWnd, CBN_CLOSEUP);
    }
}

void OpenComboList(ControlState& s, HWND hWnd)
{
    if (s.dropped || !::IsWindowEnabled(hWnd))
    {
        return;
    }
    Notify(hWnd, CBN_DROPDOWN); // the parent may fill the list now
    if (!::IsWindow(hWnd))
    {
        return;
    }
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    const int shown = std::clamp(static_cast<int>(s.items.size()), 1, kAfxComboListItems);
    const int top = r.top + std::min<int>(r.bottom - r.top, kAfxClosedComboHeight);
    HWND root = ::GetAncestor(hWnd, GA_ROOT);
    HWND list = ::CreateWindowExA(0, kComboListClass, "", WS_POPUP | WS_BORDER, r.left, top, r.right - r.left,
                                  shown * kAfxComboItemHeight + 2, root, nullptr, nullptr, nullptr);
    if (!list)
    {
        return;
    }
    ::SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hWnd));
    s.list = list;
    s.dropped = true;
    s.hot = CB_ERR;
    s.listTop = 0;
    SetComboHot(s, s.curSel < 0 ? 0 : s.curSel);
    if (s.curSel < 0)
    {
        s.hot = CB_ERR; // nothing chosen yet: nothing highlighted
    }
    ::ShowWindow(list, SW_SHOWNOACTIVATE);
    ::SetCapture(list);
    ::InvalidateRect(hWnd, nullptr, FALSE);
}

LRESULT ComboKeyDown(ControlState& s, HWND hWnd, UINT msg, WPARAM key)
{
    const bool alt = msg == WM_SYSKEYDOWN || KeyDown(VK_MENU);
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP)))
    {
        if (s.dropped)
        {
            CloseComboList(s, hWnd, true);
        }
        else
        {
            OpenComboList(s, hWnd);
        }
        return 0;
    }
    if (s.dropped)
    {
        if (key == VK_RETURN || key == VK_TAB)
        {
            CloseComboList(s, hWnd, true);
        }
        else if (key == VK_ESCAPE)
        {
            CloseComboList(s, hWnd, false);
        }
        else
        {
            SetComboHot(s, ComboTarget(s, s.hot, key));
        }
        return 0;
    }
    const int target = ComboTarget(s, s.curSel, key);
    if (target != s.curSel)
    {
        SelectComboItem(s, hWnd, target, true);
    }
    return 0;
}

// The drop-down list's window: it shows the items (the window pictures draw them) and takes the mouse while open.
LRESULT CALLBACK ComboListProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto combo = reinterpret_cast<HWND>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    auto it = combo ? States().find(combo) : States().end();
    if (it == States().end() || it->second.list != hWnd)
    {
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
    ControlState& s = it->second;
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client{};
    ::GetClientRect(hWnd, &client);
    const bool inside = ::PtInRect(&client, at) != FALSE;
    const int item = s.listTop + (at.y - 1) / kAfxComboItemHeight;
    switch (msg)
    {
    case LB_GETCURSEL:
        return s.hot;
    case LB_GETTOPINDEX:
        return s.listTop;
    case WM_MOUSEWHEEL:
    {
        const int last = std::max(0, static_cast<int>(s.items.size()) - kAfxComboListItems);
        const int step = GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -1 : 1;
        s.listTop = std::clamp(s.listTop + step, 0, last);
        InvalidateComboList(s);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (inside)
        {
            SetComboHot(s, item);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!inside)
        {
            CloseComboList(s, combo, false); // a click outside closes the list and changes nothing
        }
        return 0;
    case WM_LBUTTONUP:
        if (inside && item < static_cast<int>(s.items.size()))
        {
            SetComboHot(s, item);
            CloseComboList(s, combo, true);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hWnd && s.dropped)
        {
            CloseComboList(s, combo, false);
        }
        return 0;
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

LRESULT ComboProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int count = static_cast<int>(s.items.size());
    auto valid = [&](WPARAM i) { return static_cast<int>(i) >= 0 && static_cast<int>(i) < count; };
    switch (msg)
    {
    case CB_ADDSTRING:
        return InsertItem(s, hWnd, -1, reinterpret_cast<const char*>(lParam));
    case CB_INSERTSTRING:
        return InsertItem(s, hWnd, static_cast<int>(wParam) < 0 ? count : static_cast<int>(wParam),
                          reinterpret_cast<const char*>(lParam));
    case CB_DELETESTRING:
        if (!valid(wParam))
        {
            return CB_ERR;
        }
        s.items.erase(s.items.begin() + static_cast<int>(wParam));
        if (s.curSel == static_cast<int>(wParam))
        {
            s.curSel = CB_ERR;
        }
        else if (s.curSel > static_cast<int>(wParam))
        {
            --s.curSel;
        }
        return static_cast<LRESULT>(s.items.size());
    case CB_RESETCONTENT:
        s.items.clear();
        s.curSel = CB_ERR;
        SetOwnText(hWnd, "");
        return 0;
    case CB_GETCOUNT:
        return count;
    case CB_GETCURSEL:
        return s.curSel;
    case CB_SETCURSEL:
        if (!valid(wParam))
        {
            s.curSel = CB_ERR;
            SetOwnText(hWnd, "");
            return CB_ERR;
        }
        s.curSel = static_cast<int>(wParam);
        SetOwnText(hWnd, s.items[wParam].first);
        return s.curSel;
    case CB_GETLBTEXT:
        if (!valid(wParam))
        {
            return CB_ERR;
        }
        std::strcpy(reinterpret_cast<char*>(lParam), s.items[wParam].first);
        return s.items[wParam].first.GetLength();
    case CB_GETLBTEXTLEN:
        return valid(wParam) ? s.items[wParam].first.GetLength() : CB_ERR;
    case CB_FINDSTRING:
        return FindItem(s, static_cast<int>(wParam), reinterpret_cast<const char*>(lParam), false);
    case CB_FINDSTRINGEXACT:
        return FindItem(s, static_cast<int>(wParam), reinterpret_cast<const char*>(lParam), true);
    case CB_SELECTSTRING:
    {
        int i = FindItem(s, static_cast<int>(wParam), reinterpret_cast<const char*>(lParam), false);
        if (i != CB_ERR)
        {
            s.curSel = i;
            SetOwnText(hWnd, s.items[static_cast<size_t>(i)].first);
        }
        return i;
    }
    case CB_SETITEMDATA:
        if (!valid(wParam))
        {
            return CB_ERR;
        }
        s.items[wParam].second = static_cast<DWORD_PTR>(lParam);
        return 0;
    case CB_GETITEMDATA:
        return valid(wParam) ? static_cast<LRESULT>(s.items[wParam].second) : CB_ERR;
    case CB_LIMITTEXT:
        s.limit = static_cast<UINT>(wParam);
        return TRUE;
    case CB_SHOWDROPDOWN:
        if (wParam)
        {
            OpenComboList(s, hWnd);
        }
        else
        {
            CloseComboList(s, hWnd, false);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s.dropped;
    case WM_GETDLGCODE:
        // The arrows and letters choose items; while the list is open Enter and Escape are the list's.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (::GetFocus() != hWnd)
        {
            ::SetFocus(hWnd);
        }
        if (s.dropped)
        {
            CloseComboList(s, hWnd, false);
        }
        else
        {
            OpenComboList(s, hWnd);
        }
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (msg == WM_SYSKEYDOWN && wParam != VK_DOWN && wParam != VK_UP)
        {
            return ::DefWindowProcA(hWnd, msg, wParam, lParam);
        }
        return ComboKeyDown(s, hWnd, msg, wParam);
    case WM_CHAR:
    {
        const int found = ComboItemByLetter(s, s.dropped ? s.hot : s.curSel, wParam);
        if (found != CB_ERR)
        {
            if (s.dropped)
            {
                SetComboHot(s, found);
            }
            else
            {
                SelectComboItem(s, hWnd, found, true);
            }
        }
        return 0;
    }
    case WM_SETFOCUS:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        Notify(hWnd, CBN_SETFOCUS);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_KILLFOCUS:
        CloseComboList(s, hWnd, false);
        ::InvalidateRect(hWnd, nullptr, FALSE);
        Notify(hWnd, CBN_KILLFOCUS);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    case WM_DESTROY:
        if (s.list)
        {
            HWND list = s.list;
            s.list = nullptr;
            s.dropped = false;
            ::DestroyWindow(list);
        }
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

// A slider (track bar): position, range, page and line sizes.
LRESULT SliderProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case TBM_GETPOS:
        return s.pos;
    case TBM_GETRANGEMIN:
        return s.rangeMin;
    case TBM_GETRANGEMAX:
        return s.rangeMax;
    case TBM_SETPOS:
        s.pos = Clamp(static_cast<int>(lParam), s.rangeMin, s.rangeMax);
        return 0;
    case TBM_SETRANGE:
        s.rangeMin = static_cast<short>(LOWORD(lParam));
        s.rangeMax = static_cast<short>(HIWORD(lParam));
        s.pos = Clamp(s.pos, s.rangeMin, s.rangeMax);
        return 0;
    case TBM_SETRANGEMIN:
        s.rangeMin = static_cast<int>(lParam);
        s.pos = Clamp(s.pos, s.rangeMin, std::max(s.rangeMin, s.rangeMax));
        return 0;
    case TBM_SETRANGEMAX:
        s.rangeMax = static_cast<int>(lParam);
        s.pos = Clamp(s.pos, std::min(s.rangeMin, s.rangeMax), s.rangeMax);
        return 0;
    case TBM_SETPAGESIZE:
    {
        int old = s.page;
        s.page = static_cast<int>(lParam);
        return old;
    }
    case TBM_GETPAGESIZE:
        return s.page;
    case TBM_SETLINESIZE:
    {
        int old = s.line;
        s.line = static_cast<int>(lParam);
        return old;
    }
    case TBM_GETLINESIZE:
        return s.line;
    case TBM_SETTICFREQ:
        return 0;
    default:
        break;
    }
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

// A spin (up-down) control: a range that may count down, and the buddy that shows the position.
LRESULT SpinProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case UDM_SETRANGE:
        s.rangeMax = static_cast<short>(LOWORD(lParam));
        s.rangeMin = static_cast<short>(HIWORD(lParam));
        s.pos = Clamp(s.pos, s.rangeMin, s.rangeMax);
        return 0;
    case UDM_GETRANGE:
        return MAKELRESULT(static_cast<WORD>(s.rangeMax), static_cast<WORD>(s.rangeMin));
    case UDM_SETRANGE32:
        s.rangeMin = static_cast<int>(wParam);
        s.rangeMax = static_cast<int>(lParam);
        s.pos = Clamp(s.pos, s.rangeMin, s.rangeMax);
        return 0;
    case UDM_GETRANGE32:
        if (wParam)
        {
            *reinterpret_cast<int*>(wParam) = s.rangeMin;
        }
        if (lParam)
        {
            *reinterpret_cast<int*>(lParam) = s.rangeMax;
        }
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32:
    {
        int old = s.pos;
        int v = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
        s.pos = Clamp(v, s.rangeMin, s.rangeMax);
        UpdateBuddy(s, hWnd);
        return old;
    }
    case UDM_GETPOS:
        return MAKELRESULT(static_cast<WORD>(s.pos), 0);
    case UDM_GETPOS32:
        if (lParam)
        {
            *reinterpret_cast<BOOL*>(lParam) = FALSE;
        }
        return s.pos;
    case UDM_SETBUDDY:
    {
        HWND old = s.buddy;
        s.buddy = reinterpret_cast<HWND>(wParam);
        UpdateBuddy(s, hWnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(s.buddy);
    default:
        break;
    }
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

// A scroll-bar control: its position stays inside the range less the page, as a window's own bars.
LRESULT ScrollBarProc(ControlState& s, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case SBM_SETPOS:
    {
        int old = s.pos;
        int limit = s.rangeMax - (s.page > 0 ? s.page - 1 : 0);
        s.pos = Clamp(static_cast<int>(wParam), s.rangeMin, std::max(s.rangeMin, limit));
        return old;
    }
    case SBM_GETPOS:
        return s.pos;
    case SBM_SETRANGE:
        s.rangeMin = static_cast<int>(wParam);
        s.rangeMax = static_cast<int>(lParam);
        s.pos = Clamp(s.pos, s.rangeMin, s.rangeMax);
        return 0;
    case SBM_GETRANGE:
        if (wParam)
        {
            *reinterpret_cast<int*>(wParam) = s.rangeMin;
        }
        if (lParam)
        {
            *reinterpret_cast<int*>(lParam) = s.rangeMax;
        }
        return 0;
    case SBM_SETSCROLLINFO:
    {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        if (info->fMask & SIF_RANGE)
        {
            s.rangeMin = info->nMin;
            s.rangeMax = info->nMax;
        }
        if (info->fMask & SIF_PAGE)
        {
            s.page = static_cast<int>(info->nPage);
        }
        int limit = s.rangeMax - (s.page > 0 ? s.page - 1 : 0);
        s.pos = Clamp((info->fMask & SIF_POS) ? info->nPos : s.pos, s.rangeMin, std::max(s.rangeMin, limit));
        return s.pos;
    }
    case SBM_GETSCROLLINFO:
    {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        info->nMin = s.rangeMin;
        info->nMax = s.rangeMax;
        info->nPage = static_cast<UINT>(s.page);
        info->nPos = s.pos;
        info->nTrackPos = s.pos;
        return TRUE;
    }
    default:
        break;
    }
    return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

LRESULT CALLBACK ControlProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, Kind kind)
{
    if (msg == WM_NCDESTROY)
    {
        States().erase(hWnd);
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
    auto it = States().find(hWnd);
    if (it == States().end())
    {
        it = States().emplace(hWnd, ControlState{}).first;
        it->second.kind = kind;
        if (kind == Kind::Spin)
        {
            it->second.rangeMin = 100; // the spin control's initial range counts down from 100 to 0
            it->second.rangeMax = 0;
        }
    }
    ControlState& s = it->second;
    if (msg == WM_SETFONT)
    {
        s.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
        {
            ::InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    }
    if (msg == WM_GETFONT)
    {
        return reinterpret_cast<LRESULT>(s.font);
    }
    switch (kind)
    {
    case Kind::Button:
        return ButtonProc(s, hWnd, msg, wParam, lParam);
    case Kind::Edit:
        return EditProc(s, hWnd, msg, wParam, lParam);
    case Kind::ComboBox:
        return ComboProc(s, hWnd, msg, wParam, lParam);
    case Kind::Slider:
        return SliderProc(s, hWnd, msg, wParam, lParam);
    case Kind::Spin:
        return SpinProc(s, hWnd, msg, wParam, lParam);
    case Kind::ScrollBar:
        return ScrollBarProc(s, hWnd, msg, wParam, lParam);
    case Kind::Static:
        // A label takes no focus; its mnemonic leads to the control after it.
        return msg == WM_GETDLGCODE ? DLGC_STATIC : ::DefWindowProcA(hWnd, msg, wParam, lParam);
    default:
        return ::DefWindowProcA(hWnd, msg, wParam, lParam);
    }
}

template <Kind K> LRESULT CALLBACK KindProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlProc(hWnd, msg, wParam, lParam, K);
}
} // namespace

void AfxRegisterControlClasses()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    struct Entry
    {
        const char* name;
        WNDPROC proc;
    };
    const Entry entries[] = {
        {WC_BUTTON, KindProc<Kind::Button>},       {WC_EDIT, KindProc<Kind::Edit>},
        {WC_COMBOBOX, KindProc<Kind::ComboBox>},   {WC_STATIC, KindProc<Kind::Static>},
        {WC_SCROLLBAR, KindProc<Kind::ScrollBar>}, {TRACKBAR_CLASS, KindProc<Kind::Slider>},
        {UPDOWN_CLASS, KindProc<Kind::Spin>},      {TOOLTIPS_CLASS, KindProc<Kind::Static>},
    };
    WNDCLASSA list{};
    list.style = CS_GLOBALCLASS;
    list.lpfnWndProc = ComboListProc;
    list.lpszClassName = kComboListClass;
    ::RegisterClassA(&list);
    AfxRegisterListBoxClass();
    for (const Entry& e : entries)
    {
        WNDCLASSA wc{};
        wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
        wc.lpfnWndProc = e.proc;
        wc.lpszClassName = e.name;
        ::RegisterClassA(&wc);
    }
}

void AfxUserClick(CWnd* pControl)
{
    pControl->SendMessage(BM_CLICK);
}

void AfxUserType(CWnd* pControl, LPCTSTR lpszText)
{
    CString text(lpszText);
    auto limit = static_cast<int>(pControl->SendMessage(EM_GETLIMITTEXT));
    if (limit > 0 && text.GetLength() > limit)
    {
        text = text.Left(CharStart(text, limit)); // never half a character
    }
    pControl->SetWindowText(text);
    pControl->SendMessage(EM_SETMODIFY, TRUE);
}

void AfxUserSelect(CWnd* pComboBox, int nIndex)
{
    pComboBox->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex));
    Notify(pComboBox->m_hWnd, CBN_SELCHANGE);
    Notify(pComboBox->m_hWnd, CBN_SELENDOK);
}

void AfxUserScroll(CWnd* pControl, UINT nSBCode, int nPos)
{
    HWND h = pControl->m_hWnd;
    auto it = States().find(h);
    if (it == States().end())
    {
        return;
    }
    ControlState& s = it->second;
    int step = nSBCode == SB_LINEUP     ? -s.line
               : nSBCode == SB_LINEDOWN ? s.line
               : nSBCode == SB_PAGEUP   ? -(s.page ? s.page : 1)
               : nSBCode == SB_PAGEDOWN ? (s.page ? s.page : 1)
                                        : 0;
    int target = (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK) ? nPos : s.pos + step;
    if (s.kind != Kind::ScrollBar)
    {
        // Sliders and spin buttons move themselves; a scroll bar waits for its parent to set the position.
        s.pos = Clamp(target, s.rangeMin, s.rangeMax);
        UpdateBuddy(s, h);
    }
    bool vertical =
        (pControl->GetStyle() & (s.kind == Kind::Slider ? TBS_VERT : SBS_VERT)) != 0 || s.kind == Kind::Spin;
    HWND parent = ::GetParent(h);
    ::SendMessageA(parent, vertical ? WM_VSCROLL : WM_HSCROLL,
                   MAKEWPARAM(nSBCode, static_cast<WORD>(s.kind == Kind::ScrollBar ? target : s.pos)),
                   reinterpret_cast<LPARAM>(h));
}

namespace
{
BOOL CreateControl(CWnd* self, const char* cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    AfxRegisterControlClasses();
    return self->CreateEx(0, cls, text, style | WS_CHILD, rect, parent, id);
}
} // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, WC_EDIT, "", dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD a = 0;
    DWORD b = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    nStartChar = static_cast<int>(a);
    nEndChar = static_cast<int>(b);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, WC_COMBOBOX, "", dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int n = GetLBTextLen(nIndex);
    if (n == CB_ERR)
    {
        rString.Empty();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    rString = buffer.data();
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, TRACKBAR_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, UPDOWN_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, WC_SCROLLBAR, "", dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::GetScrollLimit() const
{
    SCROLLINFO info{};
    GetScrollInfo(&info);
    int limit = info.nMax - (info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0);
    return limit < info.nMin ? info.nMin : limit;
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}
