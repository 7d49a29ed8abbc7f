/*
 * Turns Lua tables into sprite trees and steps the animated picture boxes. `Initialize` must come
 * first, as it stores the Lua state and publishes the global `UI`. Running a form file then lets
 * the script call `AddForm`, which builds the form's sprite and, by recursion, its children. The
 * finished forms wait in `m_forms` for a screen to fetch them by name.
 */
#include "framework/ui/OxLuaUIManager.h"

#include "engine/script/LuaClass.h"
#include "engine/script/LuaState.h"
#include "framework/ui/OxUIPictureBox.h"
#include "framework/ui/OxVisibleRect.h"

namespace {

/// A table may contain itself.
constexpr int kDeepestElement = 16;

} // namespace

OxUIBatch::OxUIBatch(const LuaTable& element) : SpriteBatch(kFormImageFolder + element.text("Caption"))
{
    setName(element.text("Name"));
    setVisible(element.flag("Visible"));
    setPosition({element.number("KOVAX"), element.number("KOVAY")});
    Node::setSize({element.number("Width"), element.number("Height")});
    setAnchor({0.5f, 0.5f});
}

OxLuaUIManager::~OxLuaUIManager()
{
    // A newer manager may have taken the pointer over, and its entry must survive this one.
    if (m_pInst == this)
        m_pInst = nullptr;
}

bool OxLuaUIManager::Initialize(lua_State* state)
{
    m_state = state;
    LuaClass<OxLuaUIManager>(state, "OxLuaUIManager", "FormUIInst").method<&OxLuaUIManager::AddForm>("AddForm");
    Lua::runChunk(state, "UI = FormUIInst();");
    return true;
}

void OxLuaUIManager::AddUIData(const char* file)
{
    Lua::runFile(m_state, file);
}

void OxLuaUIManager::LoadLuaUIData(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        AddUIData(file.c_str());
}

bool OxLuaUIManager::AddForm(const char* name, const LuaTable& form)
{
    const Size size = {form.number("Width"), form.number("Height")};
    Sprite* sprite = m_forms.emplace_back(Sprite::create());
    sprite->setName(name);
    sprite->setVisible(form.flag("Visible"));
    // Forms count Y downwards from the top and name a corner, while the sprite is placed by its
    // centre. With the top at 960, Y 100 and height 50 give 835.
    sprite->setPosition(
        {form.number("X") + size.width / 2, OxVisibleRect::top().y - (form.number("Y") + size.height / 2)});
    sprite->setSize(size);
    ParserChildTable(*sprite, form);
    return true;
}

void OxLuaUIManager::ParserChildTable(Node& parent, const LuaTable& element, int depth)
{
    // Children are built at depths 0 to 15, so a table that contains itself ends after sixteen
    // levels below the form.
    if (depth < kDeepestElement)
        for (const LuaTable& child : element.elements())
            CreateUIObjectByType(child.text("Type"), parent, child, depth);
}

void OxLuaUIManager::CreateUIObjectByType(const std::string& type, Node& parent, const LuaTable& element, int depth)
{
    Node* object = nullptr;
    if (type == "DummyWindow")
        object = makeNode<OxUIBatch>(element);
    else if (type == "PictureBox")
        object = OxUIPictureBox::createWithParseTable(element);
    else
        return;
    parent.addChild(object);
    ParserChildTable(*object, element, depth + 1);
}

Sprite* OxLuaUIManager::GetFormSprite(std::string_view name) const
{
    const auto form = std::ranges::find_if(m_forms, [name](const Sprite* sprite) { return sprite->name() == name; });
    // The form list holds a reference, so attach or retain the sprite before `LoadUseComplete`
    // clears that list.
    return form != m_forms.end() ? form->get() : nullptr;
}

void OxLuaUIManager::Update(float dt)
{
    // A box that joins during the walk, also one that has just left, waits for the next frame: none steps twice.
    const size_t joinedBefore = m_animated.size();
    for (size_t index = 0; index < joinedBefore; ++index)
        if (const Ref<OxUIPictureBox> box = m_animated[index])
            box->Update(dt);
    std::erase(m_animated, nullptr);
}

void OxLuaUIManager::RemoveAnimated(OxUIPictureBox& box)
{
    std::ranges::replace(m_animated, &box, nullptr);
}
