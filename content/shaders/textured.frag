uniform sampler2D image;
in vec2 uv;
in vec4 color;
flat in vec4 flatSecondColor;  // What shows where the image is clear.
in vec4 params;                // As in glossy.frag, then a value that is negative where the surface is cut away.
out vec4 result;

void main() {
    vec4 texel = texture(image, uv);
    vec4 body = (texel + flatSecondColor * (1.0 - texel.a)) * color;
    float highlight = clamp((1.0 - dot(params.xy, params.xy)) * 4.0, 0.0, 1.0) * params.z;
    result = vec4(mix(body.rgb, body.aaa, highlight), body.a) * step(0.0, params.w);
}
