#pragma once
// The reward chest that stands in a boss or waves stage: a banded wooden box with a lid on its own body
// (flung when it opens), and inside it every pile a chest can show, each named as the chest's rules find
// it: cash piles of green bundles ("Object_Money_x500" holding "moneyStack_500_1".."_5"), gold stacks of
// bars ("Object_Gold_x4" holding "goldBar_x4_1".."_4"), the default pile and bar, and the three keycards.
// Everything inside starts hidden; the rules show the one pile the reward names.
namespace engine {
class Object;
}

namespace content::models {

// Builds the chest under `root`, facing -z (towards a player who looks along +z at it). `big` makes the
// big chest's box and lid ("box_big", "lid_big") beside the small ones ("box", "lid"); both are built,
// the rules show one pair.
void BuildLootChest(engine::Object& root);

}  // namespace content::models
