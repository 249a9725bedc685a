// Vesk::Util::OutlineRasterizer: draws one glyph outline of a font resource, anti-aliased and in one colour, over
// what a surface holds. One instance serves the whole process (AcquireOutlineRasterizer / ReleaseOutlineRasterizer);
// drawing happens inside a section from BeginRasterizing to EndRasterizing that a recursive mutex serialises across
// threads, so one thread at a time draws and a second BeginRasterizing on the same thread is refused.
//
// The scan conversion is FreeType's smooth rasteriser in direct mode over a 26.6 outline, clipped to the surface;
// this class prepares the outline (emboldening, scaling, placement, y counted up from the bottom row) and writes
// the coverage spans into L8, A8, L8_A8, R8_G8_B8 and R8_G8_B8_A8 surfaces.
#pragma once

#include "engine/base/color.h"
#include "engine/base/mutex.h"
#include "engine/base/types.h"

#include <memory>
#include <vector>

namespace Vesk
{
class IVideoSurface;
namespace Resource
{
class IOutline;
}
} // namespace Vesk

namespace Vesk::Util
{
class OutlineRasterizer
{
public:
    // Identifies an open section.
    class Handle
    {
    public:
        virtual ~Handle() = default;
    };

    OutlineRasterizer();
    OutlineRasterizer(const OutlineRasterizer&) = delete;
    OutlineRasterizer& operator=(const OutlineRasterizer&) = delete;
    virtual ~OutlineRasterizer();

    // Null, with a report, when this thread is already inside a section.
    const Handle* BeginRasterizing();
    // Draws the outline at (x, y) in surface pixels (y up from the bottom row), its points scaled by scaleX and
    // scaleY and emboldened by `strength` font units first. False for an unsupported surface format, a malformed
    // outline or a handle that is not the open section's.
    Bool Rasterize(const Handle* handle, const Resource::IOutline* outline, const Color& color,
                   const Color& backgroundColor, IVideoSurface* surface, Float x, Float y, Float scaleX, Float scaleY,
                   Float strength);
    Bool EndRasterizing(const Handle* handle);

    struct Target
    {
        UInt8* pixels = nullptr;
        UInt32 sizeX = 0;
        UInt32 sizeY = 0;
        UInt32 bytesPerRow = 0;
        UInt32 color = 0;     // packed red, green, blue, alpha
        UInt32 luminance = 0; // the colour's luminance byte
        UInt32 alpha = 0;     // the colour's alpha byte
        void (*writer)(const Target& target, UInt8* row, SInt32 x, UInt32 length, UInt32 coverage) = nullptr;
        UInt32 bytesPerPixel = 0;
    };

private:
    struct Library;

    System::Mutex mLock;
    const Handle* mSection = nullptr;
    std::unique_ptr<Library> mLibrary;
    std::vector<Float> mEmboldened;
    std::vector<long> mPoints;
    std::vector<char> mTags;
    std::vector<short> mContours;
    UInt32 mBackgroundColor = 0;
};

// The shared instance: made on the first acquire, destroyed by the release that brings the count to 0. A pointer
// that is not the shared instance, or a release with the count at 0, gives false. The count has no lock: fonts
// are created and destroyed on one thread at a time.
OutlineRasterizer* AcquireOutlineRasterizer();
Bool ReleaseOutlineRasterizer(OutlineRasterizer*& rasterizer);
} // namespace Vesk::Util
