// The gun models' tables: for each model, its variant sub-objects, its part meshes' looks by level and the
// meshes its skins replace. Every name here is an object under the model or a material of its set.
#include "game/guns/gun_model_tables.h"

namespace game {
namespace {

using enum PartUpgradeTypes;
using P = PartLookRow;
using V = VariantObjectRow;
using S = SkinMeshRow;

// Masks for sub-objects that two variants share, so that such an object needs one row instead of
// one per variant. Where an object has more than one row in a table, the masks of those rows do
// not overlap, as with the usp's part_components1 under kV01 and kV2. Keep it so, or two rows
// would claim the same mesh for one variant.
constexpr VariantMask kV01 = kV0 | kV1, kV02 = kV0 | kV2, kV12 = kV1 | kV2;
// Start flags of the models that have both an upper and a lower skin. Throughout this file a
// model's flags agree with its skin rows: both halves for the models that use this constant, the
// upper half alone for cx9, and neither for m14 and mp5. Adding or removing a half means changing
// the flags and the rows together.
constexpr uint8_t kAttachAndSkins = kStartAttachments | kStartSkinUpper | kStartSkinLower;
// Readable values for the first field of a skin row, which would otherwise open with a bare true
// or false.
constexpr bool kUpper = true, kLower = false;

// clang-format off

// ---- usp (gun 0) ----
constexpr PartUpgradeTypes kUspOrder[] = {BULLET, BARREL, TRIGGER, MAGAZINE, COMPONENTS};
// Each variant picks five objects. Variant 1, for example, takes Slide_var1, Frame_var1 and
// Barrel_var1 and shares Trigger and Mag with variant 0, while variant 2 has all five of its own.
// An object that several variants use must carry all of their bits in its one row.
constexpr V kUspVariants[] = {
    {"Slide", kV0}, {"Frame", kV0}, {"Barrel", kV0},
    {"Slide_var1", kV1}, {"Frame_var1", kV1}, {"Barrel_var1", kV1},
    {"Trigger", kV01}, {"Mag", kV01},
    {"Slide_var2", kV2}, {"Frame_var2", kV2}, {"Trigger_var2", kV2}, {"Barrel_var2", kV2}, {"Mag_var2", kV2},
};
// The four components meshes serve all three variants but differ in the second look,
// skin_USP_Color or skin_USP_Color_Var2, so each has one row for kV01 and one for kV2. The barrel,
// trigger and magazine have separate meshes instead and need no mask; a row that leaves it out
// takes the row type's default. The bullets name the same material twice, so only their third look
// differs.
constexpr P kUspParts[] = {
    {BULLET,     "part_bullets",       "skin_Bullet", "skin_Bullet",         "skin_Bullet_Gold"},
    {BARREL,     "part_barrel_var0",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian"},
    {BARREL,     "part_barrel_var1",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian"},
    {BARREL,     "part_barrel_var2",   "skin_USP",    "skin_USP_Color_Var2", "skin_USP_Obsidian"},
    {TRIGGER,    "part_trigger_var0",  "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian"},
    {TRIGGER,    "part_trigger_var2",  "",            "skin_Trigger2",       "skin_Trigger_Gold"},
    {MAGAZINE,   "part_magazine_var0", "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian"},
    {MAGAZINE,   "part_magazine_var2", "",            "skin_Magazine2",      "skin_Magazine2_Gold"},
    {COMPONENTS, "part_components1",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian", kV01},
    {COMPONENTS, "part_components2",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian", kV01},
    {COMPONENTS, "part_components3",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian", kV01},
    {COMPONENTS, "part_components4",   "skin_USP",    "skin_USP_Color",      "skin_USP_Obsidian", kV01},
    {COMPONENTS, "part_components1",   "skin_USP",    "skin_USP_Color_Var2", "skin_USP_Obsidian", kV2},
    {COMPONENTS, "part_components2",   "skin_USP",    "skin_USP_Color_Var2", "skin_USP_Obsidian", kV2},
    {COMPONENTS, "part_components3",   "skin_USP",    "skin_USP_Color_Var2", "skin_USP_Obsidian", kV2},
    {COMPONENTS, "part_components4",   "skin_USP",    "skin_USP_Color_Var2", "skin_USP_Obsidian", kV2},
};
// One slide and one frame for each variant, so both halves have a mesh to change whichever variant
// is chosen. All six rows name the same skin set; a variant with artwork of its own would need
// another name in its two rows.
constexpr S kUspSkins[] = {
    {kUpper, "Slide", "Skins/usp_skin"}, {kUpper, "Slide_var1", "Skins/usp_skin"},
    {kUpper, "Slide_var2", "Skins/usp_skin"},
    {kLower, "Frame", "Skins/usp_skin"}, {kLower, "Frame_var1", "Skins/usp_skin"},
    {kLower, "Frame_var2", "Skins/usp_skin"},
};

// ---- m590 (gun 1) ----
constexpr PartUpgradeTypes kM590Order[] = {BULLET, SHOTNUM, MAGAZINE, COMPONENTS, STOCK};
// One object holds everything that differs between variants, so no masks are combined here. The
// names are matched to objects in the model, so the spelling has to stay the same in both places;
// changing it needs the same change in the model.
constexpr V kM590Variants[] = {{"Varaint0", kV0}, {"Varaint1", kV1}, {"Varaint2", kV2}};
// Variants 0 and 1 share the skin_M590 materials, and the var2 meshes use skin_Martial with
// skin_Var2_Gold. The exception is part_components3_var2, which keeps skin_Trigger for its first
// two looks. SHOTNUM is in this gun's order list but has no row, so raising that part changes no
// mesh through this table.
constexpr P kM590Parts[] = {
    {BULLET,     "part_bullets",          "skin_Bullet",  "skin_Bullet",        "skin_Bullet_Gold"},
    {MAGAZINE,   "part_magazine_var0",    "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {MAGAZINE,   "part_magazine2_var0",   "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {MAGAZINE,   "part_magazine_var1",    "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {MAGAZINE,   "part_magazine2_var1",   "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {MAGAZINE,   "part_magazine_var2",    "skin_Martial", "skin_Martial_Color", "skin_Var2_Gold"},
    {MAGAZINE,   "part_magazine2_var2",   "skin_Martial", "skin_Martial_Color", "skin_Var2_Gold"},
    {COMPONENTS, "part_components_var0",  "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {COMPONENTS, "part_components2_var0", "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {COMPONENTS, "part_components_var1",  "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {COMPONENTS, "part_components2_var1", "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {COMPONENTS, "part_components_var2",  "skin_Martial", "skin_Martial_Color", "skin_Var2_Gold"},
    {COMPONENTS, "part_components2_var2", "skin_Martial", "skin_Martial_Color", "skin_Var2_Gold"},
    {COMPONENTS, "part_components3_var2", "skin_Trigger", "skin_Trigger",       "skin_Var2_Gold"},
    {STOCK,      "part_butt_var0",        "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {STOCK,      "part_butt_var1",        "skin_M590",    "skin_M590_Color",    "skin_M590_GOLD"},
    {STOCK,      "part_butt_var2",        "skin_Martial", "skin_Martial_Color", "skin_Var2_Gold"},
};
// The halves are not split alike for all variants. The frame is upper and the pump lower at
// variants 0 and 1, while FRAME_var2 is lower and PUMP_var2 upper. Check the half of each mesh
// when copying rows from one variant to another. The var2 meshes also take a skin set of their
// own.
constexpr S kM590Skins[] = {
    {kUpper, "FRAME_var0", "Skins/m590_skin"}, {kUpper, "BARREL_var0", "Skins/m590_skin"},
    {kUpper, "FRAME_var1", "Skins/m590_skin"}, {kUpper, "BARREL_var1", "Skins/m590_skin"},
    {kUpper, "PUMP_var2", "Skins/m590_var2_skin"}, {kUpper, "BARREL_var2", "Skins/m590_var2_skin"},
    {kLower, "STOCK_var0", "Skins/m590_skin"}, {kLower, "PUMP_var0", "Skins/m590_skin"},
    {kLower, "STOCK_var1", "Skins/m590_skin"}, {kLower, "PUMP_var1", "Skins/m590_skin"},
    {kLower, "FRAME_var2", "Skins/m590_var2_skin"},
};

// ---- micro (gun 2) ----
constexpr PartUpgradeTypes kMicroOrder[] = {BULLET, BARREL, TRIGGER, MAGAZINE, COMPONENTS};
// Variant 1 builds on variant 0: it keeps the nine shared parts and adds five, which makes
// fourteen objects. Variant 2 drops them all for the single object variant2, so anything added to
// the shared parts does not reach it.
constexpr V kMicroVariants[] = {
    {"variant_part1", kV01}, {"variant_part2", kV01}, {"variant_part3", kV01}, {"variant_part4", kV01},
    {"variant_part5", kV01}, {"variant_part6", kV01}, {"variant_part7", kV01}, {"variant_part8", kV01},
    {"variant_part9", kV01},
    {"sight_eotech", kV1}, {"stock1", kV1}, {"brake1", kV1}, {"light1", kV1}, {"foregrip1", kV1},
    {"variant2", kV2},
};
// Looks are mixed across sets in places: the two var2 trigger meshes start from Skin, take
// Skin_Var2_Color second and end with skin_Micro_Gold, whereas the var2 magazine and components
// use the Var2 materials throughout. The var2 barrels have a third family. Names also differ in
// the case of their first letter, Skin and skin_Micro_Gold for example, so copy them exactly.
constexpr P kMicroParts[] = {
    {BULLET,     "part_bullets",           "skin_Bullet",      "skin_Bullet",            "skin_Bullet_Gold"},
    {BARREL,     "part_barrel",            "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {BARREL,     "part_barrel1_var2",      "Skin_Barrel_Var2", "Skin_Barrel_Var2_Color", "skin_Barrel_Var2_Gold"},
    {BARREL,     "part_barrel2_var2",      "Skin_Barrel_Var2", "Skin_Barrel_Var2_Color", "skin_Barrel_Var2_Gold"},
    {TRIGGER,    "part_trigger",           "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {TRIGGER,    "part_trigger1_var2",     "Skin",             "Skin_Var2_Color",        "skin_Micro_Gold"},
    {TRIGGER,    "part_trigger2_var2",     "Skin",             "Skin_Var2_Color",        "skin_Micro_Gold"},
    {MAGAZINE,   "part_magazine",          "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {MAGAZINE,   "part_magazine1_var2",    "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {MAGAZINE,   "part_magazine2_var2",    "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components1",       "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {COMPONENTS, "part_components2",       "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {COMPONENTS, "part_components3",       "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {COMPONENTS, "part_components4",       "Skin",             "Skin_Color",             "skin_Micro_Gold"},
    {COMPONENTS, "part_components1_var2",  "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components2_var2",  "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components3_var2",  "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components1b_var2", "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components2b_var2", "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
    {COMPONENTS, "part_components3b_var2", "Skin_Var2",        "Skin_Var2_Color",        "skin_Var2_Gold"},
};
// The set follows the mesh name: the four meshes ending in _var2 take micro_var2_skin, the other
// three micro_skin. STOCK_var1 is among those three, so variant 1 needs no skin set of its own.
constexpr S kMicroSkins[] = {
    {kUpper, "FRAME", "Skins/micro_skin"}, {kUpper, "FRAME_var2", "Skins/micro_var2_skin"},
    {kUpper, "FRAME2_var2", "Skins/micro_var2_skin"},
    {kLower, "GRIP", "Skins/micro_skin"}, {kLower, "STOCK_var1", "Skins/micro_skin"},
    {kLower, "STOCK_var2", "Skins/micro_var2_skin"}, {kLower, "STOCK2_var2", "Skins/micro_var2_skin"},
};

// ---- hunter (gun 3) ----
constexpr PartUpgradeTypes kHunterOrder[] = {BULLET, BARREL, MAGAZINE, STOCK, COMPONENTS};
// Body and reticle change together, one pair for each variant. A new variant body needs its
// reticle row with the same mask, or the sight picture would not follow the body.
constexpr V kHunterVariants[] = {{"Variant0", kV0}, {"reticle0", kV0}, {"Variant1", kV1},
                                 {"reticle1", kV1}, {"Variant2", kV2}, {"reticle2", kV2}};
// The components rows are grouped by material, not by number. At variant 1, components 1 to 4 take
// skin_Action1 and 5 and 6 take skin_Stock1; at variant 2, components 1 to 3 still take
// skin_Action1 and 4 to 8 take skin_Stock2. A change to the skin_Action1 materials therefore shows
// on both variants. STOCK covers two meshes at variant 2, part_butt_var2 and part_butt2_var2,
// which need the same looks.
constexpr P kHunterParts[] = {
    {BULLET,     "part_bullets",          "skin_Bullet",  "skin_Bullet",        "skin_Bullet_Gold"},
    {BARREL,     "part_barrel_var0",      "skin_Hunter",  "skin_Hunter_Color",  "skin_Hunter_Gold"},
    {BARREL,     "part_barrel_var1",      "skin_Barrel1", "skin_Barrel1_Color", "skin_Barrel1_Gold"},
    {BARREL,     "part_barrel_var2",      "skin_Barrel2", "skin_Barrel2_Color", "skin_Barrel2_Gold"},
    {MAGAZINE,   "part_magazine_var0",    "skin_Hunter",  "skin_Hunter_Color",  "skin_Hunter_Gold"},
    {MAGAZINE,   "part_magazine_var1",    "skin_Mag1",    "skin_Mag1_Color",    "skin_Mag1_Gold"},
    {MAGAZINE,   "part_magazine_var2",    "skin_Mag2",    "skin_Mag2_Color",    "skin_Mag2_Gold"},
    {STOCK,      "part_butt_var0",        "skin_Hunter",  "skin_Hunter_Color",  "skin_Hunter_Gold"},
    {STOCK,      "part_butt_var1",        "skin_Stock1",  "skin_Stock1_Color",  "skin_Stock1_Gold"},
    {STOCK,      "part_butt_var2",        "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {STOCK,      "part_butt2_var2",       "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {COMPONENTS, "part_components1_var0", "skin_Hunter",  "skin_Hunter_Color",  "skin_Hunter_Gold"},
    {COMPONENTS, "part_components2_var0", "skin_Hunter",  "skin_Hunter_Color",  "skin_Hunter_Gold"},
    {COMPONENTS, "part_components1_var1", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components2_var1", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components3_var1", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components4_var1", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components1_var2", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components2_var2", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components3_var2", "skin_Action1", "skin_Action1_Color", "skin_Action1_Gold"},
    {COMPONENTS, "part_components5_var1", "skin_Stock1",  "skin_Stock1_Color",  "skin_Stock1_Gold"},
    {COMPONENTS, "part_components6_var1", "skin_Stock1",  "skin_Stock1_Color",  "skin_Stock1_Gold"},
    {COMPONENTS, "part_components4_var2", "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {COMPONENTS, "part_components5_var2", "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {COMPONENTS, "part_components6_var2", "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {COMPONENTS, "part_components7_var2", "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
    {COMPONENTS, "part_components8_var2", "skin_Stock2",  "skin_Stock2_Color",  "skin_Stock2_Gold"},
};
// The upper half is the scope and the lower half the stock, and each of the six meshes has its own
// skin set. Mind the numbering: scope sets count from 1, so skin_Scope_var0 takes
// hunter_scope1_skin, while the stock sets follow the variant, with plain hunter_skin for variant
// 0.
constexpr S kHunterSkins[] = {
    {kUpper, "skin_Scope_var0", "Skins/hunter_scope1_skin"}, {kUpper, "skin_Scope_var1", "Skins/hunter_scope2_skin"},
    {kUpper, "skin_Scope_var2", "Skins/hunter_scope3_skin"},
    {kLower, "skin_Stock_var0", "Skins/hunter_skin"}, {kLower, "skin_Stock_var1", "Skins/hunter_var1_skin"},
    {kLower, "skin_Stock_var2", "Skins/hunter_var2_skin"},
};

// ---- glock (gun 4) ----
constexpr PartUpgradeTypes kGlockOrder[] = {TRIGGER, BARREL, BULLET, MAGAZINE, COMPONENTS};
// The object named Variant1 is the body of variants 0 and 1, not of variant 1 alone. Variant 1
// differs by replacing part_trigger and part_magazine with its own trigger and magazine and adding
// a light and a sight. Variant 2 goes back to part_trigger and part_magazine, hence their kV02
// masks; with kV0 alone it would lose both.
constexpr V kGlockVariants[] = {
    {"Variant1", kV01}, {"Variant2", kV2}, {"part_trigger", kV02}, {"part_magazine", kV02},
    {"variant1_trigger", kV1}, {"variant1_light", kV1}, {"variant1_mag", kV1}, {"variant1_sight", kV1},
};
// variant1_trigger, variant1_mag, part_trigger and part_magazine are also rows of the variant list
// above, so renaming one of them means changing both tables. Both of those magazines use the same
// three materials, so the magazine level looks alike on variants 0 and 1. The bullet materials are
// called skin_Bullets here, with an s that the other models' tables do not have.
constexpr P kGlockParts[] = {
    {TRIGGER,    "part_trigger",          "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {TRIGGER,    "variant1_trigger",      "skin_Trigger_Var1",      "",                             "skin_Trigger_Var1_Gold"},
    {TRIGGER,    "part_trigger_var2",     "skin_Glock_Var2_Frame",  "skin_Glock_Var2_Frame_Color",  "skin_Glock_Var2_Frame_Gold"},
    {BARREL,     "part_barrel",           "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {BARREL,     "part_barrel_var2",      "skin_Glock_Var2_Barrel", "skin_Glock_Var2_Barrel_Color", "skin_Glock_Var2_Barrel_Gold"},
    {BARREL,     "part_barrel2_var2",     "skin_Glock_Var2_Thread", "skin_Glock_Var2_Thread_Color", "skin_Glock_Var2_Thread_Gold"},
    {BULLET,     "part_bullets",          "skin_Bullets",           "skin_Bullets",                 "skin_Bullets_Gold"},
    {MAGAZINE,   "part_magazine",         "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {MAGAZINE,   "variant1_mag",          "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {MAGAZINE,   "part_magazine_var2",    "skin_Glock_Var2_Mag",    "skin_Glock_Var2_Mag_Color",    "skin_Glock_Var2_Mag_Gold"},
    {COMPONENTS, "part_components1",      "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {COMPONENTS, "part_components2",      "skin_Glock",             "skin_Glock_Color",             "skin_Glock_Gold"},
    {COMPONENTS, "part_components1_var2", "skin_Glock_Var2_Frame",  "skin_Glock_Var2_Frame_Color",  "skin_Glock_Var2_Frame_Gold"},
    {COMPONENTS, "part_components2_var2", "skin_Glock_Var2_Frame",  "skin_Glock_Var2_Frame_Color",  "skin_Glock_Var2_Frame_Gold"},
    {COMPONENTS, "part_components3_var2", "skin_Glock_Var2_Frame",  "skin_Glock_Var2_Frame_Color",  "skin_Glock_Var2_Frame_Gold"},
};
// Variant 1 has no rows of its own because it shares its body object with variant 0. The slide and
// frame of that body draw on one set, glock_skin, while the var2 slide and frame each have a
// separate one.
constexpr S kGlockSkins[] = {
    {kUpper, "skin_Slide", "Skins/glock_skin"}, {kUpper, "skin_Slide_var2", "Skins/glock_var2_slide_skin"},
    {kLower, "skin_Frame", "Skins/glock_skin"}, {kLower, "skin_Frame_var2", "Skins/glock_var2_frame_skin"},
};

// ---- m4 (gun 5) ----
constexpr PartUpgradeTypes kM4Order[] = {STOCK, BARREL, BULLET, MAGAZINE, COMPONENTS};
// The magazine row keeps part_magazine_var0 on for any variant, although its name ends in var0.
// The stock, sight and front end work by replacement: variants 0 and 2 use the part_ objects and
// variant 1 its three variant1_ objects. Each variant ends up with five objects.
constexpr V kM4Variants[] = {
    {"Varaint1", kV01}, {"Varaint2", kV2},
    {"part_stock", kV02}, {"part_sight", kV02}, {"part_frontend", kV02},
    {"variant1_sight", kV1}, {"variant1_stock", kV1}, {"variant1_frontend", kV1},
    {"part_magazine_var0", kAnyVariant},
};
// The STOCK level is shown on the tube meshes, not on part_stock, which appears only in the
// variant list. The third look is not uniform at var2: the tube, barrel and magazine end with
// skin_M4_Var2_Gold, but the six components end with skin_M4_Gold, the same as the var0
// components. Changing skin_M4_Gold therefore touches both sets of components.
constexpr P kM4Parts[] = {
    {STOCK,      "part_tube_var0",        "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {STOCK,      "part_tube_var2",        "",             "skin_M4_Var2_Color", "skin_M4_Var2_Gold"},
    {BARREL,     "part_barrel_var0",      "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {BARREL,     "part_barrel_var1",      "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {BARREL,     "part_barrel_var2",      "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Var2_Gold"},
    {BULLET,     "part_bullets",          "skin_Bullet",  "skin_Bullet",        "skin_Bullet_Gold"},
    {MAGAZINE,   "part_magazine_var0",    "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {MAGAZINE,   "part_magazine_var2",    "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Var2_Gold"},
    {COMPONENTS, "part_components1_var0", "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {COMPONENTS, "part_components2_var0", "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {COMPONENTS, "part_components3_var0", "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {COMPONENTS, "part_components4_var0", "skin_M4",      "skin_M4_Color",      "skin_M4_Gold"},
    {COMPONENTS, "part_components1_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
    {COMPONENTS, "part_components2_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
    {COMPONENTS, "part_components3_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
    {COMPONENTS, "part_components4_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
    {COMPONENTS, "part_components5_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
    {COMPONENTS, "part_components6_var2", "skin_M4_Var2", "skin_M4_Var2_Color", "skin_M4_Gold"},
};
// The last digit of a mesh name here matches the variant number in the other tables, so
// skin_lower1_2 and skin_lower2_2 are two meshes of variant 2. Variant 1 has upper rows only, for
// its stock and front end, as it shares its body object with variant 0. The underscore that ends
// some skin names is part of the name and has to be kept.
constexpr S kM4Skins[] = {
    {kUpper, "skin_stock_0", "Skins/m4_skin"}, {kUpper, "skin_grip_0", "Skins/m4_skin"},
    {kUpper, "skin_forend1_0", "Skins/m4_skin"}, {kUpper, "skin_forend2_0", "Skins/m4_skin"},
    {kUpper, "skin_forend3_0", "Skins/m4_skin"}, {kUpper, "skin_stock_1", "Skins/m4_skin_stock1_"},
    {kUpper, "skin_forend_1", "Skins/m4_skin"}, {kUpper, "skin_stock_2", "Skins/m4_skin_var2_"},
    {kUpper, "skin_grip_2", "Skins/m4_skin_var2_"}, {kUpper, "skin_mag_2", "Skins/m4_skin_var2_"},
    {kUpper, "skin_forend_2", "Skins/m4_skin_var2_"},
    {kLower, "skin_lower_0", "Skins/m4_skin_frame_"}, {kLower, "skin_lower1_2", "Skins/m4_skin_var2_"},
    {kLower, "skin_lower2_2", "Skins/m4_skin_var2_"},
};

// ---- cx9 (gun 6) ----
constexpr PartUpgradeTypes kCx9Order[] = {STOCK, TRIGGER, BULLET, MAGAZINE, COMPONENTS};
// The digit in a name is not always the variant: part_mag1 and part_handle1 belong to variants 0
// and 1, part_light1 and part_grip1 to variants 1 and 2. Go by the mask. Variant 0 gets four
// objects, variant 1 seven and variant 2 eight.
constexpr V kCx9Variants[] = {
    {"part_brake0", kV0}, {"part_trigger0", kV0},
    {"part_brake1", kV1}, {"part_trigger1", kV1}, {"part_sight1", kV1},
    {"part_mag1", kV01}, {"part_handle1", kV01}, {"part_light1", kV12}, {"part_grip1", kV12},
    {"part_brake2", kV2}, {"part_trigger2", kV2}, {"part_sight2", kV2}, {"part_mag2", kV2},
    {"part_handle2", kV2}, {"part_var2_parts", kV2},
};
// part_stock and components 1 to 5 serve all variants, with one row for kV01 and one for kV2. For
// the stock only the second look changes at variant 2; for the components the third changes as
// well, to skin_CX9_Gold_var2. part_components6_var2 also has a row for each mask, and its kV01
// row is the only one in this file to set the last flag to false. Upper and lower case differ
// between the names of trigger 2, so copy them as they are.
constexpr P kCx9Parts[] = {
    {STOCK,      "part_stock",           "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {STOCK,      "part_stock",           "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold",          kV2},
    {TRIGGER,    "part_trigger0",        "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold"},
    {TRIGGER,    "part_trigger1",        "skin_Trigger_var1", "skin_Trigger_var1",    "skin_Trigger_var1_Gold"},
    {TRIGGER,    "part_trigger2",        "skin_trigger_var2", "skin_trigger_var2",    "skin_Trigger_var2_Gold"},
    {BULLET,     "part_bullets",         "skin_Bullet",       "skin_Bullet",          "skin_Bullet_Gold"},
    {MAGAZINE,   "part_magazine",        "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold"},
    {MAGAZINE,   "part_magazine_var2",   "skin_Mag_var2",     "skin_Mag_var2_Color",  "skin_Mag_Gold_var2"},
    {COMPONENTS, "part_components1",     "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {COMPONENTS, "part_components2",     "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {COMPONENTS, "part_components3",     "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {COMPONENTS, "part_components4",     "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {COMPONENTS, "part_components5",     "skin_CX9",          "skin_CX9_Color",       "skin_CX9_Gold",          kV01},
    {COMPONENTS, "part_components1",     "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold_var2",     kV2},
    {COMPONENTS, "part_components2",     "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold_var2",     kV2},
    {COMPONENTS, "part_components3",     "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold_var2",     kV2},
    {COMPONENTS, "part_components4",     "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold_var2",     kV2},
    {COMPONENTS, "part_components5",     "skin_CX9",          "skin_CX9_Color_var2",  "skin_CX9_Gold_var2",     kV2},
    {COMPONENTS, "part_components6_var2", "skin_Comp6_var2",  "",                     "",                       kV01, false},
    {COMPONENTS, "part_components6_var2", "skin_Comp6_var2",  "skin_Comp6_var2_Color", "skin_Comp6_var2_Gold",  kV2},
};
// One upper mesh serves every variant and there is no lower row, which is why this gun's table
// sets kStartSkinUpper without kStartSkinLower.
constexpr S kCx9Skins[] = {{kUpper, "skin_CX9_upper", "Skins/cx9_skin"}};

// ---- m14 (gun 7) ----
constexpr PartUpgradeTypes kM14Order[] = {STOCK, BARREL, BULLET, MAGAZINE, COMPONENTS};
// Nothing is shared: each variant has its own barrel, scope and stock, so every mask is a single
// bit and a change to one variant's object leaves the other two alone.
constexpr V kM14Variants[] = {
    {"variant0_barrel", kV0}, {"variant0_scope", kV0}, {"variant0_stock", kV0},
    {"variant1_barrel", kV1}, {"variant1_scope", kV1}, {"variant1_stock", kV1},
    {"variant2_barrel", kV2}, {"variant2_scope", kV2}, {"variant2_stock", kV2},
};
// The var2 meshes begin with the var1 material and differ from the second look on. Their third
// look is split: the stock has skin_M14_var2_Gold, while the barrel and magazine reuse
// skin_M14_var1_Gold. The components take var1 materials without any variant in their names. The
// sling is listed under STOCK, so the stock level changes it together with part_stock.
constexpr P kM14Parts[] = {
    {STOCK,      "part_stock",         "skin_M14",      "skin_M14_Color",      "skin_M14_Gold"},
    {STOCK,      "part_sling",         "skin_M14",      "skin_M14_Color",      "skin_M14_Gold"},
    {STOCK,      "part_stock_var1",    "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {STOCK,      "part_stock_var2",    "skin_M14_var1", "skin_M14_var2_Color", "skin_M14_var2_Gold"},
    {BARREL,     "part_barrel",        "skin_M14",      "skin_M14_Color",      "skin_M14_Gold"},
    {BARREL,     "part_barrel_var1",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {BARREL,     "part_barrel_var2",   "skin_M14_var1", "skin_M14_var2_Color", "skin_M14_var1_Gold"},
    {BULLET,     "part_bullets",       "skin_Bullet",   "skin_Bullet",         "skin_Bullet_Gold"},
    {MAGAZINE,   "part_magazine",      "skin_M14",      "skin_M14_Color",      "skin_M14_Gold"},
    {MAGAZINE,   "part_magazine_var2", "skin_M14_var1", "skin_M14_var2_Color", "skin_M14_var1_Gold"},
    {COMPONENTS, "part_components1",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {COMPONENTS, "part_components2",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {COMPONENTS, "part_components3",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {COMPONENTS, "part_components4",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
    {COMPONENTS, "part_components5",   "skin_M14_var1", "skin_M14_var1_Color", "skin_M14_var1_Gold"},
};

// ---- mp5 (gun 8) ----
constexpr PartUpgradeTypes kMp5Order[] = {BULLET, STOCK, ACTION, MAGAZINE, COMPONENTS};
// Variants 0 and 1 share the magazine and upper receiver, and variant 2 replaces both. That gives
// four, six and five objects for variants 0 to 2. The brake belongs to variant 1 alone, while
// variants 1 and 2 each have their own sight.
constexpr V kMp5Variants[] = {
    {"part_stock0", kV0}, {"part_grip0", kV0},
    {"part_stock1", kV1}, {"part_grip1", kV1}, {"part_brake1", kV1}, {"part_sight1", kV1},
    {"part_mag0", kV01}, {"part_upper0", kV01},
    {"part_stock2", kV2}, {"part_grip2", kV2}, {"part_sight2", kV2}, {"part_mag2", kV2}, {"part_upper2", kV2},
};
// Three looks for each receiver mesh, where the variants are told apart by material instead of by
// object. The suffixes count from 1, so the third entry, for variant 2, ends in _Var3. part_lower0
// is not in the variant list, so that list does not switch it; part_upper0 is there for variants 0
// and 1 only. No other model in this file has such rows.
constexpr VariantLookRow kMp5Receivers[] = {
    {"part_lower0", {"skin_MP5_Lower_1", "skin_MP5_Lower_1_Var2", "skin_MP5_Lower_1_Var3"}},
    {"part_upper0", {"skin_MP5_Upper_1", "skin_MP5_Upper_1_Var2", "skin_MP5_Upper_1_Var3"}},
};
// Two ways of counting meet in the var2 rows: the first look is skin_MP5_Upper_1_Var3, counted
// from 1, and the next two are skin_MP5_Upper_Var2_Color and _Gold, counted from 0. All three
// belong to the same meshes. The variant 2 stock takes its looks on part_stock2_color, not on
// part_stock2 from the variant list. Of the components, only part_components5 uses the lower
// receiver's materials. This is the one model with ACTION rows.
constexpr P kMp5Parts[] = {
    {BULLET,     "part_bullets",          "skin_Bullet",           "skin_Bullet",               "skin_Bullet_Gold"},
    {STOCK,      "part_grip_var0",        "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {STOCK,      "part_stock0",           "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {STOCK,      "part_grip_var1",        "skin_MP5_Grip_var1",    "skin_MP5_Grip_var1_Color",  "skin_MP5_Grip_var1_Gold"},
    {STOCK,      "part_stock1",           "skin_MP5_Stock_var1",   "skin_MP5_Stock_var1_Color", "skin_MP5_Stock_var1_Gold"},
    {STOCK,      "part_grip_var2",        "skin_MP5_Upper_1_Var3", "skin_MP5_Upper_Var2_Color", "skin_MP5_Upper_Var2_Gold"},
    {STOCK,      "part_stock2_color",     "skin_MP5_Stock_var2",   "skin_MP5_Stock_var2_Color", "skin_MP5_Stock_var2_Gold"},
    {ACTION,     "part_action",           "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {ACTION,     "part_action_var2",      "skin_MP5_Upper_1_Var3", "skin_MP5_Upper_Var2_Color", "skin_MP5_Upper_Var2_Gold"},
    {MAGAZINE,   "part_magazine",         "skin_MP5_Mag_1",        "skin_MP5_Mag_1_Color",      "skin_MP5_Mag_1_Gold"},
    {MAGAZINE,   "part_magazine_var2",    "skin_MP5_Mag_Var2",     "skin_MP5_Mag_Var2_Color",   "skin_MP5_Mag_Var2_Gold"},
    {COMPONENTS, "part_components1",      "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {COMPONENTS, "part_components2",      "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {COMPONENTS, "part_components3",      "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {COMPONENTS, "part_components4",      "skin_MP5_Upper_1",      "skin_MP5_Upper_1_Color",    "skin_MP5_Upper_1_Gold"},
    {COMPONENTS, "part_components5",      "skin_MP5_Lower_1",      "skin_MP5_Lower_1_Color",    "skin_MP5_Lower_1_Gold"},
    {COMPONENTS, "part_components1_var2", "skin_MP5_Upper_1_Var3", "skin_MP5_Upper_Var2_Color", "skin_MP5_Upper_Var2_Gold"},
    {COMPONENTS, "part_components2_var2", "skin_MP5_Upper_1_Var3", "skin_MP5_Upper_Var2_Color", "skin_MP5_Upper_Var2_Gold"},
};

// clang-format on

}  // namespace

// The fields are filled by position, so a field added in the middle of GunModelTable would shift
// all nine tables. The second value is the gun number, 0 to 8 in the order of this file, and the
// arrays have static storage, so a table can refer to them for the whole run. This is the only
// model that also sets kStartJourney.
const GunModelTable kGunUspTable = {"usp",     0,   kUspOrder,         kUspVariants,
                                    kUspParts, {},  BulletsOn::Always, kStartJourney | kAttachAndSkins,
                                    kUspSkins, true};
// The empty braces stand in the place of the receiver looks; they have to stay, since the values
// after them are matched by position.
const GunModelTable kGunM590Table = {"m590",     1,   kM590Order,          kM590Variants,
                                     kM590Parts, {},  BulletsOn::MenuOnly, kAttachAndSkins,
                                     kM590Skins, true};
// Shows its bullets under BulletsOn::Always, as usp, glock and cx9 do; the other five tables use
// MenuOnly.
const GunModelTable kGunMicroTable = {"micro",     2,   kMicroOrder,       kMicroVariants,
                                      kMicroParts, {},  BulletsOn::Always, kAttachAndSkins,
                                      kMicroSkins, true};
// Both skin flags are set because the scope rows are the upper half and the stock rows the lower.
const GunModelTable kGunHunterTable = {"hunter",     3,   kHunterOrder,        kHunterVariants,
                                       kHunterParts, {},  BulletsOn::MenuOnly, kAttachAndSkins,
                                       kHunterSkins, true};
// The number 4 has to agree with the gun number used elsewhere, such as the index of the part
// levels, since nothing in this table checks it.
const GunModelTable kGunGlockTable = {"glock",     4,   kGlockOrder,       kGlockVariants,
                                      kGlockParts, {},  BulletsOn::Always, kAttachAndSkins,
                                      kGlockSkins, true};
// The only table whose flag after the skin rows is false; copying this entry for another gun
// carries that value along.
const GunModelTable kGunM4Table = {
    "m4", 5, kM4Order, kM4Variants, kM4Parts, {}, BulletsOn::MenuOnly, kAttachAndSkins, kM4Skins, false};
// Has one entry more than the other tables: a part kind with an object name, here STOCK. The
// spaces and dashes belong to the name and have to match the model exactly. The tables that leave
// this entry out get the default of the field.
const GunModelTable kGunCx9Table = {"cx9",
                                    6,
                                    kCx9Order,
                                    kCx9Variants,
                                    kCx9Parts,
                                    {},
                                    BulletsOn::Always,
                                    kStartAttachments | kStartSkinUpper,
                                    kCx9Skins,
                                    true,
                                    {STOCK, "CX 9 --- STOCK PART 7"}};
// The braces in the skin place are empty, and so neither skin flag is set; adding skins to this
// gun takes rows as well as flags.
const GunModelTable kGunM14Table = {
    "m14", 7, kM14Order, kM14Variants, kM14Parts, {}, BulletsOn::MenuOnly, kStartAttachments, {}, true};
// The only table that passes receiver looks, in the place where the others have empty braces. The
// later pair of braces is the skin rows, empty as for m14, so the start flags hold attachments
// alone.
const GunModelTable kGunMp5Table = {
    "mp5", 8,   kMp5Order, kMp5Variants, kMp5Parts, kMp5Receivers, BulletsOn::MenuOnly, kStartAttachments,
    {},    true};

}  // namespace game
