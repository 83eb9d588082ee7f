#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Theme {
class Slab;
}

// What tells the player where in the shop they are. Each template fills `root`.
namespace Gonflo {

struct Category;

/// Shows its category at a tap, and wears the category's colour while that is shown.
class CategoryButton : public Engine::Component {
public:
    static CategoryButton& Build(Engine::Object& root, const Category& category);

private:
    void OnCategoryChanged(const Category* shown, int pageIndex);

    const Category* category = nullptr;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Theme::Slab> buttonBackground;
};

/// A dot for each page of the category shown, unless it has only one.
class ShopDots : public Engine::Component {
public:
    static ShopDots& Build(Engine::Object& root);

private:
    void Show(int pageCount, int pageIndex);

    std::vector<Engine::Ref<Engine::Box>> dots;
};

/// The name of the page in view.
class ShopTitle : public Engine::Component {
public:
    static ShopTitle& Build(Engine::Object& root);

private:
    Engine::Ref<Engine::Label> title;
};

}  // namespace Gonflo
