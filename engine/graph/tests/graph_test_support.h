// What the scene-graph base tests share beyond the environment (graph_environment.h): capturing printed lines,
// attribute lists and descriptions.
#pragma once

#include "engine/graph/tests/graph_environment.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vesk::Graph::Testing
{
using ::TestSupport::PrintedToStderr;
using ::TestSupport::PrintedToStdout;

// The message parts of printed failure lines (what follows "line <n>: "), in order.
inline std::vector<std::string> Messages(const std::string& printed)
{
    std::vector<std::string> messages;
    size_t start = 0;
    while (start < printed.size())
    {
        size_t end = printed.find('\n', start);
        end = end == std::string::npos ? printed.size() : end;
        const std::string line = printed.substr(start, end - start);
        const size_t marker = line.find(": ");
        messages.push_back(marker == std::string::npos ? line : line.substr(marker + 2));
        start = end + 1;
    }
    return messages;
}

} // namespace Vesk::Graph::Testing
