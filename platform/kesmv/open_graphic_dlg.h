// The question for a picture, drawing or model file to place into a scene: it asks with the file
// picker (starting in the given folder, else in the folder of the last choice) or is filled as if the
// user had chosen a file, and then hands its fields to the tool that opens the file.
#pragma once

#include "platform/mfc/cstring.h"

class CKesData;
class CWnd;

class COpenGraphicDlg
{
public:
    enum Type : int
    {
        TypeOutline2D = 2, // a DXF plan view of a vehicle
        TypePicture = 7,   // a picture or drawing for the scene
        TypeModel3D = 8,   // a 3D model of a vehicle
    };

    // Folder the picker starts in when the caller gives none; the last chosen file's folder.
    static CString InitialDir;

    COpenGraphicDlg(int type, const char* initialDir, const char* fileName, CWnd* pParent, CKesData* pData, int nFzg,
                    int flag1 = 0, int flag2 = 0);

    // Asks for the file; IDOK when one was chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    // Fills the file fields as the picker would: path, offset of the name after the last separator
    // ("\" or "/") and offset of the extension after its "." (the path's length when it has none).
    void SetFileName(const char* path);

    int GetType() const { return mType; }
    CKesData* GetKesData() const { return mData; }
    int GetFzg() const { return mFzg; }
    CWnd* GetParent() const { return mParent; }
    // The two flags the caller passed, kept for it.
    int GetFlag1() const { return mFlag1; }
    int GetFlag2() const { return mFlag2; }
    const CString& GetPathName() const { return m_strPathName; }
    // The extension in lower case with its ".", empty when there is none.
    CString GetExtension() const;
    CString GetFileName() const;

    CString m_strPathName;
    int m_nFileOffset = 0;
    int m_nFileExtension = 0;

private:
    const char* Filter() const;

    int mType;
    CString mInitialDir;
    CWnd* mParent;
    CKesData* mData;
    int mFzg;
    int mFlag1;
    int mFlag2;
};
