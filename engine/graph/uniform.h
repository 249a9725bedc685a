// Vesk::Graph::Uniform and the uniform factory: the value objects of a constant-buffer group (their container), which
// creates them with CreateCustomUniform or CreatePredefinedUniform and destroys them. A uniform's values live in the
// container's data block at its byte offset; every access computes the address anew.
//
// Text form of a value (ParseUniformValue): SINT32 one decimal integer, FLOAT one decimal number, every other type
// numbers separated by ',' of which the first N must parse (further items are ignored).
#pragma once

#include "engine/graph/i_uniform.h"

namespace Vesk::Graph
{
class Uniform : public IUniform
{
public:
    Uniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item,
            IEnums::UniformType type, SInt32 byteOffset);

    SInt32 GetIndex() const override { return mIndex; }
    const String& GetName() const override { return mName; }
    IEnums::UniformItem GetItem() const override { return mItem; }
    IEnums::UniformType GetType() const override { return mType; }
    SInt32 GetByteOffset() const override { return mByteOffset; }

    const void* GetData() const;
    void* GetData();
    // Parses the text into the values and marks the container changed; false, unmarked, when it does not parse.
    Bool SetValueFromString(const String& text);
    // Parses without marking; a failed parse may have overwritten leading components.
    Bool ParseValue(const String& text);

protected:
    void MarkChanged() { mContainer->SetChanged(); }

private:
    IConstantBuffer* mContainer;
    SInt32 mIndex;
    String mName;
    IEnums::UniformItem mItem;
    IEnums::UniformType mType;
    SInt32 mByteOffset;
};

// Parses the text form of a value of the type into the 4-byte components at values; true when the whole value parsed.
Bool ParseUniformValue(const String& text, IEnums::UniformType type, void* values);

// The custom (known by name, item CUSTOM) or predefined (empty name) uniform of the type's class; null for a type
// outside 1 to 11. The caller owns it.
Uniform* CreateCustomUniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformType type,
                             SInt32 byteOffset);
Uniform* CreatePredefinedUniform(IConstantBuffer* container, SInt32 index, IEnums::UniformItem item,
                                 IEnums::UniformType type, SInt32 byteOffset);
} // namespace Vesk::Graph

namespace Vesk::Util
{
// The uniform type of a type word: the enum names ("SINT32" ... "SAMPLER_CUBE_ARRAY", any but UNDEFINED and the
// closing value), then for the types 1 to 11 the shader ("vec4"), interface ("FloatVector4") and enum spellings;
// UNDEFINED for anything else.
IEnums::UniformType GetUniformType(const String& name);
} // namespace Vesk::Util
