// Vesk::Resource::Atlas: the resource class of every atlas: rectangles inside a texture atlas, in index order, each
// with its optional name, slots and texture size. Vesk::Resource::NativeAtlas reads the "ATLS" chunk file (version
// "1.00"), keeps the rectangle records in place in the file bytes and writes those bytes back unchanged.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/resource/i_atlas.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
class Atlas : public Object, public IAtlas
{
public:
    // A rectangle: a view of its 32-byte record (eight little-endian floats: texture corners, then geometric
    // corners) and the info that an "RINF" chunk may give it.
    class AtlasRectangle : public IRectangle
    {
    public:
        AtlasRectangle(const UInt8* record, UInt32 index) : mRecord(record), mIndex(index) {}
        // Whether a rectangle with these values needs an "RINF" chunk: a name, a slot of 0 or more, or a size.
        static Bool CarriesInfo(SInt32 materialSlot, SInt32 parametersSlot, SInt32 textureSlot, UInt32 textureSizeX,
                                UInt32 textureSizeY, const String& name);

        UInt32 GetIndex() const override { return mIndex; }
        Float GetTexCoordX1() const override { return Field(0); }
        Float GetTexCoordY1() const override { return Field(1); }
        Float GetTexCoordX2() const override { return Field(2); }
        Float GetTexCoordY2() const override { return Field(3); }
        Float GetCoordX1() const override { return Field(4); }
        Float GetCoordY1() const override { return Field(5); }
        Float GetCoordX2() const override { return Field(6); }
        Float GetCoordY2() const override { return Field(7); }
        Float GetCoordSizeX() const override { return GetCoordX2() - GetCoordX1(); }
        Float GetCoordSizeY() const override { return GetCoordY2() - GetCoordY1(); }
        Bool HasInfo() const;

        SInt32 GetMaterialSlot() const { return mMaterialSlot; }
        SInt32 GetParametersSlot() const { return mParametersSlot; }
        SInt32 GetTextureSlot() const { return mTextureSlot; }
        UInt32 GetTextureSizeX() const { return mTextureSizeX; }
        UInt32 GetTextureSizeY() const { return mTextureSizeY; }
        const String& GetName() const { return mName; }
        void SetInfo(SInt32 materialSlot, SInt32 parametersSlot, SInt32 textureSlot, UInt32 textureSizeX,
                     UInt32 textureSizeY);
        void SetName(const String& name) { mName = name; }

    private:
        Float Field(UInt32 position) const;

        const UInt8* mRecord;
        UInt32 mIndex;
        SInt32 mMaterialSlot = -1;
        SInt32 mParametersSlot = -1;
        SInt32 mTextureSlot = -1;
        UInt32 mTextureSizeX = 0;
        UInt32 mTextureSizeY = 0;
        String mName;
    };

    using Object::Object;
    ~Atlas() override;
    VESK_RESOURCE_ABSTRACT_RECORD(Atlas)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::ATLAS; }

    UInt32 GetTextureSizeX() const override { return mTextureSizeX; }
    UInt32 GetTextureSizeY() const override { return mTextureSizeY; }
    UInt32 GetNumberOfRectangles() const override { return static_cast<UInt32>(mRectangles.GetCount()); }
    SInt32 GetRectangleIndex(const Char* name) const override;
    const Char* GetRectangleName(UInt32 index) const override;
    const IRectangle* GetRectangle(UInt32 index) const override { return FindRectangle(index); }
    SInt32 GetMaterialSlot(UInt32 index) const override;
    SInt32 GetParametersSlot(UInt32 index) const override;
    SInt32 GetTextureSlot(UInt32 index) const override;
    UInt32 GetRectangleTextureSizeX(UInt32 index) const override;
    UInt32 GetRectangleTextureSizeY(UInt32 index) const override;

protected:
    // Builders of derived kinds: the record must live as long as the atlas; rectangles are numbered in order.
    void SetTextureSize(UInt32 sizeX, UInt32 sizeY);
    AtlasRectangle* AddRectangle(const UInt8* record);
    // Names the rectangle and registers a non-empty name under its index.
    void SetRectangleName(UInt32 index, const String& name);
    AtlasRectangle* FindRectangle(UInt32 index) const;

private:
    UInt32 mTextureSizeX = 0;
    UInt32 mTextureSizeY = 0;
    Array<AtlasRectangle*> mRectangles;
    Map<String, SInt32> mRectangleIndexByName;
};

class NativeAtlas : public Atlas
{
public:
    using Atlas::Atlas;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;

private:
    UInt32 mNumberOfRecords = 0;
    const UInt8* mRecords = nullptr;
};
} // namespace Vesk::Resource
