// The image classes over ordinary image files, one per format, in the order the object factories try them. Each
// is a FileImage with its format's description; the few answers in which a class differs from its group are its
// own.
#pragma once

#include "engine/importers/file_image.h"

namespace Vesk::Resource
{
class PngImage final : public FileImageClass<PngImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

class PvrImage final : public FileImageClass<PvrImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

// Reads PKM files and reports them as ETC1 images.
class Etc1Image final : public FileImageClass<Etc1Image>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

class AstcImage final : public FileImageClass<AstcImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

class HdrImage final : public FileImageClass<HdrImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

// Its stream format is JPG for stream 0 only.
class JpgImage final : public FileImageClass<JpgImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
    IEnums::VideoStreamFormat GetStreamFormat(UInt32 stream) const override;
};

class KtxImage final : public FileImageClass<KtxImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

class DdsImage final : public FileImageClass<DdsImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

class PfmImage final : public FileImageClass<PfmImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

// Its stream format is PNG, the form it is recoded into: the stream formats have no TGA.
class TgaImage final : public FileImageClass<TgaImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
};

// Answers its pixel format for any stream and no target pixel format: its streams deliver the file's own format.
class WebpImage final : public FileImageClass<WebpImage>
{
public:
    using FileImageClass::FileImageClass;
    static const FileImageFormat& Format();
    IEnums::PixelFormat GetPixelFormat(UInt32 stream) const override;
    IEnums::PixelFormat GetTargetPixelFormat(UInt32 stream) const override;
};

// The records of the classes above in the object factories' order.
const ObjectClassInfo* const* GetFileImageClasses(UInt32& count);
} // namespace Vesk::Resource
