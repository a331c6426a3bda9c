// The guardians' service over the school base's guardians: their records, the duplicate rule,
// their address set field by field (made on the first change), their own, workspace and CAS
// login records, the delegate status, the SMS recipients, the national exchange's identifier and
// the deletions with everything that names a guardian.
//
// A guardian identical to another (surname, first names, civility and first address line,
// compared exactly) is refused "Modification impossible". A new guardian gets an own login record
// and a workspace one, each with a 12-character password from the cryptographic source, and no
// CAS record. Logins and passwords are handled only ciphered or as the hexadecimal text of the
// ciphered buffer; a network call that sets one needs the login right (the rights table).
#pragma once

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/ServiceResponsable.service.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {


class TServiceResponsable : public TServicesBaseTransactionnel, public virtual IServiceResponsable {
  QV_CLASSE(TServiceResponsable)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceResponsable)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceResponsable(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The guardian with an address holding AAdresse1 and his default login records, in one level.
  void Creer(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite,
             Cardinal& ANumeroCree) override;
  // The address and the two login records given are created as given (a record of another kind
  // or connection kind than its field's is refused); no CAS record.
  void CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                             Cardinal ANumeroCivilite, Cardinal ANumeroProfession, Cardinal AIdPrv,
                             Boolean AEstDelegue, Boolean ADestinataireInfosGenerales, Cardinal ANbEnfantsACharge,
                             Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
                             const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant,
                             const TypeAuthentifiant& AAuthentifiantENT, Cardinal& ANumeroCree) override;
  void CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                       Cardinal ANumeroCivilite, Cardinal ANumeroProfession, Cardinal AIdPrv,
                                       Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
                                       Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                       Cardinal ANbEnfantsEtablissement, const TypeCoordonnees& ACoordonnees,
                                       Cardinal& ANumeroCree) override;
  // A login-record number that designates none keeps the stored record; the address and the
  // records change through their services' FaireSurChangement.
  void ModifierSurModele(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable) override;
  void ModifierSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                        const TypeCoordonnees& ACoordonnees) override;

  QV_OPERATIONS_DECLAREES_TServiceResponsable

  // The address's fields: on the guardian's address when it exists, else on a new one holding
  // only that field. ModifierAdresse1 runs the duplicate rule first.
  void ModifierAdresse1(Cardinal ANumeroResponsable, const String& AAdresse1) override;
  void ModifierAdresse2(Cardinal ANumeroResponsable, const String& AAdresse2) override;
  void ModifierAdresse3(Cardinal ANumeroResponsable, const String& AAdresse3) override;
  void ModifierAdresse4(Cardinal ANumeroResponsable, const String& AAdresse4) override;
  void ModifierCodePostal(Cardinal ANumeroResponsable, const String& ACodePostal) override;
  void ModifierVille(Cardinal ANumeroResponsable, Cardinal ANumeroVille) override;
  void ModifierEmail(Cardinal ANumeroResponsable, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  void ModifierTelephoneFixe(Cardinal ANumeroResponsable, const String& ATelephoneFixe) override;
  void ModifierTelephonePortable(Cardinal ANumeroResponsable, const String& ATelephonePortable) override;
  void ModifierTelephoneBureau(Cardinal ANumeroResponsable, const String& ATelephoneBureau) override;
  void ModifierAdressePrivee(Cardinal ANumeroResponsable, Boolean AAdressePrivee) override;
  void ModifierCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) override;

  // The login records. A login or password is the hexadecimal text of its ciphered form,
  // converted before anything changes. Setting one on a record the guardian does not have is
  // refused "Modification impossible" (the CAS login makes its record); a workspace login or
  // record deletes the CAS record.
  TRef<IResultat> ModifierLogin(Cardinal ANumeroResponsable, const String& ALogin) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauResponsables, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMotDePasse(Cardinal ANumeroResponsable, const String& AMotDePasse,
                                     Boolean AMasquerMotDePasse) override;
  TRef<IResultat> ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauResponsables,
                                                     TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALoginENT) override;
  TRef<IResultat> ModifierLoginCAS(Cardinal ANumeroResponsable, const String& ALoginCAS) override;
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableauResponsables,
                                          TypeOptionOperationTableau AOption) override;
  // A new record of that kind (6 characters of password); the one held before is kept.
  // GAut_CAS only clears the CAS number; GAut_Dastrel changes nothing.
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroResponsable, TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void AffecterAuthentifiantParDefaut(Cardinal ANumeroResponsable) override;
  void AffecterAuthentifiantENTParDefaut(Cardinal ANumeroResponsable) override;
  void AffecterAuthentifiantCASParDefaut(Cardinal ANumeroResponsable) override;
  // The record replaces the guardian's of that field (created when he has none); a record whose
  // kind or connection kind is not the field's is refused. A CAS record holds no password.
  void ModifierAuthentifiant(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  void ModifierAuthentifiantENT(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiantENT,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiantCAS,
                                Boolean AActualiserDate) override;

  // The delegates (ServiceResponsableSuppression.cpp). The status is never lost by deleting the
  // guardian: when every guardian is a delegate and AGestionParEleve is false, the change is
  // refused, nothing changed.
  void EnleverContraintesDelegue(Cardinal ANumeroResponsable, Boolean ALaisserDansAnciensConseils) override;
  void ChangerStatutDelegue(Cardinal ANumeroResponsable, Boolean AEstDelegue, Boolean AGestionParEleve,
                            Boolean ALaisserDansAnciensConseils) override;
  TRef<IResultat> ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauResponsables, Boolean AEstDelegue,
                                              Boolean AGestionParEleve, Boolean ALaisserDansAnciensConseils,
                                              TypeOptionOperationTableau AOption) override;
  // The national exchange's identifier through TRequetesSconet, its generated form stored.
  void ReserverIdPrvSiNonAttribue(Cardinal ANumeroResponsable, Cardinal& AIdPrvTrouve) override;
  // The SMS recipients: a first legal guardian with a mobile number, a second one with a mobile
  // number who lives elsewhere than the first (or whose student has no first); every other
  // guardian of the set loses the permission.
  void ReinitialiserDestinatairesSMS() override;
  void ReinitialiserDestinatairesSMSPourResponsablesDEleves(const TCardinalDynArray& ATableauEleves) override;
  void ReinitialiserDestinatairesSMSPourResponsables(const TCardinalDynArray& ATableauResponsables) override;
  // In one level: his links to students, web statistics and audiences, council summonses and
  // unavailabilities, meeting availabilities and meetings (a meeting he alone attends goes),
  // resource changes and publications, then the letters and SMS detached, the guardian, his
  // address and his login records.
  TRef<IResultat> SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroResponsable) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauResponsables,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // "Modification impossible" when another guardian has R's names and civility with AAdresse1.
  void VerifierDoublon(const TypeResponsable& R, const String& AAdresse1, Cardinal ANumero) const;
  // The default record of that kind for the names (12 characters of password), in memory.
  TypeAuthentifiant AuthentifiantParDefaut(const TypeResponsable& R, TypeGenreAuthentifiant AGenre) const;
  // Each of the own and workspace numbers that designates no record gets a new default record;
  // the CAS number is cleared when it designates none.
  void CompleterAuthentifiants(TypeResponsable& R);
  // "Modification impossible" unless the record is of that kind and the guardians' connection.
  void VerifierGenreAuthentifiant(const TypeAuthentifiant& A, TypeGenreAuthentifiant AGenre) const;
  // The guardian's record of that field replaced by A, or A created into it.
  void RemplacerAuthentifiant(Cardinal ANumero, Cardinal TypeResponsable::*AChamp, const TypeAuthentifiant& A,
                              Boolean AActualiserDate);
  void CreerResponsable(TypeResponsable& R, const String& AAdresse1, Cardinal& ANumeroCree);
  void ReinitialiserDestinatairesSMSDe(const TCardinalDynArray* AFiltre);
  String Adresse1De(Cardinal ANumeroCoordonnees) const;

  TXiResponsable* FTable;
  TAuthentifiantsPersonne<TXiResponsable> FAuthentifiants;
};

}  // namespace qv
