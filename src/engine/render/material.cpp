/*
 * Keeps a material's settings as a list of named values and builds the usual kinds of material
 * from them. Reads and writes search that list from the front, and a name occurs in it at most
 * once. The factories build on one another, Glossy on Lit and Lit on Unlit, so a change to Unlit
 * reaches all three.
 */
#include "engine/render/material.h"

namespace Engine {
namespace {

constexpr float CandyGloss = 0.62f;

}  // namespace

// The result points into `entries`, so it must not be kept across a Set or Clear.
const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [key, value] : entries)
        if (key == name) return &value;
    return nullptr;
}

void PropertyBlock::Set(std::string_view name, Value value) {
    for (auto& entry : entries) {
        if (entry.first != name) continue;
        // The type may change too: after a float is set over a colour, GetColor gives its
        // fallback.
        entry.second = std::move(value);
        return;
    }
    entries.emplace_back(name, std::move(value));
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
    // get_if gives null for a null pointer as well as for another type, so a missing name and a
    // mistyped one both end in the fallback.
    const Color* color = std::get_if<Color>(Find(name));
    return color ? *color : fallback;
}

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const float* number = std::get_if<float>(Find(name));
    return number ? *number : fallback;
}

Sprite PropertyBlock::GetTexture(std::string_view name, const Sprite& fallback) const {
    const Sprite* sprite = std::get_if<Sprite>(Find(name));
    return sprite ? *sprite : fallback;
}

MaterialPtr Material::Unlit(std::string name, Color color) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->lit = false;
    material->SetColor(color);
    return material;
}

MaterialPtr Material::Lit(std::string name, Color color) {
    MaterialPtr material = Unlit(std::move(name), color);
    material->lit = true;
    material->SetColor(Property::HighlightColor, UsualHighlight);
    material->SetColor(Property::ShadeColor, UsualShade);
    return material;
}

MaterialPtr Material::Glossy(std::string name, Color color) {
    MaterialPtr material = Lit(std::move(name), color);
    material->SetFloat(Property::Gloss, CandyGloss);
    return material;
}

void Material::SetGradient(float bottomLine, Color bottom, float topLine, Color top) {
    SetFloat(Property::BottomLine, bottomLine);
    SetFloat(Property::TopLine, topLine);
    // Each end colour is set twice, so the gradient meets the flat colour beyond its line without
    // a step.
    SetColor(Property::BelowBottomColor, bottom);
    SetColor(Property::GradientBottomColor, bottom);
    SetColor(Property::GradientTopColor, top);
    SetColor(Property::OverTopColor, top);
}

}  // namespace Engine
