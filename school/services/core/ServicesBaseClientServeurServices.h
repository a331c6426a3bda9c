// The services that the client/server base's load-time corrections and the login duplicator call
// (school/stored/people/ServicesBaseClientServeur.h), published by the services layer: each operation
// takes its service from the base's proxy list at the call, and raises "Service non recensé"
// when the list has none (the steps that call it skip each record so refused). The person
// tables' operations call the service of the table named; one it does not serve raises too.
#pragma once

#include "school/stored/people/ServicesBaseClientServeur.h"

namespace qv {

class TServicesBaseClientServeurServices : public TObjetInterfacable, public virtual IServicesBaseClientServeur {
  QV_INTERFACES(TObjetInterfacable, IServicesBaseClientServeur)
 public:
  TServicesBaseClientServeurServices() : TObjetInterfacable(true) {}

  void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumeroAuthentifiant) override;
  void ModifierMotDePasseEnHexa(TBaseXi* ABase, Cardinal ANumeroAuthentifiant, const String& AMotDePasse) override;
  void ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void AffecterAuthentifiantInitialDeGenre(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                           TypeGenreAuthentifiant AGenre) override;
  void ModifierAuthentifiantPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                     TypeGenreAuthentifiant AGenre, const TypeAuthentifiant& AAuthentifiant) override;
  void ModifierLoginPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero, TypeGenreAuthentifiant AGenre,
                             const String& ALoginHexa) override;
  void ModifierMotDePassePersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                  const String& AMotDePasseHexa, bool AMasquerMDP) override;
  TRef<IResultat> ModifierDateFinRelationsEleve(TBaseXi* ABase, const TCardinalDynArray& ANumeros, TDateTime ADateFin,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierTelephonePortable(TBaseXi* ABase, Cardinal ANumeroCoordonnees,
                                 const TypeTelephonePortable& ATelephone) override;
  void ModifierSMSAutorise(TBaseXi* ABase, Cardinal ANumeroCoordonnees, bool ASMSAutorise) override;
  void SupprimerCivilite(TBaseXi* ABase, Cardinal ANumeroCivilite) override;
  void SupprimerNiveau(TBaseXi* ABase, Cardinal ANumeroNiveau) override;
  void ModifierPilierDeCompetenceMetaMatiere(TBaseXi* ABase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPilier) override;
  void ModifierEmailAutoriseEleve(TBaseXi* ABase, Cardinal ANumeroEleve, bool AEmailAutorise) override;
  // The external-file service registered under its GUID in the base's list.
  bool OffreServiceFichierExterne(TBaseXi* ABase) override;
  void SupprimerFichiersObsoletes(TBaseXi* ABase) override;
  void RollBackFichiersExternes(TBaseXi* ABase) override;
  void SupprimerRollBackInformationsFichiersExternes(TBaseXi* ABase) override;
};

// Publishes a TServicesBaseClientServeurServices as the extension IServicesBaseClientServeur
// (replacing the one published); RetirerServicesBaseClientServeur withdraws it.
void PublierServicesBaseClientServeur();
void RetirerServicesBaseClientServeur();

}  // namespace qv
