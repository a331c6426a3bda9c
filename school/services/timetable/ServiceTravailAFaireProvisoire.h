// The stand-in of the homework's service that the homework book's services call, under its GUID,
// for the server's own code only (I_ServiceTravailAFaireProvisoire.h): it records each call and
// makes its change on the homework table through the table's checks.
#pragma once

#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/timetable/I_ServiceTravailAFaireProvisoire.h"

namespace qv {

class TXiTravailAFaire;

class TServiceTravailAFaireProvisoire : public TServiceEnregistreur, public virtual IServiceTravailAFaire {
  QV_CLASSE(TServiceTravailAFaireProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceTravailAFaire)
 public:
  TServiceTravailAFaireProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(const String& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF, Cardinal& ANumeroCree) override;
  void CreerDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF, const String& ALibelle,
                            TDateTime ADate, Cardinal& ANumeroCree) override;
  void CreerDeDossierProgression(Cardinal ANumeroDossierProgression, TypeGenreTravailAFaire AGenreTAF,
                                 const String& ATitre, Cardinal& ANumeroCree) override;
  void CopierSurCahierDeTexte(Cardinal ANumeroTravail, Cardinal ANumeroCahier, Boolean AActualiserDate,
                              Boolean ACopierRelationTAFEleve, Cardinal& ANumeroCree) override;
  void CopierSurDossierProgression(Cardinal ANumeroTravail, Cardinal ANumeroDossierProgression,
                                   Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroTravailAFaire, const String& ALibelle) override;
  void Supprimer(Cardinal ANumeroTravailAFaire, Boolean ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauTravailAFaire, Boolean ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiTravailAFaire* FTable;
};

}  // namespace qv
