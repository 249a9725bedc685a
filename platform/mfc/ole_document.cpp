#include "platform/mfc/ole_document.h"

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/compound_storage.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/file.h"
#include "platform/mfc/mem_file.h"
#include "platform/mfc/view.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace
{
// Items per document accepted from a file.
constexpr DWORD kMaxItems = 65536;
} // namespace

IMPLEMENT_SERIAL(CDocItem, CCmdTarget, 1)

CDocItem::~CDocItem()
{
    if (m_pDocument)
    {
        m_pDocument->RemoveItem(this);
    }
}

IMPLEMENT_SERIAL(COleClientItem, CDocItem, 1)

COleClientItem::COleClientItem(COleDocument* pContainerDoc)
{
    if (pContainerDoc)
    {
        pContainerDoc->AddItem(this);
    }
}

COleClientItem::~COleClientItem() = default;

void COleClientItem::CreateFromData(const CString& typeName, const std::vector<BYTE>& nativeData)
{
    m_strUserType = typeName;
    m_nativeData = nativeData;
    m_nItemState = loadedState;
}

BOOL COleClientItem::DoVerb(LONG nVerb, CView* pView)
{
    if (m_nItemState == emptyState)
    {
        return FALSE;
    }
    switch (nVerb)
    {
    case OLEIVERB_HIDE:
        if (m_nItemState == activeUIState)
        {
            DeactivateUI();
        }
        m_bHidden = m_nItemState != loadedState;
        return TRUE;
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
    case OLEIVERB_INPLACEACTIVATE:
        m_bHidden = FALSE;
        if (IsInPlaceActive() && m_pView == pView)
        {
            return TRUE;
        }
        if (!CanActivate())
        {
            m_nItemState = openState;
            return TRUE;
        }
        m_pView = pView;
        OnActivate();
        if (nVerb != OLEIVERB_INPLACEACTIVATE)
        {
            OnActivateUI();
        }
        return TRUE;
    default:
        m_nItemState = openState;
        m_bHidden = FALSE;
        return TRUE;
    }
}

void COleClientItem::Close()
{
    if (m_nItemState == activeUIState)
    {
        OnDeactivateUI(FALSE);
    }
    if (m_nItemState == activeState || m_nItemState == openState)
    {
        OnDeactivate();
    }
}

void COleClientItem::DeactivateUI()
{
    if (m_nItemState == activeUIState)
    {
        OnDeactivateUI(FALSE);
    }
}

BOOL COleClientItem::Draw(CDC* pDC, LPCRECT lpBounds, DWORD nDrawAspect)
{
    if (!pDC || !lpBounds || m_nItemState == emptyState)
    {
        return FALSE;
    }
    pDC->Rectangle(lpBounds);
    CRect text(*lpBounds);
    pDC->DrawText(m_strUserType, &text, 0);
    return TRUE;
}

void COleClientItem::OnChange(int nCode, DWORD dwParam)
{
    if (m_pDocument)
    {
        m_pDocument->SetModifiedFlag();
    }
}

void COleClientItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition = m_rectPosition;
}

void COleClientItem::OnDeactivateUI(BOOL bUndoable)
{
    m_nItemState = activeState;
}

BOOL COleClientItem::CanActivate()
{
    return m_nItemState != emptyState;
}

void COleClientItem::OnActivate()
{
    m_nItemState = activeState;
}

void COleClientItem::OnActivateUI()
{
    m_nItemState = activeUIState;
}

void COleClientItem::OnDeactivate()
{
    m_nItemState = loadedState;
    m_pView = nullptr;
    m_bHidden = FALSE;
}

BOOL COleClientItem::OnChangeItemPosition(const CRect& rectPos)
{
    m_rectPosition = rectPos;
    return TRUE;
}

void COleClientItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_dwItemNumber << m_nDrawAspect << m_dwMiscStatus << m_strUserType;
        ar << static_cast<const RECT&>(m_rectPosition);
        ar << static_cast<DWORD>(m_nativeData.size());
        if (!m_nativeData.empty())
        {
            ar.Write(m_nativeData.data(), static_cast<UINT>(m_nativeData.size()));
        }
        return;
    }
    m_pDocument = static_cast<COleDocument*>(ar.m_pDocument);
    DWORD size = 0;
    ar >> m_dwItemNumber >> m_nDrawAspect >> m_dwMiscStatus >> m_strUserType;
    ar >> static_cast<RECT&>(m_rectPosition);
    ar >> size;
    if (size > kMaxNativeData)
    {
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    // Read in pieces, so that a length from a cut file cannot make a large allocation on its own.
    m_nativeData.clear();
    BYTE piece[4096];
    while (m_nativeData.size() < size)
    {
        UINT want = static_cast<UINT>(std::min<size_t>(sizeof piece, size - m_nativeData.size()));
        if (ar.Read(piece, want) != want)
        {
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        }
        m_nativeData.insert(m_nativeData.end(), piece, piece + want);
    }
    m_nItemState = loadedState;
    m_pView = nullptr;
}

IMPLEMENT_DYNAMIC(COleServerItem, CDocItem)

COleServerItem::COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
    if (pServerDoc)
    {
        pServerDoc->AddItem(this);
    }
}

COleServerDoc* COleServerItem::GetDocument() const
{
    return static_cast<COleServerDoc*>(m_pDocument);
}

BOOL COleServerItem::OnGetExtent(DWORD dwDrawAspect, CSize& rSize)
{
    return FALSE;
}

BOOL COleServerItem::Draw(CDC* pDC, CSize& rSize)
{
    if (!OnGetExtent(DVASPECT_CONTENT, rSize))
    {
        rSize = CSize(0, 0);
    }
    return OnDraw(pDC, rSize);
}

IMPLEMENT_DYNAMIC(CDocObjectServerItem, COleServerItem)

IMPLEMENT_DYNAMIC(COleDocument, CDocument)

COleDocument::COleDocument() = default;

COleDocument::~COleDocument()
{
    while (!m_items.empty())
    {
        CDocItem* item = m_items.back();
        m_items.pop_back();
        item->m_pDocument = nullptr;
        delete item;
    }
}

void COleDocument::AddItem(CDocItem* pItem)
{
    if (!pItem || std::find(m_items.begin(), m_items.end(), pItem) != m_items.end())
    {
        return;
    }
    m_items.push_back(pItem);
    pItem->m_pDocument = this;
}

void COleDocument::RemoveItem(CDocItem* pItem)
{
    auto it = std::find(m_items.begin(), m_items.end(), pItem);
    if (it != m_items.end())
    {
        m_items.erase(it);
        pItem->m_pDocument = nullptr;
    }
}

POSITION COleDocument::GetStartPosition() const
{
    return m_items.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CDocItem* COleDocument::GetNextItem(POSITION& pos) const
{
    // A position is the item index plus one.
    auto index = reinterpret_cast<uintptr_t>(pos);
    if (index == 0 || index > m_items.size())
    {
        pos = nullptr;
        return nullptr;
    }
    CDocItem* item = m_items[index - 1];
    pos = index < m_items.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return item;
}

COleClientItem* COleDocument::GetNextClientItem(POSITION& pos) const
{
    while (pos)
    {
        CDocItem* item = GetNextItem(pos);
        if (item && item->IsKindOf(RUNTIME_CLASS(COleClientItem)))
        {
            return static_cast<COleClientItem*>(item);
        }
    }
    return nullptr;
}

COleClientItem* COleDocument::GetInPlaceActiveItem(CWnd* pWnd)
{
    for (POSITION pos = GetStartPosition(); pos;)
    {
        COleClientItem* item = GetNextClientItem(pos);
        if (item && item->IsInPlaceActive() && (!pWnd || static_cast<CWnd*>(item->m_pView) == pWnd))
        {
            return item;
        }
    }
    return nullptr;
}

void COleDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        std::vector<COleClientItem*> items;
        for (POSITION pos = GetStartPosition(); pos;)
        {
            if (COleClientItem* item = GetNextClientItem(pos); item && !item->IsBlank())
            {
                items.push_back(item);
            }
        }
        ar.WriteCount(items.size());
        for (COleClientItem* item : items)
        {
            ar << item;
        }
        return;
    }
    for (POSITION pos = GetStartPosition(); pos;)
    {
        if (COleClientItem* item = GetNextClientItem(pos))
        {
            delete item;
            pos = GetStartPosition();
        }
    }
    DWORD_PTR count = ar.ReadCount();
    if (count > kMaxItems)
    {
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    for (DWORD_PTR i = 0; i < count; ++i)
    {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(COleClientItem));
        auto* item = static_cast<COleClientItem*>(object);
        // A reference back to an item read before would put one item into the list twice.
        if (!item || std::find(m_items.begin(), m_items.end(), item) != m_items.end())
        {
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        }
        AddItem(item);
    }
}

void COleDocument::DeleteContents()
{
    CDocument::DeleteContents();
}

BOOL COleDocument::LoadFromBytes(LPCTSTR lpszPathName, const std::vector<BYTE>& bytes)
{
    std::vector<BYTE> contents;
    const std::vector<BYTE>* archiveBytes = &bytes;
    if (CCompoundStorage::HasSignature(bytes.data(), bytes.size()))
    {
        if (!CCompoundStorage::ReadStream(bytes.data(), bytes.size(), "Contents", contents, kMaxFileSize))
        {
            CArchiveException e(CArchiveException::badSchema, lpszPathName);
            ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
            return FALSE;
        }
        archiveBytes = &contents;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    CMemFile file(archiveBytes->data(), static_cast<UINT>(archiveBytes->size()));
    try
    {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = lpszPathName;
        Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL COleDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe))
    {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    ULONGLONG length = file.GetLength();
    if (length > kMaxFileSize)
    {
        CFileException tooLarge(CFileException::genericException, -1, lpszPathName);
        ReportSaveLoadException(lpszPathName, &tooLarge, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    UINT got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    bytes.resize(got);
    return LoadFromBytes(lpszPathName, bytes);
}

BOOL COleDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (!m_bCompoundFile)
    {
        return CDocument::OnSaveDocument(lpszPathName);
    }
    CCompoundStorage storage(lpszPathName);
    m_lpRootStg = &storage;
    try
    {
        SaveToStorage(nullptr);
    }
    catch (CException* e)
    {
        m_lpRootStg = nullptr;
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    m_lpRootStg = nullptr;
    SetModifiedFlag(FALSE);
    return TRUE;
}

CMemFile* COleDocument::CreateContentsStream()
{
    if (!m_lpRootStg)
    {
        AfxThrowArchiveException(CArchiveException::badSchema);
    }
    CMemFile* stream = m_lpRootStg->CreateStream("Contents");
    if (!stream)
    {
        AfxThrowFileException(CFileException::sharingViolation, EEXIST, m_lpRootStg->GetPath());
    }
    return stream;
}

void COleDocument::SaveToStorage(CObject* pObject)
{
    CMemFile* stream = CreateContentsStream();
    try
    {
        CArchive ar(stream, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        ar.m_strFileName = m_lpRootStg->GetPath();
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
    catch (CException*)
    {
        m_lpRootStg->AbortStream(stream);
        CommitItems(FALSE);
        throw;
    }
    if (!m_lpRootStg->Commit())
    {
        AfxThrowOleException(m_lpRootStg->GetResultCode());
    }
    CommitItems(TRUE);
}

IMPLEMENT_DYNAMIC(COleServerDoc, COleDocument)

COleServerDoc::~COleServerDoc() = default;

COleServerItem* COleServerDoc::GetEmbeddedItem()
{
    for (POSITION pos = GetStartPosition(); pos;)
    {
        CDocItem* item = GetNextItem(pos);
        if (item && item->IsKindOf(RUNTIME_CLASS(COleServerItem)) &&
            !static_cast<COleServerItem*>(item)->IsLinkedItem())
        {
            return static_cast<COleServerItem*>(item);
        }
    }
    return OnGetEmbeddedItem();
}
