/*
 * Builds the grounds that other pieces stand on, from paper cards to skies. Popup is a Card with a
 * PopupCard component and a Ribbon added, and Card is a Plate in the paper tone with its gloss
 * off. Pieces made through Add start centred at a given size, while Dim and Sky pass an empty
 * place and cover their parent.
 */
#include "theme/kit/surfaces.h"

#include "engine/ui/layout_check.h"

#include "theme/kit/basics.h"

using namespace Engine;
using namespace Theme;

namespace Kit {
namespace {

constexpr float CardRadius = 64;
constexpr float CardLip = 16;
constexpr Vec2 RibbonSize{800, 180};
/// From a card's sides to its ribbon's.
constexpr float RibbonInset = 40;
constexpr float RibbonRise = 24;
constexpr float SunburstDegreesPerSecond = 10;

// At 10 degrees a second a full turn takes 36 seconds, and unscaled time keeps the rays moving
// while the game is paused.
class Turning : public Component {
    void Update() override { transform.Rotate({0, 0, -SunburstDegreesPerSecond * Time::UnscaledDelta()}); }
};

}  // namespace

Piece<Slab> Card(Object& parent, std::string name, Vec2 size) {
    Piece<Slab> card = Plate(parent, std::move(name), size, Tone::Paper);
    // The constants are upper limits: if the slab's own radius or lip comes out below 64 or 16,
    // the smaller value stays.
    card->radius = std::min(CardRadius, card->Radius());
    card->lip = std::min(CardLip, card->Lip());
    card->glossy = false;
    card->raycastTarget = true;
    return card;
}

Piece<PopupCard> Popup(Object& parent, std::string_view title, Vec2 size, Tone tone) {
    Object& card = Card(parent, "Popup", size);
    auto& popup = card.Add<PopupCard>();
    // The pivot puts the ribbon's centre 24 above the card's top edge, so 66 of its 180 units hang
    // over the card. On a card 880 wide the insets leave 800, the ribbon's natural width.
    const Place place = Place::TopBar(RibbonSize.y).Pivot(Anchor::Center).Inset({RibbonInset, 0}).Offset(0, RibbonRise);
    popup.ribbon = Ribbon(card, "Ribbon", title, tone).Placed(place);
    popup.ribbon->object.Add<LaidOutFace>().what = "the title ribbon";
    popup.title = popup.ribbon->label;
    return popup;
}

Piece<Slab> Plate(Object& parent, std::string name, Vec2 size, Tone tone) {
    return Add<Slab>(parent, std::move(name), size, tone);
}

Piece<Theme::Ribbon> Ribbon(Object& parent, std::string name, std::string_view title, Tone tone) {
    auto ribbon = Add<Theme::Ribbon>(parent, std::move(name), RibbonSize, tone);
    ribbon->label = Text(ribbon, "Title", title, Type::Title.OutlinedIn(tone.lip)).Fill({56, 4, 56, 16});
    return ribbon;
}

Piece<Box> Panel(Object& parent, std::string name, Vec2 size, Color color, float radius) {
    return Add<Box>(parent, std::move(name), size, color, radius);
}

Piece<Theme::ListRow> ListRow(Object& parent, std::string name, bool highlighted) {
    return Add<Theme::ListRow>(parent, std::move(name), {790, 108}, highlighted);
}

Piece<Theme::SpeechBubble> SpeechBubble(Object& parent, std::string name, std::string_view text, Vec2 tail) {
    auto bubble = Add<Theme::SpeechBubble>(parent, std::move(name), {640, 200});
    bubble->tail = tail;
    bubble->label = Body(bubble, "Text", text).Fill({36, 20});
    return bubble;
}

Piece<Box> Dim(Object& parent, Color color) {
    return AddUi<Box>(parent, "Dim", {}, color).Blocking();
}

Piece<Image> Sunburst(Object& parent, float size, Color color) {
    Piece<Image> rays = Icon(parent, "Sunburst", "effects/sunburst", size, color);
    rays->object.Add<Turning>();
    return rays;
}

Piece<Theme::Sky> Sky(Object& parent, Color top, Color bottom) {
    return AddUi<Theme::Sky>(parent, "Sky", {}, top, bottom);
}

}  // namespace Kit
