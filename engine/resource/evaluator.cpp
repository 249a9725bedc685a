#include "engine/resource/evaluator.h"

#include "engine/base/attributes_base.h"
#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"

namespace Vesk::Util
{
namespace
{
IEvaluator* CreateEvaluator()
{
    return new Evaluator;
}

// The text as it is parsed and cached: without surrounding blanks and ended by ';'.
String Prepare(const String& expression)
{
    String text = expression.Trim();
    if (text.GetLength() > 0 && text[text.GetLength() - 1] != ';')
    {
        text += ';';
    }
    return text;
}
} // namespace

void Evaluator::Install()
{
    AttributesBase::SetEvaluatorCreator(CreateEvaluator);
}

Evaluator::Evaluator() = default;

Evaluator::~Evaluator()
{
    for (EvaluatorExpression* expression : mCache.GetValues())
    {
        delete expression;
    }
    for (EvaluatorVariables* set : mConstants)
    {
        delete set;
    }
    for (EvaluatorVariables* set : mVariables)
    {
        delete set;
    }
}

Bool Evaluator::AddConstants(const IAttributes* attributes)
{
    mConstants.Add(new EvaluatorVariables(attributes));
    return true;
}

Bool Evaluator::AddVariables(IAttributes* attributes)
{
    mVariables.Add(new EvaluatorVariables(attributes));
    return true;
}

Bool Evaluator::Invalidate()
{
    mInvalidated = true;
    return true;
}

Bool Evaluator::Evaluate(const String& expression, String& result)
{
    const String text = Prepare(expression);
    EvaluatorExpression* parsed = nullptr;
    const SInt32 cached = mCache.Find(text);
    if (cached >= 0)
    {
        parsed = mCache.GetValue(cached);
    }
    else
    {
        auto* created = new EvaluatorExpression;
        created->AddFunctions(&EvaluatorFunctions::GetBuiltIns());
        created->AddConstants(const_cast<EvaluatorVariables*>(&EvaluatorVariables::GetBuiltInConstants()));
        for (SInt32 i = mConstants.GetCount() - 1; i >= 0; --i)
        {
            created->AddConstants(mConstants[i]);
        }
        for (SInt32 i = mVariables.GetCount() - 1; i >= 0; --i)
        {
            created->AddVariables(mVariables[i]);
        }
        if (!created->Parse(text))
        {
            String message(EvaluatorExpression::GetErrorMessage(created->GetErrorCode()));
            const String errorText = created->GetErrorText(text);
            if (errorText.GetLength() > 0)
            {
                message = message + " \"" + errorText + "\"";
            }
            if (created->GetErrorPosition() >= 0)
            {
                message = message + " at position: " + String(SInt32ToString(created->GetErrorPosition()));
            }
            VESK_PRINT_ERROR("Expression error: %s.", message.Begin());
            delete created;
            return false;
        }
        mCache.Add(text, created);
        parsed = created;
    }
    if (mInvalidated)
    {
        for (EvaluatorVariables* set : mConstants)
        {
            set->Refresh();
        }
        for (EvaluatorVariables* set : mVariables)
        {
            set->Refresh();
        }
        mInvalidated = false;
    }
    return parsed->Evaluate(result);
}
} // namespace Vesk::Util
