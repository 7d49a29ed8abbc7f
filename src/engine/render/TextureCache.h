#pragma once

#include "engine/render/Atlas.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

/// Each picture is loaded once and stays until `clear`. Rendering thread only.
namespace TextureCache {

/// Receives null for a picture that does not load.
using Callback = std::function<void(const Texture*)>;

/// A picture of the package, loaded on first use. Null, and a recorded problem, when it does not load.
const Texture* get(std::string_view name);
/// The picture in the bytes of `file`, kept under `key`; a key that is already known keeps its picture.
const Texture* addEncoded(const std::string& key, std::string_view file);

/// Decodes on the loading thread, and calls back on this one in a later frame, in the order asked.
void loadAsync(const std::string& name, Callback callback);
/// The same for every picture in and below those folders of the package, with nobody to call back.
void preloadFolders(std::span<const std::string_view> folders);
/// The loads go on, but nobody hears of them.
void cancelCallbacks();
/// Blocks until the next frame is sure to deliver every load asked for.
void waitForLoads();
/// Joins the loading thread; what it has not begun is dropped.
void stopLoading();

/// Every `Texture` handed out so far becomes invalid.
void clear();

} // namespace TextureCache
