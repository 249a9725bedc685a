// Vesk::Graph::TextGeometry::OutlineTexture: the text texture of a text geometry, a flat text texture under a class
// record of its own that the graph factory does not register: graph descriptions cannot name it, and only code
// creates it, through the record's create function. It behaves as a FlatTextTexture.
#pragma once

#include "engine/graph/flat_text_texture.h"
#include "engine/graph/text_geometry.h"

namespace Vesk::Graph
{
class TextGeometry::OutlineTexture : public FlatTextTexture
{
public:
    explicit OutlineTexture(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
};
} // namespace Vesk::Graph
