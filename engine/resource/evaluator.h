// Evaluates expression texts such as "Vesk::Math::Sin(angle * DEG_TO_RAD) * 2" against named values and hands
// back the result as a text. Each attribute list owns at most one evaluator and feeds it its parameter sets and
// itself as read-only sources. Every text that parses is kept with its tree and reused when it comes again.
//
// One evaluator serves one thread at a time. The built-in functions and constants are shared read-only; the
// random functions share one generator without a lock, so they must not run on two threads at once.
#pragma once

#include "engine/base/i_evaluator.h"
#include "engine/base/map.h"
#include "engine/resource/evaluator_expression.h"

namespace Vesk::Util
{
class Evaluator : public IEvaluator
{
public:
    // Makes attribute lists create evaluators of this class. Called once at start-up, before any list evaluates
    // an expression.
    static void Install();

    Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;
    ~Evaluator() override;

    Bool AddConstants(const IAttributes* attributes) override;
    Bool AddVariables(IAttributes* attributes) override;
    Bool Invalidate() override;
    // A text that does not parse is reported ("Expression error: ...") on every call; a failed evaluation is
    // not reported here.
    Bool Evaluate(const String& expression, String& result) override;

    SInt32 GetNumberOfCachedExpressions() const { return mCache.GetCount(); }

private:
    Array<EvaluatorVariables*> mConstants;
    Array<EvaluatorVariables*> mVariables;
    Map<String, EvaluatorExpression*> mCache;
    Bool mInvalidated = false;
};
} // namespace Vesk::Util
