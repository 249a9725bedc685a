// The constant buffer that the scene tests give a material's constants: an ambient and a diffuse colour, read from
// the test's store of eight floats, made through the test context of any back end.
#pragma once

#include "engine/video/i_constant_buffer.h"

#include <gtest/gtest.h>

namespace Vesk::Video::Testing
{
template <class Context> IConstantBuffer* MakeMaterialColourBuffer(Context& context, Float (&store)[8])
{
    auto* buffer = context.template Create<IConstantBuffer>("ConstantBuffer");
    UInt32 offset = 0;
    buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    buffer->SetMutableData(store, offset);
    buffer->SetSize(offset);
    EXPECT_TRUE(buffer->GetObjectInterface()->Init());
    return buffer;
}
} // namespace Vesk::Video::Testing
