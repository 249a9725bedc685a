#include "platform/kesmv/open_graphic_dlg.h"

#include "platform/mfc/file_dialog.h"

#include <cctype>

CString COpenGraphicDlg::InitialDir;

COpenGraphicDlg::COpenGraphicDlg(int type, const char* initialDir, const char* fileName, CWnd* pParent, CKesData* pData,
                                 int nFzg, int flag1, int flag2)
    : mType(type), mInitialDir(initialDir ? initialDir : ""), mParent(pParent), mData(pData), mFzg(nFzg), mFlag1(flag1),
      mFlag2(flag2)
{
    if (fileName && *fileName)
    {
        SetFileName(fileName);
    }
}

const char* COpenGraphicDlg::Filter() const
{
    switch (mType)
    {
    case TypeOutline2D:
        return "DXF (*.dxf)|*.dxf||";
    case TypeModel3D:
        return "3D (*.mdl;*.obj)|*.mdl;*.obj||";
    default:
        return "Bilder und Zeichnungen|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.dxf;*.emf;*.wmf;*.ico||";
    }
}

INT_PTR COpenGraphicDlg::DoModal()
{
    CFileDialog picker(TRUE, nullptr, m_strPathName, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter(), mParent);
    picker.m_ofn.lpstrInitialDir = mInitialDir.IsEmpty() ? InitialDir : mInitialDir;
    if (picker.DoModal() != IDOK)
    {
        return IDCANCEL;
    }
    SetFileName(picker.GetPathName());
    InitialDir = m_strPathName.Left(m_nFileOffset > 0 ? m_nFileOffset - 1 : 0);
    return IDOK;
}

void COpenGraphicDlg::SetFileName(const char* path)
{
    m_strPathName = path ? path : "";
    const std::string p(m_strPathName.GetString());
    const size_t sep = p.find_last_of("\\/");
    m_nFileOffset = sep == std::string::npos ? 0 : static_cast<int>(sep + 1);
    const size_t dot = p.find_last_of('.');
    m_nFileExtension = dot == std::string::npos || static_cast<int>(dot) < m_nFileOffset ? static_cast<int>(p.size())
                                                                                         : static_cast<int>(dot + 1);
}

CString COpenGraphicDlg::GetExtension() const
{
    if (m_nFileExtension <= 0 || m_nFileExtension >= m_strPathName.GetLength())
    {
        return CString();
    }
    // Appended rather than "." + std::string(...): GCC 12 warns falsely (-Wrestrict) inside the standard library's
    // operator+ of a literal and a temporary string.
    std::string ext = ".";
    ext += m_strPathName.GetString() + m_nFileExtension;
    for (char& c : ext)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return CString(ext.c_str());
}

CString COpenGraphicDlg::GetFileName() const
{
    return CString(m_strPathName.GetString() + m_nFileOffset);
}
