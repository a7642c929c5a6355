/*
 * Bakes models from short JSON descriptions and checks the resulting triangles: volume, normals,
 * bounds, counts, slots and colours. Bake wraps the shapes in a model asset, loads it and returns
 * a copy of its mesh, which the helpers then walk triangle by triangle. The last test feeds
 * descriptions that must fail and looks for the part of the error message that leads an author to
 * the mistake.
 */
#include "engine/render/model.h"

#include <numbers>

#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class ModelTest : public EngineTest {
protected:
    MeshData Bake(const std::string& shapes) {
        // A new path for each call, so that loading cannot answer with a model baked earlier in
        // the same test.
        const std::string path = "Baked" + std::to_string(_bakedCount++);
        AddAsset(path, R"({"type": "Model", "shapes": [)" + shapes + "]}");
        return LoadAsset<Model>(path)->Mesh();
    }

private:
    int _bakedCount = 0;
};

// Visits the corners in index order, which carries the winding that the volume and normal checks
// depend on. The index count must be a multiple of three; at() makes an index beyond the vertices
// throw.
template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        visit(mesh.vertices.at(mesh.indices[i]), mesh.vertices.at(mesh.indices[i + 1]),
              mesh.vertices.at(mesh.indices[i + 2]));
    }
}

/// Measured from a point off every plane of symmetry, so that any hole or reversed face shows.
float EnclosedVolume(const MeshData& mesh) {
    const Vec3 apex{3, 5, 7};
    float volume = 0;
    ForEachTriangle(mesh, [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        volume += glm::dot(a.position - apex,
                           glm::cross(b.position - a.position, c.position - a.position));
    });
    // Each term is six times the signed volume of the tetrahedron between the apex and one
    // triangle. Over a closed surface the parts outside the shape cancel out; a reversed face
    // counts with the wrong sign.
    return volume / 6;
}

int CountStrayNormals(const MeshData& mesh) {
    int count = 0;
    ForEachTriangle(mesh, [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        const Vec3 front = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        for (const Vec3& normal : {a.normal, b.normal, c.normal}) {
            // A normal may lean about 18 degrees from its flat triangle, which leaves room for
            // smooth shading. One that is too short fails the first test as well, since its dot
            // product shrinks with it.
            count += glm::dot(front, normal) < 0.95f || glm::length(normal) > 1.001f;
        }
    });
    return count;
}

void ExpectBounds(const MeshData& mesh, const Vec3& min, const Vec3& max) {
    EXPECT_LT(glm::distance(mesh.bounds.Min(), min), 1e-3f);
    EXPECT_LT(glm::distance(mesh.bounds.Max(), max), 1e-3f);
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwards) {
    struct Case {
        std::string fields;
        float volume;
    };
    // The volumes are those of the ideal shapes. The rounded box is a cube of 1 with six slabs of
    // 0.5, together 4, twelve quarter cylinders, 3/4 Pi, and eight corners that make one ball, Pi
    // / 6. The torus has a ring radius of 2 and a tube radius of 0.5. The mirrored sphere counts
    // twice although its copies overlap, and the copy must have its winding turned, or the two
    // would cancel out.
    const Case cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "size": 2, "round": 0.5)", 4 + Pi * 3 / 4 + Pi / 6},
        {R"("shape": "Sphere", "size": [2, 3, 4])", 4 * Pi},
        {R"("shape": "Capsule", "size": [2, 5, 2])", Pi * 13 / 3},
        {R"("shape": "Cylinder", "size": [2, 3, 2])", 3 * Pi},
        {R"("shape": "Cone", "size": [2, 3, 2])", Pi},
        {R"("shape": "Torus", "size": [5, 1, 5])", Pi * Pi},
        {R"("shape": "Torus", "size": [5, 1, 5], "arc": [20, 110], "cutColor": "#ffffff")",
         Pi * Pi / 4},
        {R"("shape": "Cylinder", "size": 2, "arc": [-30, 30], "cutColor": "#ffffff")", Pi / 3},
        {R"("shape": "Lathe", "waves": 3, "profile": [[0, 0], [1, 0, 0.1, 0], [1, 0, 0.1, 0],
                                                      [1, 1, 0.1, 0], [1, 1, 0.1, 0], [0, 1]])",
         Pi * 1.005f},
        {R"("shape": "Sphere", "scale": [1, 3, 2], "rotation": [10, 20, 30], "mirror": true)",
         2 * Pi},
    };
    for (const auto& [fields, volume] : cases) {
        SCOPED_TRACE(fields);
        const MeshData mesh = Bake(R"({"sides": 64, "detail": 16, )" + fields + "}");
        // Flat facets cut a little off a round shape, so the volume may differ by one percent.
        EXPECT_NEAR(EnclosedVolume(mesh), volume, volume * 0.01f);
        EXPECT_EQ(CountStrayNormals(mesh), 0);
    }
}

TEST_F(ModelTest, SpendsNoTrianglesOnSharpEdges) {
    EXPECT_EQ(Bake(R"({"shape": "Box"})").TriangleCount(), 12u);
    // Two triangles for each of the 8 sides and 8 for each of the two ends: 16 + 16 = 32.
    EXPECT_EQ(Bake(R"({"shape": "Cylinder", "sides": 8})").TriangleCount(), 32u);
}

TEST_F(ModelTest, PlacesCopiesAndArcsInTheParentsSpace) {
    // The mirror image of the box at x = 2 lies at -2, and the copies stand at z = 0, 4 and 8.
    // With half a unit to each side, that gives 2.5 and 8.5.
    ExpectBounds(Bake(R"({"shape": "Box", "position": [2, 0, 0], "mirror": true,
                          "repeat": {"count": 3, "offset": [0, 0, 4]}})"),
                 {-2.5f, -0.5f, -0.5f}, {2.5f, 0.5f, 8.5f});
    // The quarter turn carries the second box from z = 3 to x = 3. The group's scale then doubles
    // the far side, 3.5, to 7, and its position lifts everything by 10.
    ExpectBounds(Bake(R"({"position": [0, 10, 0], "scale": 2, "shapes": [
                          {"shape": "Box", "position": [0, 0, 3],
                           "repeat": {"count": 2, "turn": [0, 90, 0]}}]})"),
                 {-1, 9, -1}, {7, 11, 7});
    ExpectBounds(Bake(R"({"shape": "Sphere", "size": 2, "arc": [0, 90]})"), {0, -1, 0}, {1, 1, 1});
}

TEST_F(ModelTest, KeepsTheSlotsAndTintsTheColoursOfAModelInsideAnother) {
    AddAsset("Inner", R"({"type": "Model", "shapes": [
        {"shape": "Box", "slot": 1, "color": "#ff0000", "topColor": "#00ffff"}]})");
    const MeshData mesh = Bake(R"({"model": "Inner", "slot": 1, "color": "#ffff00"},
                                  {"shape": "Cone", "sides": 4})");

    ASSERT_EQ(mesh.subMeshes.size(), 3u);
    // Slots add up: 1 inside and 1 outside put the inner box into slot 2. The cone has slot 0,
    // with 4 triangles around and 4 below, and the unused slot 1 keeps its place with no indices.
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 8u * 3);
    EXPECT_EQ(mesh.subMeshes[1].indexCount, 0u);
    ASSERT_EQ(mesh.subMeshes[2].indexCount, 12u * 3);
    for (std::size_t i = mesh.subMeshes[2].firstIndex; i < mesh.indices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices.at(mesh.indices[i]);
        // The outer yellow multiplies the inner colours: red stays red, and the cyan of the top
        // becomes green.
        EXPECT_EQ(vertex.color, (vertex.position.y > 0 ? Color{0, 1, 0} : Color{1, 0, 0}));
    }
}

TEST_F(ModelTest, RefusesWhatCannotBeBaked) {
    // A model that contains itself has to end in an error rather than in endless loading.
    AddAsset("Loop", R"({"type": "Model", "shapes": [{"model": "Loop"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"size": 2})", "\"shape\""},
        {R"({"shape": "Lathe", "profile": [[1, 0]]})", ".profile:"},
        {R"({"shape": "Lathe", "profile": [[1, 0], [1, 2, 3]]})", "profile[1]"},
        {R"({"shape": "Sphere", "sides": 2000000000})", ".sides:"},
        {R"({"shape": "Sphere", "arc": [90, 0]})", ".arc:"},
        {R"({"shape": "Box", "scale": [1, 0, 1]})", ".scale:"},
        {R"({"repeat": {"count": 256}, "shapes": [{"shape": "Box", "repeat": {"count": 256}}]})",
         "vertices"},
        {R"({"model": "Loop"})", "Loop"},
    };
    // The repeats multiply, 256 * 256 = 65536 boxes, so the limit has to hold for the whole model
    // and not just for one count.
    for (const auto& [shape, complaint] : cases) {
        SCOPED_TRACE(shape);
        EXPECT_THAT([&] { Bake(shape); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace engine
