// The kind interfaces of resource objects. Each reaches its object back through GetObjectInterface. The kinds whose
// classes are not part of this module yet (scripts, grids) declare only that
// much here; graphs declare what the graph factory reads; the package files objects into their tables by these
// types.
#pragma once

#include "engine/base/data.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;
}

namespace Vesk::Resource
{
class IObject;

class IKind
{
public:
    virtual ~IKind() = default;
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
};

class IBinary : public IKind
{
public:
    virtual const ConstData& GetData() const = 0;
};

class IArchive : public IKind
{
public:
    // The uncompressed bytes; counts one use. ReleaseData ends one use.
    virtual const ConstData& GetData() const = 0;
    virtual Bool ReleaseData() const = 0;
};

class IText
{
public:
    virtual ~IText() = default;
    virtual const String& GetId() const = 0;
    virtual const String& GetValue() const = 0;
};

class IDictionary : public IKind
{
public:
    virtual Bool IsRegisteredGlobally() const = 0;
    virtual UInt32 GetNumberOfTexts() const = 0;
    virtual const IText* GetText(const String& id) const = 0;
    virtual const IText* GetText(UInt32 index) const = 0;
};

class IGraphNode;

// A graph description: a tree of elements from which the graph factory builds scene-graph nodes.
class IGraph : public IKind
{
public:
    // Both null when the graph has no nodes. The root's attributes are the graph's own parameters.
    virtual const IGraphNode* GetRootNode() const = 0;
    virtual const IAttributes* GetRootAttributes() const = 0;
};
class IScript : public IKind
{
};
class IGrid : public IKind
{
};
} // namespace Vesk::Resource

// The kinds with interfaces of their own, declared after IKind so that each header can also stand alone.
#include "engine/resource/i_animation.h"
#include "engine/resource/i_atlas.h"
#include "engine/resource/i_audio.h"
#include "engine/resource/i_font.h"
#include "engine/resource/i_image.h"
#include "engine/resource/i_mesh.h"
#include "engine/resource/i_shader.h"
#include "engine/resource/i_video.h"
