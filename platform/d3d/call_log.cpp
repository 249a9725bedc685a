#include "platform/d3d/call_log.h"

#include <cstdio>

namespace D3dLayer
{
std::string Call::Text() const
{
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        text += (i == 0 ? "" : ", ") + std::to_string(args[i]);
    }
    text += ")";
    if (result != 0)
    {
        char code[24];
        std::snprintf(code, sizeof(code), " -> 0x%08x", static_cast<unsigned>(result));
        text += code;
    }
    return text;
}

HRESULT CallLog::TakeFailure(const char* name)
{
    for (auto it = failures.begin(); it != failures.end(); ++it)
    {
        if (it->first == name)
        {
            const HRESULT result = it->second;
            failures.erase(it);
            return result;
        }
    }
    return 0;
}

Call& CallLog::Record(const char* name, HRESULT result, std::vector<std::int64_t> args, std::vector<float> floats)
{
    calls.push_back(Call{name, std::move(args), std::move(floats), result});
    if (observer)
    {
        observer(calls.back());
    }
    return calls.back();
}

std::vector<std::string> CallLog::Texts() const
{
    std::vector<std::string> texts;
    texts.reserve(calls.size());
    for (const Call& call : calls)
    {
        texts.push_back(call.Text());
    }
    return texts;
}
} // namespace D3dLayer
