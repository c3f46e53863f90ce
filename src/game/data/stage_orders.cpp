#include "game/data/stage_orders.h"

#include "game/data/gun_keys.h"

namespace game {
namespace {

constexpr std::string_view kUspOrder[] = {
    // clang-format off
    "j15", "s50", "s51", "sBOSS12",  // sector 0
    "j21", "j22", "s34", "s33", "jBOSS17",  // sector 1
    "j14", "j16", "s20", "s37", "sBOSS11",  // sector 2
    "s22", "s23", "s7", "s38", "sBOSS1",  // sector 3
    "jBOSS16", "sBOSS10",  // sector 4
    "j10", "s28", "s36", "s5", "s32", "jBOSS3",  // sector 5
    "j11", "s14", "s29", "s8", "jBOSS4",  // sector 6
    "s13", "s2", "j3", "s24", "jBOSS5",  // sector 7
    "s6", "j20", "s35", "j13", "jBOSS6",  // sector 8
    "s30", "j5", "j19", "s9", "s10", "jBOSS7",  // sector 9
    "s3", "s11", "j4", "s1", "jBOSS8",  // sector 10
    "s12", "s15", "j9", "j1", "jBOSS9",  // sector 11
    "j2", "s4", "j7", "j6", "jBOSS10",  // sector 12
    "j8", "j12", "s16", "s19", "jBOSS11",  // sector 13
    "s18", "j17", "j18", "s25", "s17", "s31", "jBOSS12",  // sector 14
    "jBOSS13", "jBOSS14", "jBOSS15",  // sector 15
    "WAVES",  // sector 16
    // clang-format on
};
constexpr int kUspSectors[] = {4, 5, 5, 5, 2, 6, 5, 5, 5, 6, 5, 5, 5, 5, 7, 3, 1};
constexpr int kUspVariantTiers[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
constexpr int kUspMasteryGold[] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kM590Order[] = {
    // clang-format off
    "s15", "s14", "j26", "s3", "jBOSS1",  // sector 0
    "s23", "s12", "s9", "s16", "sBOSS2",  // sector 1
    "s21", "s2", "j10", "j11", "jBOSS2",  // sector 2
    "j2", "s17", "j1", "s1", "sBOSS1",  // sector 3
    "s20", "j7", "j5", "jBOSS4",  // sector 4
    "j3", "j8", "s18", "j12", "jBOSS3",  // sector 5
    "j6", "j14", "s22", "jBOSS8",  // sector 6
    "s10", "j9", "j15", "jBOSS5",  // sector 7
    "j17", "j13", "s7", "s8", "j4", "sBOSS6",  // sector 8
    "j18", "s19", "j19", "jBOSS9",  // sector 9
    "j20", "j27", "j22", "jBOSS7",  // sector 10
    "s11", "s13", "j21", "j25", "j16", "jBOSS6",  // sector 11
    "sBOSS3", "sBOSS4", "sBOSS5",  // sector 12
    "WAVES",  // sector 13
    // clang-format on
};
constexpr int kM590Sectors[] = {5, 5, 5, 5, 4, 5, 4, 4, 6, 4, 4, 6, 3, 1};
constexpr int kM590VariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3};
constexpr int kM590MasteryGold[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kMicroOrder[] = {
    // clang-format off
    "j1", "j6", "s3", "s4", "s25", "s11", "jBOSS1",  // sector 0
    "s13", "s15", "j3", "s17", "jBOSS2",  // sector 1
    "j11", "j12", "s24", "sBOSS6",  // sector 2
    "j4", "j2", "j5", "j7", "jBOSS8",  // sector 3
    "j8", "s2", "j18", "j10", "jBOSS4",  // sector 4
    "j15", "j9", "s22", "sBOSS5",  // sector 5
    "j17", "j16", "s23", "j26", "jBOSS6",  // sector 6
    "j19", "j27", "j28", "jBOSS3",  // sector 7
    "j29", "s20", "s1", "j14", "s5", "s21", "jBOSS7",  // sector 8
    "s6", "s7", "s8", "s9", "jBOSS9",  // sector 9
    "s10", "s12", "sBOSS1",  // sector 10
    "s14", "s26", "s16", "jBOSS5",  // sector 11
    "s18", "s19", "j13", "j30", "jBOSS10",  // sector 12
    "sBOSS2", "sBOSS3", "sBOSS4",  // sector 13
    "WAVES",  // sector 14
    // clang-format on
};
constexpr int kMicroSectors[] = {7, 5, 4, 5, 5, 4, 5, 4, 7, 5, 3, 4, 5, 3, 1};
constexpr int kMicroVariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
constexpr int kMicroMasteryGold[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kHunterOrder[] = {
    // clang-format off
    "s1", "s2", "j6", "jBOSS1",  // sector 0
    "j21", "s10", "j11", "jBOSS2",  // sector 1
    "j7", "j35", "j19", "jBOSS6",  // sector 2
    "j4", "j12", "j13", "sBOSS5",  // sector 3
    "s11", "j20", "s3", "j22", "jBOSS5",  // sector 4
    "j14", "j15", "j2", "jBOSS7",  // sector 5
    "s4", "j1", "j23", "sBOSS6",  // sector 6
    "j24", "s6", "j27", "sBOSS3",  // sector 7
    "j30", "s13", "s5", "jBOSS4",  // sector 8
    "j31", "j3", "j5", "sBOSS2", "sBOSS4",  // sector 9
    "j34", "j33", "jBOSS10",  // sector 10
    "gauntlet_alpha",  // sector 11
    "j9", "j10", "j16", "jBOSS3",  // sector 12
    "j8", "s12", "j17", "j32", "sBOSS1",  // sector 13
    "j18", "j25", "j28", "jBOSS8",  // sector 14
    "j29", "j26", "jBOSS9",  // sector 15
    "jBOSS11", "jBOSS12", "sBOSS10",  // sector 16
    "WAVES",  // sector 17
    // clang-format on
};
constexpr int kHunterSectors[] = {4, 4, 4, 4, 5, 4, 4, 4, 4, 5, 3, 1, 4, 5, 4, 3, 3, 1};
constexpr int kHunterVariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
constexpr int kHunterMasteryGold[] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kGlockOrder[] = {
    // clang-format off
    "j2", "j16", "j1", "j5", "jBOSS3",  // sector 0
    "j25", "s6", "j3", "j4", "jBOSS5",  // sector 1
    "j17", "s3", "s8", "s12", "jBOSS1",  // sector 2
    "j20", "j8", "s1", "j13", "sBOSS3",  // sector 3
    "s11", "s10", "j9", "s7", "jBOSS2",  // sector 4
    "j23", "j18", "s9", "j7", "jBOSS4",  // sector 5
    "s18", "j10", "j6", "j11", "sBOSS1",  // sector 6
    "j24", "s15", "j19", "j12", "jBOSS6",  // sector 7
    "s14", "s16", "s13", "s5", "jBOSS7",  // sector 8
    "s23", "s17", "j14", "j15", "sBOSS2",  // sector 9
    "s20", "s2", "j26", "s24", "j21", "sBOSS4",  // sector 10
    "s21", "s19", "j22", "s22", "s4", "jBOSS8",  // sector 11
    "jBOSS9", "sBOSS10", "sBOSS11", "jBOSS10",  // sector 12
    "WAVES",  // sector 13
    // clang-format on
};
constexpr int kGlockSectors[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 4, 1};
constexpr int kGlockVariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3};
constexpr int kGlockMasteryGold[] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kM4Order[] = {
    // clang-format off
    "s16", "s18", "s20", "jBOSS8",  // sector 0
    "j5", "j7", "j15", "jBOSS1",  // sector 1
    "s21", "s23", "s24", "sBOSS1",  // sector 2
    "s25", "s5", "s27", "sBOSS2",  // sector 3
    "j16", "s28", "j12", "s11", "jBOSS2",  // sector 4
    "s12", "s13", "j17", "sBOSS3",  // sector 5
    "s14", "s29", "j1", "jBOSS13",  // sector 6
    "j4", "j18", "s15", "s30", "jBOSS5",  // sector 7
    "j2", "j13", "j3", "jBOSS3",  // sector 8
    "j6", "s1", "j22", "jBOSS4",  // sector 9
    "s9", "s10", "s17", "s19", "jBOSS6",  // sector 10
    "s22", "j11", "j24", "sBOSS4",  // sector 11
    "s8", "s2", "s3", "jBOSS7",  // sector 12
    "s4", "s26", "j21", "jBOSS10",  // sector 13
    "j25", "j14", "j8", "jBOSS9",  // sector 14
    "s6", "j19", "j23", "jBOSS11",  // sector 15
    "j9", "j10", "jBOSS12",  // sector 16
    "s7", "j20", "jBOSS14",  // sector 17
    "jBOSS15", "sBOSS10", "jBOSS16",  // sector 18
    "WAVES",  // sector 19
    // clang-format on
};
constexpr int kM4Sectors[] = {4, 4, 4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4, 4, 4, 4, 3, 3, 3, 1};
constexpr int kM4VariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
constexpr int kM4MasteryGold[] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kCx9Order[] = {
    // clang-format off
    "j17", "s2", "j7", "j12", "jBOSS1",  // sector 0
    "j23", "s3", "j8", "jBOSS5",  // sector 1
    "j20", "s1", "j14", "s5", "sBOSS1",  // sector 2
    "s4", "s6", "s12", "j25", "j1", "sBOSS2",  // sector 3
    "s8", "s9", "j19", "j22", "jBOSS6",  // sector 4
    "j13", "j6", "j9", "j26", "jBOSS7",  // sector 5
    "j4", "s10", "j15", "jBOSS8",  // sector 6
    "j16", "j18", "sBOSS3", "j27", "s11", "j2", "jBOSS2",  // sector 7
    "j5", "j10", "j24", "sBOSS4",  // sector 8
    "j28", "s7", "j3", "jBOSS3", "j11", "j21", "jBOSS4",  // sector 9
    "WAVES",  // in no sector
    // clang-format on
};
constexpr int kCx9Sectors[] = {5, 4, 5, 6, 5, 5, 4, 7, 4, 7};
constexpr int kCx9VariantTiers[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
constexpr int kCx9MasteryGold[] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

constexpr std::string_view kM14Order[] = {
    // clang-format off
    "s1", "j17", "j12", "j2", "jBOSS1",  // sector 0
    "s3", "s4", "s2", "jBOSS2", "j10", "j27", "j21", "jBOSS9",  // sector 1
    "j14", "s5", "jBOSS6", "j3", "j8", "j25", "sBOSS1",  // sector 2
    "s8", "j4", "j1", "j16", "sBOSS3",  // sector 3
    "j18", "j23", "j5", "jBOSS5", "s6", "j11", "j26", "sBOSS2",  // sector 4
    "j15", "j24", "j6", "jBOSS3",  // sector 5
    "j20", "j9", "j7", "jBOSS4", "j19", "s7", "j22", "j13", "jBOSS7",  // sector 6
    "j28", "s9", "j29", "jBOSS8",  // sector 7
    "WAVES",  // in no sector
    // clang-format on
};
constexpr int kM14Sectors[] = {5, 8, 7, 5, 8, 4, 9, 4};

constexpr std::string_view kMp5Order[] = {
    // clang-format off
    "s1", "s2", "s3", "s4", "jBOSS6",  // sector 0
    "j23", "j2", "j13", "j21", "s5", "jBOSS1",  // sector 1
    "j1", "j22", "j3", "sBOSS1", "j29", "j26", "jBOSS2",  // sector 2
    "j4", "j11", "j12", "jBOSS4",  // sector 3
    "j15", "j5", "j27", "j30", "j17", "jBOSS5",  // sector 4
    "j18", "j19", "j9", "j24", "j6", "j20", "s8", "jBOSS8",  // sector 5
    "s6", "j7", "j14", "s7", "jBOSS3",  // sector 6
    "j28", "j16", "j8", "j10", "j25", "j31", "jBOSS7",  // sector 7
    "WAVES",  // in no sector
    // clang-format on
};
constexpr int kMp5Sectors[] = {5, 6, 7, 4, 6, 8, 5, 7};

constexpr std::string_view kColtOrder[] = {
    // clang-format off
    "j1", "j2", "j3", "j4", "j5",  // sector 0
    "j6", "j7", "j8", "j9", "j10", "j11", "s1", "s2", "s3", "s4", "s5",  // in no sector
    // clang-format on
};
constexpr int kColtSectors[] = {5};

// Guns 7 to 9 have no variant tiers and no mastery gold.
constexpr GunCampaign kCampaigns[] = {
    {"usp", kUspOrder, kUspSectors, kUspVariantTiers, kUspMasteryGold},
    {"m590", kM590Order, kM590Sectors, kM590VariantTiers, kM590MasteryGold},
    {"micro", kMicroOrder, kMicroSectors, kMicroVariantTiers, kMicroMasteryGold},
    {"hunter", kHunterOrder, kHunterSectors, kHunterVariantTiers, kHunterMasteryGold},
    {"glock", kGlockOrder, kGlockSectors, kGlockVariantTiers, kGlockMasteryGold},
    {"m4", kM4Order, kM4Sectors, kM4VariantTiers, kM4MasteryGold},
    {"cx9", kCx9Order, kCx9Sectors, kCx9VariantTiers, kCx9MasteryGold},
    {"m14", kM14Order, kM14Sectors, {}, {}},
    {"mp5", kMp5Order, kMp5Sectors, {}, {}},
    {"colt", kColtOrder, kColtSectors, {}, {}},
};
static_assert(std::size(kCampaigns) == kGunCount);

}  // namespace

const std::array<std::string_view, kChallengeStages> challengeStageArray = {
    "s3", "s4", "s1", "s2",  "j1",  "j2",  "j3",  "j4",  "j5",  "j6",
    "j7", "j8", "j9", "j10", "j11", "j12", "j13", "j14", "j15", "j16",
};

const std::array<std::array<int, kUpgradeButtons>, kRecommendedOrderingGuns> partRecommendedUpgradeOrdering =
    {{
        {5, 4, 1, 2, 3},  // usp
        {4, 2, 1, 3, 5},  // m590
        {4, 2, 3, 1, 5},  // micro
        {4, 3, 2, 1, 5},  // hunter
        {4, 2, 1, 5, 3},  // glock
        {4, 2, 1, 5, 3},  // m4
        {4, 2, 1, 5, 3},  // cx9
        {4, 2, 1, 5, 3},  // m14
        {4, 2, 1, 5, 3},  // mp5
    }};

std::span<const GunCampaign> Campaigns() { return kCampaigns; }

const GunCampaign* FindCampaign(std::string_view gun) {
  for (const GunCampaign& campaign : kCampaigns) {
    if (campaign.gun == gun) return &campaign;
  }
  return nullptr;
}

int StageIndexOf(std::string_view gun, std::string_view stageKey) {
  const GunCampaign* campaign = FindCampaign(gun);
  if (campaign == nullptr) return -1;
  for (size_t i = 0; i < campaign->stageOrder.size(); ++i) {
    if (campaign->stageOrder[i] == stageKey) return static_cast<int>(i);
  }
  return -1;
}

std::string_view StageKeyAt(std::string_view gun, int index) {
  const GunCampaign* campaign = FindCampaign(gun);
  if (campaign == nullptr || index < 0 || index >= static_cast<int>(campaign->stageOrder.size())) return {};
  return campaign->stageOrder[index];
}

int SectorFirstPosition(const GunCampaign& campaign, int sector) {
  int position = 0;
  for (int k = 0; k < sector && k < static_cast<int>(campaign.sectorOrder.size()); ++k) {
    position += campaign.sectorOrder[k];
  }
  return position;
}

bool IsStageMastered(const StageData& stage) {
  constexpr int kStarsToMasterNormal = 3;
  const bool oneStarMasters = stage.stageTarget == StageTarget::PIP || stage.stageType != StageType::NORMAL;
  return stage.starCount >= (oneStarMasters ? 1 : kStarsToMasterNormal);
}

bool IsSectorMastered(const GunCampaign& campaign, int sector,
                      const std::function<const StageData*(std::string_view stageKey)>& find) {
  if (sector < 0 || sector >= static_cast<int>(campaign.sectorOrder.size())) return false;
  const int first = SectorFirstPosition(campaign, sector);
  for (int i = first; i < first + campaign.sectorOrder[sector]; ++i) {
    const StageData* stage = find(StageKeyAt(campaign.gun, i));
    if (!stage || !IsStageMastered(*stage)) return false;
  }
  return true;
}

int SectorOfIndex(const GunCampaign& campaign, int index) {
  // The number of running sums of the sector sizes that do not exceed the index, capped at the last
  // sector: keys after the last sector (the waves stages of guns 6 to 8, most colt stages) land there.
  const int lastSector = static_cast<int>(campaign.sectorOrder.size()) - 1;
  int sector = 0;
  int runningSum = 0;
  for (int size : campaign.sectorOrder) {
    runningSum += size;
    if (runningSum <= index) ++sector;
  }
  return sector < lastSector ? sector : lastSector;
}

std::array<bool, kSectorVisitedFlags> DefaultSectorIsVisited(std::string_view gun) {
  std::array<bool, kSectorVisitedFlags> flags{};
  // The first sector of the first gun counts as seen, so the first stage map plays no celebration.
  flags[0] = gun == kGunKeys[0];
  return flags;
}
}  // namespace game
