#pragma once

#include "engine/ui/Widget.h"

#include <optional>

/// A typed value on a widget. Asking for another type than it holds leaves the argument alone.
class OxExtraData : public ExtraData {
public:
    virtual void GetValue(int32_t& /*value*/) const {}
    virtual void GetValue(int64_t& /*value*/) const {}
    virtual void GetValue(float& /*value*/) const {}
    virtual void GetValue(std::string& /*value*/) const {}
    virtual void SetValue(int32_t /*value*/) {}
    virtual void SetValue(int64_t /*value*/) {}
};

template <class Integer>
class OxIntegerOf final : public OxExtraData {
public:
    explicit OxIntegerOf(Integer value = 0) : m_value(value) {}

    using OxExtraData::GetValue;
    using OxExtraData::SetValue;
    void GetValue(Integer& value) const override { value = m_value; }
    void SetValue(Integer value) override { m_value = value; }

private:
    Integer m_value;
};

using OxIntergerExtraData = OxIntegerOf<int32_t>;
using OxBigIntergerExtraData = OxIntegerOf<int64_t>;

/// The name of a value on a widget, with its type: `constexpr ExtraKey<int64_t> kUserId = {"id"};`.
template <class Integer>
struct ExtraKey {
    const char* name;

    void AttachTo(Widget* widget, Integer value) const
    {
        if (widget)
            widget->AddExtraData(name, std::make_unique<OxIntegerOf<Integer>>(value));
    }

    /// Nothing for a null widget, or one without such a value.
    std::optional<Integer> Of(const Widget* widget) const
    {
        const auto* data = dynamic_cast<const OxIntegerOf<Integer>*>(widget ? widget->GetExtraData(name) : nullptr);
        Integer value = 0;
        if (data)
            data->GetValue(value);
        return data ? std::optional(value) : std::nullopt;
    }
};
