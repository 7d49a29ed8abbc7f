#pragma once

#include <utility>

/// A counted reference to a node: the node lives for as long as one exists.
template <class T>
class Ref {
public:
    Ref() = default;

    Ref(T* node) : m_node(node)
    {
        if (m_node)
            m_node->retain();
    }

    Ref(const Ref& other) : Ref(other.m_node) {}
    Ref(Ref&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}

    ~Ref()
    {
        if (m_node)
            m_node->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_node, other.m_node);
        return *this;
    }

    T* get() const { return m_node; }
    T* operator->() const { return m_node; }
    operator T*() const { return m_node; }

private:
    T* m_node = nullptr;
};
