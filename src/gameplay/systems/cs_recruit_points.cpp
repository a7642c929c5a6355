/*
 * Arms the colliders of waiting recruits so that the first touch by a living crowd member adds
 * them all to that member's crowd and destroys the point. One shared subscription group links the
 * contacts, so one touch ends them all.
 */
#include "gameplay/systems/cs_recruit_points.h"

#include <memory>

#include "gameplay/components/c_crowd.h"
#include "gameplay/components/c_recruit.h"
#include "gameplay/systems/contacts.h"

namespace Pennick::Glimtrail::Systems {

using namespace Components;

namespace {

/// The crowd of the living member whose collider this is, or null.
CCrowd* CrowdOf(const engine::Collider& collider) {
    const auto* recruit = OwnerOf<CRecruit>(collider);
    // A tooth that died earlier in this step is still reported, with its colliders disabled.
    return recruit != nullptr && collider.IsEnabled() ? recruit->crowd.Get() : nullptr;
}

} // namespace

void CSRecruitPoints::Describe(engine::TypeBuilder<CSRecruitPoints>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

void CSRecruitPoints::OnComponentRegistered(CRecruitPoint& point) {
    const auto waiting = point.GetSceneObject().GetComponentsInChildren<CRecruit>();
    point.recruits.assign(waiting.begin(), waiting.end());

    const auto contacts = std::make_shared<engine::SubscriptionGroup>();
    const auto onTouch = [&point, contacts](const engine::Ref<engine::Collider>& other) {
        CCrowd* crowd = CrowdOf(*other);
        if (crowd == nullptr) {
            return;
        }
        for (const engine::Ref<CRecruit>& recruit : point.recruits) {
            crowd->Recruits.Add(recruit);
            // Switched off at registration, this collider's object becomes active only once its
            // recruit has been added to a crowd.
            recruit->recruitCollider->GetSceneObject().SetActive(true);
        }
        // Cleared before the point is destroyed, so that a second touch in the same physics step
        // cannot add the group again.
        contacts->Clear();
        point.GetSceneObject().Destroy();
    };
    for (CRecruit* recruit : waiting) {
        recruit->recruitCollider->GetSceneObject().SetActive(false);
        Keep(recruit->actionCollider->TriggerEnters().Subscribe(onTouch), point).AddTo(*contacts);
    }
}

} // namespace Pennick::Glimtrail::Systems
