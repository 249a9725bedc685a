// The 3D view's picture export: the current picture to the clipboard or into a JPEG, BMP or PNG file. Nothing here
// reads pixels itself: the engine host copies its frame into its capture buffer (C3D_Vesk::CaptureFrame), the buffer is
// used and freed again, whatever became of it.
#pragma once

class C3D_Vesk;
class C3D_View;

// Brings the open 3D view to the current time, redraws it and writes its picture as SaveHostPicture does; the
// picture series of the movie side calls it with increasing indexes and does not look at the answer. Nothing without
// a host (true); false when the capture failed or the file could not be written.
bool Save3DViewPicture(C3D_View* view, const char* fileName, unsigned int index);

// The host's current frame to the clipboard as a bitmap of the frame's size. False when the capture failed or the
// clipboard did not take the picture.
bool CopyHostPicture(C3D_Vesk& host);

// The host's current frame into a file named as C3D_Vesk::SaveCapture names it (the name without its extension,
// the index, ".bmp" for a "bmp" extension in any case, else ".jpg"). False when the capture failed or the file could
// not be written.
bool SaveHostPicture(C3D_Vesk& host, const char* fileName, unsigned int index);

// The host's current frame as a PNG file of the frame's size, at the path as given. False when the capture failed or
// the file could not be written.
bool SaveHostPictureAsPng(C3D_Vesk& host, const char* path);
