// The expression evaluator as an attribute list sees it. Attribute lists live in the engine foundation, while
// the expression language is part of the resource layer above it; a list therefore reaches its evaluator through
// this interface and makes one with the creator that the resource layer installs
// (AttributesBase::SetEvaluatorCreator). Without an installed creator, expressions other than plain attribute
// names cannot be evaluated.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;

namespace Util
{
class IEvaluator
{
public:
    virtual ~IEvaluator();

    // Read-only sources of named values; the list must outlive the evaluator.
    virtual Bool AddConstants(const IAttributes* attributes) = 0;
    // Writable sources: values changed by expressions are written back to the list.
    virtual Bool AddVariables(IAttributes* attributes) = 0;
    // The values behind the sources changed; they are re-read before the next evaluation.
    virtual Bool Invalidate() = 0;
    // On success the result holds the text of the value of the last statement.
    virtual Bool Evaluate(const String& expression, String& result) = 0;
};
} // namespace Util
} // namespace Vesk
