/*
 * Answers from one ScreenMetrics that RunScoped holds and that SetMetrics replaces whole.
 */
#include "engine/services/screen.h"

#include <stdexcept>

#include "engine/core/runtime.h"

namespace engine::Screen {

int Width() {
    return RunScoped<ScreenMetrics>().width;
}

int Height() {
    return RunScoped<ScreenMetrics>().height;
}

Vec2 Size() {
    const auto& metrics = RunScoped<ScreenMetrics>();
    return {metrics.width, metrics.height};
}

float Density() {
    return RunScoped<ScreenMetrics>().density;
}

Rect SafeArea() {
    // Worked out at each call, so without a set area it follows the current size.
    return RunScoped<ScreenMetrics>().safeArea.value_or(Rect::FromCorners(Vec2(0), Size()));
}

void SetMetrics(const ScreenMetrics& metrics) {
    // Tested before the assignment, so a refused call leaves the earlier metrics in place.
    if (metrics.width < 1 || metrics.height < 1) {
        throw std::invalid_argument("A screen must be at least one pixel wide and high");
    }
    RunScoped<ScreenMetrics>() = metrics;
}

} // namespace engine::Screen
