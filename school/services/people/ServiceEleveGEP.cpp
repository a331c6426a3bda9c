// The staged national students' local service and their links to the staged guardians. A student
// is written through IServiceEleveGEPDirect; its address lives in the in-memory addresses
// (IServiceCoordonneesMemoire), one address per student: an address another student holds is
// refused, and an address that another student still holds is never deleted with this one.
#include "school/services/people/ServiceEleveGEP.service.h"
#include "school/services/people/ServiceRelationEleveGEPResponsableGEP.service.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/ResourceString.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/lists/ServiceCoordonneesMemoire.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "services/ExceptionsServices.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"

namespace qv {

// Changes to a staged student take two routes: whole records and fields such as the division are
// read, changed and handed to the direct service, while the address number and the processing flag
// are written straight to the table. Methods that write both a student and an address do so inside
// one DansTransaction, so the two change together. Whether an address is shared is asked of the
// students' table, before a write to refuse a taken address and after it to see whether the old
// one is free. The guardian links have their own smaller service, which the student's deletion
// calls first.
QV_RESOURCESTRING(SAdresseEleveGEPDejaReferencee, u"Modification impossible : adresse déjà référencée")

namespace {

// Whether a staged student other than ANumeroEleveGEP holds the address.
bool AdresseDUnAutre(const TXiEleveGEP* AEleves, Cardinal AAdresse, Cardinal ANumeroEleveGEP) {
  // The list holds ANumeroEleveGEP itself when that student already has the address, so its own
  // number is passed over: holders {5} asked for student 5 give false, {5, 9} give true, and no
  // holder at all gives false.
  const TCardinalDynArray L = AEleves->NumerosElevesGEPDeCoordonneesMemoire(AAdresse);
  return std::any_of(L.begin(), L.end(), [&](Cardinal E) { return E != ANumeroEleveGEP; });
}

// The student read, changed by AChanger and written through the direct service.
template <class TChanger>
void ModifierParDirect(const TXiEleveGEP* AEleves, const TListeProxiesServicesInvocables* AListe,
                       Cardinal ANumeroEleveGEP, TChanger&& AChanger) {
  // The whole record is written back, not one field, so AChanger must leave alone what it does not
  // mean to change.
  TypeEleveGEP E = AEleves->Lire(ANumeroEleveGEP);
  AChanger(E);
  ServiceRecense<IServiceEleveGEPDirect>(AListe)->ModifierSurModele(ANumeroEleveGEP, E);
}

}  // namespace

// ---- TServiceEleveGEP ----

// The student takes its division's base establishment, is created, then given a new address of
// its own (whatever address its record names).
void TServiceEleveGEP::CreerSurModele(const TypeEleveGEP& AEleveGEP, const TypeCoordonnees& ACoordonnees,
                                      Cardinal& ANumeroCree) {
  TypeEleveGEP E = AEleveGEP;
  // The model may carry the address number of the student it was copied from; it is cleared so
  // that the new record never points at somebody else's address, even between its creation and the
  // linking below.
  E.NumeroCoordonneesMemoire = 0;
  const auto* Divisions = TableDeBase<TXiDivisionGEP>(BaseXi());
  // A division that is 0 or not in the table raises nothing here: the base establishment then
  // stays as the model gives it.
  if (E.NumeroDivision != 0 && Divisions->ArticleExiste(E.NumeroDivision))
    E.NumeroEtablissementBase = Divisions->Lire(E.NumeroDivision).NumeroEtablissementBase;
  DansTransaction(this, [&] {
    Cardinal N = 0;
    ServiceRecense<IServiceEleveGEPDirect>(ListeProxies())->CreerSurModele(E, N);
    TypeCoordonnees Adresse = ACoordonnees;
    Cardinal A = 0;
    ServiceRecense<IServiceCoordonneesMemoire>(ListeProxies())->CreerMemoireSurModele(Adresse, A);
    // The address can only be linked once both numbers are known, so the student is created first
    // with address 0 and receives the number A afterwards.
    ModifierArticleExistant(FTable, N, [&](TypeEleveGEP& R) { R.NumeroCoordonneesMemoire = A; });
    // Set as the last step: when a creation above raises, the caller's variable keeps its former
    // value.
    ANumeroCree = N;
  });
}

// The record's references checked, an address another student holds refused; written whole, then
// the previous address deleted when the student left it and nobody else holds it.
void TServiceEleveGEP::ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  const Cardinal N = ANumeroEleveGEP;
  // Kept from before the write, because the stored address number is lost afterwards and the
  // clean-up below needs it.
  const TypeEleveGEP Ancien = FTable->Lire(N);
  FTable->VerifierReferencements(&AEleveGEP);
  const auto* Adresses = TableDeBase<TXiCoordonneesMemoire>(BaseXi());
  const Cardinal Adresse = AEleveGEP.NumeroCoordonneesMemoire;
  // Tested before the transaction opens, so a refusal leaves nothing written. Number 0 and a
  // number absent from the in-memory addresses are not tested for sharing.
  if (Adresse != 0 && Adresses->ArticleExiste(Adresse) && AdresseDUnAutre(FTable, Adresse, N))
    throw EArgumentInvalide(Texte(SAdresseEleveGEPDejaReferencee));
  DansTransaction(this, [&] {
    ServiceRecense<IServiceEleveGEPDirect>(ListeProxies())->ModifierSurModele(N, AEleveGEP);
    const Cardinal Precedente = Ancien.NumeroCoordonneesMemoire;
    // This must follow the write. When the student moves from address 12 to 15, the table no
    // longer lists him under 12, so an empty list means that nobody uses it; asked earlier, the
    // list would still contain him and address 12 would stay.
    if (Precedente != 0 && Precedente != Adresse && Adresses->ArticleExiste(Precedente) &&
        FTable->NumerosElevesGEPDeCoordonneesMemoire(Precedente).empty())
      ServiceRecense<IServiceCoordonneesMemoire>(ListeProxies())->SupprimerMemoire(Precedente);
  });
}

// The address number in AEleveGEP is ignored: the student keeps the address he holds, with its
// content replaced by ACoordonnees.
void TServiceEleveGEP::ModifierAvecCoordonneesSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP,
                                                        const TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    ModifierCoordonnees(ANumeroEleveGEP, ACoordonnees);
    TypeEleveGEP E = AEleveGEP;
    // Read again after ModifierCoordonnees, which may have just created an address. With the
    // model's own number, 0 for instance, ModifierSurModele would see the student leave his
    // address and delete the one just filled.
    E.NumeroCoordonneesMemoire = FTable->Lire(ANumeroEleveGEP).NumeroCoordonneesMemoire;
    ModifierSurModele(ANumeroEleveGEP, E);
  });
}

// The student's address changed; a student without one gets a new one.
void TServiceEleveGEP::ModifierCoordonnees(Cardinal ANumeroEleveGEP, const TypeCoordonnees& ACoordonnees) {
  const Cardinal Adresse = FTable->Lire(ANumeroEleveGEP).NumeroCoordonneesMemoire;
  const TRef<IServiceCoordonneesMemoire> Memoire = ServiceRecense<IServiceCoordonneesMemoire>(ListeProxies());
  // A number whose address no longer exists is treated like no address: a new one is created below
  // and its number replaces the stale one.
  if (Adresse != 0 && TableDeBase<TXiCoordonneesMemoire>(BaseXi())->ArticleExiste(Adresse)) {
    Memoire->ModifierMemoireSurModele(Adresse, ACoordonnees);
    return;
  }
  DansTransaction(this, [&] {
    TypeCoordonnees C = ACoordonnees;
    Cardinal Nouvelle = 0;
    Memoire->CreerMemoireSurModele(C, Nouvelle);
    ModifierArticleExistant(FTable, ANumeroEleveGEP, [&](TypeEleveGEP& R) { R.NumeroCoordonneesMemoire = Nouvelle; });
  });
}

void TServiceEleveGEP::ModifierIdPrv(Cardinal ANumeroEleveGEP, Cardinal AIdPrv) {
  ModifierParDirect(FTable, ListeProxies(), ANumeroEleveGEP, [&](TypeEleveGEP& E) { E.IdPrv = AIdPrv; });
}

// 0 accepted; an existing division gives its base establishment.
void TServiceEleveGEP::ModifierDivisionGEP(Cardinal ANumeroEleveGEP, Cardinal ANumeroDivision) {
  const auto* Divisions = TableDeBase<TXiDivisionGEP>(BaseXi());
  TXi_::VerifierArticle(Divisions, ANumeroDivision, true);
  ModifierParDirect(FTable, ListeProxies(), ANumeroEleveGEP, [&](TypeEleveGEP& E) {
    E.NumeroDivision = ANumeroDivision;
    // With division 0 the student leaves his division but keeps the base establishment he had.
    if (ANumeroDivision != 0) E.NumeroEtablissementBase = Divisions->Lire(ANumeroDivision).NumeroEtablissementBase;
  });
}

void TServiceEleveGEP::ModifierMEFGEPAnneeEnCours(Cardinal ANumeroEleveGEP, Cardinal ANumeroMEFGEP) {
  // Checked before the student is read, so a wrong reference raises before anything is written.
  VerifierReference<TXiMEFGEP>(BaseXi(), ANumeroMEFGEP);
  ModifierParDirect(FTable, ListeProxies(), ANumeroEleveGEP,
                    [&](TypeEleveGEP& E) { E.InfoAnneeEnCours.NumeroMEFGEP = ANumeroMEFGEP; });
}

void TServiceEleveGEP::ModifierMEFGEPAnneePrecedente(Cardinal ANumeroEleveGEP, Cardinal ANumeroMEFGEP) {
  VerifierReference<TXiMEFGEP>(BaseXi(), ANumeroMEFGEP);
  ModifierParDirect(FTable, ListeProxies(), ANumeroEleveGEP,
                    [&](TypeEleveGEP& E) { E.InfoAnneePrecedente.NumeroMEFGEP = ANumeroMEFGEP; });
}

// The class name belongs to the previous year's information, which the method's name does not
// tell.
void TServiceEleveGEP::ModifierNomClasse(Cardinal ANumeroEleveGEP, const String& ANomClasse) {
  ModifierParDirect(FTable, ListeProxies(), ANumeroEleveGEP,
                    [&](TypeEleveGEP& E) { E.InfoAnneePrecedente.NomClasse = ANomClasse; });
}

void TServiceEleveGEP::MarquerATraiter(Cardinal ANumeroEleveGEP, Boolean AATraiter) {
  // Written straight to the table, without passing through the direct service as the setters above
  // do.
  ModifierArticleExistant(FTable, ANumeroEleveGEP, [&](TypeEleveGEP& E) { E.ATraiter = AATraiter; });
}

// Every student, in ident order.
void TServiceEleveGEP::MarquerTousANePasTraiter() {
  std::vector<std::pair<Cardinal, Cardinal>> ParIdent;
  for (const Cardinal N : FTable->ListeNumeros()) ParIdent.emplace_back(FTable->Lire(N).Ident, N);
  // Pairs compare by ident, then by number, so equal idents still have a fixed order: (7, 12) and
  // (7, 3) are handled as 3, then 12.
  std::sort(ParIdent.begin(), ParIdent.end());
  // Students not marked are left unwritten, so a second call in a row writes nothing.
  for (const auto& [Ident, N] : ParIdent)
    if (FTable->Lire(N).ATraiter) ModifierArticleExistant(FTable, N, [](TypeEleveGEP& E) { E.ATraiter = false; });
}

// Each student, in ascending number, an element of a modification result counting no success.
TRef<IResultat> TServiceEleveGEP::ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, FTable->ListeNumeros(), AOption,
                          [&](Cardinal N) {
                            // Both years are emptied in a single write per student. The reference
                            // check of the two setters is not needed, since 0 names no MEF.
                            ModifierParDirect(FTable, ListeProxies(), N, [](TypeEleveGEP& E) {
                              E.InfoAnneeEnCours.NumeroMEFGEP = 0;
                              E.InfoAnneePrecedente.NumeroMEFGEP = 0;
                            });
                          },
                          false);
}

// The guardian links, the student, then its address when it still exists and nobody else holds it.
void TServiceEleveGEP::Supprimer(Cardinal ANumeroEleveGEP) {
  const Cardinal N = ANumeroEleveGEP;
  // Read first: once the student is deleted, his record can no longer tell which address he had.
  const Cardinal Adresse = FTable->Lire(N).NumeroCoordonneesMemoire;
  DansTransaction(this, [&] {
    if (const TCardinalDynArray Liens =
            TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi())->GetListeRelationsDEleveGEP(N);
        !Liens.empty())
      ServiceRecense<IServiceRelationEleveGEPResponsableGEP>(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    // The links naming this student must be gone by now, otherwise they would point at a student
    // that no longer exists.
    ServiceRecense<IServiceEleveGEPDirect>(ListeProxies())->Supprimer(N);
    // Asked after the deletion, so the student himself no longer counts among the holders and an
    // empty list really means that the address is free.
    if (Adresse != 0 && TableDeBase<TXiCoordonneesMemoire>(BaseXi())->ArticleExiste(Adresse) &&
        FTable->NumerosElevesGEPDeCoordonneesMemoire(Adresse).empty())
      ServiceRecense<IServiceCoordonneesMemoire>(ListeProxies())->SupprimerMemoire(Adresse);
  });
}

// Straight to the direct service: no guardian-link or address step.
TRef<IResultat> TServiceEleveGEP::SupprimerTableau(const TCardinalDynArray& ATableauElevesGEP,
                                                   TypeOptionOperationTableau AOption) {
  return ServiceRecense<IServiceEleveGEPDirect>(ListeProxies())->SupprimerTableau(ATableauElevesGEP, AOption);
}

TRef<IResultat> TServiceEleveGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

// ---- TServiceRelationEleveGEPResponsableGEP ----

void TServiceRelationEleveGEPResponsableGEP::Creer(Cardinal ANumeroEleveGEP, Cardinal ANumeroResponsableGEP,
                                                   Cardinal ALienParente, Cardinal AResponsableLegal,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEleveGEPResponsableGEP& R) {
    R.NumeroEleveGEP = ANumeroEleveGEP;
    R.NumeroResponsableGEP = ANumeroResponsableGEP;
    R.NumeroLienParente = ALienParente;
    R.ResponsableLegal = AResponsableLegal;
  });
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(Cardinal ANumeroRelation) {
  // The check comes before the deletion, so a link that may not be deleted raises with the table
  // unchanged.
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroRelation);
  FTable->Supprimer(ANumeroRelation);
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                         TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for each link, so the check made for one link also holds for the array
  // form.
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(
    TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

void TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEP(Cardinal ANumeroRelation,
                                                                    Cardinal ANumeroResponsableGEP) {
  // The member pointer tells the shared helper which field to set; ModifierLienParente uses the
  // same helper with another field.
  ModifierChampVerifie(FTable, ANumeroRelation, &TypeRelationEleveGEPResponsableGEP::NumeroResponsableGEP,
                       ANumeroResponsableGEP);
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    const TCardinalDynArray& ATableauRelations, Cardinal ANumeroResponsableGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption,
                          [&](Cardinal N) { ModifierResponsableGEP(N, ANumeroResponsableGEP); });
}

void TServiceRelationEleveGEPResponsableGEP::ModifierLienParente(Cardinal ANumeroRelation, Cardinal ANumeroLienParente) {
  ModifierChampVerifie(FTable, ANumeroRelation, &TypeRelationEleveGEPResponsableGEP::NumeroLienParente,
                       ANumeroLienParente);
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    const TCardinalDynArray& ATableauRelations, Cardinal ANumeroLienParente, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption,
                          [&](Cardinal N) { ModifierLienParente(N, ANumeroLienParente); });
}

QV_SERVICE_LOCAL(TServiceEleveGEP)
QV_SERVICE_LOCAL(TServiceRelationEleveGEPResponsableGEP)

}  // namespace qv
