// The medical files' service over the school base's files table: the family doctor, whether
// hospitalisation is allowed and two comments; students point to their file.
#pragma once

#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiDossierMedical;

class TServiceDossierMedical : public TServiceTableScolaire<IServiceDossierMedical, TXiDossierMedical> {
  QV_CLASSE(TServiceDossierMedical)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceDossierMedical(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeDossierMedical& ADossierMedical, Cardinal& ANumeroCree) override;
  // The empty file with the doctor's name.
  void Creer(const String& ANomMedecin, Cardinal& ANumeroCree) override;
  // Each: the file must exist, then the one field.
  void ModifierNomMedecin(Cardinal ANumeroDossierMedical, const String& ANomMedecin) override;
  void ModifierTelephoneMedecin(Cardinal ANumeroDossierMedical, const String& ATelephoneMedecin) override;
  void ModifierHospitalisationAutorise(Cardinal ANumeroDossierMedical, Boolean AHospitatlisationAutorise) override;
  void ModifierCommentaire(Cardinal ANumeroDossierMedical, const String& ACommentaire) override;
  void ModifierCommentaireParent(Cardinal ANumeroDossierMedical, const String& ACommentaireParent) override;
  // In one transaction of its own: the file's information links deleted through their service
  // (the first failure ends it), every student of the file left without one through the
  // students' service, then the file. Any failure leaves the base as it was.
  void Supprimer(Cardinal ANumeroDossierMedical) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDossiersMedicaux,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
