// Vesk::Resource::Video: the base of every video resource: the bytes of a compressed video and a stream name
// derived from them, offered to the output devices that play video bytes (Output::IVideoStreamDevice) when a
// texture asks for a stream. Vesk::Resource::NativeVideo reads the native form "VDEO" (video_layout.h), in which the
// file importers store their file unchanged with its digest; it keeps a view of the payload in the file bytes,
// which must outlive it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_video.h"
#include "engine/resource/object.h"

namespace Vesk::Output
{
class IDeviceHandler;
}

namespace Vesk::Resource
{
class Video : public Object, public IVideo
{
public:
    using Object::Object;
    VESK_RESOURCE_ABSTRACT_RECORD(Video)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);
    // The stream name: the 32 lower-case hex digits of the digest and the byte count as "%08x" (0 for 4 GiB and
    // more); 40 characters.
    static String MakeStreamName(const UInt8 digest[16], UInt64 byteCount);
    // The native form of a video file's bytes with their digest; false for 4 GiB or more.
    static Bool WriteNativeVideo(const ConstData& bytes, const UInt8 digest[16], Data& out);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::VIDEO; }
    UInt32 GetNumberOfStreams() const override { return 1; }
    using IVideo::CreateVideoStream;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) override;

    // Offers the bytes to the output devices in index order; the first stream made wins. Null for a mode other
    // than NONE or without an output device handler.
    virtual IVideoStream* CreateDeviceVideoStream(const String& name, const ConstData& bytes,
                                                  IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                                  UInt32 divisor, IEnums::MipMapGenerationMode mode) const;
    // The output device handler of the resource factory that made this resource's object factory; null when any
    // of them is missing.
    virtual Output::IDeviceHandler* GetOutputDeviceHandler() const;
};

class NativeVideo : public Video
{
public:
    using Video::Video;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) override;
    using Video::CreateVideoStream;

    const ConstData& GetPayload() const { return mPayload; }
    // The stream name of the payload with the stored digest (zeros when the file has no data chunk).
    const String& GetStreamName() const { return mStreamName; }

private:
    ConstData mPayload;
    String mStreamName;
};
} // namespace Vesk::Resource
