/*
 * Builds a widget tree from a JSON layout. `load` parses the file and hands its root to `read`,
 * which makes one widget through `createByType`, applies the look and then the placement, and
 * calls itself for the children. The helpers each translate one group of attributes and supply a
 * fallback for what the layout leaves out. Text goes through `readText`, so that a layout can name
 * a text by number.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/action/Keyframes.h"
#include "engine/core/JsonGeometry.h"
#include "engine/core/Problems.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widgets.h"

namespace {

const Texture* readTexture(Json file)
{
    // Null stands for no texture; `readPlacement` relies on that when it decides whether an image
    // can supply the size.
    return file.isString() ? TextureCache::get(file.asString()) : nullptr;
}

Skin readSkin(Json widget)
{
    const Json frame = widget["frame"];
    // The fallback of each side is `slice` read as one number: 8 gives four borders of 8, while
    // [4, 4, 6, 6] gives each side its own.
    const auto edge = [slice = widget["slice"]](size_t side) { return slice.at(side).asFloat(slice.asFloat()); };
    return {
        .texture = readTexture(widget["image"]),
        .frame = {frame.at(0).asFloat(), frame.at(1).asFloat(), frame.at(2).asFloat(), frame.at(3).asFloat()},
        .border = {edge(0), edge(1), edge(2), edge(3)},
        .tiled = widget["tile"].asBool(),
        .mirrored = widget["flip"].asBool(),
    };
}

// A missing or unknown word yields the fallback, which is the centre for labels and the left for
// fields.
HAlign readAlign(Json value, HAlign fallback)
{
    const std::string word = value.asString();
    return word == "left"     ? HAlign::Left
           : word == "right"  ? HAlign::Right
           : word == "center" ? HAlign::Center
                              : fallback;
}

VAlign readVerticalAlign(Json value)
{
    const std::string word = value.asString();
    return word == "top" ? VAlign::Top : word == "bottom" ? VAlign::Bottom : VAlign::Center;
}

Axis readAxis(Json view)
{
    return view["direction"].asString() == "horizontal" ? Axis::Horizontal : Axis::Vertical;
}

// Must follow `readLook`, because the default size comes from the skin. Anchor, scale and touch
// fall back to what the widget already has, so the choices of its constructor survive.
void readPlacement(Json json, Widget& widget)
{
    widget.setName(json["name"].asString());
    widget.setTag(json["tag"].asInt(kNoTag));
    widget.setZOrder(json["z"].asInt());
    widget.setPosition(readVec2(json["at"]));
    widget.setAnchor(readVec2(json["anchor"], widget.anchor()));
    widget.setScale(readVec2(json["scale"], widget.scale()));
    widget.setRotation(json["rotation"].asFloat());
    widget.setTouchEnabled(json["touch"].asBool(widget.isTouchEnabled()));
    // With neither a size nor an image the size is left alone. A label then keeps following its
    // text, since any call of `setSize` would give it a fixed area.
    if (json["size"].exists() || widget.skin().texture)
        widget.setSize(readSize(json["size"], widget.skin().naturalSize()));
}

void readLook(Json json, Widget& widget)
{
    widget.setSkin(readSkin(json));
    widget.setFill(readColor(json["fill"], kTransparent));
    widget.setColor(readColor(json["color"]));
    // An explicit opacity wins over the alpha of the colour; a colour with alpha 128 and no
    // opacity gives 128.
    widget.setOpacity(static_cast<uint8_t>(json["opacity"].asInt(readColor(json["color"]).a)));
    widget.setVisible(json["visible"].asBool(true));
    widget.setAdditive(json["additive"].asBool());
    // Set only on request, since a scroll view turns clipping on in its constructor and a default
    // here would undo that.
    if (json["clip"].exists())
        widget.setClipping(json["clip"].asBool());
}

Widget* readPanel(Json json)
{
    Panel* panel = Panel::create();
    if (json["animations"].exists()) {
        auto animations = std::make_shared<Panel::Animations>();
        // The order of this list matters: `Panel::playAnimation` derives the tag of an animation
        // from its position.
        for (const auto& [name, description] : json["animations"].members())
            animations->emplace_back(name, description);
        // Shared and constant from here on, so clones of the panel can use the same list.
        panel->setAnimations(std::move(animations));
    }
    return panel;
}

Widget* readLabel(Json json, const std::string& text)
{
    Label* label = Label::create();
    label->setStyle({
        .fontSize = json["fontSize"].asFloat(label->style().fontSize),
        .align = readAlign(json["align"], HAlign::Center),
        .valign = readVerticalAlign(json["valign"]),
        .wrap = json["wrap"].asBool(true),
    });
    label->setShadow(readColor(json["shadow"], kTransparent));
    // The outline is a pair of colour and width; without it the colour is transparent.
    label->setOutline(readColor(json["outline"].at(0), kTransparent), json["outline"].at(1).asFloat());
    label->setText(text);
    return label;
}

Widget* readField(Json json, const std::string& placeholder)
{
    TextField* field = TextField::create();
    field->setStyle(json["fontSize"].asFloat(TextStyle().fontSize), readAlign(json["align"], HAlign::Left));
    field->setPlaceholder(placeholder);
    return field;
}

Widget* readScrollView(Json json)
{
    ScrollView* view = ScrollView::create();
    // Only the side along the axis counts: an inner size of 400 by 1200 gives a vertical view a
    // content length of 1200. The axis must therefore be set before the length is chosen.
    const Size inner = readSize(json["inner"]);
    view->setAxis(readAxis(json));
    view->setContentLength(view->axis() == Axis::Vertical ? inner.height : inner.width);
    return view;
}

Widget* readList(Json json)
{
    ListView* list = ListView::create();
    list->setAxis(readAxis(json));
    list->setSpacing(json["gap"].asFloat(), json["padding"].asFloat());
    return list;
}

} // namespace

Panel* LayoutReader::load(std::string_view file) const
{
    const std::optional<JsonDocument> document = JsonDocument::load(file);
    // The cast gives null both when `read` made nothing and when it made another kind of widget.
    auto* root = document ? dynamic_cast<Panel*>(read(document->root())) : nullptr;
    // A document that did not load is not reported here, only one whose root is unsuitable.
    if (document && !root)
        Problems::report("%s: the root is not a panel", std::string(file).c_str());
    return root;
}

// Works depth first: a widget is complete, apart from its children, before the first child is
// read. A description that yields no widget is left together with everything below it.
Widget* LayoutReader::read(Json description) const
{
    Widget* widget = description.isObject() ? createByType(description) : nullptr;
    if (!widget)
        return nullptr;
    readLook(description, *widget);
    readPlacement(description, *widget);
    // The holder decides where children go. A list names itself, so children from the layout do
    // not become items in its row.
    for (const Json child : description["children"].elements())
        widget->childHolder().addChild(read(child));
    return widget;
}

Widget* LayoutReader::createByType(Json json) const
{
    // A description without a type is a panel, so plain containers need not name one.
    const std::string type = json["type"].asString("panel");
    if (type == "panel")
        return readPanel(json);
    if (type == "image")
        return ImageView::create();
    if (type == "button")
        return Handle(Button::create()).with(&Button::setDimTexture, readTexture(json["dim"]));
    if (type == "checkbox")
        return Handle(CheckBox::create()).with(&CheckBox::setMark, readTexture(json["mark"]));
    if (type == "label")
        return readLabel(json, readText(json["text"]));
    if (type == "digits")
        return BitmapLabel::create(readText(json["text"]), json["font"].asString());
    if (type == "field")
        return readField(json, readText(json["placeholder"]));
    if (type == "bar")
        return Handle(LoadingBar::create()).percent(json["percent"].asFloat(100));
    if (type == "scroll")
        return readScrollView(json);
    if (type == "list")
        return readList(json);

    // The name is included because the type alone would not tell which widget of the layout is
    // meant.
    Problems::report("widget \"%s\" has the unknown type \"%s\"", json["name"].asString().c_str(), type.c_str());
    return nullptr;
}

std::string LayoutReader::readText(Json value) const
{
    // With a text source, 12 becomes `m_texts(12)`, while "Play" is used as it stands. Without
    // one, the value itself is read as a string.
    return value.isInt() && m_texts ? m_texts(value.asInt()) : value.asString();
}
