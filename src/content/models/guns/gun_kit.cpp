/*
 * Turns a gun's list of pieces into a tree of named objects with one mesh each, and makes the
 * materials those meshes use. BuildPieces walks the list in order, creates an object when its name
 * first appears, gathers the shapes from PieceMesh into that object's pending mesh, and adds
 * renderers after the last piece. Materials are looked up by name in the map that MakeGunLooks
 * returns, so that map has to be filled before pieces are built. SetLevelColors stands apart and
 * only fills the model's colour fields.
 */
#include "content/models/guns/gun_kit.h"

#include <map>
#include <vector>

#include "content/models/palette.h"
#include "content/models/usp.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace content::models {
namespace {

constexpr Color kObsidian = Color::Hex(0x1b1526);
constexpr Color kGunSteel = Color::Hex(0x34383e);
constexpr float kBevelShare = 0.18f;  // of a box's smallest side
constexpr float kSideBevel = 0.002f;
constexpr int kTubeSides = 14;
constexpr Color kLevelToneGrey{0.42f, 0.42f, 0.44f};
constexpr float kLevelTone = 0.45f;  // how far the level colours are toned towards it

// With variant 2, "BARREL_var#" becomes "BARREL_var2". The digit is made by adding to '0', so
// variant has to stay within 0 to 9.
std::string Expand(std::string_view name, int variant) {
  std::string out(name);
  for (char& c : out)
    if (c == '#') c = static_cast<char>('0' + variant);
  return out;
}

// The result is in the gun's space; BuildPieces moves it into the object's own space afterwards. A
// Point has no shape and ends at the empty mesh.
MeshData PieceMesh(const Piece& p) {
  switch (p.form) {
    case Form::Box: {
      // Taking the share from the thinnest side keeps opposite bevels from meeting: a side of 0.02
      // gets 0.0036 at each edge.
      const float bevel = std::min({p.size.x, p.size.y, p.size.z}) * kBevelShare;
      return Posed(mk::BevelBox(p.size, bevel), p.at, p.euler);
    }
    case Form::Tube: {
      // The kit's cylinders stand on y, centred: lay it along z and start it at `at`.
      MeshData tube =
          Posed(mk::Cylinder(p.size.x, p.size.z, kTubeSides), {0, 0, p.size.z * 0.5f}, {90, 0, 0});
      // A second pose is needed because the first has put the tube's start on the origin, so this
      // turn pivots there and not at the middle.
      return Posed(tube, p.at, p.euler);
    }
    case Form::Cone: {
      MeshData cone = Posed(mk::Cone(p.size.x, p.size.y, p.size.z, kTubeSides), Vec3(0.0f), {90, 0, 0});
      return Posed(cone, p.at, p.euler);
    }
    case Form::Side:
      return Posed(ExtrudeSide(p.profile, p.size.x, kSideBevel), p.at, p.euler);
    case Form::Round: {
      const float r = p.size.x, l = p.size.z;
      // Pairs of radius and height from the base to the tip. The zero radius at both ends closes
      // the shape.
      const Vec2 outline[] = {{0, 0}, {r, 0}, {r, l * 0.62f}, {r * 0.92f, l * 0.7f}, {r * 0.6f, l * 0.92f},
                              {0, l}};
      MeshData round = mk::Lathe(outline, 12);
      round.colors.resize(round.positions.size());
      // The limit lies just under the outline's point at 0.62 of the length, so the case mouth and
      // all above it turn copper while the base stays brass.
      for (size_t i = 0; i < round.positions.size(); ++i)
        round.colors[i] = round.positions[i].y > l * 0.6f ? kRoundCopper : kRoundBrass;
      return Posed(round, p.at, Vec3(90, 0, 0) + p.euler);
    }
    case Form::Point:
      break;
  }
  return {};
}

}  // namespace

void BuildPieces(engine::Object& model, std::span<const Piece> pieces, const game::GunModelMaterials& looks,
                 int variant) {
  // An object whose mesh is still growing. Pieces that share a name may be scattered through the
  // list, so the mesh is only created once all are in.
  struct Pending {
    engine::Object* object;
    Vec3 origin;  // in the gun's space
    MeshData mesh;
    std::string look;
  };
  // Map nodes stay put when others are inserted, so a Pending pointer remains valid. std::less<>
  // allows lookup by string_view.
  std::map<std::string, Pending, std::less<>> built;
  std::vector<std::string> order;
  auto find = [&](std::string_view name) -> Pending* {
    auto it = built.find(name);
    return it == built.end() ? nullptr : &it->second;
  };
  for (const Piece& p : pieces) {
    const std::string name = Expand(p.name, variant);
    Pending* entry = find(name);
    if (!entry) {
      const std::string parentName = Expand(p.parent, variant);
      Pending* parent = parentName.empty() ? nullptr : find(parentName);
      engine::Object* holder = parent ? parent->object : &model;
      Vec3 parentOrigin = parent ? parent->origin : Vec3(0.0f);
      if (!parentName.empty() && !parent) {
        // A parent that an earlier list built: its origin is the sum of the points above it.
        holder = model.FindDescendant(parentName);
        if (!holder) {
          engine::LogError("Gun pieces: {} hangs under {}, which comes later; list parents first", name,
                           parentName);
          continue;
        }
        // Only positions are summed, so the result fits the gun's space as long as the objects
        // above are not turned.
        for (engine::Object* o = holder; o && o != &model; o = o->Parent())
          parentOrigin += o->GetTransform().LocalPosition();
      }
      // A Point under a parent at z 0.04 with its own z at 0.10 gets the local z 0.06. An object
      // that starts with a shape takes its parent's origin instead, so its local position is zero.
      const Vec3 origin = p.form == Form::Point ? p.at : parentOrigin;
      engine::Object& o = AddPoint(*holder, name, origin - parentOrigin);
      entry = &built.emplace(name, Pending{&o, origin, {}, std::string(p.look)}).first->second;
      order.push_back(name);
      if (p.form == Form::Point) continue;
    }
    if (p.form == Form::Point) continue;
    // Subtracting the origin makes the object turn about its point: with the origin at z 0.10, a
    // box at 0.15 ends up at 0.05.
    entry->mesh.Append(Painted(Posed(PieceMesh(p), -entry->origin), p.shade));
    // An object has one material, so the first look named among its pieces wins.
    if (entry->look.empty()) entry->look = p.look;
  }
  for (const std::string& name : order) {
    Pending& e = built.at(name);
    if (e.mesh.positions.empty()) continue;
    auto& renderer = e.object->AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Create(std::move(e.mesh));
    const auto look = looks.find(e.look);
    if (look == looks.end())
      engine::LogError("Gun pieces: {} asks for the look \"{}\", which the gun has not made", name, e.look);
    else
      renderer.SetMaterial(look->second);
  }
}

game::GunModelMaterials MakeGunLooks(const game::GunModelTable* table, std::span<const LookRow> palette) {
  game::GunModelMaterials looks;
  auto make = [&](std::string_view name) {
    // The first material made for a name stays, which lets palette rows win over the rules below.
    if (looks.contains(name)) return;
    const std::string n(name);
    for (const LookRow& row : palette)
      if (row.name == name) {
        looks[n] = Paint(n, row.color, row.specular);
        return;
      }
    // The tests run from top to bottom, so a name holding both "Gold" and "Color" comes out gold.
    if (n.find("Gold") != std::string::npos || n.find("GOLD") != std::string::npos)
      looks[n] = Paint(n, kSkinGold, 0.9f);
    else if (n.find("Obsidian") != std::string::npos)
      looks[n] = Paint(n, kObsidian, 0.9f);
    else if (n.find("Color") != std::string::npos)
      looks[n] = Paint(n, Color(1.0f, 1.0f, 1.0f), 0.35f);
    else if (n.find("Bullet") != std::string::npos || n.find("skin_shot") != std::string::npos)
      looks[n] = Paint(n, Color(1.0f, 1.0f, 1.0f), 0.5f);
    else
      looks[n] = Paint(n, kGunSteel, 0.3f);
  };
  for (const LookRow& row : palette) make(row.name);
  if (table) {
    for (const auto& r : table->parts)
      for (auto n : {r.base, r.tinted, r.top})
        if (!n.empty()) make(n);
    for (const auto& r : table->variantLooks)
      for (auto n : r.byVariant) make(n);
  }
  return looks;
}

void SetLevelColors(game::GunModel& model) {
  // The level colours, toned towards the guns' steel: a part reads green or purple at a glance, yet never
  // as saturated as the targets the eye looks for down the range.
  auto toned = [](Color c) { return engine::LerpColor(c, kLevelToneGrey, kLevelTone); };
  model.color_green = toned(kUspLevelColors[0]);
  model.color_white = toned(kUspLevelColors[1]);
  model.color_blue = toned(kUspLevelColors[2]);
  model.color_purple = toned(kUspLevelColors[3]);
  model.color_orange = toned(kUspLevelColors[4]);
  model.color_red = toned(kUspLevelColors[5]);
  model.color_grey = kUspBulletGrey;
}

}  // namespace content::models
