/*
 * Gathers what a pass can see into instanced batches. Begin sets the filter and the view's planes,
 * Add files one renderer's instance under its batches, and Finish sorts, merges and returns them,
 * in that order of calls. Only the first _batchCount entries of _batches are in use; the rest wait
 * with their memory. The span from Finish points into that storage, so it must be used before the
 * list is filled again.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <glm/matrix.hpp>

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// Index into _planes, which depends on the order in which Begin fills them.
constexpr std::size_t NearPlane = 4;

bool IsTransparent(const Material& material) {
    return material.RenderQueue() >= Material::FirstTransparentQueue;
}

/// Null when that slot is not drawn.
const Material* MaterialOf(const Renderer& renderer, std::size_t slot) {
    const Renderer::MaterialList& materials = renderer.SharedMaterials();
    // The last material serves the slots beyond the list: with two materials, slot 3 takes index
    // 1.
    const Material* material =
        materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].get();
    return material != nullptr && !material->IsDestroyed() ? material : nullptr;
}

// The start alone identifies a range, because a pass takes either whole models or submeshes, not
// both.
bool IsFor(const DrawList::Batch& batch, const Model& model, SubMesh range,
           const Material& material) {
    return batch.model == &model && batch.range.firstIndex == range.firstIndex &&
           batch.material == &material;
}

} // namespace

void DrawList::Begin(const DrawFilter& filter) {
    // The filter's pointers and its tag are not owned and must outlive the Add calls.
    _filter = filter;
    _batchCount = 0;
    // GLM stores columns, so the transpose makes rows[i] a row. A point is in view when -w <= x <=
    // w, and likewise for y and z; each plane is one of these six tests, positive on the inside.
    const Mat4 rows = glm::transpose(filter.viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

void DrawList::Add(const Renderer& renderer, const MeshInstance& instance, const Bounds& bounds) {
    if ((_filter.layers >> renderer.GetSceneObject().Layer() & 1) == 0 ||
        (_filter.shadowCastersOnly && !renderer.castShadows) || !CanSee(bounds)) {
        return;
    }
    if (_filter.depthMaterial != nullptr) {
        const Material* own = MaterialOf(renderer, 0);
        const bool standsIn = _filter.shadowCastersOnly && renderer.shadowModel;
        const Model& model = standsIn ? *renderer.shadowModel : *renderer.model;
        const SubMesh whole{0, static_cast<std::uint32_t>(model.Mesh().indices.size())};
        // The first slot's material decides for the whole model; transparent things leave no
        // depth.
        if (own != nullptr && !IsTransparent(*own)) {
            BatchFor(model, whole, *_filter.depthMaterial, renderer).instances.push_back(instance);
        }
        return;
    }
    const std::vector<SubMesh>& ranges = renderer.model->Mesh().subMeshes;
    for (std::size_t slot = 0; slot < ranges.size(); ++slot) {
        const Material* material = MaterialOf(renderer, slot);
        if (material != nullptr && ranges[slot].indexCount > 0 && IsDrawnByReplacement(*material)) {
            Batch& batch = BatchFor(*renderer.model, ranges[slot], *material, renderer);
            batch.instances.push_back(instance);
            if (batch.transparentSource != nullptr) {
                // Not in world units, as the plane is not normalized, but all batches of a pass
                // share the scale and only the order counts.
                batch.distance = glm::dot(_planes[NearPlane], Vec4(bounds.center, 1));
            }
        }
    }
}

std::span<const DrawList::Batch> DrawList::Finish() {
    const std::span used(_batches.data(), _batchCount);
    // Negating puts a distance of 8 before one of 3. Opaque batches all have 0, so arrival
    // decides; it also settles ties, which this sort would not keep in order.
    std::ranges::sort(used, {}, [](const Batch& batch) {
        return std::tuple(batch.material->RenderQueue(), -batch.distance, batch.arrival);
    });

    // Instances are drawn in their order, so transparent neighbours that are alike can share a
    // call.
    _batchCount = 0;
    // Packs the list in place. A, A, B, A becomes A, B, A: only neighbours merge, as joining the
    // last A would draw it before B. Swapping rather than copying keeps each vector's memory in
    // the list.
    for (Batch& batch : used) {
        Batch* const last = _batchCount > 0 ? &used[_batchCount - 1] : nullptr;
        if (last != nullptr && IsFor(*last, *batch.model, batch.range, *batch.material)) {
            last->instances.insert(last->instances.end(), batch.instances.begin(),
                                   batch.instances.end());
        } else {
            std::swap(used[_batchCount++], batch);
        }
    }
    return used.first(_batchCount);
}

bool DrawList::CanSee(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&bounds](const Vec4& plane) {
        const Vec3 normal(plane);
        // How far the box extends along the normal. It is out only if its innermost corner is
        // behind a plane: centre -6, plane offset 5 and extent 2 give 1, so it stays; extent 0.5
        // gives -0.5, so it goes.
        const float reach = glm::dot(glm::abs(normal), bounds.extents);
        return glm::dot(normal, bounds.center) + plane.w + reach >= 0;
    });
}

bool DrawList::IsDrawnByReplacement(const Material& material) const {
    const std::string_view tag = _filter.replacementTag;
    return _filter.replacementShader == nullptr || tag.empty() ||
           material.GetShader()->Tag(tag) == _filter.replacementShader->Tag(tag);
}

DrawList::Batch& DrawList::BatchFor(const Model& model, SubMesh range, const Material& material,
                                    const Renderer& renderer) {
    // Opaque batches are shared between renderers. Transparent ones stay apart by renderer, so
    // that each can be sorted by its own distance.
    const Renderer* const source = IsTransparent(material) ? &renderer : nullptr;
    // From the back: like things tend to come together.
    for (std::size_t i = _batchCount; i-- > 0;) {
        Batch& batch = _batches[i];
        if (IsFor(batch, model, range, material) && batch.transparentSource == source) {
            return batch;
        }
    }
    if (_batchCount == _batches.size()) {
        // May move all batches, so a reference from an earlier call must not be used after this.
        _batches.emplace_back();
    }
    Batch& batch = _batches[_batchCount];
    // Emptied but not freed; the vector is then moved through the new value to keep its capacity.
    batch.instances.clear();
    batch = {&model,
             range,
             &material,
             0,
             source,
             static_cast<int>(_batchCount++),
             std::move(batch.instances)};
    return batch;
}

} // namespace engine
