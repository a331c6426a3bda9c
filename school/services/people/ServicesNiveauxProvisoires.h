// The stand-ins of I_ServicesNiveauxProvisoires.h, and that of the forecast services, which acts on
// its tables: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations, element by element (a partial result counting no success).
#pragma once

#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/people/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)
QV_SERVICE_ENREGISTREUR_(IServiceServicePrevisionnel)

class TServiceRelationNiveauPeriodeNotationProvisoire : public TServiceEnregistreur,
                                                        public virtual IServiceRelationNiveauPeriodeNotation {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationNiveauPeriodeNotation)
 public:
  TServiceRelationNiveauPeriodeNotationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Supprimer(Cardinal ANumeroArticle) override;
};

// The forecast services: created as given, or as a root father from a subject/MEF relation
// (linked to it, its sons and needs recorded), deleted with their relation links, their weighting
// and their father set, on their tables; the other operations recorded.
class TServiceServicePrevisionnelProvisoire : public TIServiceServicePrevisionnelProvisoire {
  QV_CLASSE(TServiceServicePrevisionnelProvisoire)
 public:
  using TIServiceServicePrevisionnelProvisoire::TIServiceServicePrevisionnelProvisoire;
  void CreerSurModele(const TypeServicePrevisionnel& AServicePrevisionnel, Cardinal& ANumeroCree) override;
  // Each service's head-count set; -101 gives it the head-count computed for its root.
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauServices, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void CreerSelonRelationMatiereMEFPourClassePrev(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroClassePrev,
                                                  Boolean ADesactive, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroServicePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
  // The father must exist (0 accepted).
  void ModifierPere(Cardinal ANumeroServicePrevisionnel, Boolean AEstPere, Cardinal ANumeroServicePere) override;
};

}  // namespace qv
