// Lengths are in widths of the fading edge, from the middle of the box.
in vec2 uv;
in vec4 color;
flat in vec4 flatSecondColor;  // The border.
flat in vec4 flatParams;       // The centre of a corner, its radius, and the border's width.
out vec4 result;

void main() {
    vec2 q = abs(uv) - flatParams.xy;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - flatParams.z;
    float border = clamp(outside + flatParams.w + 0.5, 0.0, 1.0);
    result = mix(color, flatSecondColor, border) * smoothstep(0.0, 1.0, 0.5 - outside);
}
