#pragma once
/// The renderer's GLSL ES 3.0 programs, as source text.
///
/// The mesh programs share one vertex stage: `#define`s put in front of it choose the body
/// (toon light), the outline hull or the flattened shadow.
namespace engine::shaders {

extern const char* const kMeshVertex;
extern const char* const kToonFragment;
extern const char* const kHullFragment;
extern const char* const kShadowFragment;
/// The flat ink of a body seen through what covers it, with the body's vertex stage.
extern const char* const kXrayFragment;
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;
extern const char* const kFxVertex;
extern const char* const kFxFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kBlitVertex;
extern const char* const kBlitFragment;
/// Grades a camera's target texture, copied beside it, back into it.
extern const char* const kGradeFragment;

}  // namespace engine::shaders
