// A new case made end to end by the desktop script as a person makes it: the program is started with the script as
// the person, who enters two vehicles in the vehicle data dialogs and their path-time phases in the path-time masks,
// plays the movie, calculates the collision, writes the report through the report dialog and saves the case. The case
// opened again holds every value typed, and the values the dialogs refuse bring the dialog's message.
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/shell/kes_id_names.h"
#include "platform/basilo/kes_data.h"
#include "platform/deskscript/desktop_script.h"
#include "testing/captured_output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using namespace KesAppTesting;

class NewCaseScriptTest : public KesAppTest
{
protected:
    // Runs the application with the script as the person; its exit code, with what it printed on stderr.
    int RunScript(const std::string& steps, std::string* printed)
    {
        KesDesktop::CDesktopScript script;
        script.SetCommandNames(&KesCommandNames());
        std::string error;
        EXPECT_TRUE(script.Parse(steps, &error)) << error;
        mApp = std::make_unique<CKesApp>();
        int code = -1;
        *printed = TestSupport::PrintedToStderr([&] { code = script.Run(*mApp); });
        return code;
    }
    // The case opened by the program started anew (shut down by the fixture).
    CKesDoc* Reopen(const std::string& path)
    {
        mApp = std::make_unique<CKesApp>();
        if (!mApp->InitInstance())
        {
            return nullptr;
        }
        return dynamic_cast<CKesDoc*>(mApp->OpenDocumentFile(path.c_str()));
    }
};

TEST_F(NewCaseScriptTest, ACaseMadeThroughTheDialogsOpensAgainWithEveryValue)
{
    // The program that shows the report writes down what it was given.
    const std::string opener = mRoot + "/opener.sh";
    const std::string opened = mRoot + "/opened.txt";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << opened << "'\n";
    ::chmod(opener.c_str(), 0700);
    KesWin32::SetDocumentOpener(opener);
    const std::string saved = mRoot + "/Neuer Fall.kes";
    const std::string report = mRoot + "/Bericht.pdf";
    const std::string steps = std::string() +
                              // A new case; the data of vehicle 1 in its vehicle data dialog. The first change of a
                              // dimension asks whether the tyre and spring rates follow (no).
                              "command ID_FILE_NEW\n"
                              "command ID_FZG_DATEN_1\n"
                              "type IDC_GEO_NAME Anna Berger\n"
                              "choose IDC_GEO_ART Lkw\n"
                              "answer no\n"
                              "type IDC_GEO_LAENGE 7,25\n"
                              "type IDC_GEO_BREITE 2.3\n"
                              "type IDC_RADSTAND 3,8\n"
                              // A text where the mass goes is not taken; a negative mass is held at 0, which the
                              // dialog reports; then the mass as it should be.
                              "type IDC_GEO_LEERMASSE schwer\n"
                              "key Tab\n"
                              "answer ok\n"
                              "type IDC_GEO_LEERMASSE -200\n"
                              "key Tab\n"
                              "type IDC_GEO_LEERMASSE 5800\n"
                              "click 100\n"
                              // Vehicle 2.
                              "command 2101\n"
                              "type IDC_GEO_NAME Bert Cramer\n"
                              "choose IDC_GEO_ART Motorrad\n"
                              "type IDC_GEO_LAENGE 2,25\n"
                              "type IDC_GEO_BREITE 0,85\n"
                              "type IDC_GEO_LEERMASSE 210\n"
                              "click 100\n"
                              // The path-time phases: vehicle 1 brakes from 50 km/h for 2 s, then rolls on for 1 s;
                              // vehicle 2 goes on at 30 km/h for 3 s.
                              "command ID_WZ_DATEN_1\n"
                              "type IDC_WZ_ART 2\n"
                              "type IDC_WZ_V0 50\n"
                              "type IDC_WZ_A -6,5\n"
                              "type IDC_WZ_DAUER 2\n"
                              "type 21001 1\n"
                              "type 21101 3\n"
                              "type 21301 1\n"
                              "type IDC_WZ_START_ZEIT -3\n"
                              "click IDOK\n"
                              "command 2121\n"
                              "type IDC_WZ_ART 1\n"
                              "type IDC_WZ_V0 30\n"
                              "type IDC_WZ_DAUER 3\n"
                              "key Enter\n"
                              // The movie played to its end, the collision view with its calculation.
                              "command ID_MOVIE\n"
                              "command IDC_PLAY_BEGINN\n"
                              "command IDC_PLAY_PLAY\n"
                              "busy\n"
                              "picture " +
                              mRoot +
                              "/movie.png\n"
                              "command ID_KOLLI_DIA\n"
                              "command ID_KOLLI_AUSLAUF\n"
                              "picture " +
                              mRoot +
                              "/collision.png\n"
                              // The report of vehicle 1 with its vehicle data, written into the file the save
                              // dialog is given; the dialog stays open for more reports and is then closed.
                              "command ID_REPORT\n"
                              "choose IDC_REP_FZG_COMBO Fzg 1\n"
                              "click IDC_REP_FAHRZEUG\n"
                              "file " +
                              report +
                              "\n"
                              "click IDOK\n"
                              "click IDCANCEL\n"
                              // Saved under a name of its own; the program closes.
                              "file " +
                              saved +
                              "\n"
                              "command ID_FILE_SAVE_AS\n"
                              "quit\n";
    std::string printed;
    EXPECT_EQ(RunScript(steps, &printed), 0) << printed;
    KesWin32::SetDocumentOpener(std::string());

    // The refused values: the negative mass brings the dialog's message, the text none (the field shows the value
    // it had); nothing else was refused.
    std::vector<std::string> messages;
    for (const auto& box : KesWin32::TakeMessageBoxes())
    {
        messages.push_back(box.text);
    }
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Fahrzeug 1 hat keine Leermasse."), 1)
        << testing::PrintToString(messages);

    // The movie view and the collision view were open (a picture without its view fails the run).
    EXPECT_GT(std::filesystem::file_size(mRoot + "/movie.png"), 0u);
    EXPECT_GT(std::filesystem::file_size(mRoot + "/collision.png"), 0u);

    // The report was written and shown.
    EXPECT_EQ(ReadWholeFile(report).substr(0, 5), "%PDF-");
    EXPECT_EQ(ReadWholeFile(opened), report + "\n");

    // The case opened again holds what the person typed.
    CKesDoc* doc = Reopen(saved);
    ASSERT_NE(doc, nullptr);
    CKesData& data = *doc->GetKesData();
    const CKfzDaten& first = data.KfzDat(0);
    EXPECT_EQ(std::string(first.mName.GetString()), "Anna Berger");
    EXPECT_EQ(first.mFzgArt, CKfzDaten::Lkw);
    EXPECT_DOUBLE_EQ(first.mLaenge, 7.25);
    EXPECT_DOUBLE_EQ(first.mBreite, 2.3);
    EXPECT_DOUBLE_EQ(first.mRadstand, 3.8);
    EXPECT_DOUBLE_EQ(first.mLeerMasse, 5800.0);
    const CKfzDaten& second = data.KfzDat(1);
    EXPECT_EQ(std::string(second.mName.GetString()), "Bert Cramer");
    EXPECT_EQ(second.mFzgArt, CKfzDaten::Motorrad);
    EXPECT_DOUBLE_EQ(second.mLaenge, 2.25);
    EXPECT_DOUBLE_EQ(second.mBreite, 0.85);
    EXPECT_DOUBLE_EQ(second.mLeerMasse, 210.0);

    const CWegZeitDat& firstPhases = data.WZDat(0);
    EXPECT_EQ(firstPhases.m_nArt[0], 2);
    EXPECT_DOUBLE_EQ(firstPhases.mV0[0], 50.0);
    EXPECT_DOUBLE_EQ(firstPhases.mA[0], -6.5);
    EXPECT_DOUBLE_EQ(firstPhases.mDauer[0], 2.0);
    EXPECT_EQ(firstPhases.m_nArt[1], 1);
    EXPECT_DOUBLE_EQ(firstPhases.mV0[1], 3.0);
    EXPECT_DOUBLE_EQ(firstPhases.mDauer[1], 1.0);
    EXPECT_DOUBLE_EQ(firstPhases.mStartZeit, -3.0);
    const CWegZeitDat& secondPhases = data.WZDat(1);
    EXPECT_EQ(secondPhases.m_nArt[0], 1);
    EXPECT_DOUBLE_EQ(secondPhases.mV0[0], 30.0);
    EXPECT_DOUBLE_EQ(secondPhases.mDauer[0], 3.0);
}
} // namespace
