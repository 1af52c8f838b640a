#pragma once
/// A linked GLSL ES program with its uniforms looked up by name.
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles the two stages, each behind "#version 300 es" and `defines`. False with the
    /// driver's log on failure.
    bool Build(const char* vertex, const char* fragment, const std::string& defines, std::string& error);
    void Use() const;

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);
    unsigned name_ = 0;
    // Keyed by the literal's address: names are always string constants.
    std::unordered_map<const char*, int> locations_;
};

}  // namespace engine
