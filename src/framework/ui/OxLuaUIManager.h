#pragma once

#include "engine/scene/Sprite.h"

class LuaTable;
class OxUIPictureBox;
struct lua_State;

/// Forms name their pictures from here.
constexpr const char* kFormImageFolder = "images/";

/// A form's "DummyWindow".
class OxUIBatch : public SpriteBatch {
public:
    explicit OxUIBatch(const LuaTable& element);
};

/// Builds the forms that scripts describe through `UI:AddForm`, and drives the picture boxes whose animation is on.
class OxLuaUIManager {
public:
    static inline OxLuaUIManager* m_pInst = nullptr;
    static OxLuaUIManager* Instance() { return m_pInst; }

    OxLuaUIManager() { m_pInst = this; }
    OxLuaUIManager(const OxLuaUIManager&) = delete;
    OxLuaUIManager& operator=(const OxLuaUIManager&) = delete;
    virtual ~OxLuaUIManager();

    bool Initialize(lua_State* state);

    // A screen runs its scripts, takes the forms that it wants, and then calls `LoadUseComplete`.
    void AddUIData(const char* file);
    void LoadLuaUIData(const std::vector<std::string>& files);
    bool AddForm(const char* name, const LuaTable& form);
    /// The first of that name; null when there is none.
    Sprite* GetFormSprite(std::string_view name) const;
    void LoadUseComplete() { m_forms.clear(); }

    /// Once a frame, from the current screen.
    void Update(float dt);

private:
    friend class OxUIPictureBox;

    static void CreateUIObjectByType(const std::string& type, Node& parent, const LuaTable& element, int depth);
    static void ParserChildTable(Node& parent, const LuaTable& element, int depth = 0);

    void AddAnimated(OxUIPictureBox& box) { m_animated.push_back(&box); }
    void RemoveAnimated(OxUIPictureBox& box);

    lua_State* m_state = nullptr;
    /// A box that leaves makes a hole, which the next update closes; so it may leave while the list is walked.
    std::vector<OxUIPictureBox*> m_animated;
    std::vector<Ref<Sprite>> m_forms;
};
