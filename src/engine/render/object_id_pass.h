#pragma once
// A picture of which thing each pixel shows: every screen camera's meshes drawn again, depth-tested and
// with the backs of one-sided surfaces left out as in the frame, each in the flat colour of an id that the
// caller gives its renderer. What a camera other than the main one draws over the world (the gun and hands
// in the viewer's own grip) carries `kHeldBit`. Only what may be in a view is drawn, a mesh's copies in one
// draw call.
//
//   ObjectIdPass pass;
//   IdPicture ids = pass.Draw([](const MeshRenderer& r) { return ThingId(r); });
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;

struct IdPicture {
  static constexpr uint32_t kNothing = 0;         // sky, or what no mesh covers
  static constexpr uint32_t kHeldBit = 1u << 23;  // set on what the viewer holds
  static constexpr uint32_t kIdMask = kHeldBit - 1;

  int width = 0, height = 0;
  std::vector<uint32_t> ids;  // rows from the bottom, like the screen's pixels

  bool Empty() const { return ids.empty(); }
  uint32_t At(int x, int y) const { return ids[size_t(y) * size_t(width) + size_t(x)]; }
};

class ObjectIdPass {
 public:
  // The id of a renderer's thing, at most IdPicture::kIdMask; kNothing leaves the renderer out.
  using ThingOf = std::function<uint32_t(const MeshRenderer&)>;

  ObjectIdPass();
  ~ObjectIdPass();
  ObjectIdPass(const ObjectIdPass&) = delete;
  ObjectIdPass& operator=(const ObjectIdPass&) = delete;

  // Draws the scene as the screen's cameras see it now, `scale` of the size of the current drawing
  // context on each side (less is cheaper), and gives it at the context's size. Empty without a context
  // or when the device cannot draw it (said once in the log).
  IdPicture Draw(const ThingOf& thingOf, float scale = 1.0f);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
