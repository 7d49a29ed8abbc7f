/*
 * Drives lists and page views with simulated taps, drags, flicks and wheel turns, then checks
 * offsets, selections and events. ListTest builds a list whose listeners append to one string, so
 * both the kind and the order of events can be compared. PageViewTest puts that same list on the
 * first of three pages to see which view takes a drag. Positions count upwards from the bottom, so
 * the first row fills y from 300 to 400, and movement after release needs Stage::run to play out.
 */
#include "engine/ui/PageView.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

/// A list of 300 x 400 at the origin, with rows of 100 that have a button on their left third.
struct ListTest : testing::Test {
    ListTest()
    {
        // The model is hidden because it serves only as the pattern for appendFromModel, which
        // must hand out rows that can be seen and touched.
        const auto model = Stage::addBox<Panel>({0, 0, 300, 100}).touchable(true).visible(false);
        model->setFill(kWhite);
        Stage::addBox<Button>({0, 0, 100, 100}, model).name("button");
        list->setItemModel(model);
        list->setSelectionListener([this](ListView& sender) {
            heard += (sender.wasLongPress() ? "held " : "row ") + std::to_string(*sender.selectedIndex());
        });
        list->setScrollListener(
            [this](ScrollView&, ScrollView::Event end) { bottoms += end == ScrollView::Event::Bottom; });
        append(10);
    }

    void append(int rows)
    {
        // Each row has its own button, so the listener is attached to every new row and not to the
        // model.
        while (rows-- > 0)
            find(list->appendFromModel(), "button").onTap([this](Widget&) { heard += " button"; });
    }

    // Lies 150 below the top edge of the list, hence in row 1 while the offset is 0.
    static constexpr Vec2 kSecondButton = {50, 250};

    Stage stage;
    Handle<ListView> list = Stage::addBox<ListView>({0, 0, 300, 400});
    std::string heard;
    int bottoms = 0;
};

/// Three pages of 300 x 400, with the list on the first.
struct PageViewTest : ListTest {
    PageViewTest()
    {
        for (int page = 0; page < 3; ++page)
            view->addPage(Handle(Panel::create()).size(view.size()));
        // Takes the list out of the scene, where the base fixture put it, and onto the first page.
        view->pages().front()->addChild(list);
        view->setTurnListener([this](PageView&) { ++turns; });
    }

    float shift() const { return view->pages().front()->position().x; }

    Handle<PageView> view = Stage::addBox<PageView>({0, 0, 300, 400});
    int turns = 0;
};

} // namespace

TEST_F(ListTest, TheSelectionComesBeforeTheRowsButtonAndGoesWithTheItems)
{
    EXPECT_FALSE(list->selectedIndex());
    list->jumpTo(200);
    // With the offset at 200 the point is 150 + 200 = 350 below the top of the content, which is
    // row 3.
    Stage::tap(kSecondButton);
    Stage::tap({50, 450}); // A row lies there, but is clipped away.
    EXPECT_EQ(heard, "row 3 button");

    list->removeAllItems();
    EXPECT_FALSE(list->selectedIndex());
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListTest, ADragOnAButtonScrollsOnceAndCancelsTheTapButATrembleDoesNot)
{
    Stage::drag(kSecondButton, kSecondButton + Vec2{0, 40});
    Stage::run(1);
    // The touch starts on a button inside a row inside the list. Counting the movement twice would
    // give 80.
    EXPECT_FLOAT_EQ(list->offset(), 40);
    EXPECT_EQ(heard, "");

    // So small a movement still counts as a tap. The point is 150 + 40 = 190 down the content,
    // still row 1.
    Stage::drag(kSecondButton, kSecondButton + Vec2{3, 5});
    EXPECT_EQ(heard, "row 1 button");
}

TEST_F(ListTest, AFlickFliesOnAndTheTouchThatCatchesItTapsNothing)
{
    append(100);
    Stage::flick({50, 50}, {50, 350});
    Stage::run(0.2f);
    const float caughtAt = list->offset();
    // The finger itself moved 300, so anything beyond that comes from the flight after release.
    EXPECT_GT(caughtAt, 400);

    Stage::tap(kSecondButton);
    Stage::run(1);
    EXPECT_EQ(list->offset(), caughtAt);
    EXPECT_EQ(heard, "");
}

TEST_F(ListTest, ALongPressSelectsOnceWithoutWaitingForTheFinger)
{
    list->setLongPressEnabled(true);
    // To the right of the button, so only the row can answer.
    Director::shared().touchDown({200, 250});
    Stage::run(ListView::kLongPressSeconds - 0.1f);
    EXPECT_EQ(heard, "");
    // The finger stays down far longer than needed, yet the press is reported once, and the
    // release adds no ordinary selection.
    Stage::run(4);
    EXPECT_EQ(heard, "held 1");
    Director::shared().touchUp({200, 250});
    EXPECT_EQ(heard, "held 1");
}

TEST_F(ListTest, TheBottomIsReportedOnceForEachArrival)
{
    Stage::flick({200, 10}, {200, 900});
    Stage::run(3);
    EXPECT_EQ(bottoms, 1);

    append(1);
    // Eleven rows of 100 in a view of 400 allow an offset of 700, so the list is no longer at its
    // bottom. The first wheel step falls short of it and the second arrives.
    EXPECT_EQ(list->offset(), 600);
    Director::shared().wheel(kSecondButton, -1);
    EXPECT_EQ(bottoms, 1);
    Director::shared().wheel(kSecondButton, -1);
    EXPECT_EQ(bottoms, 2);
}

TEST_F(ListTest, ABouncingListGivesWayAndSpringsBack)
{
    list->setBounceEnabled(true);
    Stage::drag({200, 350}, {200, 150});
    // Dragging down by 200 at the top pulls the content past its edge, which shows as a negative
    // offset.
    EXPECT_LT(list->offset(), -50);
    Stage::run(2);
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(ListTest, RowsFarOutsideTheViewAreNotVisited)
{
    append(1000);
    list->jumpTo(5050);
    const Node& content = *list->item(0)->parent();
    // The view covers 5050 to 5450 of the content, which touches rows 50 to 54.
    EXPECT_EQ(content.childrenInView().size(), 5u);
    EXPECT_EQ(content.childrenInView().front(), list->item(50));
    // One quad for the white fill of each visible row.
    EXPECT_EQ(stage.record().quadCount(), 5u);

    list->setCullingMargin({0, 100});
    // A margin of 100 at both ends widens the range to 4950 to 5550, which is rows 49 to 55.
    EXPECT_EQ(content.childrenInView().size(), 7u);
}

TEST_F(ListTest, RowsCloseUpAfterARemovalAndStayCentredAfterAResize)
{
    const Widget* third = list->item(2);
    list->removeItem(0);
    list.size({500, 400});
    // The former third row is now the second, from y 200 to 300, and the middle of a width of 500
    // is 250.
    EXPECT_EQ(third->worldCenter(), (Vec2{250, 250}));
}

TEST_F(ListTest, AListenerMayEmptyItsListUnderTheFinger)
{
    // The row and its button vanish while the tap is still being handled, so the button must not
    // be called afterwards.
    list->setSelectionListener([](ListView& sender) { sender.removeAllItems(); });
    Stage::frame();
    Stage::tap(kSecondButton);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(list->itemCount(), 0u);
}

TEST_F(PageViewTest, ADragOnARowGoesToTheViewThatMovesThatWay)
{
    // Mostly vertical, so the list takes the whole drag and the page does not move by the 10
    // sideways.
    Stage::drag(kSecondButton, kSecondButton + Vec2{-10, 60});
    EXPECT_FLOAT_EQ(list->offset(), 60);
    EXPECT_EQ(shift(), 0);

    // Mostly horizontal, so now the page view follows and the list keeps its offset of 60.
    Stage::drag({290, 200}, {90, 210});
    EXPECT_FLOAT_EQ(list->offset(), 60);
    EXPECT_FLOAT_EQ(shift(), -200);
    EXPECT_EQ(heard, "");
}

TEST_F(PageViewTest, TheIndexChangesAtOnceAndTheTurnIsReportedOnArrival)
{
    view->scrollToPage(2);
    Stage::frame();
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(turns, 0);
    Stage::run(1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(shift(), -600);
}

TEST_F(PageViewTest, ItSnapsToTheNearestPageAndNeverBeyondTheLast)
{
    // Each round starts on the page where the last one ended. 100 of 300 is less than half a page
    // and springs back, 200 is more and turns, and 900 on the last page has nowhere to go.
    for (const auto& [distance, page] : {std::pair{100.f, 0}, {200.f, 1}, {200.f, 2}, {900.f, 2}}) {
        Stage::drag({290, 200}, {290 - distance, 200});
        Stage::run(1);
        EXPECT_EQ(view->currentPage(), page);
        EXPECT_EQ(shift(), -300.f * static_cast<float>(page));
    }
}
