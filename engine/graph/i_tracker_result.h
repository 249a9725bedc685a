// Vesk::Graph::ITrackerResult: one problem that a node or controller reported during a pass. The message holds
// numbered placeholders ("{0}", "{1}" ...) that stand for the argument texts; the tracker keeps a copy of each
// result and prints it by its report level.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"

namespace Vesk::Graph
{
class IController;
class INode;

class ITrackerResult
{
public:
    // Result kinds.
    static constexpr SInt32 kWarning = 1;
    static constexpr SInt32 kError = 2;

    virtual ~ITrackerResult() = default;
    // A heap copy with every field copied; the caller owns it.
    virtual ITrackerResult* Clone() const = 0;
    // The reporting node; for a controller's result, the node that owns the controller.
    virtual const INode* GetNode() const = 0;
    virtual const IController* GetController() const = 0;
    virtual SInt32 GetType() const = 0;
    virtual const String& GetSignature() const = 0;
    virtual SInt32 GetLine() const = 0;
    virtual const String& GetMessage() const = 0;
    virtual const Array<String>& GetArguments() const = 0;
};
} // namespace Vesk::Graph
