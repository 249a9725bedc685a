#include "platform/deskscript/desktop_script.h"

#include "platform/mfc/afx.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/property_sheet.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace KesDesktop
{
namespace
{
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        return std::string();
    }
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ParseNumber(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

const std::map<std::string, int>& AnswerWords()
{
    static const std::map<std::string, int> words = {
        {"ok", IDOK},         {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
        {"ignore", IDIGNORE}, {"yes", IDYES},       {"no", IDNO},
    };
    return words;
}

// Mouse buttons by name: the index the Step keeps (0 left, 1 right, 2 middle).
const std::map<std::string, int>& ButtonWords()
{
    static const std::map<std::string, int> words = {{"left", 0}, {"right", 1}, {"middle", 2}};
    return words;
}

// Reads "<a> <b> ..." as whole numbers; false unless there are exactly as many as asked.
bool ParseNumbers(const std::string& text, std::initializer_list<long long*> values)
{
    std::istringstream in(text);
    std::string word;
    for (long long* value : values)
    {
        if (!(in >> word) || !ParseNumber(word, *value))
        {
            return false;
        }
    }
    return !(in >> word);
}

// A client point: pixels a window may have.
bool IsCoordinate(long long value)
{
    return value >= -32768 && value <= 32767;
}

// The key of a key step: a name or a virtual key number, with its scan code where the name gives one.
bool ParseKey(const std::string& text, CDesktopScript::Step& step)
{
    constexpr int kCtrlScanCode = 29;
    constexpr int kSpaceScanCode = 57;
    if (text == "ctrl" || text == "rctrl")
    {
        step.number = VK_CONTROL;
        step.scanCode = kCtrlScanCode;
        step.extended = text == "rctrl";
        return true;
    }
    if (text == "space")
    {
        step.number = VK_SPACE;
        step.scanCode = kSpaceScanCode;
        return true;
    }
    return ParseNumber(text, step.number) && step.number >= 1 && step.number <= 254;
}

std::string Lower(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The keys of a `key` step by their lower-case names.
const std::map<std::string, unsigned>& KeyWords()
{
    static const std::map<std::string, unsigned> words = []
    {
        std::map<std::string, unsigned> keys = {
            {"tab", VK_TAB},      {"enter", VK_RETURN},  {"return", VK_RETURN},  {"escape", VK_ESCAPE},
            {"esc", VK_ESCAPE},   {"space", VK_SPACE},   {"backspace", VK_BACK}, {"delete", VK_DELETE},
            {"del", VK_DELETE},   {"insert", VK_INSERT}, {"home", VK_HOME},      {"end", VK_END},
            {"pageup", VK_PRIOR}, {"pagedown", VK_NEXT}, {"left", VK_LEFT},      {"right", VK_RIGHT},
            {"up", VK_UP},        {"down", VK_DOWN},
        };
        for (char c = 'a'; c <= 'z'; ++c)
        {
            keys[std::string(1, c)] = static_cast<unsigned>(std::toupper(c));
        }
        for (char c = '0'; c <= '9'; ++c)
        {
            keys[std::string(1, c)] = static_cast<unsigned>(c);
        }
        for (unsigned f = 1; f <= 12; ++f)
        {
            keys["f" + std::to_string(f)] = VK_F1 + f - 1;
        }
        return keys;
    }();
    return words;
}

// "Ctrl+Shift+Tab": the modifiers, then the key.
bool ParseKeyStroke(const std::string& text, CDesktopScript::KeyStroke& stroke)
{
    size_t start = 0;
    while (true)
    {
        const size_t plus = text.find('+', start);
        const std::string part =
            Lower(text.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (plus == std::string::npos)
        {
            const auto key = KeyWords().find(part);
            if (key == KeyWords().end())
            {
                return false;
            }
            stroke.key = key->second;
            return true;
        }
        if (part == "ctrl" || part == "control")
        {
            stroke.control = true;
        }
        else if (part == "shift")
        {
            stroke.shift = true;
        }
        else if (part == "alt")
        {
            stroke.alt = true;
        }
        else
        {
            return false;
        }
        start = plus + 1;
    }
}

// A text in double quotes stands between them; any other text as it is.
std::string Unquote(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The code points of UTF-8 text; false for a text that is no UTF-8.
bool DecodeUtf8(const std::string& text, std::vector<unsigned>* points)
{
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        unsigned point = lead;
        size_t more = 0;
        if (lead >= 0xF0 && lead <= 0xF4)
        {
            point = lead & 0x07u;
            more = 3;
        }
        else if (lead >= 0xE0)
        {
            point = lead & 0x0Fu;
            more = 2;
        }
        else if (lead >= 0xC2 && lead < 0xE0)
        {
            point = lead & 0x1Fu;
            more = 1;
        }
        else if (lead >= 0x80)
        {
            return false;
        }
        if (i + more >= text.size())
        {
            return false;
        }
        for (size_t k = 1; k <= more; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
            {
                return false;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        {
            return false;
        }
        if (points)
        {
            points->push_back(point);
        }
        i += more + 1;
    }
    return true;
}
} // namespace

bool CDesktopScript::Parse(const std::string& text, std::string* error)
{
    mSteps.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const std::string& why)
    {
        if (error)
        {
            *error = "line " + std::to_string(lineNumber) + ": " + why;
        }
        mSteps.clear();
        return false;
    };
    while (std::getline(in, raw))
    {
        ++lineNumber;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        const size_t blank = line.find_first_of(" \t");
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : Trim(line.substr(blank));
        Step step{};
        step.op = Op::Quit;
        step.line = lineNumber;
        if (word == "command")
        {
            step.op = Op::Command;
            if (!ParseCommand(rest, step.number))
            {
                return fail("'command' needs a number from 0 to 65535 or a command name");
            }
        }
        else if (word == "wait")
        {
            step.op = Op::Wait;
            const long long limit = 365LL * 24 * 3600 * 1000;
            if (!ParseNumber(rest, step.number) || step.number < 0 || step.number > limit)
            {
                return fail("'wait' needs a number from 0 to " + std::to_string(limit));
            }
        }
        else if (word == "answer")
        {
            auto it = AnswerWords().find(rest);
            if (it == AnswerWords().end())
            {
                return fail("unknown answer '" + rest + "'");
            }
            step.op = Op::Answer;
            step.number = it->second;
        }
        else if (word == "file" || word == "folder")
        {
            step.op = word == "file" ? Op::File : Op::Folder;
            step.text = rest;
        }
        else if (word == "picture" && !rest.empty())
        {
            step.op = Op::Picture;
            step.text = rest;
        }
        else if (word == "busy" && rest.empty())
        {
            step.op = Op::Busy;
        }
        else if (word == "press" || word == "release")
        {
            step.op = word == "press" ? Op::Press : Op::Release;
            const size_t end = rest.find_first_of(" \t");
            const auto button = ButtonWords().find(rest.substr(0, end));
            long long x = 0;
            long long y = 0;
            if (button == ButtonWords().end() || end == std::string::npos ||
                !ParseNumbers(rest.substr(end), {&x, &y}) || !IsCoordinate(x) || !IsCoordinate(y))
            {
                return fail("'" + word + "' needs a button (left, right, middle) and a client point");
            }
            step.number = button->second;
            step.x = static_cast<int>(x);
            step.y = static_cast<int>(y);
        }
        else if (word == "move" || word == "wheel")
        {
            step.op = word == "move" ? Op::Move : Op::Wheel;
            long long x = 0;
            long long y = 0;
            const bool read = step.op == Op::Move ? ParseNumbers(rest, {&x, &y})
                                                  : ParseNumbers(rest, {&step.number, &x, &y}) && step.number >= -273 &&
                                                        step.number <= 273;
            if (!read || !IsCoordinate(x) || !IsCoordinate(y))
            {
                return fail(step.op == Op::Move ? "'move' needs a client point"
                                                : "'wheel' needs notches from -273 to 273 and a client point");
            }
            step.x = static_cast<int>(x);
            step.y = static_cast<int>(y);
        }
        else if (word == "keydown" || word == "keyup")
        {
            step.op = word == "keydown" ? Op::KeyDown : Op::KeyUp;
            if (!ParseKey(rest, step))
            {
                return fail("'" + word + "' needs ctrl, rctrl, space or a virtual key from 1 to 254");
            }
        }
        else if (word == "type")
        {
            step.op = Op::Type;
            const size_t end = rest.find_first_of(" \t");
            if (!rest.empty() && rest.front() != '"' && end != std::string::npos &&
                ParseCommand(rest.substr(0, end), step.control))
            {
                step.controlName = rest.substr(0, end);
                step.text = Unquote(Trim(rest.substr(end)));
            }
            else if (!rest.empty() && rest.front() != '"' && end != std::string::npos &&
                     !ParseNumber(rest.substr(0, end), step.control) && rest.substr(0, end).rfind("ID", 0) == 0)
            {
                return fail("unknown control '" + rest.substr(0, end) + "'");
            }
            else
            {
                step.control = -1;
                step.text = Unquote(rest);
            }
            if ((step.control < 0 && step.text.empty()) || !DecodeUtf8(step.text, nullptr))
            {
                return fail("'type' needs a text (UTF-8), or a control and a text");
            }
        }
        else if (word == "key")
        {
            step.op = Op::Key;
            std::istringstream keys(rest);
            std::string key;
            while (keys >> key)
            {
                KeyStroke stroke;
                if (!ParseKeyStroke(key, stroke))
                {
                    return fail("unknown key '" + key + "'");
                }
                step.keys.push_back(stroke);
            }
            if (step.keys.empty())
            {
                return fail("'key' needs keys such as Tab, Enter or Ctrl+S");
            }
        }
        else if (word == "click" || word == "choose")
        {
            step.op = word == "click" ? Op::Click : Op::Choose;
            const size_t end = rest.find_first_of(" \t");
            const std::string first = rest.substr(0, end);
            const std::string after = end == std::string::npos ? std::string() : Trim(rest.substr(end));
            long long x = 0;
            long long y = 0;
            if (step.op == Op::Click && ParseNumbers(rest, {&x, &y}))
            {
                if (!IsCoordinate(x) || !IsCoordinate(y))
                {
                    return fail("'click' needs a client point or a control");
                }
                step.x = static_cast<int>(x);
                step.y = static_cast<int>(y);
            }
            else if (first.empty() || (step.op == Op::Click ? !after.empty() : after.empty()))
            {
                return fail(step.op == Op::Click ? "'click' needs a client point or a control"
                                                 : "'choose' needs a control and the text of an item");
            }
            else if (!ParseCommand(first, step.control))
            {
                return fail("unknown control '" + first + "'");
            }
            else
            {
                step.controlName = first;
                step.text = Unquote(after);
            }
        }
        else if (word == "quit" && rest.empty())
        {
            step.op = Op::Quit;
        }
        else
        {
            return fail("unknown step '" + line + "'");
        }
        step.source = line;
        mSteps.push_back(step);
    }
    return true;
}

bool CDesktopScript::ParseCommand(const std::string& text, long long& id) const
{
    if (ParseNumber(text, id))
    {
        return id >= 0 && id <= 0xFFFF;
    }
    if (mCommandNames)
    {
        const auto named = mCommandNames->find(text);
        if (named != mCommandNames->end())
        {
            id = named->second;
            return true;
        }
    }
    return false;
}

bool CDesktopScript::Load(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot read " + path;
        }
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

bool CDesktopScript::IsAnswer(const Step& step)
{
    return step.op == Op::Answer || step.op == Op::File || step.op == Op::Folder;
}

void CDesktopScript::Perform(CWinApp& app, const Step& step)
{
    switch (step.op)
    {
    case Op::Answer:
        CAfxQuestions::Get().PushMessageBoxAnswer(static_cast<int>(step.number));
        break;
    case Op::File:
        CAfxQuestions::Get().PushFileAnswer(step.text.c_str());
        break;
    case Op::Folder:
        CAfxQuestions::Get().PushFolderAnswer(step.text.c_str());
        break;
    case Op::Command:
        if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd())
        {
            app.m_pMainWnd->SendMessage(WM_COMMAND, static_cast<WPARAM>(step.number), 0);
        }
        break;
    case Op::Wait:
        for (long long left = step.number; left > 0 && !app.QuitReceived();)
        {
            const long long stepMs = left < kWaitStepMs ? left : kWaitStepMs;
            mClock.Advance(static_cast<std::uint64_t>(stepMs));
            left -= stepMs;
            app.PumpMessages();
        }
        break;
    case Op::Picture:
    {
        auto* main = DYNAMIC_DOWNCAST(CMDIFrameWnd, app.m_pMainWnd);
        CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
        CView* view = child ? child->GetActiveView() : nullptr;
        if (!view || !view->GetSafeHwnd())
        {
            std::fprintf(stderr, "desktop script line %d: no view to take a picture of\n", step.line);
            mStepFailed = true;
            break;
        }
        if (!view->SavePictureToPng(step.text.c_str()))
        {
            std::fprintf(stderr, "desktop script line %d: cannot take the view's picture into %s\n", step.line,
                         step.text.c_str());
            mStepFailed = true;
        }
        break;
    }
    case Op::Busy:
        break;
    case Op::Press:
    case Op::Release:
    case Op::Move:
    case Op::Wheel:
        Point(app, step);
        break;
    case Op::KeyDown:
    case Op::KeyUp:
        Key(app, step);
        break;
    case Op::Type:
        TypeText(app, step);
        break;
    case Op::Key:
        PressKeys(app, step);
        break;
    case Op::Click:
        ClickAt(app, step);
        break;
    case Op::Choose:
        Choose(app, step);
        break;
    case Op::Quit:
        if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd())
        {
            app.m_pMainWnd->SendMessage(WM_CLOSE);
        }
        else
        {
            AfxPostQuitMessage(0);
        }
        break;
    }
}

namespace
{
// Where the person points: the view of the active document window, else the main window; a child window of it
// under the point takes the pointer's messages (Point).
CWnd* PointerTarget(CWinApp& app)
{
    auto* main = DYNAMIC_DOWNCAST(CMDIFrameWnd, app.m_pMainWnd);
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    CView* view = child ? child->GetActiveView() : nullptr;
    if (view && view->GetSafeHwnd())
    {
        return view;
    }
    return app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd() ? app.m_pMainWnd : nullptr;
}
} // namespace

void CDesktopScript::Point(CWinApp& app, const Step& step)
{
    CWnd* target = PointerTarget(app);
    if (!target)
    {
        std::fprintf(stderr, "desktop script line %d: no window to point at\n", step.line);
        return;
    }
    static constexpr UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr unsigned kFlags[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    const size_t button = static_cast<size_t>(step.number < 0 || step.number > 2 ? 0 : step.number);
    UINT message = WM_MOUSEMOVE;
    if (step.op == Op::Press)
    {
        mHeldButtons |= kFlags[button];
        message = kDown[button];
    }
    else if (step.op == Op::Release)
    {
        mHeldButtons &= ~kFlags[button];
        message = kUp[button];
    }
    const unsigned flags = mHeldButtons | (mControlDown ? MK_CONTROL : 0u);
    if (step.op != Op::Wheel)
    {
        // The pointer's messages go to the window under it: a child window covering the view takes them itself,
        // with the point in its own client coordinates.
        POINT point{step.x, step.y};
        HWND under = target->GetSafeHwnd();
        for (HWND child = ::ChildWindowFromPoint(under, point);
             child != nullptr && child != under && (::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
             child = ::ChildWindowFromPoint(under, point))
        {
            ::MapWindowPoints(under, child, &point, 1);
            under = child;
        }
        if (under != target->GetSafeHwnd())
        {
            ::SendMessageA(under, message, flags, MAKELPARAM(point.x, point.y));
            return;
        }
    }
    if (step.op == Op::Wheel)
    {
        // The wheel message carries its point in screen coordinates.
        POINT point{step.x, step.y};
        target->ClientToScreen(&point);
        const auto delta = static_cast<WORD>(static_cast<short>(step.number * WHEEL_DELTA));
        target->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(flags, delta), MAKELPARAM(point.x, point.y));
        return;
    }
    target->SendMessage(message, flags, MAKELPARAM(step.x, step.y));
}

void CDesktopScript::Key(CWinApp& app, const Step& step)
{
    CWnd* target = CWnd::GetFocus();
    if (!target || !target->GetSafeHwnd())
    {
        target = PointerTarget(app);
    }
    if (!target)
    {
        std::fprintf(stderr, "desktop script line %d: no window for the key\n", step.line);
        return;
    }
    const bool down = step.op == Op::KeyDown;
    if (step.number == VK_CONTROL)
    {
        mControlDown = down;
    }
    // Repeat count 1, the scan code, the extended-key flag; a key going up was down and is now up.
    LPARAM flags = 1 | (static_cast<LPARAM>(step.scanCode) << 16) | (step.extended ? LPARAM(1) << 24 : 0);
    if (!down)
    {
        flags |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    }
    target->SendMessage(down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(step.number), flags);
}

namespace
{
// The window the person works in: the active dialog or popup, else the main window.
HWND ActiveWindow(CWinApp& app)
{
    HWND active = ::GetActiveWindow();
    if (active && ::IsWindow(active) && ::IsWindowVisible(active))
    {
        return active;
    }
    return app.m_pMainWnd ? app.m_pMainWnd->GetSafeHwnd() : nullptr;
}

// The window with the keyboard focus when it is the active window or inside it, else the active window.
HWND KeyTarget(CWinApp& app)
{
    HWND active = ActiveWindow(app);
    HWND focus = ::GetFocus();
    if (active && focus && (focus == active || ::IsChild(active, focus)))
    {
        return focus;
    }
    return active;
}

std::string WindowText(HWND hwnd)
{
    char text[256] = {};
    ::GetWindowTextA(hwnd, text, static_cast<int>(sizeof(text)));
    return text;
}

std::string ClassName(HWND hwnd)
{
    char name[64] = {};
    ::GetClassNameA(hwnd, name, static_cast<int>(sizeof(name)));
    return name;
}

// The keys right of the main block, which carry the extended-key flag.
bool IsExtendedKey(unsigned key)
{
    return key == VK_INSERT || key == VK_DELETE || key == VK_HOME || key == VK_END || key == VK_PRIOR ||
           key == VK_NEXT || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// A key going down or up, posted as the keyboard posts it; with Alt held (and no Ctrl) or for F10 it is a system key.
void PostKey(HWND target, unsigned key, bool down, bool alt, bool control)
{
    const bool system = (alt && !control) || key == VK_F1 + 9 || key == VK_MENU;
    const UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    LPARAM flags = 1 | (IsExtendedKey(key) ? LPARAM(1) << 24 : 0) | (alt ? LPARAM(1) << 29 : 0);
    if (!down)
    {
        flags |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    }
    ::PostMessageA(target, message, key, flags);
}

// The window under a client point of `root`, and the point in its own client coordinates.
HWND WindowUnder(HWND root, POINT& point)
{
    HWND under = root;
    for (HWND child = ::ChildWindowFromPoint(under, point);
         child != nullptr && child != under && ::IsWindowVisible(child); child = ::ChildWindowFromPoint(under, point))
    {
        ::MapWindowPoints(under, child, &point, 1);
        under = child;
    }
    return under;
}

// The first control of that id among all windows inside `root`, visible ones first (breadth first).
HWND FindControl(HWND root, int id)
{
    std::vector<HWND> level{root};
    HWND hidden = nullptr;
    while (!level.empty())
    {
        std::vector<HWND> next;
        for (HWND parent : level)
        {
            for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            {
                if (::GetDlgCtrlID(child) == id)
                {
                    if (::IsWindowVisible(child))
                    {
                        return child;
                    }
                    hidden = hidden ? hidden : child;
                }
                next.push_back(child);
            }
        }
        level.swap(next);
    }
    return hidden;
}
} // namespace

void CDesktopScript::Fail(const Step& step, const std::string& why)
{
    std::fprintf(stderr, "desktop script line %d (%s): %s\n", step.line, step.source.c_str(), why.c_str());
    mStepFailed = true;
}

void CDesktopScript::Pump(CWinApp& app)
{
    if (mDialogDepth > 0)
    {
        while (PumpModalMessage(&app) == ModalPumpResult::Dispatched)
        {
        }
    }
    else
    {
        app.PumpMessages();
    }
}

HWND CDesktopScript::FindStepControl(const Step& step)
{
    HWND active = mApp ? ActiveWindow(*mApp) : nullptr;
    if (!active)
    {
        Fail(step, "no window is open");
        return nullptr;
    }
    HWND control = FindControl(active, static_cast<int>(step.control));
    if (!control)
    {
        Fail(step, "no control " + step.controlName + " in the active window \"" + WindowText(active) + "\"");
        return nullptr;
    }
    if (!::IsWindowVisible(control))
    {
        Fail(step, "control " + step.controlName + " is hidden");
        return nullptr;
    }
    if (!::IsWindowEnabled(control))
    {
        Fail(step, "control " + step.controlName + " is disabled");
        return nullptr;
    }
    return control;
}

void CDesktopScript::TypeText(CWinApp& app, const Step& step)
{
    HWND target = nullptr;
    if (step.control >= 0)
    {
        target = FindStepControl(step);
        if (!target)
        {
            return;
        }
        // The focus goes into the field, which then holds what it had selected, as when the person tabs to it.
        // The field the focus leaves may take it back (a question about its value, then the focus returns to it):
        // the person then puts the focus into the field once more.
        auto focused = [target] { return ::GetFocus() == target || ::IsChild(target, ::GetFocus()); };
        for (int attempt = 0; attempt < 2 && !focused(); ++attempt)
        {
            ::SetFocus(target);
            Pump(app);
            if (!::IsWindow(target))
            {
                Fail(step, "control " + step.controlName + " went away");
                return;
            }
        }
        if (!focused())
        {
            Fail(step, "control " + step.controlName + " does not keep the focus");
            return;
        }
        if (ClassName(target) == WC_EDIT)
        {
            ::SendMessageA(target, EM_SETSEL, 0, -1);
        }
    }
    else
    {
        target = KeyTarget(app);
        if (!target)
        {
            Fail(step, "no window for the text");
            return;
        }
    }
    std::vector<unsigned> points;
    DecodeUtf8(step.text, &points);
    for (unsigned point : points)
    {
        ::PostMessageA(target, WM_CHAR, point, 1);
    }
    if (points.empty())
    {
        PostKey(target, VK_DELETE, true, false, false);
        PostKey(target, VK_DELETE, false, false, false);
    }
    Pump(app);
}

void CDesktopScript::PressKeys(CWinApp& app, const Step& step)
{
    for (const KeyStroke& stroke : step.keys)
    {
        // Each key goes where the focus is now: the key before may have moved it or closed a dialog.
        HWND target = KeyTarget(app);
        if (!target)
        {
            Fail(step, "no window for the keys");
            return;
        }
        const std::pair<bool, unsigned> modifiers[] = {
            {stroke.control, VK_CONTROL}, {stroke.shift, VK_SHIFT}, {stroke.alt, VK_MENU}};
        for (const auto& [held, key] : modifiers)
        {
            if (held)
            {
                KesWin32::SetKeyDown(static_cast<int>(key), true);
                PostKey(target, key, true, stroke.alt, stroke.control);
            }
        }
        KesWin32::SetKeyDown(static_cast<int>(stroke.key), true);
        PostKey(target, stroke.key, true, stroke.alt, stroke.control);
        Pump(app);
        target = KeyTarget(app);
        KesWin32::SetKeyDown(static_cast<int>(stroke.key), false);
        if (target)
        {
            PostKey(target, stroke.key, false, stroke.alt, stroke.control);
        }
        for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        {
            if (it->first)
            {
                KesWin32::SetKeyDown(static_cast<int>(it->second), false);
                if (target)
                {
                    PostKey(target, it->second, false, it->second == VK_MENU, stroke.control);
                }
            }
        }
        Pump(app);
    }
}

void CDesktopScript::ClickAt(CWinApp& app, const Step& step)
{
    HWND target = nullptr;
    POINT point{step.x, step.y};
    if (step.control >= 0)
    {
        target = FindStepControl(step);
        if (!target)
        {
            return;
        }
        RECT client{};
        ::GetClientRect(target, &client);
        point = POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    }
    else
    {
        HWND active = ActiveWindow(app);
        if (!active)
        {
            Fail(step, "no window to click in");
            return;
        }
        target = WindowUnder(active, point);
        if (!::IsWindowEnabled(target))
        {
            // A disabled window takes no clicks.
            return;
        }
    }
    POINT screen = point;
    ::ClientToScreen(target, &screen);
    ::SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(point.x, point.y);
    const WPARAM control = mControlDown ? MK_CONTROL : 0;
    ::PostMessageA(target, WM_MOUSEMOVE, control, at);
    ::PostMessageA(target, WM_LBUTTONDOWN, control | MK_LBUTTON, at);
    ::PostMessageA(target, WM_LBUTTONUP, control, at);
    Pump(app);
}

void CDesktopScript::Choose(CWinApp& app, const Step& step)
{
    HWND target = FindStepControl(step);
    if (!target)
    {
        return;
    }
    if (ClassName(target) != WC_COMBOBOX)
    {
        Fail(step, "control " + step.controlName + " is no combo box");
        return;
    }
    const auto index = static_cast<int>(::SendMessageA(target, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                       reinterpret_cast<LPARAM>(step.text.c_str())));
    if (index == CB_ERR)
    {
        Fail(step, "combo box " + step.controlName + " has no item \"" + step.text + "\"");
        return;
    }
    // In a closed list Home goes to the first item and Down to the next one.
    ::SetFocus(target);
    for (int k = -1; k < index; ++k)
    {
        const unsigned key = k < 0 ? VK_HOME : VK_DOWN;
        PostKey(target, key, true, false, false);
        PostKey(target, key, false, false, false);
    }
    Pump(app);
    if (::IsWindow(target) && static_cast<int>(::SendMessageA(target, CB_GETCURSEL, 0, 0)) != index)
    {
        Fail(step, "combo box " + step.controlName + " did not take the item \"" + step.text + "\"");
    }
}

void CDesktopScript::Arm()
{
    if (mArmed)
    {
        return;
    }
    mArmed = true;
    const std::weak_ptr<CDesktopScript*> alive = mAlive;
    CAfxQuestions::Get().PushDialogScript(0,
                                          [alive](CDialog& dialog)
                                          {
                                              if (const auto self = alive.lock())
                                              {
                                                  (*self)->mArmed = false;
                                                  (*self)->RunInDialog(dialog);
                                              }
                                          });
}

void CDesktopScript::Disarm()
{
    if (mArmed)
    {
        CAfxQuestions::DialogScript unused;
        CAfxQuestions::Get().TakeDialogScript(0, unused);
        mArmed = false;
    }
}

void CDesktopScript::Take(CWinApp& app, const Step& step)
{
    Arm();
    Perform(app, step);
    // Inside a long operation the operation's own loop takes the messages.
    if (!mInBusyTurn)
    {
        Pump(app);
    }
    Disarm();
}

void CDesktopScript::RunInDialog(CDialog& dialog)
{
    if (!mApp)
    {
        return;
    }
    CWinApp& app = *mApp;
    // A property sheet gives its script the active page; the sheet runs the loop.
    auto* page = DYNAMIC_DOWNCAST(CPropertyPage, &dialog);
    CWnd* parent = page ? page->GetParent() : nullptr;
    auto* sheet = parent ? DYNAMIC_DOWNCAST(CPropertySheet, parent) : nullptr;
    auto continues = [&] { return page ? sheet && sheet->ContinueModal() : dialog.ContinueModal() != FALSE; };
    ++mDialogDepth;
    while (mNext < mSteps.size() && continues() && !app.QuitReceived())
    {
        const Step& step = mSteps[mNext];
        if (step.op == Op::Quit)
        {
            break;
        }
        ++mNext;
        Take(app, step);
    }
    --mDialogDepth;
}

void CDesktopScript::OnBusyTurn(void* context)
{
    auto* self = static_cast<CDesktopScript*>(context);
    // A long operation started by a step taken here only lets time pass; the steps stay in order.
    if (self->mInBusyTurn || !self->mApp || self->mNext >= self->mSteps.size() ||
        self->mSteps[self->mNext].op == Op::Busy || self->mSteps[self->mNext].op == Op::Quit)
    {
        self->mClock.Advance(kBusyTurnMs);
        return;
    }
    self->mInBusyTurn = true;
    self->Take(*self->mApp, self->mSteps[self->mNext++]);
    self->mInBusyTurn = false;
}

int CDesktopScript::Run(CWinApp& app)
{
    KesWin32::SetClock(&mClock);
    KesWin32::SetBusyTurnHook(&CDesktopScript::OnBusyTurn, this);
    mApp = &app;
    mNext = 0;
    mStepFailed = false;
    size_t& next = mNext;
    while (next < mSteps.size() && IsAnswer(mSteps[next]))
    {
        Perform(app, mSteps[next++]);
    }
    int code = 0;
    if (!app.InitInstance())
    {
        code = app.ExitInstance();
        KesWin32::SetBusyTurnHook(nullptr, nullptr);
        KesWin32::SetClock(nullptr);
        return code;
    }
    app.PumpMessages();
    bool closedAtEnd = false;
    while (!app.QuitReceived())
    {
        if (next < mSteps.size())
        {
            Take(app, mSteps[next++]);
        }
        else if (!closedAtEnd)
        {
            closedAtEnd = true;
            Perform(app, Step{});
        }
        else
        {
            // The person closed the window, but something (a refused close) kept the program running.
            std::fprintf(stderr, "desktop script: the program did not end after the script\n");
            if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd())
            {
                app.m_pMainWnd->DestroyWindow();
            }
            AfxPostQuitMessage(1);
        }
        app.PumpMessages();
    }
    code = app.ExitInstance();
    KesWin32::SetBusyTurnHook(nullptr, nullptr);
    KesWin32::SetClock(nullptr);
    mApp = nullptr;
    return code == 0 && mStepFailed ? kScriptFailed : code;
}

int RunScriptFromEnvironment(CWinApp& app, const CDesktopScript::CommandNames* names)
{
    const char* path = std::getenv(CDesktopScript::kEnvironmentVariable);
    if (!path || !*path)
    {
        return -1;
    }
    CDesktopScript script;
    script.SetCommandNames(names);
    std::string error;
    if (!script.Load(path, &error))
    {
        std::fprintf(stderr, "desktop script %s: %s\n", path, error.c_str());
        return CDesktopScript::kScriptFailed;
    }
    return script.Run(app);
}
} // namespace KesDesktop
