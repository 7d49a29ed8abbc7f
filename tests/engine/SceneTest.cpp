/*
 * Checks how nodes are ordered, found, kept alive and moved, and how the director swaps scenes and
 * passes on the back key. Screen is a layer that writes its life events into a diary, which lets
 * tests compare the order of events as plain text. openScreen only queues a scene, so a test has
 * to run Stage::frame before that scene is the current one.
 */
#include "engine/core/Problems.h"
#include "engine/host/Keyboard.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

class Screen : public Layer {
public:
    Screen(std::string name, Diary& diary) : m_diary(diary) { setName(std::move(name)); }
    // The name is still readable here because the Node part of the object is destroyed after this
    // body.
    ~Screen() override { note("destroyed"); }

    void onEnter() override
    {
        Layer::onEnter();
        note("enters");
    }

    void onExit() override
    {
        Layer::onExit();
        note("exits");
    }

    void onKeyReleased(Key /*key*/) override { note("goes back"); }

private:
    void dropListeners() override { note("is cleaned up"); }
    void note(const char* event) { m_diary.push_back(name() + ' ' + event); }

    // Held by reference, so the diary has to outlive every Screen, including those destroyed
    // together with the stage.
    Diary& m_diary;
};

struct SceneTest : testing::Test {
    /// In a scene that waits for the next frame.
    Screen* openScreen(const char* name)
    {
        Scene* scene = Scene::create();
        Director::shared().replaceScene(scene);
        return Stage::add(makeNode<Screen>(name, diary), scene);
    }

    // Declared before the stage and therefore destroyed after it, since screens that go down with
    // the stage still write here.
    Diary diary;
    Stage stage;
};

} // namespace

TEST_F(SceneTest, ChildrenStandByZOrderAndThenInTheOrderAdded)
{
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", -1}, {"d", 0}})
        Stage::scene().addChild(Handle(Node::create()).name(name), z);
    // Moving to an occupied level sorts by the order of adding: a was added first, so it goes
    // ahead of b and d, giving c, a, b, d.
    Stage::scene().descendant("a")->setZOrder(0);

    std::string order;
    for (const Node* child : Stage::scene().children())
        order += child->name();
    EXPECT_EQ(order, "cabd");
}

TEST_F(SceneTest, NamesAreFoundNearestFirstAndOnlyRequiredOnesAreMissed)
{
    const LogCapture log;
    const auto root = Stage::add(Panel::create()).name("x");
    const auto deep = Stage::add(Label::create(), Stage::add(Panel::create(), root).name("box")).name("x").tag(7);
    const auto near = Stage::add(Panel::create(), root).name("x");

    // The label in the box was added earlier but lies one level deeper, so the direct child wins.
    // The root bears the same name and is not returned.
    EXPECT_EQ(find(root, "x").get(), near);
    EXPECT_EQ(find<Label>(root, "box/x").get(), deep);
    // Tag 7 is on a grandchild, which the search by tag does not reach.
    EXPECT_FALSE(findByTag(root, 7));
    EXPECT_FALSE(findIfPresent(near, "x"));
    EXPECT_THAT(Problems::all(), IsEmpty());

    // The nearest x is a panel, so this records a problem, and setting a text on the failed result
    // must do no harm.
    find<Label>(root, "x").text("goes nowhere");
    find(root, "absent");
    // Asking a second time adds no second entry.
    find(root, "absent");
    EXPECT_THAT(Problems::all(), ElementsAre(testing::HasSubstr("is no label"), testing::HasSubstr("is missing")));
}

TEST_F(SceneTest, ANodeLivesToTheEndOfTheFrameUnlessHeldAndOutlivesItsParent)
{
    const Ref<Node> child = Node::create();
    // Nobody holds the parent, so it lasts only until the frame ends. The child is held by the Ref
    // and must then have its parent pointer cleared.
    Node::create()->addChild(child);
    child->onExit();
    EXPECT_NE(child->parent(), nullptr);

    Stage::frame();
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(SceneTest, MovingANodeWithinItsSceneKeepsItsActions)
{
    const auto first = Stage::add(Node::create());
    const auto child = Stage::add(Node::create(), first).run(moveTo(1, {100, 0}));
    Stage::frame(0.5f);
    // The child changes parents halfway through its one-second move. If that stopped its actions,
    // it would never arrive at x = 100 below.
    Stage::add(Node::create()).add(child);
    Stage::frame(0.5f);

    EXPECT_THAT(first->children(), IsEmpty());
    EXPECT_EQ(child.position().x, 100);
}

TEST_F(SceneTest, ASceneIsReplacedAtTheNextFrameAndAPendingOneNeverEnters)
{
    openScreen("old");
    Stage::frame();
    diary.clear();

    openScreen("skipped");
    openScreen("new");
    // The skipped scene was still waiting when the next one replaced it, so it is cleaned up at
    // once without having entered.
    EXPECT_THAT(diary, ElementsAre("skipped is cleaned up"));
    Stage::frame();
    // The moment at which the skipped screen is destroyed is left open, so its lines are dropped
    // before the order of the others is compared.
    std::erase_if(diary, [](const std::string& line) { return line.starts_with("skipped"); });
    // The old screen is gone entirely before the new one enters.
    EXPECT_THAT(diary, ElementsAre("old exits", "old is cleaned up", "old destroyed", "new enters"));
}

TEST_F(SceneTest, ASharedTreeLosesWhatTheOldScreenInstalledAndKeepsWhatTheNewOneHas)
{
    int oldTaps = 0;
    int newTaps = 0;
    const auto tree = Stage::addBox<Panel>({0, 0, 300, 300}, openScreen("old"));
    const auto left = Stage::addBox<Button>({0, 0, 100, 100}, tree).onTap([&](Widget&) { ++oldTaps; });
    const auto right = Stage::addBox<Button>({200, 0, 100, 100}, tree);
    left.run(forever(rotateBy(1, 90)));
    Stage::frame();

    openScreen("new")->addChild(tree);
    // Installed after the tree has moved but before the old screen is cleaned up in the next
    // frame. That cleanup must spare both the listener and the fade.
    right.onTap([&](Widget&) { ++newTaps; }).run(fadeTo(1, 10));
    // Slightly more than the fade's one second, so the right button ends exactly at opacity 10.
    Stage::run(1.1f);
    Stage::tap(left);
    Stage::tap(right);

    EXPECT_EQ(oldTaps, 0);
    EXPECT_EQ(left->actionCount(), 0);
    EXPECT_EQ(newTaps, 1);
    EXPECT_EQ(right->opacity(), 10);
}

TEST_F(SceneTest, TheBackKeyReachesListeningLayersButNotInTheBackground)
{
    Screen* screen = openScreen("screen");
    Stage::add(makeNode<Screen>("deaf", diary), screen);
    screen->setKeyEnabled(true);
    Stage::frame();
    diary.clear();

    Keyboard::press(Key::Back);
    // While animation is off the second press must go unheard, which leaves a single line in the
    // diary.
    Director::shared().setAnimating(false);
    Keyboard::press(Key::Back);
    EXPECT_THAT(diary, ElementsAre("screen goes back"));
}
