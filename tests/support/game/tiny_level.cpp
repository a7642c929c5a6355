/*
 * Builds the JSON of a level just large enough to be won or lost. Its objects are fixed text, and
 * Json adds the tutorial flag and, for a deadly level, a wall. The templates and the state machine
 * that this text refers to come from AddSharedAssets, which must have handed them over before a
 * level is loaded.
 */
#include "support/game/tiny_level.h"

#include <fmt/format.h>

namespace {

// Everything lies along z, in the order it is met: the runner at the start, the finish at 8, the
// jaw at 12 and the boss at 16. The components name other objects by id, so a renamed id must
// change in both places.
constexpr const char* Objects = R"(
  {"id": "runner", "Entity": {}, "CCameraAttacher": {},
   "CRunner": {"leftRoadBorder": -2, "rightRoadBorder": 2, "actionCollider": "front"},
   "CCrowd": {"recruitsContainer": "crowd", "crowdMat": "Materials/ToothMember", "runner": "."},
   "children": [
     {"id": "front", "BoxCollider": {"isTrigger": true}},
     {"id": "crowd", "children": [
       {"Entity": {}, "Animator": {"machine": "TinyLevel/States"},
        "CRecruit": {"renderer": "body", "healthyTeeth": "body", "anim": ".", "deathFX": "chips",
                     "actionCollider": "touch", "recruitCollider": "reach"},
        "children": [
          {"id": "body", "MeshRenderer": {"model": "Models/Chip"}},
          {"id": "touch", "BoxCollider": {"isTrigger": true}},
          {"id": "reach", "BoxCollider": {"isTrigger": true}},
          {"id": "chips", "active": false}]}]}]},

  {"position": [0, 0, 8], "Entity": {}, "CFinish": {"jaw": "jaw"},
   "children": [{"BoxCollider": {"isTrigger": true, "size": [9, 2, 2]}}]},

  {"id": "jaw", "position": [0, 0, 12], "Entity": {},
   "Animator": {"machine": "TinyLevel/States"},
   "CJaw": {"anim": ".", "targetPoint": ".", "explosionPoint": ".", "upperPart": "upper",
            "bottomPart": "lower", "healthyTeethes": ["healthy"], "brokenTeeth": ["broken"]},
   "children": [
     {"id": "upper", "template": "TinyLevel/Debris"},
     {"id": "lower", "template": "TinyLevel/Debris"},
     {"id": "healthy", "template": "TinyLevel/Debris", "active": false},
     {"id": "broken", "template": "TinyLevel/Debris", "active": false}]},

  {"id": "boss", "position": [0, 0, 16], "Entity": {},
   "CBoss": {"Health": 1, "damage": 1, "piecesContainer": "pieces", "healthText": "health",
             "fill": "bar", "cg": "bar", "explosionFX": "crumbs"},
   "children": [
     {"id": "pieces", "children": [{"template": "TinyLevel/Debris"}]},
     {"id": "health", "rect": {}, "RichTextLabel": {}},
     {"id": "bar", "rect": {}, "Image": {}, "CanvasGroup": {}},
     {"id": "crumbs", "active": false}]})";

// At 3 it stands before the finish, and its width of 9 leaves no way round on a road that runs
// from -2 to 2. The leading comma continues the list of children after Objects.
constexpr const char* Wall = R"(,
  {"position": [0, 0, 3], "Entity": {}, "CObstacle": {},
   "children": [{"BoxCollider": {"isTrigger": true, "size": [9, 2, 1]}}]})";

} // namespace

void TinyLevel::AddSharedAssets(const std::function<void(std::string, std::string)>& add) {
    add("TinyLevel/Debris",
        R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {"enabled": false}})");
    // An empty object is enough for an effect; the fixture's CoreConfig points to it.
    add("TinyLevel/Effect", "{}");
    add("TinyLevel/States", R"({"type": "StateMachine", "states": {"Idle": null},
        "triggers": ["Hit", "Jump", "Eat", "Win"], "booleans": ["IsRunning"]})");
}

std::string TinyLevel::Json() const {
    // Doubled braces come out as single ones. The inserted texts are not scanned again, so Objects
    // and Wall are written with plain braces.
    return fmt::format(R"({{
      "LevelData": {{"showTutor": {}, "jawAttackPoint": "jaw", "camFinalView": ".", "boss": "boss"}},
      "children": [{}{}]
    }})",
                       showTutor, Objects, deadly ? Wall : "");
}
