// Builds a graph from an arbitrary description through the graph factory, attaches and initialises it under the
// graph root, runs one frame of passes (input, logic, output and their finish steps) and takes it down again.
//
// The bytes are read as lines; each line is one element: as many leading blanks as its depth, the class name, then
// attribute pairs "name=value" separated by blanks. An element deeper than the one before becomes its child;
// descriptions are only ever bounded by the factory's own limits.
#include "engine/base/standard_error_output.h"
#include "engine/graph/tests/graph_environment.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Graph;
using namespace Vesk::Graph::Testing;

std::unique_ptr<DescribedElement> ParseLine(const std::string& line, size_t& depth)
{
    depth = line.find_first_not_of(' ');
    if (depth == std::string::npos)
    {
        return nullptr;
    }
    std::vector<std::string> words;
    size_t start = depth;
    while (start < line.size())
    {
        size_t end = line.find(' ', start);
        end = end == std::string::npos ? line.size() : end;
        if (end > start)
        {
            words.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    // The pairs are copied into the attribute list; the texts only need to live until then.
    std::vector<std::string> texts;
    texts.reserve(2 * words.size());
    for (size_t i = 1; i < words.size(); ++i)
    {
        const size_t equals = words[i].find('=');
        texts.push_back(words[i].substr(0, equals));
        texts.push_back(equals == std::string::npos ? std::string() : words[i].substr(equals + 1));
    }
    std::vector<const Char*> pairs;
    for (const std::string& text : texts)
    {
        pairs.push_back(text.c_str());
    }
    return std::make_unique<DescribedElement>(words[0].c_str(), pairs);
}
} // namespace

// Bad input is what the target feeds on: the engine's error line for each would fill the run's output.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Vesk::System::SetStandardErrorOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static GraphEnvironment* environment = new GraphEnvironment();
    // The recording controllers' step list serves the tests that read it; here it would only grow from input to input.
    gSteps.clear();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    std::unique_ptr<DescribedElement> top;
    std::vector<std::pair<size_t, DescribedElement*>> open;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        size_t depth = 0;
        std::unique_ptr<DescribedElement> element = ParseLine(text.substr(start, end - start), depth);
        start = end + 1;
        if (element == nullptr)
        {
            continue;
        }
        while (!open.empty() && open.back().first >= depth)
        {
            open.pop_back();
        }
        DescribedElement* raw = element.get();
        if (open.empty())
        {
            if (top != nullptr)
            {
                break;
            }
            top = std::move(element);
        }
        else
        {
            open.back().second->Add(std::move(element));
        }
        open.emplace_back(depth, raw);
    }
    if (top == nullptr)
    {
        return 0;
    }
    const DescribedGraph graph(std::move(top));
    INode* node = environment->mFactory->CreateGraph(&graph, nullptr);
    if (node == nullptr)
    {
        return 0;
    }
    Core::GraphRoot& root = *environment->mRoot;
    if (root.InitGraph(node, root.GetRootNode(), -1, false))
    {
        environment->RunFrame();
    }
    if (node->GetNumberOfParents() != 0)
    {
        root.DeInitGraph(node, false);
    }
    root.DestroyGraph(node);
    return 0;
}
