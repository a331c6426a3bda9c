// The services of the national exports' staged tables written by hand: the deletions with their
// cascades (each in one level of its own: a failure of a cascade undoes the whole deletion), the
// array operations of the links, which count no success, and the creation of a group-division
// link by its kind.
#include "school/services/lists/ServiceModaliteGEP.service.h"
#include "school/services/people/ServiceDivisionGEP.service.h"
#include "school/services/people/ServiceEleveGEPDirect.service.h"
#include "school/services/people/ServiceProfesseurGEP.service.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.service.h"
#include "school/services/teaching/ServiceConstanteGEP.service.h"
#include "school/services/teaching/ServiceDisciplineGEP.service.h"
#include "school/services/teaching/ServiceMatiereGEP.service.h"
#include "school/services/teaching/ServiceMEFGEP.service.h"
#include "school/services/teaching/ServiceMEFStat4GEP.service.h"
#include "school/services/teaching/ServiceRelationDivisionMEFGEP.service.h"
#include "school/services/teaching/ServiceRelationGroupeDivisionGEP.service.h"
#include "school/services/teaching/ServiceRelationGroupeEleveGEP.service.h"
#include "school/services/teaching/ServiceRelationMatiereEleveGEP.service.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.service.h"
#include "school/services/timetable/ServiceGroupeGEP.service.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.service.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "services/ServiceDeListe.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

// The code that sends a staged modality to the built-in one in TransfererVersKrT, and the code
// given to that built-in modality when it has to be made.
QV_RESOURCESTRING(SCodeModaliteGEPCG, u"CG")

namespace {

// The deletion's array form that records each failure and counts no success.
template <class TService, class TTable>
TRef<IResultat> SupprimerTableauSansCompte(TService* AService, TTable* ATable, const TCardinalDynArray& ATableau,
                                           TypeOptionOperationTableau AOption) {
  // The closing false is what turns off the count of successes. The deletion goes through the
  // service's own Supprimer, so whatever that method does for one record also happens here.
  return OperationTableau(AService, ATable, TGenreOperationTableau::Suppression, ATableau, AOption,
                          [&](Cardinal N) { AService->Supprimer(N); }, false);
}

// The divisions whose deletion is under way on this thread, outermost first.
TCardinalDynArray& DivisionsEnSuppression() {
  // One list per thread, because a nested deletion runs on the thread of the outer one, and two
  // threads must not see each other's divisions. It is returned by reference so that callers push
  // and pop on the list itself.
  thread_local TCardinalDynArray LDivisions;
  return LDivisions;
}

// Also true for the division being handled at the moment, since Supprimer adds its number before
// looking for parts.
bool EnSuppression(Cardinal ANumeroDivisionGEP) {
  const TCardinalDynArray& L = DivisionsEnSuppression();
  return std::find(L.begin(), L.end(), ANumeroDivisionGEP) != L.end();
}

}  // namespace

// The base's students of the division's name lose it; the staged students, the base's classes
// and parts of it are given none; its MEF links go; a whole division's parts are deleted, each
// with its own cascade; then its group links, its staged teaching services and the division.
void TServiceDivisionGEP::Supprimer(Cardinal ANumeroDivisionGEP) {
  const Cardinal N = ANumeroDivisionGEP;
  TXi_::VerifierArticle(FTable, N, false);
  // Copied before anything changes, as the name and the part flag are needed later in the cascade.
  const TypeDivisionGEP Division = FTable->Lire(N);
  // Links naming a whole division as a part of its own part would bring the deletion back to a
  // division already being deleted: such a division is left to the outer deletion.
  DivisionsEnSuppression().push_back(N);
  // Removes the number when the method is left, by an exception as well as normally. Otherwise the
  // number would stay on the thread's list and a later deletion would skip that division as a
  // part. Taking the last entry is enough, because nested deletions have already removed theirs.
  struct TFin {
    ~TFin() { DivisionsEnSuppression().pop_back(); }
  } Fin;
  DansTransaction(this, [&] {
    auto* ElevesBase = TableDeBase<TXiEleve>(BaseXi());
    TypeEleve CleEleveBase{};
    // The base's students refer to the division by its name and not by its number, so the search
    // key is the name read above.
    CleEleveBase.NomDivisionGEP = Division.Nom;
    if (const TCardinalDynArray DuNom = ElevesBase->ListeNumerosDeCle(ElevesBase->FIndexNomDivisionGEP, CleEleveBase, 1);
        !DuNom.empty())
      ServiceRecense<IServiceEleve>(ListeProxies())->ModifierNomDivisionGEPTableau(DuNom, String(), OOT_AnnulerSiErreur);
    auto* Eleves = TableDeBase<TXiEleveGEP>(BaseXi());
    TypeEleveGEP CleEleve{};
    CleEleve.NumeroDivision = N;
    // The list is complete before the first change. Setting NumeroDivision to 0 alters the very
    // field this index is searched on, so it could not be walked while the students change.
    if (const TCardinalDynArray DeDivision = Eleves->ListeNumerosDeCle(Eleves->FIndexDivision, CleEleve, 1);
        !DeDivision.empty()) {
      const TRef<IServiceEleveGEPDirect> ElevesDirect = ServiceRecense<IServiceEleveGEPDirect>(ListeProxies());
      for (const Cardinal E : DeDivision) {
        // ModifierSurModele replaces the whole record, so the student is read in full and only the
        // division is cleared; a blank model would wipe the other fields.
        TypeEleveGEP Eleve = Eleves->Lire(E);
        Eleve.NumeroDivision = 0;
        ElevesDirect->ModifierSurModele(E, Eleve);
      }
    }
    auto* Classes = TableDeBase<TXiClasse>(BaseXi());
    TypeClasse CleClasse{};
    CleClasse.NumeroDivisionGEP = N;
    // The classes are changed one by one with no option to continue: an exception from one of them
    // leaves the block and undoes the steps already taken.
    if (const TCardinalDynArray DeDivision = Classes->ListeNumerosDeCle(Classes->FIndexDivisionGEP, CleClasse, 1);
        !DeDivision.empty()) {
      const TRef<IServiceClasse> S = GetServiceClasse(ListeProxies());
      for (const Cardinal C : DeDivision) S->ModifierDivisionGEP(C, 0);
    }
    // The same clearing for the base's class parts, which hold the staged division's number in
    // their own table.
    if (const TCardinalDynArray Parties = TableDeBase<TXiPartieDeClasse>(BaseXi())->NumerosPartiesDeDivisionGEP(N);
        !Parties.empty()) {
      const TRef<IServicePartieDeClasse> S = GetServicePartieDeClasse(ListeProxies());
      for (const Cardinal P : Parties) S->ModifierDivisionGEP(P, 0);
    }
    if (const TCardinalDynArray MEFs = TableDeBase<TXiRelationDivisionMEFGEP>(BaseXi())->MEFsDeDivision(N); !MEFs.empty())
      GetServiceRelationDivisionMEFGEP(ListeProxies())->SupprimerTableau(MEFs, OOT_AnnulerSiErreur);
    auto* Liens = TableDeBase<TXiRelationGroupeDivisionGEP>(BaseXi());
    // Only a whole division is searched for parts. In a tgr_ClassePartie link NumeroGroupe holds
    // the whole division and NumeroDivision the part, as Creer of the link service stores them, so
    // the key carries the kind and this division's number.
    if (!Division.Partie) {
      TypeRelationGroupeDivisionGEP CleLien{};
      CleLien.GenreRelationRessourceGEP = tgr_ClassePartie;
      CleLien.NumeroGroupe = N;
      TCardinalDynArray Parts;
      // If whole divisions 5 and 8 are each linked as a part of the other, deleting 5 lists 8, and
      // the deletion of 8 then finds 5 already under way and leaves it out. Without that test the
      // two would call each other without end.
      for (const Cardinal L : Liens->ListeNumerosDeCle(Liens->FIndexGenreGroupeDivision, CleLien, 2))
        if (const Cardinal P = Liens->Lire(L).NumeroDivision; !EnSuppression(P)) Parts.push_back(P);
      // The parts go through this class's own array form, which sorts them and runs the full
      // cascade on each. Unlike the other cascades here it continues after an error, so one part
      // that fails does not keep the others from being tried.
      if (!Parts.empty()) SupprimerTableau(Parts, OOT_ContinuerSiErreur);
    }
    // Read after the parts are handled, so links already removed by their deletions are not listed
    // again.
    if (const TCardinalDynArray DeDivision = Liens->NumerosDeDivision(N); !DeDivision.empty())
      GetServiceRelationGroupeDivisionGEP(ListeProxies())->SupprimerTableau(DeDivision, OOT_AnnulerSiErreur);
    auto* Services = TableDeBase<TXiServiceGEP>(BaseXi());
    TypeServiceGEP CleService{};
    // Staged teaching services keep divisions and groups in the same NumeroGroupe field. The kind
    // must be in the key, or deleting division 5 would also take the services of group 5.
    CleService.GenreGroupe = EstUneDivisionGEP;
    CleService.NumeroGroupe = N;
    if (const TCardinalDynArray DeDivision = Services->ListeNumerosDeCle(Services->FIndexGroupe, CleService, 2);
        !DeDivision.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(DeDivision, OOT_AnnulerSiErreur);
    // Comes last, once the records that name the division have been dealt with.
    FTable->Supprimer(N);
  });
}

// The existing divisions among the numbers, from the last to the first in the order of parts and
// names: parts before whole divisions, names descending; a missing number is left out unreported.
TRef<IResultat> TServiceDivisionGEP::SupprimerTableau(const TCardinalDynArray& ATableauDivisions,
                                                      TypeOptionOperationTableau AOption) {
  // Pairs of rank and number. All the ranks are taken before any deletion, because ranks in the
  // index move as records go.
  std::vector<std::pair<Integer, Cardinal>> Rangs;
  for (const Cardinal N : ATableauDivisions)
    if (FTable->ArticleExiste(N)) Rangs.emplace_back(FTable->FIndexPartieNom->RangDeNumero(N), N);
  // Handling parts before whole divisions matters because a whole division deletes its own parts:
  // in the other order a part given in the same list could be gone before its turn.
  std::sort(Rangs.begin(), Rangs.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  // Equal entries are neighbours after the sort, so a number given twice is handled once. Numbers
  // 7, 3, 7 with ranks 2, 5, 2 give the order 3, 7.
  Rangs.erase(std::unique(Rangs.begin(), Rangs.end()), Rangs.end());
  TCardinalDynArray Ordre;
  Ordre.reserve(Rangs.size());
  for (const auto& R : Rangs) Ordre.push_back(R.second);
  // The sorted list, not the caller's, is what is run, so the result says nothing of numbers
  // dropped above.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, Ordre, AOption,
                          [&](Cardinal N) { Supprimer(N); });
}

// The numbers are listed before the first deletion, then handled by the ordinary array form under
// the caller's option.
TRef<IResultat> TServiceConstanteGEP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

// The staged MEFs of the code are given none, then the code is deleted.
void TServiceMEFStat4GEP::Supprimer(Cardinal ANumeroMEFStat4GEP) {
  const Cardinal N = ANumeroMEFStat4GEP;
  DansTransaction(this, [&] {
    TXi_::VerifierArticle(FTable, N, false);
    auto* MEFs = TableDeBase<TXiMEFGEP>(BaseXi());
    TypeMEFGEP Cle{};
    // The key finds the staged MEFs through their own reference to the code; they are kept and
    // only lose that reference.
    Cle.NumeroMEFStat4 = N;
    if (const TCardinalDynArray DuCode = MEFs->ListeNumerosDeCle(MEFs->FIndexMEFStat4, Cle, 1); !DuCode.empty())
      GetServiceMEFGEP(ListeProxies())->ModifierMEFStat4Tableau(DuCode, 0, OOT_AnnulerSiErreur);
    // Deleted in the same transaction as the clearing, so a refusal here also gives the MEFs their
    // code back.
    FTable->Supprimer(N);
  });
}

// The base's MEFs and the staged students (this year's MEF, then last year's) are given none, the
// MEF's division and subject links deleted, then the MEF.
void TServiceMEFGEP::Supprimer(Cardinal ANumeroMEFGEP) {
  const Cardinal N = ANumeroMEFGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    auto* MEFsBase = TableDeBase<TXiMEF>(BaseXi());
    TypeMEF CleMEF{};
    CleMEF.NumeroMEFGEP = N;
    // The base's MEFs are real records of the school and stay; only their reference to the staged
    // MEF is set to 0.
    if (const TCardinalDynArray DuMEF = MEFsBase->ListeNumerosDeCle(MEFsBase->FIndexMEFGEP, CleMEF, 1); !DuMEF.empty())
      ServiceRecense<IServiceMEF>(ListeProxies())->ModifierMEFGEPTableau(DuMEF, 0, OOT_AnnulerSiErreur);
    auto* Eleves = TableDeBase<TXiEleveGEP>(BaseXi());
    // Fetched once for the two loops that follow, which use it for this year's and last year's
    // MEF.
    const TRef<IServiceEleveGEPDirect> ElevesDirect = ServiceRecense<IServiceEleveGEPDirect>(ListeProxies());
    TypeEleveGEP CleEleve{};
    CleEleve.InfoAnneeEnCours.NumeroMEFGEP = N;
    // The numbers are collected before the loop runs, so clearing the field the index is searched
    // on does not disturb it.
    for (const Cardinal E : Eleves->ListeNumerosDeCle(Eleves->FIndexMEFGEP, CleEleve, 1)) {
      TypeEleveGEP Eleve = Eleves->Lire(E);
      Eleve.InfoAnneeEnCours.NumeroMEFGEP = 0;
      ElevesDirect->ModifierSurModele(E, Eleve);
    }
    // The key is emptied before its second use, so that it carries last year's MEF and no longer
    // this year's.
    CleEleve = TypeEleveGEP{};
    CleEleve.InfoAnneePrecedente.NumeroMEFGEP = N;
    for (const Cardinal E : Eleves->ListeNumerosDeCle(Eleves->FIndexMEFGEPPrecedent, CleEleve, 1)) {
      // Read again and not kept from the first loop. A student with MEF 9 in both years loses this
      // year's in the first pass, and this fresh copy keeps that change when last year's is
      // cleared.
      TypeEleveGEP Eleve = Eleves->Lire(E);
      Eleve.InfoAnneePrecedente.NumeroMEFGEP = 0;
      ElevesDirect->ModifierSurModele(E, Eleve);
    }
    // The links to divisions are deleted, not cleared, since a link without its MEF would tie a
    // division to nothing.
    if (const TCardinalDynArray Divisions = TableDeBase<TXiRelationDivisionMEFGEP>(BaseXi())->DivisionsDeMEF(N);
        !Divisions.empty())
      GetServiceRelationDivisionMEFGEP(ListeProxies())->SupprimerTableau(Divisions, OOT_AnnulerSiErreur);
    // The same for the links to subjects; both deletions stop on an error and undo the MEF's whole
    // deletion.
    if (const TCardinalDynArray Matieres = TableDeBase<TXiRelationMatiereMEFGEP>(BaseXi())->MatieresDeMEFGEP(N);
        !Matieres.empty())
      GetServiceRelationMatiereMEFGEP(ListeProxies())->SupprimerTableau(Matieres, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// Called by the cascades of both ends of the link, the division's and the MEF's deletion.
TRef<IResultat> TServiceRelationDivisionMEFGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsDivisionMEFGEP,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsDivisionMEFGEP, AOption);
}

// A group made of the division holds the group; a whole division of which the division is a part
// holds that whole division.
void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              Cardinal ANumeroGroupe, Cardinal ANumeroDivisionSiPasGroupe,
                                              Cardinal ANumeroDivision, Cardinal& ANumeroCree) {
  TypeRelationGroupeDivisionGEP R{};
  // Sets the table's starting values, so it must run before the three fields are assigned.
  FTable->InitialiserContenu(R);
  R.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
  // One field serves two meanings and the kind tells which. With tgr_GroupeComposante, group 3 and
  // division 8 given, 3 is stored; with tgr_ClassePartie the same call stores 8. The number that
  // is not chosen is ignored, and readers must search on the kind together with this field.
  R.NumeroGroupe = AGenreRelationRessourceGEP == tgr_GroupeComposante ? ANumeroGroupe : ANumeroDivisionSiPasGroupe;
  R.NumeroDivision = ANumeroDivision;
  ANumeroCree = CreerArticleSurModele(FTable, R);
}

// Used when a division is deleted and when a group is; the links at both ends go through this
// form.
TRef<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsGroupeDivisionGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsGroupeDivisionGEP, AOption);
}

// Called by the deletion of a staged group and by that of a staged student.
TRef<IResultat> TServiceRelationGroupeEleveGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsGroupeEleveGEP,
                                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsGroupeEleveGEP, AOption);
}

// Called by the deletion of a staged subject and by that of a staged student, for the options that
// join them.
TRef<IResultat> TServiceRelationMatiereEleveGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleveGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsMatiereEleveGEP, AOption);
}

// Called by the deletion of a staged MEF and by that of a staged subject.
TRef<IResultat> TServiceRelationMatiereMEFGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelationsMatiereMEFGEP,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsMatiereMEFGEP, AOption);
}

// The links to the base's subjects deleted, or given no national subject; then the students'
// options, the MEF links and the staged teaching services of the subject.
void TServiceMatiereGEP::Supprimer(Cardinal ANumeroMatiereGEP, Boolean ADeleteRelationGEP) {
  // ADeleteRelationGEP decides only the fate of the links to the base's subjects; the options, MEF
  // links and teaching services are deleted whatever its value.
  const Cardinal N = ANumeroMatiereGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    if (const TCardinalDynArray Liens = TableDeBase<TXiRelationMatiereMatiereGEP>(BaseXi())->RelationsDeMatiereGEP(N);
        !Liens.empty()) {
      const TRef<IServiceRelationMatiereMatiereGEP> S = GetServiceRelationMatiereMatiereGEP(ListeProxies());
      // Deleting loses the link altogether. Clearing keeps the record with NumeroMatiereGEP at 0,
      // so its other fields are still there for a later match.
      if (ADeleteRelationGEP)
        S->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
      else
        S->DeferencerGEPTableau(Liens, OOT_AnnulerSiErreur);
    }
    // The cascades are called only for lists that hold something, so a subject without options
    // goes straight to the next step.
    if (const TCardinalDynArray Options = TableDeBase<TXiRelationMatiereEleveGEP>(BaseXi())->ElevesDeMatiere(N);
        !Options.empty())
      GetServiceRelationMatiereEleveGEP(ListeProxies())->SupprimerTableau(Options, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray MEFs = TableDeBase<TXiRelationMatiereMEFGEP>(BaseXi())->MEFsDeMatiereGEP(N); !MEFs.empty())
      GetServiceRelationMatiereMEFGEP(ListeProxies())->SupprimerTableau(MEFs, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Services = TableDeBase<TXiServiceGEP>(BaseXi())->NumerosDeMatiere(N); !Services.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(Services, OOT_AnnulerSiErreur);
    // The subject goes only when the cascades have all returned; an exception from one leaves the
    // block before this line.
    FTable->Supprimer(N);
  });
}

// The same choice for the links applies to all the subjects of the call.
TRef<IResultat> TServiceMatiereGEP::SupprimerTableau(const TCardinalDynArray& ATableauMatieresGEP, Boolean ADeleteRelationGEP,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauMatieresGEP, AOption,
                                  [&](Cardinal N) { Supprimer(N, ADeleteRelationGEP); });
}

// The base's groups of the group are given none; its links to the divisions it is made of, its
// students' links and its staged teaching services are deleted; then the group.
void TServiceGroupeGEP::Supprimer(Cardinal ANumeroGroupeGEP) {
  const Cardinal N = ANumeroGroupeGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    auto* Groupes = TableDeBase<TXiGroupe>(BaseXi());
    TypeGroupe CleGroupe{};
    CleGroupe.NumeroGroupeGEP = N;
    // The base's groups outlive the staged one, so they are cleared one by one; an exception from
    // one of them undoes those already cleared.
    if (const TCardinalDynArray DuGroupe = Groupes->ListeNumerosDeCle(Groupes->FIndexGroupeGEP, CleGroupe, 1);
        !DuGroupe.empty()) {
      const TRef<IServiceGroupe> S = ServiceRecense<IServiceGroupe>(ListeProxies());
      for (const Cardinal G : DuGroupe) S->ModifierGroupeGEP(G, 0);
    }
    auto* Liens = TableDeBase<TXiRelationGroupeDivisionGEP>(BaseXi());
    TypeRelationGroupeDivisionGEP CleLien{};
    // NumeroGroupe may also hold a whole division's number in links of the other kind. Searching
    // on the number alone would make the deletion of group 5 take the parts of division 5 as well.
    CleLien.GenreRelationRessourceGEP = tgr_GroupeComposante;
    CleLien.NumeroGroupe = N;
    if (const TCardinalDynArray Composantes = Liens->ListeNumerosDeCle(Liens->FIndexGenreGroupeDivision, CleLien, 2);
        !Composantes.empty())
      GetServiceRelationGroupeDivisionGEP(ListeProxies())->SupprimerTableau(Composantes, OOT_AnnulerSiErreur);
    // Only the links go; the staged students themselves are kept.
    if (const TCardinalDynArray Eleves = TableDeBase<TXiRelationGroupeEleveGEP>(BaseXi())->NumerosDeGroupeGEP(N);
        !Eleves.empty())
      GetServiceRelationGroupeEleveGEP(ListeProxies())->SupprimerTableau(Eleves, OOT_AnnulerSiErreur);
    auto* Services = TableDeBase<TXiServiceGEP>(BaseXi());
    TypeServiceGEP CleService{};
    // The counterpart of EstUneDivisionGEP in the division's deletion: the kind keeps a division
    // of the same number out of the search.
    CleService.GenreGroupe = EstUnGroupeGEP;
    CleService.NumeroGroupe = N;
    if (const TCardinalDynArray DuGroupeGEP = Services->ListeNumerosDeCle(Services->FIndexGroupe, CleService, 2);
        !DuGroupeGEP.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(DuGroupeGEP, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// A link that may be modified keeps its code and matricule, without national subject.
void TServiceRelationMatiereMatiereGEP::DeferencerGEP(Cardinal ANumeroRelationMatiereMatiereGEP) {
  // Checked before the record is opened, so a link that may not be modified is refused and keeps
  // its subject.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroRelationMatiereMatiereGEP);
  ModifierArticleExistant(FTable, ANumeroRelationMatiereMatiereGEP,
                          [](TypeRelationMatiereMatiereGEP& R) { R.NumeroMatiereGEP = 0; });
}

// Used by the subject's deletion when the links are to be kept. Like the deletions of links, it
// passes false and counts no success.
TRef<IResultat> TServiceRelationMatiereMatiereGEP::DeferencerGEPTableau(
    const TCardinalDynArray& ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationMatiereMatiereGEPs, AOption,
                          [&](Cardinal N) { DeferencerGEP(N); }, false);
}

TRef<IResultat> TServiceRelationMatiereMatiereGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationMatiereMatiereGEPs, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationMatiereMatiereGEPs, AOption);
}

// The staged divisions of the teacher are given no principal teacher; its links to the base's
// teachers are deleted, or only given no national teacher; its staged teaching services go; then
// the teacher.
void TServiceProfesseurGEP::Supprimer(Cardinal ANumeroProfesseurGEP, Boolean ADeleteRelationsGEP) {
  const Cardinal N = ANumeroProfesseurGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    // This query fills a list handed to it instead of returning one, hence the separate variable.
    TCardinalDynArray Divisions;
    TableDeBase<TXiDivisionGEP>(BaseXi())->NumerosDivisionsDeProfPrincipal(N, Divisions);
    // The divisions stay and only lose their principal teacher; the call is skipped when the
    // teacher has none.
    if (!Divisions.empty()) GetServiceDivisionGEP(ListeProxies())->ModifierProfesseurGEPTableau(Divisions, 0, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Liens =
            TableDeBase<TXiRelationProfesseurProfesseurGEP>(BaseXi())->ProfesseursDeProfesseurGEP(N);
        !Liens.empty()) {
      const TRef<IServiceRelationProfesseurProfesseurGEP> S = GetServiceRelationProfesseurProfesseurGEP(ListeProxies());
      // The same choice as for subjects: the links are removed, or kept with NumeroProfesseurGEP
      // at 0.
      if (ADeleteRelationsGEP)
        S->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
      else
        S->DeferencerGEPTableau(Liens, OOT_AnnulerSiErreur);
    }
    // Teaching services are deleted even when the links are kept, since the flag governs the links
    // alone.
    if (const TCardinalDynArray Services = TableDeBase<TXiServiceGEP>(BaseXi())->NumerosDeProfesseur(N); !Services.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(Services, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// Each teacher is deleted with its own cascade, the choice for the links being the same for all of
// them.
TRef<IResultat> TServiceProfesseurGEP::SupprimerTableau(const TCardinalDynArray& ATableauProfesseursGEP,
                                                        Boolean ADeleteRelationsGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauProfesseursGEP, AOption,
                                  [&](Cardinal N) { Supprimer(N, ADeleteRelationsGEP); });
}

// A link that may be modified keeps its national individual, without national teacher.
void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(Cardinal ANumeroRelationProfesseurProfesseurGEP) {
  // The right to modify is tested first, so the array form reports a protected link as a failure
  // and does not clear it.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroRelationProfesseurProfesseurGEP);
  ModifierArticleExistant(FTable, ANumeroRelationProfesseurProfesseurGEP,
                          [](TypeRelationProfesseurProfesseurGEP& R) { R.NumeroProfesseurGEP = 0; });
}

// Called by the teacher's deletion when the links are to be kept; the closing false leaves
// successes uncounted.
TRef<IResultat> TServiceRelationProfesseurProfesseurGEP::DeferencerGEPTableau(
    const TCardinalDynArray& ATableauRelationsProfesseurProfesseurGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationsProfesseurProfesseurGEP,
                          AOption, [&](Cardinal N) { DeferencerGEP(N); }, false);
}

TRef<IResultat> TServiceRelationProfesseurProfesseurGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsProfesseurProfesseurGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauSansCompte(this, FTable, ATableauRelationsProfesseurProfesseurGEP, AOption);
}

// The record is written whole under the student's own ident.
void TServiceEleveGEPDirect::ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  ModifierArticleExistant(FTable, ANumeroEleveGEP, [&](TypeEleveGEP& R) {
    // Saved before the copy below overwrites it. The model's Ident is ignored, so a model built by
    // hand or taken from another student cannot change this record's identity. The other fields
    // all come from the model, which must therefore be complete.
    const Cardinal Ident = R.Ident;
    R = AEleveGEP;
    R.Ident = Ident;
  });
}

// A student that may be deleted: the base's students of it are given none, its group links and
// its options deleted, then the student.
void TServiceEleveGEPDirect::Supprimer(Cardinal ANumeroEleveGEP) {
  const Cardinal N = ANumeroEleveGEP;
  // Asks whether the student may be deleted, not just whether it exists as the other deletions
  // here do, and does so before any dependent is touched.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    auto* ElevesBase = TableDeBase<TXiEleve>(BaseXi());
    TypeEleve Cle{};
    Cle.NumeroEleveGEP = N;
    // The base's students are kept and only lose their reference to the staged one.
    if (const TCardinalDynArray DeEleve = ElevesBase->ListeNumerosDeCle(ElevesBase->FIndexEleveGEP, Cle, 1);
        !DeEleve.empty())
      ServiceRecense<IServiceEleve>(ListeProxies())->ModifierEleveGEPTableau(DeEleve, 0, OOT_AnnulerSiErreur);
    // The group links and the options are read by student here, while the deletions of groups and
    // subjects read the same tables from the other end.
    if (const TCardinalDynArray Groupes = TableDeBase<TXiRelationGroupeEleveGEP>(BaseXi())->NumerosDeEleveGEP(N);
        !Groupes.empty())
      GetServiceRelationGroupeEleveGEP(ListeProxies())->SupprimerTableau(Groupes, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Options = TableDeBase<TXiRelationMatiereEleveGEP>(BaseXi())->MatieresDEleve(N);
        !Options.empty())
      GetServiceRelationMatiereEleveGEP(ListeProxies())->SupprimerTableau(Options, OOT_AnnulerSiErreur);
    // Reached only if the steps above returned, so a failure among them keeps the student with its
    // links.
    FTable->Supprimer(N);
  });
}

// The base's modalities of the staged one are given none, its staged teaching services deleted,
// then the modality.
void TServiceModaliteGEP::Supprimer(Cardinal ANumeroModaliteGEP) {
  const Cardinal N = ANumeroModaliteGEP;
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    // The base's modalities stay usable without their staged counterpart; only the reference is
    // set to 0.
    if (const TCardinalDynArray DeModalite = TableDeBase<TXiModalite>(BaseXi())->NumerosModalitesDeModaliteGEP(N);
        !DeModalite.empty())
      ServiceRecense<IServiceModalite>(ListeProxies())->ModifierModaliteGEPTableau(DeModalite, 0, OOT_AnnulerSiErreur);
    // Staged teaching services are removed and not cleared, as in the deletions of subjects and
    // teachers.
    if (const TCardinalDynArray Services = TableDeBase<TXiServiceGEP>(BaseXi())->NumerosDeModalite(N); !Services.empty())
      GetServiceServiceGEP(ListeProxies())->SupprimerTableau(Services, OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// Each staged modality onto the base's modality of its code ("CG" onto the built-in one), made
// when missing; a modality whose step fails is journalled and skipped, its step undone, and is not
// marked processed.
void TServiceModaliteGEP::TransfererVersKrT() {
  // An outer transaction holds the whole transfer and each modality has an inner one. An exception
  // caught in the loop undoes that modality alone; one raised outside the loop undoes everything.
  DansTransaction(this, [&] {
    const TRef<IServiceModalite> Modalites = ServiceRecense<IServiceModalite>(ListeProxies());
    auto* Base = TableDeBase<TXiModalite>(BaseXi());
    if (Base->ChercherParCode(String()) == 0) {
      Cardinal Vide = 0;
      Modalites->Creer(0, OCMod_Vide, String(), String(), Vide);
    }
    const String CodeCG = Texte(SCodeModaliteGEPCG);
    // Gathers the modalities whose step succeeded, so that they can be marked together after the
    // loop.
    TCardinalDynArray Transferees;
    for (const Cardinal G : FTable->ListeNumeros()) {
      // Read outside the try block because the journal entry of the handler needs it.
      const String Code = FTable->Lire(G).Code;
      try {
        DansTransaction(this, [&] {
          // Tested before the search by code, so "CG" goes to the built-in modality and does not
          // reach the general lookup.
          if (Code == CodeCG) {
            // Three attempts in order: the number the base gives for it, then a search by origin,
            // then a creation. The creation passes 0 as the staged modality, because the link is
            // set afterwards by the same call for all three.
            Cardinal M = Base->NumeroModaliteCG();
            if (M == 0) M = Base->ChercherParOrigine(OCMod_Pre_CG);
            if (M == 0) Modalites->Creer(0, OCMod_Pre_CG, CodeCG, String(), M);
            // Still none: the modification below finds no article and the step fails.
            Modalites->ModifierModaliteGEP(M, G);
          } else if (const Cardinal M = Base->ChercherParCode(Code); M != 0) {
            // An existing modality of that code is reused and only gets its link to the staged
            // one.
            Modalites->ModifierModaliteGEP(M, G);
          } else {
            // Here the staged number goes in with the creation, so no second call is needed to
            // link the new modality.
            Cardinal Cree = 0;
            Modalites->Creer(G, OCMod_Utilisateur, Code, String(), Cree);
          }
        });
        // Comes after the inner transaction has returned, so a modality whose step threw is not in
        // the list.
        Transferees.push_back(G);
      } catch (const Exception& E) {
        // The entry gives the code and the exception's message, then the loop goes on with the
        // next modality.
        AjouterEvenementSiPublie(u"Base", u"Avertissement", u"Modalité importée non transférée : " + Code, E.Message(), 1);
      }
    }
    // A modality that cannot be marked does not stop the marking of the others. With no transfer
    // at all the call is skipped.
    if (!Transferees.empty()) ModifierTraiteTableau(Transferees, true, OOT_ContinuerSiErreur);
    // Runs once after the loop, even when nothing was transferred, and still inside the outer
    // transaction, so an exception from it undoes the transfers too.
    Modalites->TraiterCorrespondances();
  });
}

QV_SERVICE_LOCAL(TServiceConstanteGEP)
QV_SERVICE_LOCAL(TServiceModaliteGEP)
QV_SERVICE_LOCAL(TServiceEleveGEPDirect)
QV_SERVICE_LOCAL(TServiceProfesseurGEP)
QV_SERVICE_LOCAL(TServiceRelationProfesseurProfesseurGEP)
QV_SERVICE_LOCAL(TServiceDivisionGEP)
QV_SERVICE_LOCAL(TServiceGroupeGEP)
QV_SERVICE_LOCAL(TServiceMatiereGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereMatiereGEP)
QV_SERVICE_LOCAL(TServiceDisciplineGEP)
QV_SERVICE_LOCAL(TServiceMEFGEP)
QV_SERVICE_LOCAL(TServiceMEFStat4GEP)
QV_SERVICE_LOCAL(TServiceRelationDivisionMEFGEP)
QV_SERVICE_LOCAL(TServiceRelationGroupeDivisionGEP)
QV_SERVICE_LOCAL(TServiceRelationGroupeEleveGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereEleveGEP)
QV_SERVICE_LOCAL(TServiceRelationMatiereMEFGEP)

}  // namespace qv
