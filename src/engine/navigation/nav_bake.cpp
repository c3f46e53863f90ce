// Baking a navigation mesh: voxelise the triangles, keep the surfaces an agent fits on, trace their
// outlines into convex polygons and hand them, with the links, to the runtime mesh.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/navigation/nav_world.h"

namespace engine::nav_detail {

namespace {

// Detour's own limit is 6 vertices per polygon; dtCreateNavMeshData refuses a larger value.
constexpr int kVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12.0f;     // world units; longer outline edges are split
constexpr float kMaxSimplification = 1.3f;  // how far an outline may stray from the voxel edge, in cells
// Region sizes count cells, so the area they stand for grows with the square of the cell size: 64
// cells of 0.5 cover 16 square units.
constexpr int kMinRegionCells = 8 * 8;      // smaller islands are dropped
constexpr int kMergeRegionCells = 20 * 20;  // smaller regions merge into neighbours
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailMaxErrorCells = 1.0f;
// Detour query filters match polygons by flag bits, and a polygon with no bits set is passed by
// none. Ground and links share this bit.
constexpr unsigned short kWalkFlag = 1;

// Owns one Recast object and releases it with its matching free function, so the early returns in
// the bake need no cleanup. The allocation may have failed: test the bool before dereferencing.
// Copying is disabled because two owners would free the object twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
  T* p;
  explicit RecastPtr(T* q) : p(q) {}
  ~RecastPtr() { Free(p); }
  RecastPtr(const RecastPtr&) = delete;
  RecastPtr& operator=(const RecastPtr&) = delete;
  T& operator*() const { return *p; }
  explicit operator bool() const { return p != nullptr; }
};

}  // namespace

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  // The baker takes a triangle as walkable only when its normal points up in its own winding; flip the
  // ones that face down so that either winding of the scene's meshes works.
  Vec3 n = glm::cross(b - a, c - a);
  // Swapping two corners reverses the normal. A vertical triangle has n.y = 0 and is left as it
  // is.
  if (n.y < 0.0f) std::swap(b, c);
  // Taken before the corners are appended. Each triangle brings its own three vertices, so with
  // one triangle stored (9 floats) base is 3 and the new indices are 3, 4, 5.
  int base = static_cast<int>(vertices.size() / 3);
  for (Vec3 v : {a, b, c}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

// Runs the stages in a fixed order, each feeding on the one before: solid voxels, compact field,
// regions, contours, polygons, height detail, then one Detour tile. The first stage that fails
// ends the bake with null, so callers must test the result.
std::unique_ptr<dtNavMesh, NavMeshDeleter> BakeNavMesh(const NavGeometry& geometry,
                                                       const std::vector<NavLinkSource>& links,
                                                       const NavMeshSettings& s) {
  const int nv = static_cast<int>(geometry.vertices.size() / 3);
  const int nt = static_cast<int>(geometry.triangles.size() / 3);
  if (nt == 0) {
    LogError(
        "navigation: no geometry to bake; give the ground a static collider on a layer of the surface's "
        "mask");
    return nullptr;
  }
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants these three in whole cells, and the rounding goes against the agent: height and
  // radius up, climb down. With cells 0.25 high, a height of 1.9 becomes 8 cells and a climb of
  // 0.4 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = kMaxSimplification;
  cfg.minRegionArea = kMinRegionCells;
  cfg.mergeRegionArea = kMergeRegionCells;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  // Unlike the limits above, the two detail values are in world units, hence the scaling by cell
  // size and cell height.
  cfg.detailSampleDist = kDetailSampleCells * cfg.cs;
  cfg.detailSampleMaxError = kDetailMaxErrorCells * cfg.ch;
  // The grid is sized from these bounds, so they come first. Halving cellSize makes about four
  // times as many columns.
  rcCalcBounds(geometry.vertices.data(), nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    LogError("navigation: cannot make a {}x{} voxel field; raise the surface's cellSize", cfg.width,
             cfg.height);
    return nullptr;
  }
  // Zero means not walkable, and marking only raises the triangles that are flat enough. Steep
  // ones are still rasterised, so they act as obstacles.
  std::vector<unsigned char> areas(nt, 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), nv,
                          geometry.triangles.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), nv, geometry.triangles.data(), areas.data(), nt,
                            *solid, cfg.walkableClimb))
    return nullptr;
  // The order matters: this filter can make spans walkable again, while the next two only take
  // walkability away at ledges and under low ceilings. All three must precede the compact field,
  // which is built from the walkable spans.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return nullptr;
  // Pulls the walkable area in from walls and edges by the agent's radius, so that paths can treat
  // the agent as a point. It must come before the regions are built.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
  // rcBuildRegions grows its regions from this distance field, so it cannot run without it.
  if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return nullptr;
  RecastPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return nullptr;
  // Checked here because dtCreateNavMeshData also refuses an empty mesh, and its failure is
  // reported below as too many vertices.
  if ((*pmesh).npolys == 0) {
    LogError(
        "navigation: nothing walkable in the baked geometry; check the ground's slope and the agent's size");
    return nullptr;
  }
  // Recast leaves polygon flags at zero, which would hide the whole mesh from queries.
  for (int i = 0; i < (*pmesh).npolys; ++i) (*pmesh).flags[i] = kWalkFlag;

  std::vector<float> linkVerts, linkRadii;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned char> linkAreas, linkDirs;
  std::vector<unsigned int> linkIds;
  // The arrays run in parallel, one entry per link, except linkVerts, which holds six floats for
  // each: start, then end.
  for (size_t i = 0; i < links.size(); ++i) {
    const NavLinkSource& l = links[i];
    linkVerts.insert(linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    linkRadii.push_back(l.radius);
    linkFlags.push_back(kWalkFlag);
    linkAreas.push_back(RC_WALKABLE_AREA);
    linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The index into links travels with the connection, so it can be traced back to its source.
    linkIds.push_back(static_cast<unsigned int>(i));
  }

  // The parameters only point into the meshes and link vectors, which must stay alive and
  // unchanged until dtCreateNavMeshData has copied them into its own block.
  dtNavMeshCreateParams p{};
  p.verts = (*pmesh).verts;
  p.vertCount = (*pmesh).nverts;
  p.polys = (*pmesh).polys;
  p.polyAreas = (*pmesh).areas;
  p.polyFlags = (*pmesh).flags;
  p.polyCount = (*pmesh).npolys;
  p.nvp = (*pmesh).nvp;
  p.detailMeshes = (*dmesh).meshes;
  p.detailVerts = (*dmesh).verts;
  p.detailVertsCount = (*dmesh).nverts;
  p.detailTris = (*dmesh).tris;
  p.detailTriCount = (*dmesh).ntris;
  p.offMeshConVerts = linkVerts.data();
  p.offMeshConRad = linkRadii.data();
  p.offMeshConFlags = linkFlags.data();
  p.offMeshConAreas = linkAreas.data();
  p.offMeshConDir = linkDirs.data();
  p.offMeshConUserID = linkIds.data();
  p.offMeshConCount = static_cast<int>(links.size());
  // World units here, not the cell counts held in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  // Polygon vertices are stored as cell offsets from bmin, so bmin, cs and ch must be those of the
  // bake.
  rcVcopy(p.bmin, (*pmesh).bmin);
  rcVcopy(p.bmax, (*pmesh).bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&p, &data, &dataSize)) {
    LogError("navigation: the baked mesh has too many vertices for one tile; raise the surface's cellSize");
    return nullptr;
  }
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
  // DT_TILE_FREE_DATA hands the block to the mesh, but only once init succeeds. Until then it
  // belongs to this function, so the failure branch frees it by hand.
  if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    LogError("navigation: the baked mesh could not be loaded");
    return nullptr;
  }
  return mesh;
}

}  // namespace engine::nav_detail
