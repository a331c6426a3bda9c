// The login records of a person who holds an own one, a digital-workspace one and a CAS one
// (staff members, inspectors): the operations their services share, over the person's table
// (whose record has NumeroAuthentifiant, NumeroAuthentifiantENT and NumeroAuthentifiantCAS, and
// Nom and Prenom). Every record made has the person kind's connection kind. Logins and passwords
// are only ever handled ciphered or as the hexadecimal text of the ciphered buffer: no clear
// login or password reaches a message, a journal or a trace.
#pragma once

#include <functional>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "services/ServicesBase.h"

namespace qv {

// ATaille characters from the cryptographic source, upper-cased.
TypeMotDePasseCrypte GenererMotDePasseAleatoire(Cardinal ATaille = 6);
// The initial password of a login record of AGenre: GenererMotDePasseAleatoire for the own
// login, the empty password for the other kinds.
TypeMotDePasseCrypte MotDePasseInitialDeGenre(TypeGenreAuthentifiant AGenre);
// A new own login for the names by AMode (0: from the surname, 1: three letters of the surname
// and two of the first name, 2: at random from the cryptographic source), unique among the
// records of that kind and connection kind.
TypeLoginCrypte GenererLoginSelonMode(const TXiAuthentifiant& ATable, const String& ANom, const String& APrenom,
                                      Byte AMode, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion);

template <class TTable>
class TAuthentifiantsPersonne {
 public:
  using T = typename TTable::TEnregistrement;

  TAuthentifiantsPersonne(TServicesBaseTransactionnel* AService, TTable* ATable, TypeGenreConnexion AConnexion)
      : FService(AService), FTable(ATable), FConnexion(AConnexion) {}

  TXiAuthentifiant* Logins() const { return TableDeBase<TXiAuthentifiant>(FService->BaseXi()); }
  TRef<IServiceAuthentifiant> Service() const { return ServiceRecense<IServiceAuthentifiant>(FService->ListeProxies()); }
  bool Existe(Cardinal ANumero) const { return ANumero && Logins()->ArticleExiste(ANumero); }

  // The initial record of AGenre made for AP (in memory only): GAut_CAS makes none and clears
  // the number; a kind out of the three raises ERangeError.
  void CreerInitial(T& AP, TypeGenreAuthentifiant AGenre) const {
    Cardinal T::*Champ = ChampDe(AGenre);
    if (AGenre == GAut_CAS) {
      AP.*Champ = 0;
      return;
    }
    TypeAuthentifiant A;
    Logins()->InitialiserAuthentifiantARemplir(AGenre, FConnexion, A);
    if (FRequetes) {
      // A new record: every record of that kind counts, the person's former one too.
      FRequetes().GenererLoginPourGenre(AP.Nom, PrenomDe(AP), A.Login, 0, AGenre);
      if (FMotDePasseENTAleatoire && AGenre == GAut_ENT)
        TRequetesAuthentifiant::GenererMotDePasseAleatoire(6, A.MotDePasse);
      else
        TRequetesAuthentifiant::GenererMotDePasse(AGenre, A.MotDePasse);
    } else {
      A.Login = GenererLoginSelonGenre(*Logins(), AP.Nom, PrenomDe(AP), AGenre, FConnexion);
      A.MotDePasse = FMotDePasseENTAleatoire && AGenre == GAut_ENT ? GenererMotDePasseAleatoire() : MotDePasseInitialDeGenre(AGenre);
    }
    Cardinal Numero = 0;
    Service()->Creer(A, Numero);
    AP.*Champ = Numero;
  }
  // At creation: each of the three numbers that designates no record gets its initial one.
  void Completer(T& AP) const {
    for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_ENT, GAut_CAS})
      if (!Existe(AP.*ChampDe(G))) CreerInitial(AP, G);
  }

  void AffecterInitialDeGenre(Cardinal ANumero, TypeGenreAuthentifiant AGenre) const {
    ChampDe(AGenre);
    T P;
    FTable->LireArticleExistant(ANumero, P);
    DansTransaction(FService, [&] {
      CreerInitial(P, AGenre);
      FTable->Modifier(ANumero, P);
    });
  }
  // The end of the person's deletion: the person leaves the table, then the address, when it
  // exists, and each of the three login records that exists, straight from their tables (no
  // service, no cascade: nothing else names them).
  void SupprimerPersonne(Cardinal ANumero, const T& AP) const {
    FTable->Supprimer(ANumero);
    auto* Adresses = TableDeBase<TXiCoordonnees>(FService->BaseXi());
    if (AP.NumeroCoordonnees && Adresses->ArticleExiste(AP.NumeroCoordonnees)) Adresses->Supprimer(AP.NumeroCoordonnees);
    for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_ENT, GAut_CAS})
      if (Existe(AP.*ChampDe(G))) Logins()->Supprimer(AP.*ChampDe(G));
  }
  // The own record; "Modification impossible" when it does not exist.
  Cardinal Propre(Cardinal ANumero) const {
    T P;
    FTable->LireArticleExistant(ANumero, P);
    if (!Existe(P.NumeroAuthentifiant)) LeverModificationImpossible(FTable);
    return P.NumeroAuthentifiant;
  }
  void ModifierAuthentifiant(Cardinal ANumero, const TypeAuthentifiant& A, Boolean AActualiserDate) const {
    Service()->Modifier(Propre(ANumero), A, AActualiserDate);
  }
  void ModifierAuthentifiantCAS(Cardinal ANumero, const TypeAuthentifiant& A, Boolean AActualiserDate) const {
    DansTransaction(FService, [&] {
      T P;
      FTable->LireArticleExistant(ANumero, P);
      if (Existe(P.NumeroAuthentifiantCAS)) {
        Service()->Modifier(P.NumeroAuthentifiantCAS, A, AActualiserDate);
        return;
      }
      Service()->Creer(A, P.NumeroAuthentifiantCAS);
      FTable->Modifier(ANumero, P);
    });
  }
  void ModifierLoginCAS(Cardinal ANumero, const String& ALoginCAS) const {
    TServicesBase::VerifierArticleModifiable(FTable, ANumero);
    T P;
    FTable->LireArticleExistant(ANumero, P);
    DansTransaction(FService, [&] {
      if (Existe(P.NumeroAuthentifiantCAS)) {
        Service()->ModifierLoginEnHexa(P.NumeroAuthentifiantCAS, ALoginCAS);
        return;
      }
      TypeAuthentifiant A;
      Logins()->InitialiserAuthentifiant(GAut_CAS, FConnexion, A);
      A.Login.DepuisHexa(ALoginCAS);
      Service()->Creer(A, P.NumeroAuthentifiantCAS);
      FTable->Modifier(ANumero, P);
    });
  }
  // A workspace login removes the CAS one.
  void ModifierLoginENT(Cardinal ANumero, const String& ALoginENT) const {
    T P;
    if (!FTable->ArticleExiste(ANumero)) LeverModificationImpossible(FTable);
    FTable->LireArticleExistant(ANumero, P);
    DansTransaction(FService, [&] {
      if (!Existe(P.NumeroAuthentifiantENT)) LeverModificationImpossible(FTable);
      if (Existe(P.NumeroAuthentifiantCAS)) Service()->Supprimer(P.NumeroAuthentifiantCAS);
      Service()->ModifierLoginEnHexa(P.NumeroAuthentifiantENT, ALoginENT);
    });
  }
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) const {
    return OperationTableau(FService, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
      T P;
      FTable->LireArticleExistant(N, P);
      TypeLoginCrypte Login;
      if (FRequetes)
        FRequetes().GenererLoginAleatoire(GAut_ENT, Login);
      else
        Login = GenererLoginSelonMode(*Logins(), P.Nom, PrenomDe(P), 2, GAut_ENT, FConnexion);
      ModifierLoginENT(N, Login.EnHexa());
    });
  }
  // The own record's login made by AMode; the date of the password change kept.
  TRef<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau, Byte AMode,
                                                TypeOptionOperationTableau AOption) const {
    return OperationTableau(FService, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
      T P;
      FTable->LireArticleExistant(N, P);
      TypeAuthentifiant A = Principal(P);
      if (FRequetes)
        FRequetes().GenererLogin(N, AMode, A.Login, GAut_Dorvan);
      else
        A.Login = GenererLoginSelonMode(*Logins(), P.Nom, PrenomDe(P), AMode, GAut_Dorvan, FConnexion);
      FModifierAuthentifiant(N, A, false);
    });
  }
  // The own record's password from the cryptographic source; the date of the change set.
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                     TypeOptionOperationTableau AOption) const {
    return OperationTableau(FService, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
      T P;
      FTable->LireArticleExistant(N, P);
      TypeAuthentifiant A = Principal(P);
      A.MotDePasse = GenererMotDePasseAleatoire();
      FModifierAuthentifiant(N, A, true);
    });
  }
  // What the array operations apply: the service's own ModifierAuthentifiant (with its checks).
  std::function<void(Cardinal, TypeAuthentifiant&, Boolean)> FModifierAuthentifiant;
  // A new workspace record's password from the cryptographic source too (else empty).
  bool FMotDePasseENTAleatoire = false;
  // The login queries of the person's kind, when his logins follow them (unique across the
  // kinds of person, the surname completed up to the kind's length): the new records' logins
  // and passwords, and the logins the array operations make. Without them, the shared rules
  // of GenererLoginSelonGenre and GenererLoginSelonMode.
  std::function<const TRequetesAuthentifiant&()> FRequetes;

 private:
  // The first name or names of the person's record (Prenom or Prenoms).
  static const String& PrenomDe(const T& AP) {
    if constexpr (requires { AP.Prenoms; })
      return AP.Prenoms;
    else
      return AP.Prenom;
  }
  static Cardinal T::*ChampDe(TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
      case GAut_Dorvan: return &T::NumeroAuthentifiant;
      case GAut_ENT: return &T::NumeroAuthentifiantENT;
      case GAut_CAS: return &T::NumeroAuthentifiantCAS;
      case GAut_Dastrel:
        // Only the persons whose record holds a teacher-edition login (teachers).
        if constexpr (requires { &T::NumeroAuthentifiantDastrel; }) return &T::NumeroAuthentifiantDastrel;
        [[fallthrough]];
      default: throw ERangeError(u"TypeGenreAuthentifiant");
    }
  }
  // The own record, or an empty one of that kind when the person has none.
  TypeAuthentifiant Principal(const T& AP) const {
    TypeAuthentifiant A;
    if (Existe(AP.NumeroAuthentifiant)) return Logins()->Lire(AP.NumeroAuthentifiant);
    Logins()->InitialiserAuthentifiant(GAut_Dorvan, FConnexion, A);
    return A;
  }

  TServicesBaseTransactionnel* FService;
  TTable* FTable;
  TypeGenreConnexion FConnexion;
};

}  // namespace qv
