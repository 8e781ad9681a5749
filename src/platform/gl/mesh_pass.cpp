#include "platform/gl/mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <string>
#include <utility>

namespace fd {
namespace {

// The light that depends on the normal alone (the sky-to-ground ambient and the key light) is
// worked out per vertex: every face but the coin's rim is flat, so it is the same over the face,
// and the software rasteriser is spared it for each pixel.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_face;
uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
// Of the fragment shader's precision, which a uniform both stages declare must share.
uniform mediump vec3 u_light_direction;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_light;
out vec2 v_uv;
flat out float v_face;
const vec3 kKey = vec3(0.46, 0.45, 0.43);
const vec3 kSky = vec3(0.47, 0.48, 0.52);
const vec3 kGround = vec3(0.30, 0.28, 0.27);
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(u_normal_matrix * a_normal);
    // Wrapped diffuse keeps the shadow side soft instead of black.
    float key = clamp(dot(n, -u_light_direction) * 0.5 + 0.5, 0.0, 1.0);
    v_light = mix(kGround, kSky, n.y * 0.5 + 0.5) + kKey * key * key;
    v_world = world.xyz;
    v_normal = n;
    v_uv = a_uv;
    v_face = a_face;
    gl_Position = u_view_projection * world;
}
)";

// The body of the fragment shader; BOTH_SIDES (for shapes with a back or plain faces) picks the
// picture by face, and without it the shape shows its main picture everywhere, one fetch.
constexpr const char* kFragmentShader = R"(
precision mediump float;
in vec3 v_world;
in vec3 v_normal;
in vec3 v_light;
in vec2 v_uv;
flat in float v_face;
uniform sampler2D u_main;
uniform sampler2D u_back;
uniform vec4 u_color;
uniform float u_lit;
uniform vec3 u_light_direction;
uniform vec3 u_camera_position;
out vec4 o_color;
const vec3 kFill = vec3(0.26, 0.27, 0.30);
void main() {
    vec4 albedo = u_color;
#ifdef BOTH_SIDES
    if (v_face < 0.5) {
        albedo *= texture(u_main, v_uv);
    } else if (v_face < 1.5) {
        albedo *= texture(u_back, v_uv);
    } else {
        albedo.rgb *= 0.9;
    }
#else
    albedo *= texture(u_main, v_uv);
#endif
    // Unit at the vertices; between the coin's rim vertices a hair shorter, which no pixel shows.
    vec3 n = v_normal;
    vec3 to_eye = normalize(u_camera_position - v_world);
    float fill = clamp(dot(n, to_eye) * 0.5 + 0.5, 0.0, 1.0);
    vec3 half_way = normalize(to_eye - u_light_direction);
    // The 40th power by squaring: the software driver's pow() calls the C library's log2 and
    // exp2 for every pixel, a tenth of the glide's instructions.
    float s1 = max(dot(n, half_way), 0.0);
    float s2 = s1 * s1;
    float s4 = s2 * s2;
    float s8 = s4 * s4;
    float s16 = s8 * s8;
    float s32 = s16 * s16;
    float shine = s32 * s8 * 0.08;
    vec3 light = v_light + kFill * fill * fill;
    vec3 shaded = albedo.rgb * light + vec3(shine);
    o_color = vec4(mix(albedo.rgb, shaded, u_lit), albedo.a);
}
)";

// The key light comes from above, a little from the left and from behind the viewer.
const Vec3 kLightDirection = glm::normalize(Vec3{0.35f, -1.0f, 0.45f});

// Boxes and quads show their main picture on every face.
bool BothSides(MeshShape shape) {
    return shape == MeshShape::Card || shape == MeshShape::Cylinder;
}

// The detail a mesh's front and back pictures are drawn at: measured over the faces of a card
// or a quad, bounded from the screen box for the other shapes, which are drawn large anyway.
std::pair<PictureDetail, PictureDetail> DetailsOf(const MeshDraw& d,
                                                  const glm::mat4& clip_from_world, int width,
                                                  int height) {
    if (d.shape != MeshShape::Card && d.shape != MeshShape::Quad) {
        const PictureDetail box = MeshDetail(d.screen_min, d.screen_max, width, height);
        return {box, box};
    }
    const glm::mat4 clip_from_model = clip_from_world * d.model;
    const float z = d.shape == MeshShape::Card ? 0.5f : 0;
    const PictureDetail front =
        FaceDetail(clip_from_model, {{0, 0, -z}, {0.5f, 0, 0}, {0, 0.5f, 0}}, width, height);
    if (d.shape == MeshShape::Quad)
        return {front, front};
    return {front,
            FaceDetail(clip_from_model, {{0, 0, z}, {-0.5f, 0, 0}, {0, 0.5f, 0}}, width, height)};
}

}  // namespace

MeshPass::MeshPass(ProgramBinaries* binaries) {
    const std::string one = std::string("#version 300 es\n") + kFragmentShader;
    const std::string both = std::string("#version 300 es\n#define BOTH_SIDES\n") + kFragmentShader;
    if (!programs_[0].Build("mesh", kVertexShader, one.c_str(), binaries) ||
        !programs_[1].Build("mesh both sides", kVertexShader, both.c_str(), binaries))
        return;
    for (ShaderProgram& p : programs_) {
        glUseProgram(p.id());
        glUniform1i(p.Uniform("u_main"), 0);
        glUniform1i(p.Uniform("u_back"), 1);
    }
    ready_ = true;
}

void MeshPass::SetFrameUniforms(const CameraView& view) {
    const glm::mat4 view_projection = view.projection * view.view;
    for (ShaderProgram& p : programs_) {
        glUseProgram(p.id());
        glUniformMatrix4fv(p.Uniform("u_view_projection"), 1, GL_FALSE,
                           glm::value_ptr(view_projection));
        glUniform3fv(p.Uniform("u_light_direction"), 1, glm::value_ptr(kLightDirection));
        glUniform3fv(p.Uniform("u_camera_position"), 1, glm::value_ptr(view.position));
    }
}

void MeshPass::DrawOne(const MeshDraw& d, TextureCache& textures, Bound& bound, FrameStats& stats) {
    const int program = BothSides(d.shape) ? 1 : 0;
    if (program != bound.program) {
        glUseProgram(programs_[program].id());
        bound.program = program;
        ++stats.program_binds;
    }
    ShaderProgram& p = programs_[program];
    const int shape = static_cast<int>(d.shape);
    if (shape != bound.shape) {
        glBindVertexArray(shapes_.vertex_array(d.shape));
        bound.shape = shape;
        ++stats.vertex_array_binds;
    }
    // Uploaded before the binds, at the detail the mesh needs: any detail suits the lookup here.
    const GLuint main = textures.Get(d.main, PictureDetail::Unused());
    if (main != bound.main) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, main);
        bound.main = main;
        ++stats.texture_binds;
    }
    const GLuint back = program == 1 ? textures.Get(d.back, PictureDetail::Unused()) : bound.back;
    if (back != bound.back) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, back);
        bound.back = back;
        ++stats.texture_binds;
    }
    if (static_cast<int>(d.mirrored) != bound.mirrored) {
        // The world's mirrored depth turns every triangle round; a mirrored object turns it back.
        glFrontFace(d.mirrored ? GL_CCW : GL_CW);
        bound.mirrored = d.mirrored;
    }
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix4fv(p.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(d.model));
    glUniformMatrix3fv(p.Uniform("u_normal_matrix"), 1, GL_FALSE, glm::value_ptr(normal_matrix));
    glUniform4fv(p.Uniform("u_color"), 1, glm::value_ptr(d.color));
    glUniform1f(p.Uniform("u_lit"), d.lit ? 1.0f : 0.0f);
    const GLsizei count = shapes_.index_count(d.shape);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    ++stats.draw_calls;
    ++stats.meshes_shaded;
    stats.triangles += count / 3;
}

void MeshPass::Draw(const MeshDrawList& list, TextureCache& textures, FrameStats& stats, int width,
                    int height) {
    DrawWanted(list, textures, stats, {glm::mat4(1), width, height},
               [](const MeshDraw&) { return true; });
}

void MeshPass::DrawPart(const MeshDrawList& list, TextureCache& textures, FrameStats& stats,
                        const PixelRect& part, int width, int height) {
    DrawWanted(list, textures, stats, {glm::mat4(1), width, height},
               [&](const MeshDraw& d) { return Overlap(PixelsCovered(d, width, height), part); });
}

template <class Wanted>
void MeshPass::DrawWanted(const MeshDrawList& list, TextureCache& textures, FrameStats& stats,
                          Viewport viewport, const Wanted& wanted) {
    if (!ready() || !list.camera())
        return;
    viewport.clip_from_world = list.camera()->projection * list.camera()->view;
    SetFrameUniforms(*list.camera());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // An upload binds its picture to the active unit; done before the binds below are tracked,
    // it cannot swap a picture under a mesh (the first frame of a table showed backs for fronts).
    for (const auto* draws : {&list.opaque(), &list.transparent()}) {
        for (const MeshDraw& d : *draws) {
            if (wanted(d)) {
                const auto [front, back] =
                    DetailsOf(d, viewport.clip_from_world, viewport.width, viewport.height);
                textures.Get(d.main, front);
                textures.Get(d.back, back);
            }
        }
    }
    Bound bound;
    for (const MeshDraw& d : list.opaque()) {
        if (wanted(d))
            DrawOne(d, textures, bound, stats);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshDraw& d : list.transparent()) {
        if (wanted(d))
            DrawOne(d, textures, bound, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

}  // namespace fd
