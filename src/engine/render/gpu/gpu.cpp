/*
 * Plays draw lists through OpenGL ES and keeps the card's copies of textures. BeginPass picks a
 * target, ClearColor and Draw then work on it, and Present copies a finished one to the screen.
 * Textures are uploaded when first used and patched when used again, both through Upload. The
 * methods lean on GL state that others leave behind: the buffers bound in the constructor, the
 * texture bound by Upload, and a scissor test that is off between draws.
 */
#include "engine/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include "engine/platform/graphics.h"
#include "engine/render/gpu/program.h"

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 4> WhitePixel{255, 255, 255, 255};
constexpr std::size_t FlushedIndices = 12000;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void DeclareAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reaches the shader as 1; floats pass as they are.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Gpu::Gpu() : white(Texture::Create(1, 1, Texture::Format::Rgba, WhitePixel)) {
    Platform::EnsureGraphics();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Draw refills both buffers without binding them again, so these bindings have to last as long
    // as the object.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DeclareAttribute(0, 4, GL_FLOAT, offsetof(DrawVertex, position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, secondColor));
    DeclareAttribute(4, 4, GL_FLOAT, offsetof(DrawVertex, params));
    // Expects colours already multiplied by their alpha. A source with an alpha of 0 is then
    // purely added to what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rows are packed tightly: one of 5 single-byte pixels takes 5 bytes, where the default
    // alignment of 4 would read 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    for (const auto& [texture, resident] : residents) Free(resident);
    for (const GLuint program : programs) glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

Gpu::Resident Gpu::Allocate(const Texture& texture) {
    // The weak pointer shows when the texture is gone without keeping it alive.
    Resident resident{texture.weak_from_this()};
    const bool single = texture.format == Texture::Format::Single;
    glGenTextures(1, &resident.texture);
    glBindTexture(GL_TEXTURE_2D, resident.texture);
    const GLenum layout = single ? GL_RED : GL_RGBA;
    // A texture without pixels gets storage with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0, layout,
                 GL_UNSIGNED_BYTE, texture.pixels.empty() ? nullptr : texture.pixels.data());
    // The mipmap filter goes with the chain generated below; GL_LINEAR needs no chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.repeats && !texture.pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    // On a software rasteriser the card's copy is in this process too: one is enough. Braces would only empty the
    // vector and keep its storage; a new one frees it.
    texture.pixels = std::vector<std::uint8_t>();
    texture.uploaded = true;
    return resident;
}

// OpenGL ignores a name of 0, so a texture that was never a target, or an entry not yet filled,
// can be passed too.
void Gpu::Free(const Resident& resident) {
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.depth);
    glDeleteTextures(1, &resident.texture);
}

Gpu::Resident& Gpu::Upload(const Texture& texture) {
    // A texture not seen before gets an empty entry here, whose source counts as expired, so it
    // takes the same path as a replaced one.
    Resident& resident = residents[&texture];
    if (resident.source.expired()) {
        // It is new, though it may have the address of one that is gone.
        Free(resident);
        resident = Allocate(texture);
    }
    // Stays bound on return: the patches below go into it, and Apply's draw call samples it.
    glBindTexture(GL_TEXTURE_2D, resident.texture);
    if (!texture.patches.empty()) {
        const GLenum layout = texture.format == Texture::Format::Single ? GL_RED : GL_RGBA;
        for (const Texture::Patch& patch : texture.patches)
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.columns, patch.rows, layout, GL_UNSIGNED_BYTE,
                            patch.pixels.data());
        // A patch changes only the full-size level, so the smaller ones have to be made again.
        if (texture.repeats) glGenerateMipmap(GL_TEXTURE_2D);
        texture.patches = {};
    }
    return resident;
}

void Gpu::BeginPass(const Texture& target) {
    Resident& resident = Upload(target);
    // The depth buffer and framebuffer are made on first use as a target and kept with the
    // texture.
    if (!resident.framebuffer) {
        glGenRenderbuffers(1, &resident.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, resident.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
        glGenFramebuffers(1, &resident.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resident.depth);
    }
    targetSize = target.Size();
    // Upload left the target bound, and sampling a texture while drawing into it is undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glViewport(0, 0, target.width, target.height);
    // The depth is cleared when a pass first needs it: a flat pass never does, and a pass that follows one with nothing
    // solid in it finds it clear still.
    if (std::exchange(passTarget, &target) != &target) depthClear = false;
}

void Gpu::ClearColor(Color color) {
    // Multiplied by alpha to match the blending.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Apply(const DrawState& state) {
    // Programs are built when first needed; 0 marks one that is not built yet.
    unsigned& program = programs[std::size_t(state.shader)];
    if (!program) program = BuildProgram(state.shader);
    glUseProgram(program);
    Upload(state.texture ? *state.texture : *white);

    const bool solid = state.layering == Layering::Solid;
    Switch(GL_BLEND, !solid && state.layering != Layering::Covering);
    Switch(GL_DEPTH_TEST, solid || state.layering == Layering::InWorld);
    // Only solid calls write depth. Those in the world test against it, so solids hide them but
    // they do not hide one another.
    glDepthMask(solid);
    // GL_LEQUAL lets a call in the world show on a solid surface at the same depth.
    glDepthFunc(solid ? GL_LESS : GL_LEQUAL);
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        // The clip is in fractions of the target. Rounding its edges and not its size makes
        // neighbouring clips meet without a gap: 0.25 to 0.6 of 101 pixels runs from 25 to 61.
        const glm::ivec2 low(glm::round(glm::clamp(state.clip->min, 0.f, 1.f) * targetSize));
        const glm::ivec2 high(glm::round(glm::clamp(state.clip->max, 0.f, 1.f) * targetSize));
        // A negative size is a GL error; an empty or reversed clip becomes 0 and draws nothing.
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }
}

void Gpu::Draw(const DrawList& list) {
    if (list.Calls().empty()) return;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
    const auto testsDepth = [](const DrawList::Call& call) {
        return call.state.layering == Layering::Solid || call.state.layering == Layering::InWorld;
    };
    if (!depthClear && std::ranges::any_of(list.Calls(), testsDepth)) {
        // glClear obeys the depth mask, which an earlier call may have left off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        depthClear = true;
    }
    std::size_t unflushed = 0;
    for (const DrawList::Call& call : list.Calls()) {
        Apply(call.state);
        // With an index buffer bound, the pointer is an offset in bytes: first index 6 is 24.
        glDrawElements(GL_TRIANGLES, GLsizei(call.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
        // Once something solid is drawn, the next list that tests depth has to clear it again.
        depthClear = depthClear && call.state.layering != Layering::Solid;
        // A software rasteriser starts on what it has been given only when it is flushed. Handing it the work in parts
        // lets it draw the first while the rest is being given.
        unflushed += call.indexCount;
        if (unflushed >= FlushedIndices) {
            glFlush();
            unflushed = 0;
        }
    }
    // Clears and blits obey the scissor too, so one left on would crop them.
    glDisable(GL_SCISSOR_TEST);
    glFlush();
}

void Gpu::Present(const Texture& frame) {
    const Platform::Surface screen = Platform::ScreenSurface();
    // At equal sizes each pixel is copied exactly; filtering is only for a change of size.
    const bool stretched = screen.width != frame.width || screen.height != frame.height;
    // The framebuffer exists only if the frame has been through BeginPass.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Upload(frame).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.framebuffer);
    glBlitFramebuffer(0, 0, frame.width, frame.height, screen.x, screen.y, screen.x + screen.width,
                      screen.y + screen.height, GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
    // Makes the next BeginPass treat the depth as used, even for the same texture.
    passTarget = nullptr;
    Release();
}

void Gpu::Release() {
    // The keys may point to textures that are gone, so only the weak source is examined. The GL
    // objects are freed before their entry is dropped, while their names are still known.
    std::erase_if(residents, [](const auto& entry) {
        if (entry.second.source.expired()) Free(entry.second);
        return entry.second.source.expired();
    });
}

Picture Gpu::ReadScreen() {
    const Platform::Surface screen = Platform::ScreenSurface();
    const std::ptrdiff_t rowBytes = screen.width * 4;
    // Kept from one reading to the next: fresh pages of this size cost more than the reading.
    readBack.resize(rowBytes * screen.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer);
    glReadPixels(screen.x, screen.y, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());

    Picture picture{screen.width, screen.height, {}};
    picture.pixels.reserve(readBack.size());
    // OpenGL gives the bottom row first, so copying from the last row back puts the top first in
    // the picture.
    for (std::ptrdiff_t row = screen.height - 1; row >= 0; --row) {
        const auto start = readBack.begin() + row * rowBytes;
        picture.pixels.insert(picture.pixels.end(), start, start + rowBytes);
    }
    return picture;
}

// Blocks until the card has completed all the work given to it, where glFlush only sends it off.
void Gpu::Finish() {
    glFinish();
}

}  // namespace Engine
