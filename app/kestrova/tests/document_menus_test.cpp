// The menus of the document templates: each template's frame shows its own menu, and every item of it reaches a
// handler while a frame of that template is active, or is disabled by its update handler.
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace
{
using namespace KesAppTesting;

class DocumentMenusTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        RunningAppTest::SetUp();
        ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
        mDoc = mFrame->MDIGetActive()->GetActiveDocument();
        ASSERT_NE(mDoc, nullptr);
    }
    // Opens (or activates) a frame of the template on the sample case, as the program's own commands do.
    CMDIChildWnd* OpenFrame(CKesApp::TemplateIndex index)
    {
        const std::map<CKesApp::TemplateIndex, UINT> commands = {{CKesApp::TemplateWZDia, ID_WEG_ZEIT_DIAGRAMM},
                                                                 {CKesApp::Template3D, ID_3D_VIEW},
                                                                 {CKesApp::TemplateKolli, ID_FAHRDYNAMIK},
                                                                 {CKesApp::TemplateSimuDia, ID_SIMU_DIA},
                                                                 {CKesApp::TemplateAgi, ID_AGI_FAHRZEUG}};
        if (const auto command = commands.find(index); command != commands.end())
        {
            mFrame->SendMessage(WM_COMMAND, command->second, 0);
        }
        else
        {
            CDocTemplate* tmpl = mApp->GetTemplate(index);
            CreateOrActivateFrame(mFrame, tmpl, tmpl->m_pViewClass);
        }
        mApp->PumpMessages();
        return mFrame->MDIGetActive();
    }
    // Calls `visit` with every command item of the menu and the path of popup titles that leads to it.
    static void Walk(CMenu& menu, const std::string& path, const std::function<void(UINT, const std::string&)>& visit)
    {
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i)
        {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            const std::string here = path + " > " + text.GetString();
            if (CMenu* sub = menu.GetSubMenu(static_cast<int>(i)))
            {
                Walk(*sub, here, visit);
            }
            else if (const UINT id = menu.GetMenuItemID(static_cast<int>(i)); id != 0)
            {
                visit(id, here);
            }
        }
    }

    CDocument* mDoc = nullptr;
};

TEST_F(DocumentMenusTest, EveryItemOfEveryTemplatesMenuHasAHandlerOrIsDisabled)
{
    std::set<std::string> menus;
    for (int i = 0; i < CKesApp::TemplateCount; ++i)
    {
        const auto index = static_cast<CKesApp::TemplateIndex>(i);
        const UINT resource = CKesApp::kTemplateIds[i];
        SCOPED_TRACE(resource);
        CMDIChildWnd* child = OpenFrame(index);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->GetActiveView(), nullptr);
        EXPECT_TRUE(child->GetActiveView()->IsKindOf(mApp->GetTemplate(index)->m_pViewClass));
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(resource));
        ASSERT_GE(menu.GetMenuItemCount(), 8u);
        int items = 0;
        std::string layout;
        Walk(menu, "",
             [&](UINT id, const std::string& path)
             {
                 ++items;
                 layout += path + "\n";
                 CCmdUIState state;
                 state.m_nID = id;
                 const BOOL answered = state.DoUpdate(mFrame, FALSE);
                 AFX_CMDHANDLERINFO info{};
                 const BOOL handled = mFrame->OnCmdMsg(id, CN_COMMAND, nullptr, &info);
                 EXPECT_TRUE(handled || (answered && !state.m_bEnabled)) << resource << path << " (" << id << ")";
             });
        EXPECT_GT(items, 80);
        menus.insert(layout);
    }
    // The movie, collision and path-time templates each have a menu of their own.
    EXPECT_GE(menus.size(), 4u);
}

// The movie's menu follows the paths of its commands and shows their keys.
TEST_F(DocumentMenusTest, TheMovieMenuHoldsItsCommandsUnderTheirPathsWithTheirKeys)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MOVIE));
    std::map<UINT, std::string> paths;
    Walk(menu, "", [&](UINT id, const std::string& path) { paths[id] = path; });
    const struct
    {
        UINT id;
        const char* path;
    } rows[] = {
        {ID_FILE_PRINT, " > &Datei > &Drucken...\tStrg+P"},
        {ID_MV_AMPELN, " > &Grafik > &Grafik Utilities > &Ampeln"},
        {ID_MV_MENTOVIS, " > &Grafik > &Grafik Utilities > Mentovis"},
        {ID_FIXIEREN, " > &Grafik >     &Fixieren\tF3"},
        {ID_MV_LENKEN, " > &Module > Lenken"},
        {ID_FG_SCHRANKENVERFAHREN, " > &Module > &Fu\xC3\x9Fg\xC3\xA4ngerunfall > &Schrankenverfahren"},
        {ID_MOD_V_KONST, " > &Module > &V=konst.\tF5"},
        {ID_FZG_DATEN_1 + 15, " > &Fahrzeugdaten > Fzg &16"},
        {ID_WZ_DATEN_1, " > &Wegzeitdaten > Fzg &1"},
        {ID_SIMU_DATEN_1 + 2, " > &Simulationsdaten > Fzg &3"},
        {ID_MV_BAR_MOVIE, " > &Ansicht > Toolbar > Movie Tools"},
        {ID_MV_BAR_DARST_2, " > &Ansicht > Toolbar > Fahrzeuge 9 - 16"},
        {ID_COPY_BITMAP, " > &Bearbeiten > Grafik &kopieren in Zwischenablage\tDruck"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(paths[row.id], row.path);
    }
    // The other templates have neither the movie's graphics menu nor its view's commands.
    CMenu collision;
    ASSERT_TRUE(collision.LoadMenu(IDR_KOLLISION));
    std::map<UINT, std::string> others;
    Walk(collision, "", [&](UINT id, const std::string& path) { others[id] = path; });
    EXPECT_EQ(others.count(ID_MV_AMPELN), 0u);
    EXPECT_EQ(others.count(ID_MV_LENKEN), 0u);
    EXPECT_EQ(others[ID_FILE_PRINT], " > &Datei > &Drucken...\tStrg+P");
}
} // namespace
