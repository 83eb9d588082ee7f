// Vertices arrive projected and lit, so that everything that shares a fragment shader can share a draw call.
// Every colour is multiplied by its alpha.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSecondColor;
layout(location = 4) in vec4 aParams;

out vec2 uv;
out vec4 color;
out vec4 secondColor;
out vec4 params;
// The same two, for shaders to which they are constant: not blending them is cheaper.
flat out vec4 flatSecondColor;
flat out vec4 flatParams;

void main() {
    gl_Position = aPosition;
    uv = aUv;
    color = aColor;
    secondColor = flatSecondColor = aSecondColor;
    params = flatParams = aParams;
}
