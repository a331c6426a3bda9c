// The course titles' service: a user's title is deleted only when every course that names it
// can lose it on every week (the courses' service changes them); otherwise nothing changes.
#include "school/services/lists/ServiceLibelleCours.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "services/ResultatsServices.h"

namespace qv {

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours& ALibelleCours, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ALibelleCours);
}

void TServiceLibelleCours::Supprimer(Cardinal ANumeroLibelleCours) {
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroLibelleCours);
  DansTransaction(this, [&] {
    const TCardinalDynArray Cours = TableDeBase<TXiCours>(BaseXi())->NumerosCoursDeLibelle(ANumeroLibelleCours);
    if (!Cours.empty() && !GetServiceCours(ListeProxies())->ModifierLibelle(Cours, 0, DomaineAnneeComplete).empty()) {
      const TRef<IResultat> Refus(Construire<TResultatBaseSuppressionElementImpossible>(true));
      Refus->Lever();
    }
    FTable->Supprimer(ANumeroLibelleCours);
  });
}

QV_SERVICE_LOCAL(TServiceLibelleCours)

}  // namespace qv
