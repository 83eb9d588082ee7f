/*
 * Lays an icon, a text and a price in a row on a slab and sizes them all from the slab's face.
 * Each setter changes its own part and then calls Refresh, which also runs on a resize and when
 * the button turns interactable or not, so colours and sizes are worked out in one place.
 */
#include "theme/widgets/chunky_button.h"

#include "theme/format.h"
#include "theme/kit/basics.h"

using namespace Engine;

namespace Theme {
namespace {

/// Shares of the face's height.
constexpr float TextShare = 0.5f;
constexpr float IconBesideTextShare = 0.66f;
constexpr float LoneGlyphShare = 0.6f;
constexpr float LoneIconShare = 0.8f;
constexpr float GapShare = 0.14f;
constexpr float MarginShare = 0.2f;

constexpr Color DisabledIconTint{0.82f, 0.8f, 0.9f, 0.75f};

}  // namespace

ChunkyButton::ChunkyButton(Tone tone) : tone(tone) {
    slab = body->Add<Slab>();
    content = Kit::Row(*body, "Content");
    icon = Kit::Icon(content->object, "Icon", "").Hidden();
    label = Kit::Title(content->object, "Text", "").Fill();
    priceLabel = Kit::Title(content->object, "Price", "").Fill().Hidden();
    rect.resized.Subscribe(*this, &ChunkyButton::Refresh);
    Refresh();
}

void ChunkyButton::SetTone(Tone newTone) {
    tone = newTone;
    Refresh();
}

void ChunkyButton::SetText(std::string_view text) {
    if (text == label->Text()) return;
    label->SetText(text);
    Refresh();
}

void ChunkyButton::SetIcon(std::string_view art) {
    icon->SetArt(art);
    icon->object.SetActive(!art.empty());
    iconIsGlyph = art.starts_with("glyphs/");
    Refresh();
}

void ChunkyButton::SetPrice(std::optional<std::int64_t> price) {
    if (price) priceLabel->SetText(Kit::Coins(*price));
    priceLabel->object.SetActive(price.has_value());
    Refresh();
}

void ChunkyButton::Refresh() {
    slab->tone = Interactable() ? tone : Tone::Grey;
    // On the grey slab a glyph stays white, while other art is tinted to look faded.
    icon->color = Interactable() || iconIsGlyph ? Color::White : DisabledIconTint;

    // A button of 300 by 140 with an unset lip has a lip of 11.9, so a face of 128.1 and a text
    // size of about 64. The floor of 1 keeps sizes positive while the rectangle is still empty.
    const float face = std::max(std::min(rect.Width(), rect.Height()) - slab->Lip(), 1.f);
    // The outline takes the lip colour of the slab's tone, so that tone has to be set first.
    const TextStyle style = Type::Outlined(face * TextShare, Color::White, slab->tone.lip);
    label->SetStyle(style);
    priceLabel->SetStyle(style);

    const bool hasText = !label->Text().empty();
    const bool hasWords = hasText || priceLabel->object.ActiveSelf();
    const float iconShare = hasWords ? IconBesideTextShare : iconIsGlyph ? LoneGlyphShare : LoneIconShare;
    const float margin = hasWords || !icon->object.ActiveSelf() ? face * MarginShare : 0;
    icon->rect.SetSize(Vec2(face * iconShare));
    content->rect.SetPlace(Place::Fill({margin, 0, margin, slab->Lip()}));
    content->spacing = hasText ? face * GapShare : 0;
    MarkLayoutDirty(content->object);
}

}  // namespace Theme
