/*
 * Gives scenes their objects: Place creates one and sets its transform, Shape adds a coloured mesh
 * on top of that, and AddSoundObjects creates the music, effects and options objects.
 */
#include "content/common/scene_helpers.h"

#include "menu/options.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace fd::content {

// Position, rotation and scale are local, so they are relative to the parent when there is one.
SceneObject& Place(Scene& scene, const std::string& name, SceneObject* parent, Vec3 position,
                   Vec3 euler_degrees, Vec3 scale) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform().set_local_position(position);
    object.transform().set_local_rotation(QuatFromEuler(euler_degrees));
    object.transform().set_local_scale(scale);
    return object;
}

SceneObject& Shape(Scene& scene, const std::string& name, SceneObject* parent, MeshShape shape,
                   Vec3 position, Vec3 scale, Color color, const std::string& texture) {
    SceneObject& object = Place(scene, name, parent, position, {0, 0, 0}, scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.material.color = color;
    // Without a texture name the material keeps the texture it started with and no asset is
    // loaded.
    if (!texture.empty())
        renderer.material.main_texture = scene.engine().assets().LoadTexture(texture);
    return object;
}

void AddSoundObjects(Scene& scene) {
    SceneObject& music = scene.CreateObject("music");
    music.set_tag("music");
    auto& music_source = music.AddComponent<AudioSource>();
    music_source.clip = scene.engine().assets().LoadClip("sounds/music");
    music_source.loop = true;
    music_source.play_on_awake = true;
    music_source.volume = 0.5f;

    SceneObject& sfx = scene.CreateObject("audioSourceSfx");
    sfx.set_tag("audioSourceSfx");
    // No clip is set here, unlike on the music source, and this one keeps its default settings.
    sfx.AddComponent<AudioSource>();

    scene.CreateObject("options").AddComponent<options>();
}

}  // namespace fd::content
