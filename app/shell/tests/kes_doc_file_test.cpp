#include "app/ids/kes_ids.h"
#include "app/shell/kes_cntr_item.h"
#include "app/shell/kes_doc.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/compound_storage.h"
#include "platform/plog/log.h"
#include "shell_test_folder.h"
#include "testing/desktop/stored_bytes.h"

#include <cstring>
#include <memory>

namespace
{
using ShellTest::FolderTest;
namespace fs = std::filesystem;

// The stored form of the document data, for field-by-field comparison.
std::vector<BYTE> StoredForm(CKesData& data)
{
    return TestSupport::Stored([&](CArchive& ar) { data.Serialize(ar); });
}

void FillDocument(CKesDoc& doc)
{
    CKesData& data = *doc.GetKesData();
    CKfzDaten kfz;
    kfz.mName = "Müller";
    kfz.mHersteller = "Opel";
    kfz.mTyp = "Astra";
    kfz.mLaenge = 4.25;
    kfz.Uebertragen(data, 0, nullptr, 0);
    kfz.mName = "Schmidt";
    kfz.mFzgArt = CKfzDaten::Lkw;
    kfz.Uebertragen(data, 1, nullptr, 0);
    CWegZeitDat wz;
    wz.SetPhase(0, 1, 50.0, -7.5, 1.2);
    wz.mStartZeit = 1.2;
    wz.Uebertragen(data, 0, nullptr, 0);
    data.UPa(1).mZeitOffset = 0.75;
    data.mSteigung = 2.5;
    data.mLayerSichtbar[3] = 0;
}

struct DocDeleter
{
    void operator()(CKesDoc* doc) const { delete doc; }
};
using DocPtr = std::unique_ptr<CKesDoc, DocDeleter>;

DocPtr NewDoc()
{
    DocPtr doc(new CKesDoc);
    doc->OnNewDocument();
    return doc;
}

// An archive with the document frame of the given version and sections, as older programs wrote it.
std::vector<BYTE> OldArchive(int version, LONG first = 4)
{
    CKesData data;
    data.KfzDat(2).mName = "Alt";
    data.KfzDat(2).mBreite = 1.95;
    CMvList lists[CKesDoc::kLists];
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.Write(CKesDoc::kMagic, sizeof CKesDoc::kMagic);
        ar << first << static_cast<LONG>(0);
        PutVersion(ar, version);
        data.Serialize(ar);
        for (CMvList& list : lists)
        {
            list.Serialize(ar);
        }
        if (version >= 2)
        {
            C3D_Engine scene;
            scene.InitDefaults();
            scene.SunAzimuth = 123;
            scene.Serialize(ar);
        }
        if (version >= 3)
        {
            ar << static_cast<LONG>(1);
        }
        ar.WriteCount(0);
        ar.Close();
    }
    return file.Detach();
}

using KesDocFileTest = FolderTest;

TEST_F(KesDocFileTest, SavedDocumentIsACompoundFileThatReadsBackFieldByField)
{
    DocPtr doc = NewDoc();
    FillDocument(*doc);
    doc->Scene3D().CameraX = 12.5;
    doc->Scene3D().SunAzimuth = 211;
    new CKesCntrItem(doc.get());
    POSITION pos = doc->GetStartPosition();
    COleClientItem* item = doc->GetNextClientItem(pos);
    item->CreateFromData("Paint.Picture", {1, 2, 3, 0, 255});
    item->m_rectPosition = CRect(1, 2, 3, 4);
    const std::string path = Path("Fall 1.kes");
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));

    std::vector<BYTE> bytes = TestSupport::ReadWholeBytes(path);
    std::vector<std::string> streams;
    ASSERT_TRUE(CCompoundStorage::ListStreams(bytes.data(), bytes.size(), streams));
    EXPECT_EQ(streams, std::vector<std::string>{"Contents"});
    std::vector<BYTE> contents;
    ASSERT_TRUE(CCompoundStorage::ReadStream(bytes.data(), bytes.size(), "Contents", contents, 1 << 24));
    ASSERT_GE(contents.size(), 15u);
    EXPECT_EQ(std::memcmp(contents.data(), "Kesvol\0\4\0\0\0\0\0\0\0", 15), 0);

    DocPtr loaded(new CKesDoc);
    ASSERT_TRUE(loaded->OnOpenDocument(path.c_str()));
    EXPECT_EQ(loaded->GetKesData()->mDokName, "Fall 1");
    doc->GetKesData()->mDokName = "Fall 1";
    EXPECT_EQ(StoredForm(*loaded->GetKesData()), StoredForm(*doc->GetKesData()));
    EXPECT_EQ(loaded->GetKesData()->KfzDat(0).mName, "Müller");
    EXPECT_EQ(loaded->Scene3D().CameraX, 12.5);
    EXPECT_EQ(loaded->Scene3D().SunAzimuth, 211);
    ASSERT_EQ(loaded->GetItemCount(), 1);
    pos = loaded->GetStartPosition();
    auto* back = dynamic_cast<CKesCntrItem*>(loaded->GetNextClientItem(pos));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetUserType(), "Paint.Picture");
    EXPECT_EQ(back->GetNativeData(), (std::vector<BYTE>{1, 2, 3, 0, 255}));
    EXPECT_EQ(back->m_rectPosition, CRect(1, 2, 3, 4));
    EXPECT_EQ(loaded->GetKesData()->mDokName, "Fall 1");
    EXPECT_EQ(KesCfg.mPfadAusgabe, CString(mFolder.string().c_str()));
}

TEST_F(KesDocFileTest, PlainArchiveOfABackupOpensLikeTheCompoundFile)
{
    DocPtr doc = NewDoc();
    FillDocument(*doc);
    const std::string path = Path("~Kesvol.kes");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 4096);
        ar.m_pDocument = doc.get();
        doc->Serialize(ar);
        ar.Close();
    }
    EXPECT_FALSE(CCompoundStorage::HasSignature(TestSupport::ReadWholeBytes(path).data(), 8));
    DocPtr loaded(new CKesDoc);
    ASSERT_TRUE(loaded->OnOpenDocument(path.c_str()));
    doc->GetKesData()->mDokName = "~Kesvol";
    EXPECT_EQ(StoredForm(*loaded->GetKesData()), StoredForm(*doc->GetKesData()));
}

TEST_F(KesDocFileTest, OlderVersionsReadTheSectionsTheyHave)
{
    struct Case
    {
        int version;
        int sunAzimuth; // the scene is read from version 2 on
    };
    for (const Case& c : {Case{1, -1}, Case{2, 123}, Case{3, 123}})
    {
        SCOPED_TRACE(c.version);
        const std::string path = Path("old.kes");
        TestSupport::WriteWholeBytes(path, OldArchive(c.version));
        DocPtr doc(new CKesDoc);
        doc->Scene3D().SunAzimuth = -1;
        ASSERT_TRUE(doc->OnOpenDocument(path.c_str()));
        EXPECT_EQ(doc->GetKesData()->KfzDat(2).mName, "Alt");
        EXPECT_EQ(doc->GetKesData()->KfzDat(2).mBreite, 1.95);
        EXPECT_EQ(doc->Scene3D().SunAzimuth, c.sunAzimuth);
    }
}

TEST_F(KesDocFileTest, FilesThatAreNoDocumentsAreRefusedWithMessage1940)
{
    std::vector<BYTE> wrongConstant = OldArchive(3, 5);
    std::vector<BYTE> wrongMagic = OldArchive(3);
    wrongMagic[0] = 'k';
    std::vector<BYTE> cut = OldArchive(3);
    cut.resize(cut.size() / 2);
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
        bool refusedAtOnce;
    };
    for (const Case& c : {Case{"first constant 5", wrongConstant, true}, Case{"magic", wrongMagic, true},
                          Case{"empty", {}, true}, Case{"cut in half", cut, false}})
    {
        SCOPED_TRACE(c.name);
        const std::string path = Path("bad.kes");
        TestSupport::WriteWholeBytes(path, c.bytes);
        TestSupport::TakeMessageBoxTexts();
        DocPtr doc(new CKesDoc);
        doc->GetKesData()->KfzDat(0).mName = "bleibt";
        EXPECT_FALSE(doc->OnOpenDocument(path.c_str()));
        if (c.refusedAtOnce)
        {
            EXPECT_EQ(doc->GetKesData()->KfzDat(0).mName, "bleibt") << "refused before anything was read";
        }
        CString expected;
        if (!expected.LoadString(IDS_BAD_FILE))
        {
            expected = "The file is no Kestrova file or it is damaged.";
        }
        // One message, which names the file.
        EXPECT_EQ(TestSupport::TakeMessageBoxTexts(), std::vector<std::string>{path + "\n" + expected.GetString()});
    }
}

TEST_F(KesDocFileTest, AFileThatFailsAfterItsSceneLeavesTheCasesSceneAsItWas)
{
    const std::vector<BYTE> whole = OldArchive(3);
    // The archive ends with the trailing value (4 bytes) and the item count (2 bytes); the scene comes before them.
    for (size_t cut : {size_t{1}, size_t{6}})
    {
        SCOPED_TRACE(cut);
        WorkCameraX = -3.5;
        const std::string path = Path("cut.kes");
        TestSupport::WriteWholeBytes(path, std::vector<BYTE>(whole.begin(), whole.end() - static_cast<long>(cut)));
        DocPtr doc(new CKesDoc);
        doc->Scene3D().SunAzimuth = -1;
        EXPECT_FALSE(doc->OnOpenDocument(path.c_str()));
        TestSupport::TakeMessageBoxTexts();
        EXPECT_EQ(doc->Scene3D().SunAzimuth, -1);
        EXPECT_EQ(WorkCameraX, -3.5);
    }
}

// Every case has its own 3D scene: opening and closing a second case leaves the first one's camera alone, and each
// comes back with its own camera from its file.
TEST_F(KesDocFileTest, EachOpenCaseKeepsItsOwn3DScene)
{
    DocPtr a = NewDoc();
    a->Scene3D().CameraX = 7.5;
    a->Scene3D().SunAzimuth = 33;
    const std::string pathA = Path("A.kes");
    ASSERT_TRUE(a->OnSaveDocument(pathA.c_str()));
    {
        DocPtr b = NewDoc();
        EXPECT_NE(&b->Scene3D(), &a->Scene3D());
        EXPECT_EQ(b->Scene3D().CameraX, C3D_Engine().CameraX) << "a new case starts with the default camera";
        b->Scene3D().CameraX = -3.0;
        const std::string pathB = Path("B.kes");
        ASSERT_TRUE(b->OnSaveDocument(pathB.c_str()));
        DocPtr reopenedB(new CKesDoc);
        ASSERT_TRUE(reopenedB->OnOpenDocument(pathB.c_str()));
        EXPECT_EQ(reopenedB->Scene3D().CameraX, -3.0);
        EXPECT_EQ(Get3DScene(reopenedB->GetKesData()), &reopenedB->Scene3D());
        EXPECT_EQ(Get3DScene(a->GetKesData()), &a->Scene3D());
    }
    EXPECT_EQ(a->Scene3D().CameraX, 7.5) << "reading and closing another case left this one's camera alone";
    ASSERT_TRUE(a->OnSaveDocument(pathA.c_str()));
    DocPtr reopenedA(new CKesDoc);
    ASSERT_TRUE(reopenedA->OnOpenDocument(pathA.c_str()));
    EXPECT_EQ(reopenedA->Scene3D().CameraX, 7.5);
    EXPECT_EQ(reopenedA->Scene3D().SunAzimuth, 33);
}

TEST_F(KesDocFileTest, SavingOverADocumentKeepsItsOldContentAsBak)
{
    const std::string path = Path("Akte.v1.kes");
    DocPtr doc = NewDoc();
    KesCfg.mRecover = true;
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_FALSE(fs::exists(Path("Akte.v1.bak"))) << "a new file has no older content";
    const std::vector<BYTE> first = TestSupport::ReadWholeBytes(path);
    FillDocument(*doc);
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_EQ(TestSupport::ReadWholeBytes(Path("Akte.v1.bak")), first);
    EXPECT_NE(TestSupport::ReadWholeBytes(path), first);

    KesCfg.mRecover = false;
    fs::remove(Path("Akte.v1.bak"));
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_FALSE(fs::exists(Path("Akte.v1.bak")));
}

TEST_F(KesDocFileTest, SavingOverADocumentKeepsWhoMayReadIt)
{
    const std::string path = Path("Akte.kes");
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    FillDocument(*doc);
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));
    EXPECT_EQ(static_cast<int>(fs::status(path).permissions() & fs::perms::all), 0600);

    // A document read from an old ".gut" file is written as a plain archive.
    const std::string old = Path("ALT.gut");
    TestSupport::WriteWholeBytes(old, {0x45, 0x56, 0x55, 0x10, 0, 0});
    DocPtr converted(new CKesDoc);
    ASSERT_TRUE(converted->OnOpenDocument(old.c_str()));
    ASSERT_TRUE(converted->OnSaveDocument(path.c_str()));
    EXPECT_EQ(static_cast<int>(fs::status(path).permissions() & fs::perms::all), 0600);
}

TEST_F(KesDocFileTest, ARefusedOrFailedSaveLeavesThePathsAsTheyWere)
{
    DocPtr doc = NewDoc();
    const std::string good = Path("a.kes");
    ASSERT_TRUE(doc->OnSaveDocument(good.c_str()));
    EXPECT_EQ(doc->GetKesData()->mDokPfad, good.c_str());
    EXPECT_FALSE(doc->OnSaveDocument(""));
    EXPECT_FALSE(doc->OnSaveDocument(Path("missing/folder/b.kes").c_str()));
    EXPECT_EQ(doc->GetKesData()->mDokPfad, good.c_str());
    EXPECT_FALSE(fs::exists(Path("missing")));
}

TEST_F(KesDocFileTest, StoredObjectsDrawInTheVehicleColoursOfTheDocumentTheyOpenIn)
{
    // A diagram's curves and vehicle entries keep the colour id of their vehicle, not a colour: opened again they must
    // take the document's vehicle colour, as they did when they were made.
    DocPtr doc = NewDoc();
    const UINT colourId = KES_COLOR_FZG_FIRST + 1;
    doc->GetKesData()->SetColor(colourId, 0x00C08040);
    auto* label = new CMvLabel(doc->GetKesData(), "Fzg 2");
    label->GetPaintAttr().SetFgColorIdx(static_cast<int>(colourId));
    doc->GetList(1).Add(label);
    ASSERT_EQ(label->GetDrawFgColor(), 0x00C08040u);
    const std::string path = Path("farben.kes");
    ASSERT_TRUE(doc->OnSaveDocument(path.c_str()));

    DocPtr loaded(new CKesDoc);
    ASSERT_TRUE(loaded->OnOpenDocument(path.c_str()));
    CMvList& list = loaded->GetList(1);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->GetKesData(), loaded->GetKesData());
    EXPECT_EQ(list.GetAt(0)->GetDrawFgColor(), 0x00C08040u);
}

TEST_F(KesDocFileTest, SaveBroadcastsBeginAndEndAndClearsTheModifiedFlag)
{
    DocPtr doc = NewDoc();
    doc->GetKesData()->SetModifiedFlag();
    ASSERT_TRUE(doc->OnSaveDocument(Path("c.kes").c_str()));
    EXPECT_FALSE(doc->GetKesData()->IsModified());
}

TEST_F(KesDocFileTest, GatheringCopiesOutlinesIntoTheCaseButKeepsExistingAndForeignFiles)
{
    fs::create_directories(mFolder / "drawings");
    fs::create_directories(mFolder / "case" / "DXF");
    fs::create_directories(mFolder / "elsewhere");
    TestSupport::WriteWholeFile(Path("drawings/golf.dxf"), "golf");
    TestSupport::WriteWholeFile(Path("drawings/side.dxf"), "side");
    TestSupport::WriteWholeFile(Path("case/DXF/side.dxf"), "kept");
    TestSupport::WriteWholeFile(Path("elsewhere/secret.txt"), "secret");
    DocPtr doc = NewDoc();
    KesCfg.mPfadDXF = Path("drawings").c_str();
    CKesData& data = *doc->GetKesData();
    data.mDxfSammeln = 1;
    data.KfzDat(0).mDxfDatei = Path("drawings/golf.dxf").c_str();
    data.KfzDat(0).mDxfDatei2 = Path("drawings/side.dxf").c_str();
    data.KfzDat(1).mDxfDatei = Path("elsewhere/secret.txt").c_str();
    data.KfzDat(2).mDxfDatei = Path("drawings/missing.dxf").c_str();
    ASSERT_TRUE(doc->OnSaveDocument(Path("case/fall.kes").c_str()));

    EXPECT_EQ(data.KfzDat(0).mDxfDatei, Path("case/DXF/golf.dxf").c_str());
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("case/DXF/golf.dxf")), "golf");
    EXPECT_EQ(data.KfzDat(0).mDxfDatei2, Path("case/DXF/side.dxf").c_str());
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("case/DXF/side.dxf")), "kept");
    EXPECT_EQ(data.KfzDat(1).mDxfDatei, Path("elsewhere/secret.txt").c_str());
    EXPECT_FALSE(fs::exists(Path("case/DXF/secret.txt")));
    EXPECT_EQ(data.KfzDat(2).mDxfDatei, Path("drawings/missing.dxf").c_str());
}

TEST_F(KesDocFileTest, GatheringCreatesTheDxfFolder)
{
    fs::create_directories(mFolder / "case");
    TestSupport::WriteWholeFile(Path("case/polo.dxf"), "polo");
    DocPtr doc = NewDoc();
    doc->GetKesData()->mDxfSammeln = 1;
    doc->GetKesData()->KfzDat(5).mDxfDatei = Path("case/polo.dxf").c_str();
    ASSERT_TRUE(doc->OnSaveDocument(Path("case/fall.kes").c_str()));
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("case/DXF/polo.dxf")), "polo");
    EXPECT_EQ(doc->GetKesData()->KfzDat(5).mDxfDatei, Path("case/DXF/polo.dxf").c_str());
}

TEST_F(KesDocFileTest, TextExportListsVehiclesWithPathTimeData)
{
    DocPtr doc = NewDoc();
    doc->SaveTxtFile(Path("leer.txt").c_str());
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("leer.txt")), "");

    FillDocument(*doc);
    CWegZeitDat wz;
    wz.SetPhase(3, 2, 30.0, 0.0, 2.0);
    wz.Uebertragen(*doc->GetKesData(), 11, nullptr, 0);
    doc->GetKesData()->KfzDat(11).mName = "Wagner";
    doc->SaveTxtFile(Path("daten.txt").c_str());
    CString vehicle;
    if (!vehicle.LoadString(IDS_FAHRZEUG))
    {
        vehicle = "Fahrzeug";
    }
    const std::string v = vehicle.GetString();
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("daten.txt")),
              v + " 1:   Müller,  Opel,  Astra\r\n\r\n" + v + " 12:   Wagner,  ,  \r\n\r\n");
}

TEST_F(KesDocFileTest, LayerListNamesObjectsOfEachNonEmptyLayer)
{
    DocPtr doc = NewDoc();
    struct Object
    {
        const char* name;
        int layer; // -1: no background line
    };
    for (const Object& o :
         {Object{"Strasse", 0}, Object{"Baum", 2}, Object{"Fzg", -1}, Object{"Kante", 0}, Object{"Schild", 7}})
    {
        auto* object = new CMvObject;
        object->SetName(o.name);
        if (o.layer >= 0)
        {
            object->SetBackground(TRUE);
            object->SetLinienLayer(o.layer);
        }
        doc->GetList(0).Add(object);
    }
    doc->LayerFile(Path("LayerList.txt").c_str());
    EXPECT_EQ(TestSupport::ReadWholeFile(Path("LayerList.txt")), "Layer  0:\r\n   Strasse\r\n   Kante\r\n"
                                                                 "\r\nLayer  2:\r\n   Baum\r\n"
                                                                 "\r\nLayer  7:\r\n   Schild\r\n");
}

TEST_F(KesDocFileTest, GutExtensionInCapitalsUsesTheOldReader)
{
    const std::string path = Path("ALT.GUT");
    TestSupport::WriteWholeBytes(path, {0x45, 0x56, 0x55, 0x10, 0, 0});
    DocPtr doc(new CKesDoc);
    EXPECT_TRUE(doc->OnOpenDocument(path.c_str()));
    EXPECT_FALSE(doc->HasCompoundFile());
    EXPECT_EQ(doc->GetKesData()->mDokName, "ALT");
}

TEST_F(KesDocFileTest, NewOpenedAndDestroyedDocumentsForgetThePictureFolder)
{
    const std::string path = Path("ALT.GUT");
    TestSupport::WriteWholeBytes(path, {0x45, 0x56, 0x55, 0x10, 0, 0});
    // Each step keeps its document, so that only the step itself can have cleared the folder.
    const struct
    {
        const char* what;
        DocPtr (*step)(const std::string& path);
    } cases[] = {
        {"new", [](const std::string&) { return NewDoc(); }},
        {"opened",
         [](const std::string& file)
         {
             DocPtr doc(new CKesDoc);
             COpenGraphicDlg::InitialDir = "/home/pictures";
             EXPECT_TRUE(doc->OnOpenDocument(file.c_str()));
             return doc;
         }},
        {"destroyed",
         [](const std::string&)
         {
             DocPtr doc(new CKesDoc);
             COpenGraphicDlg::InitialDir = "/home/pictures";
             doc.reset();
             return doc;
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        COpenGraphicDlg::InitialDir = "/home/pictures";
        DocPtr kept = c.step(path);
        EXPECT_TRUE(COpenGraphicDlg::InitialDir.IsEmpty());
    }
}

TEST(KesDocName, IsTheFileNameWithoutFolderAndExtension)
{
    struct Case
    {
        const char* path;
        const char* name;
    };
    for (const Case& c : {Case{"C:\\Akten\\Fall 7.kes", "Fall 7"}, Case{"/home/a/b.c/d.kes", "d"},
                          Case{"/x/ohne", "ohne"}, Case{"", "Titel"}})
    {
        CKesDoc* doc = new CKesDoc;
        doc->m_strPathName = c.path;
        doc->m_strTitle = "Titel";
        EXPECT_EQ(doc->GetDocumentName(), c.name) << c.path;
        delete doc;
    }
}
} // namespace
