#include "testing/desktop/questions.h"

#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

namespace TestSupport
{
void ResetQuestions()
{
    CAfxQuestions::Get().Clear(); // every queue, the records and the window layer's message box answers
    KesWin32::TakeMessageBoxes();
}

std::vector<std::string> TakeMessageBoxTexts()
{
    std::vector<std::string> texts;
    for (const auto& box : KesWin32::TakeMessageBoxes())
    {
        texts.push_back(box.text);
    }
    return texts;
}

ScopedDesktopClock::ScopedDesktopClock(std::uint64_t startMs) : mClock(startMs)
{
    KesWin32::SetClock(&mClock);
}

ScopedDesktopClock::~ScopedDesktopClock()
{
    KesWin32::SetClock(nullptr);
}
} // namespace TestSupport
