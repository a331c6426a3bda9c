// The remote services that the client/server base's load-time corrections and the login
// duplicator call. They belong to a higher layer, which publishes this interface as an extension
// at start-up and fetches each service from the base's list of service proxies at every call
// (each operation in a base transaction of its own); the tests publish recording stand-ins.
// Every operation raises when its service refuses, as the service does; a service that the base
// does not offer raises too.
//
// The operations of a person table's service take the table's class (TXiEleve::Classe(), ...):
// the implementation calls the service of that table.
//
//   if (TRef<IServicesBaseClientServeur> S = GetServicesBaseClientServeur()) S->SupprimerAuthentifiant(Base, N);
#pragma once

#include "core/base/Classe.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tables/BaseXi.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

struct IServicesBaseClientServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{B4C2E7A1-5D3F-4E86-9A21-7C0D4E8F1B36}");

  // IServiceAuthentifiant.Supprimer, .ModifierMotDePasseEnHexa and .Modifier.
  virtual void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumeroAuthentifiant) = 0;
  virtual void ModifierMotDePasseEnHexa(TBaseXi* ABase, Cardinal ANumeroAuthentifiant, const String& AMotDePasse) = 0;
  virtual void ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumeroAuthentifiant,
                                     const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) = 0;

  // The person table's service: AffecterAuthentifiantInitialDeGenre.
  virtual void AffecterAuthentifiantInitialDeGenre(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                                   TypeGenreAuthentifiant AGenre) = 0;
  // ModifierAuthentifiant, ModifierAuthentifiantENT, ModifierAuthentifiantCAS or
  // ModifierAuthentifiantDastrel by AGenre, always with AActualiserDate False.
  virtual void ModifierAuthentifiantPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                             TypeGenreAuthentifiant AGenre, const TypeAuthentifiant& AAuthentifiant) = 0;
  // ModifierLogin, ModifierLoginENT or ModifierLoginCAS by AGenre (the login ciphered, in
  // hexadecimal).
  virtual void ModifierLoginPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                     TypeGenreAuthentifiant AGenre, const String& ALoginHexa) = 0;
  // ModifierMotDePasse (the password ciphered, in hexadecimal).
  virtual void ModifierMotDePassePersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal ANumero,
                                          const String& AMotDePasseHexa, bool AMasquerMDP) = 0;

  // IServiceRelationRessourceEleve.ModifierDateFinTableau.
  virtual TRef<IResultat> ModifierDateFinRelationsEleve(TBaseXi* ABase, const TCardinalDynArray& ANumeros,
                                                        TDateTime ADateFin, TypeOptionOperationTableau AOption) = 0;
  // IServiceCoordonnees.ModifierTelephonePortable and .ModifierSMSAutorise.
  virtual void ModifierTelephonePortable(TBaseXi* ABase, Cardinal ANumeroCoordonnees,
                                         const TypeTelephonePortable& ATelephone) = 0;
  virtual void ModifierSMSAutorise(TBaseXi* ABase, Cardinal ANumeroCoordonnees, bool ASMSAutorise) = 0;
  // IServiceCivilite.Supprimer, IServiceNiveau.Supprimer,
  // IServiceMetaMatiere.ModifierPilierDeCompetence and IServiceEleve.ModifierEmailAutorise.
  virtual void SupprimerCivilite(TBaseXi* ABase, Cardinal ANumeroCivilite) = 0;
  virtual void SupprimerNiveau(TBaseXi* ABase, Cardinal ANumeroNiveau) = 0;
  virtual void ModifierPilierDeCompetenceMetaMatiere(TBaseXi* ABase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPilier) = 0;
  virtual void ModifierEmailAutoriseEleve(TBaseXi* ABase, Cardinal ANumeroEleve, bool AEmailAutorise) = 0;
  // Whether the base's service list holds IServiceFichierExterne; then its
  // SupprimerFichiersObsoletes, RollBack and SupprimerRollBackInformations.
  virtual bool OffreServiceFichierExterne(TBaseXi* ABase) = 0;
  virtual void SupprimerFichiersObsoletes(TBaseXi* ABase) = 0;
  virtual void RollBackFichiersExternes(TBaseXi* ABase) = 0;
  virtual void SupprimerRollBackInformationsFichiersExternes(TBaseXi* ABase) = 0;
};

// The published services; nil when none is published.
TRef<IServicesBaseClientServeur> GetServicesBaseClientServeur();

}  // namespace qv
