/*
 * Lists a pillar's elements at a level and proposes codes for new ones. The rights to modify or
 * delete an element are those of its pillar, and a competence, which asks its element, therefore
 * depends on the pillar too.
 */
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

namespace {

TypeElementPilierDeCompetence CleElement(Cardinal APilier, Cardinal APalier) {
  TypeElementPilierDeCompetence LCle{};
  LCle.NumeroPilierDeCompetence = APilier;
  LCle.NumeroPalier = APalier;
  return LCle;
}

}  // namespace

TCardinalDynArray TXiElementPilierDeCompetence::GetListeElementsDePilier(Cardinal APilier, Cardinal APalier) const {
  TCardinalDynArray L = ListeNumerosDeCle(FIndexPilierPalierOrdre, CleElement(APilier, APalier), 2);
  // A negative place hides an element from this list, while place 0 stays. The erasure keeps the
  // order by place.
  std::erase_if(L, [this](Cardinal N) { return Lire(N).Ordre < 0; });
  return L;
}

Integer TXiElementPilierDeCompetence::GetDernierOrdreElement(Cardinal APilier, Cardinal APalier) const {
  // Negative places are not filtered out here: with elements at -3 and -1 only, the result is -1.
  const TCardinalDynArray L = ListeNumerosDeCle(FIndexPilierPalierOrdre, CleElement(APilier, APalier), 2);
  return L.empty() ? 0 : Lire(L.back()).Ordre;
}

String TXiElementPilierDeCompetence::GetCodeReferenceParDefaut(Cardinal APilier) const {
  // With pillar code "P2" and a counter at 7 this gives "P2.8".
  return FPiliers->Lire(APilier).Code + u"." + IntToStr(CompteurIdent() + 1);
}

bool TXiElementPilierDeCompetence::EstModifiable(Cardinal ANumero) {
  return FPiliers->EstModifiable(Lire(ANumero).NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::EstSupprimable(Cardinal ANumero) {
  return FPiliers->EstSupprimable(Lire(ANumero).NumeroPilierDeCompetence);
}

}  // namespace qv
