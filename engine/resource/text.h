// Vesk::Resource::Text: an ID and a value, fixed at construction; the texts of dictionaries and packages.
#pragma once

#include "engine/resource/i_kinds.h"

namespace Vesk::Resource
{
class Text : public IText
{
public:
    Text(const String& id, const String& value) : mId(id), mValue(value) {}
    const String& GetId() const override { return mId; }
    const String& GetValue() const override { return mValue; }

private:
    String mId;
    String mValue;
};
} // namespace Vesk::Resource
