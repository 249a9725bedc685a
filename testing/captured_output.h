// What an action prints on the standard error or output stream, for tests of the one-line reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TestSupport
{
inline std::string PrintedToStderr(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

inline std::string PrintedToStdout(const std::function<void()>& action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
} // namespace TestSupport
