// The replacement requests' service over the school base's requests table. Every operation runs
// in its caller's transaction and writes one request (one per element for the array forms); the
// table refuses a second request of one cancellation, week and teacher, a cancellation or teacher
// that does not exist (or 0) and a letter that is neither 0 nor a sent letter.
#pragma once

#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiInfosDemandeRemplacement;

class TServiceInfosDemandeRemplacement : public TServicesBaseTransactionnel,
                                         public virtual IServiceInfosDemandeRemplacement {
  QV_CLASSE(TServiceInfosDemandeRemplacement)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInfosDemandeRemplacement)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceInfosDemandeRemplacement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroAnnulation, Cardinal ASemaineRemplacement, Cardinal ANumeroProfesseur,
             Boolean AEstProfesseurExclu, Cardinal ANumeroLettreEnvoyee, Cardinal& ANumeroCree) override;
  void CreerSurModele(const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement, Cardinal& ANumeroCree) override;
  // Raises EExceptionArticleInexistant, nothing written, for a number that is no request.
  void ModifierSurModele(Cardinal ANumeroInfosDemandeRemplacement,
                         const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) override;
  // A number that is 0, beyond the table or of a deleted request creates a new one.
  void ModifierSinonCreerSurModele(Cardinal ANumeroInfosDemandeRemplacement,
                                   const TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                   Cardinal& ANumeroInfosDemandeRemplacementCree) override;
  void ModifierEstProfesseurExclu(Cardinal ANumeroInfosDemandeRemplacement, Boolean AEstProfesseurExclu) override;
  void ModifierLettreEnvoyee(Cardinal ANumeroInfosDemandeRemplacement, Cardinal ANumeroLettreEnvoyee) override;
  TRef<IResultat> ModifierLettreEnvoyeeTableau(const TCardinalDynArray& ATableauInfosDemandesRemplacement,
                                               Cardinal ANumeroLettreEnvoyee, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroInfosDemandeRemplacement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauInfosDemandesRemplacement,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiInfosDemandeRemplacement* FTable;
};

}  // namespace qv
