// The addresses' service over the school base's address table, as its declaration
// (ServiceCoordonnees.service) writes it, and the in-memory addresses'. An address belongs to one
// record only: FaireSurChangement refuses to point a person at an address that something
// already references, and Supprimer detaches the owner (establishment, student, teacher) before
// deleting the address.
#pragma once

#include <functional>

#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/lists/ServiceCoordonnees.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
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

// The same once the person's article is checked changeable.
template <class TTable, class TValeur, class TParametre>
void ModifierChampAdresseModifiable(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                    void (IServiceCoordonnees::*ASetter)(Cardinal, TParametre),
                                    TValeur TypeCoordonnees::*AChamp, const TValeur& AValeur) {
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  ModifierChampAdressePersonne(AService, ATable, ANumero, ASetter, AChamp, AValeur);
}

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
