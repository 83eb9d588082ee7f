#pragma once

#include "engine/core/object.h"

namespace Gonflo {

class HomeScreen;

/// The first page of the home screen: runs of six rounds or, while those are switched off, the older endless waves.
namespace SurvivalPage {

inline constexpr int Number = 1;

/// Call it before any other page is added.
void AddTo(HomeScreen& home);
/// Points the page's tab out, once, to a player who has come far enough. Call it after the tabs are added.
void PointAtTab(HomeScreen& home);

}  // namespace SurvivalPage
}  // namespace Gonflo
