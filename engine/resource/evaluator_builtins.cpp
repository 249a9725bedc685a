// The built-in functions of the expression language and their table. Numeric domain errors do not fail a
// function: it returns what the C library gives (NaN, an infinity). Conversions from text fail when the text is
// not accepted.
#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/base/interpolate.h"
#include "engine/base/math_functions.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"
#include "engine/base/time.h"
#include "engine/base/tt800.h"
#include "engine/resource/evaluator_functions.h"
#include "engine/resource/number_format.h"

#include <cmath>

namespace Vesk::Util
{
namespace
{
using Handle = EvaluatorFunction::Handle;
using Value = EvaluatorValue;

constexpr Double kTwoPi = 6.283185307179586;
constexpr Double kPi = 3.141592653589793;

// One generator for the whole process, seeded with 0 until an expression seeds it.
TT800& GetGenerator()
{
    static TT800 generator(0);
    return generator;
}

Bool Argument(Handle& arguments, SInt32 index, UInt32 type, Value& value)
{
    return arguments.EvaluateArgument(index, value) && Value::ConvertIfNeeded(type, value);
}

Bool ArgumentDouble(Handle& arguments, SInt32 index, Double& value)
{
    Value v;
    if (!Argument(arguments, index, Value::TYPE_DOUBLE, v))
    {
        return false;
    }
    value = v.GetDouble();
    return true;
}

Bool ArgumentSInt32(Handle& arguments, SInt32 index, SInt32& value)
{
    Value v;
    if (!Argument(arguments, index, Value::TYPE_SINT32, v))
    {
        return false;
    }
    value = v.GetSInt32();
    return true;
}

Bool ArgumentString(Handle& arguments, SInt32 index, String& value)
{
    Value v;
    if (!Argument(arguments, index, Value::TYPE_STRING, v))
    {
        return false;
    }
    value = v.GetString();
    return true;
}

// Arguments from index 2 on are optional.
Bool OptionalSInt32(Handle& arguments, SInt32 index, SInt32& value)
{
    return arguments.GetNumberOfArguments() <= index || ArgumentSInt32(arguments, index, value);
}

// --- Conditionals and casts

Bool If(Handle& arguments, Value& result)
{
    Value condition;
    return Argument(arguments, 0, Value::TYPE_BOOL, condition) &&
           arguments.EvaluateArgument(condition.GetBool() ? 1 : 2, result);
}

Bool Switch(Handle& arguments, Value& result)
{
    SInt32 n = 0;
    if (!ArgumentSInt32(arguments, 0, n))
    {
        return false;
    }
    const SInt64 last = arguments.GetNumberOfArguments() - 1;
    const SInt64 wanted = static_cast<SInt64>(n) + 1 < 1 ? 1 : static_cast<SInt64>(n) + 1;
    return arguments.EvaluateArgument(static_cast<SInt32>(wanted < last ? wanted : last), result);
}

template <UInt32 Type> Bool Cast(Handle& arguments, Value& result)
{
    return arguments.EvaluateArgument(0, result) && Value::ConvertIfNeeded(Type, result);
}

// --- Mathematics

template <Double (*F)(Double)> Bool Unary(Handle& arguments, Value& result)
{
    Double x = 0.0;
    return ArgumentDouble(arguments, 0, x) && result.SetDouble(F(x));
}

template <Double (*F)(Double, Double)> Bool Binary(Handle& arguments, Value& result)
{
    Double x = 0.0;
    Double y = 0.0;
    return ArgumentDouble(arguments, 0, x) && ArgumentDouble(arguments, 1, y) && result.SetDouble(F(x, y));
}

template <Bool (*F)(Double)> Bool Predicate(Handle& arguments, Value& result)
{
    Double x = 0.0;
    return ArgumentDouble(arguments, 0, x) && result.SetBool(F(x));
}

Double Round(Double x)
{
    return x < 0.0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
}
Double DegToRad(Double x)
{
    return x * 0.017453292519943295;
}
Double RadToDeg(Double x)
{
    return x * 57.29577951308232;
}
Double MapAngle(Double x)
{
    Double r = std::fmod(x, kTwoPi);
    r = r < 0.0 ? r + kTwoPi : r;
    return r >= kPi ? r - kTwoPi : r;
}
Double AddAngle(Double x, Double y)
{
    return MapAngle(x + y);
}
Double SubAngle(Double x, Double y)
{
    return MapAngle(x - y);
}

Bool Abs(Handle& arguments, Value& result)
{
    Value v;
    if (!arguments.EvaluateArgument(0, v))
    {
        return false;
    }
    if (v.GetType() == Value::TYPE_SINT32)
    {
        const SInt32 x = v.GetSInt32();
        return result.SetSInt32(x < 0 ? static_cast<SInt32>(0u - static_cast<UInt32>(x)) : x);
    }
    return Value::ConvertIfNeeded(Value::TYPE_DOUBLE, v) && result.SetDouble(std::fabs(v.GetDouble()));
}

Bool Sgn(Handle& arguments, Value& result)
{
    Value v;
    if (!arguments.EvaluateArgument(0, v))
    {
        return false;
    }
    if (v.GetType() == Value::TYPE_SINT32)
    {
        const SInt32 x = v.GetSInt32();
        return result.SetSInt32(x < 0 ? -1 : (x > 0 ? 1 : 0));
    }
    if (!Value::ConvertIfNeeded(Value::TYPE_DOUBLE, v))
    {
        return false;
    }
    const Double x = v.GetDouble();
    return result.SetDouble(x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0));
}

template <Bool Largest> Bool Extreme(Handle& arguments, Value& result)
{
    Value values[4];
    const SInt32 count = arguments.GetNumberOfArguments();
    if (count < 1 || count > 4 || !arguments.EvaluateArguments(0, count, values))
    {
        return false;
    }
    const UInt32 type = Value::GetCommonType(values, count);
    if (type == Value::TYPE_SINT32)
    {
        SInt32 best = values[0].GetSInt32();
        for (SInt32 i = 1; i < count; ++i)
        {
            const SInt32 x = values[i].GetSInt32();
            best = (Largest ? x > best : x < best) ? x : best;
        }
        return result.SetSInt32(best);
    }
    if (type != Value::TYPE_DOUBLE && !Value::ConvertAll(Value::TYPE_DOUBLE, values, count))
    {
        return false;
    }
    Double best = values[0].GetDouble();
    for (SInt32 i = 1; i < count; ++i)
    {
        const Double x = values[i].GetDouble();
        best = (Largest ? x > best : x < best) ? x : best;
    }
    return result.SetDouble(best);
}

Bool Clamp(Handle& arguments, Value& result)
{
    Value values[3];
    if (!arguments.EvaluateArguments(0, 3, values))
    {
        return false;
    }
    const UInt32 type = Value::GetCommonType(values, 3);
    if (type == Value::TYPE_SINT32)
    {
        const SInt32 low = values[1].GetSInt32();
        const SInt32 high = values[2].GetSInt32();
        const SInt32 x = values[0].GetSInt32();
        const SInt32 raised = x > low ? x : low;
        return result.SetSInt32(raised < high ? raised : high);
    }
    if (type != Value::TYPE_DOUBLE && !Value::ConvertAll(Value::TYPE_DOUBLE, values, 3))
    {
        return false;
    }
    const Double x = values[0].GetDouble();
    const Double raised = x > values[1].GetDouble() ? x : values[1].GetDouble();
    return result.SetDouble(raised < values[2].GetDouble() ? raised : values[2].GetDouble());
}

// Equal when the difference lies below the tolerance: 2^-52 for numbers by default, and 1 for integers (so two
// integers without a third argument are equal exactly when they are the same).
Bool IsEqual(Handle& arguments, Value& result)
{
    Value values[3];
    const SInt32 count = arguments.GetNumberOfArguments();
    if (count < 2 || count > 3 || !arguments.EvaluateArguments(0, count, values))
    {
        return false;
    }
    const UInt32 type = Value::GetCommonType(values, count);
    if (type == Value::TYPE_SINT32)
    {
        const SInt64 difference = static_cast<SInt64>(values[0].GetSInt32()) - values[1].GetSInt32();
        const SInt64 tolerance = count == 3 ? values[2].GetSInt32() : 1;
        return result.SetBool(tolerance > (difference < 0 ? -difference : difference));
    }
    if (type != Value::TYPE_DOUBLE && !Value::ConvertAll(Value::TYPE_DOUBLE, values, count))
    {
        return false;
    }
    const Double tolerance = count == 3 ? values[2].GetDouble() : 2.220446049250313e-16;
    return result.SetBool(tolerance > std::fabs(values[0].GetDouble() - values[1].GetDouble()));
}

Bool Lerp(Handle& arguments, Value& result)
{
    Double a = 0.0;
    Double b = 0.0;
    Double t = 0.0;
    if (!ArgumentDouble(arguments, 0, a) || !ArgumentDouble(arguments, 1, b) || !ArgumentDouble(arguments, 2, t))
    {
        return false;
    }
    return result.SetDouble(t == 1.0 ? b : (b - a) * t + a);
}

Bool Interpolation(Handle& arguments, Value& result)
{
    String name;
    Double t = 0.0;
    if (!ArgumentString(arguments, 0, name) || !ArgumentDouble(arguments, 1, t))
    {
        return false;
    }
    Bool found = false;
    const IEnums::Interpolation curve = IEnums::GetEnum<IEnums::Interpolation>().GetValue(name, &found);
    return found && result.SetDouble(Math::Interpolate(static_cast<UInt32>(curve), t));
}

// --- Texts

template <String (String::*F)() const> Bool TextOf(Handle& arguments, Value& result)
{
    String s;
    return ArgumentString(arguments, 0, s) && result.SetString((s.*F)(), false);
}

Bool GetLength(Handle& arguments, Value& result)
{
    String s;
    return ArgumentString(arguments, 0, s) && result.SetSInt32(s.GetLength());
}

Bool GetLengthUTF8(Handle& arguments, Value& result)
{
    String s;
    return ArgumentString(arguments, 0, s) && result.SetSInt32(s.GetLengthUTF8());
}

Bool Left(Handle& arguments, Value& result)
{
    String s;
    SInt32 n = 0;
    return ArgumentString(arguments, 0, s) && ArgumentSInt32(arguments, 1, n) && result.SetString(s.Mid(0, n), false);
}

Bool Right(Handle& arguments, Value& result)
{
    String s;
    SInt32 n = 0;
    if (!ArgumentString(arguments, 0, s) || !ArgumentSInt32(arguments, 1, n))
    {
        return false;
    }
    const SInt64 start = static_cast<SInt64>(s.GetLength()) - n;
    return result.SetString(
        s.Mid(start < 0 ? 0 : static_cast<SInt32>(start > s.GetLength() ? s.GetLength() : start), n), false);
}

Bool Mid(Handle& arguments, Value& result)
{
    String s;
    SInt32 start = 0;
    if (!ArgumentString(arguments, 0, s) || !ArgumentSInt32(arguments, 1, start))
    {
        return false;
    }
    SInt32 count = 0;
    if (arguments.GetNumberOfArguments() > 2)
    {
        if (!ArgumentSInt32(arguments, 2, count))
        {
            return false;
        }
        return result.SetString(s.Mid(start, count), false);
    }
    return result.SetString(s.Mid(start), false);
}

Bool Replace(Handle& arguments, Value& result)
{
    String s;
    String search;
    String replacement;
    if (!ArgumentString(arguments, 0, s) || !ArgumentString(arguments, 1, search) ||
        !ArgumentString(arguments, 2, replacement))
    {
        return false;
    }
    // An empty search text would match at the same place without end; the text is left as it is.
    if (replacement.GetLength() > search.GetLength() && search.GetLength() > 0)
    {
        // Bound the grown text before building it.
        SInt64 matches = 0;
        for (SInt32 at = s.Find(search, 0); at >= 0; at = s.Find(search, at + search.GetLength()))
        {
            ++matches;
        }
        if (s.GetLength() + matches * (replacement.GetLength() - search.GetLength()) > Value::kMaxTextLength)
        {
            return false;
        }
    }
    s.Replace(search.Begin(), search.GetLength(), replacement.Begin(), replacement.GetLength());
    return result.SetString(s, false);
}

Bool Find(Handle& arguments, Value& result)
{
    String s;
    String needle;
    SInt32 start = 0;
    return ArgumentString(arguments, 0, s) && ArgumentString(arguments, 1, needle) &&
           OptionalSInt32(arguments, 2, start) && result.SetSInt32(s.Find(needle, start));
}

Bool ReverseFind(Handle& arguments, Value& result)
{
    String s;
    String needle;
    if (!ArgumentString(arguments, 0, s) || !ArgumentString(arguments, 1, needle))
    {
        return false;
    }
    SInt32 start = s.GetLength() - 1;
    return OptionalSInt32(arguments, 2, start) &&
           result.SetSInt32(s.ReverseFind(needle.Begin(), needle.GetLength(), start));
}

template <Bool Of> Bool FindFirst(Handle& arguments, Value& result)
{
    String s;
    String set;
    SInt32 start = 0;
    if (!ArgumentString(arguments, 0, s) || !ArgumentString(arguments, 1, set) || !OptionalSInt32(arguments, 2, start))
    {
        return false;
    }
    return result.SetSInt32(Of ? s.FindFirstOf(set.Begin(), set.GetLength(), start)
                               : s.FindFirstNotOf(set.Begin(), set.GetLength(), start));
}

template <Bool Starts> Bool Affix(Handle& arguments, Value& result)
{
    String s;
    String affix;
    return ArgumentString(arguments, 0, s) && ArgumentString(arguments, 1, affix) &&
           result.SetBool(Starts ? s.StartsWith(affix) : s.EndsWith(affix));
}

Bool Compare(Handle& arguments, Value& result)
{
    String a;
    String b;
    return ArgumentString(arguments, 0, a) && ArgumentString(arguments, 1, b) && result.SetSInt32(a.Compare(b));
}

// --- Conversions between texts and values

Bool ToDouble(Handle& arguments, Value& result)
{
    String s;
    Double x = 0.0;
    return ArgumentString(arguments, 0, s) && StringToDouble(s, x) && result.SetDouble(x);
}

Bool ToSInt32(Handle& arguments, Value& result)
{
    String s;
    SInt32 x = 0;
    return ArgumentString(arguments, 0, s) && StringToSInt32(s, x) && result.SetSInt32(x);
}

Bool ToBool(Handle& arguments, Value& result)
{
    String s;
    Bool x = false;
    return ArgumentString(arguments, 0, s) && StringToBool(s, x) && result.SetBool(x);
}

// The format comes from attribute text, so it is checked before printf sees it.
Bool CheckedFormat(Handle& arguments, NumberFormatKind kind, String& format)
{
    if (!ArgumentString(arguments, 1, format))
    {
        return false;
    }
    if (!IsValidNumberFormat(format, kind))
    {
        VESK_PRINT_ERROR("Invalid number format \"%s\"", format.Begin());
        return false;
    }
    return true;
}

Bool FromDouble(Handle& arguments, Value& result)
{
    Double x = 0.0;
    if (!ArgumentDouble(arguments, 0, x))
    {
        return false;
    }
    if (arguments.GetNumberOfArguments() < 2)
    {
        return result.SetString(DoubleToString(x), true);
    }
    String format;
    return CheckedFormat(arguments, NumberFormatKind::FLOATING, format) &&
           result.SetString(DoubleToString(x, format), true);
}

Bool FromSInt32(Handle& arguments, Value& result)
{
    SInt32 x = 0;
    if (!ArgumentSInt32(arguments, 0, x))
    {
        return false;
    }
    if (arguments.GetNumberOfArguments() < 2)
    {
        return result.SetString(SInt32ToString(x), true);
    }
    String format;
    return CheckedFormat(arguments, NumberFormatKind::INTEGER, format) &&
           result.SetString(SInt32ToString(x, format), true);
}

Bool FromBool(Handle& arguments, Value& result)
{
    Value v;
    return Argument(arguments, 0, Value::TYPE_BOOL, v) && result.SetString(BoolToString(v.GetBool()), true);
}

// --- Random numbers

Bool Seed(Handle& arguments, Value& result)
{
    UInt32 seed = static_cast<UInt32>(System::Time::GetNow().GetNanoSeconds());
    if (arguments.GetNumberOfArguments() > 0)
    {
        SInt32 given = 0;
        if (!ArgumentSInt32(arguments, 0, given))
        {
            return false;
        }
        seed = static_cast<UInt32>(given);
    }
    GetGenerator().Seed(seed);
    return result.SetBool(true);
}

Bool Rand(Handle&, Value& result)
{
    return result.SetSInt32(static_cast<SInt32>(GetGenerator().Rand()));
}

Bool RandBool(Handle&, Value& result)
{
    return result.SetBool(GetGenerator().RandBool());
}

Bool RandSInt(Handle& arguments, Value& result)
{
    SInt32 a = 0;
    SInt32 b = 0;
    return ArgumentSInt32(arguments, 0, a) && ArgumentSInt32(arguments, 1, b) &&
           result.SetSInt32(GetGenerator().RandSInt(a, b));
}

Bool RandReal(Handle& arguments, Value& result)
{
    Double a = 0.0;
    Double b = 0.0;
    return ArgumentDouble(arguments, 0, a) && ArgumentDouble(arguments, 1, b) &&
           result.SetDouble(GetGenerator().RandReal(static_cast<Float>(a), static_cast<Float>(b)));
}

Bool RandDouble(Handle& arguments, Value& result)
{
    Double a = 0.0;
    Double b = 0.0;
    return ArgumentDouble(arguments, 0, a) && ArgumentDouble(arguments, 1, b) &&
           result.SetDouble(GetGenerator().RandDouble(a, b));
}

struct FunctionRow
{
    const Char* name;
    EvaluatorFunction::Function function;
    SInt32 minimum;
    SInt32 maximum;
};

constexpr FunctionRow kFunctions[] = {
    {"if", If, 3, 3},
    {"switch", Switch, 2, -1},
    {"Vesk::Double", Cast<Value::TYPE_DOUBLE>, 1, 1},
    {"Vesk::SInt32", Cast<Value::TYPE_SINT32>, 1, 1},
    {"Vesk::Bool", Cast<Value::TYPE_BOOL>, 1, 1},
    {"Vesk::String", Cast<Value::TYPE_STRING>, 1, 1},
    {"Vesk::Math::Abs", Abs, 1, 1},
    {"Vesk::Math::Sgn", Sgn, 1, 1},
    {"Vesk::Math::Min", Extreme<false>, 2, 4},
    {"Vesk::Math::Max", Extreme<true>, 2, 4},
    {"Vesk::Math::Clamp", Clamp, 3, 3},
    {"Vesk::Math::IsNaN", Predicate<Math::IsNaN>, 1, 1},
    {"Vesk::Math::IsInfinite", Predicate<Math::IsInfinite>, 1, 1},
    {"Vesk::Math::IsFinite", Predicate<Math::IsFinite>, 1, 1},
    {"Vesk::Math::Exp", Unary<Math::Exp>, 1, 1},
    {"Vesk::Math::Log", Unary<Math::Log>, 1, 1},
    {"Vesk::Math::Log2", Unary<Math::Log2>, 1, 1},
    {"Vesk::Math::Log10", Unary<Math::Log10>, 1, 1},
    {"Vesk::Math::Sqrt", Unary<Math::Sqrt>, 1, 1},
    {"Vesk::Math::Pow", Binary<Math::Pow>, 2, 2},
    {"Vesk::Math::Fmod", Binary<Math::Fmod>, 2, 2},
    {"Vesk::Math::Sin", Unary<Math::Sin>, 1, 1},
    {"Vesk::Math::Cos", Unary<Math::Cos>, 1, 1},
    {"Vesk::Math::Tan", Unary<Math::Tan>, 1, 1},
    {"Vesk::Math::ArcSin", Unary<Math::ArcSin>, 1, 1},
    {"Vesk::Math::ArcCos", Unary<Math::ArcCos>, 1, 1},
    {"Vesk::Math::ArcTan", Unary<Math::ArcTan>, 1, 1},
    {"Vesk::Math::ArcTan2", Binary<Math::ArcTan2>, 2, 2},
    {"Vesk::Math::SinHyp", Unary<Math::SinHyp>, 1, 1},
    {"Vesk::Math::CosHyp", Unary<Math::CosHyp>, 1, 1},
    {"Vesk::Math::TanHyp", Unary<Math::TanHyp>, 1, 1},
    {"Vesk::Math::ArcSinHyp", Unary<Math::ArcSinHyp>, 1, 1},
    {"Vesk::Math::ArcCosHyp", Unary<Math::ArcCosHyp>, 1, 1},
    {"Vesk::Math::ArcTanHyp", Unary<Math::ArcTanHyp>, 1, 1},
    {"Vesk::Math::Floor", Unary<Math::Floor>, 1, 1},
    {"Vesk::Math::Ceil", Unary<Math::Ceil>, 1, 1},
    {"Vesk::Math::Round", Unary<Round>, 1, 1},
    {"Vesk::Math::IsEqual", IsEqual, 2, 3},
    {"Vesk::Math::DegToRad", Unary<DegToRad>, 1, 1},
    {"Vesk::Math::RadToDeg", Unary<RadToDeg>, 1, 1},
    {"Vesk::Math::MapAngle", Unary<MapAngle>, 1, 1},
    {"Vesk::Math::AddAngle", Binary<AddAngle>, 2, 2},
    {"Vesk::Math::SubAngle", Binary<SubAngle>, 2, 2},
    {"Vesk::Math::Lerp", Lerp, 3, 3},
    {"Vesk::Math::Interpolation", Interpolation, 2, 2},
    {"Vesk::String::GetLength", GetLength, 1, 1},
    {"Vesk::String::Trim", TextOf<&String::Trim>, 1, 1},
    {"Vesk::String::TrimLeft", TextOf<&String::TrimLeft>, 1, 1},
    {"Vesk::String::TrimRight", TextOf<&String::TrimRight>, 1, 1},
    {"Vesk::String::Left", Left, 2, 2},
    {"Vesk::String::Right", Right, 2, 2},
    {"Vesk::String::Mid", Mid, 2, 3},
    {"Vesk::String::ToLowerUTF8", TextOf<&String::ToLowerUTF8>, 1, 1},
    {"Vesk::String::ToUpperUTF8", TextOf<&String::ToUpperUTF8>, 1, 1},
    {"Vesk::String::GetLengthUTF8", GetLengthUTF8, 1, 1},
    {"Vesk::String::Replace", Replace, 3, 3},
    {"Vesk::String::Find", Find, 2, 3},
    {"Vesk::String::ReverseFind", ReverseFind, 2, 3},
    {"Vesk::String::FindFirstOf", FindFirst<true>, 2, 3},
    {"Vesk::String::FindFirstNotOf", FindFirst<false>, 2, 3},
    {"Vesk::String::StartsWith", Affix<true>, 2, 2},
    {"Vesk::String::EndsWith", Affix<false>, 2, 2},
    {"Vesk::String::Compare", Compare, 2, 2},
    {"Vesk::Util::StringToDouble", ToDouble, 1, 1},
    {"Vesk::Util::StringToSInt32", ToSInt32, 1, 1},
    {"Vesk::Util::StringToBool", ToBool, 1, 1},
    {"Vesk::Util::DoubleToString", FromDouble, 1, 2},
    {"Vesk::Util::SInt32ToString", FromSInt32, 1, 2},
    {"Vesk::Util::BoolToString", FromBool, 1, 1},
    {"Vesk::Util::Rng::Seed", Seed, 0, 1},
    {"Vesk::Util::Rng::Rand", Rand, 0, 0},
    {"Vesk::Util::Rng::RandBool", RandBool, 0, 0},
    {"Vesk::Util::Rng::RandSInt", RandSInt, 2, 2},
    {"Vesk::Util::Rng::RandReal", RandReal, 2, 2},
    {"Vesk::Util::Rng::RandDouble", RandDouble, 2, 2},
    {nullptr, nullptr, 0, 0},
};
} // namespace

const EvaluatorFunctions& EvaluatorFunctions::GetBuiltIns()
{
    static const EvaluatorFunctions* const builtIns = []
    {
        auto* table = new EvaluatorFunctions;
        for (const FunctionRow* row = kFunctions; row->name != nullptr; ++row)
        {
            for (String name(row->name); name.GetLength() > 0; name = GetTextAfterFirstScope(name))
            {
                if (EvaluatorFunctionEntry* entry = table->Add(name))
                {
                    entry->minimum = row->minimum;
                    entry->maximum = row->maximum;
                    entry->function = row->function;
                }
            }
        }
        return table;
    }();
    return *builtIns;
}
} // namespace Vesk::Util
