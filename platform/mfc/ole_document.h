// OLE documents without COM: a document that keeps a list of items, is stored as a compound file (or as a plain
// archive) and can act as a server. Items embedded in the document (COleClientItem) keep their native data in the
// document's archive, so they travel alike in compound files and in plain archives. Activation is modelled as item
// states only: no other program is ever started or embedded on this platform, and there is no class registration.
#pragma once

#include "platform/mfc/document.h"
#include "platform/mfc/rect.h"
#include "platform/mfc/win_app.h"

#include <vector>

class CCompoundStorage;
class CDC;
class CMemFile;
class COleDocument;
class COleServerDoc;
class CWnd;

// Aspects and verbs of the items (the values of the OLE headers).
#define DVASPECT_CONTENT 1
#define DVASPECT_THUMBNAIL 2
#define DVASPECT_ICON 4
#define DVASPECT_DOCPRINT 8
#define OLEIVERB_PRIMARY 0
#define OLEIVERB_SHOW (-1)
#define OLEIVERB_OPEN (-2)
#define OLEIVERB_HIDE (-3)
#define OLEIVERB_UIACTIVATE (-4)
#define OLEIVERB_INPLACEACTIVATE (-5)
#define OLEMISC_INSIDEOUT 0x00000080
#define OLEMISC_ACTIVATEWHENVISIBLE 0x00000100
// Result code of a commit that could not write the storage.
#define STG_E_FILENOTFOUND static_cast<long>(0x80030002L)
#define STG_E_PATHNOTFOUND static_cast<long>(0x80030003L)
#define STG_E_ACCESSDENIED static_cast<long>(0x80030005L)
#define STG_E_WRITEFAULT static_cast<long>(0x8003001DL)
#define STG_E_SHAREVIOLATION static_cast<long>(0x80030020L)
#define STG_E_MEDIUMFULL static_cast<long>(0x80030070L)

class CDocItem : public CCmdTarget
{
    DECLARE_SERIAL(CDocItem)
public:
    CDocItem() = default;
    ~CDocItem() override;
    COleDocument* GetDocument() const { return m_pDocument; }
    // Whether the item is a blank placeholder that need not be stored.
    virtual BOOL IsBlank() const { return FALSE; }

    COleDocument* m_pDocument = nullptr;
};

class COleClientItem : public CDocItem
{
    DECLARE_SERIAL(COleClientItem)
public:
    enum ItemState
    {
        emptyState,
        loadedState,
        openState,
        activeState,
        activeUIState,
    };

    // The item joins the document's list; without a document it joins the first document it is added to.
    explicit COleClientItem(COleDocument* pContainerDoc = nullptr);
    ~COleClientItem() override;

    // Fills an empty item with native data of the named type; it becomes loaded.
    void CreateFromData(const CString& typeName, const std::vector<BYTE>& nativeData);
    ItemState GetItemState() const { return m_nItemState; }
    const CString& GetUserType() const { return m_strUserType; }
    const std::vector<BYTE>& GetNativeData() const { return m_nativeData; }
    DWORD GetDrawAspect() const { return m_nDrawAspect; }
    DWORD GetMiscStatus() const { return m_dwMiscStatus; }
    CView* GetActiveView() const { return m_pView; }
    BOOL IsInPlaceActive() const { return m_nItemState == activeState || m_nItemState == activeUIState; }
    // Whether the item's window was hidden (OLEIVERB_HIDE) since it was last shown.
    BOOL IsHidden() const { return m_bHidden; }

    // Runs a verb in the view: the activating verbs make the item in-place active there (after CanActivate and
    // OnActivate) and show it, OLEIVERB_HIDE takes the user interface down and hides the item's window, others open
    // it.
    virtual BOOL DoVerb(LONG nVerb, CView* pView);
    // Ends any activation; the item is loaded again.
    virtual void Close();
    // Takes the item's user interface down (activeUIState to activeState).
    void DeactivateUI();
    // Draws the item's presentation into the rectangle: a frame with its type name.
    virtual BOOL Draw(CDC* pDC, LPCRECT lpBounds, DWORD nDrawAspect = static_cast<DWORD>(-1));

    virtual void OnChange(int nCode, DWORD dwParam);
    virtual void OnGetItemPosition(CRect& rPosition);
    virtual void OnDeactivateUI(BOOL bUndoable);
    virtual BOOL CanActivate();
    virtual void OnActivate();
    virtual void OnActivateUI();
    virtual void OnDeactivate();
    virtual BOOL OnChangeItemPosition(const CRect& rectPos);

    void Serialize(CArchive& ar) override;

    CString m_strUserType;
    std::vector<BYTE> m_nativeData;
    DWORD m_nDrawAspect = DVASPECT_CONTENT;
    DWORD m_dwMiscStatus = 0;
    DWORD m_dwItemNumber = 0;
    CRect m_rectPosition;
    ItemState m_nItemState = emptyState;
    CView* m_pView = nullptr;
    BOOL m_bHidden = FALSE;

    // Largest native data accepted from a file.
    static constexpr DWORD kMaxNativeData = 64u << 20;
};

class COleServerItem : public CDocItem
{
    DECLARE_DYNAMIC(COleServerItem)
public:
    COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete);
    COleServerDoc* GetDocument() const;
    BOOL IsLinkedItem() const { return m_bLinked; }
    virtual BOOL OnDraw(CDC* pDC, CSize& rSize) = 0;
    virtual BOOL OnGetExtent(DWORD dwDrawAspect, CSize& rSize);
    // Draws the item as a container would: the extent of the content aspect and OnDraw.
    BOOL Draw(CDC* pDC, CSize& rSize);

    BOOL m_bLinked = FALSE;
    BOOL m_bAutoDelete = TRUE;
};

class CDocObjectServerItem : public COleServerItem
{
    DECLARE_DYNAMIC(CDocObjectServerItem)
public:
    CDocObjectServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete) : COleServerItem(pServerDoc, bAutoDelete) {}
};

class COleDocument : public CDocument
{
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;

    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }
    BOOL HasCompoundFile() const { return m_bCompoundFile; }

    // The item list. The document owns its items and deletes them when it is destroyed.
    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);
    POSITION GetStartPosition() const;
    CDocItem* GetNextItem(POSITION& pos) const;
    COleClientItem* GetNextClientItem(POSITION& pos) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The client item that is in-place active in this view, or null.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);

    // Stores or loads the client items.
    void Serialize(CArchive& ar) override;
    // Opens compound files and plain archives alike.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // Writes a compound file while compound files are on, else a plain archive.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    // Writes the document (or the object) into the stream "Contents" of the root storage and commits it.
    virtual void SaveToStorage(CObject* pObject = nullptr);
    // Items whose data would live in storages of their own; they keep their data in the archive here.
    virtual void CommitItems(BOOL bSuccess) {}

    // Largest document file read.
    static constexpr ULONGLONG kMaxFileSize = 1ull << 30;

    // Opens the document from the bytes of a file read elsewhere (a compound file or a plain archive).
    BOOL LoadFromBytes(LPCTSTR lpszPathName, const std::vector<BYTE>& bytes);

    BOOL m_bCompoundFile = FALSE;
    // Set while a compound file is being written.
    CCompoundStorage* m_lpRootStg = nullptr;

protected:
    // The stream "Contents" of the root storage for SaveToStorage; throws without a root storage, or where the
    // stream cannot be made.
    CMemFile* CreateContentsStream();

    std::vector<CDocItem*> m_items;
};

class COleServerDoc : public COleDocument
{
    DECLARE_DYNAMIC(COleServerDoc)
public:
    COleServerDoc() = default;
    ~COleServerDoc() override;

    // The item that represents the whole document to a container; made by OnGetEmbeddedItem on first use.
    COleServerItem* GetEmbeddedItem();
    virtual COleServerItem* OnGetEmbeddedItem() = 0;
    BOOL IsEmbedded() const { return m_bEmbedded; }
    // Whether the document is active in place inside another program (never on this platform unless set).
    BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
    void EnableAutomation() { m_bAutomation = TRUE; }

    BOOL m_bInPlaceActive = FALSE;
    BOOL m_bAutomation = FALSE;
};
