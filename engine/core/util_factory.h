// Vesk::Util::Factory: the engine's image codec classes by class name and one ready instance of every registered
// codec under every name form, so image code anywhere gets a decoder, encoder or decompressor without making one.
//
// The engine's one util factory comes from GetUtilFactory: built and started on first use, with or without an
// engine, and stopped and destroyed at program end. Engine Init starts it once more and Engine DeInit stops it,
// so the codecs stay all the while.
//
// The codec classes land with the imaging code: each binds its record into the fixed built-in table
// (BindBuiltInImageDecoderClass and its kin) before the util factory is first used. A class that has not landed
// is absent; nothing stands in for it.
//
// Starting, stopping and registering take no lock: the engine does them on its main thread while no other engine
// thread runs.
#pragma once

#include "engine/core/codec_family.h"
#include "engine/core/i_util_factory.h"

namespace Vesk::Util
{
// The built-in codec classes in their fixed registration order, with the slots their code fills.
struct BuiltInCodecClasses
{
    static constexpr UInt32 kNumberOfDecoders = 11;
    static constexpr UInt32 kNumberOfEncoders = 4;
    static constexpr UInt32 kNumberOfDecompressors = 6;

    BuiltInCodecClasses();

    Core::BuiltInClassTable<ImageDecoderClassInfo, kNumberOfDecoders> decoders;
    Core::BuiltInClassTable<ImageEncoderClassInfo, kNumberOfEncoders> encoders;
    Core::BuiltInClassTable<ImageDecompressorClassInfo, kNumberOfDecompressors> decompressors;
};

class Factory final : public IFactory
{
public:
    // The engine's factory works on the process-wide table; a factory of its own table serves tests of the
    // machinery. Built stopped (count 0).
    explicit Factory(const BuiltInCodecClasses& builtIns);
    // Stops once, so a factory that was started once ends with its instances deleted and its classes unregistered.
    ~Factory() override;

    // Does nothing to the factory (it lives until the program ends); true when the pointer is not null.
    static Bool Destroy(IFactory*& factory);

    // Fill the slot of a landing codec class in the engine's table; false for a name not in the table or a slot
    // bound to another record.
    static Bool BindBuiltInImageDecoderClass(const ImageDecoderClassInfo& classInfo);
    static Bool BindBuiltInImageEncoderClass(const ImageEncoderClassInfo& classInfo);
    static Bool BindBuiltInImageDecompressorClass(const ImageDecompressorClassInfo& classInfo);
    static BuiltInCodecClasses& GetBuiltInClasses();

    Bool RegisterImageDecoderClass(const ImageDecoderClassInfo& classInfo) override;
    Bool UnregisterImageDecoderClass(const ImageDecoderClassInfo& classInfo) override;
    SInt32 GetImageDecoderClassIndex(const String& className) const override;
    SInt32 GetImageDecoderClassIndex(const ImageDecoderClassInfo& classInfo) const override;
    UInt32 GetNumberOfImageDecoderClasses() const override;
    const ImageDecoderClassInfo* GetImageDecoderClassInfo(UInt32 index) const override;

    Bool RegisterImageEncoderClass(const ImageEncoderClassInfo& classInfo) override;
    Bool UnregisterImageEncoderClass(const ImageEncoderClassInfo& classInfo) override;
    SInt32 GetImageEncoderClassIndex(const String& className) const override;
    SInt32 GetImageEncoderClassIndex(const ImageEncoderClassInfo& classInfo) const override;
    UInt32 GetNumberOfImageEncoderClasses() const override;
    const ImageEncoderClassInfo* GetImageEncoderClassInfo(UInt32 index) const override;

    Bool RegisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo) override;
    Bool UnregisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo) override;
    SInt32 GetImageDecompressorClassIndex(const String& className) const override;
    SInt32 GetImageDecompressorClassIndex(const ImageDecompressorClassInfo& classInfo) const override;
    UInt32 GetNumberOfImageDecompressorClasses() const override;
    const ImageDecompressorClassInfo* GetImageDecompressorClassInfo(UInt32 index) const override;

    Bool Init() override;
    Bool DeInit() override;
    const IImageDecoder* GetImageDecoder(const ImageDecoderClassInfo& classInfo) const override;
    const IImageDecoder* GetImageDecoder(const String& className) const override;
    const IImageEncoder* GetImageEncoder(const ImageEncoderClassInfo& classInfo) const override;
    const IImageEncoder* GetImageEncoder(const String& className) const override;
    const IImageDecompressor* GetImageDecompressor(IEnums::PixelFormat format) const override;
    const IImageDecompressor* GetImageDecompressor(const ImageDecompressorClassInfo& classInfo) const override;
    const IImageDecompressor* GetImageDecompressor(const String& className) const override;

    SInt32 GetInitCount() const { return mInitCount; }

private:
    const BuiltInCodecClasses& mBuiltIns;
    CodecFamily<IImageDecoder, BuiltInCodecClasses::kNumberOfDecoders> mDecoders;
    CodecFamily<IImageEncoder, BuiltInCodecClasses::kNumberOfEncoders> mEncoders;
    CodecFamily<IImageDecompressor, BuiltInCodecClasses::kNumberOfDecompressors> mDecompressors;
    SInt32 mInitCount = 0;
};

// The engine's one util factory, built and started on first use (safe when several threads call first at once).
Factory* GetUtilFactory();
} // namespace Vesk::Util
