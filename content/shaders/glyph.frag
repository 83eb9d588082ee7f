uniform sampler2D image;
in vec2 uv;
in vec4 color;
flat in vec4 flatSecondColor;  // The outline.
flat in vec4 flatParams;       // The levels of the inner and outer edge, the softness, and 1 for no outline.
out vec4 result;

void main() {
    float level = texture(image, uv).r;
    float pixel = max(length(vec2(dFdx(level), dFdy(level))), 0.001);
    float face = clamp((level - flatParams.x) / pixel + 0.5, 0.0, 1.0);
    float cover = clamp((level - flatParams.y) / (pixel + flatParams.z) + 0.5, 0.0, 1.0);
    result = mix(flatSecondColor, color, max(face, flatParams.w)) * cover;
}
