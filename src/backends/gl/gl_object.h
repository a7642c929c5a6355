#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

namespace backends {

/// Owns one OpenGL object of a kind that is made and deleted by the list.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The GPU's side of engine objects that are owned through std::shared_ptr, made on first use.
template <class Source, class Counterpart>
class GlCache {
public:
    Counterpart& operator[](const Source& source) {
        Entry& entry = _entries[&source];
        // An expired entry was of another object at the same address.
        if (entry.source.expired()) {
            entry = {source.shared_from_this(), std::make_unique<Counterpart>(source)};
        }
        return *entry.counterpart;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& each) { return each.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> source;
        std::unique_ptr<Counterpart> counterpart;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace backends
