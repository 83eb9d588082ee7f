#pragma once

// The UI types that the front end's headers only point at.
namespace Engine {
class Animator;
class Box;
class Button;
class Slider;
class Toggle;
class ToggleGroup;
class Canvas;
class CanvasGroup;
class GridLayout;
class Image;
class Label;
class LayoutElement;
class PagedView;
class RectTransform;
class RowLayout;
class ScrollView;
class UiParticles;
}  // namespace Engine

namespace Theme {
class ChunkyButton;
class ProgressBar;
class Ribbon;
class Sky;
}  // namespace Theme
