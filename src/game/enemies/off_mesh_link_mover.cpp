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
    if (agent->IsOnOffMeshLink()) {
      switch (m_Method) {
        case OffMeshLinkMoveMethod::Teleport:
          break;
        case OffMeshLinkMoveMethod::NormalSpeed:
          co_await NormalSpeed();
          break;
        case OffMeshLinkMoveMethod::Parabola:
          co_await Arc(kParabolaDuration, true);
          break;
        case OffMeshLinkMoveMethod::Curve:
          co_await Arc(kCurveDuration, false);
          break;
      }
      if (engine::NavAgent* a = agent_.Get(); a && a->IsOnOffMeshLink()) a->CompleteOffMeshLink();
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine AgentLinkMoverDummy::NormalSpeed() {
  for (;;) {
    engine::NavAgent* agent = agent_.Get();
    if (!agent || !agent->IsOnOffMeshLink()) co_return;
    const engine::Vec3 end = LinkEnd(*agent);
    if (glm::length(agent->NextPosition() - end) <= kArrivalTolerance) co_return;
    agent->SetNextPosition(
        engine::MoveTowards(agent->NextPosition(), end, agent->speed * engine::Time::Delta()));
    co_await engine::NextFrame{};
  }
}

engine::Routine AgentLinkMoverDummy::Arc(float duration, bool parabola) {
  engine::NavAgent* agent = agent_.Get();
  if (!agent || !agent->IsOnOffMeshLink()) co_return;
  const engine::Vec3 start = agent->NextPosition();
  const engine::Vec3 end = LinkEnd(*agent);
  float t = 0.0f;
  while (t < 1.0f) {
    agent = agent_.Get();
    if (!agent) co_return;
    const float s = std::clamp(t, 0.0f, 1.0f);
    const float raise = parabola ? 4.0f * kParabolaHeight * (s - s * s) : m_Curve.Evaluate(s);
    agent->SetNextPosition(start + (end - start) * s + engine::kUp * raise);
    t += engine::Time::Delta() / duration;
    co_await engine::NextFrame{};
  }
}

}  // namespace game
