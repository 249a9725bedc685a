#include "app/shell/kes_doc.h"

#include "app/views2d/bmp_to_avi_dlg.h"

#include "app/dialogs/class_name.h"
#include "app/ids/kes_ids.h"
#include "app/shell/gut_reader.h"
#include "app/shell/kes_srvr_item.h"
#include "app/shell/outline_gatherer.h"
#include "app/shell/shell_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/version_tag.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/compound_storage.h"
#include "platform/mfc/exception.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/stdio_file.h"
#include "platform/mfc/view.h"
#include "platform/plog/log.h"
#include "platform/win32/win_files.h"

#include <cerrno>
#include <cstring>
#include <string>

IMPLEMENT_DYNCREATE(CKesDoc, COleServerDoc)

namespace
{
// The C library's text of the last error of a file call.
CString LastErrnoText()
{
    return CString(std::strerror(errno));
}

// The position of the extension's "." in a path, or -1 when the file name has none.
int ExtensionDot(const CString& path)
{
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    int dot = path.ReverseFind('.');
    return dot > slash ? dot : -1;
}
} // namespace

CKesDoc::CKesDoc() : m_p3DScene(std::make_unique<C3D_Engine>())
{
    m_pKesData = new CKesData(this);
    Register3DScene(m_pKesData, m_p3DScene.get());
    for (int i = 0; i < kLists; ++i)
    {
        m_pKesData->mListen[i] = &m_Lists[i];
    }
    EnableCompoundFile();
    // A new document does not gather outline files until the user asks for it.
    m_pKesData->mDxfSammeln = 0;
    EnableAutomation();
    AfxOleLockApp();
}

CKesDoc::~CKesDoc()
{
    CBmpToAviDlg::Hide();
    if (m_pKesData)
    {
        for (int list : {0, 5})
        {
            for (int i = 0; i < m_Lists[list].GetCount(); ++i)
            {
                if (CMvObject* object = m_Lists[list].GetAt(i))
                {
                    object->Detach();
                }
            }
        }
        if (m_pKesData->m3DAktiv)
        {
            m_p3DScene->DeleteAllObjects();
        }
        COpenGraphicDlg::InitialDir.Empty();
        Register3DScene(m_pKesData, nullptr);
        delete m_pKesData;
        m_pKesData = nullptr;
    }
    AfxOleUnlockApp();
}

CString CKesDoc::GetDocumentName() const
{
    CString name = GetPathName();
    int slash = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    name = name.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    if (dot >= 0)
    {
        name = name.Left(dot);
    }
    return name.IsEmpty() ? GetTitle() : name;
}

void CKesDoc::MakeUntitled()
{
    CString name = GetDocumentName();
    ClearPathName();
    SetTitle(name);
    if (m_pKesData)
    {
        m_pKesData->mVorherigerDokPfad = m_pKesData->mDokPfad;
        m_pKesData->mDokPfad.Empty();
    }
}

BOOL CKesDoc::OnNewDocument()
{
    PLOG_VERBOSE_("CKesDoc::OnNewDocument") << "Opening a new Kestro Document.";
    if (!COleServerDoc::OnNewDocument())
    {
        return FALSE;
    }
    m_pKesData->mDokName = GetDocumentName();
    KesCfg.ReadConfig(1, 0, false);
    COpenGraphicDlg::InitialDir.Empty();
    m_p3DScene->InitDefaults();
    ReadRegistryColors();
    return TRUE;
}

BOOL CKesDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CString path(lpszPathName);
    m_pKesData->mBildDateien.clear();
    m_pKesData->mVorherigerDokPfad = m_pKesData->mDokPfad;
    m_pKesData->mDokPfad = path;
    if (FileExists(path))
    {
        SetPathName(path);
    }
    int dot = ExtensionDot(path);
    CString ext = dot >= 0 ? path.Mid(dot) : CString();
    if (ext.CompareNoCase(".gut") == 0)
    {
        PLOG_INFO_("CKesDoc::OnOpenDocument")
            << "Opening very old file format. The file " << path.GetString() << " might be unusable.";
        EnableCompoundFile(FALSE);
        if (!ReadGutFile(*m_pKesData, path))
        {
            return FALSE;
        }
    }
    else if (!COleServerDoc::OnOpenDocument(path))
    {
        PLOG_ERROR_("CKesDoc::OnOpenDocument") << "Opening document " << path.GetString() << " failed. Returning.";
        return FALSE;
    }
    SetPathName(m_pKesData->mDokPfad);
    m_pKesData->mDokName = GetDocumentName();
    // The frame and its views already exist and take the announcements of the recalculated positions as changes;
    // what was just read is no change of the case, so the document opens unmodified.
    const BOOL modified = m_pKesData->IsModified();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        CUBEParameter& upa = m_pKesData->UPa(n);
        upa.mFahrauftragAngewendet = 1;
        upa.mFahrauftragNeuAufbau = 0;
        upa.mFahrauftragWert = 0;
        CWegZeitDat wz = m_pKesData->WZDat(n);
        wz.CalcWZPos(*m_pKesData, n);
        wz.Uebertragen(*m_pKesData, n, nullptr, 1);
    }
    m_pKesData->SetModifiedFlag(modified);
    CString folder = GetFileDirectory(m_pKesData->mDokPfad);
    while (folder.GetLength() > 1 && (folder.Right(1) == "\\" || folder.Right(1) == "/"))
    {
        folder = folder.Left(folder.GetLength() - 1);
    }
    KesCfg.mPfadAusgabe = folder;
    COpenGraphicDlg::InitialDir.Empty();
    m_pKesData->mBildDateien.clear();
    PLOG_VERBOSE_("CKesDoc::OnOpenDocument") << "File " << m_pKesData->mDokPfad.GetString() << " loaded successfully!";
    return TRUE;
}

BOOL CKesDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    CString path(lpszPathName);
    if (KesCfg.mRecover)
    {
        PLOG_VERBOSE_("CKesDoc::OnSaveDocument") << "Creating BAK file from file" << path.GetString();
        int dot = ExtensionDot(path);
        CString bak = (dot >= 0 ? path.Left(dot) : path) + ".bak";
        // A missing file only makes the copy fail; saving goes on.
        ::CopyFile(path, bak, FALSE);
    }
    // Contact points are converted by the vehicle data library; it offers no conversion yet, so the marks stay.
    CString previous = m_pKesData->mVorherigerDokPfad;
    CString current = m_pKesData->mDokPfad;
    m_pKesData->mVorherigerDokPfad = m_pKesData->mDokPfad;
    m_pKesData->mDokPfad = path;
    BOOL saved = CKesData::CanSaveDocument(m_pKesData, m_pKesData->mDokPfad, m_pKesData->mDxfSammeln) &&
                 COleServerDoc::OnSaveDocument(path);
    if (!saved)
    {
        // A save that did not happen leaves the document where it was.
        m_pKesData->mVorherigerDokPfad = previous;
        m_pKesData->mDokPfad = current;
        return FALSE;
    }
    m_pKesData->SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CKesDoc::DoFileSave()
{
    // Saving writes the archive of today's documents, which the ".gut" reader refuses: written over the old file it
    // would leave a file that the program cannot open again under its name. The user names the file instead; a
    // cancelled question leaves the document where it was.
    const CString path = GetPathName();
    const int dot = ExtensionDot(path);
    if (dot < 0 || path.Mid(dot).CompareNoCase(".gut") != 0)
    {
        return COleServerDoc::DoFileSave();
    }
    const CString title = GetTitle();
    const CString dokPfad = m_pKesData->mDokPfad;
    const CString vorheriger = m_pKesData->mVorherigerDokPfad;
    MakeUntitled();
    if (DoSave(nullptr))
    {
        return TRUE;
    }
    SetPathName(path, FALSE);
    SetTitle(title);
    m_pKesData->mDokPfad = dokPfad;
    m_pKesData->mVorherigerDokPfad = vorheriger;
    return FALSE;
}

void CKesDoc::OnCloseDocument()
{
    bool again = true;
    while (again)
    {
        again = false;
        for (HWND hWnd : m_pKesData->GetBroadcastList())
        {
            CWnd* wnd = ::IsWindow(hWnd) ? CWnd::FromHandlePermanent(hWnd) : nullptr;
            if (wnd && dynamic_cast<CMDIDialog*>(wnd))
            {
                // Destroying a dialog takes it out of the list; walk again from the head.
                wnd->DestroyWindow();
                again = true;
                break;
            }
        }
    }
    COleServerDoc::OnCloseDocument();
}

BOOL CKesDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    // The 3D, simulation-diagram and import frames close without a question while the document lives on in another
    // frame. The last frame closes the document itself, so its changes are asked for as with any other.
    if (IsKindOfName(pFrame, "C3D_Frame") || IsKindOfName(pFrame, "CSimuDiaFrame") || IsKindOfName(pFrame, "CAgiFrame"))
    {
        for (CView* view : ViewsOf(this))
        {
            if (view->GetParentFrame() != pFrame)
            {
                return TRUE;
            }
        }
    }
    // A 3D frame does not keep the document open: it goes with the frame of the view it follows.
    int numbered = 0;
    for (CView* view : ViewsOf(this))
    {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && IsKindOfName(frame, "CMvFrame") && !IsKindOfName(frame, "C3D_Frame") && frame->m_nWindow > 0)
        {
            ++numbered;
        }
    }
    if (numbered > 1)
    {
        return TRUE;
    }
    return SaveModified();
}

BOOL CKesDoc::SaveModified()
{
    if (m_pKesData && m_pKesData->IsModified())
    {
        SetModifiedFlag(TRUE);
    }
    return COleServerDoc::SaveModified();
}

int CKesDoc::ViewCount()
{
    return static_cast<int>(ViewsOf(this).size());
}

void CKesDoc::Serialize(CArchive& ar)
{
    CMvObject::IsCopyPaste = 0;
    if (ar.IsStoring())
    {
        StoreArchive(ar);
        COleServerDoc::Serialize(ar);
        return;
    }
    // A file that fails after its scene block (in its last value or its items) is refused as a whole: the case's
    // scene goes back to what it was.
    const C3D_Engine::StoredCopy scene(*m_p3DScene);
    try
    {
        LoadArchive(ar);
        COleServerDoc::Serialize(ar);
    }
    catch (...)
    {
        scene.RestoreTo(*m_p3DScene);
        throw;
    }
}

void CKesDoc::StoreArchive(CArchive& ar)
{
    PLOG_VERBOSE_("CKesDoc::Serialize") << "Starting the file saving process for file "
                                        << m_pKesData->mDokPfad.GetString();
    m_pKesData->SendBroadcastMessage(UM_SAVE_BEGIN, 0, 0, HWND(nullptr));
    try
    {
        ar.Write(kMagic, sizeof kMagic);
        ar << kFirstConstant << kSecondConstant;
        PutVersion(ar, kFileVersion);
        if (m_pKesData->mDxfSammeln)
        {
            GatherOutlineFiles();
        }
        m_pKesData->Serialize(ar);
        for (CMvList& list : m_Lists)
        {
            list.Serialize(ar);
        }
        m_p3DScene->Serialize(ar);
        ar << static_cast<LONG>(1);
    }
    catch (...)
    {
        // The windows that prepared for saving get the end of it also when writing failed.
        m_pKesData->SendBroadcastMessage(UM_SAVE_END, 0, 0, HWND(nullptr));
        throw;
    }
    PLOG_VERBOSE_("CKesDoc::Serialize") << "Finished saving file " << m_pKesData->mDokPfad.GetString();
    m_pKesData->SendBroadcastMessage(UM_SAVE_END, 0, 0, HWND(nullptr));
}

void CKesDoc::LoadArchive(CArchive& ar)
{
    PLOG_VERBOSE_("CKesDoc::Serialize") << "Starting the loading process of document "
                                        << m_pKesData->mDokPfad.GetString();
    char magic[sizeof kMagic] = {};
    UINT got = ar.Read(magic, sizeof magic);
    LONG first = -1;
    LONG second = -1;
    bool framed = got == sizeof magic && std::memcmp(magic, kMagic, sizeof magic) == 0;
    if (framed)
    {
        ar >> first >> second;
    }
    if (!framed || first != kFirstConstant || second != kSecondConstant)
    {
        // Message 1940 follows from the report of the failed open (ReportSaveLoadException), with the file named.
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    int version = CheckVersion(ar, kFileVersion);
    m_pKesData->Serialize(ar);
    for (CMvList& list : m_Lists)
    {
        list.Serialize(ar);
        GiveDocumentData(list);
    }
    if (version >= 2)
    {
        m_p3DScene->Serialize(ar);
    }
    if (version >= 3)
    {
        LONG dropped = 0;
        ar >> dropped;
    }
    PLOG_VERBOSE_("CKesDoc::Serialize") << "Finished loading document " << m_pKesData->mDokPfad.GetString();
}

void CKesDoc::GiveDocumentData(CMvList& list)
{
    // Objects read from a file are made without the document data, and the data is what resolves the vehicle colour
    // ids they keep: a diagram's curves and vehicle entries would otherwise come back black.
    if (CMvObject* root = list.GetRoot())
    {
        root->SetKesData(m_pKesData);
    }
    for (int i = 0; i < list.GetCount(); ++i)
    {
        if (CMvObject* object = list.GetAt(i))
        {
            object->SetKesData(m_pKesData);
        }
    }
}

void CKesDoc::GatherOutlineFiles()
{
    OutlineGatherer gatherer(m_pKesData->mDokPfad, m_pKesData->mVorherigerDokPfad);
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        CKfzDaten& kfz = m_pKesData->KfzDat(n);
        for (CString* file : {&kfz.mDxfDatei, &kfz.mDxfDatei2})
        {
            if (!file->IsEmpty())
            {
                *file = gatherer.Gather(*file);
            }
        }
    }
}

void CKesDoc::SaveToStorage(CObject* pObject)
{
    CMemFile* stream = CreateContentsStream();
    try
    {
        CArchive ar(stream, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        ar.m_pDocument = this;
        ar.m_strFileName = m_lpRootStg->GetPath();
        try
        {
            if (pObject)
            {
                pObject->Serialize(ar);
            }
            else
            {
                Serialize(ar);
            }
            ar.Close();
        }
        catch (...)
        {
            ar.Abort();
            throw;
        }
    }
    catch (CException*)
    {
        PLOG_ERROR_("CKesDoc::SaveToStorage")
            << "Saving object caught an exception. LastError: " << LastErrnoText().GetString();
        m_lpRootStg->AbortStream(stream);
        CommitItems(FALSE);
        throw;
    }
    if (!m_lpRootStg->Commit())
    {
        // The reason is the storage's own: errno by now may tell of any later call.
        PLOG_ERROR_("CKesDoc::SaveToStorage")
            << "Saving object caught an exception. LastError: " << std::strerror(m_lpRootStg->GetError());
        AfxThrowOleException(m_lpRootStg->GetResultCode());
    }
    CommitItems(TRUE);
}

void CKesDoc::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // A file that is no case, or a case that is cut short or damaged, gets message 1940 naming the file, once;
    // every other failure (a missing file, no right to read or write, a full disk) the framework's message.
    if (!bSaving && dynamic_cast<CArchiveException*>(e) != nullptr)
    {
        CString text;
        if (!text.LoadString(IDS_BAD_FILE))
        {
            text = "The file is no Kestrova file or it is damaged.";
        }
        AfxMessageBox(CString(lpszPathName) + "\n" + text, MB_OK);
        return;
    }
    COleServerDoc::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}

COleServerItem* CKesDoc::OnGetEmbeddedItem()
{
    return new CKesSrvrItem(this);
}

void CKesDoc::SaveTxtFile(const CString& path)
{
    PLOG_VERBOSE_("CKesDoc::SaveTxtFile")
        << "Writing certain distance-time and geometric data to file " << path.GetString();
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
    {
        PLOG_ERROR_("CKesDoc::SaveTxtFile")
            << "Could not open / create file " << path.GetString() << " for writing. Aborting writing to txt.";
        return;
    }
    CString vehicle;
    if (!vehicle.LoadString(IDS_FAHRZEUG))
    {
        vehicle = "Fahrzeug";
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        if (!m_pKesData->WZDat(n).DatenVorhanden(-1))
        {
            continue;
        }
        const CKfzDaten& kfz = m_pKesData->KfzDat(n);
        CString line;
        line.Format("%s %d:   %s,  %s,  %s\n\n", vehicle.GetString(), n + 1, kfz.mName.GetString(),
                    kfz.mHersteller.GetString(), kfz.mTyp.GetString());
        file.WriteString(line);
    }
    file.Close();
    PLOG_VERBOSE_("CKesDoc::SaveTxtFile")
        << "Finished writing distance-time and geometric data to file " << path.GetString();
}

void CKesDoc::LayerFile(const CString& path)
{
    PLOG_VERBOSE_("CKesDoc::LayerFile") << "User is updating LayerList.";
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
    {
        PLOG_ERROR_("CKesDoc::LayerFile") << "Unable to open LayerList. Filename: " << path.GetString()
                                          << "\nLast Error: " << LastErrnoText().GetString();
        return;
    }
    CMvList& scene = m_Lists[0];
    for (int k = 0; k < CKesData::kLayer; ++k)
    {
        bool first = true;
        for (int i = 0; i < scene.GetCount(); ++i)
        {
            CMvObject* object = scene.GetAt(i);
            if (!object || !object->IsLinienBackground(k))
            {
                continue;
            }
            if (first)
            {
                CString heading;
                heading.Format("%sLayer  %d:\n", k == 0 ? "" : "\n", k);
                file.WriteString(heading);
                first = false;
            }
            file.WriteString("   " + object->GetName() + "\n");
        }
    }
    file.Close();
    PLOG_VERBOSE_("CKesDoc::LayerFile") << "Layer list updated.";
}
