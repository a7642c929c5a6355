# Compiles `file` into `target`, as what the function `name` returns. `header` declares that as
# `std::span<const unsigned char> name()`.
function(glimtrail_embed target header name file)
    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    string(MAKE_C_IDENTIFIER "${name}" stem)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp")
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
#include "@header@"

std::span<const unsigned char> @name@() {
    static constexpr unsigned char Bytes[] = {@bytes@};
    return Bytes;
}
]])
    target_sources(${target} PRIVATE "${source}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endfunction()
