#include "engine/render/shader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/render/render_backend.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class ShaderTest : public EngineTest {
protected:
    /// A shader of its own for each call, so that none stands in for the next.
    std::shared_ptr<Shader> Read(const std::string& source) {
        const std::string path = "Written" + std::to_string(_count++);
        AddFile(path + ".glsl", source);
        return LoadAsset<Shader>(path);
    }

private:
    int _count = 0;
};

TEST_F(ShaderTest, AMaterialMaySetEveryFloatAndVec4HoweverTheDeclarationIsWritten) {
    AddFile("Shaders/Shared.glsl", "uniform lowp float _Shared, /* and */ _AlsoShared;\n");
    AddFile("Shaders/Branches.glsl",
            "#ifdef VERTEX\n#define V_ONLY\n#else\n#define F_DECL(n) uniform float n;\n#endif\n"
            "#ifdef _WIDE\n#define VALUE vec4\n#else\n#define VALUE float\n#endif\n");
    struct Case {
        std::string source;
        std::vector<std::string> floats, colors;
    };
    const Case cases[] = {
        {"uniform float _Shine;\nuniform vec4 _Color;", {"_Shine"}, {"_Color"}},
        {"uniform mediump float _Glow;\nuniform highp vec4 _Tint;\nhighp uniform float _Rim;",
         {"_Glow", "_Rim"},
         {"_Tint"}},
        {"uniform float _Shine, _Spare;\nuniform vec4 _A,_B , _C;",
         {"_Shine", "_Spare"},
         {"_A", "_B", "_C"}},
        // A material gives one number to a name: no array is its to set.
        {"uniform float _Weights[4], _Gain;\nuniform vec4[2] _Pair, _Other;\n"
         "uniform vec4 _Ends[2 * 2];",
         {"_Gain"},
         {}},
        {"uniform float _Rim; // the edge's light\nuniform vec4 _Color;// no space",
         {"_Rim"},
         {"_Color"}},
        {"uniform\n    mediump float\n    _Wide\n    ;", {"_Wide"}, {}},
        {"/* uniform float _Old;\n   uniform vec4 _Older; */\nuniform /* the tint */ vec4 _Tint;\n"
         "// uniform float _Gone;",
         {},
         {"_Tint"}},
        {"#include \"Shaders/Shared\"\nuniform float _Own;",
         {"_AlsoShared", "_Own", "_Shared"},
         {}},
        // What each way through an included file defines.
        {"#include \"Shaders/Branches\"\n#ifndef VERTEX\nF_DECL(_Frag)\n#endif\n"
         "uniform VALUE _Value;",
         {"_Frag", "_Value"},
         {"_Value"}},
        // Both stages' declarations count, and a preprocessor line inside one does not end it.
        {"#ifdef VERTEX\nuniform vec4 _Color;\n#else\nuniform float _Glow,\n#ifdef _EXTRA\n"
         "    _Extra,\n#endif\n    _Last;\n#endif",
         {"_Extra", "_Glow", "_Last"},
         {"_Color"}},
        // Neither a block's members, nor samplers and matrices, nor what functions declare.
        {"layout(std140) uniform Extra {\n    vec4 inBlock;\n    float alsoInBlock;\n};\n"
         "uniform highp sampler2DShadow _ShadowMap;\nuniform mat4 _Transform;\n"
         "float Twice(float x) { float uniformLike = x; return 2.0 * uniformLike; }\n"
         "void main() { vec4 local = vec4(1.0); }\nuniform float _AfterFunctions;",
         {"_AfterFunctions"},
         {}},
        // A layout, as in the block's default (`layout(std140) uniform;`) and as later versions
        // of the language allow on any uniform.
        {"layout(std140) uniform;\nlayout(location = 3) uniform highp vec4 _Placed;",
         {},
         {"_Placed"}},
        {"struct Pair { float a; vec4 b; };\nuniform Pair _Pair;\nconst float Half = 0.5;\n"
         "precision mediump float;\nuniform float _After;",
         {"_After"},
         {}},
        {"#define TWO_LINES \\\n    uniform float _Hidden;\nuniform float _Seen;", {"_Seen"}, {}},
        // Continuations are spliced before anything else: in code, in a comment, and before
        // each kind of line end.
        {"uniform float \\\n_TopSpan;\nuniform vec4 _Co\\\r\nlor;", {"_TopSpan"}, {"_Color"}},
        {"// a note \\\nuniform float _Commented;\nuniform float _Seen;", {"_Seen"}, {}},
        {"#define DECLARE \\\r\n    uniform float _Declared;\r\nDECLARE\r\nuniform vec4 _Seen;\r\n",
         {"_Declared"},
         {"_Seen"}},
        {"uniform float _A;\runiform vec4 _B;\r#ifdef _C\runiform float _C;\r#endif\r",
         {"_A", "_C"},
         {"_B"}},
        {"uniform\tfloat\f_Tabbed;\vuniform\tvec4\t_Spaced;", {"_Tabbed"}, {"_Spaced"}},
        {"\xEF\xBB\xBFuniform float _AfterTheMark;", {"_AfterTheMark"}, {}},
        // The branches of a conditional are alternatives: what both open is opened once.
        {"#ifdef VERTEX\nvoid main() {\n    gl_Position = vec4(0.0);\n#else\nout vec4 pixel;\n"
         "void main() {\n    pixel = vec4(1.0);\n#endif\n}\nuniform float _Late;",
         {"_Late"},
         {}},
        {"#if SHADOW_MODE == 2\nuniform float _Two;\n#elif SHADOW_MODE == 1\nuniform float _One;\n"
         "#else\nuniform vec4 _None;\n#endif\nuniform float _Always;",
         {"_Always", "_One", "_Two"},
         {"_None"}},
        {"#if 0\nuniform float _Off;\n#elif 1\nuniform float _On;\n#else\nuniform float _Also;\n"
         "#endif",
         {"_On"},
         {}},
        {"#define LOW lowp\n#define DECLARE(type, name) uniform LOW type name;\n"
         "DECLARE(float, _Made)\nDECLARE(vec4, _MadeColor)\n#define NAMES _X, _Y\n"
         "uniform float NAMES;",
         {"_Made", "_X", "_Y"},
         {"_MadeColor"}},
        // Pasted names, which the compiler may refuse, and then says so at their line.
        {"#define U(n) uniform float _##n;\n#define V(a, b) uniform vec4 a ## b;\n"
         "#define Glow Shine\nU(Glow)\nV(_Ti, nt)",
         {"_Glow"},
         {"_Tint"}},
        {"struct Light { vec4 color; float power; } sun;\nuniform float _AfterStruct;",
         {"_AfterStruct"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::shared_ptr<Shader> shader = Read(c.source);
        EXPECT_THAT(shader->Floats(), ElementsAreArray(c.floats));
        EXPECT_THAT(shader->Colors(), ElementsAreArray(c.colors));
    }
}

TEST_F(ShaderTest, WhatTheCompilerFindsAndTheReadingMissedIsNamedAtTheShadersFile) {
    const std::shared_ptr<Shader> shader =
        Read("uniform float _Glow;\nuniform vec4 _Tint;\nvoid main() {}\n");
    EXPECT_THAT(shader->Unread({{"_Glow"}, {"_Tint"}}), testing::IsEmpty());
    EXPECT_THAT(shader->Unread({{"_Glow", "_Missed"}, {"_Lost", "_Tint"}}),
                ElementsAre(AllOf(HasSubstr(".glsl: "), HasSubstr("float \"_Missed\"")),
                            AllOf(HasSubstr(".glsl: "), HasSubstr("vec4 \"_Lost\""))));
    // A float is not read as a vec4, nor the other way round.
    EXPECT_THAT(shader->Unread({{"_Tint"}, {"_Glow"}}), testing::SizeIs(2));
}

TEST_F(ShaderTest, CommentsLeaveTheLinesAndTheKeywordsAsTheyAre) {
    const std::shared_ptr<Shader> shader = Read(
        "/* one\n   two */ #ifdef _SHOWN\n#endif\n// #ifdef _HIDDEN\n/* #ifdef _ALSO_HIDDEN\n"
        "*/\n#if defined(_TOO) // and a note\n#endif\nvoid main() {}\n");
    EXPECT_THAT(shader->Keywords(), ElementsAreArray({"_SHOWN", "_TOO"}));
    EXPECT_THAT(Read("#if defined _BARE || defined ( _SPACED ) && !defined(VERTEX)\n#endif\n"
                     // What the engine and the compiler define is no material's to choose.
                     "#if defined(GL_ES) || defined FOG_MODE || defined(__VERSION__)\n#endif\n"
                     "#ifdef \\\n _CONTINUED\n#endif")
                    ->Keywords(),
                ElementsAreArray({"_BARE", "_CONTINUED", "_SPACED"}));
    // Each line where it was, for the compiler's messages, after the `#line` that numbers them
    // and another where its code may begin.
    EXPECT_EQ(std::ranges::count(shader->Source(), '\n'), 2 + 10);

    // Macros that double at each step stop the reading rather than stall it.
    std::string doubling = "#define M0 x\n";
    for (int i = 1; i <= 24; ++i) {
        doubling += fmt::format("#define M{} M{} M{}\n", i, i - 1, i - 1);
    }
    AddFile("Doubling.glsl", doubling + "M24\n");
    EXPECT_THAT([] { LoadAsset<Shader>("Doubling"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("Doubling.glsl: its macros make")));

    AddFile("Open.glsl", "uniform float _A;\n/* never closed\nuniform float _B;\n");
    EXPECT_THAT([] { LoadAsset<Shader>("Open"); },
                testing::ThrowsMessage<AssetError>(
                    HasSubstr("Open.glsl:2: the comment that begins here has no end")));
    // The engine gives the version; an author may write the same.
    EXPECT_THAT([&] { Read("// A note.\n#version 310 es\nvoid main() {}\n"); },
                testing::ThrowsMessage<AssetError>(testing::ContainsRegex(
                    ":2: the engine compiles every shader as `#version 300 es`")));
    EXPECT_NO_THROW(Read("#version 300 es\nvoid main() {}\n"));
    // Mistakes that the loader finds are named at their lines, whatever the line ends.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string lines = "uniform float _A; \\" + end + "    _B;" + end;
        EXPECT_THAT([&] { Read(lines + "/* never closed" + end + "float _C;"); },
                    testing::ThrowsMessage<AssetError>(
                        testing::ContainsRegex(":3: the comment that begins here has no end")));
        EXPECT_THAT([&] { Read(lines + end + "#include \"Missing\"" + end); },
                    testing::ThrowsMessage<AssetError>(testing::ContainsRegex(":4: #include: ")));
    }
}

} // namespace
} // namespace engine
