/*
 * Splits the living nodes into those that grow with the wording and the rest, by walking the
 * running scene and the layouts up to kLastLayout. Letters go into a set, so one that is reached
 * both through the scene and through its layout counts once.
 */
#include "bench/NodeCount.h"

#include "driver/Driver.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/UIJsonManager.h"

#include <set>

namespace {

constexpr auto kLastLayout = static_cast<int>(EJSON_UI::Coupon);

void collectLetters(const Node* node, std::set<const Node*>& letters)
{
    if (!node)
        return;
    const bool spells = dynamic_cast<const BitmapLabel*>(node) != nullptr;
    for (const Node* child : node->children()) {
        // Widgets under a bitmap label are not letters, but may hold further labels, so they are
        // walked all the same.
        if (spells && !dynamic_cast<const Widget*>(child))
            letters.insert(child);
        collectLetters(child, letters);
    }
}

} // namespace

NodeCount NodeCount::now()
{
    std::set<const Node*> letters;
    collectLetters(Director::shared().runningScene(), letters);
    for (int layout = 0; layout <= kLastLayout; ++layout)
        collectLetters(UIJsonManager::m_pInst->GetLayoutByType(EJSON_UI{layout}), letters);
    const auto* ticker = dynamic_cast<const ListView*>(Driver::find("eJson_Main/news_bar/inform"));
    const auto wording = static_cast<int>(letters.size() + (ticker ? ticker->itemCount() : 0));
    return {wording, Node::aliveCount() - wording};
}
