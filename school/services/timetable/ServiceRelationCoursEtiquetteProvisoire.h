// The stand-in of the course-labels-by-week service that the server's own code calls: creating
// and deleting rows act on the table of labels by week through its checked operations; the other
// operations are recorded only. Registered for the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/teaching/I_ServiceRelationCoursEtiquette.h"

namespace qv {

class TServiceRelationCoursEtiquetteProvisoire : public TServiceEnregistreur,
                                                 public virtual IServiceRelationCoursEtiquette {
  QV_CLASSE(TServiceRelationCoursEtiquetteProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationCoursEtiquette)
 public:
  TServiceRelationCoursEtiquetteProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine, Cardinal& ANumeroCree) override;
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(Cardinal ANumeroCours, const TypeDomaine& AAncienDomaine,
                                                             const TypeDomaine& ANouveauDomaine) override;
  void ChangerEtiquetteDuCours(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine) override;
  void ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours, Cardinal ANumeroEtiquette,
                                Cardinal ASemaine) override;
  void AffecterEtiquettesSemainesSurCours(Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                          const TCardinalDynArray& ANumerosSemaines,
                                          const TCardinalDynArray& ATableauEtiquettes) override;
  void SupprimerSiCoursNonAnnule(Cardinal ANumeroCours, const TypeDomaineHebdomadaire& ADomaine) override;
  void Supprimer(Cardinal ANumeroRelationCoursEtiquette) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsCoursEtiquette,
                                   TypeOptionOperationTableau AOption) override;
  void EtiqueterCoursPourConseilSiPasDeja(Cardinal ANumeroCours, const TypeDomaine& ADomaine) override;
};

}  // namespace qv
