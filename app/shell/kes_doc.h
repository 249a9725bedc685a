// The one document class of the program: every template's views show a CKesDoc. It owns the document data
// (CKesData) and the seven scene object lists, reads and writes the document file (a compound file with the stream
// "Contents", or the same archive as a plain file for backups), reads old ".gut" files, and asks the questions
// around closing. It is also an OLE container: embedded items are kept with the document and stored in its file.
#pragma once

#include "app/photogrammetry/agi_import_document.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/ole_document.h"

#include <memory>

class C3D_Engine;
class CKesSrvrItem;
class CKolliView;
class CMvView;
class CLogicDlg;
class CFrameWnd;
class CCmdUI;

class CKesDoc : public COleServerDoc, public IAgiImportDocument
{
    DECLARE_DYNCREATE(CKesDoc)
public:
    static constexpr int kLists = CKesData::kObjektListen;
    // Frame of the archive.
    static constexpr char kMagic[7] = {'K', 'e', 's', 'v', 'o', 'l', '\0'};
    static constexpr LONG kFirstConstant = 4;
    static constexpr LONG kSecondConstant = 0;
    static constexpr int kFileVersion = 3;
    // Language-library message shown when a file is no document, and the word for a vehicle in the text export.

    CKesDoc();
    ~CKesDoc() override;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    BOOL SaveModified() override;
    void SaveToStorage(CObject* pObject = nullptr) override;
    // A document read from an old ".gut" file asks for a new name instead of being written over that file.
    BOOL DoFileSave() override;
    COleServerItem* OnGetEmbeddedItem() override;
    void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) override;

    virtual int ViewCount();
    virtual void SaveTxtFile(const CString& path);
    virtual void LayerFile(const CString& path);

    // The document's file name without folder and extension; the title when that leaves nothing.
    CString GetDocumentName() const;
    // Leaves the document without a file: the next save asks for a name. Used for documents whose file must not be
    // written again (crash backups, the template of a new case).
    void MakeUntitled();

    // Document commands (kes_doc_commands.cpp). OnFileSave and OnFileSaveAs keep the editor's text file beside the
    // document; other code saves under a new name through OnFileSaveAs.
    virtual void OnFileSaveAs();
    void OnFileSave();
    // Closes the case after the question to save it; while a collision run of the case pumps messages, the run is
    // asked to leave first and the close follows it.
    void OnFileCloseCase();
    // Opens the run-out collision on the document's 2D view when the case has one; TRUE when it did.
    virtual BOOL OpenRunoutCollision();
    // The vehicle the simulation dialogs start with: the selected one when it takes part in the simulation, else
    // the first that does, else the selected one.
    int ChosenSimulationVehicle() const;

    CKesData* GetKesData() const { return m_pKesData; }
    // The case's own 3D scene: read and written with the document file after the object lists, registered for the
    // 3D view and its dialogs under the document data.
    C3D_Engine& Scene3D() const { return *m_p3DScene; }
    CMvList& GetList(int i) { return m_Lists[i < 0 ? 0 : (i >= kLists ? kLists - 1 : i)]; }

    CKesData* m_pKesData = nullptr;
    CMvList m_Lists[kLists];
    std::unique_ptr<C3D_Engine> m_p3DScene;
    // Photogrammetry import: 1 vehicle or movable object, 0 landscape or fixed object.
    int m_nAgiImportMode = 0;
    int GetAgiImportMode() const override { return m_nAgiImportMode; }
    CLogicDlg* m_pLogicDlg = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

    void OnModuleCommand(UINT nID);
    // Data dialogs and tools of later parts, per vehicle where the command is one of a range.
    void OnDialogCommand(UINT nID);
    void OnKolli();
    void OnSchrankenverfahren();
    void OnDeltaV();
    void OnAuslauf();
    void OnOptimierer();
    void OnWZDiagramm();
    void OnInsBelDia();
    void OnKolliDia();
    // Turns the collision view to the forward analysis when its mode allows (the document's collision-view mode
    // and the view's analysis switches).
    void SetForwardAnalysisMode(CKolliView& view);
    void OnFDyn();
    void OnMovie();
    void OnBMPSequenzDlg();
    void On3DVIEW();
    void On3DCAMERA();
    void OnAgiFahrzeug();
    void OnAgiLandschaft();
    void OnSimuDia();
    void SimuDatenDlgButton();
    void OnSimuBasisDaten();
    void OnArbeitszeitReset();
    void OnAssistent();
    void OnAnpasseZeit();
    void OnEditor();
    void OnLayerList();
    void OnGutachtenTransfer();
    void OnUpdateKolli(CCmdUI* pCmdUI);
    void OnUpdateFDyn(CCmdUI* pCmdUI);
    void OnUpdateWegZeitDaten(CCmdUI* pCmdUI);
    void OnUpdateWZDiagramm(CCmdUI* pCmdUI);
    void OnUpdateMovie(CCmdUI* pCmdUI);
    void OnUpdate3DVIEW(CCmdUI* pCmdUI);
    void OnUpdate3DCAMERA(CCmdUI* pCmdUI);
    void OnUpdateAuslauf(CCmdUI* pCmdUI);
    void UpdateViewToggle(CCmdUI* pCmdUI, bool shown);

private:
    // Hands the north compass and the sun marker of the source view's objects to the 3D scene (clearing what is
    // not there) before a 3D view opens.
    void TakeCompassesFor3D(CMvView* source);
    CString FindOrMakeTextFile();
    bool IsCaseTextFile(const CString& path) const;
    void CopyTextFileBeside(bool logIt);
    // True when the document was saved.
    bool SaveWithSideFiles(bool saveAs);
    // Set while File Save or Save As runs with the text-file copy.
    int m_nSideFileFlag = 0;

    void StoreArchive(CArchive& ar);
    void LoadArchive(CArchive& ar);
    // Gives every object of a list just read the document data.
    void GiveDocumentData(CMvList& list);
    void GatherOutlineFiles();
    bool GatherOne(CString& path, const CString& targetFolder);
};
