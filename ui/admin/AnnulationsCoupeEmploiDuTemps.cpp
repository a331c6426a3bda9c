/*
 * Removes the weeks of a timetable cut from the course cancellations through an access object held
 * for the whole process. Each visited cancellation keeps its uncut weeks or is deleted.
 */
#include "ui/admin/AnnulationsCoupeEmploiDuTemps.h"

namespace qv {

namespace {
std::unique_ptr<TAccesAnnulationsCours>& Acces() {
  // Allocated once and never freed, so the holder stays usable while other statics are being
  // destroyed.
  static auto* A = new std::unique_ptr<TAccesAnnulationsCours>();
  return *A;
}
}  // namespace

std::unique_ptr<TAccesAnnulationsCours> DefinirAccesAnnulationsCours(std::unique_ptr<TAccesAnnulationsCours> AAcces) {
  std::swap(Acces(), AAcces);
  return AAcces;
}

void EnleverDomaineDesAnnulations(Cardinal APlaceCoupure, const TypeDomaine& ADomaine) {
  TAccesAnnulationsCours* A = Acces().get();
  if (!A) return;
  A->ParcourirAnnulationsCours([&] {
    TypeDomaine Coupees;
    if (A->SemainesCoupeesDeLAnnulation(APlaceCoupure, ADomaine, Coupees)) {
      // Weeks 3, 4 and 5 less the cut weeks 4 and 5 leave week 3.
      const TypeDomaine Restantes(A->DomaineAnnulationCourante().ValeurMasquee() & ~Coupees.ValeurMasquee());
      if (!Restantes.EstVide())
        A->ModifierDomaineAnnulationCourante(Restantes);
      else
        A->SupprimerAnnulationCourante();
    }
    return false;
  });
}

}  // namespace qv
