/*
 * Takes a navigation agent over off-mesh links by hand, one step a frame. OnStart switches off the
 * agent's own crossing and starts Watch, which runs until the agent is gone. Watch fixes the two
 * ends of a link, calls Step until it returns false, then reports the link complete. The Curve
 * method takes its height from LinkHeightCurve.
 */
#include "game/enemies/off_mesh_link_mover.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace game {

float LinkHeightCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key at or past t closes the segment. With keys (0, 0), (0.5, 2) and (1, 0), t =
    // 0.25 gives 0 + 2 * 0.25 / 0.5 = 1.
    if (t <= keys[i].x) {
      const engine::Vec2 a = keys[i - 1], b = keys[i];
      return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
  }
  return keys.back().y;
}

void AgentLinkMoverDummy::OnStart() {
  engine::NavAgent* agent = GetComponent<engine::NavAgent>();
  if (!agent) {
    engine::LogError(
        "AgentLinkMoverDummy on \"{}\" has no NavAgent beside it: add the agent to the same object",
        GetObject().Name());
    return;
  }
  agent->autoTraverseOffMeshLink = false;
  agent_ = agent;
  StartRoutine(Watch());
}

engine::Vec3 AgentLinkMoverDummy::LinkEnd(const engine::NavAgent& agent) const {
  return agent.CurrentOffMeshLinkData().endPos + engine::kUp * agent.baseOffset;
}

engine::Routine AgentLinkMoverDummy::Watch() {
  for (;;) {
    engine::NavAgent* agent = agent_.Get();
    if (!agent) co_return;
    // A link that the agent crosses by itself has no ends to move between.
    if (agent->IsOnOffMeshLink() && agent->CurrentOffMeshLinkData().valid) {
      // One move, a step a frame, from where the agent stands to the link's end.
      const engine::Vec3 start = agent->NextPosition();
      const engine::Vec3 end = LinkEnd(*agent);
      float t = 0.0f;
      // The handle is read again after each wait, because the agent can be destroyed between
      // frames. Step runs before the wait, so Teleport completes the link in the same frame.
      while ((agent = agent_.Get()) && agent->IsOnOffMeshLink() && Step(*agent, start, end, t))
        co_await engine::NextFrame{};
      if (agent && agent->IsOnOffMeshLink()) agent->CompleteOffMeshLink();
    }
    co_await engine::NextFrame{};
  }
}

bool AgentLinkMoverDummy::Step(engine::NavAgent& agent, engine::Vec3 start, engine::Vec3 end,
                               float& t) const {
  const float dt = engine::Time::Delta();
  switch (m_Method) {
    case OffMeshLinkMoveMethod::Teleport:
      return false;
    case OffMeshLinkMoveMethod::NormalSpeed:
      if (glm::length(agent.NextPosition() - end) <= kArrivalTolerance) return false;
      agent.SetNextPosition(engine::MoveTowards(agent.NextPosition(), end, agent.speed * dt));
      return true;
    case OffMeshLinkMoveMethod::Parabola:
    case OffMeshLinkMoveMethod::Curve: {
      if (t >= 1.0f) return false;
      const bool parabola = m_Method == OffMeshLinkMoveMethod::Parabola;
      const float s = std::clamp(t, 0.0f, 1.0f);
      // Zero at both ends and highest half-way: with height 2, s = 0.5 raises 4 * 2 * 0.25 = 2 and
      // s = 0.25 raises 1.5.
      const float raise = parabola ? 4.0f * kParabolaHeight * (s - s * s) : m_Curve.Evaluate(s);
      agent.SetNextPosition(start + (end - start) * s + engine::kUp * raise);
      t += dt / (parabola ? kParabolaDuration : kCurveDuration);
      return true;
    }
  }
  return false;
}

}  // namespace game
