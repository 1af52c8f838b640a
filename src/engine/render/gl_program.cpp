/*
 * Compiles a vertex and a fragment shader, links them and sets the program's uniforms by name.
 * `Build` must succeed first; then `Use` makes the program current, and the `Set` overloads write
 * to the current program through locations that `Location` remembers after the first lookup.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// The version line must come first in the source, so it goes in front of the defines. `source`
// follows directly, so `defines` has to end its own last line. Returns 0 on failure, which GL
// never gives to a shader.
GLuint Compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
    const std::string header = "#version 300 es\n" + defines;
    const char* parts[] = {header.c_str(), source};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader (" + defines + "): " + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (name_) glDeleteProgram(name_);
}

bool GlProgram::Build(const char* vertex, const char* fragment, const std::string& defines,
                      std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    name_ = glCreateProgram();
    glAttachShader(name_, vs);
    glAttachShader(name_, fs);
    glLinkProgram(name_);
    // Deleting an attached shader only marks it; it goes with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    glGetProgramInfoLog(name_, sizeof(log), nullptr, log);
    // `name_` keeps the program that failed to link, and the destructor deletes it.
    error = "shader program (" + defines + "): " + log;
    return false;
}

void GlProgram::Use() const { glUseProgram(name_); }

int GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(name_, name);
    // A name the program does not have is remembered as -1, which the glUniform calls silently
    // ignore, so a uniform that a variant leaves out can still be set.
    locations_.emplace(name, location);
    return location;
}

void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, Vec2 value) { glUniform2f(Location(name), value.x, value.y); }
void GlProgram::Set(const char* name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* name, const Mat4& value) {
    // GL_FALSE uploads the numbers as they lie, and GLSL reads them column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

}  // namespace engine
