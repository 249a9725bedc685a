// Vesk::Graph::ISubject: what a culler culls for and what a subject link follows: a camera, shadow camera, light,
// light group or listener. The scene-graph base holds such nodes in node targets and in the slots of the pass
// trackers.
//
// Every subject keeps its world transform record (the matrix with its flags word). Its output step takes the world
// transform at which the pass meets it into the record, and works from the record. SetTransform replaces the record
// and takes precedence over the pass once: the next output step of the subject keeps the record that was set (so a
// link that runs in the subject's own pre-output step moves it for that step), and the step after that follows the
// pass again. A subject that nobody sets keeps following the pass. Before its first output step the record is the
// identity.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class INode;

class ISubject
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual const Math::Matrix<Float>& GetTransform() const = 0;
    // Stores the record and what the subject derives from it at once (a listener its inverse); the subject's video
    // or audio object receives it in the subject's next output step. True.
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    virtual ~ISubject() = default;
};
} // namespace Vesk::Graph
