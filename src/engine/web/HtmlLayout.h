#pragma once

#include "engine/web/PageLoader.h"
#include "engine/web/PagePicture.h"

/// Lays out the loader's page for a view of that size, with the style sheets and pictures that have come so far, and
/// asks the loader for the others. Nothing when the page is too intricate.
std::optional<PagePicture> layOutHtml(PageLoader& loader, Size view);
