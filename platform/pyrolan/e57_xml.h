// The XML section of an E57 file as a small element tree, parsed with expat. The tree is bounded: at most 64
// levels deep and 65536 elements, so a hostile description cannot exhaust the stack or memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pyrolan
{
struct E57Element
{
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<std::unique_ptr<E57Element>> children;

    // The first child of that name, or null.
    const E57Element* Child(const std::string& childName) const;
    // The attribute's value, or the fallback when it is missing.
    std::string Attribute(const std::string& key, const std::string& fallback = std::string()) const;
};

class E57Xml
{
public:
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxElements = 65536;

    // The root element, or null with a reason in `error`.
    static std::unique_ptr<E57Element> Parse(const char* text, std::size_t length, std::string& error);
};
} // namespace Pyrolan
