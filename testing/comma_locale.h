// A locale that writes the decimal comma (German first, as the program runs for most of its users once started)
// set for one category (the numeric one unless asked otherwise) for the life of the object; the previous one comes
// back afterwards. Tests of text that a program or a file must read back check with it that numbers keep their '.'.
#pragma once

#include <clocale>
#include <string>

namespace TestSupport
{
class CommaLocale
{
public:
    explicit CommaLocale(int category = LC_NUMERIC) : mCategory(category), mPrevious(std::setlocale(category, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        {
            if (std::setlocale(category, name) != nullptr)
            {
                mActive = true;
                return;
            }
        }
    }
    ~CommaLocale() { std::setlocale(mCategory, mPrevious.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when the machine has no such locale: the test then has nothing to show and skips.
    bool Active() const { return mActive; }

private:
    int mCategory;
    std::string mPrevious;
    bool mActive = false;
};
} // namespace TestSupport
