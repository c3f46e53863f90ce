#include "content/models/guns/menu_guns.h"

#include <array>
#include <string>

#include "content/models/guns/gun_builds.h"
#include "content/models/guns/gun_kit.h"
#include "content/models/model_kit.h"
#include "content/models/palette.h"
#include "content/models/usp.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "game/data/gun_keys.h"
#include "game/guns/bullet_change.h"
#include "game/guns/gun_model_tables.h"
#include "game/guns/gun_models.h"

namespace content::models {
namespace {

// One gun's cartridge, in metres as made; the display shows it larger, so that it reads beside the gun.
struct Cartridge {
  std::string_view gun;
  float radius;        // of the case
  float caseLength;    // the case, standing on its head
  float bulletLength;  // the bullet out of its mouth
};
// clang-format off
constexpr Cartridge kCartridges[] = {
    {"usp",    0.0049f, 0.019f, 0.0105f}, {"micro", 0.0049f, 0.019f, 0.0105f},
    {"hunter", 0.0060f, 0.063f, 0.0200f}, {"glock", 0.0049f, 0.019f, 0.0105f},
    {"m4",     0.0048f, 0.045f, 0.0120f}, {"cx9",   0.0049f, 0.019f, 0.0105f},
    {"m14",    0.0060f, 0.051f, 0.0180f}, {"mp5",   0.0049f, 0.019f, 0.0105f},
};
// clang-format on
constexpr int kDisplayRounds = 5;
constexpr float kDisplayScale = 1.6f;
constexpr float kDisplaySide = 0.17f;    // metres from the bore's plane towards the viewer, clear of the gun
constexpr float kDisplaySpacing = 2.6f;  // cartridge diameters between neighbours
constexpr int kRoundSegments = 14;

// The m590's shell: a plastic hull on a brass head, with its pellets in a little heap beside it.
constexpr float kShellRadius = 0.0105f, kShellLength = 0.07f, kShellHead = 0.012f;
constexpr float kPelletRadius = 0.0042f;

// The display's looks: plain, tintable, dark, tintable metal and gold (BulletChange's five).
struct RoundLooks {
  std::shared_ptr<engine::Material> plain, color, dark, colorMetal, gold;
};
RoundLooks MakeRoundLooks() {
  return {Paint("skin_bullet", Color::Hex(0xd9a441), 0.8f), Paint("skin_bullet_color", Color(1, 1, 1), 0.6f),
          Paint("skin_bullet_dark", Color::Hex(0x2a2a2e), 0.6f),
          Paint("skin_bullet_color_Metal", Color(1, 1, 1), 0.9f), Paint("skin_bullet_Gold", kSkinGold, 0.9f)};
}

MeshData BulletMesh(const Cartridge& c) {
  const float r = c.radius * 0.9f, l = c.bulletLength;
  const Vec2 profile[] = {{0.0f, 0.0f},           {r, 0.0f}, {r, l * 0.45f}, {r * 0.8f, l * 0.75f},
                          {r * 0.45f, l * 0.93f}, {0.0f, l}};
  return mk::Lathe(profile, kRoundSegments);
}

MeshData CaseMesh(const Cartridge& c) {
  const float r = c.radius, l = c.caseLength;
  // A rim at the head, the extractor groove above it, then the body to the mouth.
  const Vec2 profile[] = {{0.0f, 0.0f},           {r, 0.0f},      {r, l * 0.06f}, {r * 0.82f, l * 0.1f},
                          {r * 0.95f, l * 0.16f}, {r * 0.95f, l}, {0.0f, l}};
  return mk::Lathe(profile, kRoundSegments);
}

// A row of cartridges standing along the bore beside the gun, dressed by a BulletChange.
game::BulletChange& BuildCartridgeRow(engine::Object& display, const Cartridge& c) {
  auto& change = display.AddComponent<game::BulletChange>();
  const RoundLooks looks = MakeRoundLooks();
  change.skin_bullet = looks.plain;
  change.skin_bullet_color = looks.color;
  change.skin_bullet_dark = looks.dark;
  change.skin_bullet_color_Metal = looks.colorMetal;
  change.skin_bullet_Gold = looks.gold;
  const auto bullet = engine::Mesh::Create(BulletMesh(c));
  const auto casing = engine::Mesh::Create(CaseMesh(c));
  const float step = c.radius * 2.0f * kDisplaySpacing;
  for (int i = 0; i < kDisplayRounds; ++i) {
    const float z = (float(i) - 0.5f * float(kDisplayRounds - 1)) * step;
    engine::Object& round = AddPoint(display, "Round" + std::to_string(i), {0.0f, 0.0f, z});
    change.bulletCasing.push_back(&AddPart(round, "Casing", casing, looks.plain));
    change.bullet.push_back(
        &AddPart(round, "Bullet", bullet, looks.plain, {0.0f, c.caseLength * 0.92f, 0.0f}));
  }
  return change;
}

// The m590's shell and pellets, and the shell and pellet looks its class reads by pellet count.
void BuildShellDisplay(engine::Object& display, game::gun_m590& model) {
  const auto hull = Paint("m590_shell_hull", Color::Hex(0x7d3b33), 0.3f);
  for (int n = game::kM590FewestPellets; n <= game::kM590MostTintedShell; ++n)
    model.materials["skin_shot" + std::to_string(n)] =
        Paint("skin_shot" + std::to_string(n), Color(1, 1, 1), 0.35f);
  for (std::string_view top : game::kM590TopShells)
    model.materials[std::string(top)] =
        Paint(std::string(top), top.find("GOLD") != std::string_view::npos ? kSkinGold : Color::Hex(0x1c1c1f),
              0.8f);
  model.materials["skin_ShotPellet"] = Paint("skin_ShotPellet", Color::Hex(0x8a8d92), 0.5f);
  model.materials["skin_ShotPellet_Gold"] = Paint("skin_ShotPellet_Gold", kSkinGold, 0.9f);

  engine::Object& shell = AddPoint(display, "Shell", Vec3(0.0f));
  model.part_shot = &AddPart(shell, "part_shot", mk::Cylinder(kShellRadius, kShellLength), hull,
                             {0.0f, kShellHead + kShellLength * 0.5f, 0.0f});
  AddPart(shell, "Head", mk::Cylinder(kShellRadius * 1.06f, kShellHead),
          Paint("m590_shell_head", Color::Hex(0xd9a441), 0.8f), {0.0f, kShellHead * 0.5f, 0.0f});
  // The pellets in rows of four in front of the shell, as many as the most a shell holds.
  const auto pellet = engine::Mesh::Create(mk::IcoSphere(kPelletRadius, 1));
  for (int i = 0; i < game::kM590MostPellets; ++i) {
    const int column = i % 4, row = i / 4;
    const float x = (float(column) - 1.5f) * kPelletRadius * 2.2f;
    const float z = -kShellRadius * 2.5f - float(row) * kPelletRadius * 2.2f;
    model.part_shotPellets.push_back(&AddPart(display, "part_shotPellet" + std::to_string(i), pellet,
                                              model.materials["skin_ShotPellet"], {x, kPelletRadius, z}));
  }
}

const Cartridge* FindCartridge(std::string_view gun) {
  for (const Cartridge& c : kCartridges)
    if (c.gun == gun) return &c;
  return nullptr;
}

}  // namespace

MenuGun BuildMenuGun(engine::Object& parent, std::string_view gunKey, float floorY) {
  MenuGun g;
  const int gunNum = game::GunNumberOf(gunKey);
  const GunBuild* build = gunKey == "usp" ? nullptr : FindGunBuild(gunKey);
  if (gunNum < 0 || (gunKey != "usp" && !build)) {
    engine::LogError("BuildMenuGun: no gun model \"{}\"; give it a build row", gunKey);
    return g;
  }
  // The class is added while the model is off, so that its first dressing finds every field set.
  game::GunModelMaterials looks;
  if (gunKey == "usp") {
    const UspMaterials usp = MakeUspMaterials();
    g.gun = &BuildUsp(parent, usp);
    looks = UspModelLooks(usp);
  } else {
    looks = MakeGunLooks(build->table, build->palette);
    g.gun = &BuildGun(parent, *build, looks);
  }
  g.gun->SetActive(false);
  g.model = game::AddGunModel(*g.gun, gunNum);
  if (g.model) {
    g.model->materials = std::move(looks);
    SetLevelColors(*g.model);
    game::SetMenuModel(*g.model, true);
    if (const Cartridge* c = FindCartridge(gunKey)) {
      g.display = &AddPoint(parent, "BulletDisplay", {kDisplaySide, floorY, 0.0f});
      g.display->GetTransform().SetLocalScale(Vec3(kDisplayScale));
      g.bullets = &BuildCartridgeRow(*g.display, *c);
      g.model->bulletChange = g.bullets;
    } else if (auto* m590 = dynamic_cast<game::gun_m590*>(g.model)) {
      g.display = &AddPoint(parent, "ShellDisplay", {kDisplaySide, floorY, 0.0f});
      BuildShellDisplay(*g.display, *m590);
    }
  }
  g.gun->SetActive(true);
  return g;
}

}  // namespace content::models
