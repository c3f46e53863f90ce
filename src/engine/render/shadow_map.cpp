/*
 * Sorts each frame's casters into still and moving by comparing them with the frame before, and
 * draws each group into its own depth layer. Update decides whether the still layer can stay,
 * redraws it if not, then copies it under the moving casters when there are any. Texture() follows
 * that outcome, so it should be asked for after Update. Ensure must come before Update, as it
 * makes the layers. Both may leave another framebuffer, viewport and depth state set.
 */
#include "engine/render/shadow_map.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gl.h"

namespace engine {

namespace {

// The order itself means nothing; it only has to be consistent for sorting and searching.
// Comparing raw bytes gives that for any matrix, and agrees with Same: two casters neither of
// which is less are the same.
bool Less(const ShadowMap::Caster& a, const ShadowMap::Caster& b) {
  if (a.meshVersion != b.meshVersion) return a.meshVersion < b.meshVersion;
  return std::memcmp(&a.model, &b.model, sizeof(Mat4)) < 0;
}

bool Same(const ShadowMap::Caster& a, const ShadowMap::Caster& b) {
  return a.meshVersion == b.meshVersion && std::memcmp(&a.model, &b.model, sizeof(Mat4)) == 0;
}

bool Holds(const std::vector<ShadowMap::Caster>& sorted, const ShadowMap::Caster& c) {
  return std::binary_search(sorted.begin(), sorted.end(), c, Less);
}

}  // namespace

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
  // Names of a context that is gone died with it.
  if (generation_ == gl::ContextGeneration())
    for (Layer* layer : {&still_, &moving_}) {
      if (layer->texture) glDeleteTextures(1, &layer->texture);
      if (layer->framebuffer) glDeleteFramebuffers(1, &layer->framebuffer);
    }
  still_ = moving_ = {};
  size_ = 0;
  Forget();
}

// lastCasters_ is kept, so after a change of view the casters that have not moved go straight into
// the new still layer.
void ShadowMap::Forget() {
  stillReady_ = movingCurrent_ = sampleMoving_ = false;
  stillCasters_.clear();
  movingDrawn_.clear();
  view_ = Mat4(0.0f);
}

void ShadowMap::MakeLayer(Layer& layer) {
  glGenTextures(1, &layer.texture);
  glBindTexture(GL_TEXTURE_2D, layer.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &layer.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
  // There is no colour attachment, so colour drawing and reading are switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

void ShadowMap::Ensure(int size) {
  size = std::max(size, 1);
  if (still_.texture && size == size_ && generation_ == gl::ContextGeneration()) return;
  Release();
  generation_ = gl::ContextGeneration();
  size_ = size;
  MakeLayer(still_);
  MakeLayer(moving_);
  // Until the first update the map is empty: nothing casts.
  Begin(still_, true);
}

uint32_t ShadowMap::Texture() const { return sampleMoving_ ? moving_.texture : still_.texture; }

void ShadowMap::Begin(const Layer& layer, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  // Depth writes must be on and the scissor off before the clear, since both limit what glClear
  // touches.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Update(const Mat4& lightViewProjection, const std::vector<Caster>& casters,
                       const DrawCasters& draw) {
  // Only this copy is sorted; the positions passed to `draw` refer to `casters` in the caller's
  // order.
  std::vector<Caster> sorted = casters;
  std::sort(sorted.begin(), sorted.end(), Less);
  if (lightViewProjection != view_) {
    // Forget also resets view_, so the new view is stored after it.
    Forget();
    view_ = lightViewProjection;
  }
  // The still layer stands while everything in it is still there, unmoved; and while what moves outweighs
  // what has come to rest since it was drawn (robots walking, not bottles that have fallen and lie still).
  std::vector<size_t> moving, resting;
  // Fails when a still caster has moved, changed its mesh or gone, since its old depth cannot be
  // taken out of the layer. Both lists must be sorted by Less.
  if (stillReady_)
    stillReady_ =
        std::includes(sorted.begin(), sorted.end(), stillCasters_.begin(), stillCasters_.end(), Less);
  if (stillReady_) {
    for (size_t i = 0; i < casters.size(); ++i)
      if (!Holds(stillCasters_, casters[i]))
        (Holds(lastCasters_, casters[i]) ? resting : moving).push_back(i);
    // With 3 resting and 5 moving the layer stays and all 8 are drawn over it; with 6 resting it
    // is redrawn. A first frame finds every caster moving; if nothing moves in the second, all are
    // resting against 0 moving, and the still layer takes them in.
    stillReady_ = resting.size() <= moving.size();
  }
  if (!stillReady_) {
    // Whatever is where it was a frame ago is taken as still.
    std::vector<size_t> still;
    moving.clear();
    stillCasters_.clear();
    for (size_t i = 0; i < casters.size(); ++i) {
      if (Holds(lastCasters_, casters[i])) {
        still.push_back(i);
        stillCasters_.push_back(casters[i]);
      } else {
        moving.push_back(i);
      }
    }
    std::sort(stillCasters_.begin(), stillCasters_.end(), Less);
    Begin(still_, true);
    draw(still);
    ++stillDraws_;
    stillReady_ = true;
    // The moving layer was copied from the old still layer, so it must be made again before it is
    // sampled.
    movingCurrent_ = false;
  } else {
    moving.insert(moving.end(), resting.begin(), resting.end());
    std::sort(moving.begin(), moving.end());  // the caller's order, which groups meshes for batching
  }
  // Replaced only after the sorting above has used the old list, and before the early returns, so
  // that the next frame compares with this one.
  lastCasters_ = std::move(sorted);

  sampleMoving_ = !moving.empty();
  if (!sampleMoving_) return;
  // Holds, for example, when a moving caster vanishes for a frame and returns in the same pose
  // while the still layer stands.
  const bool same = movingCurrent_ && moving.size() == movingDrawn_.size() &&
                    std::equal(moving.begin(), moving.end(), movingDrawn_.begin(),
                               [&](size_t i, const Caster& c) { return Same(casters[i], c); });
  if (same) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, moving_.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  // A depth blit needs matching formats and nearest filtering; MakeLayer gives both layers the
  // same format and size.
  glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Not cleared, so the copied depths stay and the depth test keeps the nearer of still and moving
  // casters.
  Begin(moving_, false);
  draw(moving);
  movingDrawn_.clear();
  for (size_t i : moving) movingDrawn_.push_back(casters[i]);
  movingCurrent_ = true;
}

}  // namespace engine
