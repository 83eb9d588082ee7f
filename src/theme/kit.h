#pragma once

// The kit that every screen is made of, on a canvas of 1080 by 1920 units. Each call adds a named object under a parent
// and returns a `Kit::Piece`, which starts in the parent's middle at its natural size:
//
//     Kit::Dim(root);
//     auto popup = Kit::Popup(root, "Daily gift", {880, 900}).At(Anchor::Center, 0, 80);
//     popup->AddClose().clicked.Subscribe(screen, &GiftScreen::Close);
//     screen.tile = Kit::RewardTile(popup, "Prize", "icons/coins", "250").At(Anchor::Center, 0, 60);
//     Kit::Button(popup, "Claim", "Claim").At(Anchor::Bottom, 0, 150).OnClick(screen, &GiftScreen::Claim);
#include "engine/ui/ui.h"
#include "theme/format.h"
#include "theme/kit/basics.h"
#include "theme/kit/controls.h"
#include "theme/kit/effects.h"
#include "theme/kit/indicators.h"
#include "theme/kit/surfaces.h"
