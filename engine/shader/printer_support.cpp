#include "engine/shader/printer_support.h"

#include <cmath>
#include <cstdio>

namespace Vesk::ShaderKit
{
const std::string& NameTable::Name(const Variable* variable)
{
    auto found = mNames.find(variable);
    if (found != mNames.end())
        return found->second;
    std::string name;
    switch (variable->mode)
    {
    case VariableMode::Temporary:
        name = "tmpvar_" + std::to_string(++mCounter);
        break;
    case VariableMode::Auto:
    case VariableMode::FunctionIn:
    case VariableMode::FunctionOut:
    case VariableMode::FunctionInout:
    case VariableMode::ConstIn:
        name = variable->name + "_" + std::to_string(++mCounter);
        break;
    default:
        name = variable->name;
        break;
    }
    return mNames.emplace(variable, std::move(name)).first->second;
}

std::string FormatFloat(float value)
{
    if (std::isinf(value))
        return value > 0 ? "(1.0/0.0)" : "(-1.0/0.0)";
    if (std::isnan(value))
        return "(0.0/0.0)";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    size_t exponent = text.find('e');
    if (exponent != std::string::npos && exponent + 2 < text.size() && text[exponent + 2] == '0' &&
        exponent + 3 < text.size())
        text.erase(exponent + 2, 1);
    if (text.find('.') == std::string::npos && text.find('e') == std::string::npos)
        text += ".0";
    return text;
}

void Indent(std::string& out, int level)
{
    out.append(static_cast<size_t>(level) * 2, ' ');
}
} // namespace Vesk::ShaderKit
