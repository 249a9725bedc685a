// Cost of the expressions in attribute values: parsing and evaluating a typical text once (a new evaluator each
// time, as the first read of an attribute pays), evaluating a text already parsed (every later read), and the
// whole brace expansion of an attribute value that holds such an expression.
#include "engine/base/attributes.h"
#include "engine/resource/evaluator.h"
#include "engine/resource/evaluator_expression.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Vesk;

const char* const kExpression = "Vesk::Math::Sin(angle * DEG_TO_RAD) * radius + replication * 2.5";

Util::Attributes* MakeParameters()
{
    auto* parameters = new Util::Attributes;
    parameters->AddAttribute(String("angle"), String("30"));
    parameters->AddAttribute(String("radius"), String("4.5"));
    parameters->AddAttribute(String("replication"), String("3"));
    return parameters;
}

void ParseAndEvaluate(benchmark::State& state)
{
    Util::Attributes* parameters = MakeParameters();
    const String text(kExpression);
    String result;
    for (auto _ : state)
    {
        Util::Evaluator evaluator;
        evaluator.AddConstants(parameters);
        benchmark::DoNotOptimize(evaluator.Evaluate(text, result));
    }
    delete parameters;
}
BENCHMARK(ParseAndEvaluate);

void EvaluateParsed(benchmark::State& state)
{
    Util::Attributes* parameters = MakeParameters();
    const String text(kExpression);
    Util::Evaluator evaluator;
    evaluator.AddConstants(parameters);
    String result;
    evaluator.Evaluate(text, result);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(evaluator.Evaluate(text, result));
    }
    delete parameters;
}
BENCHMARK(EvaluateParsed);

// The tree walk alone, without the cache look-up and the text preparation.
void WalkParsedTree(benchmark::State& state)
{
    Util::Attributes* parameters = MakeParameters();
    Util::EvaluatorVariables constants(static_cast<const IAttributes*>(parameters));
    Util::EvaluatorExpression expression;
    expression.AddFunctions(&Util::EvaluatorFunctions::GetBuiltIns());
    expression.AddConstants(const_cast<Util::EvaluatorVariables*>(&Util::EvaluatorVariables::GetBuiltInConstants()));
    expression.AddConstants(&constants);
    expression.Parse(String(kExpression) + ";");
    String result;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(expression.Evaluate(result));
    }
    delete parameters;
}
BENCHMARK(WalkParsedTree);

void ReadAttributeWithExpression(benchmark::State& state)
{
    Util::Evaluator::Install();
    Util::Attributes* parameters = MakeParameters();
    Util::Attributes list;
    list.AddAttribute(String("x"), String("{Vesk::Math::Sin(angle * DEG_TO_RAD) * radius + replication * 2.5}"));
    Result report;
    Double value = 0.0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(list.GetValue("x", parameters, value, report));
    }
    delete parameters;
}
BENCHMARK(ReadAttributeWithExpression);
} // namespace
