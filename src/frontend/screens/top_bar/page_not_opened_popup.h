#pragma once

#include <string>

#include "framework/ui/ui_screen.h"

namespace Gonflo {

struct PageNotOpenedProperties : Framework::IScreenProperties {
    /// What the page holds, as its title.
    std::string title;
    /// Where the page lies, for the player to open it by hand.
    std::string where;
};

/// Says where a page of the game lies, when nothing on this computer could open it.
class PageNotOpenedPopup : public Framework::UIScreen<PageNotOpenedProperties> {
public:
    static PageNotOpenedPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> where;
};

}  // namespace Gonflo
