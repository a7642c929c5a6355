#include "check_content/level_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

#include <fmt/core.h>

#include "app/configs/core_config.h"
#include "app/level_data.h"
#include "check_content/way_through.h"
#include "engine/assets/asset_node.h"
#include "engine/assets/asset_source.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/components/c_jaw.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/components/c_runner.h"
#include "gameplay/systems/cs_obstacles.h"

namespace content {
namespace {

using engine::Include;
using engine::SceneObject;
using namespace Pennick::Glimtrail::Components;
using Pennick::Glimtrail::Systems::CSObstacles;

/// The templates that make up the road, and the models of its surface.
constexpr std::string_view RoadTemplates = "Road/";
constexpr std::string_view RoadModels = "Models/Road/";
constexpr std::string_view TemplateExtension = ".json";

/// The level's own objects, which its file lists, and what they are placed from.
class LevelFile {
public:
    LevelFile(const SceneObject& level, const engine::AssetNode& root) : _top(level), _root(root) {
        if (_root.Has("children")) {
            _children.emplace(_root.Member("children"));
        }
        // What a placed template brings comes before the file's own children.
        const int listed = _children ? static_cast<int>(_children->Size()) : 0;
        _firstListed = _top.GetTransform().ChildCount() - listed;
    }

    const SceneObject& Top() const { return _top; }

    /// The index among the level's children of the one that holds `object`; -1 for the root.
    int ChildHolding(const SceneObject& object) const {
        const SceneObject* below = &object;
        while (below->Parent() != nullptr && below->Parent() != &_top) {
            below = below->Parent();
        }
        return below->Parent() == &_top ? below->GetTransform().SiblingIndex() : -1;
    }

    /// The entry of the file that placed the child, if the file lists it.
    std::optional<engine::AssetNode> Entry(int child) const {
        if (!_children || child < _firstListed) {
            return std::nullopt;
        }
        return (*_children)[static_cast<std::size_t>(child - _firstListed)];
    }

    std::string Where(const SceneObject& object) const {
        const auto entry = Entry(ChildHolding(object));
        return entry ? entry->Where() : _root.Where();
    }

    std::string Where() const { return _root.Where(); }

    /// Where the file gives that field of the object's component, or else the object.
    std::string Where(const SceneObject& object, const std::string& component,
                      const std::string& field) const {
        const auto entry = Entry(ChildHolding(object));
        if (entry && entry->Has(component) && entry->Member(component).IsObject() &&
            entry->Member(component).Has(field)) {
            return entry->Member(component).Member(field).Where();
        }
        return Where(object);
    }

    /// The child placed with that id.
    const SceneObject* WithId(std::string_view id) const {
        for (int child = _firstListed; child < _top.GetTransform().ChildCount(); ++child) {
            const auto entry = Entry(child);
            if (entry && entry->Has("id") && entry->Member("id").IsText() &&
                entry->Member("id").Text() == id) {
                return &_top.GetTransform().Child(child).GetSceneObject();
            }
        }
        return nullptr;
    }

    /// The template that placed the child, or "".
    std::string TemplateOf(int child) const {
        const auto entry = Entry(child);
        return entry && entry->Has("template") && entry->Member("template").IsText()
                   ? entry->Member("template").Text()
                   : "";
    }

private:
    const SceneObject& _top;
    engine::AssetNode _root;
    std::optional<engine::AssetNode> _children;
    int _firstListed = 0;
};

/// The stretch of z that one model of the road's surface covers.
struct Span {
    float start = 0;
    float end = 0;
    const SceneObject* piece = nullptr;
    const engine::Transform* surface = nullptr;
    /// The template that the piece is placed from.
    std::string templatePath;
    /// Whether the surface is there in the round, and not a hole.
    bool switchedOn = true;
};

std::string Number(float value) {
    return fmt::format("{:g}", std::abs(value) < Tolerance / 10 ? 0.0f : value);
}

std::string Place(const engine::Vec3& at) {
    return fmt::format("x = {}, y = {}, z = {}", Number(at.x), Number(at.y), Number(at.z));
}

bool IsNear(const engine::Vec3& at, const engine::Vec3& wanted) {
    return std::abs(at.x - wanted.x) <= Tolerance && std::abs(at.y - wanted.y) <= Tolerance &&
           std::abs(at.z - wanted.z) <= Tolerance;
}

/// How far a rotation turns, in degrees from 0 to 180.
float TurnDegrees(const engine::Quat& rotation) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(rotation.w))));
}

/// The stretches of z that the road's surface covers, in order of where they start.
std::vector<Span> RoadOf(const LevelFile& file, std::optional<float> finishZ) {
    std::vector<Span> spans;
    const engine::Transform& top = file.Top().GetTransform();
    for (int child = 0; child < top.ChildCount(); ++child) {
        if (!file.TemplateOf(child).starts_with(RoadTemplates)) {
            continue;
        }
        const SceneObject& piece = top.Child(child).GetSceneObject();
        for (const auto* renderer :
             piece.GetComponentsInChildren<engine::MeshRenderer>(Include::Inactive)) {
            if (!renderer->model || !renderer->model->Path().starts_with(RoadModels)) {
                continue;
            }
            const engine::Bounds bounds =
                renderer->model->Mesh().bounds.Transformed(renderer->GetTransform().WorldMatrix());
            spans.push_back({bounds.Min().z, bounds.Max().z, &piece, &renderer->GetTransform(),
                             file.TemplateOf(child), IsSwitchedOn(renderer->GetSceneObject())});
        }
    }
    std::ranges::sort(spans, {}, &Span::start);
    // A piece switched off before the road that is on, or beyond the finish, leaves no hole.
    const auto on = std::ranges::find_if(spans, &Span::switchedOn);
    if (on != spans.end()) {
        const float first = on->start;
        const float last = finishZ.value_or(
            std::ranges::max(spans | std::views::filter(&Span::switchedOn), {}, &Span::end).end);
        std::erase_if(spans, [&](const Span& span) {
            return !span.switchedOn &&
                   (span.end <= first + Tolerance || span.start >= last - Tolerance);
        });
    }
    return spans;
}

void Add(Mistakes& found, const std::string& where, const std::string& problem) {
    found.push_back(where + ": " + problem);
}

/// A setting that a level is measured against: its asset and field, and what a mistake by it adds
/// to say so.
struct Setting {
    std::string asset;
    std::vector<std::string> field;
    std::string says;
};

/// Where the mistakes of a level go that it makes by a setting: aside, with the setting, so that
/// the setting is named in their place when most levels make them alike.
struct BySettings {
    std::string level;
    /// The road's borders, when the runner's template sets them.
    std::optional<Setting> borders;
    /// The run speed, when it is known.
    std::optional<Setting> speed;
    /// The slots of the finish's jaw, when the finish's template gives them.
    std::optional<Setting> jaw;
    AskedOfSettings* asked = nullptr;

    void Add(const std::optional<Setting>& by, Mistakes& found, const std::string& where,
             const std::string& problem, const std::string& placedFrom = "") const {
        if (!by) {
            content::Add(found, where, problem);
            return;
        }
        asked->bySetting.push_back(
            {by->asset, by->field, level, where + ": " + problem + by->says, placedFrom});
    }
};

/// The runner, the finish and the boss, which every level needs.
struct Landmarks {
    const CRunner* runner = nullptr;
    const SceneObject* finish = nullptr;
    const SceneObject* boss = nullptr;
};

/// The jaw flies to the finish's own point, and the camera takes the finish's own view of the
/// arena; any other object leaves the fight beside the road.
void CheckFinishPoints(const LevelFile& file, const Landmarks& marks, Mistakes& found) {
    const auto* data = file.Top().GetComponent<Pennick::Brindle::DataContainers::LevelData>();
    if (data == nullptr || marks.finish == nullptr) {
        return;
    }
    const struct {
        std::string_view field;
        const engine::Transform* given;
        std::string_view point;
    } points[] = {{"jawAttackPoint", data->jawAttackPoint.Get(), "attack"},
                  {"camFinalView", data->camFinalView.Get(), "view"}};
    for (const auto& [field, given, point] : points) {
        const SceneObject* wanted = marks.finish->Find(point);
        // One that is left out the loader refuses, as it refuses any required field.
        if (given != nullptr && (wanted == nullptr || given != &wanted->GetTransform())) {
            Add(found, file.Where(),
                fmt::format(R"(LevelData's "{}" must be the point "finish/{}" of the finish)",
                            field, point));
        }
    }
}

/// What a level needs takes part in the round only when it is switched on; the finish faces along
/// the road, since the camera's view of the fight is the world's.
void CheckSwitchedOn(const LevelFile& file, const Landmarks& marks, Mistakes& found) {
    const struct {
        const SceneObject* object;
        std::string_view what;
        std::string_view spoils;
        bool turns;
    } needed[] = {
        {marks.runner != nullptr ? &marks.runner->GetSceneObject() : nullptr, "runner",
         "nobody runs, and the round never ends", false},
        {marks.finish, "finish", "the crowd runs past its line, and the round never ends", true},
        {marks.boss, "boss", "the jaw fights a boss that nobody sees", false},
    };
    for (const auto& [object, what, spoils, turns] : needed) {
        if (object == nullptr) {
            continue;
        }
        if (!IsSwitchedOn(*object)) {
            Add(found, file.Where(*object),
                fmt::format(R"(the {} is switched off ("active": false): {})", what, spoils));
        } else if (const float turn = TurnDegrees(object->GetTransform().Rotation());
                   turns && turn > TurnTolerance) {
            Add(found, file.Where(*object),
                fmt::format("the {} is turned by {} degrees: it faces along the road, unturned, "
                            "or the fight happens out of the camera's view",
                            what, Number(std::round(turn * 10) / 10)));
        }
    }
}

Landmarks FindLandmarks(const LevelFile& file, const IsBroken& isBroken, Mistakes& found) {
    Landmarks marks;
    const SceneObject& top = file.Top();
    const auto runners = top.GetComponentsInChildren<CRunner>(Include::Inactive);
    if (runners.empty()) {
        Add(found, file.Where(), "a level needs its runner, Crowd/Runner");
    } else {
        // What is switched off takes no part in the round, and may stay in the level.
        const auto on = std::ranges::find_if(
            runners, [](const CRunner* runner) { return IsSwitchedOn(runner->GetSceneObject()); });
        marks.runner = on != runners.end() ? *on : runners.front();
        const engine::Vec3 at = marks.runner->GetTransform().Position();
        if (!IsNear(at, {0, SurfaceHeight, 0})) {
            Add(found, file.Where(marks.runner->GetSceneObject()),
                fmt::format("the runner stands at {}, and belongs at 0, where the road is "
                            "measured from",
                            Place(at)));
        }
    }
    // Each runner beyond the first is named where it is placed.
    for (const CRunner* other : runners) {
        if (other != marks.runner && IsSwitchedOn(other->GetSceneObject())) {
            Add(found, file.Where(other->GetSceneObject()),
                "a second runner: a level has one runner only");
        }
    }
    // Its borders may be what is wrong with it, in its template or as the level gives them, and
    // the road and all on it are measured by them. That mistake is named at the borders.
    if (marks.runner != nullptr &&
        (isBroken(file.TemplateOf(file.ChildHolding(marks.runner->GetSceneObject()))) ||
         marks.runner->rightRoadBorder < marks.runner->leftRoadBorder)) {
        marks.runner = nullptr;
    }

    marks.finish = file.WithId("finish");
    if (marks.finish == nullptr || marks.finish->GetComponent<CFinish>() == nullptr) {
        Add(found, file.Where(),
            R"(a level needs its finish: Finish/Finish, placed with the id "finish")");
        marks.finish = nullptr;
    }
    const auto finishes = top.GetComponentsInChildren<CFinish>(Include::Inactive);
    for (const CFinish* other : finishes) {
        if (marks.finish != nullptr && &other->GetSceneObject() != marks.finish &&
            IsSwitchedOn(other->GetSceneObject())) {
            Add(found, file.Where(other->GetSceneObject()), "a level has one finish only");
        }
    }

    marks.boss = file.WithId("boss");
    const CBoss* boss = marks.boss != nullptr ? marks.boss->GetComponent<CBoss>() : nullptr;
    if (boss == nullptr) {
        Add(found, file.Where(),
            R"(a level needs its boss: one of Bosses/, placed with the id "boss")");
        marks.boss = nullptr;
    } else if (const auto* data = top.GetComponent<Pennick::Brindle::DataContainers::LevelData>();
               data != nullptr && data->boss.Get() != boss) {
        Add(found, file.Where(), R"(LevelData's "boss" must be the object with the id "boss")");
    }
    // Any other would stand beside the fight with its health bar full.
    for (const CBoss* other : top.GetComponentsInChildren<CBoss>(Include::Inactive)) {
        if (boss != nullptr && other != boss && IsSwitchedOn(other->GetSceneObject())) {
            Add(found, file.Where(other->GetSceneObject()),
                "a second boss: a level has one boss, as it has one finish");
        }
    }
    CheckFinishPoints(file, marks, found);
    CheckSwitchedOn(file, marks, found);
    return marks;
}

/// The middle of the road that the runner keeps to, or 0 without a runner.
float RoadMiddle(const Landmarks& marks) {
    return marks.runner != nullptr
               ? (marks.runner->leftRoadBorder + marks.runner->rightRoadBorder) / 2
               : 0;
}

/// What keeps a part of the road at `at`, turned by `rotation`, out of line with a road whose
/// middle is at x = `middle`; "" when it lies straight and level there.
std::string OutOfLine(const engine::Vec3& at, const engine::Quat& rotation, float middle) {
    if (const float turn = TurnDegrees(rotation); turn > TurnTolerance) {
        return fmt::format(
            "a piece of road turned by {} degrees: the road runs straight along z, as the runner "
            "does",
            Number(std::round(turn * 10) / 10));
    }
    if (std::abs(at.y - SurfaceHeight) > Tolerance) {
        return fmt::format(
            "a piece of road at height y = {} makes a step: the road's surface lies at y = {}, "
            "where the teeth run",
            Number(at.y), Number(SurfaceHeight));
    }
    if (std::abs(at.x - middle) > Tolerance) {
        return fmt::format(
            "a piece of road at x = {} makes a step sideways: the road's middle is at x = {}, "
            "where the runner runs",
            Number(at.x), Number(middle));
    }
    return "";
}

/// The file of the template that a piece of road or a group is placed from, for a mistake within
/// it: that is named in the template, the same for every level that places it.
class TemplateFile {
public:
    TemplateFile(const engine::AssetSource& assets, const SceneObject& placed,
                 const std::string& path)
        : _document(path + std::string(TemplateExtension),
                    assets.Read(path + std::string(TemplateExtension)).value_or("{}")),
          _file(placed, _document.Root()) {}

    const LevelFile& File() const { return _file; }

private:
    engine::JsonDocument _document;
    LevelFile _file;
};

/// Where a part of a placed object is named: in the template that holds it, the same for every
/// level, or else where the level places it.
std::string WherePart(const engine::AssetSource& assets, const LevelFile& file,
                      const SceneObject& placed, const SceneObject& part) {
    const std::string path = file.TemplateOf(file.ChildHolding(placed));
    if (path.empty() ||
        &placed.GetTransform() != &file.Top().GetTransform().Child(file.ChildHolding(placed))) {
        return file.Where(part);
    }
    return TemplateFile(assets, placed, path).File().Where(part);
}

bool IsOn(const engine::Component& component) {
    return component.IsEnabled() && IsSwitchedOn(component.GetSceneObject());
}

/// The parts of the runner and the finish that the round goes by: the finish's line, which the
/// runner's action collider touches, and the teeth that the runner starts with.
void CheckPartsSwitchedOn(const engine::AssetSource& assets, const LevelFile& file,
                          const Landmarks& marks, Mistakes& found) {
    if (marks.finish != nullptr && IsSwitchedOn(*marks.finish)) {
        // The runner finds the finish on the parent of the collider that it touches.
        const engine::Collider* line = nullptr;
        const engine::Transform& finish = marks.finish->GetTransform();
        for (int child = 0; child < finish.ChildCount(); ++child) {
            for (const auto* collider :
                 finish.Child(child).GetSceneObject().GetComponents<engine::Collider>()) {
                line = line == nullptr || (IsOn(*collider) && !IsOn(*line)) ? collider : line;
            }
        }
        if (line == nullptr) {
            Add(found, file.Where(*marks.finish),
                "the finish has no line to cross: a child of it with a collider, which the "
                "runner touches");
        } else if (!IsOn(*line)) {
            Add(found, WherePart(assets, file, *marks.finish, line->GetSceneObject()),
                R"(the finish's line is switched off ("active": false): the crowd runs past it, )"
                "and the round never ends");
        }
    }
    if (marks.runner == nullptr || !IsSwitchedOn(marks.runner->GetSceneObject())) {
        return;
    }
    const SceneObject& runner = marks.runner->GetSceneObject();
    if (const engine::Collider* action = marks.runner->actionCollider.Get();
        action != nullptr && !IsOn(*action)) {
        Add(found, WherePart(assets, file, runner, action->GetSceneObject()),
            R"(the runner's action collider is switched off ("active": false): it never touches )"
            "the finish's line, and the round never ends");
    }
    const auto* crowd = runner.GetComponent<CCrowd>();
    if (crowd != nullptr && crowd->recruitsContainer &&
        std::ranges::none_of(
            crowd->recruitsContainer->GetSceneObject().GetComponentsInChildren<CRecruit>(
                Include::Inactive),
            [](const CRecruit* tooth) { return IsOn(*tooth); })) {
        Add(found, WherePart(assets, file, runner, crowd->recruitsContainer->GetSceneObject()),
            R"(the runner has no tooth switched on ("active": false): its crowd is empty, and the )"
            "round is lost");
    }
}

/// What has been named of the road already, so that what follows from it is not named again.
struct RoadMistakes {
    /// The pieces with a mistake of their own or within their template.
    std::vector<const SceneObject*> pieces;
    /// What stands out of line: the piece, or the part of it within its template.
    std::vector<const engine::Transform*> parts;
};

/// A piece of road lies straight and level in the middle of the road, and so do the models of
/// its surface within it, so that it joins the next without a step. One mistake for each piece
/// that the file places: at the piece when it is placed out of line, else in its template at the
/// first model out of line.
RoadMistakes CheckRoadLine(const engine::AssetSource& assets, const LevelFile& file,
                           const Landmarks& marks, const std::vector<Span>& road,
                           const BySettings& settings, Mistakes& found) {
    const float middle = RoadMiddle(marks);
    RoadMistakes reported;
    for (const Span& span : road) {
        if (std::ranges::count(reported.pieces, span.piece) > 0) {
            continue;
        }
        const engine::Transform& piece = span.piece->GetTransform();
        if (const std::string problem = OutOfLine(piece.Position(), piece.Rotation(), middle);
            !problem.empty()) {
            reported.pieces.push_back(span.piece);
            reported.parts.push_back(&piece);
            // In line with the world's middle, it is out of line with the runner's borders only.
            const bool byBorders = OutOfLine(piece.Position(), piece.Rotation(), 0).empty();
            settings.Add(byBorders ? settings.borders : std::nullopt, found,
                         file.Where(*span.piece), problem);
            continue;
        }
        // Measured from the piece, which stands in line.
        const engine::Vec3 at = span.surface->Position() - piece.Position();
        const engine::Quat turn = glm::inverse(piece.Rotation()) * span.surface->Rotation();
        if (const std::string problem = OutOfLine(at, turn, 0); !problem.empty()) {
            reported.pieces.push_back(span.piece);
            reported.parts.push_back(span.surface);
            const TemplateFile pieceFile(assets, *span.piece, span.templatePath);
            Add(found, pieceFile.File().Where(span.surface->GetSceneObject()), problem);
        }
    }
    return reported;
}

/// Whether one of the parts out of line is placed from z = `from` to `to`: a part turned round
/// covers another stretch than the one it was meant for, and the hole it leaves is the same
/// mistake.
bool IsPlacedWithin(const std::vector<const engine::Transform*>& parts, float from, float to) {
    return std::ranges::any_of(parts, [&](const engine::Transform* part) {
        const float z = part->Position().z;
        return z >= std::min(from, to) - Tolerance && z <= std::max(from, to) + Tolerance;
    });
}

/// A piece of road that is switched off is a hole, which the crowd runs across as if it were
/// there; it is named once, where it is switched off.
void CheckRoadSwitchedOn(const engine::AssetSource& assets, const LevelFile& file,
                         const std::vector<Span>& road, Mistakes& found) {
    std::vector<const SceneObject*> named;
    for (const Span& span : road) {
        if (span.switchedOn || std::ranges::count(named, span.piece) > 0) {
            continue;
        }
        // All of a piece that is switched off, from its first surface to its last.
        float start = span.start;
        float end = span.end;
        for (const Span& other : road) {
            if (other.piece == span.piece) {
                start = std::min(start, other.start);
                end = std::max(end, other.end);
            }
        }
        const std::string hole =
            fmt::format(R"(the road is switched off ("active": false) from z = {} to z = {}, )"
                        "which leaves a hole that the crowd runs across",
                        Number(start), Number(end));
        if (IsSwitchedOn(*span.piece)) {
            const TemplateFile pieceFile(assets, *span.piece, span.templatePath);
            const float from = span.piece->GetTransform().Position().z;
            Add(found, pieceFile.File().Where(span.surface->GetSceneObject()),
                fmt::format(R"(the piece of road is switched off ("active": false) from z = {} )"
                            "to z = {}, which leaves a hole that the crowd runs across",
                            Number(span.start - from), Number(span.end - from)));
        } else {
            named.push_back(span.piece);
            Add(found, file.Where(*span.piece), hole);
        }
    }
}

void CheckRoad(const engine::AssetSource& assets, const LevelFile& file, const Landmarks& marks,
               const std::vector<Span>& road, const BySettings& settings, Mistakes& found) {
    if (road.empty()) {
        Add(found, file.Where(), "a level needs a road, made of Road/ pieces");
        return;
    }
    RoadMistakes named = CheckRoadLine(assets, file, marks, road, settings, found);
    CheckRoadSwitchedOn(assets, file, road, found);
    float end = road.front().end;
    const SceneObject* endPiece = road.front().piece;
    for (const Span& span : road) {
        if (span.start > end + Tolerance && !IsPlacedWithin(named.parts, end, span.start)) {
            if (span.piece == endPiece) {
                named.pieces.push_back(span.piece);
                // Within one piece, measured from where it is placed.
                const float from = span.piece->GetTransform().Position().z;
                const TemplateFile pieceFile(assets, *span.piece, span.templatePath);
                Add(found, pieceFile.File().Where(span.surface->GetSceneObject()),
                    fmt::format("the piece of road has a gap from z = {} to z = {}",
                                Number(end - from), Number(span.start - from)));
            } else {
                Add(found, file.Where(*span.piece),
                    fmt::format("the road has a gap from z = {} to z = {}", Number(end),
                                Number(span.start)));
            }
        }
        if (span.end > end) {
            end = span.end;
            endPiece = span.piece;
        }
    }
    if (marks.runner != nullptr) {
        const float runnerZ = marks.runner->GetTransform().Position().z;
        if (road.front().start > runnerZ - RoadBehindRunner + Tolerance) {
            Add(found, file.Where(*road.front().piece),
                fmt::format("the road begins at z = {}, and must begin {} behind the runner, at "
                            "z = {} or before",
                            Number(road.front().start), Number(RoadBehindRunner),
                            Number(runnerZ - RoadBehindRunner)));
        }
    }
    const float middle = RoadMiddle(marks);
    if (marks.finish != nullptr) {
        const engine::Vec3 finish = marks.finish->GetTransform().Position();
        if (std::abs(finish.z - end) > Tolerance) {
            // A piece that is wrong within makes the road as long as it happens to be.
            if (!IsPlacedWithin(named.parts, end, finish.z) &&
                std::ranges::count(named.pieces, endPiece) == 0) {
                Add(found, file.Where(*marks.finish),
                    fmt::format("the finish at z = {} is not where the road ends, at z = {}",
                                Number(finish.z), Number(end)));
            }
        } else if (!IsNear(finish, {middle, SurfaceHeight, end})) {
            settings.Add(
                IsNear(finish, {0, SurfaceHeight, end}) ? settings.borders : std::nullopt, found,
                file.Where(*marks.finish),
                fmt::format("the finish stands at {}, and belongs across the end of the road, at "
                            "{}",
                            Place(finish), Place({middle, SurfaceHeight, end})));
        }
    }
    if (marks.finish != nullptr && marks.boss != nullptr) {
        const engine::Vec3 boss = marks.boss->GetTransform().Position();
        const engine::Vec3 wanted(middle, SurfaceHeight,
                                  marks.finish->GetTransform().Position().z + BossBeyondFinish);
        // A boss where it belongs beyond the end of the road waits for a finish put back there.
        const engine::Vec3 beyondTheRoad(middle, SurfaceHeight, end + BossBeyondFinish);
        if (!IsNear(boss, wanted) && !IsNear(boss, beyondTheRoad)) {
            const bool byBorders = IsNear(boss, {0, wanted.y, wanted.z}) ||
                                   IsNear(boss, {0, beyondTheRoad.y, beyondTheRoad.z});
            settings.Add(
                byBorders ? settings.borders : std::nullopt, found, file.Where(*marks.boss),
                fmt::format("the boss stands at {}, and belongs {} beyond the finish, at {}",
                            Place(boss), Number(BossBeyondFinish), Place(wanted)));
        }
    }
}

/// Whether x lies on the road that the runner keeps to.
bool IsOnRoad(const CRunner& runner, float x) {
    return x >= runner.leftRoadBorder - Tolerance && x <= runner.rightRoadBorder + Tolerance;
}

/// What keeps `thing` at `at` off the road's surface, which runs from z = `first` to the finish at
/// z = `last`; "" when it stands on it.
std::string OffTheRoad(std::string_view thing, const engine::Vec3& at, const CRunner& runner,
                       float first, float last) {
    if (!IsOnRoad(runner, at.x)) {
        return fmt::format("{} at x = {} is off the road, which runs from x = {} to {}", thing,
                           Number(at.x), Number(runner.leftRoadBorder),
                           Number(runner.rightRoadBorder));
    }
    if (at.z > last + Tolerance) {
        return fmt::format("{} at z = {} is off the road: it lies beyond the finish at z = {}",
                           thing, Number(at.z), Number(last));
    }
    if (at.z < first - Tolerance) {
        return fmt::format("{} at z = {} is off the road, which begins at z = {}", thing,
                           Number(at.z), Number(first));
    }
    if (std::abs(at.y - SurfaceHeight) > Tolerance) {
        return fmt::format(
            "{} at height y = {} is off the road: the teeth run on its surface, at "
            "y = {}",
            thing, Number(at.y), Number(SurfaceHeight));
    }
    return "";
}

/// Where the road's surface begins, and the finish where it ends.
struct Stretch {
    float first = 0;
    float last = 0;
};

Stretch StretchOf(const Landmarks& marks, const std::vector<Span>& road) {
    return {road.empty() ? 0 : road.front().start, marks.finish != nullptr
                                                       ? marks.finish->GetTransform().Position().z
                                                       : (road.empty() ? 0 : road.back().end)};
}

/// How far apart across the road the outermost teeth of a group stand.
float Width(const SceneObject& group) {
    std::optional<float> left;
    std::optional<float> right;
    for (const CRecruit* tooth : group.GetComponentsInChildren<CRecruit>(Include::Inactive)) {
        const float x = tooth->GetTransform().Position().x;
        left = std::min(left.value_or(x), x);
        right = std::max(right.value_or(x), x);
    }
    return left ? *right - *left : 0;
}

/// What is wrong with the tooth at `at` in the own file of its group, placed by `group`, for
/// every level that places the group on the road; "" when it is the placing that is wrong.
std::string WrongWithinGroup(const engine::Transform& group, const engine::Vec3& at,
                             const CRunner& runner) {
    const engine::Vec3 from = group.Position();
    if (std::abs(from.y - SurfaceHeight) <= Tolerance &&
        std::abs(at.y - SurfaceHeight) > Tolerance) {
        return fmt::format(
            "a tooth at height y = {} within its group is off the road: the teeth "
            "run on its surface, at y = {}",
            Number(at.y - from.y), Number(SurfaceHeight));
    }
    // A group wider than the road has a tooth off it wherever it is placed across it.
    const float road = runner.rightRoadBorder - runner.leftRoadBorder;
    if (const float width = Width(group.GetSceneObject());
        !IsOnRoad(runner, at.x) && width > road + Tolerance &&
        TurnDegrees(group.Rotation()) <= TurnTolerance) {
        return fmt::format(
            "a tooth at x = {} within its group makes the group {} wide, and the "
            "road is {} wide",
            Number(at.x - from.x), Number(width), Number(road));
    }
    return "";
}

void CheckTeeth(const engine::AssetSource& assets, const LevelFile& file, const Landmarks& marks,
                const std::vector<Span>& road, const BySettings& settings, Mistakes& found) {
    if (marks.runner == nullptr) {
        return;
    }
    const auto [first, last] = StretchOf(marks, road);
    // One mistake for each group that the file places, at its worst tooth.
    std::vector<int> reported;
    for (const CRecruit* tooth : file.Top().GetComponentsInChildren<CRecruit>(Include::Inactive)) {
        if (tooth->GetSceneObject().GetComponentInParents<CRunner>() != nullptr ||
            !IsSwitchedOn(tooth->GetSceneObject())) {
            continue;
        }
        const int group = file.ChildHolding(tooth->GetSceneObject());
        if (std::ranges::count(reported, group) > 0) {
            continue;
        }
        const engine::Vec3 at = tooth->GetTransform().Position();
        const std::string problem = OffTheRoad("a tooth", at, *marks.runner, first, last);
        if (problem.empty()) {
            continue;
        }
        reported.push_back(group);
        const std::string placedFrom = group >= 0 ? file.TemplateOf(group) : "";
        const engine::Transform* placed =
            group >= 0 ? &file.Top().GetTransform().Child(group) : nullptr;
        const std::string within = !placedFrom.empty() && placed != &tooth->GetTransform()
                                       ? WrongWithinGroup(*placed, at, *marks.runner)
                                       : "";
        // Across the road, it is measured against the runner's borders.
        const auto& by = IsOnRoad(*marks.runner, at.x) ? std::nullopt : settings.borders;
        if (!within.empty()) {
            const TemplateFile groupFile(assets, placed->GetSceneObject(), placedFrom);
            settings.Add(by, found, groupFile.File().Where(tooth->GetSceneObject()), within,
                         placedFrom);
        } else {
            settings.Add(by, found, file.Where(tooth->GetSceneObject()), problem, placedFrom);
        }
    }
}

/// Where the obstacle stands off the road, or where its slide takes it; "" when it keeps to it.
std::string ObstacleOffTheRoad(const CObstacle& obstacle, const CRunner& runner,
                               const Stretch& stretch) {
    const engine::Transform& transform = obstacle.GetTransform();
    const engine::Vec3 at = transform.Position();
    if (std::string problem = OffTheRoad("an obstacle", at, runner, stretch.first, stretch.last);
        !problem.empty()) {
        return problem;
    }
    // A slider travels along its parent's x, from where it stands.
    const engine::Transform* parent = transform.Parent();
    const engine::Vec3 along = parent != nullptr ? parent->Right() : engine::Vec3(1, 0, 0);
    const engine::Vec3 end = at + along * obstacle.moveOffset;
    if (obstacle.obstacleType == ObstacleType::Moving && !IsOnRoad(runner, end.x)) {
        return fmt::format(
            "an obstacle that slides to x = {} is off the road, which runs from "
            "x = {} to {}",
            Number(end.x), Number(runner.leftRoadBorder), Number(runner.rightRoadBorder));
    }
    return "";
}

void CheckObstacles(const LevelFile& file, const Landmarks& marks, const std::vector<Span>& road,
                    const Pennick::Brindle::Configs::CoreConfig* core, const BySettings& settings,
                    Mistakes& found) {
    const auto obstacles = file.Top().GetComponentsInChildren<CObstacle>(Include::Inactive);
    // In order along the road, so that those beyond a pad are found without going through all.
    struct Group {
        float z;
        std::size_t order;
        const CRecruitPoint* group;
    };
    std::vector<Group> onRoad;
    for (const CRecruitPoint* group :
         file.Top().GetComponentsInChildren<CRecruitPoint>(Include::Inactive)) {
        if (IsSwitchedOn(group->GetSceneObject())) {
            onRoad.push_back({group->GetTransform().Position().z, onRoad.size(), group});
        }
    }
    std::ranges::sort(onRoad, {},
                      [](const Group& group) { return std::pair(group.z, group.order); });
    const Stretch stretch = StretchOf(marks, road);
    for (const CObstacle* obstacle : obstacles) {
        const SceneObject& object = obstacle->GetSceneObject();
        if (!IsSwitchedOn(object)) {
            continue;
        }
        const engine::Vec3 at = obstacle->GetTransform().Position();
        const std::string off =
            marks.runner != nullptr ? ObstacleOffTheRoad(*obstacle, *marks.runner, stretch) : "";
        if (!off.empty()) {
            // Across the road, or where it slides, it is measured against the runner's borders.
            const bool across = marks.runner != nullptr && !IsOnRoad(*marks.runner, at.x);
            const bool slides = off.find("slides to") != std::string::npos;
            const int child = file.ChildHolding(object);
            settings.Add(across || slides ? settings.borders : std::nullopt, found,
                         file.Where(object), off, child >= 0 ? file.TemplateOf(child) : "");
        } else if (marks.finish != nullptr && obstacle->obstacleType != ObstacleType::Jumping &&
                   at.z > stretch.last - SafeBeforeFinish + Tolerance) {
            Add(found, file.Where(object),
                fmt::format("something deadly at z = {} stands within {} of the finish at z = {}",
                            Number(at.z), Number(SafeBeforeFinish), Number(stretch.last)));
        }
        if (obstacle->obstacleType != ObstacleType::Jumping) {
            continue;
        }
        // The teeth are in the air for as far as the run speed takes them while they are thrown.
        const float flight = core != nullptr ? core->speed * CSObstacles::JumpSeconds : 0;
        const float reach = core != nullptr ? flight + PadLandingRoom : PadFlight;
        const std::string why =
            core != nullptr
                ? fmt::format(
                      ": a pad throws them for {} seconds, {} at the speed of {} in {}, and "
                      "they are down among the crowd {} further on",
                      Number(CSObstacles::JumpSeconds), Number(flight), Number(core->speed),
                      core->Path(), Number(PadLandingRoom))
                : "";
        for (auto group = std::ranges::upper_bound(onRoad, at.z + Tolerance, {}, &Group::z);
             group != onRoad.end() && group->z < at.z + reach - Tolerance; ++group) {
            settings.Add(settings.speed, found, file.Where(group->group->GetSceneObject()),
                         fmt::format("a group at z = {} lies within {} beyond the pad at z = {}, "
                                     "where teeth in the air pick nobody up{}",
                                     Number(group->z), Number(reach), Number(at.z), why));
        }
    }
}

/// The teeth that join the crowd: the active ones below the object, from z = `from` on, since the
/// crowd never runs back.
int TeethBelow(const SceneObject& object, float from = -std::numeric_limits<float>::infinity()) {
    if (!IsSwitchedOn(object)) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(
        object.GetComponentsInChildren<CRecruit>(),
        [from](const CRecruit* tooth) { return tooth->GetTransform().Position().z >= from; }));
}

/// Where the crowd's last tooth starts; nothing behind it is ever picked up.
float CrowdStart(const Landmarks& marks) {
    if (marks.runner == nullptr) {
        return -std::numeric_limits<float>::infinity();
    }
    float start = marks.runner->GetTransform().Position().z;
    const auto* crowd = marks.runner->GetSceneObject().GetComponent<CCrowd>();
    if (crowd != nullptr && crowd->recruitsContainer) {
        for (const CRecruit* tooth :
             crowd->recruitsContainer->GetSceneObject().GetComponentsInChildren<CRecruit>()) {
            start = std::min(start, tooth->GetTransform().Position().z);
        }
    }
    return start;
}

/// The most that n teeth in the jaw take off a boss: every bite takes one for each tooth, and
/// each bite that leaves the boss alive costs `damage` of them.
long long MostDamage(int teeth, int damage) {
    long long sum = 0;
    for (long long left = teeth; left > 0; left -= damage) {
        sum += left;
    }
    return sum;
}

/// A level can be won: it has teeth to pick up, and all of them that the crowd can steer to, with
/// the runner's, can beat the boss if none is lost on the way. Without `pickedUp`, every group on
/// the road counts.
void CheckWinnable(const LevelFile& file, const Landmarks& marks,
                   const std::optional<PickedUp>& pickedUp, const BySettings& settings,
                   Mistakes& found) {
    int offered = 0;
    int groups = 0;
    int outOfReach = 0;
    const auto points = file.Top().GetComponentsInChildren<CRecruitPoint>(Include::Inactive);
    for (const CRecruitPoint* group : points) {
        const int teeth = TeethBelow(group->GetSceneObject(), CrowdStart(marks));
        groups += teeth > 0 ? 1 : 0;
        if (pickedUp && std::ranges::count(*pickedUp, group) == 0) {
            outOfReach += teeth;
        } else {
            offered += teeth;
        }
    }
    if (groups == 0) {
        // Which is also why the boss cannot be beaten. What a group is made of, not where one
        // may be had, since a level may make its own.
        Add(found, file.Where(),
            points.empty() ? "a level needs a group of teeth to pick up: an object with a "
                             "CRecruitPoint, and a CRecruit below it for each tooth"
                           : "a level needs a group of teeth to pick up: its objects with a "
                             "CRecruitPoint have no CRecruit below them that is switched on and "
                             "not behind the runner");
        return;
    }
    const CCrowd* crowd =
        marks.runner != nullptr ? marks.runner->GetSceneObject().GetComponent<CCrowd>() : nullptr;
    const CBoss* boss = marks.boss != nullptr ? marks.boss->GetComponent<CBoss>() : nullptr;
    const CFinish* finish =
        marks.finish != nullptr ? marks.finish->GetComponent<CFinish>() : nullptr;
    // A damage below 1 is the loader's to refuse.
    if (crowd == nullptr || !crowd->recruitsContainer || boss == nullptr || boss->damage < 1 ||
        finish == nullptr || !finish->jaw) {
        return;
    }
    const int runnerTeeth = TeethBelow(crowd->recruitsContainer->GetSceneObject());
    const int teeth = offered + runnerTeeth;
    const int slots = static_cast<int>(finish->jaw->healthyTeethes.size());
    const long long most = MostDamage(std::min(teeth, slots), boss->damage);
    if (boss->Health.Value() > most) {
        // With more teeth than the jaw holds, it is the jaw's slots that the boss is measured by.
        settings.Add(
            teeth > slots ? settings.jaw : std::nullopt, found,
            file.Where(*marks.boss, "CBoss", "Health"),
            fmt::format("a boss with {} health cannot be beaten: the level offers {} teeth, the "
                        "runner's {} included{}, {}and at a damage of {} they take at most {}",
                        boss->Health.Value(), teeth, runnerTeeth,
                        outOfReach > 0 ? fmt::format(" and {} more that wait where the crowd "
                                                     "cannot steer to them",
                                                     outOfReach)
                                       : "",
                        teeth > slots ? fmt::format("the jaw holds {} of them, ", slots) : "",
                        boss->damage, most));
    }
}

/// Where `key` is first given below `node`, as the keys and indices that lead there; false when it
/// is not.
bool PathTo(const engine::AssetNode& node, const std::string& key, std::vector<std::string>& path) {
    if (node.IsObject()) {
        bool found = false;
        node.ForEachMember([&](const std::string& member, const engine::AssetNode& value) {
            if (found) {
                return;
            }
            path.push_back(member);
            found = member == key || PathTo(value, key, path);
            if (!found) {
                path.pop_back();
            }
        });
        return found;
    }
    if (node.IsArray()) {
        for (std::size_t i = 0; i < node.Size(); ++i) {
            path.push_back(std::to_string(i));
            if (PathTo(node[i], key, path)) {
                return true;
            }
            path.pop_back();
        }
    }
    return false;
}

/// The stretch of x that the colliders below the object take up.
std::optional<std::pair<float, float>> Across(const SceneObject& object) {
    std::optional<std::pair<float, float>> across;
    for (const auto* collider : object.GetComponentsInChildren<engine::Collider>()) {
        const engine::Bounds bounds = collider->WorldBounds();
        across = across ? std::pair(std::min(across->first, bounds.Min().x),
                                    std::max(across->second, bounds.Max().x))
                        : std::pair(bounds.Min().x, bounds.Max().x);
    }
    return across;
}

/// Each standing obstacle that the file places, as its template makes it, across the way of a pad
/// that it places so, within the stretch beyond that the pad throws the teeth over.
void NoteThrows(const LevelFile& file, std::vector<ThrowAsked>& throws) {
    struct Placed {
        const CObstacle* obstacle;
        std::string path;
    };
    std::vector<Placed> pads;
    std::vector<Placed> rows;
    const engine::Transform& top = file.Top().GetTransform();
    for (int child = 0; child < top.ChildCount(); ++child) {
        const SceneObject& object = top.Child(child).GetSceneObject();
        const auto* obstacle = object.GetComponent<CObstacle>();
        const std::string path = file.TemplateOf(child);
        if (obstacle == nullptr || path.empty() || !IsSwitchedOn(object)) {
            continue;
        }
        if (obstacle->obstacleType == ObstacleType::Jumping) {
            pads.push_back({obstacle, path});
        } else if (obstacle->obstacleType == ObstacleType::Simple) {
            rows.push_back({obstacle, path});
        }
    }
    // In order along the road, so that those beyond a pad are found without going through all.
    const auto along = [](const Placed& placed) {
        return placed.obstacle->GetTransform().Position().z;
    };
    std::ranges::sort(rows, {}, along);
    for (const auto& [pad, padPath] : pads) {
        const auto padAcross = Across(pad->GetSceneObject());
        const float padZ = pad->GetTransform().Position().z;
        for (auto row =
                 std::ranges::lower_bound(rows, padZ + ThrownOverFrom - Tolerance, {}, along);
             row != rows.end() && along(*row) <= padZ + ThrownOverTo + Tolerance; ++row) {
            const auto rowAcross = Across(row->obstacle->GetSceneObject());
            if (padAcross && rowAcross && rowAcross->first < padAcross->second &&
                rowAcross->second > padAcross->first) {
                throws.push_back({padPath, row->path, along(*row) - padZ,
                                  file.Where(row->obstacle->GetSceneObject())});
            }
        }
    }
}

} // namespace

bool IsSwitchedOn(const SceneObject& object) {
    for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
        if (!above->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

void CheckLevel(const engine::AssetSource& assets, const SceneObject& level,
                const engine::AssetNode& root, const IsBroken& isBroken,
                const Pennick::Brindle::Configs::CoreConfig* core, Mistakes& found,
                AskedOfSettings& asked) {
    const LevelFile file(level, root);
    const Landmarks marks = FindLandmarks(file, isBroken, found);
    BySettings settings;
    settings.level = file.Where().substr(0, file.Where().find(':'));
    settings.asked = &asked;
    if (marks.runner != nullptr) {
        // A level that sets the borders of its own runner is at fault for them itself.
        const int child = file.ChildHolding(marks.runner->GetSceneObject());
        const auto entry = file.Entry(child);
        const std::string runnerFile = file.TemplateOf(child);
        if (!runnerFile.empty() && entry && !entry->Has("CRunner")) {
            settings.borders =
                Setting{runnerFile,
                        {"CRunner"},
                        fmt::format(", as the CRunner of {} sets the road's borders", runnerFile)};
        }
    }
    if (core != nullptr) {
        settings.speed = Setting{core->Path(), {"speed"}, ""};
    }
    if (marks.finish != nullptr) {
        const int child = file.ChildHolding(*marks.finish);
        const std::string finishFile = file.TemplateOf(child);
        std::vector<std::string> slots;
        if (!finishFile.empty() &&
            &file.Top().GetTransform().Child(child) == &marks.finish->GetTransform()) {
            const engine::JsonDocument document(
                finishFile + std::string(TemplateExtension),
                assets.Read(finishFile + std::string(TemplateExtension)).value_or("{}"));
            if (PathTo(document.Root(), "healthyTeethes", slots)) {
                settings.jaw = Setting{finishFile, slots, ""};
            }
        }
    }
    CheckPartsSwitchedOn(assets, file, marks, found);
    const std::vector<Span> road = RoadOf(
        file, marks.finish != nullptr ? std::optional(marks.finish->GetTransform().Position().z)
                                      : std::nullopt);
    CheckRoad(assets, file, marks, road, settings, found);
    CheckTeeth(assets, file, marks, road, settings, found);
    CheckObstacles(file, marks, road, core, settings, found);
    std::optional<PickedUp> pickedUp;
    if (marks.runner != nullptr && marks.finish != nullptr && core != nullptr) {
        pickedUp = CheckWayThrough(
            level, *marks.runner, marks.finish->GetTransform().Position().z, *core,
            [&file](const SceneObject& object) { return file.Where(object); }, asked.waysThrough);
    }
    NoteThrows(file, asked.throws);
    CheckWinnable(file, marks, pickedUp, settings, found);
}

} // namespace content
