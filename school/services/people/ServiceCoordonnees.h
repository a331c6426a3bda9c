// The addresses' service over the school base's address table. An address belongs to one
// record only: FaireSurChangement refuses to point a person at an address that something
// already references, and Supprimer detaches the owner (establishment, student, teacher) before
// deleting the address.
#pragma once

#include <functional>

#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "services/ServicesBase.h"

namespace qv {

// The person ANumero of ATable (a record with NumeroCoordonnees) moves to the address
// ANumeroCoordonnees (0: none), in one nested transaction of AService: the address service's
// FaireSurChangement first, then the person written.
template <class TTable>
void ModifierCoordonneesPersonne(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                 Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) {
  typename TTable::TEnregistrement P;
  ATable->LireArticleExistant(ANumero, P);
  DansTransaction(AService, [&] {
    ServiceRecense<IServiceCoordonnees>(AService->ListeProxies())
        ->FaireSurChangement(P.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
    // Deleting the old address may have written the person: read it again.
    ATable->LireArticleExistant(ANumero, P);
    P.NumeroCoordonnees = ANumeroCoordonnees;
    ATable->Modifier(ANumero, P);
  });
}

// A field of the address of the person ANumero of ATable (a record with NumeroCoordonnees):
// through ASiExiste when the person's address exists; otherwise, in one nested transaction of
// AService, the address table's default record changed by ANouvelle, created through the
// address service, given to AApresCreation (may be empty) and linked to the person.
template <class TTable>
void ModifierAdressePersonneSurDemande(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                       const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                       const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                       const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation = nullptr) {
  typename TTable::TEnregistrement P;
  ATable->LireArticleExistant(ANumero, P);
  auto* Adresses = TableDeBase<TXiCoordonnees>(AService->BaseXi());
  const TRef<IServiceCoordonnees> Service = ServiceRecense<IServiceCoordonnees>(AService->ListeProxies());
  if (P.NumeroCoordonnees && Adresses->ArticleExiste(P.NumeroCoordonnees)) {
    ASiExiste(*Service, P.NumeroCoordonnees);
    return;
  }
  DansTransaction(AService, [&] {
    TypeCoordonnees C;
    Adresses->InitialiserContenu(C);
    ANouvelle(C);
    Service->CreerSurModele(C, P.NumeroCoordonnees);
    if (AApresCreation) AApresCreation(*Service, P.NumeroCoordonnees);
    ATable->Modifier(ANumero, P);
  });
}

// One part (number or dialling code) of the person's mobile phone: on an existing address the
// whole phone goes through the address service's ModifierTelephonePortable, which normalises
// it; a new address takes the text as it is.
template <class TTable>
void ModifierPortablePersonne(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                              String TypeTelephonePortable::*AChamp, const String& AValeur) {
  ModifierAdressePersonneSurDemande(
      AService, ATable, ANumero,
      [&](IServiceCoordonnees& S, Cardinal C) {
        TypeCoordonnees A;
        TableDeBase<TXiCoordonnees>(AService->BaseXi())->LireArticleExistant(C, A);
        A.TelephonePortable.*AChamp = AValeur;
        S.ModifierTelephonePortable(C, A.TelephonePortable);
      },
      [&](TypeCoordonnees& C) { C.TelephonePortable.*AChamp = AValeur; });
}

// One field of the person's address: on an existing address through the address service's
// setter ASetter (which checks and writes it), else on a new address holding AValeur.
template <class TTable, class TValeur, class TParametre>
void ModifierChampAdressePersonne(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                  void (IServiceCoordonnees::*ASetter)(Cardinal, TParametre),
                                  TValeur TypeCoordonnees::*AChamp, const TValeur& AValeur) {
  ModifierAdressePersonneSurDemande(
      AService, ATable, ANumero, [&](IServiceCoordonnees& S, Cardinal C) { (S.*ASetter)(C, AValeur); },
      [&](TypeCoordonnees& C) { C.*AChamp = AValeur; });
}

class TServiceCoordonnees : public TServicesBaseTransactionnel, public virtual IServiceCoordonnees {
  QV_CLASSE(TServiceCoordonnees)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCoordonnees)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceCoordonnees(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // No check of its own: the table gives the ident and checks the references.
  void CreerSurModele(TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) override;
  // Every field but Ident; an address that does not exist raises EExceptionArticleInexistant.
  void ModifierSurModele(Cardinal ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;
  // Each setter: the address must exist and be modifiable; the field is set and written back.
  void ModifierAdresse1(Cardinal ANumeroCoordonnees, const String& AAdresse1) override;
  void ModifierAdresse2(Cardinal ANumeroCoordonnees, const String& AAdresse2) override;
  void ModifierAdresse3(Cardinal ANumeroCoordonnees, const String& AAdresse3) override;
  void ModifierAdresse4(Cardinal ANumeroCoordonnees, const String& AAdresse4) override;
  void ModifierCodePostal(Cardinal ANumeroCoordonnees, const String& ACodePostal) override;
  void ModifierNumeroVille(Cardinal ANumeroCoordonnees, Cardinal ANumeroVille) override;
  TRef<IResultat> ModifierNumeroVilleTableau(const TCardinalDynArray& ATableauCoordonnees, Cardinal ANumeroVille,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierNumeroDepartement(Cardinal ANumeroCoordonnees, Cardinal ANumeroDepartement) override;
  TRef<IResultat> ModifierNumeroDepartementTableau(const TCardinalDynArray& ATableauCoordonnees,
                                                   Cardinal ANumeroDepartement, TypeOptionOperationTableau AOption) override;
  void ModifierNumeroPays(Cardinal ANumeroCoordonnees, Cardinal ANumeroPays) override;
  TRef<IResultat> ModifierNumeroPaysTableau(const TCardinalDynArray& ATableauCoordonnees, Cardinal ANumeroPays,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAdressePrivee(Cardinal ANumeroCoordonnees, Boolean AAdressePrivee) override;
  void ModifierTelephoneFixe(Cardinal ANumeroCoordonnees, const String& ATelephoneFixe) override;
  // After NormaliserTelephonePortable.
  void ModifierTelephonePortable(Cardinal ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable) override;
  void ModifierSMSAutorise(Cardinal ANumeroCoordonnees, Boolean ASMSAutorise) override;
  void ModifierAutreTelephone(Cardinal ANumeroCoordonnees, const String& AAutreTelephone) override;
  // With ACorrDefautEmailAutorise: when the stored or the new e-mail is empty, EmailAutorise
  // becomes "the new one is not empty"; between two non-empty ones it stays.
  void ModifierEmail(Cardinal ANumeroCoordonnees, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  void ModifierEmailAutorise(Cardinal ANumeroCoordonnees, Boolean AEmailAutorise) override;
  void ModifierCourrierPapierAutorise(Cardinal ANumeroCoordonnees, Boolean ACourrierPapierAutorise) override;
  void ModifierSiteInternet(Cardinal ANumeroCoordonnees, const String& ASiteInternet) override;
  // Every address in ascending number whose mobile code equals AAncienIndicatif (ignoring case)
  // gets ANouvelIndicatif; every address counts as a success.
  TRef<IResultat> MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif, const String& ANouvelIndicatif,
                                                    TypeOptionOperationTableau AOption) override;
  // Nothing when both are equal; TResultatBaseModificationImpossible when the new address is
  // already referenced; else, with AAvecSuppression, the old address (when it exists) is
  // deleted through the list's service.
  void FaireSurChangement(Cardinal AOldNumeroCoordonnees, Cardinal ANewNumeroCoordonnees, Boolean AAvecSuppression) override;
  // Detaches the establishment, the student and the teacher that use the address, then deletes
  // it, all in one transaction; an owner the cascade does not detach (an inspector) makes the
  // table refuse, and nothing remains.
  void Supprimer(Cardinal ANumeroCoordonnees) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCoordonnees, TypeOptionOperationTableau AOption) override;

 private:
  void ModifierChamp(Cardinal ANumero, const std::function<void(TypeCoordonnees&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);

  TXiCoordonnees* FTable;
};

class TXiCoordonneesMemoire;

class TServiceCoordonneesMemoire : public TServicesBaseTransactionnel, public virtual IServiceCoordonneesMemoire {
  QV_CLASSE(TServiceCoordonneesMemoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCoordonneesMemoire)
 public:
  // Registers a local proxy (a remote call is refused) for the server's own code.
  TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The two model operations as those of the stored addresses.
  void CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, Cardinal& ANumeroCree) override;
  void ModifierMemoireSurModele(Cardinal ANumeroCoordonneesMemoire, const TypeCoordonnees& ACoordonneesMemoire) override;
  void ModifierVilleMemoire(Cardinal ANumeroCoordonneesMemoire, Cardinal ANumeroVille) override;
  TRef<IResultat> ModifierVilleTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire, Cardinal ANumeroVille,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierPaysMemoire(Cardinal ANumeroCoordonneesMemoire, Cardinal ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire, Cardinal ANumeroPays,
                                             TypeOptionOperationTableau AOption) override;
  // No cascade.
  void SupprimerMemoire(Cardinal ANumeroCoordonneesMemoire) override;
  TRef<IResultat> SupprimerTableauMemoire(const TCardinalDynArray& ATableauCoordonneesMemoire,
                                          TypeOptionOperationTableau AOption) override;

 private:
  TXiCoordonneesMemoire* FTable;
};

}  // namespace qv
