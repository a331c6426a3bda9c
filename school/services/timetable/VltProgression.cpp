/*
 * Adds the default progressions to a loaded base and reports how many rows that made. The load
 * reaches this work through the step ECS_ProgressionParDefaut, whose callback drops the version it
 * receives and tests nothing itself. A base without the table or the service yields 0.
 */
#include "school/services/timetable/VltProgression.h"

#include <exception>

#include "core/config/JournalEvenements.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "services/ServiceDeListe.h"

namespace qv {

Integer CreerProgressionsParDefaut(TNetBaseClientServeurVLT& ABase) {
  TBaseXi* Base = ABase.GetBaseXi();
  TXiProgression* Table = Base ? Base->ChercherTable<TXiProgression>() : nullptr;
  const TRef<IServiceProgression> Service = ServiceDeListe<IServiceProgression>(Base ? Base->Services() : nullptr);
  if (!Table || !Service) return 0;
  const Cardinal Avant = Table->NombreArticles();
  try {
    Service->CreerParDefaut();
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"CreerProgressionsParDefaut");
  }
  // Counted after the catch, so progressions created before a failure are still reported: 5 rows
  // before and 8 after a call that raised midway give 3.
  return static_cast<Integer>(Table->NombreArticles() - Avant);
}

void InstallerTraitementApresChargementProgressions() {
  DefinirEtapeClientServeur(ECS_ProgressionParDefaut, [](const TypeVersion&, TNetBaseClientServeurVLT& ABase) -> Integer {
    return CreerProgressionsParDefaut(ABase);
  });
}

}  // namespace qv
