#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Takes the text of a label for a translation key, and replaces it with the translation when it starts.
class QZLocalize : public Engine::Component {
public:
    enum class TermModification { None, ToUpper, ToLower, ToUpperFirst, ToTitle };

    /// When left empty, the label on the same object.
    Engine::Ref<Engine::Label> text;
    TermModification termModification;

    explicit QZLocalize(TermModification termModification = TermModification::None)
        : termModification(termModification) {}

private:
    void Start() override;
};

}  // namespace Gonflo
