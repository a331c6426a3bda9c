// The medical files' information links' service: which items of the medical-information list a
// file records, each with a reminder date.
#pragma once

#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationDossierInfoMedical;

class TServiceRelationDossierInfoMedical
    : public TServiceTableScolaire<IServiceRelationDossierInfoMedical, TXiRelationDossierInfoMedical> {
  QV_CLASSE(TServiceRelationDossierInfoMedical)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationDossierInfoMedical(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationDossierInfoMedical& ARelationDossierInfoMedical, Cardinal& ANumeroCree) override;
  // The file and the item must exist (0 refused); the table refuses the same item twice in a file.
  void Creer(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale, Cardinal& ANumeroCree) override;
  void ModifierDateRappel(Cardinal ANumeroRelationDossierInfoMedical, TDateTime ADateRappel) override;
  // The file must exist, checked once before anything whatever the option; then Creer for each
  // item, the partial result counting each success and naming the failing items.
  TRef<IResultat> CreerTableau(Cardinal ANumeroDossierMedical, const TCardinalDynArray& ATableauInfoMedicale,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroRelationDossierInfoMedical) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsDossierInfoMedical,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
