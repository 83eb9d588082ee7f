// A glossy sphere painted on the unit disc.
in vec2 uv;
in vec4 color;
in vec4 secondColor;  // The shaded side.
flat in vec4 flatParams;  // The radius in pixels, the gloss, and how white the lit side is.
out vec4 result;

const vec2 LitSpot = vec2(-0.36, 0.42);
// Keep these two in step with surface.cpp, which gives other meshes the same highlight.
const vec2 HighlightSpot = vec2(-0.42, 0.52);
const mat2 ToHighlight = mat2(3.1, -4.5, 2.4, 5.8);

void main() {
    float away = length(uv - LitSpot);
    vec2 h = ToHighlight * (uv - HighlightSpot);
    float highlight = clamp((1.0 - dot(h, h)) * flatParams.x * 0.07, 0.0, 1.0) * flatParams.y;
    float white = max(1.0 - away * 1.1, 0.0) * flatParams.z;
    vec4 body = mix(color, secondColor, max(away * 1.5 - 1.2, 0.0));
    body.rgb = mix(body.rgb, body.aaa, white + (1.0 - white) * highlight);
    result = body * clamp((1.0 - dot(uv, uv)) * flatParams.x * 0.5 + 0.5, 0.0, 1.0);
}
