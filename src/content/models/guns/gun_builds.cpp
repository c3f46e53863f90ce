// The pieces of every gun but the usp. Each gun's table reads from the back of the gun to the muzzle;
// sizes are metres in the gun's own space (bore along +z, origin on the bore above the trigger).
#include "content/models/guns/gun_builds.h"

#include "engine/scene/object.h"
#include "game/guns/gun_model_tables.h"

namespace content::models {
namespace {

using F = Form;

// Shades painted into meshes whose material is a skin (a skin's colour multiplies them) or a level look.
constexpr Color kWood{0.78f, 0.5f, 0.3f};
// The mid shade for moulded parts, used for the m590's pump, the micro's grip, the m4's handguard
// and the cx9's whole body. Where the material is a skin the two multiply, so 0.55 under a skin
// channel of 0.5 ends at 0.275: raising this value brightens the polymer parts of several guns at
// once, while changing the skin touches just its own gun.
constexpr Color kPolymer{0.55f, 0.55f, 0.57f};
// About 0.07 lighter than kPolymer in red, which is what separates metal from plastic when both
// share one material. The m590 shows it: receiver, pump and stocks carry the look m590_frame, and
// the painted shade alone tells them apart, kSteel on the receiver against kPolymer on the pump
// and kWood on the first stock.
constexpr Color kSteel{0.62f, 0.63f, 0.66f};
// Used for the four shells standing on the m590's sidesaddle in variant 2. Its bytes are 125, 59
// and 51, so red is just over twice the other two channels and well below full brightness; a
// stronger red would break the rule given beside it.
constexpr Color kShellRed = Color::Hex(0x7d3b33);  // muted: a saturated red reads as a target
// The darkest shade defined here for an outer surface, kGlockPolymer being slightly lighter at
// 0.34. It goes on butt plates, the ribs of the m590's pump and some grips, where it must still
// differ from kPolymer beside it: 0.3 against 0.55 keeps the ribs readable on a pump of the same
// material.
constexpr Color kRubber{0.3f, 0.3f, 0.32f};
// Optics' glass, dark and cool: the targets are what is bright and saturated in the view.
constexpr Color kLensGlass{0.32f, 0.38f, 0.46f};

// ---- shapes several guns share ----
// A pistol grip under a long gun's receiver, where the right hand holds every gun.
constexpr Vec2 kGrip[] = {{-0.016f, -0.010f}, {-0.026f, -0.040f}, {-0.040f, -0.118f}, {-0.046f, -0.126f},
                          {-0.088f, -0.124f}, {-0.093f, -0.116f}, {-0.080f, -0.040f}, {-0.070f, -0.010f}};
// Outlines are pairs of (z, y), forward first and height second; the piece's own size gives the
// width across x. This one is a bent strip, not a filled area: it runs down the front and back
// along the outside, then returns 6 mm further in (0.026 to 0.020, -0.061 to -0.055), which leaves
// the finger opening empty. The rear stays open towards the grip. Guns move it by the piece's
// offset to meet their underside: the m590 lowers it 0.006, so its top at -0.026 lands on the
// receiver's lower edge at -0.032.
constexpr Vec2 kGuard[] = {{0.026f, -0.026f},  {0.027f, -0.050f},  {0.018f, -0.061f},
                           {-0.026f, -0.061f}, {-0.032f, -0.054f}, {-0.026f, -0.055f},
                           {0.014f, -0.055f},  {0.020f, -0.048f},  {0.020f, -0.026f}};
// Starts at the same height as kGuard, -0.026, so one height offset fits both: the cx9 lowers
// guard and trigger alike by 0.014. Give them different offsets and the trigger leaves the
// opening. The tip at -0.048 clears the guard's inner floor at -0.055 by 7 mm. Pieces usually push
// it 4 mm forward, which still leaves 11.5 mm between its front at 0.0085 and the guard's inner
// face at 0.020.
constexpr Vec2 kTrigger[] = {{0.002f, -0.026f},   {0.0045f, -0.034f},  {0.0035f, -0.042f},
                             {-0.002f, -0.048f},  {-0.0055f, -0.047f}, {-0.0012f, -0.040f},
                             {-0.0005f, -0.033f}, {-0.003f, -0.026f}};
// The straighter trigger of the later variants: its front edge moves just 1.5 mm forward over a
// drop of 21 mm. It keeps kTrigger's top height, so the same offsets work. On the m590 the curved
// trigger comes from kM590Each and is therefore built in variant 2 as well; the flat one there is
// 7 mm wide against 6 and sits 2 mm further forward, so its face at 0.0105 stands in front of the
// curved one at 0.0085.
constexpr Vec2 kFlatTrigger[] = {
    {0.003f, -0.026f}, {0.0045f, -0.047f}, {0.002f, -0.049f}, {-0.004f, -0.048f}, {-0.002f, -0.032f}};

// ============================== m590: pump shotgun ==============================
constexpr Vec2 kM590Receiver[] = {{-0.115f, -0.032f}, {0.125f, -0.032f}, {0.125f, 0.028f},
                                  {0.115f, 0.036f},   {-0.085f, 0.036f}, {-0.115f, 0.018f}};
// Wraps the magazine tube and stops just short of the barrel. The tube, centred at -0.014 with
// radius 0.0105, spans -0.0245 to -0.0035 and lies inside the outline; the barrel's underside is
// at 0.0015, half a millimetre above the top edge at 0.001. The three rubber ribs are centred on
// the lower edge at -0.041, between z 0.25 and 0.33, so moving that edge means moving them too.
constexpr Vec2 kM590Pump[] = {{0.19f, -0.030f}, {0.20f, -0.041f}, {0.39f, -0.041f},
                              {0.40f, -0.030f}, {0.40f, 0.001f},  {0.19f, 0.001f}};
// Begins at -0.112, 3 mm inside the receiver, whose rear is at -0.115, so no gap shows at the
// joint. The back ends at -0.46 because the butt pad in kM590Each, centred at -0.47 and 22 mm
// deep, starts at -0.459 and overlaps it by a millimetre. Variants 0 and 2 share this outline and
// differ in shade, wood or polymer; the pistol grip is a separate piece of the same object.
constexpr Vec2 kM590Stock[] = {{-0.112f, 0.030f}, {-0.112f, -0.030f}, {-0.14f, -0.036f}, {-0.45f, -0.106f},
                               {-0.46f, -0.100f}, {-0.46f, 0.012f},   {-0.45f, 0.020f},  {-0.20f, 0.026f}};
// The slimmer stock of variant 1: 36 mm tall at the receiver against 60 mm for kM590Stock,
// dropping to full depth only in the last 6 cm. It must keep the same ends, -0.112 and -0.46,
// since the receiver and the butt pad are built from rows common to the three variants. The
// outline is one closed loop, so it describes a solid shape without a cut-out.
constexpr Vec2 kM590Skeleton[] = {{-0.112f, 0.024f}, {-0.112f, -0.012f}, {-0.40f, -0.062f},
                                  {-0.44f, -0.100f}, {-0.46f, -0.100f},  {-0.46f, 0.014f}};
// clang-format off
constexpr Piece kM590Each[] = {
    {"Varaint#", "", F::Point},
    {"FRAME_var#", "Varaint#", F::Side, {0, 0, 0}, {0.036f, 0, 0}, "m590_frame", kSteel, kM590Receiver},
    {"FRAME_var#", "Varaint#", F::Box, {0.0185f, 0.008f, 0.02f}, {0.002f, 0.018f, 0.05f}, "", kDeep},
    {"FRAME_var#", "Varaint#", F::Box, {0, -0.032f, 0.03f}, {0.02f, 0.002f, 0.07f}, "", kDeep},
    {"FRAME_var#", "Varaint#", F::Box, {-0.0065f, 0.040f, -0.07f}, {0.005f, 0.010f, 0.008f}, ""},
    {"FRAME_var#", "Varaint#", F::Box, {0.0065f, 0.040f, -0.07f}, {0.005f, 0.010f, 0.008f}, ""},
    {"BARREL_var#", "Varaint#", F::Tube, {0, 0.012f, 0.125f}, {0.0105f, 0, 0.5f}, "m590_frame", kSteel},
    {"BARREL_var#", "Varaint#", F::Tube, {0, 0.012f, 0.624f}, {0.007f, 0, 0.002f}, "", kDeep},
    {"part_magazine_var#", "Varaint#", F::Tube, {0, -0.014f, 0.125f}, {0.0105f, 0, 0.43f}, "skin_M590"},
    {"part_magazine2_var#", "Varaint#", F::Tube, {0, -0.014f, 0.555f}, {0.0125f, 0, 0.025f}, "skin_M590"},
    {"part_magazine2_var#", "Varaint#", F::Box, {0, -0.001f, 0.545f}, {0.022f, 0.046f, 0.012f}, "", kRecess},
    {"PUMP_var#", "Varaint#", F::Side, {0, 0, 0}, {0.046f, 0, 0}, "m590_frame", kPolymer, kM590Pump},
    {"PUMP_var#", "Varaint#", F::Box, {0, -0.041f, 0.25f}, {0.040f, 0.003f, 0.006f}, "", kRubber},
    {"PUMP_var#", "Varaint#", F::Box, {0, -0.041f, 0.29f}, {0.040f, 0.003f, 0.006f}, "", kRubber},
    {"PUMP_var#", "Varaint#", F::Box, {0, -0.041f, 0.33f}, {0.040f, 0.003f, 0.006f}, "", kRubber},
    {"part_components_var#", "Varaint#", F::Side, {0, -0.006f, 0}, {0.012f, 0, 0}, "skin_M590", kSurface, kGuard},
    {"part_components_var#", "Varaint#", F::Side, {0, -0.006f, 0.004f}, {0.006f, 0, 0}, "", kSurface, kTrigger},
    {"part_components2_var#", "Varaint#", F::Box, {0, 0.0315f, 0.605f}, {0.004f, 0.017f, 0.008f}, "skin_M590"},
    {"part_components2_var#", "Varaint#", F::Box, {0, 0.038f, -0.03f}, {0.010f, 0.005f, 0.012f}, ""},
    {"part_butt_var#", "Varaint#", F::Box, {0, -0.044f, -0.47f}, {0.042f, 0.128f, 0.022f}, "skin_M590", kRubber},
    {"part_bullets", "", F::Round, {0.0f, -0.014f, 0.06f}, {0.0095f, 0, 0.06f}, "skin_Bullet"},
};
// clang-format on
// clang-format off
constexpr Piece kM590Var0[] = {
    {"STOCK_var0", "Varaint0", F::Side, {0, 0, 0}, {0.038f, 0, 0}, "m590_frame", kWood, kM590Stock},
    {"STOCK_var0", "Varaint0", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "", kWood, kGrip},
};
// clang-format on
// clang-format off
constexpr Piece kM590Var1[] = {
    {"STOCK_var1", "Varaint1", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "m590_frame", kPolymer, kM590Skeleton},
    {"STOCK_var1", "Varaint1", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "", kPolymer, kGrip},
    {"sight_var1", "Varaint1", F::Box, {0, 0.041f, -0.04f}, {0.024f, 0.010f, 0.05f}, "m590_optic"},
    {"sight_var1", "Varaint1", F::Tube, {0, 0.058f, -0.07f}, {0.015f, 0, 0.065f}, "m590_optic"},
    {"sight_var1", "Varaint1", F::Tube, {0, 0.058f, -0.006f}, {0.011f, 0, 0.002f}, "m590_lens"},
};
// clang-format on
// clang-format off
constexpr Piece kM590Var2[] = {
    {"STOCK_var2", "Varaint2", F::Side, {0, 0, 0}, {0.038f, 0, 0}, "m590_frame", kPolymer, kM590Stock},
    {"STOCK_var2", "Varaint2", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "", kPolymer, kGrip},
    {"heatshield_var2", "Varaint2", F::Box, {0, 0.029f, 0.35f}, {0.026f, 0.010f, 0.34f}, "skin_Martial", kRecess},
    {"part_components3_var2", "Varaint2", F::Side, {0, -0.006f, 0.006f}, {0.007f, 0, 0}, "skin_Trigger", kSurface, kFlatTrigger},
    {"sidesaddle_var2", "Varaint2", F::Box, {-0.021f, -0.004f, 0.02f}, {0.006f, 0.05f, 0.09f}, "skin_Martial"},
    {"sidesaddle_var2", "Varaint2", F::Tube, {-0.028f, -0.028f, -0.005f}, {0.009f, 0, 0.012f}, "", kShellRed, {}, {-90, 0, 0}},
    {"sidesaddle_var2", "Varaint2", F::Tube, {-0.028f, -0.028f, 0.015f}, {0.009f, 0, 0.012f}, "", kShellRed, {}, {-90, 0, 0}},
    {"sidesaddle_var2", "Varaint2", F::Tube, {-0.028f, -0.028f, 0.035f}, {0.009f, 0, 0.012f}, "", kShellRed, {}, {-90, 0, 0}},
    {"sidesaddle_var2", "Varaint2", F::Tube, {-0.028f, -0.028f, 0.055f}, {0.009f, 0, 0.012f}, "", kShellRed, {}, {-90, 0, 0}},
    {"sight_var2", "Varaint2", F::Box, {0, 0.041f, -0.04f}, {0.024f, 0.010f, 0.05f}, "m590_optic"},
    {"sight_var2", "Varaint2", F::Box, {0, 0.058f, -0.04f}, {0.028f, 0.026f, 0.045f}, "m590_optic"},
    {"sight_var2", "Varaint2", F::Box, {0, 0.058f, -0.016f}, {0.020f, 0.018f, 0.002f}, "m590_lens"},
};
// clang-format on
// clang-format off
constexpr LookRow kM590Palette[] = {
    {"m590_frame", Color(0.55f, 0.55f, 0.56f), 0.35f}, {"skin_M590", Color::Hex(0x2f3133), 0.35f},
    {"skin_Martial", Color::Hex(0x9b8456), 0.2f},      {"skin_Trigger", Color::Hex(0x202022), 0.3f},
    {"m590_optic", Color::Hex(0x25272b), 0.4f},        {"m590_lens", kLensGlass, 0.9f},
};
// clang-format on

// ============================== micro: machine pistol ==============================
constexpr Vec2 kMicroFrame[] = {
    {-0.12f, -0.028f}, {0.10f, -0.028f}, {0.10f, 0.030f}, {-0.10f, 0.030f}, {-0.12f, 0.014f}};
// The top edge at -0.028 is the frame's bottom edge, so the two outlines meet there. It is drawn
// twice: once 32 mm wide as GRIP, and again as variant_part6, 34 mm wide and shifted 4 mm down and
// 2 mm back, which gives a sleeve standing 1 mm proud on either side. Reshaping the grip reshapes
// the sleeve with it. The magazines run down through it, so their slope has to follow its own.
constexpr Vec2 kMicroGrip[] = {{-0.022f, -0.028f}, {-0.030f, -0.050f}, {-0.046f, -0.130f},
                               {-0.092f, -0.128f}, {-0.084f, -0.050f}, {-0.078f, -0.028f}};
// A parallelogram leaning back with the grip: front and rear edges both move 42 mm back over a
// drop of 212 mm, so the depth stays 28 mm. At the grip's foot, height -0.130, it spans about
// -0.060 to -0.088, inside the grip's -0.046 to -0.092. The remaining 110 mm show below. At 24 mm
// wide it also stays within the grip's 32 mm.
constexpr Vec2 kMicroMag[] = {{-0.040f, -0.028f}, {-0.068f, -0.028f}, {-0.110f, -0.240f}, {-0.082f, -0.240f}};
// Shares its top edge with kMicroMag, so it fits the same grip, and reaches 70 mm lower. The depth
// grows slightly, from 28 to 30 mm. Its lower end is tied to part_magazine2_var2, a base plate
// whose top is at -0.316 + 0.006 = -0.310 and which runs from -0.132 to -0.086, 8 mm past the
// outline on both ends; a change of length here has to move that plate.
constexpr Vec2 kMicroLongMag[] = {
    {-0.040f, -0.028f}, {-0.068f, -0.028f}, {-0.124f, -0.310f}, {-0.094f, -0.310f}};
// A shell around kMicroFrame: 48 mm wide against 42, and beyond the frame at the front, rear and
// bottom. The front face at 0.16 is where the short barrel ends (0.10 + 0.06) and where
// part_barrel1_var2 begins, so the three agree on that number. The upper edge at 0.030 equals the
// frame's, and the strip FRAME2_var2 rests on it from 0.030 to 0.036.
constexpr Vec2 kMicroShroud[] = {{-0.125f, -0.032f}, {0.15f, -0.032f}, {0.16f, -0.020f},
                                 {0.16f, 0.024f},    {0.15f, 0.030f},  {-0.112f, 0.030f}};
// clang-format off
constexpr Piece kMicroShared[] = {
    {"FRAME", "", F::Side, {0, 0, 0}, {0.042f, 0, 0}, "micro_frame", kSteel, kMicroFrame},
    {"FRAME", "", F::Box, {0.0215f, 0.008f, 0.0f}, {0.002f, 0.016f, 0.05f}, "", kDeep},
    {"GRIP", "", F::Side, {0, 0, 0}, {0.032f, 0, 0}, "micro_frame", kPolymer, kMicroGrip},
    {"Magazine", "", F::Point},
    {"part_magazine", "Magazine", F::Side, {0, 0, 0}, {0.024f, 0, 0}, "Skin", kSurface, kMicroMag},
    {"part_bullets", "Magazine", F::Round, {0.0f, -0.020f, -0.068f}, {0.0046f, 0, 0.027f}, "skin_Bullet"},
    {"part_barrel", "", F::Tube, {0, 0.004f, 0.10f}, {0.008f, 0, 0.06f}, "Skin"},
    {"part_barrel", "", F::Tube, {0, 0.004f, 0.098f}, {0.014f, 0, 0.012f}, ""},
    {"part_trigger", "", F::Side, {0, 0, 0.004f}, {0.006f, 0, 0}, "Skin", kSurface, kTrigger},
    {"part_components1", "", F::Side, {0, 0, 0}, {0.012f, 0, 0}, "Skin", kSurface, kGuard},
    {"ChargingKnob", "", F::Point},
    {"part_components2", "ChargingKnob", F::Box, {0, 0.036f, 0.02f}, {0.012f, 0.012f, 0.016f}, "Skin"},
    {"part_components3", "", F::Box, {0, -0.06f, -0.088f}, {0.020f, 0.05f, 0.008f}, "Skin"},
    {"part_components4", "", F::Box, {-0.022f, -0.018f, -0.05f}, {0.003f, 0.008f, 0.014f}, "Skin"},
    {"variant_part1", "", F::Box, {-0.006f, 0.036f, 0.085f}, {0.004f, 0.012f, 0.006f}, "micro_frame", kSteel},
    {"variant_part1", "", F::Box, {0.006f, 0.036f, 0.085f}, {0.004f, 0.012f, 0.006f}, ""},
    {"variant_part1", "", F::Box, {0, 0.034f, 0.085f}, {0.003f, 0.012f, 0.004f}, ""},
    {"variant_part2", "", F::Box, {-0.006f, 0.036f, -0.09f}, {0.005f, 0.010f, 0.008f}, "micro_frame", kSteel},
    {"variant_part2", "", F::Box, {0.006f, 0.036f, -0.09f}, {0.005f, 0.010f, 0.008f}, ""},
    {"variant_part3", "", F::Box, {0, 0.031f, -0.02f}, {0.030f, 0.003f, 0.12f}, "micro_frame", kRecess},
    {"variant_part4", "", F::Box, {-0.024f, 0.0f, 0.08f}, {0.004f, 0.012f, 0.012f}, "micro_frame", kSteel},
    {"variant_part5", "", F::Box, {0, 0.0f, -0.121f}, {0.040f, 0.036f, 0.006f}, "micro_frame", kRecess},
    {"variant_part6", "", F::Side, {0, -0.004f, -0.002f}, {0.034f, 0, 0}, "micro_frame", kRubber, kMicroGrip},
    {"variant_part7", "", F::Box, {0, -0.036f, 0.06f}, {0.046f, 0.018f, 0.08f}, "micro_frame", kPolymer},
    {"variant_part8", "", F::Box, {0, -0.02f, -0.125f}, {0.030f, 0.014f, 0.012f}, "micro_frame", kSteel},
    {"variant_part9", "", F::Tube, {0, 0.004f, 0.158f}, {0.0095f, 0, 0.006f}, "micro_frame", kSteel},
    {"sight_eotech", "", F::Box, {0, 0.038f, -0.01f}, {0.030f, 0.010f, 0.055f}, "micro_optic"},
    {"sight_eotech", "", F::Box, {-0.013f, 0.056f, -0.01f}, {0.004f, 0.028f, 0.05f}, "micro_optic"},
    {"sight_eotech", "", F::Box, {0.013f, 0.056f, -0.01f}, {0.004f, 0.028f, 0.05f}, "micro_optic"},
    {"sight_eotech", "", F::Box, {0, 0.071f, -0.01f}, {0.030f, 0.004f, 0.05f}, "micro_optic"},
    {"sight_eotech", "", F::Box, {0, 0.056f, 0.012f}, {0.022f, 0.026f, 0.001f}, "micro_lens"},
    {"stock1", "", F::Point},
    {"STOCK_var1", "stock1", F::Box, {0, 0.012f, -0.25f}, {0.006f, 0.006f, 0.26f}, "micro_frame", kSteel},
    {"STOCK_var1", "stock1", F::Box, {0, -0.040f, -0.25f}, {0.006f, 0.006f, 0.26f}, "", kSteel},
    {"STOCK_var1", "stock1", F::Box, {0, -0.014f, -0.385f}, {0.036f, 0.08f, 0.012f}, "", kRubber},
    {"brake1", "", F::Tube, {0, 0.004f, 0.158f}, {0.012f, 0, 0.045f}, "micro_frame", kSteel},
    {"brake1", "", F::Box, {0, 0.016f, 0.18f}, {0.008f, 0.002f, 0.02f}, "", kDeep},
    {"light1", "", F::Tube, {0, -0.058f, 0.03f}, {0.012f, 0, 0.07f}, "micro_optic"},
    {"light1", "", F::Tube, {0, -0.058f, 0.1f}, {0.010f, 0, 0.002f}, "micro_light"},
    {"foregrip1", "", F::Box, {0, -0.08f, 0.06f}, {0.022f, 0.07f, 0.026f}, "micro_optic"},
    {"variant2", "", F::Point},
    {"FRAME_var2", "variant2", F::Side, {0, 0, 0}, {0.048f, 0, 0}, "micro_frame", kPolymer, kMicroShroud},
    {"FRAME2_var2", "variant2", F::Box, {0, 0.033f, 0.0f}, {0.022f, 0.006f, 0.22f}, "micro_frame", kRecess},
    {"FRAME2_var2", "variant2", F::Box, {0, 0.039f, -0.09f}, {0.016f, 0.008f, 0.01f}, ""},
    {"FRAME2_var2", "variant2", F::Box, {0, 0.037f, 0.14f}, {0.004f, 0.012f, 0.008f}, ""},
    {"part_barrel1_var2", "variant2", F::Tube, {0, 0.004f, 0.16f}, {0.015f, 0, 0.09f}, "Skin_Barrel_Var2"},
    {"part_barrel2_var2", "variant2", F::Cone, {0, 0.004f, 0.25f}, {0.015f, 0.010f, 0.03f}, "Skin_Barrel_Var2"},
    {"part_trigger1_var2", "variant2", F::Side, {0, 0, 0.006f}, {0.007f, 0, 0}, "Skin", kSurface, kFlatTrigger},
    {"part_trigger2_var2", "variant2", F::Side, {0, -0.002f, 0}, {0.014f, 0, 0}, "Skin", kSurface, kGuard},
    {"Magazine2", "variant2", F::Point},
    {"part_magazine1_var2", "Magazine2", F::Side, {0, 0, 0}, {0.026f, 0, 0}, "Skin_Var2", kSurface, kMicroLongMag},
    {"part_magazine2_var2", "Magazine2", F::Box, {0, -0.316f, -0.109f}, {0.034f, 0.012f, 0.046f}, "Skin_Var2"},
    {"STOCK_var2", "variant2", F::Tube, {0, -0.004f, -0.33f}, {0.012f, 0, 0.21f}, "micro_frame", kSteel},
    {"STOCK2_var2", "variant2", F::Box, {0, -0.03f, -0.30f}, {0.036f, 0.075f, 0.11f}, "micro_frame", kPolymer},
    {"part_components1_var2", "variant2", F::Box, {0, -0.036f, 0.09f}, {0.05f, 0.012f, 0.12f}, "Skin_Var2"},
    {"part_components2_var2", "variant2", F::Box, {-0.026f, 0.012f, 0.02f}, {0.006f, 0.008f, 0.03f}, "Skin_Var2"},
    {"part_components3_var2", "variant2", F::Tube, {0, 0.004f, 0.245f}, {0.017f, 0, 0.008f}, "Skin_Var2"},
    {"part_components1b_var2", "variant2", F::Box, {0.025f, 0.0f, 0.12f}, {0.004f, 0.02f, 0.05f}, "Skin_Var2"},
    {"part_components2b_var2", "variant2", F::Box, {-0.025f, 0.0f, 0.12f}, {0.004f, 0.02f, 0.05f}, "Skin_Var2"},
    {"part_components3b_var2", "variant2", F::Box, {0, -0.046f, -0.21f}, {0.02f, 0.01f, 0.02f}, "Skin_Var2"},
};
// clang-format on
// clang-format off
constexpr LookRow kMicroPalette[] = {
    {"micro_frame", Color(0.5f, 0.5f, 0.52f), 0.35f}, {"Skin", Color::Hex(0x303236), 0.35f},
    {"Skin_Var2", Color::Hex(0x5b6b3a), 0.25f},       {"Skin_Barrel_Var2", Color::Hex(0x3b3f45), 0.5f},
    {"micro_optic", Color::Hex(0x26282c), 0.4f},      {"micro_lens", kLensGlass, 0.9f},
    {"micro_light", Color(1.0f, 0.95f, 0.8f), 0.9f},
};
// clang-format on

// ============================== hunter: bolt rifle ==============================
constexpr Vec2 kHunterStock[] = {
    {0.40f, -0.008f},   {0.40f, -0.032f},   {0.10f, -0.046f},  {0.03f, -0.046f},  {-0.016f, -0.040f},
    {-0.038f, -0.122f}, {-0.090f, -0.122f}, {-0.098f, -0.05f}, {-0.44f, -0.112f}, {-0.45f, -0.106f},
    {-0.45f, 0.018f},   {-0.44f, 0.028f},   {-0.13f, 0.018f},  {-0.10f, -0.008f}};
// clang-format off
constexpr Piece kHunterEach[] = {
    {"Variant#", "", F::Point},
    {"skin_Stock_var#", "Variant#", F::Side, {0, 0, 0}, {0.042f, 0, 0}, "hunter_stock", kWood, kHunterStock},
    {"part_butt_var#", "Variant#", F::Box, {0, -0.044f, -0.462f}, {0.044f, 0.132f, 0.022f}, "skin_Hunter", kRubber},
    {"part_barrel_var#", "Variant#", F::Tube, {0, 0.004f, 0.12f}, {0.009f, 0, 0.56f}, "skin_Hunter"},
    {"part_barrel_var#", "Variant#", F::Tube, {0, 0.004f, 0.679f}, {0.005f, 0, 0.002f}, "", kDeep},
    {"part_components1_var#", "Variant#", F::Tube, {0, 0.004f, -0.11f}, {0.016f, 0, 0.23f}, "skin_Hunter"},
    {"part_components1_var#", "Variant#", F::Box, {0.0155f, 0.010f, 0.0f}, {0.002f, 0.012f, 0.05f}, "", kDeep},
    {"part_components1_var#", "Variant#", F::Side, {0, -0.012f, 0.01f}, {0.011f, 0, 0}, "", kSurface, kGuard},
    {"part_components1_var#", "Variant#", F::Side, {0, -0.012f, 0.012f}, {0.006f, 0, 0}, "", kSurface, kTrigger},
    {"Bolt#", "Variant#", F::Point, {0, 0.004f, -0.06f}},
    {"part_components2_var#", "Bolt#", F::Tube, {0, 0.004f, -0.15f}, {0.0105f, 0, 0.05f}, "skin_Hunter"},
    {"part_components2_var#", "Bolt#", F::Box, {0.03f, 0.004f, -0.07f}, {0.045f, 0.006f, 0.008f}, ""},
    {"part_components2_var#", "Bolt#", F::Box, {0.055f, 0.0f, -0.072f}, {0.014f, 0.014f, 0.014f}, ""},
    {"Magazine#", "Variant#", F::Point},
    {"part_magazine_var#", "Magazine#", F::Box, {0, -0.05f, 0.035f}, {0.026f, 0.03f, 0.075f}, "skin_Hunter"},
    {"skin_Scope_var#", "Variant#", F::Tube, {0, 0.048f, -0.12f}, {0.0125f, 0, 0.26f}, "hunter_scope"},
    {"skin_Scope_var#", "Variant#", F::Cone, {0, 0.048f, 0.10f}, {0.0125f, 0.021f, 0.05f}, ""},
    {"skin_Scope_var#", "Variant#", F::Tube, {0, 0.048f, 0.15f}, {0.021f, 0, 0.03f}, ""},
    {"skin_Scope_var#", "Variant#", F::Cone, {0, 0.048f, -0.15f}, {0.017f, 0.0125f, 0.035f}, ""},
    {"skin_Scope_var#", "Variant#", F::Box, {0, 0.064f, -0.02f}, {0.012f, 0.012f, 0.014f}, ""},
    {"skin_Scope_var#", "Variant#", F::Box, {0.016f, 0.048f, -0.02f}, {0.012f, 0.012f, 0.014f}, ""},
    {"skin_Scope_var#", "Variant#", F::Box, {0, 0.030f, -0.07f}, {0.02f, 0.026f, 0.012f}, "", kRecess},
    {"skin_Scope_var#", "Variant#", F::Box, {0, 0.030f, 0.05f}, {0.02f, 0.026f, 0.012f}, "", kRecess},
    {"skin_Scope_var#", "Variant#", F::Tube, {0, 0.048f, 0.18f}, {0.018f, 0, 0.001f}, "hunter_lens"},
    {"reticle#", "", F::Box, {0, 0.048f, -0.145f}, {0.02f, 0.0006f, 0.0005f}, "hunter_reticle"},
    {"reticle#", "", F::Box, {0, 0.048f, -0.145f}, {0.0006f, 0.02f, 0.0005f}, ""},
    {"part_bullets", "", F::Round, {0, -0.045f, 0.0f}, {0.006f, 0, 0.07f}, "skin_Bullet"},
};
// clang-format on
// clang-format off
constexpr Piece kHunterVar1[] = {
    {"part_components3_var1", "Variant1", F::Tube, {0, 0.004f, 0.30f}, {0.0115f, 0, 0.38f}, "skin_Action1"},
    {"part_components4_var1", "Variant1", F::Cone, {0, 0.004f, 0.68f}, {0.011f, 0.014f, 0.04f}, "skin_Action1"},
    {"part_components5_var1", "Variant1", F::Box, {0, 0.028f, -0.30f}, {0.03f, 0.012f, 0.12f}, "skin_Stock1"},
    {"part_components6_var1", "Variant1", F::Box, {0, -0.09f, 0.33f}, {0.010f, 0.012f, 0.02f}, "skin_Stock1"},
};
// clang-format on
// clang-format off
constexpr Piece kHunterVar2[] = {
    {"part_components3_var2", "Variant2", F::Tube, {0, 0.004f, 0.68f}, {0.020f, 0, 0.14f}, "skin_Action1"},
    {"part_components4_var2", "Variant2", F::Box, {0, 0.034f, -0.30f}, {0.028f, 0.016f, 0.14f}, "skin_Stock2"},
    {"part_components5_var2", "Variant2", F::Box, {0, -0.09f, 0.36f}, {0.014f, 0.016f, 0.02f}, "skin_Stock2"},
    {"part_components6_var2", "Variant2", F::Box, {-0.03f, -0.16f, 0.37f}, {0.008f, 0.13f, 0.008f}, "skin_Stock2", kSurface, {}, {0, 0, -12}},
    {"part_components7_var2", "Variant2", F::Box, {0.03f, -0.16f, 0.37f}, {0.008f, 0.13f, 0.008f}, "skin_Stock2", kSurface, {}, {0, 0, 12}},
    {"part_components8_var2", "Variant2", F::Box, {0, -0.10f, -0.36f}, {0.012f, 0.012f, 0.02f}, "skin_Stock2"},
    {"part_butt2_var2", "Variant2", F::Box, {0, -0.044f, -0.478f}, {0.040f, 0.12f, 0.012f}, "skin_Stock2"},
    {"sunshade_var2", "Variant2", F::Tube, {0, 0.048f, 0.18f}, {0.023f, 0, 0.06f}, "hunter_scope"},
};
// clang-format on
// clang-format off
constexpr LookRow kHunterPalette[] = {
    {"hunter_stock", Color(0.62f, 0.6f, 0.58f), 0.2f}, {"hunter_scope", Color::Hex(0x2a2c30), 0.5f},
    {"skin_Hunter", Color::Hex(0x33363b), 0.45f},      {"skin_Barrel1", Color::Hex(0x55585e), 0.6f},
    {"skin_Barrel2", Color::Hex(0x1f2226), 0.4f},      {"skin_Mag1", Color::Hex(0x3a3d42), 0.4f},
    {"skin_Mag2", Color::Hex(0x6b5a3c), 0.3f},         {"skin_Stock1", Color::Hex(0x4a5a34), 0.2f},
    {"skin_Stock2", Color::Hex(0x8c7650), 0.2f},       {"skin_Action1", Color::Hex(0x474b52), 0.6f},
    {"hunter_lens", kLensGlass, 0.9f}, {"hunter_reticle", Color::Hex(0x111111), 0.0f},
};
// clang-format on

// ============================== glock: polymer pistol ==============================
// A bright steel slide over a dark polymer frame: beside the usp, which is dark all over, the glock reads
// as another pistol from the hip.
constexpr Color kGlockPolymer{0.34f, 0.34f, 0.36f};
constexpr Vec2 kGlockSlide[] = {{-0.094f, -0.010f}, {0.090f, -0.010f}, {0.094f, -0.005f}, {0.094f, 0.021f},
                                {0.091f, 0.026f},   {-0.091f, 0.026f}, {-0.094f, 0.021f}};
// One outline for the rail section and the grip, running from the front end down and round the
// grip to the tang. The tang at -0.100 reaches 6 mm behind the slide. The trigger guard is not
// part of it but a second, thinner piece from kGuard, whose top at -0.026 is sunk 4 mm into the
// underside at -0.030. The step between -0.070 and -0.090 is the swell on the front of the grip.
constexpr Vec2 kGlockFrame[] = {
    {0.088f, -0.009f},  {0.088f, -0.030f},  {-0.020f, -0.030f}, {-0.030f, -0.040f}, {-0.040f, -0.070f},
    {-0.036f, -0.090f}, {-0.044f, -0.124f}, {-0.050f, -0.130f}, {-0.092f, -0.128f}, {-0.096f, -0.120f},
    {-0.086f, -0.040f}, {-0.100f, -0.018f}, {-0.097f, -0.009f}};
// Made to end level with the grip: its foot at -0.128 lies at the frame's lower edge, which slopes
// from -0.130 in front to -0.128 behind. Nothing of it shows below the gun. The 21 mm width keeps
// it inside the 28 mm frame.
constexpr Vec2 kGlockMag[] = {{-0.040f, -0.012f}, {-0.086f, -0.012f}, {-0.094f, -0.128f}, {-0.046f, -0.128f}};
// Keeps the top edge of kGlockMag and goes down to -0.160, so about 30 mm show under the grip.
// variant1_mag hangs from the same Magazine object as the short one and is 22 mm wide against 21,
// half a millimetre more on either side, so their side faces do not coincide. The second model
// uses it again at 23 mm under its own Magazine2.
constexpr Vec2 kGlockLongMag[] = {
    {-0.040f, -0.012f}, {-0.086f, -0.012f}, {-0.100f, -0.160f}, {-0.052f, -0.160f}};
// clang-format off
constexpr Piece kGlockShared[] = {
    {"Variant1", "", F::Point},
    {"SlideCarrier", "Variant1", F::Point},
    {"skin_Slide", "SlideCarrier", F::Side, {0, 0, 0}, {0.028f, 0, 0}, "glock_slide", kSteel, kGlockSlide},
    {"skin_Slide", "SlideCarrier", F::Box, {0.0145f, 0.016f, 0.012f}, {0.002f, 0.012f, 0.03f}, "", kDeep},
    {"skin_Slide", "SlideCarrier", F::Box, {0.0142f, 0.009f, -0.08f}, {0.002f, 0.02f, 0.022f}, "", kRecess},
    {"skin_Slide", "SlideCarrier", F::Box, {-0.0142f, 0.009f, -0.08f}, {0.002f, 0.02f, 0.022f}, "", kRecess},
    {"part_components1", "SlideCarrier", F::Box, {-0.006f, 0.030f, -0.084f}, {0.006f, 0.008f, 0.008f}, "skin_Glock"},
    {"part_components1", "SlideCarrier", F::Box, {0.006f, 0.030f, -0.084f}, {0.006f, 0.008f, 0.008f}, ""},
    {"part_components1", "SlideCarrier", F::Box, {0, 0.0305f, 0.084f}, {0.004f, 0.009f, 0.008f}, ""},
    {"variant1_sight", "SlideCarrier", F::Box, {0, 0.032f, -0.05f}, {0.024f, 0.008f, 0.04f}, "glock_optic"},
    {"variant1_sight", "SlideCarrier", F::Box, {-0.011f, 0.045f, -0.05f}, {0.004f, 0.024f, 0.03f}, ""},
    {"variant1_sight", "SlideCarrier", F::Box, {0.011f, 0.045f, -0.05f}, {0.004f, 0.024f, 0.03f}, ""},
    {"variant1_sight", "SlideCarrier", F::Box, {0, 0.056f, -0.05f}, {0.026f, 0.004f, 0.03f}, ""},
    {"variant1_sight", "SlideCarrier", F::Box, {0, 0.045f, -0.036f}, {0.018f, 0.018f, 0.001f}, "glock_lens"},
    {"skin_Frame", "Variant1", F::Side, {0, 0, 0}, {0.028f, 0, 0}, "glock_frame", kGlockPolymer, kGlockFrame},
    {"skin_Frame", "Variant1", F::Side, {0, 0, 0}, {0.010f, 0, 0}, "", kGlockPolymer, kGuard},
    {"part_barrel", "Variant1", F::Tube, {0, 0, 0.04f}, {0.0066f, 0, 0.056f}, "skin_Glock"},
    {"part_barrel", "Variant1", F::Box, {0, 0.018f, 0.012f}, {0.012f, 0.010f, 0.03f}, ""},
    {"part_components2", "Variant1", F::Box, {-0.0148f, -0.014f, 0.02f}, {0.003f, 0.006f, 0.03f}, "skin_Glock"},
    {"part_trigger", "", F::Side, {0, 0, 0.004f}, {0.006f, 0, 0}, "skin_Glock", kSurface, kTrigger},
    {"variant1_trigger", "", F::Side, {0, 0, 0.004f}, {0.007f, 0, 0}, "skin_Trigger_Var1", kSurface, kFlatTrigger},
    {"variant1_light", "", F::Box, {0, -0.042f, 0.06f}, {0.028f, 0.022f, 0.05f}, "glock_optic"},
    {"variant1_light", "", F::Box, {0, -0.042f, 0.086f}, {0.02f, 0.016f, 0.002f}, "glock_light"},
    {"Magazine", "", F::Point},
    {"part_magazine", "Magazine", F::Side, {0, 0, 0}, {0.021f, 0, 0}, "skin_Glock", kRecess, kGlockMag},
    {"variant1_mag", "Magazine", F::Side, {0, 0, 0}, {0.022f, 0, 0}, "skin_Glock", kRecess, kGlockLongMag},
    {"part_bullets", "Magazine", F::Round, {0, -0.006f, -0.076f}, {0.0046f, 0, 0.027f}, "skin_Bullets"},
    {"Variant2", "", F::Point},
    {"SlideCarrier2", "Variant2", F::Point},
    {"skin_Slide_var2", "SlideCarrier2", F::Side, {0, 0, 0}, {0.029f, 0, 0}, "glock_slide", kSteel, kGlockSlide},
    {"skin_Slide_var2", "SlideCarrier2", F::Box, {0, 0.026f, 0.04f}, {0.012f, 0.002f, 0.05f}, "", kDeep},
    {"skin_Slide_var2", "SlideCarrier2", F::Box, {0.0148f, 0.012f, 0.045f}, {0.002f, 0.012f, 0.04f}, "", kDeep},
    {"skin_Slide_var2", "SlideCarrier2", F::Box, {-0.0148f, 0.012f, 0.045f}, {0.002f, 0.012f, 0.04f}, "", kDeep},
    {"part_components1_var2", "SlideCarrier2", F::Box, {0, 0.032f, -0.05f}, {0.024f, 0.008f, 0.04f}, "skin_Glock_Var2_Frame"},
    {"part_components1_var2", "SlideCarrier2", F::Box, {0, 0.045f, -0.05f}, {0.026f, 0.024f, 0.03f}, ""},
    {"part_components1_var2", "SlideCarrier2", F::Box, {0, 0.045f, -0.034f}, {0.018f, 0.018f, 0.001f}, "glock_lens"},
    {"skin_Frame_var2", "Variant2", F::Side, {0, 0, 0}, {0.029f, 0, 0}, "glock_frame", kGlockPolymer, kGlockFrame},
    {"skin_Frame_var2", "Variant2", F::Box, {0, -0.02f, -0.105f}, {0.026f, 0.010f, 0.02f}, "", kGlockPolymer},
    {"part_trigger_var2", "Variant2", F::Side, {0, 0, 0}, {0.011f, 0, 0}, "skin_Glock_Var2_Frame", kSurface, kGuard},
    {"part_barrel_var2", "Variant2", F::Tube, {0, 0, 0.04f}, {0.0068f, 0, 0.06f}, "skin_Glock_Var2_Barrel"},
    {"part_barrel2_var2", "Variant2", F::Tube, {0, 0, 0.096f}, {0.011f, 0, 0.036f}, "skin_Glock_Var2_Thread"},
    {"part_barrel2_var2", "Variant2", F::Box, {0, 0.011f, 0.112f}, {0.006f, 0.002f, 0.022f}, "", kDeep},
    {"Magazine2", "Variant2", F::Point},
    {"part_magazine_var2", "Magazine2", F::Side, {0, 0, 0}, {0.023f, 0, 0}, "skin_Glock_Var2_Mag", kSurface, kGlockLongMag},
    {"part_components2_var2", "Variant2", F::Box, {-0.0148f, -0.014f, 0.02f}, {0.003f, 0.006f, 0.03f}, "skin_Glock_Var2_Frame"},
    {"part_components3_var2", "Variant2", F::Box, {-0.0148f, -0.036f, -0.03f}, {0.003f, 0.008f, 0.008f}, "skin_Glock_Var2_Frame"},
};
// clang-format on
// clang-format off
constexpr LookRow kGlockPalette[] = {
    {"glock_slide", Color(0.5f, 0.5f, 0.52f), 0.4f},
    {"glock_frame", Color(0.42f, 0.42f, 0.44f), 0.15f},
    {"skin_Glock", Color::Hex(0x2b2d31), 0.3f},
    {"skin_Trigger_Var1", Color::Hex(0x8a4a40), 0.3f},
    {"skin_Glock_Var2_Frame", Color::Hex(0x8a7350), 0.2f},
    {"skin_Glock_Var2_Barrel", Color::Hex(0x8c7a58), 0.8f},
    {"skin_Glock_Var2_Thread", Color::Hex(0x2a2a2e), 0.5f},
    {"skin_Glock_Var2_Mag", Color::Hex(0x8a7350), 0.2f},
    {"skin_Bullets", Color(1.0f, 1.0f, 1.0f), 0.5f},
    {"glock_optic", Color::Hex(0x232428), 0.4f},
    {"glock_lens", kLensGlass, 0.9f},
    {"glock_light", Color(1.0f, 0.95f, 0.8f), 0.9f},
};
// clang-format on

// ============================== m4: carbine ==============================
constexpr Vec2 kM4Lower[] = {{-0.10f, -0.008f}, {0.075f, -0.008f}, {0.075f, -0.030f},  {0.062f, -0.040f},
                             {0.018f, -0.040f}, {0.012f, -0.030f}, {-0.030f, -0.030f}, {-0.10f, -0.022f}};
// Rests on kM4Lower along the shared height -0.008, so the two edges must change together. Three
// other parts depend on its ends: the handguards begin at its front, 0.13; the buffer tube ends at
// its rear, since -0.36 + 0.26 = -0.10; and the carry handle stands on its top at 0.022. In both
// models it is 1 mm narrower than the lower half, which leaves a small step along the join.
constexpr Vec2 kM4Upper[] = {
    {-0.10f, -0.008f}, {0.13f, -0.008f}, {0.13f, 0.022f}, {-0.08f, 0.022f}, {-0.10f, 0.012f}};
// Curved forward by giving front and rear edge one extra point each. The top at -0.030 sits 10 mm
// up inside the magazine well, whose rim is at -0.040, so no gap opens there. The foot runs from
// 0.056 to 0.100, centre 0.078, and the two base pieces of the second model, skin_mag_2 and
// part_magazine_var2, are centred on that same 0.078; they hang from Magazine as well and follow
// it.
constexpr Vec2 kM4Mag[] = {{0.070f, -0.030f}, {0.022f, -0.030f}, {0.040f, -0.150f},
                           {0.056f, -0.190f}, {0.100f, -0.182f}, {0.084f, -0.140f}};
// Stands on the upper receiver at 0.022 and rises to 0.058, with a taller post at the rear up to
// 0.068. The build's rear sight point, height 0.065 at z -0.08, falls inside that post, 3 mm under
// its top. The main part stays 7 mm below that height, so it does not cross the line to the front
// sight.
constexpr Vec2 kM4CarryHandle[] = {{-0.075f, 0.022f}, {0.09f, 0.022f},  {0.09f, 0.030f},
                                   {0.06f, 0.058f},   {-0.06f, 0.058f}, {-0.075f, 0.068f},
                                   {-0.085f, 0.068f}, {-0.085f, 0.022f}};
// A post that narrows from 40 mm at the foot to 6 mm at the tip. The foot at 0.01 is sunk 1.5 mm
// into the barrel, whose top is at 0.004 + 0.0075 = 0.0115. The tip at 0.068 matches the rear post
// of kM4CarryHandle, and the front sight point lies at 0.065 and z 0.36, in the middle of the tip.
// Changing one height alone would tilt the sight line.
constexpr Vec2 kM4FrontSight[] = {{0.34f, 0.01f},   {0.38f, 0.01f},   {0.37f, 0.062f},
                                  {0.363f, 0.068f}, {0.357f, 0.068f}, {0.35f, 0.062f}};
// Slides over the buffer tube: at its front, z -0.24, it spans -0.02 to 0.026, while the tube
// spans only -0.0095 to 0.0175 and runs on inside to -0.36. The underside rises steeply from the
// toe at -0.095 and then flattens out, so the outline is concave. Two pieces use it, the plain
// stock at 36 mm wide and variant1_stock at 44 mm; both are wider than the 27 mm tube.
constexpr Vec2 kM4Stock[] = {{-0.24f, 0.026f},  {-0.40f, 0.034f}, {-0.41f, 0.030f}, {-0.41f, -0.09f},
                             {-0.40f, -0.095f}, {-0.34f, -0.03f}, {-0.24f, -0.02f}};
// clang-format off
constexpr Piece kM4Shared[] = {
    {"Varaint1", "", F::Point},
    {"skin_lower_0", "Varaint1", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "m4_body", kSteel, kM4Lower},
    {"skin_lower_0", "Varaint1", F::Side, {0, 0, 0}, {0.011f, 0, 0}, "", kSteel, kGuard},
    {"skin_grip_0", "Varaint1", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "m4_body", kPolymer, kGrip},
    {"skin_stock_0", "Varaint1", F::Side, {0, 0, 0}, {0.029f, 0, 0}, "m4_body", kSteel, kM4Upper},
    {"skin_stock_0", "Varaint1", F::Box, {0.015f, 0.008f, 0.03f}, {0.002f, 0.014f, 0.05f}, "", kDeep},
    {"skin_forend1_0", "Varaint1", F::Tube, {0, 0.004f, 0.135f}, {0.021f, 0, 0.17f}, "m4_body", kPolymer},
    {"skin_forend2_0", "Varaint1", F::Tube, {0, 0.004f, 0.13f}, {0.024f, 0, 0.012f}, "m4_body", kSteel},
    {"skin_forend3_0", "Varaint1", F::Tube, {0, 0.004f, 0.305f}, {0.016f, 0, 0.012f}, "m4_body", kSteel},
    {"part_tube_var0", "Varaint1", F::Tube, {0, 0.004f, -0.36f}, {0.0135f, 0, 0.26f}, "skin_M4"},
    {"part_barrel_var0", "Varaint1", F::Tube, {0, 0.004f, 0.31f}, {0.0075f, 0, 0.14f}, "skin_M4"},
    {"part_barrel_var0", "Varaint1", F::Cone, {0, 0.004f, 0.45f}, {0.0095f, 0.0095f, 0.035f}, ""},
    {"ChargingHandle", "Varaint1", F::Point},
    {"part_components1_var0", "ChargingHandle", F::Box, {0, 0.024f, -0.09f}, {0.03f, 0.006f, 0.014f}, "skin_M4"},
    {"part_components2_var0", "Varaint1", F::Tube, {0.016f, 0.012f, -0.045f}, {0.005f, 0, 0.02f}, "skin_M4"},
    {"part_components3_var0", "Varaint1", F::Box, {0.016f, -0.018f, 0.03f}, {0.004f, 0.008f, 0.008f}, "skin_M4"},
    {"part_components4_var0", "Varaint1", F::Box, {-0.016f, -0.016f, -0.045f}, {0.003f, 0.006f, 0.016f}, "skin_M4"},
    {"part_stock", "", F::Side, {0, 0, 0}, {0.036f, 0, 0}, "m4_furniture", kSurface, kM4Stock},
    {"part_sight", "", F::Side, {0, 0, 0}, {0.022f, 0, 0}, "m4_furniture", kSteel, kM4CarryHandle},
    {"part_frontend", "", F::Side, {0, 0, 0}, {0.012f, 0, 0}, "m4_furniture", kSteel, kM4FrontSight},
    {"variant1_sight", "", F::Box, {0, 0.032f, -0.03f}, {0.03f, 0.016f, 0.06f}, "m4_optic"},
    {"variant1_sight", "", F::Tube, {0, 0.066f, -0.075f}, {0.016f, 0, 0.12f}, "m4_optic"},
    {"variant1_sight", "", F::Box, {0, 0.08f, -0.02f}, {0.026f, 0.012f, 0.05f}, "m4_optic"},
    {"variant1_sight", "", F::Tube, {0, 0.066f, 0.045f}, {0.013f, 0, 0.001f}, "m4_lens"},
    {"variant1_stock", "", F::Point},
    {"skin_stock_1", "variant1_stock", F::Side, {0, 0, 0}, {0.044f, 0, 0}, "m4_body", kPolymer, kM4Stock},
    {"skin_stock_1", "variant1_stock", F::Box, {0, 0.046f, -0.32f}, {0.03f, 0.014f, 0.1f}, "", kPolymer},
    {"variant1_frontend", "", F::Point},
    {"skin_forend_1", "variant1_frontend", F::Box, {0, 0.004f, 0.225f}, {0.050f, 0.050f, 0.19f}, "m4_body", kPolymer},
    {"skin_forend_1", "variant1_frontend", F::Box, {0, 0.031f, 0.225f}, {0.02f, 0.006f, 0.19f}, "", kRecess},
    {"part_barrel_var1", "variant1_frontend", F::Tube, {0, 0.004f, 0.31f}, {0.0075f, 0, 0.14f}, "skin_M4"},
    {"part_barrel_var1", "variant1_frontend", F::Tube, {0, 0.004f, 0.45f}, {0.012f, 0, 0.05f}, ""},
    {"Magazine", "", F::Point},
    {"part_magazine_var0", "Magazine", F::Side, {0, 0, 0}, {0.022f, 0, 0}, "skin_M4", kRecess, kM4Mag},
    {"part_bullets", "Magazine", F::Round, {0, -0.025f, 0.03f}, {0.0048f, 0, 0.057f}, "skin_Bullet"},
    {"Varaint2", "", F::Point},
    {"skin_lower1_2", "Varaint2", F::Side, {0, 0, 0}, {0.031f, 0, 0}, "m4_body", kSteel, kM4Lower},
    {"skin_lower2_2", "Varaint2", F::Side, {0, 0, 0}, {0.032f, 0, 0}, "m4_body", kRubber, kGrip},
    {"skin_stock_2", "Varaint2", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "m4_body", kSteel, kM4Upper},
    {"skin_forend_2", "Varaint2", F::Tube, {0, 0.004f, 0.13f}, {0.025f, 0, 0.30f}, "m4_body", kSteel},
    {"skin_grip_2", "Varaint2", F::Box, {0, -0.06f, 0.3f}, {0.024f, 0.07f, 0.03f}, "m4_body", kPolymer},
    {"skin_mag_2", "Magazine", F::Box, {0, -0.18f, 0.078f}, {0.030f, 0.016f, 0.05f}, "m4_body", kRubber},
    {"part_tube_var2", "Varaint2", F::Tube, {0, 0.004f, -0.36f}, {0.0145f, 0, 0.26f}, "skin_M4_Var2"},
    {"part_barrel_var2", "Varaint2", F::Tube, {0, 0.004f, 0.43f}, {0.0075f, 0, 0.05f}, "skin_M4_Var2"},
    {"part_barrel_var2", "Varaint2", F::Tube, {0, 0.004f, 0.48f}, {0.013f, 0, 0.06f}, ""},
    {"part_magazine_var2", "Magazine", F::Box, {0, -0.195f, 0.078f}, {0.026f, 0.012f, 0.046f}, "skin_M4_Var2"},
    {"part_components1_var2", "Varaint2", F::Box, {0, 0.024f, -0.09f}, {0.036f, 0.006f, 0.014f}, "skin_M4_Var2"},
    {"part_components2_var2", "Varaint2", F::Tube, {0, 0.068f, -0.14f}, {0.017f, 0, 0.28f}, "skin_M4_Var2"},
    {"part_components2_var2", "Varaint2", F::Cone, {0, 0.068f, 0.14f}, {0.017f, 0.024f, 0.04f}, ""},
    {"part_components3_var2", "Varaint2", F::Box, {0, 0.044f, -0.09f}, {0.022f, 0.04f, 0.014f}, "skin_M4_Var2"},
    {"part_components3_var2", "Varaint2", F::Box, {0, 0.044f, 0.05f}, {0.022f, 0.04f, 0.014f}, ""},
    {"part_components4_var2", "Varaint2", F::Box, {0, 0.032f, 0.28f}, {0.012f, 0.006f, 0.30f}, "skin_M4_Var2"},
    {"part_components5_var2", "Varaint2", F::Box, {0, 0.038f, -0.36f}, {0.03f, 0.016f, 0.1f}, "skin_M4_Var2"},
    {"part_components6_var2", "Varaint2", F::Box, {0, 0.068f, 0.181f}, {0.034f, 0.034f, 0.001f}, "m4_lens"},
};
// clang-format on
// clang-format off
constexpr LookRow kM4Palette[] = {
    {"m4_body", Color(0.45f, 0.45f, 0.47f), 0.3f}, {"m4_furniture", Color::Hex(0x2e3034), 0.15f},
    {"skin_M4", Color::Hex(0x2a2c30), 0.35f},      {"skin_M4_Var2", Color::Hex(0x7e6a48), 0.25f},
    {"m4_optic", Color::Hex(0x24262a), 0.4f},      {"m4_lens", kLensGlass, 0.9f},
};
// clang-format on

// ============================== cx9: pistol-calibre carbine ==============================
constexpr Vec2 kCx9Body[] = {{0.22f, 0.024f},    {0.22f, -0.030f},   {0.05f, -0.042f},   {-0.016f, -0.042f},
                             {-0.038f, -0.124f}, {-0.088f, -0.124f}, {-0.094f, -0.066f}, {-0.16f, -0.066f},
                             {-0.40f, -0.104f},  {-0.42f, -0.098f},  {-0.42f, 0.022f},   {-0.40f, 0.032f},
                             {0.0f, 0.034f},     {0.20f, 0.032f}};
// clang-format off
constexpr Piece kCx9Shared[] = {
    {"skin_CX9_upper", "", F::Side, {0, 0, 0}, {0.044f, 0, 0}, "cx9_body", kPolymer, kCx9Body},
    {"skin_CX9_upper", "", F::Box, {0, -0.040f, -0.21f}, {0.046f, 0.05f, 0.09f}, "", kDeep},
    {"skin_CX9_upper", "", F::Box, {0.0225f, 0.010f, -0.02f}, {0.002f, 0.014f, 0.05f}, "", kDeep},
    {"part_stock", "", F::Box, {0, -0.036f, -0.428f}, {0.046f, 0.13f, 0.02f}, "skin_CX9", kRubber},
    {"part_stock", "", F::Box, {0, 0.036f, -0.30f}, {0.036f, 0.010f, 0.14f}, ""},
    {"part_components1", "", F::Tube, {0, 0.006f, 0.22f}, {0.0085f, 0, 0.11f}, "skin_CX9"},
    {"ChargingHandle", "", F::Point},
    {"part_components2", "ChargingHandle", F::Box, {0.026f, 0.01f, -0.05f}, {0.012f, 0.008f, 0.012f}, "skin_CX9"},
    {"part_components3", "", F::Box, {-0.023f, -0.02f, -0.01f}, {0.003f, 0.008f, 0.012f}, "skin_CX9"},
    {"part_components4", "", F::Box, {0, 0.037f, 0.05f}, {0.018f, 0.006f, 0.26f}, "skin_CX9", kRecess},
    {"part_components5", "", F::Box, {0, -0.045f, 0.17f}, {0.012f, 0.008f, 0.02f}, "skin_CX9"},
    {"part_components5", "", F::Side, {0, -0.014f, 0}, {0.012f, 0, 0}, "", kSurface, kGuard},
    {"part_brake0", "", F::Tube, {0, 0.006f, 0.33f}, {0.0105f, 0, 0.012f}, "skin_CX9"},
    {"part_brake1", "", F::Cone, {0, 0.006f, 0.33f}, {0.010f, 0.013f, 0.045f}, "skin_CX9"},
    {"part_brake2", "", F::Tube, {0, 0.006f, 0.33f}, {0.018f, 0, 0.13f}, "cx9_can"},
    {"part_trigger0", "", F::Side, {0, -0.014f, 0.004f}, {0.006f, 0, 0}, "skin_CX9", kSurface, kTrigger},
    {"part_trigger1", "", F::Side, {0, -0.014f, 0.004f}, {0.007f, 0, 0}, "skin_Trigger_var1", kSurface, kFlatTrigger},
    {"part_trigger2", "", F::Side, {0, -0.014f, 0.006f}, {0.007f, 0, 0}, "skin_trigger_var2", kSurface, kFlatTrigger},
    {"part_handle1", "", F::Box, {0, 0.046f, 0.0f}, {0.012f, 0.016f, 0.20f}, "cx9_body", kSteel},
    {"part_handle1", "", F::Box, {0, 0.060f, -0.09f}, {0.012f, 0.014f, 0.01f}, ""},
    {"part_handle1", "", F::Box, {0, 0.060f, 0.09f}, {0.004f, 0.016f, 0.008f}, ""},
    {"part_handle2", "", F::Box, {0, 0.044f, 0.0f}, {0.022f, 0.012f, 0.20f}, "cx9_body", kRubber},
    {"part_sight1", "", F::Box, {0, 0.058f, -0.02f}, {0.024f, 0.012f, 0.04f}, "cx9_optic"},
    {"part_sight1", "", F::Tube, {0, 0.072f, -0.05f}, {0.014f, 0, 0.06f}, "cx9_optic"},
    {"part_sight1", "", F::Tube, {0, 0.072f, 0.011f}, {0.011f, 0, 0.001f}, "cx9_lens"},
    {"part_sight2", "", F::Box, {0, 0.058f, -0.02f}, {0.03f, 0.012f, 0.06f}, "cx9_optic"},
    {"part_sight2", "", F::Box, {0, 0.077f, -0.02f}, {0.034f, 0.03f, 0.05f}, "cx9_optic"},
    {"part_sight2", "", F::Box, {0, 0.077f, 0.006f}, {0.024f, 0.022f, 0.001f}, "cx9_lens"},
    {"part_light1", "", F::Tube, {0.028f, -0.01f, 0.12f}, {0.011f, 0, 0.07f}, "cx9_optic"},
    {"part_light1", "", F::Tube, {0.028f, -0.01f, 0.19f}, {0.009f, 0, 0.002f}, "cx9_light"},
    {"part_grip1", "", F::Box, {0, -0.075f, 0.14f}, {0.022f, 0.07f, 0.026f}, "cx9_optic"},
    {"part_mag1", "", F::Point},
    {"part_magazine", "part_mag1", F::Box, {0, -0.128f, -0.064f}, {0.026f, 0.012f, 0.05f}, "skin_CX9"},
    {"part_bullets", "part_mag1", F::Round, {0, -0.036f, -0.076f}, {0.0046f, 0, 0.027f}, "skin_Bullet"},
    {"part_mag2", "", F::Point},
    {"part_magazine_var2", "part_mag2", F::Box, {0, -0.15f, -0.07f}, {0.024f, 0.06f, 0.046f}, "skin_Mag_var2", kSurface, {}, {-12, 0, 0}},
    {"part_var2_parts", "", F::Point},
    {"part_components6_var2", "part_var2_parts", F::Box, {0, 0.046f, -0.30f}, {0.03f, 0.022f, 0.12f}, "skin_Comp6_var2"},
    {"part_components6_var2", "part_var2_parts", F::Box, {0, -0.10f, -0.38f}, {0.02f, 0.06f, 0.02f}, ""},
};
// clang-format on
// clang-format off
constexpr LookRow kCx9Palette[] = {
    {"cx9_body", Color(0.5f, 0.5f, 0.52f), 0.25f},     {"skin_CX9", Color::Hex(0x2c2e33), 0.3f},
    {"skin_Trigger_var1", Color::Hex(0x5a6e84), 0.4f}, {"skin_trigger_var2", Color::Hex(0x8a7a5a), 0.5f},
    {"skin_Mag_var2", Color::Hex(0x525a40), 0.25f},    {"skin_Comp6_var2", Color::Hex(0x525a40), 0.25f},
    {"cx9_can", Color::Hex(0x1e2024), 0.3f},           {"cx9_optic", Color::Hex(0x232428), 0.4f},
    {"cx9_lens", kLensGlass, 0.9f},      {"cx9_light", Color(1.0f, 0.95f, 0.8f), 0.9f},
};
// clang-format on

// ============================== m14: battle rifle ==============================
constexpr Vec2 kM14Stock[] = {{0.34f, -0.006f},  {0.34f, -0.030f},  {0.08f, -0.044f},  {0.03f, -0.044f},
                              {-0.02f, -0.050f}, {-0.10f, -0.075f}, {-0.47f, -0.122f}, {-0.48f, -0.116f},
                              {-0.48f, 0.014f},  {-0.47f, 0.024f},  {-0.14f, 0.012f},  {-0.11f, -0.006f}};
constexpr Vec2 kM14Chassis[] = {{0.30f, -0.006f},  {0.30f, -0.034f},  {-0.02f, -0.034f}, {-0.10f, -0.026f},
                                {-0.30f, -0.020f}, {-0.44f, -0.106f}, {-0.47f, -0.106f}, {-0.47f, 0.026f},
                                {-0.11f, 0.026f},  {-0.11f, -0.006f}};
// The top at -0.040 is tucked 4 mm into the wooden stock, whose lower edge is at -0.044 from z
// 0.03 to 0.08. The foot, at -0.122 to -0.125, matters to variant 2: part_magazine_var2 is a box
// tilted by 8 degrees whose top comes to about -0.120, so it starts just inside this outline and
// lengthens it. Shortening the outline would open a gap between them.
constexpr Vec2 kM14Mag[] = {{0.082f, -0.040f}, {0.02f, -0.040f}, {0.028f, -0.125f}, {0.088f, -0.122f}};
// clang-format off
constexpr Piece kM14Shared[] = {
    {"part_components1", "", F::Box, {0, 0.004f, -0.005f}, {0.028f, 0.034f, 0.22f}, "skin_M14_var1"},
    {"part_components1", "", F::Box, {0.0145f, 0.012f, 0.02f}, {0.002f, 0.012f, 0.05f}, "", kDeep},
    {"ActionRod", "", F::Point},
    {"part_components2", "ActionRod", F::Box, {0.018f, 0.002f, 0.12f}, {0.008f, 0.008f, 0.22f}, "skin_M14_var1"},
    {"part_components2", "ActionRod", F::Box, {0.024f, 0.004f, 0.03f}, {0.012f, 0.012f, 0.014f}, ""},
    {"part_components3", "", F::Box, {0, 0.022f, -0.08f}, {0.014f, 0.012f, 0.04f}, "skin_M14_var1"},
    {"part_components4", "", F::Side, {0, -0.018f, 0}, {0.014f, 0, 0}, "skin_M14_var1", kSurface, kGuard},
    {"part_components4", "", F::Side, {0, -0.018f, 0.004f}, {0.006f, 0, 0}, "", kSurface, kTrigger},
    {"part_components5", "", F::Box, {0, 0.024f, 0.555f}, {0.004f, 0.018f, 0.008f}, "skin_M14_var1"},
    {"part_sling", "", F::Box, {0.024f, -0.09f, -0.05f}, {0.004f, 0.008f, 0.62f}, "skin_M14", kSurface, {}, {-7, 0, 0}},
    {"Magazine", "", F::Point},
    {"part_magazine", "Magazine", F::Side, {0, 0, 0}, {0.026f, 0, 0}, "skin_M14", kRecess, kM14Mag},
    {"part_bullets", "Magazine", F::Round, {0, -0.036f, 0.02f}, {0.006f, 0, 0.07f}, "skin_Bullet"},
    {"variant0_stock", "", F::Point},
    {"part_stock", "variant0_stock", F::Side, {0, 0, 0}, {0.040f, 0, 0}, "skin_M14", kWood, kM14Stock},
    {"part_stock", "variant0_stock", F::Box, {0, -0.045f, -0.485f}, {0.042f, 0.14f, 0.012f}, "", kSteel},
    {"variant0_barrel", "", F::Point},
    {"part_barrel", "variant0_barrel", F::Tube, {0, 0.004f, 0.11f}, {0.0085f, 0, 0.46f}, "skin_M14"},
    {"part_barrel", "variant0_barrel", F::Cone, {0, 0.004f, 0.57f}, {0.012f, 0.010f, 0.05f}, ""},
    {"variant0_scope", "", F::Point},
    {"Scope0", "variant0_scope", F::Tube, {0, 0.062f, -0.13f}, {0.012f, 0, 0.22f}, "m14_scope"},
    {"Scope0", "variant0_scope", F::Cone, {0, 0.062f, 0.09f}, {0.012f, 0.019f, 0.045f}, ""},
    {"Scope0", "variant0_scope", F::Box, {0, 0.035f, -0.02f}, {0.03f, 0.04f, 0.05f}, "", kRecess},
    {"variant1_stock", "", F::Point},
    {"part_stock_var1", "variant1_stock", F::Side, {0, 0, 0}, {0.041f, 0, 0}, "skin_M14_var1", kPolymer, kM14Stock},
    {"part_stock_var1", "variant1_stock", F::Box, {0, 0.030f, -0.32f}, {0.03f, 0.016f, 0.14f}, "", kPolymer},
    {"variant1_barrel", "", F::Point},
    {"part_barrel_var1", "variant1_barrel", F::Tube, {0, 0.004f, 0.11f}, {0.0095f, 0, 0.46f}, "skin_M14_var1"},
    {"part_barrel_var1", "variant1_barrel", F::Tube, {0, 0.004f, 0.57f}, {0.014f, 0, 0.06f}, ""},
    {"part_barrel_var1", "variant1_barrel", F::Box, {0, 0.017f, 0.60f}, {0.01f, 0.003f, 0.04f}, "", kDeep},
    {"variant1_scope", "", F::Point},
    {"Scope1", "variant1_scope", F::Tube, {0, 0.062f, -0.15f}, {0.014f, 0, 0.26f}, "m14_scope"},
    {"Scope1", "variant1_scope", F::Cone, {0, 0.062f, 0.11f}, {0.014f, 0.023f, 0.05f}, ""},
    {"Scope1", "variant1_scope", F::Box, {0.018f, 0.062f, -0.03f}, {0.014f, 0.014f, 0.016f}, ""},
    {"Scope1", "variant1_scope", F::Box, {0, 0.035f, -0.02f}, {0.03f, 0.04f, 0.05f}, "", kRecess},
    {"variant2_stock", "", F::Point},
    {"part_stock_var2", "variant2_stock", F::Side, {0, 0, 0}, {0.042f, 0, 0}, "skin_M14_var1", kSteel, kM14Chassis},
    {"part_stock_var2", "variant2_stock", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "", kRubber, kGrip},
    {"part_magazine_var2", "Magazine", F::Box, {0, -0.15f, 0.055f}, {0.030f, 0.06f, 0.066f}, "skin_M14_var1", kSurface, {}, {8, 0, 0}},
    {"variant2_barrel", "", F::Point},
    {"part_barrel_var2", "variant2_barrel", F::Tube, {0, 0.004f, 0.11f}, {0.0085f, 0, 0.44f}, "skin_M14_var1"},
    {"part_barrel_var2", "variant2_barrel", F::Tube, {0, 0.004f, 0.55f}, {0.02f, 0, 0.16f}, ""},
    {"variant2_scope", "", F::Point},
    {"Scope2", "variant2_scope", F::Tube, {0, 0.062f, -0.16f}, {0.015f, 0, 0.30f}, "m14_gold_scope"},
    {"Scope2", "variant2_scope", F::Cone, {0, 0.062f, 0.14f}, {0.015f, 0.025f, 0.05f}, ""},
    {"Scope2", "variant2_scope", F::Box, {0, 0.035f, -0.02f}, {0.03f, 0.04f, 0.05f}, "", kRecess},
};
// clang-format on
// clang-format off
constexpr LookRow kM14Palette[] = {
    {"skin_M14", Color::Hex(0x8a5a34), 0.2f},
    {"skin_M14_var1", Color::Hex(0x2e3034), 0.35f},
    {"m14_scope", Color::Hex(0x222428), 0.5f},
    {"m14_gold_scope", Color::Hex(0x6e6450), 0.7f},
};
// clang-format on

// ============================== mp5: submachine gun ==============================
constexpr Vec2 kMp5Lower[] = {{0.045f, -0.012f},  {0.045f, -0.030f},  {0.02f, -0.060f},
                              {-0.02f, -0.060f},  {-0.030f, -0.050f}, {-0.046f, -0.126f},
                              {-0.090f, -0.124f}, {-0.088f, -0.040f}, {-0.10f, -0.012f}};
// Bends forward in two steps: the rear edge moves 14 mm over the first 76 mm of drop and 32 mm
// over the next 80, so the lower half leans more. The top at -0.014 touches the underside of the
// box in part_upper0, which spans -0.014 to 0.006. Its rear edge starts at 0.050, 5 mm ahead of
// the grip housing, which ends at 0.045.
constexpr Vec2 kMp5Mag[] = {{0.075f, -0.014f}, {0.050f, -0.014f}, {0.064f, -0.090f},
                            {0.096f, -0.170f}, {0.124f, -0.160f}, {0.094f, -0.082f}};
// The same top edge as kMp5Mag, so it sits in the same place, but nearly straight and 30 to 40 mm
// longer. It widens from 25 mm at the top to 30 mm at the foot. It hangs from part_mag2 and the
// curved one from part_mag0, two separate objects, so one can be shown or moved without the other.
constexpr Vec2 kMp5StraightMag[] = {
    {0.075f, -0.014f}, {0.050f, -0.014f}, {0.060f, -0.200f}, {0.090f, -0.200f}};
// Starts at -0.10, which is 20 mm ahead of the receiver tube's rear end at -0.12, so the two
// overlap and no seam is visible. The underside is concave: it rises from the toe at -0.11 to
// -0.05 and then runs up to the receiver. The plain stock uses it 34 mm wide and the one under
// part_stock2 40 mm wide, so an edit changes both.
constexpr Vec2 kMp5Stock[] = {{-0.10f, 0.028f}, {-0.40f, 0.012f}, {-0.41f, 0.004f}, {-0.41f, -0.10f},
                              {-0.39f, -0.11f}, {-0.32f, -0.05f}, {-0.10f, -0.018f}};
// clang-format off
constexpr Piece kMp5Shared[] = {
    {"part_lower0", "", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "skin_MP5_Lower_1", kSurface, kMp5Lower},
    {"part_components5", "", F::Side, {0, -0.008f, 0.004f}, {0.006f, 0, 0}, "skin_MP5_Lower_1", kSurface, kTrigger},
    {"part_upper0", "", F::Tube, {0, 0.012f, -0.12f}, {0.019f, 0, 0.26f}, "skin_MP5_Upper_1"},
    {"part_upper0", "", F::Box, {0, -0.004f, 0.02f}, {0.03f, 0.02f, 0.2f}, ""},
    {"part_upper0", "", F::Box, {0.016f, 0.012f, 0.02f}, {0.002f, 0.012f, 0.04f}, "", kDeep},
    {"part_upper2", "", F::Tube, {0, 0.012f, -0.12f}, {0.021f, 0, 0.26f}, "skin_MP5_Upper_1"},
    {"part_upper2", "", F::Box, {0, 0.034f, 0.0f}, {0.02f, 0.006f, 0.24f}, "", kRecess},
    {"part_components1_var2", "part_upper2", F::Box, {0, 0.0f, 0.2f}, {0.05f, 0.05f, 0.16f}, "skin_MP5_Upper_1_Var3"},
    {"part_components2_var2", "part_upper2", F::Tube, {0, 0.004f, 0.28f}, {0.02f, 0, 0.13f}, "skin_MP5_Upper_1_Var3"},
    {"part_action_var2", "part_upper2", F::Box, {-0.02f, 0.032f, 0.06f}, {0.008f, 0.008f, 0.014f}, "skin_MP5_Upper_1_Var3"},
    {"CockingHandle", "", F::Point},
    {"part_action", "CockingHandle", F::Tube, {-0.012f, 0.034f, -0.02f}, {0.006f, 0, 0.20f}, "skin_MP5_Upper_1"},
    {"part_action", "CockingHandle", F::Box, {-0.026f, 0.034f, 0.16f}, {0.022f, 0.006f, 0.008f}, ""},
    {"part_components1", "", F::Tube, {0, 0.032f, 0.20f}, {0.012f, 0, 0.018f}, "skin_MP5_Upper_1"},
    {"part_components1", "", F::Box, {0, 0.048f, 0.209f}, {0.003f, 0.012f, 0.004f}, ""},
    {"part_components2", "", F::Tube, {0, 0.052f, -0.11f}, {0.009f, 0, 0.014f}, "skin_MP5_Upper_1", kSurface, {}, {0, 90, 0}},
    {"part_components2", "", F::Box, {0, 0.036f, -0.11f}, {0.016f, 0.014f, 0.02f}, ""},
    {"part_components3", "", F::Tube, {0, 0.004f, 0.2f}, {0.008f, 0, 0.12f}, "skin_MP5_Upper_1"},
    {"part_components3", "", F::Tube, {0, 0.004f, 0.29f}, {0.011f, 0, 0.02f}, ""},
    {"part_components4", "", F::Box, {-0.016f, -0.03f, -0.04f}, {0.003f, 0.012f, 0.006f}, "skin_MP5_Upper_1"},
    {"part_stock0", "", F::Side, {0, 0, 0}, {0.034f, 0, 0}, "skin_MP5_Upper_1", kPolymer, kMp5Stock},
    {"part_grip0", "", F::Point},
    {"part_grip_var0", "part_grip0", F::Box, {0, -0.018f, 0.13f}, {0.038f, 0.036f, 0.14f}, "skin_MP5_Upper_1", kPolymer},
    {"part_stock1", "", F::Box, {-0.016f, 0.01f, -0.26f}, {0.006f, 0.006f, 0.28f}, "skin_MP5_Stock_var1"},
    {"part_stock1", "", F::Box, {0.016f, 0.01f, -0.26f}, {0.006f, 0.006f, 0.28f}, ""},
    {"part_stock1", "", F::Box, {0, -0.03f, -0.40f}, {0.04f, 0.10f, 0.014f}, "", kRubber},
    {"part_grip1", "", F::Point},
    {"part_grip_var1", "part_grip1", F::Box, {0, -0.014f, 0.13f}, {0.044f, 0.044f, 0.15f}, "skin_MP5_Grip_var1"},
    {"part_grip_var1", "part_grip1", F::Box, {0, -0.07f, 0.15f}, {0.022f, 0.07f, 0.026f}, ""},
    {"part_brake1", "", F::Cone, {0, 0.004f, 0.31f}, {0.011f, 0.014f, 0.04f}, "mp5_device"},
    {"part_sight1", "", F::Box, {0, 0.06f, -0.06f}, {0.024f, 0.016f, 0.04f}, "mp5_optic"},
    {"part_sight1", "", F::Tube, {0, 0.078f, -0.09f}, {0.014f, 0, 0.06f}, "mp5_optic"},
    {"part_sight1", "", F::Tube, {0, 0.078f, -0.029f}, {0.011f, 0, 0.001f}, "mp5_lens"},
    {"part_stock2", "", F::Point},
    {"part_stock2_color", "part_stock2", F::Side, {0, 0, 0}, {0.040f, 0, 0}, "skin_MP5_Stock_var2", kSurface, kMp5Stock},
    {"part_grip2", "", F::Point},
    {"part_grip_var2", "part_grip2", F::Box, {-0.03f, -0.01f, 0.17f}, {0.008f, 0.02f, 0.06f}, "skin_MP5_Upper_1_Var3"},
    {"part_sight2", "", F::Box, {0, 0.046f, -0.13f}, {0.02f, 0.014f, 0.02f}, "mp5_optic"},
    {"part_mag0", "", F::Point},
    {"part_magazine", "part_mag0", F::Side, {0, 0, 0}, {0.022f, 0, 0}, "skin_MP5_Mag_1", kRecess, kMp5Mag},
    {"part_bullets", "part_mag0", F::Round, {0, -0.012f, 0.036f}, {0.0046f, 0, 0.027f}, "skin_Bullet"},
    {"part_mag2", "", F::Point},
    {"part_magazine_var2", "part_mag2", F::Side, {0, 0, 0}, {0.024f, 0, 0}, "skin_MP5_Mag_Var2", kRecess, kMp5StraightMag},
};
// clang-format on
// clang-format off
constexpr LookRow kMp5Palette[] = {
    {"skin_MP5_Lower_1", Color::Hex(0x2a2c30), 0.2f},
    {"skin_MP5_Upper_1", Color::Hex(0x33363b), 0.4f},
    {"skin_MP5_Lower_1_Var2", Color::Hex(0x3f4a2e), 0.2f},
    {"skin_MP5_Upper_1_Var2", Color::Hex(0x4a5636), 0.3f},
    {"skin_MP5_Lower_1_Var3", Color::Hex(0x553636), 0.2f},
    {"skin_MP5_Upper_1_Var3", Color::Hex(0x6a4240), 0.35f},
    {"skin_MP5_Grip_var1", Color::Hex(0x3f4a2e), 0.2f},
    {"skin_MP5_Stock_var1", Color::Hex(0x3b3e44), 0.5f},
    {"skin_MP5_Stock_var2", Color::Hex(0x4e3434), 0.2f},
    {"skin_MP5_Mag_1", Color::Hex(0x2a2c30), 0.4f},
    {"skin_MP5_Mag_Var2", Color::Hex(0x5c5f66), 0.4f},
    {"mp5_device", Color::Hex(0x202226), 0.4f},
    {"mp5_optic", Color::Hex(0x232428), 0.4f},
    {"mp5_lens", kLensGlass, 0.9f},
};
// clang-format on

// ============================== colt: revolver ==============================
constexpr Vec2 kColtFrame[] = {{-0.05f, -0.024f}, {0.032f, -0.024f}, {0.032f, 0.016f},
                               {0.02f, 0.024f},   {-0.036f, 0.024f}, {-0.056f, 0.010f}};
constexpr Vec2 kColtGrip[] = {{-0.032f, -0.024f}, {-0.046f, -0.100f}, {-0.056f, -0.118f}, {-0.094f, -0.112f},
                              {-0.090f, -0.070f}, {-0.070f, -0.020f}, {-0.058f, -0.012f}};
// Written in the gun's space although the piece hangs from the Hammer object, as are the other
// outlines with a parent. The foot lies at height 0.010 between z -0.056 and -0.046, and Hammer
// stands at 0.010 and -0.05, within that edge, so turning Hammer swings the spur about its foot.
// Shifting the outline means shifting that point by the same amount, or the hammer would swing
// about a place outside itself.
constexpr Vec2 kColtHammer[] = {
    {-0.046f, 0.010f}, {-0.040f, 0.026f}, {-0.052f, 0.040f}, {-0.062f, 0.036f}, {-0.056f, 0.010f}};
// clang-format off
constexpr Piece kColtShared[] = {
    {"colt_frame", "", F::Side, {0, 0, 0}, {0.026f, 0, 0}, "colt_steel", kSurface, kColtFrame},
    {"colt_frame", "", F::Side, {0, 0.004f, 0}, {0.010f, 0, 0}, "", kSurface, kGuard},
    {"colt_frame", "", F::Tube, {0, 0.004f, 0.03f}, {0.0085f, 0, 0.17f}, ""},
    {"colt_frame", "", F::Box, {0, 0.016f, 0.11f}, {0.008f, 0.006f, 0.16f}, ""},
    {"colt_frame", "", F::Tube, {0, -0.012f, 0.03f}, {0.005f, 0, 0.12f}, ""},
    {"colt_frame", "", F::Box, {0, 0.024f, 0.19f}, {0.003f, 0.012f, 0.012f}, ""},
    {"colt_frame", "", F::Box, {0, 0.026f, -0.03f}, {0.008f, 0.004f, 0.012f}, "", kDeep},
    {"colt_grip", "", F::Side, {0, 0, 0}, {0.030f, 0, 0}, "colt_wood", kSurface, kColtGrip},
    {"Hammer", "", F::Point, {0, 0.010f, -0.05f}},
    {"colt_hammer", "Hammer", F::Side, {0, 0, 0}, {0.008f, 0, 0}, "colt_steel", kSurface, kColtHammer},
    {"Trigger", "", F::Point, {0, -0.024f, 0.004f}},
    {"colt_trigger", "Trigger", F::Side, {0, 0.004f, 0.004f}, {0.006f, 0, 0}, "colt_steel", kSurface, kTrigger},
    {"Cylinder", "", F::Point, {0, -0.002f, 0.006f}},
    {"colt_cylinder", "Cylinder", F::Tube, {0, -0.002f, -0.018f}, {0.021f, 0, 0.044f}, "colt_steel"},
    {"colt_cylinder", "Cylinder", F::Box, {0.019f, -0.002f, 0.004f}, {0.004f, 0.006f, 0.036f}, "", kRecess},
    {"colt_cylinder", "Cylinder", F::Box, {-0.019f, -0.002f, 0.004f}, {0.004f, 0.006f, 0.036f}, "", kRecess},
    {"colt_cylinder", "Cylinder", F::Box, {0, 0.017f, 0.004f}, {0.006f, 0.004f, 0.036f}, "", kRecess},
    {"colt_cylinder", "Cylinder", F::Box, {0, -0.021f, 0.004f}, {0.006f, 0.004f, 0.036f}, "", kRecess},
    {"colt_cylinder", "Cylinder", F::Round, {0.010f, 0.006f, -0.022f}, {0.0045f, 0, 0.01f}, "colt_brass"},
    {"colt_cylinder", "Cylinder", F::Round, {-0.010f, 0.006f, -0.022f}, {0.0045f, 0, 0.01f}, ""},
};
// clang-format on
// clang-format off
constexpr LookRow kColtPalette[] = {
    {"colt_steel", Color::Hex(0x7c828c), 0.75f},
    {"colt_wood", Color::Hex(0x7a4526), 0.2f},
    {"colt_brass", Color(1.0f, 1.0f, 1.0f), 0.6f},
};
// clang-format on

// clang-format off
const GunBuild kBuilds[] = {
    {"m590", {}, kM590Each, {kM590Var0, kM590Var1, kM590Var2}, 3, kM590Palette, &game::kGunM590Table,
     {{0, 0.012f, 0.625f}, {0, 0.040f, -0.07f}, {0, 0.040f, 0.605f}, {0.018f, 0.008f, 0.02f}}},
    {"micro", kMicroShared, {}, {}, 1, kMicroPalette, &game::kGunMicroTable,
     {{0, 0.004f, 0.16f}, {0, 0.042f, -0.09f}, {0, 0.042f, 0.085f}, {0.022f, 0.008f, 0.0f}}},
    {"hunter", {}, kHunterEach, {{{}, kHunterVar1, kHunterVar2}}, 3, kHunterPalette, &game::kGunHunterTable,
     {{0, 0.004f, 0.68f}, {0, 0.048f, -0.16f}, {0, 0.048f, 0.18f}, {0.016f, 0.010f, 0.0f}}},
    {"glock", kGlockShared, {}, {}, 1, kGlockPalette, &game::kGunGlockTable,
     {{0, 0, 0.096f}, {0, 0.034f, -0.084f}, {0, 0.034f, 0.084f}, {0.015f, 0.016f, 0.012f}}},
    {"m4", kM4Shared, {}, {}, 1, kM4Palette, &game::kGunM4Table,
     {{0, 0.004f, 0.485f}, {0, 0.065f, -0.08f}, {0, 0.065f, 0.36f}, {0.016f, 0.008f, 0.03f}}},
    {"cx9", kCx9Shared, {}, {}, 1, kCx9Palette, &game::kGunCx9Table,
     {{0, 0.006f, 0.342f}, {0, 0.066f, -0.09f}, {0, 0.066f, 0.09f}, {0.023f, 0.010f, -0.02f}}},
    {"m14", kM14Shared, {}, {}, 1, kM14Palette, &game::kGunM14Table,
     {{0, 0.004f, 0.62f}, {0, 0.062f, -0.15f}, {0, 0.062f, 0.12f}, {0.015f, 0.012f, 0.02f}}},
    {"mp5", kMp5Shared, {}, {}, 1, kMp5Palette, &game::kGunMp5Table,
     {{0, 0.004f, 0.31f}, {0, 0.061f, -0.11f}, {0, 0.060f, 0.209f}, {0.016f, 0.012f, 0.02f}}},
    {"colt", kColtShared, {}, {}, 1, kColtPalette, nullptr,
     {{0, 0.004f, 0.20f}, {0, 0.028f, -0.03f}, {0, 0.030f, 0.19f}, {0.0f, 0.01f, -0.02f}}},
};
// clang-format on

}  // namespace

// A view of kBuilds itself, with no copy made. The array and the piece tables it refers to are
// constants at namespace scope, so the span and the addresses in it stay valid for as long as the
// program runs. The order is that of the array, from m590 to colt.
std::span<const GunBuild> GunBuilds() { return kBuilds; }

// Compares the whole text of the key, case included, and stops at the first match: "m4" is passed
// over by four rows and found at the fifth. The result points into kBuilds, so callers neither
// free it nor need to keep a copy. A key without a row, such as the usp, gives null.
const GunBuild* FindGunBuild(std::string_view key) {
  // Going by reference matters here, because the address of the element is returned. With a copy
  // in the loop, the pointer would refer to a local object that is gone once the function ends.
  for (const GunBuild& b : kBuilds)
    if (b.key == key) return &b;
  // An unknown or empty key ends here, as no row has an empty key. BuildGun takes a reference, so
  // test the pointer before it is dereferenced for that call.
  return nullptr;
}

// Makes one object for the gun under the parent and fills it in a fixed order: the shared pieces,
// then the pieces of the variants, then the four points, and last the choice of what shows. That
// choice looks objects up by name, so it has to come after everything is built. The variants are
// built side by side in one object, and only their active state decides which is seen. Each call
// creates another gun; it does not look for one made earlier.
engine::Object& BuildGun(engine::Object& parent, const GunBuild& build,
                         const game::GunModelMaterials& looks) {
  // The gun's root takes the key as its name, for example "glock", turned into a string of its own
  // for the call. Pieces and points go under this object, and the later search for variant objects
  // starts from it, so a second gun under the same parent is not touched.
  engine::Object& gun = parent.CreateChild(std::string(build.key));
  // Seven of the builds put their whole model here, with their variants written out under names of
  // their own. For the m590 and the hunter the table is empty and the model comes from the loop
  // instead. In these tables a row that serves as a parent stands before the rows that name it, as
  // Variant1 does before SlideCarrier and SlideCarrier before skin_Slide; keep that order when
  // adding rows.
  BuildPieces(gun, build.shared, looks);
  // Runs three times for the m590 and the hunter and once for the others, whose per-variant tables
  // are empty, so that single pass adds no pieces. The count also serves as the index into extras
  // and must not go beyond the entries there. The hunter therefore lists an empty first entry,
  // which keeps kHunterVar1 at index 1 and kHunterVar2 at index 2.
  for (int v = 0; v < build.variants; ++v) {
    // The number v stands in for the # in names and parents: with v = 1, the row FRAME_var# under
    // Varaint# belongs to FRAME_var1 under Varaint1. One table thus describes a body that the
    // variants have in common. Rows without a #, such as part_bullets, have the same name in each
    // pass.
    BuildPieces(gun, build.perVariant, looks, v);
    // Has to follow the per-variant table, because the rows here hang from objects made there:
    // kM590Var2 names Varaint2 as parent, spelled just as kM590Each spells it. These names carry
    // the digit already. For the hunter's variant 0 the entry is empty, so that variant consists
    // of the common pieces alone.
    BuildPieces(gun, build.extras[v], looks, v);
  }
  // The points the rig and the sight line up with.
  AddPoint(gun, "Muzzle", build.points.muzzle);
  // Lies where the eye looks through the rear sight, so it must follow any change to the pieces.
  // On the m590 it is at 0.040 and z -0.07, midway between two blades that stand at x -0.0065 and
  // 0.0065. On the hunter it is at the height of the scope's axis, 0.048, and 10 mm behind the
  // eyepiece, which ends at -0.15.
  AddPoint(gun, "RearSight", build.points.rearSight);
  // Together with RearSight this fixes the direction of the sight line. On the m590 the height
  // 0.040 is the top of the front blade, 0.0315 + 0.0085, and equals the rear point, so the line
  // is parallel to the bore and 28 mm above it. Most pairs are level like that; the colt's rises
  // from 0.028 to 0.030 and the mp5's falls from 0.061 to 0.060.
  AddPoint(gun, "FrontSight", build.points.frontSight);
  // Usually on the right-hand face, at the dark patch that marks the opening: on the m590 x is
  // 0.018, half the receiver's 36 mm, and height and z match the patch's 0.008 and 0.02. The
  // colt's lies in the middle plane, x 0. Like the other three points it is added to the gun
  // itself and not to a variant's object, so hiding a variant leaves it in place.
  AddPoint(gun, "EjectionPort", build.points.ejection);
  // Variant 0 showing, as a fresh model class would dress it.
  if (build.table)
    for (const game::VariantObjectRow& row : build.table->variantObjects)
      if (engine::Object* o = gun.FindDescendant(row.object)) o->SetActive(row.shownAt & game::kV0);
  // By now a gun with a table has been dressed: a row whose shownAt contains the kV0 bit switches
  // its object on, and a row without that bit switches it off. Names that match no object are
  // skipped, and objects that no row mentions keep the state they were built in. The colt has no
  // table, so it is returned with its pieces as built. The reference is to the new gun, not to the
  // parent.
  return gun;
}

}  // namespace content::models
