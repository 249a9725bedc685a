#include "app/shell/backup_files.h"

#include "platform/mfc/afx.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A document that stores one text.
class CNoteDoc : public CDocument
{
    DECLARE_DYNCREATE(CNoteDoc)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << mNote;
        }
        else
        {
            ar >> mNote;
        }
    }
    CString mNote;
};
IMPLEMENT_DYNCREATE(CNoteDoc, CDocument)

// Creation times chosen by the test.
class CTimedBackupFiles : public CBackupFiles
{
public:
    std::map<std::string, std::time_t> mTimes;

protected:
    std::time_t GetCreationTime(const std::string& path) const override
    {
        auto it = mTimes.find(path);
        return it == mTimes.end() ? 0 : it->second;
    }
};

class BackupFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mTemplate = std::make_unique<CMultiDocTemplate>(1, RUNTIME_CLASS(CNoteDoc), nullptr, nullptr);
    }
    void TearDown() override
    {
        while (POSITION pos = mTemplate->GetFirstDocPosition())
        {
            CDocument* doc = mTemplate->GetNextDoc(pos);
            mTemplate->RemoveDocument(doc);
            delete doc;
        }
    }
    CNoteDoc* AddDoc(const char* note)
    {
        auto* doc = new CNoteDoc;
        doc->mNote = note;
        mTemplate->AddDocument(doc);
        return doc;
    }
    std::string Load(int n)
    {
        CNoteDoc doc;
        CFile file(CBackupFiles::GetBackupFileName(n).GetString(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        return doc.mNote.GetString();
    }
    std::vector<std::string> Files()
    {
        std::vector<std::string> names;
        DIR* dir = ::opendir(mTemp.c_str());
        while (const dirent* e = ::readdir(dir))
        {
            if (e->d_name[0] != '.' || e->d_name[1] != '\0')
            {
                if (std::string(e->d_name) != "..")
                {
                    names.push_back(e->d_name);
                }
            }
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }
    TestSupport::TemporaryFolder mFolder{"backup-files"};
    const std::string mTemp = mFolder.Path();
    TestSupport::ScopedEnvironment mTmpDir{"TMPDIR", mTemp};
    std::unique_ptr<CMultiDocTemplate> mTemplate;
};

TEST_F(BackupFilesTest, NamesOfBackupsAndArchiveCopies)
{
    EXPECT_EQ(CBackupFiles::GetBackupFileName(0), CString((mTemp + "/~Kesvol.kes").c_str()));
    EXPECT_EQ(CBackupFiles::GetBackupFileName(12), CString((mTemp + "/~Kesvol.12.kes").c_str()));
    // 4 March 2026, 09:05:03 UTC
    const std::time_t t = 1772615103;
    EXPECT_EQ(CBackupFiles::ArchiveName("/t/~Kesvol.kes", t), "/t/~Kesvol_04032026_090503.kes");
    EXPECT_EQ(CBackupFiles::ArchiveName("/t/~Kesvol.3.kes", t), "/t/~Kesvol.3_04032026_090503.kes");
    struct Case
    {
        const char* name;
        bool own;
    } cases[] = {
        {"~Kesvol_04032026_090503.kes", true},
        {"~Kesvol.3_04032026_090503.kes", true},
        {"~Kesvol.kes", false},
        {"~Kesvol.3.kes", false},
        {"Gutachten.kes", false},
        {"~Kesvol_0403202_090503.kes", false},
        {"~Kesvolx_04032026_090503.kes", false},
        {"~Kesvol._04032026_090503.kes", false},
        {"~Kesvol_04032026_090503.kesx", false},
        {"Fall~Kesvol_04032026_090503.kes", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CBackupFiles::IsArchiveCopyName(c.name), c.own) << c.name;
    }
}

TEST_F(BackupFilesTest, ClosedDocumentLeavesItsOldBackupBehind)
{
    CBackupFiles backups;
    AddDoc("erster");
    CNoteDoc* second = AddDoc("zweiter");
    AddDoc("dritter");
    backups.BackupDocuments(mTemplate.get());
    ASSERT_TRUE(CBackupFiles::BackupFileExists(2));
    EXPECT_EQ(Load(1), "zweiter");
    mTemplate->RemoveDocument(second);
    delete second;
    backups.BackupDocuments(mTemplate.get());
    EXPECT_EQ(Load(0), "erster");
    EXPECT_EQ(Load(1), "dritter");
    EXPECT_EQ(Load(2), "dritter"); // the old third document, until it is overwritten or deleted
    backups.DeleteBackupFiles();
    EXPECT_TRUE(Files().empty());
}

TEST_F(BackupFilesTest, OnlyTheUnbrokenRunIsDeleted)
{
    TestSupport::WriteWholeFile(CBackupFiles::GetBackupFileName(1).GetString(), "x");
    CBackupFiles().DeleteBackupFiles();
    EXPECT_TRUE(CBackupFiles::BackupFileExists(1));
}

TEST_F(BackupFilesTest, AMissingTemporaryFolderFailsTheWritesWithoutEndingTheProgram)
{
    ::setenv("TMPDIR", (mTemp + "/fehlt").c_str(), 1);
    AddDoc("eins");
    AddDoc("zwei");
    EXPECT_NO_THROW(CBackupFiles().BackupDocuments(mTemplate.get()));
    EXPECT_FALSE(CBackupFiles::BackupFileExists(0));
    ::setenv("TMPDIR", mTemp.c_str(), 1);
    EXPECT_TRUE(Files().empty());
}

TEST_F(BackupFilesTest, ArchivingTrimsOnlyOwnCopiesDownToFiveBeforeEachCopy)
{
    CTimedBackupFiles backups;
    for (int i = 0; i < 7; ++i)
    {
        const std::string copy = mTemp + "/~Kesvol_0" + std::to_string(i + 1) + "012026_120000.kes";
        TestSupport::WriteWholeFile(copy, "alt");
        backups.mTimes[copy] = 1000 + i;
    }
    const std::string foreign = mTemp + "/Gutachten Meier.kes";
    TestSupport::WriteWholeFile(foreign, "fremd");
    backups.mTimes[foreign] = 1; // older than every copy: it would go first if it counted
    AddDoc("a");
    AddDoc("b");
    backups.BackupDocuments(mTemplate.get());
    backups.mTimes[CBackupFiles::GetBackupFileName(0).GetString()] = 1772615103;
    backups.mTimes[CBackupFiles::GetBackupFileName(1).GetString()] = 1772615104;
    backups.ArchiveBackupFiles();

    const std::vector<std::string> expected = {
        "Gutachten Meier.kes",           "~Kesvol.1.kes",
        "~Kesvol.1_04032026_090504.kes", "~Kesvol.kes",
        "~Kesvol_03012026_120000.kes",   "~Kesvol_04012026_120000.kes",
        "~Kesvol_04032026_090503.kes",   "~Kesvol_05012026_120000.kes",
        "~Kesvol_06012026_120000.kes",   "~Kesvol_07012026_120000.kes",
    };
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(TestSupport::ReadWholeFile(mTemp + "/~Kesvol_04032026_090503.kes"),
              TestSupport::ReadWholeFile(CBackupFiles::GetBackupFileName(0).GetString()));
    EXPECT_EQ(TestSupport::ReadWholeFile(foreign), "fremd");
}
} // namespace
