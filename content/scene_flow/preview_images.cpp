#include "content/scene_flow/preview_images.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

// One private copy of the PNG decoder: the functions stay local to this file, so other programs
// that carry their own copy link without clashes.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace content {

namespace {

// The pictures of a file, decoded once per process: every test case registers the resources of
// a fresh engine, and the files never change while the program runs. Null when the file does not
// decode. The sprites are only read once registered, so engines may share them.
std::shared_ptr<engine::Sprite> decodeOnce(const std::string& path) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite;
    int w = 0, h = 0, channels = 0;
    if (stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4)) {
        sprite = std::make_shared<engine::Sprite>();
        sprite->width = w;
        sprite->height = h;
        sprite->pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        stbi_image_free(data);
    }
    cache[path] = sprite;
    return sprite;
}

}  // namespace

void registerPreviewImages(engine::Resources& resources, const std::string& folder) {
    for (const char* prefix : kPreviewPrefixes) {
        const std::string name = std::string(prefix) + "_preview_image";
        std::shared_ptr<engine::Sprite> sprite = decodeOnce(folder + "/" + name + ".png");
        if (!sprite) {
            engine::logf("Preview picture '{}' not found or unreadable in '{}'", name, folder);
            continue;
        }
        resources.addAsset("Preview Scenes Images/" + name, sprite);
    }
}

}  // namespace content
