/*
 * Compiles a vertex stage shared by all shaders and the fragment stage of the one asked for, then
 * links them into a program. A stage that fails to compile does not stop the work: it makes the
 * link fail, and only then are the logs of both stages and of the link joined in one exception.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include "engine/platform/graphics.h"
#include "engine/storage/resources.h"

namespace Engine {
namespace {

// Indexed by the value of `Shader`, so the order must be that of the enum. A name too few would
// leave a null pointer at the end.
constexpr std::array<const char*, std::size_t(Shader::Count)> FragmentFiles{
    "flat.frag", "sprite.frag", "glyph.frag", "box.frag", "arc.frag", "ball.frag", "glossy.frag", "textured.frag"};
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n#line 1\n";
constexpr int MaxLogLength = 1024;

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum kind, const std::string& file) {
    const std::string source = Preamble + Resources::Text("shaders/" + file);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    char log[MaxLogLength] = "";
    glGetShaderInfoLog(stage, MaxLogLength, nullptr, log);
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion here; it lives on until the program is
    // deleted.
    glDeleteShader(stage);
    return log;
}

}  // namespace

unsigned BuildProgram(Shader shader) {
    const char* file = FragmentFiles[std::size_t(shader)];
    const GLuint program = glCreateProgram();
    const std::string stageLogs =
        AttachStage(program, GL_VERTEX_SHADER, "common.vert") + AttachStage(program, GL_FRAGMENT_SHADER, file);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    char log[MaxLogLength] = "";
    glGetProgramInfoLog(program, MaxLogLength, nullptr, log);
    glDeleteProgram(program);
    throw Platform::GraphicsError(fmt::format("The shader {} does not build: {}{}", file, stageLogs, log));
}

}  // namespace Engine
