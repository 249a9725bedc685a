#include "engine/graph/tracker_result.h"

#include "engine/base/c_runtime.h"
#include "engine/base/color.h"

#include <new>

namespace Vesk::Graph
{
TrackerResult::TrackerResult(const INode* node, const IController* controller, SInt32 type, String signature,
                             SInt32 line, String message, Array<String> arguments)
    : mNode(node), mController(controller), mType(type), mSignature(std::move(signature)), mLine(line),
      mMessage(std::move(message)), mArguments(std::move(arguments))
{
}

ITrackerResult* TrackerResult::Clone() const
{
    return new (std::nothrow) TrackerResult(*this);
}

String SInt8ToArgument(SInt8 value)
{
    return System::PrintToString("%d", static_cast<int>(value));
}
String SInt16ToArgument(SInt16 value)
{
    return System::PrintToString("%d", static_cast<int>(value));
}
String SInt32ToArgument(SInt32 value)
{
    return System::PrintToString("%d", static_cast<int>(value));
}
String SInt64ToArgument(SInt64 value)
{
    return System::PrintToString("%lld", static_cast<long long>(value));
}
String UInt8ToArgument(UInt8 value)
{
    return System::PrintToString("%u", static_cast<unsigned>(value));
}
String UInt16ToArgument(UInt16 value)
{
    return System::PrintToString("%u", static_cast<unsigned>(value));
}
String UInt32ToArgument(UInt32 value)
{
    return System::PrintToString("%u", static_cast<unsigned>(value));
}
String UInt64ToArgument(UInt64 value)
{
    return System::PrintToString("%llu", static_cast<unsigned long long>(value));
}
String ColorToArgument(const Color& value)
{
    return System::PrintToString("%ff,%ff,%ff,%ff", static_cast<double>(value.red), static_cast<double>(value.green),
                                 static_cast<double>(value.blue), static_cast<double>(value.alpha));
}
String BoolToArgument(Bool value)
{
    return String(value ? "true" : "false");
}
String StringToArgument(String&& value)
{
    return std::move(value);
}
String StringToArgument(const Char* value)
{
    return String(value == nullptr ? "" : value);
}

void AddResult(ITracker* tracker, const INode* node, const IController* controller, SInt32 type, const Char* signature,
               SInt32 line, const Char* message, Array<String> arguments)
{
    if (tracker == nullptr)
    {
        return;
    }
    const TrackerResult result(node, controller, type, String(signature), line, String(message), std::move(arguments));
    tracker->AddResult(result);
}

Bool CheckIndexRange(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message,
                     SInt32 index, UInt32 maximum)
{
    if (static_cast<SInt64>(index) <= static_cast<SInt64>(maximum))
    {
        return true;
    }
    AddResult(tracker, node, nullptr, ITrackerResult::kError, signature, line, message,
              ResultArguments(SInt32ToArgument(index), UInt32ToArgument(maximum)));
    return false;
}

Bool CheckIndexRange(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message,
                     UInt32 index, UInt32 maximum)
{
    if (index <= maximum)
    {
        return true;
    }
    AddResult(tracker, node, nullptr, ITrackerResult::kError, signature, line, message,
              ResultArguments(UInt32ToArgument(index), UInt32ToArgument(maximum)));
    return false;
}

Bool ReportCheckFailure(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message)
{
    AddResult(tracker, node, nullptr, ITrackerResult::kError, signature, line, message);
    return false;
}
} // namespace Vesk::Graph
