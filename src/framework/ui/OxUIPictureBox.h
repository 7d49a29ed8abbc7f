#pragma once

#include "engine/scene/Sprite.h"

class LuaTable;

class OxUIObjectEventHandler {
public:
    virtual ~OxUIObjectEventHandler() = default;

    virtual void OnClick(const Vec2& /*point*/) {}
    virtual void OnFocus(const Vec2& /*point*/) {}
    virtual void OnReleaseFocus(const Vec2& /*point*/) {}
    virtual void OnMove(const Vec2& /*point*/) {}
    /// A run that plays once has reached its end.
    virtual void OnEndClampAnim() {}
};

/// How a picture is cut into cells, which count row by row from its top-left corner.
struct SpriteSheet {
    const char* file;
    int count;
    int width;
    int height;
    int columns;
    int start = 0;
};

/// A touchable sprite that plays a sequence of frames. `OxLuaUIManager` drives it while its animation is on.
class OxUIPictureBox : public Sprite {
public:
    struct FrameInfo {
        const Texture* texture;
        Rect rect;
    };

    enum class PlayType : int32_t { Loop, Once };

    static constexpr const char* kKind = "picture box";
    static constexpr float kDefaultFps = 32;
    static constexpr int32_t kNoFlip = -1;

    ~OxUIPictureBox() override;

    static OxUIPictureBox* create() { return makeNode<OxUIPictureBox>(); }
    /// Standing still on that cell of the sheet, or on the first when there is no such cell.
    static OxUIPictureBox* create(const SpriteSheet& sheet, int frame = 0);
    /// From an element of a Lua form, without the element's children.
    static OxUIPictureBox* createWithParseTable(const LuaTable& element);
    /// The same look at its first frame, with no handler, touch or animation.
    OxUIPictureBox* Clone() const;

    void AddFrame(float x, float y, float width, float height, const char* file);
    /// Replaces all frames, and shows the first.
    void AddFrame(const SpriteSheet& sheet);
    /// Replaces all frames, and goes on showing what it shows.
    void AddBatchNodeFrame(const SpriteSheet& sheet);
    size_t GetFrameCount() const { return m_vecFrame.size(); }

    /// The order of play, as frame indexes.
    void SetAnimationRange(std::vector<int> sequence) { m_vecSequence = std::move(sequence); }
    /// Shows that frame, scaled to the box's size.
    void InitActiveFrame(unsigned index);
    /// Shows that entry of the sequence or, beyond the sequence, that frame.
    void SetActiveFrame(unsigned position);
    unsigned GetActiveFrame() const { return m_nActiveFrame; }

    void SetAnimation(bool on);
    bool IsAnimating() const { return m_bAnimation; }
    /// Seconds for one pass.
    float GetPlayTime() const { return static_cast<float>(m_vecSequence.size()) / m_fFps; }
    virtual void Update(float dt);

    void SetEventHandler(std::unique_ptr<OxUIObjectEventHandler> handler) { m_pEventHandler = std::move(handler); }
    bool HasEventHandler() const { return m_pEventHandler != nullptr; }

    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch, TouchPhase phase) override;

    /// Steps a second, but never more than one step a frame.
    float m_fFps = kDefaultFps;
    /// Report the end of the next run that plays once.
    bool m_bNotifyEnd = false;
    PlayType m_nPlayType = PlayType::Loop;
    bool m_bReverse = false;
    /// While they are set, the positions up to `m_nFlipBegin` and below `m_nFlipEnd` are mirrored.
    int32_t m_nFlipBegin = kNoFlip;
    int32_t m_nFlipEnd = kNoFlip;

protected:
    virtual void TouchBegan(const Touch& touch);
    virtual void TouchEnded(const Touch& touch);

private:
    void ParseTable(const LuaTable& element);
    void UpdateFrameAnimation(float dt);
    void EndRun();
    void PlayAllFramesInOrder();
    bool ShowFrame(size_t index);

    std::unique_ptr<OxUIObjectEventHandler> m_pEventHandler;
    std::vector<FrameInfo> m_vecFrame;
    std::vector<int> m_vecSequence;
    unsigned m_nActiveFrame = 0;
    float m_fFrameElapsed = 0;
    /// What `InitActiveFrame` scales a frame to.
    Size m_size;
    bool m_bAnimation = false;
    Vec2 m_ptTouchBegan;
};
