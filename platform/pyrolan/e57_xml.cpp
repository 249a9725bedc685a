#include "platform/pyrolan/e57_xml.h"

#include <expat.h>

namespace Pyrolan
{
namespace
{
struct ParseState
{
    XML_Parser parser = nullptr;
    std::unique_ptr<E57Element> root;
    std::vector<E57Element*> open;
    int elements = 0;
    std::string error;

    void Stop(const std::string& reason)
    {
        if (error.empty())
        {
            error = reason;
        }
        XML_StopParser(parser, XML_FALSE);
    }
};

void OnStart(void* userData, const XML_Char* name, const XML_Char** attributes)
{
    auto* state = static_cast<ParseState*>(userData);
    if (static_cast<int>(state->open.size()) >= E57Xml::kMaxDepth)
    {
        state->Stop("the XML section is nested too deeply");
        return;
    }
    if (++state->elements > E57Xml::kMaxElements)
    {
        state->Stop("the XML section has too many elements");
        return;
    }
    auto element = std::make_unique<E57Element>();
    element->name = name;
    for (int i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2)
    {
        element->attributes[attributes[i]] = attributes[i + 1];
    }
    E57Element* raw = element.get();
    if (state->open.empty())
    {
        state->root = std::move(element);
    }
    else
    {
        state->open.back()->children.push_back(std::move(element));
    }
    state->open.push_back(raw);
}

void OnEnd(void* userData, const XML_Char*)
{
    auto* state = static_cast<ParseState*>(userData);
    if (!state->open.empty())
    {
        state->open.pop_back();
    }
}

void OnText(void* userData, const XML_Char* text, int length)
{
    auto* state = static_cast<ParseState*>(userData);
    if (!state->open.empty())
    {
        state->open.back()->text.append(text, static_cast<std::size_t>(length));
    }
}
} // namespace

const E57Element* E57Element::Child(const std::string& childName) const
{
    for (const auto& child : children)
    {
        if (child->name == childName)
        {
            return child.get();
        }
    }
    return nullptr;
}

std::string E57Element::Attribute(const std::string& key, const std::string& fallback) const
{
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second : fallback;
}

std::unique_ptr<E57Element> E57Xml::Parse(const char* text, std::size_t length, std::string& error)
{
    ParseState state;
    state.parser = XML_ParserCreate(nullptr);
    if (state.parser == nullptr)
    {
        error = "out of memory";
        return nullptr;
    }
    XML_SetUserData(state.parser, &state);
    XML_SetElementHandler(state.parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(state.parser, OnText);
    // Fed in pieces because expat takes an int length.
    constexpr std::size_t kPiece = 1 << 20;
    bool ok = true;
    std::size_t done = 0;
    do
    {
        const std::size_t piece = length - done < kPiece ? length - done : kPiece;
        const bool last = done + piece == length;
        ok =
            XML_Parse(state.parser, text + done, static_cast<int>(piece), last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
        done += piece;
    } while (ok && done < length);
    if (!ok && state.error.empty())
    {
        state.error = std::string("XML error: ") + XML_ErrorString(XML_GetErrorCode(state.parser));
    }
    XML_ParserFree(state.parser);
    if (!ok || state.root == nullptr)
    {
        error = state.error.empty() ? "the XML section is empty" : state.error;
        return nullptr;
    }
    return std::move(state.root);
}
} // namespace Pyrolan
