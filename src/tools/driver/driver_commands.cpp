/*
 * Defines the commands that load scenes, run time, inspect objects, access stored keys, feed input
 * and look up messages. The Driver constructor calls each Define method once to register its
 * lambdas, which run later, when Execute meets their names. A command parses its words, acts on
 * the engine or the settings, and returns the JSON that becomes its result. Any exception it
 * throws, whether a CommandError, an ArgumentError or a JSON parse error, becomes the error text
 * of the answer. Most commands therefore check their arguments before they change anything.
 */
#include <sstream>
#include <stdexcept>

#include "content/content_check.h"
#include "platform/asset_store.h"
#include "platform/json_math.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/ui/text_label.h"
#include "texts/message_catalogue.h"
#include "tools/driver/driver.h"
#include "tools/driver/driver_arguments.h"
#include "tools/driver/driver_view.h"

namespace fd {
namespace {

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr float kFrame = 1.0f / 60;

using driver_arguments::Integer;
using driver_arguments::Number;

// `shown` is the object's own switch, while `active` also depends on its ancestors: a shown child
// of a hidden parent has shown true and active false.
nlohmann::json Describe(const SceneObject& object) {
    const Transform& t = object.transform();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) {
        components.push_back({{"type", c->type_name()}, {"fields", c->Fields()}});
    }
    nlohmann::json described = {{"path", object.Path()},
                                {"tag", object.tag()},
                                {"shown", object.active_self()},
                                {"active", object.active_in_hierarchy()},
                                {"position", ToJson(t.position())},
                                {"euler", ToJson(t.euler_angles())},
                                {"scale", ToJson(t.local_scale())},
                                {"children", object.child_count()},
                                {"components", components}};
    // The key is left out when there is no facing to report, so a reader must not count on it.
    if (nlohmann::json facing = FacingOf(object); !facing.is_null())
        described["facing"] = facing;
    return described;
}

nlohmann::json Tree(const SceneObject& object) {
    // Calls itself for each child, so the result nests as deep as the scene does. Tag and children
    // are left out when empty, which keeps the answer for a large scene short.
    nlohmann::json node = {{"name", object.name()}, {"shown", object.active_self()}};
    if (!object.tag().empty())
        node["tag"] = object.tag();
    nlohmann::json children = nlohmann::json::array();
    for (const SceneObject* child : object.children())
        children.push_back(Tree(*child));
    if (!children.empty())
        node["children"] = children;
    return node;
}

Touch ParseTouch(const std::string& word, int id) {
    // Splits at the first comma: 120,45 gives x 120 and y 45. In 1,2,3 the second part is 2,3,
    // which Number refuses.
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos)
        throw CommandError("a touch is x,y in pixels: " + word);
    return {id,
            {static_cast<float>(Number(word.substr(0, comma))),
             static_cast<float>(Number(word.substr(comma + 1)))}};
}

// A match over a broken roster would run with an empty board; say so instead.
void RequirePlayableContent(const AssetStore& assets) {
    std::string problems;
    // Gathers every problem before throwing, joined by semicolons, so one run shows all that has
    // to be repaired.
    for (const std::string& problem : MissingGameContent(assets))
        problems += (problems.empty() ? "" : "; ") + problem;
    if (!problems.empty())
        throw CommandError("room1 cannot be played: " + problems);
}

LanguageVariant VariantNamed(const std::string& name) {
    // The name must match exactly, capitals included: FR is found, fr is not.
    for (LanguageVariant v : kLanguageVariants) {
        if (VariantName(v) == name)
            return v;
    }
    throw CommandError("no language variant " + name + " (ES, DE, FR, IT, PT, ZH)");
}

}  // namespace

void Driver::DefineSceneCommands() {
    Define("load", "load SCENE: load a scene and run its first, zero-length frame",
           [this](const Args& a) {
               // Both checks come before LoadScene, so a refused load leaves the active scene as
               // it was.
               if (!engine_.HasScene(a.at(0)))
                   throw CommandError("no scene named " + a.at(0));
               if (a.at(0) == "room1")
                   RequirePlayableContent(engine_.assets());
               engine_.LoadScene(a.at(0));
               // The zero step runs the scene's first frame without adding game time, so commands
               // that follow find a scene that has already had a frame.
               engine_.Frame(0);
               return nlohmann::json(engine_.active_scene_name());
           });
    Define("scene", "scene: the active scene's name",
           [this](const Args&) { return nlohmann::json(engine_.active_scene_name()); });
    Define("seed", "seed N: restart the random source from N", [this](const Args& a) {
        // A negative seed wraps round to a large unsigned one, so -1 is a valid seed and differs
        // from 1.
        engine_.random().Seed(static_cast<std::uint64_t>(Integer(a.at(0))));
        return nlohmann::json(nullptr);
    });
    Define("call", "call PATH TYPE OPERATION [JSON args]: call a component's operation",
           [this](const Args& a) {
               Component& c = ComponentOf(a.at(0), a.at(1));
               if (!c.HasOperation(a.at(2)))
                   throw CommandError(a.at(1) + " has no operation " + a.at(2));
               // Path, type and operation are the three words skipped. The rest is taken raw
               // because the JSON may hold blanks and quotes that splitting into words would
               // destroy.
               const std::string rest = a.RestAfter(3);
               // Without arguments the operation receives null, not an empty object or array.
               nlohmann::json args =
                   rest.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(rest);
               return c.Call(a.at(2), args);
           });
}

void Driver::DefineTimeCommands() {
    Define("frames", "frames N [DT]: run N frames of DT seconds (default 1/60)",
           [this](const Args& a) {
               // The step is optional and comes second. Both words are parsed before any frame
               // runs, so a bad one leaves the clock untouched.
               const float dt = a.words.size() > 1 ? driver_arguments::FrameStep(a.at(1)) : kFrame;
               engine_.RunFrames(driver_arguments::FrameCount(a.at(0)), dt);
               return nlohmann::json(engine_.clock().time());
           });
    Define("advance", "advance SECONDS [DT]: run frames of DT (default 1/60) for SECONDS",
           [this](const Args& a) {
               const float dt = a.words.size() > 1 ? driver_arguments::FrameStep(a.at(1)) : kFrame;
               // The step is parsed first because Duration needs it for its limit. At the default
               // 1/60, a million frames allow about 16667 seconds.
               engine_.RunFor(driver_arguments::Duration(a.at(0), dt), dt);
               return nlohmann::json(engine_.clock().time());
           });
    Define("timescale", "timescale X: set the game-time scale (0 to 100)", [this](const Args& a) {
        engine_.clock().set_time_scale(driver_arguments::TimeScale(a.at(0)));
        return nlohmann::json(engine_.clock().time_scale());
    });
    Define("time", "time: game time, real time and frame count", [this](const Args&) {
        const GameClock& c = engine_.clock();
        return nlohmann::json{
            {"time", c.time()}, {"real_time", c.real_time()}, {"frames", c.frame_count()}};
    });
}

void Driver::DefineInspectionCommands() {
    Define("show", "show PATH: an object's state, transform and components",
           [this](const Args& a) { return Describe(ObjectAt(a.at(0))); });
    Define("fields", "fields PATH TYPE: a component's fields",
           [this](const Args& a) { return ComponentOf(a.at(0), a.at(1)).Fields(); });
    Define("operations", "operations PATH TYPE: the operations a component offers",
           [this](const Args& a) {
               return nlohmann::json(ComponentOf(a.at(0), a.at(1)).OperationNames());
           });
    Define("text", "text PATH: the text of a label", [this](const Args& a) {
        // An object without a label is an error, so it can't be confused with a label whose text
        // is empty.
        auto* label = ObjectAt(a.at(0)).GetComponent<TextLabel>();
        if (!label)
            throw CommandError("no text label at " + a.at(0));
        return nlohmann::json(label->text);
    });
    Define("tree", "tree [PATH]: the hierarchy below PATH (or the whole scene)",
           [this](const Args& a) {
               // The form of the answer depends on the argument: one node for a given path, but an
               // array of nodes for the whole scene, which may have several roots.
               if (!a.words.empty())
                   return Tree(ObjectAt(a.at(0)));
               nlohmann::json roots = nlohmann::json::array();
               for (const SceneObject* root : scene().roots())
                   roots.push_back(Tree(*root));
               return roots;
           });
    Define("tagged", "tagged TAG: paths of the active objects with TAG", [this](const Args& a) {
        nlohmann::json paths = nlohmann::json::array();
        for (const SceneObject* o : scene().FindAllWithTag(a.at(0)))
            paths.push_back(o->Path());
        return paths;
    });
    Define("log", "log on|off: attach the engine's log lines to each answer",
           [this](const Args& a) {
               // Any word other than on switches the capture off. Execute reads the flag after the
               // command has run, so the answer to log off carries no log lines.
               capture_log_ = a.at(0) == "on";
               return nlohmann::json(capture_log_);
           });
}

void Driver::DefineStoreCommands() {
    Define("set", "set KEY int N | set KEY text TEXT: write a stored key", [](const Args& a) {
        // A number is parsed before the write, so a bad one leaves the stored key alone.
        if (a.at(1) == "int") {
            Settings().WriteInt(a.at(0), Integer(a.at(2)));
        } else if (a.at(1) == "text") {
            // The raw text is stored as it was typed, with its quotes and inner blanks. For
            // example, set K text "a b" stores five characters, quotes included. With nothing
            // after the type, the key gets an empty text.
            Settings().WriteString(a.at(0), a.RestAfter(2));
        } else {
            throw CommandError("the type is int or text");
        }
        return nlohmann::json(nullptr);
    });
    Define("get", "get KEY...: stored keys as integer, text and presence", [](const Args& a) {
        nlohmann::json values = nlohmann::json::object();
        for (const std::string& key : a.words) {
            // Each key is read in both forms, as the command doesn't know how it was written.
            // `present` tells a missing key from one that merely reads as zero or empty.
            values[key] = {{"int", Settings().ReadInt(key)},
                           {"text", Settings().ReadString(key)},
                           {"present", Settings().Contains(key)}};
        }
        return values;
    });
}

void Driver::DefineInputCommands() {
    Define("touch", "touch X,Y [X,Y...]: fingers down at these pixels until changed",
           [this](const Args& a) {
               std::vector<Touch> touches;
               for (std::size_t i = 0; i < a.words.size(); ++i) {
                   // The finger's id is its place in the command, so the first pair is finger 0
                   // each time, and a later touch command with a new first pair moves that finger.
                   // All pairs are parsed before SetTouches, so a bad one leaves the earlier
                   // touches in place.
                   touches.push_back(ParseTouch(a.words[i], static_cast<int>(i)));
               }
               // Replaces the whole set of touches: naming one pair after two lifts the second
               // finger, and naming none lifts them all, as release does.
               engine_.input().SetTouches(touches);
               return nlohmann::json(static_cast<int>(touches.size()));
           });
    Define("release", "release: lift every finger", [this](const Args&) {
        engine_.input().SetTouches({});
        return nlohmann::json(0);
    });
    Define("back", "back: press the back key for the next frame", [this](const Args&) {
        engine_.input().PressBack();
        return nlohmann::json(nullptr);
    });
    Define("wheel",
           "wheel NOTCHES: turn the mouse wheel for the next frame (positive: away from the "
           "player)",
           [this](const Args& a) {
               engine_.input().TurnWheel(static_cast<float>(Number(a.at(0))));
               return nlohmann::json(nullptr);
           });
}

void Driver::DefineTextCommands() {
    Define("language", "language CODE: store the language code", [](const Args& a) {
        // Writes only the stored key; the lookup in the message command goes through MessageText,
        // with no language passed from here.
        Settings().WriteString("LANGUAGE", a.at(0));
        return nlohmann::json(a.at(0));
    });
    Define("message",
           "message ID [VARIANT|all]: a message in the current language, one variant or all",
           [](const Args& a) {
               // An unknown id is refused first, so each form of the command reports it the same
               // way.
               if (!FindMessage(a.at(0)))
                   throw CommandError("no message " + a.at(0));
               if (a.words.size() < 2)
                   return nlohmann::json(MessageText(a.at(0)));
               // The word all is tested before VariantNamed, which would refuse it as an unknown
               // variant.
               if (a.at(1) != "all")
                   return nlohmann::json(MessageText(a.at(0), VariantNamed(a.at(1))));
               nlohmann::json all = nlohmann::json::object();
               // The answer is an object keyed by variant name, so a translation can be picked out
               // with expect, as in expect /FR followed by the wanted text and the command.
               for (LanguageVariant v : kLanguageVariants)
                   all[std::string(VariantName(v))] = MessageText(a.at(0), v);
               return all;
           });
    Define("messages", "messages: every message id", [](const Args&) {
        nlohmann::json ids = nlohmann::json::array();
        for (std::string_view id : MessageIds())
            ids.push_back(std::string(id));
        return ids;
    });
}

}  // namespace fd
