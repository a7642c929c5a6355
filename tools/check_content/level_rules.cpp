#include "check_content/level_rules.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "app/level_data.h"
#include "engine/assets/asset_node.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/components/c_boss.h"
#include "gameplay/components/c_finish.h"
#include "gameplay/components/c_obstacle.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/components/c_recruit_point.h"
#include "gameplay/components/c_runner.h"

namespace content {
namespace {

using engine::Include;
using engine::SceneObject;
using namespace Pennick::Glimtrail::Components;

/// The templates that make up the road, and the models of its surface.
constexpr std::string_view RoadTemplates = "Road/";
constexpr std::string_view RoadModels = "Models/Road/";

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

struct Span {
    float start = 0;
    float end = 0;
    const SceneObject* piece = nullptr;
};

std::string Number(float value) {
    return fmt::format("{:g}", std::abs(value) < Tolerance / 10 ? 0.0f : value);
}

/// The stretches of z that the road's surface covers, in order of where they start.
std::vector<Span> RoadOf(const LevelFile& file) {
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
            spans.push_back({bounds.Min().z, bounds.Max().z, &piece});
        }
    }
    std::ranges::sort(spans, {}, &Span::start);
    return spans;
}

void Add(Mistakes& found, const std::string& where, const std::string& problem) {
    found.push_back(where + ": " + problem);
}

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
        if (wanted == nullptr || given != &wanted->GetTransform()) {
            Add(found, file.Where(),
                fmt::format(R"(LevelData's "{}" must be the point "finish/{}" of the finish)",
                            field, point));
        }
    }
}

Landmarks FindLandmarks(const LevelFile& file, Mistakes& found) {
    Landmarks marks;
    const SceneObject& top = file.Top();
    if (top.GetComponent<Pennick::Brindle::DataContainers::LevelData>() == nullptr) {
        Add(found, file.Where(), "a level needs a LevelData on its root");
    }
    const auto runners = top.GetComponentsInChildren<CRunner>(Include::Inactive);
    if (runners.size() != 1) {
        Add(found, file.Where(),
            fmt::format("a level needs one runner, Crowd/Runner, and this has {}", runners.size()));
    } else {
        marks.runner = runners.front();
        const engine::Vec3 at = marks.runner->GetTransform().Position();
        if (std::abs(at.x) > Tolerance || std::abs(at.z) > Tolerance) {
            Add(found, file.Where(marks.runner->GetSceneObject()),
                fmt::format("the runner stands at x = {}, z = {}, and belongs at 0, where the road "
                            "is measured from",
                            Number(at.x), Number(at.z)));
        }
    }

    marks.finish = file.WithId("finish");
    if (marks.finish == nullptr || marks.finish->GetComponent<CFinish>() == nullptr) {
        Add(found, file.Where(),
            R"(a level needs its finish: Finish/Finish, placed with the id "finish")");
        marks.finish = nullptr;
    }
    const auto finishes = top.GetComponentsInChildren<CFinish>(Include::Inactive);
    for (const CFinish* other : finishes) {
        if (marks.finish != nullptr && &other->GetSceneObject() != marks.finish) {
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
    CheckFinishPoints(file, marks, found);
    return marks;
}

void CheckRoad(const LevelFile& file, const Landmarks& marks, const std::vector<Span>& road,
               Mistakes& found) {
    if (road.empty()) {
        Add(found, file.Where(), "a level needs a road, made of Road/ pieces");
        return;
    }
    float end = road.front().end;
    for (const Span& span : road) {
        if (span.start > end + Tolerance) {
            Add(found, file.Where(*span.piece),
                fmt::format("the road has a gap from z = {} to z = {}", Number(end),
                            Number(span.start)));
        }
        end = std::max(end, span.end);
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
    if (marks.finish != nullptr) {
        const float finishZ = marks.finish->GetTransform().Position().z;
        if (std::abs(finishZ - end) > Tolerance) {
            Add(found, file.Where(*marks.finish),
                fmt::format("the finish at z = {} is not where the road ends, at z = {}",
                            Number(finishZ), Number(end)));
        }
    }
    if (marks.finish != nullptr && marks.boss != nullptr) {
        const engine::Vec3 finish = marks.finish->GetTransform().Position();
        const engine::Vec3 boss = marks.boss->GetTransform().Position();
        const engine::Vec3 wanted = finish + engine::Vec3(0, 0, BossBeyondFinish);
        if (std::abs(boss.x - wanted.x) > Tolerance || std::abs(boss.z - wanted.z) > Tolerance) {
            Add(found, file.Where(*marks.boss),
                fmt::format("the boss stands at x = {}, z = {}, and belongs {} beyond the finish, "
                            "at x = {}, z = {}",
                            Number(boss.x), Number(boss.z), Number(BossBeyondFinish),
                            Number(wanted.x), Number(wanted.z)));
        }
    }
}

/// Whether x lies on the road that the runner keeps to.
bool IsOnRoad(const CRunner& runner, float x) {
    return x >= runner.leftRoadBorder - Tolerance && x <= runner.rightRoadBorder + Tolerance;
}

void CheckTeeth(const LevelFile& file, const Landmarks& marks, const std::vector<Span>& road,
                Mistakes& found) {
    if (marks.runner == nullptr) {
        return;
    }
    const CRunner& runner = *marks.runner;
    const float first = road.empty() ? 0 : road.front().start;
    const float last = marks.finish != nullptr ? marks.finish->GetTransform().Position().z
                                               : (road.empty() ? 0 : road.back().end);
    // One mistake for each group that the file places, at its worst tooth.
    std::vector<int> reported;
    for (const CRecruit* tooth : file.Top().GetComponentsInChildren<CRecruit>(Include::Inactive)) {
        if (tooth->GetSceneObject().GetComponentInParents<CRunner>() != nullptr) {
            continue;
        }
        const int group = file.ChildHolding(tooth->GetSceneObject());
        if (std::ranges::count(reported, group) > 0) {
            continue;
        }
        const engine::Vec3 at = tooth->GetTransform().Position();
        if (!IsOnRoad(runner, at.x)) {
            reported.push_back(group);
            Add(found, file.Where(tooth->GetSceneObject()),
                fmt::format("a tooth at x = {} is off the road, which runs from x = {} to {}",
                            Number(at.x), Number(runner.leftRoadBorder),
                            Number(runner.rightRoadBorder)));
        } else if (at.z < first - Tolerance || at.z > last + Tolerance) {
            reported.push_back(group);
            Add(found, file.Where(tooth->GetSceneObject()),
                fmt::format("a tooth at z = {} is off the road, which runs from z = {} to the "
                            "finish at z = {}",
                            Number(at.z), Number(first), Number(last)));
        }
    }
}

void CheckObstacles(const LevelFile& file, const Landmarks& marks, Mistakes& found) {
    const auto obstacles = file.Top().GetComponentsInChildren<CObstacle>(Include::Inactive);
    const auto groups = file.Top().GetComponentsInChildren<CRecruitPoint>(Include::Inactive);
    for (const CObstacle* obstacle : obstacles) {
        const SceneObject& object = obstacle->GetSceneObject();
        const engine::Transform& transform = obstacle->GetTransform();
        const engine::Vec3 at = transform.Position();
        if (marks.runner != nullptr) {
            // A slider travels along its parent's x, from where it stands.
            const engine::Transform* parent = transform.Parent();
            const engine::Vec3 along = parent != nullptr ? parent->Right() : engine::Vec3(1, 0, 0);
            const engine::Vec3 end = at + along * obstacle->moveOffset;
            const bool moves = obstacle->obstacleType == ObstacleType::Moving;
            if (!IsOnRoad(*marks.runner, at.x) || (moves && !IsOnRoad(*marks.runner, end.x))) {
                Add(found, file.Where(object),
                    fmt::format("an obstacle {} x = {} is off the road, which runs from x = {} "
                                "to {}",
                                moves ? "that slides to" : "at",
                                Number(IsOnRoad(*marks.runner, at.x) ? end.x : at.x),
                                Number(marks.runner->leftRoadBorder),
                                Number(marks.runner->rightRoadBorder)));
            }
        }
        if (marks.finish != nullptr && obstacle->obstacleType != ObstacleType::Jumping) {
            const float finishZ = marks.finish->GetTransform().Position().z;
            if (at.z > finishZ - SafeBeforeFinish + Tolerance) {
                Add(found, file.Where(object),
                    fmt::format("something deadly at z = {} stands within {} of the finish at "
                                "z = {}",
                                Number(at.z), Number(SafeBeforeFinish), Number(finishZ)));
            }
        }
        if (obstacle->obstacleType == ObstacleType::Jumping) {
            for (const CRecruitPoint* group : groups) {
                const float z = group->GetTransform().Position().z;
                if (z > at.z + Tolerance && z < at.z + PadFlight - Tolerance) {
                    Add(found, file.Where(group->GetSceneObject()),
                        fmt::format("a group at z = {} lies within {} beyond the pad at z = {}, "
                                    "where teeth in the air pick nobody up",
                                    Number(z), Number(PadFlight), Number(at.z)));
                }
            }
        }
    }
}

} // namespace

void CheckLevel(const SceneObject& level, const engine::AssetNode& root, Mistakes& found) {
    const LevelFile file(level, root);
    const Landmarks marks = FindLandmarks(file, found);
    const std::vector<Span> road = RoadOf(file);
    CheckRoad(file, marks, road, found);
    CheckTeeth(file, marks, road, found);
    CheckObstacles(file, marks, found);
}

} // namespace content
