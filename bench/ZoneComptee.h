// A timed region's instructions counted apart when a benchmark runs under callgrind
// (valgrind --tool=callgrind ./bench_x): the counts are zeroed when the region starts and dumped
// under its name when it ends (callgrind.out.<pid>.<n>, "Trigger: Client Request: <name>"), so
// that each side of a comparison is read on its own. Outside valgrind each request is a few
// instructions that do nothing; without valgrind's header the zone is empty.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QV_BANC_ZONE_DEBUT() CALLGRIND_ZERO_STATS
#define QV_BANC_ZONE_FIN(ANom) CALLGRIND_DUMP_STATS_AT(ANom)
#else
#define QV_BANC_ZONE_DEBUT() ((void)0)
#define QV_BANC_ZONE_FIN(ANom) ((void)(ANom))
#endif

namespace qv::banc {

class TZoneComptee {
 public:
  explicit TZoneComptee(const char* ANom) : FNom(ANom) { QV_BANC_ZONE_DEBUT(); }
  ~TZoneComptee() { QV_BANC_ZONE_FIN(FNom); }
  TZoneComptee(const TZoneComptee&) = delete;
  TZoneComptee& operator=(const TZoneComptee&) = delete;

 private:
  const char* FNom;
};

}  // namespace qv::banc
