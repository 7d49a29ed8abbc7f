/*
 * Shows a loaded page as one drawn sheet inside the scrolled content, with a label for failures on
 * the view itself. The loader calls back into `layOutPage`, which turns the page into a picture,
 * and `show` then changes state, sheet, label and content length together so that they agree. A
 * tap on a link leads back to `loadUrl`.
 */
#include "engine/ui/WebView.h"

#include "engine/ui/Label.h"
#include "engine/web/HtmlLayout.h"

namespace {

constexpr Color kPaper = {255, 247, 232};
constexpr Color kInk = {51, 41, 77};
constexpr float kFailureShare = 0.85f;
/// A page that is wider than the view shrinks to fit, but no further than this.
constexpr float kSmallestScale = 0.4f;

} // namespace

/// The whole page, as one node inside the scrolled content.
class WebView::Sheet final : public Node {
public:
    PagePicture picture;

protected:
    // The picture's origin is the page's top-left corner and y is negative below it, so it is
    // raised by the sheet's height.
    void draw(Canvas& canvas, const Brush& brush) override { picture.draw(canvas, brush.shifted({0, size().height})); }
};

WebView::WebView()
    : m_sheet(makeNode<Sheet>()), m_failure(Label::create()),
      m_loader(std::make_unique<PageLoader>([this] { layOutPage(); }))
{
    content().addChild(m_sheet);
    addChild(m_failure);
    m_failure->setColor(kInk);
    show(State::Empty, {});
}

// Defined here because the header only declares `PageLoader`, and `unique_ptr` needs the whole
// type to delete it.
WebView::~WebView() = default;

void WebView::loadUrl(const std::string& url)
{
    m_url = url;
    show(State::Loading, {});
    jumpTo(0);
    m_loader->load(url);
}

void WebView::setFailureText(std::string_view text)
{
    m_failure->setText(text);
}

void WebView::setSize(Size size)
{
    ScrollView::setSize(size);
    m_failure->setSize({size.width * kFailureShare, size.height * kFailureShare});
    m_failure->setPosition(size.center());
    if (m_loader->page())
        layOutPage();
}

std::string WebView::text() const
{
    return m_state == State::Failed ? m_failure->text() : m_sheet->picture.text;
}

void WebView::layOutPage()
{
    std::optional<PagePicture> picture = m_loader->page() ? layOutHtml(*m_loader, size()) : std::nullopt;
    if (picture)
        show(m_loader->isBusy() ? State::Loading : State::Shown, std::move(*picture));
    else
        show(State::Failed, {});
}

void WebView::show(State state, PagePicture picture)
{
    // A page 1000 wide in a view of 600 gets 0.6. One 2000 wide would need 0.3 and is held at 0.4,
    // so its right side stays out of view.
    const float scale = picture.size.width > size().width ? size().width / picture.size.width : 1;
    m_state = state;
    m_failure->setVisible(state == State::Failed);
    setFill(picture.background.a > 0 ? picture.background : state == State::Shown ? kWhite : kPaper);

    m_sheet->setScale(std::max(scale, kSmallestScale));
    // A short page is stretched to the view's height, measured before scaling, which keeps its top
    // at the top of the view. The size is read before the picture is moved away below.
    m_sheet->setSize({picture.size.width, std::max(picture.size.height, size().height / m_sheet->scale().y)});
    m_sheet->picture = std::move(picture);
    setContentLength(m_sheet->size().height * m_sheet->scale().y);
}

void WebView::tapped()
{
    // Kept in a string of its own, because `loadUrl` replaces the picture that the link came from.
    const std::string link =
        m_sheet->picture.linkAt(m_sheet->toLocal(touch().location) - Vec2{0, m_sheet->size().height});
    if (!link.empty())
        loadUrl(link);
}
