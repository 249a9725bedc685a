// A picture placed in the scene (a PNG or JPEG file stretched over a rectangle of its own coordinates).
// The file name and rectangle are stored with the document; the pixels are read from the file.
#pragma once

#include "platform/kesmv/mv_object.h"

using cairo_surface_t = struct _cairo_surface;

class CMvBitmap : public CMvObject
{
    DECLARE_SERIAL(CMvBitmap)
public:
    CMvBitmap() = default;
    CMvBitmap(CKesData* pData, const char* name) : CMvObject(pData, name) {}
    ~CMvBitmap() override;

    // Reads the picture; false (and no picture) when the file is missing, not a plain file or not a PNG or JPEG
    // picture.
    bool Open(const char* path);
    const CString& GetFileName() const { return mFileName; }
    bool HasPicture() const { return mImage != nullptr; }
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    // The rectangle the picture covers; Open sets it to one centimetre per pixel around the origin.
    void SetRect(const MvRect& rect) { mRect = rect, Invalidate(); }
    const MvRect& GetRect() const { return mRect; }

    MvRect GetMaxRect() const override { return mRect; }
    // A terrain picture is shown as its terrain model in 3D, not flat.
    bool ShouldRenderAs2DObject() const override { return !mTerrain && IsFlatIn3D(); }
    // A picture that carries a terrain (a height model with the picture on it) rather than a flat picture; the
    // view is not needed to tell. Kept while the program runs, not stored.
    void SetTerrain(bool terrain) { mTerrain = terrain; }
    bool CheckTerrain(const CMvView* pView) const { return mTerrain; }
    // The model package of the terrain the picture carries.
    void SetTerrainFile(const CString& path) { mTerrainFile = path; }
    const CString& GetTerrainFile() const { return mTerrainFile; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    void ReleaseImage();

    CString mFileName;
    MvRect mRect;
    cairo_surface_t* mImage = nullptr;
    bool mTerrain = false;
    CString mTerrainFile;
};
