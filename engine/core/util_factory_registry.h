// The registration side of the util factory: image decoder, encoder and decompressor classes by class name (see
// class_name_registry.h for the name rules). A class registered while the factory runs is found by its name
// but gets no instance; instances are made only when the factory starts.
#pragma once

#include "engine/base/string.h"
#include "engine/imaging/i_image_decoder.h"
#include "engine/imaging/i_image_decompressor.h"
#include "engine/imaging/i_image_encoder.h"

namespace Vesk::Util
{
using ImageDecoderClassInfo = IFactoryObject<IImageDecoder>::ClassInfo;
using ImageEncoderClassInfo = IFactoryObject<IImageEncoder>::ClassInfo;
using ImageDecompressorClassInfo = IFactoryObject<IImageDecompressor>::ClassInfo;

class IFactoryRegistry
{
public:
    // False when the full name is empty or registered already; nothing changes then.
    virtual Bool RegisterImageDecoderClass(const ImageDecoderClassInfo& classInfo) = 0;
    // False when the full name is not registered.
    virtual Bool UnregisterImageDecoderClass(const ImageDecoderClassInfo& classInfo) = 0;
    // The first entry under exactly this name form; -1 when none.
    virtual SInt32 GetImageDecoderClassIndex(const String& className) const = 0;
    virtual SInt32 GetImageDecoderClassIndex(const ImageDecoderClassInfo& classInfo) const = 0;
    // Entries, that is name forms, not classes.
    virtual UInt32 GetNumberOfImageDecoderClasses() const = 0;
    // Null when the index is not below the number of entries.
    virtual const ImageDecoderClassInfo* GetImageDecoderClassInfo(UInt32 index) const = 0;

    virtual Bool RegisterImageEncoderClass(const ImageEncoderClassInfo& classInfo) = 0;
    virtual Bool UnregisterImageEncoderClass(const ImageEncoderClassInfo& classInfo) = 0;
    virtual SInt32 GetImageEncoderClassIndex(const String& className) const = 0;
    virtual SInt32 GetImageEncoderClassIndex(const ImageEncoderClassInfo& classInfo) const = 0;
    virtual UInt32 GetNumberOfImageEncoderClasses() const = 0;
    virtual const ImageEncoderClassInfo* GetImageEncoderClassInfo(UInt32 index) const = 0;

    virtual Bool RegisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo) = 0;
    virtual Bool UnregisterImageDecompressorClass(const ImageDecompressorClassInfo& classInfo) = 0;
    virtual SInt32 GetImageDecompressorClassIndex(const String& className) const = 0;
    virtual SInt32 GetImageDecompressorClassIndex(const ImageDecompressorClassInfo& classInfo) const = 0;
    virtual UInt32 GetNumberOfImageDecompressorClasses() const = 0;
    virtual const ImageDecompressorClassInfo* GetImageDecompressorClassInfo(UInt32 index) const = 0;

    virtual ~IFactoryRegistry() = default;
};
} // namespace Vesk::Util
