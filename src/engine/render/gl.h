#pragma once
// The OpenGL ES 3.0 entry points for the drawing module's own sources, and the context generation that
// lets GPU copies notice they were made in a context that no longer exists.
#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {
class GlContext;
}

namespace engine::gl {

// Bumped whenever a context is made current that differs from the last one; GPU objects made under an
// older generation are re-created instead of used.
uint64_t ContextGeneration();
void NoteContextCurrent(const GlContext* context);
// Called by a context as it is destroyed, so nothing deletes names in a context that is gone.
void NoteContextGone(const GlContext* context);

}  // namespace engine::gl
