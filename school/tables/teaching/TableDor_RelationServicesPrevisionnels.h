// The links between next year's forecast services, each child to its one father. The record,
// TXiRelationServicesPrevisionnels_Base with its indexes and references come from
// TableDor_RelationServicesPrevisionnels.schema; here, the walks over the tree and the
// children's hours.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "school/tables/timetable/SignalementCycles.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.schema.h"

namespace qv {

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
  QV_CLASSE(TXiRelationServicesPrevisionnels)
 public:
  using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

  // The father of the child's link; 0 when it has none.
  Cardinal PereDeService(Cardinal ANumeroFils) const;
  // The children of the father; with ATous, every descendant. Links read in a cycle end the walk
  // (journalled once).
  TypeEnsembleCardinal FilsDeService(Cardinal ANumeroPere, bool ATous) const;
  // The direct children as an array, ascending, each once: FilsDeService(ANumeroPere, false)'s
  // values, without the set built.
  TCardinalDynArray FilsDirectsDistincts(Cardinal ANumeroPere) const;
  // The sum, over the direct children that exist and are not fathers, of their duration of that
  // kind; zero for a missing service, one that is not a father or a grouping.
  TypeDuree DureeDesFilsDeGenre(Cardinal ANumeroService, TypeGenreDureePrev AGenre) const;
  // The first direct child, by number, not made by hand and with a positive duration of that kind.
  bool PremierFilsAvecDuree(Cardinal ANumeroService, TypeGenreDureePrev AGenre, Cardinal& ANumeroFils) const;
  // No direct child made by hand; false for a missing service, one that is not a father or a
  // grouping.
  bool FilsTousAutomatiques(Cardinal ANumeroService) const;

 private:
  // The service read, when it exists, is a father and not a grouping.
  bool LirePereNonRegroupement(Cardinal ANumeroService) const;
  TCardinalDynArray FilsDirects(Cardinal ANumeroPere) const;

  TSignaleurCycles FCycles;
};

}  // namespace qv
