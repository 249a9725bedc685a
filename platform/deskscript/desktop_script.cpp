#include "platform/deskscript/desktop_script.h"

#include "platform/mfc/afx.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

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
        Step step{Op::Quit, 0, std::string(), lineNumber};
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
        else if (word == "quit" && rest.empty())
        {
            step.op = Op::Quit;
        }
        else
        {
            return fail("unknown step '" + line + "'");
        }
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
    self->Perform(*self->mApp, self->mSteps[self->mNext++]);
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
            Perform(app, mSteps[next++]);
        }
        else if (!closedAtEnd)
        {
            closedAtEnd = true;
            Perform(app, Step{Op::Quit, 0, std::string(), 0});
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
