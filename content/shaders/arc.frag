// Lengths are in pixels from the centre, and the arc is turned to be symmetric about +y.
in vec2 uv;
in vec4 color;
flat in vec4 flatParams;  // The direction of an end, the middle radius, and half the thickness: negative for cut ends.
out vec4 result;

void main() {
    vec2 p = vec2(abs(uv.x), uv.y);
    vec2 end = flatParams.xy;
    float beyond = end.y * p.x - end.x * p.y;
    float ring = abs(length(p) - flatParams.z);
    float rounded = (beyond > 0.0 ? length(p - end * flatParams.z) : ring) - flatParams.w;
    float cut = max(ring + flatParams.w, dot(p, end) > 0.0 ? beyond : sign(beyond) * length(p));
    result = color * clamp(0.5 - (flatParams.w > 0.0 ? rounded : cut), 0.0, 1.0);
}
