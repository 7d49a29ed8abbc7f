#pragma once

/// A screen that others reach through `m_pInst`: from its `init` until it leaves the stage, or is destroyed without
/// ever having entered it. By then a newer screen of the same class may hold the pointer, and keeps it.
template <class Screen>
class Published {
public:
    static inline Screen* m_pInst = nullptr;

protected:
    ~Published() { Withdraw(); }

    void Publish()
    {
        m_pInst = static_cast<Screen*>(this);
        s_holder = this;
    }

    void Withdraw()
    {
        if (s_holder != this)
            return;
        m_pInst = nullptr;
        s_holder = nullptr;
    }

private:
    static inline const Published* s_holder = nullptr;
};
