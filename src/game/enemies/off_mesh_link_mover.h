#pragma once
// AgentLinkMoverDummy: carries a dummy's navigation agent across off-mesh links (gaps, ledges, jumps
// between separate pieces of the mesh). The agent is told not to take links by itself; this component
// watches it every frame and, when it stands on a link, moves it from the start to the end in one of
// four ways, then tells the agent the link is done. The dummy's navigation plays the jump meanwhile.
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class NavAgent;
}

namespace game {

enum class OffMeshLinkMoveMethod { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };

// A height over normalized time 0..1, through keys joined by straight lines; an empty curve is 0.
struct LinkHeightCurve {
  std::vector<engine::Vec2> keys;  // (time, height), in rising time
  float Evaluate(float t) const;
};

class AgentLinkMoverDummy final : public engine::Component {
 public:
  static constexpr float kParabolaHeight = 2.0f;        // units above the straight line at mid-way
  static constexpr float kParabolaDuration = 0.5f;      // game seconds
  static constexpr float kCurveDuration = 0.8f;         // game seconds
  static constexpr float kArrivalTolerance = 0.00001f;  // a straight walk has arrived this close

  OffMeshLinkMoveMethod m_Method = OffMeshLinkMoveMethod::Parabola;
  LinkHeightCurve m_Curve;  // the raise of the Curve method

  void OnStart() override;

 private:
  engine::Routine Watch();
  // Moves the agent one frame along the link; false once the move is over. `t` is the arc's progress.
  bool Step(engine::NavAgent& agent, engine::Vec3 start, engine::Vec3 end, float& t) const;
  engine::Vec3 LinkEnd(const engine::NavAgent& agent) const;
  engine::Handle<engine::NavAgent> agent_;
};

}  // namespace game
