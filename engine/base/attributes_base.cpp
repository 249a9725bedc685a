#include "engine/base/attributes_base.h"

#include "engine/base/attribute_report.h"
#include "engine/base/error_output.h"
#include "engine/base/i_evaluator.h"

#include <atomic>

namespace Vesk
{
IAttributes::~IAttributes() = default;

namespace Util
{
IEvaluator::~IEvaluator() = default;

namespace
{
std::atomic<AttributesBase::EvaluatorCreator> gEvaluatorCreator{nullptr};

// Expansion depth of the current thread: inner braces and values that name attributes whose values hold braces
// again both pass through the expansion, so this one count bounds every kind of nesting.
thread_local SInt32 tExpansionDepth = 0;
// Failed expansions of the current thread. An expression may still be answered after an inner expansion failed
// (the evaluator knows the attribute names as constants and gives their raw text), so the outer expansion compares
// this count to learn that a failure happened inside it.
thread_local UInt32 tExpansionFailures = 0;
// What the outermost expansion of the current thread has done so far, nested expansions included: values that
// name other values several times each (a = "{b}{b}", b = "{c}{c}", ...) would otherwise double the work and the
// text at every level, which the depth limit alone does not stop.
// One expansion evaluates at most this many braced parts and produces at most this many bytes, nested ones
// included; beyond that it fails instead of growing on.
constexpr SInt32 kMaxExpandedParts = 16384;
constexpr SInt32 kMaxExpandedBytes = 64 << 20;
thread_local SInt32 tExpansionParts = 0;
thread_local SInt64 tExpansionBytes = 0;
thread_local Bool tExpansionOverBudget = false;

class DepthScope
{
public:
    DepthScope() { ++tExpansionDepth; }
    ~DepthScope() { --tExpansionDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

void SetFailed(Result& report, const String& text)
{
    report.Add(kParsingError, "Failed to evaluate expression '%s'", text.Begin());
}

void SetFailed(Bool& failed, const String&)
{
    failed = true;
}
} // namespace

void AttributesBase::SetEvaluatorCreator(EvaluatorCreator creator)
{
    gEvaluatorCreator.store(creator);
}

AttributesBase::EvaluatorCreator AttributesBase::GetEvaluatorCreator()
{
    return gEvaluatorCreator.load();
}

AttributesBase::~AttributesBase()
{
    delete mEvaluator;
}

void AttributesBase::InvalidateEvaluator() const
{
    if (mEvaluator != nullptr)
    {
        mEvaluator->Invalidate();
    }
}

template <typename Form> Bool AttributesBase::EvaluateIn(const Char* expression, String& result, Form& form) const
{
    const String text = String(expression != nullptr ? expression : "").Trim();
    String value;
    if (GetValue(text.Begin(), this, value, form))
    {
        result = value;
        return true;
    }
    if (mEvaluator == nullptr)
    {
        const EvaluatorCreator creator = GetEvaluatorCreator();
        mEvaluator = creator != nullptr ? creator() : nullptr;
        if (mEvaluator != nullptr)
        {
            for (UInt32 i = 0; i < GetNumberOfParameters(); ++i)
            {
                mEvaluator->AddConstants(GetParameters(i));
            }
            mEvaluator->AddConstants(this);
        }
    }
    if (mEvaluator == nullptr || !mEvaluator->Evaluate(text, result))
    {
        SetFailed(form, text);
        return false;
    }
    return true;
}

Bool AttributesBase::Evaluate(const Char* expression, String& result, Result& report) const
{
    return EvaluateIn(expression, result, report);
}

Bool AttributesBase::Evaluate(const Char* expression, String& result, Bool& failed) const
{
    return EvaluateIn(expression, result, failed);
}

template <typename Form>
Bool AttributesBase::ExpandIn(const IAttributes* parameters, String& value, Form& form, const Char* signature) const
{
    SInt32 open = value.FindChar('{', 0);
    if (parameters == nullptr || open < 0)
    {
        return true;
    }
    const AttributeReport report(form, signature, __LINE__);
    if (tExpansionDepth == 0)
    {
        tExpansionParts = 0;
        tExpansionBytes = 0;
        tExpansionOverBudget = false;
    }
    if (tExpansionOverBudget)
    {
        // Reported once, where the budget ran out.
        ++tExpansionFailures;
        return false;
    }
    if (tExpansionDepth >= kMaxNestingDepth)
    {
        report.Error(kParsingError, "Expressions nested deeper than %d levels in value \"%s\"", kMaxNestingDepth,
                     value.Begin());
        ++tExpansionFailures;
        return false;
    }
    const DepthScope depth;
    const SInt32 length = value.GetLength();
    const Char* chars = value.Begin();
    String output;
    SInt32 copied = 0;
    // Counts what this expansion adds to the budget of the outermost one; false (reported) when it runs out.
    const auto spend = [&](SInt32 parts, SInt64 bytes)
    {
        tExpansionParts += parts;
        tExpansionBytes += bytes;
        if (tExpansionParts <= kMaxExpandedParts && tExpansionBytes <= kMaxExpandedBytes)
        {
            return true;
        }
        report.Error(kParsingError, "Expressions in value \"%s\" expand beyond %d parts or %d bytes", chars,
                     kMaxExpandedParts, kMaxExpandedBytes);
        tExpansionOverBudget = true;
        ++tExpansionFailures;
        return false;
    };
    while (open >= 0)
    {
        if (!spend(1, open - copied))
        {
            return false;
        }
        output.Append(chars + copied, open - copied);
        SInt32 count = 0;
        SInt32 close = -1;
        for (SInt32 i = open + 1; i < length && close < 0; ++i)
        {
            if (chars[i] == '{')
            {
                ++count;
            }
            else if (chars[i] == '}' && --count < 0)
            {
                close = i;
            }
        }
        if (close < 0)
        {
            report.Error(kParsingError, "Mismatched braces in value \"%s\"", chars);
            ++tExpansionFailures;
            return false;
        }
        String expression = value.Mid(open + 1, close - open - 1);
        if (!ExpandIn(parameters, expression, form, signature))
        {
            return false;
        }
        String evaluated;
        const UInt32 failuresBefore = tExpansionFailures;
        const Bool answered = parameters->Evaluate(expression.Begin(), evaluated, form);
        if (tExpansionFailures != failuresBefore)
        {
            // Reported where it happened; the text the evaluator may have found instead is not the expansion.
            return false;
        }
        if (!answered)
        {
            report.Error(kParsingError, "Failed to evaluate \"%s\" in expression \"%s\".", expression.Begin(), chars);
            ++tExpansionFailures;
            return false;
        }
        if (!spend(0, evaluated.GetLength()))
        {
            return false;
        }
        output.Append(evaluated);
        copied = close + 1;
        open = value.FindChar('{', copied);
    }
    if (!spend(0, length - copied))
    {
        return false;
    }
    output.Append(chars + copied, length - copied);
    value = output;
    return true;
}

Bool AttributesBase::EvaluateParameters(const IAttributes* parameters, String& value, Bool& failed) const
{
    return ExpandIn(parameters, value, failed, __PRETTY_FUNCTION__);
}

Bool AttributesBase::EvaluateParameters(const IAttributes* parameters, String& value, Result& report) const
{
    return ExpandIn(parameters, value, report, __PRETTY_FUNCTION__);
}

#define VESK_DEFINE_SINGLE(Name, ByIndex, Type, Form)                                                                  \
    Bool AttributesBase::Name(const Char* name, const IAttributes* parameters, Type& value, Form& report) const        \
    {                                                                                                                  \
        const SInt32 index = FindAttribute(name);                                                                      \
        return index >= 0 && ByIndex(static_cast<UInt32>(index), parameters, value, report);                           \
    }
#define VESK_DEFINE_LIST(Name, ByIndex, Type, Form)                                                                    \
    Bool AttributesBase::Name(const Char* name, const IAttributes* parameters, Array<Type>& values, Form& report,      \
                              Bool clear) const                                                                        \
    {                                                                                                                  \
        const SInt32 index = FindAttribute(name);                                                                      \
        return index >= 0 && ByIndex(static_cast<UInt32>(index), parameters, values, report, clear);                   \
    }
VESK_ATTRIBUTE_SINGLE_GETTERS(VESK_DEFINE_SINGLE)
VESK_ATTRIBUTE_LIST_GETTERS(VESK_DEFINE_LIST)
#undef VESK_DEFINE_SINGLE
#undef VESK_DEFINE_LIST
} // namespace Util
} // namespace Vesk
