// Picture files that the library writes: copies of pictures turned, reduced or converted for the 3D view, in the
// user's private picture folder (GetJpgTempDirectory). A copy's name is made from its source (the file name's stem,
// then a hash of the source's full path, size and time of change, then a tag), so each source has copies of its own
// that later calls find again, and a name taken from a document never leads out of the folder.
#pragma once

#include "platform/mfc/cstring.h"

using cairo_surface_t = struct _cairo_surface;

class CMvBitmap;

// Largest side of a picture that the 3D view takes as it is.
constexpr int kMvMaxTextureSide = 8192;

// Writes the picture as JPEG (quality 90) when the name ends in ".jpg" or ".jpeg", else as PNG. The file appears
// whole or not at all (written beside it, then renamed). False when nothing was written.
bool MvWritePictureFile(cairo_surface_t* picture, const char* path);
// A new picture the caller destroys: the picture turned by quarterTurns quarter turns clockwise (any count, taken
// modulo 4), respectively scaled to width x height; null when no picture can be made.
cairo_surface_t* MvTurnPicture(cairo_surface_t* picture, int quarterTurns);
cairo_surface_t* MvScalePicture(cairo_surface_t* picture, int width, int height);
// The name of a copy of `source` in `folder`: stem, "_", 16 hex digits, the tag, "." and the extension. The stem is
// the file name (after the last '\' or '/') up to its first '.', with bytes other than letters, digits, '-' and '_'
// written as "%XX"; "TempImg" when that leaves nothing. "" when the folder is "".
CString MvPictureCopyName(const CString& folder, const CString& source, const char* tag, const char* extension);
// The lower-case extension of a file name (after the last '.' of the part after the last separator); "" for none.
CString MvPictureExtension(const CString& path);
// The name of the reduced copy of a picture file that CreateDownSizedBitmap writes.
CString MvDecimatedCopyName(const CString& folder, const CString& file);
// A copy of the picture file reduced so that its larger side is maxSide (halves rounded up), as JPEG for a JPEG
// source and as PNG for any other; named with the tag "_Decimated". Returns its name, "" when the picture cannot be
// read or written.
CString CreateDownSizedBitmap(const CString& file, int maxSide, const CString& folder);
// Writes the pixels the bitmap holds (as read from its file, not turned) to the file, by its extension as
// MvWritePictureFile; false when the bitmap holds none or writing failed.
bool SaveBitmapToFile(const CMvBitmap& bitmap, const CString& file);
