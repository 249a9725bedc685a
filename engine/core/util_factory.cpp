#include "engine/core/util_factory.h"

namespace Vesk::Util
{
namespace
{
constexpr const char* kDecoderNames[BuiltInCodecClasses::kNumberOfDecoders] = {
    "Vesk::Util::ImageDecoderAstc", "Vesk::Util::ImageDecoderDds", "Vesk::Util::ImageDecoderHdr",
    "Vesk::Util::ImageDecoderJpg",  "Vesk::Util::ImageDecoderKtx", "Vesk::Util::ImageDecoderPfm",
    "Vesk::Util::ImageDecoderPkm",  "Vesk::Util::ImageDecoderPng", "Vesk::Util::ImageDecoderPvr",
    "Vesk::Util::ImageDecoderTga",  "Vesk::Util::ImageDecoderWebp"};
constexpr const char* kEncoderNames[BuiltInCodecClasses::kNumberOfEncoders] = {
    "Vesk::Util::ImageEncoderDds", "Vesk::Util::ImageEncoderJpg", "Vesk::Util::ImageEncoderPng",
    "Vesk::Util::ImageEncoderWebp"};
// The abstract bases ImageDecompressor and ImageDecompressorDetex are never registered.
constexpr const char* kDecompressorNames[BuiltInCodecClasses::kNumberOfDecompressors] = {
    "Vesk::Util::ImageDecompressorAstc", "Vesk::Util::ImageDecompressorBc",    "Vesk::Util::ImageDecompressorEtc1",
    "Vesk::Util::ImageDecompressorEtc2", "Vesk::Util::ImageDecompressorPvrtc", "Vesk::Util::ImageDecompressorRgtc"};
} // namespace

BuiltInCodecClasses::BuiltInCodecClasses()
    : decoders(kDecoderNames), encoders(kEncoderNames), decompressors(kDecompressorNames)
{
}

Factory::Factory(const BuiltInCodecClasses& builtIns) : mBuiltIns(builtIns) {}

Factory::~Factory()
{
    DeInit();
}

Bool Factory::Destroy(IFactory*& factory)
{
    return factory != nullptr;
}

BuiltInCodecClasses& Factory::GetBuiltInClasses()
{
    static BuiltInCodecClasses classes;
    return classes;
}

Bool Factory::BindBuiltInImageDecoderClass(const ImageDecoderClassInfo& classInfo)
{
    return GetBuiltInClasses().decoders.Bind(classInfo);
}

Bool Factory::BindBuiltInImageEncoderClass(const ImageEncoderClassInfo& classInfo)
{
    return GetBuiltInClasses().encoders.Bind(classInfo);
}

Bool Factory::BindBuiltInImageDecompressorClass(const ImageDecompressorClassInfo& classInfo)
{
    return GetBuiltInClasses().decompressors.Bind(classInfo);
}

Bool Factory::RegisterImageDecoderClass(const ImageDecoderClassInfo& classInfo)
{
    return mDecoders.GetClasses().Register(classInfo);
}
Bool Factory::UnregisterImageDecoderClass(const ImageDecoderClassInfo& classInfo)
{
    return mDecoders.GetClasses().Unregister(classInfo);
}
SInt32 Factory::GetImageDecoderClassIndex(const String& className) const
{
    return mDecoders.GetClasses().GetIndex(className);
}
SInt32 Factory::GetImageDecoderClassIndex(const ImageDecoderClassInfo& classInfo) const
{
    return mDecoders.GetClasses().GetIndex(classInfo);
}
UInt32 Factory::GetNumberOfImageDecoderClasses() const
{
    return mDecoders.GetClasses().GetCount();
}
const ImageDecoderClassInfo* Factory::GetImageDecoderClassInfo(UInt32 index) const
{
    return mDecoders.GetClasses().GetRecord(index);
}

Bool Factory::RegisterImageEncoderClass(const ImageEncoderClassInfo& classInfo)
{
    return mEncoders.GetClasses().Register(classInfo);
}
Bool Factory::UnregisterImageEncoderClass(const ImageEncoderClassInfo& classInfo)
{
    return mEncoders.GetClasses().Unregister(classInfo);
}
SInt32 Factory::GetImageEncoderClassIndex(const String& className) const
{
    return mEncoders.GetClasses().GetIndex(className);
}
SInt32 Factory::GetImageEncoderClassIndex(const ImageEncoderClassInfo& classInfo) const
{
    return mEncoders.GetClasses().GetIndex(classInfo);
}
UInt32 Factory::GetNumberOfImageEncoderClasses() const
{
    return mEncoders.GetClasses().GetCount();
}
const ImageEncoderClassInfo* Factory::GetImageEncoderClassInfo(UInt32 index) const
{
    return mEncoders.GetClasses().GetRecord(index);
}

Bool Factory::RegisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo)
{
    return mDecompressors.GetClasses().Register(classInfo);
}
Bool Factory::UnregisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo)
{
    return mDecompressors.GetClasses().Unregister(classInfo);
}
SInt32 Factory::GetImageDecompressorClassIndex(const String& className) const
{
    return mDecompressors.GetClasses().GetIndex(className);
}
SInt32 Factory::GetImageDecompressorClassIndex(const ImageDecompressorClassInfo& classInfo) const
{
    return mDecompressors.GetClasses().GetIndex(classInfo);
}
UInt32 Factory::GetNumberOfImageDecompressorClasses() const
{
    return mDecompressors.GetClasses().GetCount();
}
const ImageDecompressorClassInfo* Factory::GetImageDecompressorClassInfo(UInt32 index) const
{
    return mDecompressors.GetClasses().GetRecord(index);
}

Bool Factory::Init()
{
    if (mInitCount == 0)
    {
        mDecoders.Start(mBuiltIns.decoders, this);
        mEncoders.Start(mBuiltIns.encoders, this);
        mDecompressors.Start(mBuiltIns.decompressors, this);
    }
    ++mInitCount;
    return true;
}

Bool Factory::DeInit()
{
    if (mInitCount == 0)
    {
        return false;
    }
    if (--mInitCount > 0)
    {
        return true;
    }
    mDecoders.Stop(mBuiltIns.decoders);
    mEncoders.Stop(mBuiltIns.encoders);
    mDecompressors.Stop(mBuiltIns.decompressors);
    return true;
}

const IImageDecoder* Factory::GetImageDecoder(const ImageDecoderClassInfo& classInfo) const
{
    return mDecoders.Find(classInfo.GetClassName());
}
const IImageDecoder* Factory::GetImageDecoder(const String& className) const
{
    return mDecoders.Find(className);
}
const IImageEncoder* Factory::GetImageEncoder(const ImageEncoderClassInfo& classInfo) const
{
    return mEncoders.Find(classInfo.GetClassName());
}
const IImageEncoder* Factory::GetImageEncoder(const String& className) const
{
    return mEncoders.Find(className);
}
const IImageDecompressor* Factory::GetImageDecompressor(IEnums::PixelFormat format) const
{
    for (UInt32 i = 0; i < mDecompressors.GetNumberOfInstances(); ++i)
    {
        const IImageDecompressor* decompressor = mDecompressors.GetInstance(i);
        if (decompressor->IsSupported(format))
        {
            return decompressor;
        }
    }
    return nullptr;
}
const IImageDecompressor* Factory::GetImageDecompressor(const ImageDecompressorClassInfo& classInfo) const
{
    return mDecompressors.Find(classInfo.GetClassName());
}
const IImageDecompressor* Factory::GetImageDecompressor(const String& className) const
{
    return mDecompressors.Find(className);
}

Factory* GetUtilFactory()
{
    static Factory* const factory = []
    {
        static Factory instance(Factory::GetBuiltInClasses());
        instance.Init();
        return &instance;
    }();
    return factory;
}
} // namespace Vesk::Util
