/*
 * Translates a label once, at its start, and then applies the chosen casing to the result.
 */
#include "frontend/widgets/qz_localize.h"

#include "engine/text/casing.h"
#include "engine/ui/graphics/label.h"
#include "framework/localization/qz_localization_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

std::string Cased(std::string_view text, QZLocalize::TermModification modification) {
    using enum QZLocalize::TermModification;
    switch (modification) {
        case ToUpper: return ToUpperCase(text);
        case ToLower: return ToLowerCase(text);
        case ToUpperFirst: return ToSentenceCase(text);
        case ToTitle: return ToTitleCase(text);
        case None: break;
    }
    return std::string(text);
}

}  // namespace

void QZLocalize::Start() {
    if (!text) text = object.Get<Label>();
    // The translation overwrites the key in the label, so text set after the start is left as it
    // is. Without a label nothing happens.
    if (text) text->SetText(Cased(Translate(text->Text()), termModification));
}

}  // namespace Gonflo
