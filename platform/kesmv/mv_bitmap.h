// A picture placed in the scene (a PNG, JPEG, BMP or GIF file stretched over a rectangle of its own coordinates),
// turned by quarter turns and cut at its sides. The file name, rectangle, turn and cuts are stored with the
// document; the pixels are read from the file.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/mfc/rect.h"

using cairo_surface_t = struct _cairo_surface;

class CMvBitmap : public CMvObject
{
    DECLARE_SERIAL(CMvBitmap)
public:
    // The four sides of a picture, in the order the cut values are given.
    enum Side
    {
        CropLeft,
        CropTop,
        CropRight,
        CropBottom,
    };

    CMvBitmap() = default;
    CMvBitmap(CKesData* pData, const char* name) : CMvObject(pData, name) {}
    ~CMvBitmap() override;

    // Reads the picture; false (and no picture) when the file is missing, not a plain file or not a PNG, JPEG, BMP
    // or GIF picture.
    bool Open(const char* path);
    const CString& GetFileName() const { return mFileName; }
    bool HasPicture() const { return mImage != nullptr; }
    // The pixels as read from the file (not turned); null without a picture.
    cairo_surface_t* GetPicture() const { return mImage; }
    // The size of the picture as shown, after its turn.
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // The size of the picture in its file (0 x 0 without a picture).
    CSize GetOriginalPixelSize() const;
    // The rectangle the picture covers; Open sets it to one centimetre per pixel around the origin.
    void SetRect(const MvRect& rect) { mRect = rect, Invalidate(); }
    const MvRect& GetRect() const { return mRect; }

    // Quarter turns clockwise (taken modulo 4). A turn by an odd count turns the rectangle about its middle too.
    void SetQuarterTurns(int turns);
    int GetQuarterTurns() const { return mQuarterTurns; }
    // The parts of the shown picture cut away at its sides, in percent of its width (left, right) or height (top,
    // bottom) as it is seen unmirrored; each is kept within 0 to 100.
    void SetCrop(double left, double top, double right, double bottom);
    double GetCrop(Side side) const { return mCrop[side]; }
    bool HasCrop() const;
    // The cuts at the sides of the picture's own rectangle for a picture drawn mirrored: a mirror across x puts the
    // picture's left on the right, so the left cut is then taken at the rectangle's right, and so for y.
    void GetOwnCrop(bool mirrorX, bool mirrorY, double crop[4]) const;
    // Set by every change of the picture, its turn or its cuts, until the 3D view has taken it (ClearPictureChanged).
    bool IsPictureChanged() const { return mPictureChanged; }
    void ClearPictureChanged() { mPictureChanged = false; }
    // Writes the picture as shown, turned (not cut: the cuts apply where it is drawn), into the folder as a PNG and
    // returns the file's name; "" when the picture has no turn, or without a picture or folder, or when writing
    // failed.
    CString CreateFileFor3DBoden(const CString& folder) const;

    MvRect GetMaxRect() const override { return mRect; }
    // A terrain picture is shown as its terrain model in 3D, not flat.
    bool ShouldRenderAs2DObject() const override { return !mTerrain && IsFlatIn3D(); }
    // A picture that carries a terrain (a height model with the picture on it) rather than a flat picture; the
    // view is not needed to tell. Stored with the terrain file from the record version 3.
    void SetTerrain(bool terrain) { mTerrain = terrain; }
    bool CheckTerrain(const CMvView* pView) const { return mTerrain; }
    // The model package of the terrain the picture carries.
    void SetTerrainFile(const CString& path) { mTerrainFile = path; }
    const CString& GetTerrainFile() const { return mTerrainFile; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    void ReleaseImage();
    void MakeShownImage();

    CString mFileName;
    MvRect mRect;
    cairo_surface_t* mImage = nullptr;
    // mImage turned by mQuarterTurns; null while there is no turn.
    cairo_surface_t* mTurned = nullptr;
    int mQuarterTurns = 0;
    double mCrop[4] = {};
    bool mPictureChanged = false;
    bool mTerrain = false;
    CString mTerrainFile;
};
