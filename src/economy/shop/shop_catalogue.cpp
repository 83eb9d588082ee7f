/*
 * Turns the shop's JSON table into the structure and item configurations that `Shop::Initialize`
 * takes. `Load` reads one category for shapes and one for colours, then fills the item list of
 * each through `ReadShape` and `ReadColor`. Both build on `ReadItem` for the fields they share.
 * Meshes and materials are made here, ahead of any selection.
 */
#include "economy/shop/shop_catalogue.h"

#include "economy/shop/balloon_shape.h"
#include "economy/shop/shop.h"
#include "engine/core/json.h"
#include "engine/render/mesh/primitives.h"
#include "engine/storage/resources.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// How often a pattern repeats around a balloon, and from its bottom to its top.
constexpr Vec2 PatternRepeats{6, 3};
// Accepted for shapes and colours alike, beside the fields of their own that each reader names.
constexpr std::string_view ItemFields[] = {"id", "name", "icon", "owned"};

template <class Config>
std::shared_ptr<Config> ReadItem(const Json& entry) {
    auto config = std::make_shared<Config>();
    config->id = entry["id"].As<int>();
    config->name = entry["name"].As<std::string>();
    config->icon = Sprite(entry["icon"].As<std::string>());
    // An item owned from the start begins at its full amount; `maxValue` is what the config type
    // sets by itself.
    config->baseValue = entry.Get("owned", false) ? config->maxValue : 0;
    return config;
}

std::shared_ptr<const ItemConfig> ReadShape(const Json& entry) {
    entry.AllowOnly({"discs", "polygon"}, ItemFields);
    BalloonShape shape;
    entry.ReadInto("discs", shape.discs);
    entry.ReadInto("polygon", shape.polygon);
    // An entry with neither discs nor a polygon is the plain round balloon.
    const bool isBall = shape.discs.empty() && shape.polygon.empty();
    const auto config = ReadItem<ItemConfigCustomMesh>(entry);
    // The sphere is copied, because the mesh is renamed below and the shared primitive must keep
    // its name.
    config->mesh = std::make_shared<Mesh>(isBall ? *Primitives::Sphere() : shape.Inflate());
    config->mesh->name = "Balloon" + config->name;
    return config;
}

std::shared_ptr<const ItemConfig> ReadColor(const Json& entry) {
    entry.AllowOnly({"colors", "pattern"}, ItemFields);
    const auto config = ReadItem<ItemConfigCustom>(entry);
    for (const Color color : entry["colors"].As<std::vector<Color>>()) {
        const MaterialPtr material = Theme::Materials::Glossy(color);
        // The material is not in the list yet, so the size plus one counts from 1: a skin "Candy"
        // of two colours gets "Skin_Candy_1" and "Skin_Candy_2". `ShopManager::ColorName` reports
        // the first.
        material->name = fmt::format("Skin_{}_{}", config->name, config->materials.size() + 1);
        if (const Json* pattern = entry.Find("pattern")) {
            material->SetTexture(Sprite(pattern->As<std::string>()));
            material->textureScale = PatternRepeats;
        }
        config->materials.push_back(material);
    }
    return config;
}

// Makes a category with a single page of the same name. The equations stay text here; the price is
// worked out later from the number of items owned.
Category ReadCategory(const Json& entry, int pageId) {
    entry.AllowOnly({"name", "icon", "color", "price", "videoCoins", "items"});
    const Sprite coin("icons/coin");
    const Page page{
        .name = entry["name"].As<std::string>(),
        .identifier = pageId,
        .payment = {.usePayment = true, .paymentIcon = coin, .equation = entry["price"].As<std::string>()},
        .reward = {.useReward = true, .rewardIcon = coin, .equation = entry["videoCoins"].As<std::string>()},
    };
    return {page.name, Sprite(entry["icon"].As<std::string>()), {page}, entry["color"].As<Color>()};
}

}  // namespace

ShopCatalogue ShopCatalogue::Load() {
    const Json table = Resources::LoadJson("tables/shop.json");
    table.AllowOnly({"shapes", "colors"});
    ShopCatalogue catalogue;
    // The order must match `Shop::Shapes` and `Shop::Colors`, which serve as positions in this
    // list as well as page identifiers and keys of `links`.
    catalogue.structure.categories = {ReadCategory(table["shapes"], Shop::Shapes),
                                      ReadCategory(table["colors"], Shop::Colors)};
    for (const Json& entry : table["shapes"]["items"].Items())
        catalogue.links[Shop::Shapes].push_back(ReadShape(entry));
    for (const Json& entry : table["colors"]["items"].Items())
        catalogue.links[Shop::Colors].push_back(ReadColor(entry));
    return catalogue;
}

}  // namespace Gonflo
