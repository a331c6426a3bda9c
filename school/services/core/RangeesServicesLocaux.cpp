#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// Each built or stood-in row's factory, defined by the source of the class it makes.
#define QV_SERVICE_DOR_REEL(N, C, K, D) extern const TCreationServiceDeRangee GCreationServiceLocal_##K;
#define QV_SERVICE_DOR_PROVISOIRE QV_SERVICE_DOR_REEL
#define QV_SERVICE_VLT_REEL QV_SERVICE_DOR_REEL
#define QV_SERVICE_VLT_PROVISOIRE QV_SERVICE_DOR_REEL
#include "school/services/core/ListeServicesLocaux.inc"

namespace {

constexpr TRangeeListeServices cRangees[] = {
#define QV_SERVICE_DOR(N, C) {N, u"" #C, TFamilleRangeeService::Dor, TGenreRangeeService::NonConstruite, nullptr, ""},
#define QV_SERVICE_DOR_REEL(N, C, K, D) \
  {N, u"" #C, TFamilleRangeeService::Dor, TGenreRangeeService::Construite, &GCreationServiceLocal_##K, #D},
#define QV_SERVICE_DOR_PROVISOIRE(N, C, K, D) \
  {N, u"" #C, TFamilleRangeeService::Dor, TGenreRangeeService::Provisoire, &GCreationServiceLocal_##K, #D},
#define QV_SERVICE_VLT(N, C) {N, u"" #C, TFamilleRangeeService::Vlt, TGenreRangeeService::NonConstruite, nullptr, ""},
#define QV_SERVICE_VLT_REEL(N, C, K, D) \
  {N, u"" #C, TFamilleRangeeService::Vlt, TGenreRangeeService::Construite, &GCreationServiceLocal_##K, #D},
#define QV_SERVICE_VLT_PROVISOIRE(N, C, K, D) \
  {N, u"" #C, TFamilleRangeeService::Vlt, TGenreRangeeService::Provisoire, &GCreationServiceLocal_##K, #D},
#include "school/services/core/ListeServicesLocaux.inc"
};

}  // namespace

std::span<const TRangeeListeServices> RangeesListeServicesLocaux() { return cRangees; }

}  // namespace qv
