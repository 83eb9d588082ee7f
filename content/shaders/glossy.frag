in vec4 color;
in vec4 params;  // The place in the highlight, whose edge is the unit circle, and the gloss.
out vec4 result;

void main() {
    float highlight = clamp((1.0 - dot(params.xy, params.xy)) * 4.0, 0.0, 1.0) * params.z;
    result = vec4(mix(color.rgb, color.aaa, highlight), color.a);
}
