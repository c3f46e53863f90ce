#pragma once
// The sounds of the physical range targets and props: wood clatter, clay and fruit bursts, ball bounces,
// farm animals, and the thuds, clangs and knocks of the surfaces, each registered under "SFX/".
namespace content::prefabs {

// Registers every clip; the prefabs load them by name.
void RegisterTargetSoundsA();

}  // namespace content::prefabs
