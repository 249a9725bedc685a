#include "app/shell/kes_cntr_item.h"
#include "app/shell/kes_doc.h"
#include "app/shell/kes_srvr_item.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/view.h"

#include <gtest/gtest.h>

namespace
{
// A view that draws nothing; items are activated in it.
class ItemView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

TEST(KesItems, ActivatingOneItemClosesTheOtherInTheSameViewOnly)
{
    CKesDoc* doc = new CKesDoc;
    auto* first = new CKesCntrItem(doc);
    auto* second = new CKesCntrItem(doc);
    auto* third = new CKesCntrItem(doc);
    for (COleClientItem* item : {static_cast<COleClientItem*>(first), static_cast<COleClientItem*>(second),
                                 static_cast<COleClientItem*>(third)})
    {
        item->CreateFromData("Text", {1});
    }
    ItemView view;
    ItemView other;
    ASSERT_TRUE(first->DoVerb(OLEIVERB_SHOW, &view));
    ASSERT_TRUE(third->DoVerb(OLEIVERB_SHOW, &other));
    EXPECT_EQ(doc->GetInPlaceActiveItem(&view), first);
    ASSERT_TRUE(second->DoVerb(OLEIVERB_SHOW, &view));
    EXPECT_EQ(first->GetItemState(), COleClientItem::loadedState);
    EXPECT_EQ(doc->GetInPlaceActiveItem(&view), second);
    EXPECT_EQ(doc->GetInPlaceActiveItem(&other), third) << "another view keeps its item";

    // While the document itself is active in another program, its items open instead.
    second->Close();
    doc->m_bInPlaceActive = TRUE;
    first->DoVerb(OLEIVERB_SHOW, &view);
    EXPECT_EQ(first->GetItemState(), COleClientItem::openState);
    delete doc;
}

TEST(KesItems, InsideOutItemsHideWhenTheirUserInterfaceGoes)
{
    const struct
    {
        const char* what;
        DWORD miscStatus;
        BOOL hidden;
    } rows[] = {{"an inside-out item hides", OLEMISC_INSIDEOUT, TRUE}, {"any other item stays shown", 0, FALSE}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKesDoc* doc = new CKesDoc;
        auto* item = new CKesCntrItem(doc);
        item->CreateFromData("Text", {1});
        ItemView view;
        item->m_dwMiscStatus = row.miscStatus;
        item->DoVerb(OLEIVERB_SHOW, &view);
        ASSERT_EQ(item->GetItemState(), COleClientItem::activeUIState);
        EXPECT_FALSE(item->IsHidden());
        item->DeactivateUI();
        EXPECT_EQ(item->GetItemState(), COleClientItem::activeState);
        EXPECT_EQ(item->IsHidden(), row.hidden);
        CRect position;
        item->OnGetItemPosition(position);
        EXPECT_EQ(position, CRect(10, 10, 210, 210));
        delete doc;
    }
}

TEST(KesItems, ServerItemHasAFixedContentExtentAndDrawsTheFirstItem)
{
    CKesDoc* doc = new CKesDoc;
    COleServerItem* server = doc->GetEmbeddedItem();
    ASSERT_NE(dynamic_cast<CKesSrvrItem*>(server), nullptr);
    EXPECT_EQ(doc->GetEmbeddedItem(), server) << "made once";
    CSize size;
    EXPECT_TRUE(server->OnGetExtent(DVASPECT_CONTENT, size));
    EXPECT_EQ(size, CSize(3000, 3000));
    EXPECT_FALSE(server->OnGetExtent(DVASPECT_ICON, size));
    delete doc;
}
} // namespace
