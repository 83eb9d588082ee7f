#include "engine/render/image/sprite_atlas.h"

#include <bit>

#include "engine/render/image/svg.h"
#include "engine/storage/resources.h"

namespace Engine {
namespace {

constexpr int PageSide = 1024;
constexpr int MaxPackedSide = 384;
constexpr int MinSide = 24;
/// What is drawn larger is stretched. A side of 1536 took 9 MB on the card, and twice that more while it was made,
/// for art that is soft at that size anyway: rays and clouds behind a popup.
constexpr int MaxSide = 768;
/// On the card, which is this process on a software rasteriser: about the art of a dozen screens.
constexpr std::size_t MaxBytes = 32 << 20;

std::string PathOf(const std::string& name) {
    return "art/" + name + ".svg";
}

/// Sizes come in steps (32, 48, 64, 96...), so that a growing sprite is not rasterised in every frame.
int SideFor(float pixels) {
    const int wanted = Clamp(CeilToInt(pixels), MinSide, MaxSide);
    const int power = int(std::bit_ceil(unsigned(wanted)));
    return wanted <= power * 3 / 4 ? power * 3 / 4 : power;
}

/// Repeats the outermost pixels once, so that filtering at a sprite's edge reads nothing of its neighbours.
Picture WithMargin(const Picture& picture) {
    Picture wider{picture.width + 2, picture.height + 2};
    for (int y = -1; y <= picture.height; ++y) {
        const auto row = picture.pixels.begin() + Clamp(y, 0, picture.height - 1) * picture.width * 4;
        const auto end = row + picture.width * 4;
        wider.pixels.insert(wider.pixels.end(), row, row + 4);
        wider.pixels.insert(wider.pixels.end(), row, end);
        wider.pixels.insert(wider.pixels.end(), end - 4, end);
    }
    return wider;
}

}  // namespace

bool SpriteAtlas::HasFile(const std::string& name) {
    return Resources::Exists(PathOf(name));
}

SpriteAtlas::Source& SpriteAtlas::Load(const std::string& name) {
    const auto [place, isNew] = sources.try_emplace(name);
    Source& source = place->second;
    if (isNew) {
        source.svg = Resources::TryText(PathOf(name)).value_or("");
        source.size = Svg::SizeOf(source.svg);
        if (source.size.x <= 0) Log::Error("{} is missing, or is no SVG with a size", PathOf(name));
    }
    return source;
}

std::optional<SpriteImage> SpriteAtlas::Find(const Sprite& sprite, Vec2 pixels, bool tiling) {
    if (const Texture* texture = sprite.GetTexture().get()) {
        const bool bottomRowFirst = texture->GetFormat() == Texture::Format::Target;
        return bottomRowFirst ? SpriteImage{texture, {{0, 0}, {1, 1}}} : SpriteImage{texture};
    }
    Source& source = Load(sprite.Name());
    if (source.size.x <= 0) return std::nullopt;

    const Vec2 shape = source.size / std::max(source.size.x, source.size.y);
    const int side = SideFor(std::max(pixels.x / shape.x, pixels.y / shape.y));
    const auto [place, isNew] = source.images.try_emplace({side, tiling});
    if (!isNew) return place->second;

    const Vec2 exact = shape * float(side);
    Picture picture = Svg::Rasterize(source.svg, exact);
    if (picture.pixels.empty()) {
        Log::Error("{} cannot be drawn: {} pixels", PathOf(sprite.Name()), side);
        return std::nullopt;
    }
    if (!tiling && side <= MaxPackedSide) return place->second = Pack(picture);
    Texture& texture = *textures.emplace_back(
        Texture::Create(picture.width, picture.height, Texture::Format::Rgba, std::move(picture.pixels)));
    bytesHeld += std::size_t(texture.Width()) * texture.Height() * 4;
    texture.repeats = tiling;
    return place->second = SpriteImage{&texture};
}

SpriteImage SpriteAtlas::Pack(const Picture& picture) {
    const Picture padded = WithMargin(picture);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    shelf.page->Update(shelf.used, shelf.y, padded.width, padded.height, padded.pixels);
    const Vec2 bottomLeft(shelf.used + 1, shelf.y + 1 + picture.height);
    const Vec2 topRight = bottomLeft + Vec2(picture.width, -picture.height);
    shelf.used += padded.width;
    return {shelf.page, {bottomLeft / float(PageSide), topRight / float(PageSide)}};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (height <= shelf.height && height * 2 > shelf.height && shelf.used + width <= PageSide) return shelf;

    const int top = shelves.empty() ? PageSide : shelves.back().y + shelves.back().height;
    if (top + height > PageSide) return shelves.emplace_back(Shelf{&AddPage(), 0, height});
    return shelves.emplace_back(Shelf{shelves.back().page, top, height});
}

Texture& SpriteAtlas::AddPage() {
    Texture& page = *textures.emplace_back(Texture::Create(PageSide, PageSide, Texture::Format::Rgba));
    bytesHeld += std::size_t(PageSide) * PageSide * 4;
    return page;
}

bool SpriteAtlas::Trim() {
    if (bytesHeld <= MaxBytes) return false;
    for (auto& [name, source] : sources) source.images.clear();
    shelves.clear();
    textures.clear();
    bytesHeld = 0;
    return true;
}

}  // namespace Engine
