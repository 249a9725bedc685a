// Vesk::Graph::TrackerResult: the one implementation of a pass result. A node builds one as a local value, hands it
// to the pass's tracker (which keeps a copy) and lets it go. The argument conversions turn values into the texts
// that replace the message's placeholders; VESK_GRAPH_ADD_RESULT builds and hands over a result in one statement.
#pragma once

#include "engine/graph/i_tracker.h"
#include "engine/graph/i_tracker_result.h"

namespace Vesk
{
class Color;
}

namespace Vesk::Graph
{
class TrackerResult : public ITrackerResult
{
public:
    TrackerResult() = default;
    TrackerResult(const INode* node, const IController* controller, SInt32 type, String signature, SInt32 line,
                  String message, Array<String> arguments = {});

    ITrackerResult* Clone() const override;
    const INode* GetNode() const override { return mNode; }
    const IController* GetController() const override { return mController; }
    SInt32 GetType() const override { return mType; }
    const String& GetSignature() const override { return mSignature; }
    SInt32 GetLine() const override { return mLine; }
    const String& GetMessage() const override { return mMessage; }
    const Array<String>& GetArguments() const override { return mArguments; }

private:
    const INode* mNode = nullptr;
    const IController* mController = nullptr;
    SInt32 mType = kError;
    String mSignature;
    SInt32 mLine = 0;
    String mMessage;
    Array<String> mArguments;
};

String SInt8ToArgument(SInt8 value);
String SInt16ToArgument(SInt16 value);
String SInt32ToArgument(SInt32 value);
String SInt64ToArgument(SInt64 value);
String UInt8ToArgument(UInt8 value);
String UInt16ToArgument(UInt16 value);
String UInt32ToArgument(UInt32 value);
String UInt64ToArgument(UInt64 value);
String ColorToArgument(const Color& value);
String BoolToArgument(Bool value);
String StringToArgument(String&& value);
// A null pointer gives an empty text.
String StringToArgument(const Char* value);

// The argument list of a result: ResultArguments(SInt32ToArgument(slot), UInt32ToArgument(maximum)).
template <class... Texts> Array<String> ResultArguments(Texts... texts)
{
    Array<String> arguments;
    (arguments.Add(texts), ...);
    return arguments;
}

// Hands the tracker a result of the reporting node (or controller; then node is the controller's owner).
void AddResult(ITracker* tracker, const INode* node, const IController* controller, SInt32 type, const Char* signature,
               SInt32 line, const Char* message, Array<String> arguments = {});

// The checks a node's steps make, reported under the step's signature and line like VESK_GRAPH_ADD_RESULT; through
// the macros below. An index above its maximum reports message, with {0} the index and {1} the maximum, and passes
// false on.
Bool CheckIndexRange(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message,
                     SInt32 index, UInt32 maximum);
Bool CheckIndexRange(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message,
                     UInt32 index, UInt32 maximum);
// Reports message as the error of a failed check; returns false, for the step to pass on.
Bool ReportCheckFailure(ITracker* tracker, const INode* node, const Char* signature, SInt32 line, const Char* message);
} // namespace Vesk::Graph

// In a node's step: VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Slot {0} too high", {arg}).
#define VESK_GRAPH_ADD_RESULT(tracker, type, ...)                                                                      \
    ::Vesk::Graph::AddResult(tracker, this, nullptr, type, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)

// In a node's InitSelf: if (!VESK_GRAPH_CHECK_INDEX(common, "Slot index {0} out of range (max. {1})", mSlot,
// kMaxSlot)).
#define VESK_GRAPH_CHECK_INDEX(tracker, message, index, maximum)                                                       \
    ::Vesk::Graph::CheckIndexRange(tracker, this, __PRETTY_FUNCTION__, __LINE__, message, index, maximum)

// In a node's step: when ready is false, reports message as an error and passes false on; the tracker is asked for
// only then. A step that calls its base's step names itself in the message:
// if (!VESK_GRAPH_CHECK(Node::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed")).
#define VESK_GRAPH_CHECK(ready, tracker, message)                                                                      \
    ((ready) || ::Vesk::Graph::ReportCheckFailure(tracker, this, __PRETTY_FUNCTION__, __LINE__, message))

// In a node's InitSelf: if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common)).
#define VESK_GRAPH_CHECK_BASE_INIT(baseReady, tracker)                                                                 \
    VESK_GRAPH_CHECK(baseReady, tracker, "InitSelf() of superclass failed")
