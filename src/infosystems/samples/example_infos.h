/*
 * Declares five info classes that carry one number each. Each passes itself to BaseInfo as the
 * type argument and so becomes its own registry key, which is why the five are listed and counted
 * apart. Two keep the number behind accessors and three expose it as a public field.
 */
#pragma once

#include "infosystems/base_info.h"

// Sample infos, for trying the framework out in a scene.
namespace Tarnwick::Common::InfoSystems::Example {

/// Takes two seconds to register.
class ExampleInfo1 : public BaseInfo<ExampleInfo1> {
    ENGINE_TYPE(ExampleInfo1, BaseInfo<ExampleInfo1>)

public:
    static void Describe(engine::TypeBuilder<ExampleInfo1>& type);

    int IntProperty() const { return _intProperty; }
    // A plain store that notifies no system; a system sees the new value when it next reads it.
    void SetIntProperty(int value) { _intProperty = value; }

private:
    engine::Task<> OnInfoEnable() override;

    int _intProperty = 0;
};

// Keeps the default enable step, which waits for nothing, so it registers without the delay of
// ExampleInfo1.
class ExampleInfo2 : public BaseInfo<ExampleInfo2> {
    ENGINE_TYPE(ExampleInfo2, BaseInfo<ExampleInfo2>)

public:
    static void Describe(engine::TypeBuilder<ExampleInfo2>& type);

    float FloatProperty() const { return _floatProperty; }
    void SetFloatProperty(float value) { _floatProperty = value; }

private:
    float _floatProperty = 0;
};

class ExampleInfo3 : public BaseInfo<ExampleInfo3> {
    ENGINE_TYPE(ExampleInfo3, BaseInfo<ExampleInfo3>)

public:
    static void Describe(engine::TypeBuilder<ExampleInfo3>& type);

    float floatProperty = 0;
};

class ExampleInfo4 : public BaseInfo<ExampleInfo4> {
    ENGINE_TYPE(ExampleInfo4, BaseInfo<ExampleInfo4>)

public:
    static void Describe(engine::TypeBuilder<ExampleInfo4>& type);

    int intProperty = 0;
};

class ExampleInfo5 : public BaseInfo<ExampleInfo5> {
    ENGINE_TYPE(ExampleInfo5, BaseInfo<ExampleInfo5>)

public:
    static void Describe(engine::TypeBuilder<ExampleInfo5>& type);

    int intProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
