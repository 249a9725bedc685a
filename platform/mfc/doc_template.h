// A document template ties a document class to the frame and view classes that show it, and carries
// the document strings (title, file type, filter) of its resource id.
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/list.h"

#include <memory>

class CMenu;

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    enum Confidence
    {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen,
    };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    // The document string is the string resource nIDResource: parts separated by '\n'.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;
    void SetDocStrings(LPCTSTR lpszStrings) { m_strDocStrings = lpszStrings; }
    virtual void LoadTemplate();

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    void SetContainerInfo(UINT nIDOleInPlaceContainer) { m_nIDContainerResource = nIDOleInPlaceContainer; }
    void SetServerInfo(UINT nIDOleEmbedding, UINT nIDOleInPlaceServer = 0,
                       const CRuntimeClass* pOleFrameClass = nullptr, const CRuntimeClass* pOleViewClass = nullptr);

    UINT m_nIDResource;
    UINT m_nIDContainerResource = 0;
    UINT m_nIDServerResource = 0;
    UINT m_nIDEmbeddingResource = 0;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    const CRuntimeClass* m_pOleFrameClass = nullptr;
    CString m_strDocStrings;
};

// The template of an MDI application: any number of documents, each in frames of its own.
class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    // With a path: creates a document, its frame and view, and opens the file (FALSE from the document
    // destroys them again). Without: a new untitled document.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    CPtrList m_docList;
    UINT m_nUntitledCount = 0;
    // The menu of the template's resource, which the main window's menu bar shows while a frame of the template is
    // the active one (null without such a menu).
    HMENU m_hMenuShared = nullptr;

private:
    std::unique_ptr<CMenu> mSharedMenu;
};
