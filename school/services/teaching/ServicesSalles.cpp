/*
 * Checks and writes changes to three tables: rooms, memberships that place a room in a room group,
 * and the separate rooms a room can point to through NumeroSalleGEP. Array methods apply the
 * single-element methods to the numbers they receive, and two of them also hand out priorities as
 * they go. The services lean on each other: deleting a room moves or deletes memberships, creating
 * or deleting a membership moves availabilities, and deleting a TypeSalleGEP record clears it from
 * rooms through the room service. Changes that touch several records run inside DansTransaction.
 * In deletions the order matters: memberships go while the group's availabilities still exist, and
 * the record itself goes last.
 */
#include "school/services/teaching/ServicesSalles.h"

#include <vector>

#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/teaching/GroupesDeSalles.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "services/ResultatsServices.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSalle, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationSalles, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceSalleGEP, TServiceDorvan)


namespace {

// Passed to the nested array operations here, so that an error in one dependent element cancels
// the operation instead of leaving a partial result.
constexpr TypeOptionOperationTableau cAnnuler = OOT_AnnulerSiErreur;
// Both kinds of member, single rooms and nested groups, one level down. Room deletion uses this
// mask: a nested group is moved or detached as a whole and keeps its own members.
constexpr Integer cMembresDirects = TXiRelationSalles::cSallesSimples | TXiRelationSalles::cGroupesDeSalles;
// Adds the descent into nested groups. The capacity check and the site change need it because they
// concern rooms at every depth.
constexpr Integer cMembresProfonds = cMembresDirects | TXiRelationSalles::cDescendreGroupes;

// The final throw keeps the [[noreturn]] promise: callers put no return after the call and rely on
// control not coming back.
[[noreturn]] void LeverModificationElementImpossible() {
  const TRef<IResultat> Refus(Construire<TResultatBaseModificationElementImpossible>(true));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

// The priorities of resources given to the room as a room group.
TCardinalDynArray PrioritesDeGroupe(TBaseXi* ABase, Cardinal ASalle) {
  // Selects by a predicate over the table's records, and yields an empty list for a room that has
  // no priorities as a group.
  return NumerosArticlesTels(*TableDeBase<TXiPrioriteRessourceGroupeDeSalles>(ABase),
                             [&](const TypePrioriteRessourceGroupeDeSalles& P) { return P.NumeroGroupeDeSalles == ASalle; });
}

// The room's own availabilities. They are deleted when the room joins a group and when the room
// itself is deleted.
TCardinalDynArray DisponibilitesDeSalle(TBaseXi* ABase, Cardinal ASalle) {
  return TableDeBase<TXiDisponibilite>(ABase)->NumerosDisponibilitesDeArticle(ASalle, GA_Salle);
}

}  // namespace

// ---- Rooms

TServiceSalle::TServiceSalle(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSalle)) {}

TXiRelationSalles* TServiceSalle::Relations() const { return TableDeBase<TXiRelationSalles>(BaseXi()); }

void TServiceSalle::CreerSurModele(const TypeSalle& ASalle, Cardinal& ANumeroCree) {
  // Works on a copy, so the caller's model stays as it was whatever happens to the record during
  // creation.
  TypeSalle S = ASalle;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSalle::Creer(const String& ANom, Cardinal& ANumeroCree) {
  TypeSalle S;
  // Must come before the name is set, since it fills the whole record with its starting content.
  FTable->InitialiserContenu(S);
  S.Nom = ANom;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSalle::ModifierNom(Cardinal ANumeroSalle, const String& ANom) {
  ModifierArticleVerifie(FTable, ANumeroSalle, [&](TypeSalle& S) { S.Nom = ANom; });
}

// Written out as check, read, then modify, because the verdict has to fall between the read and
// the write. Refusal raises inside the transaction, before anything is written.
void TServiceSalle::ModifierNombreDOccurences(Cardinal ANumeroSalle, Integer ANombreDOccurences) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroSalle);
  TypeSalle S;
  FTable->LireArticleExistant(ANumeroSalle, S);
  DansTransaction(this, [&] {
    using V = TypeVerdictOccurences;
    const V Verdict = VerifierModificationNombreDOccurences(BaseXiDor(), ANumeroSalle, ANombreDOccurences);
    if (Verdict == V::Refusee) LeverModificationElementImpossible();
    // Leaves only the lambda: the transaction ends normally with no write and no change to
    // priorities.
    if (Verdict == V::Inchangee) return;
    S.NombreDOccurences = ANombreDOccurences;
    // Written before the priorities are touched, so the priority service runs when the stored room
    // already carries the new count.
    FTable->Modifier(ANumeroSalle, S);
    const TRef<IServicePrioriteRessourceGroupeDeSalles> Priorites =
        ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(ListeProxies());
    // Only a change of nature touches the priorities. A verdict that is accepted but is neither of
    // these two changes the count alone.
    if (Verdict == V::DevientSimple)
      Priorites->SupprimerTableau(PrioritesDeGroupe(BaseXi(), ANumeroSalle), cAnnuler);
    else if (Verdict == V::DevientGroupe)
      Priorites->MiseAJourDeGroupeDeSalles(ANumeroSalle);
  });
}

TRef<IResultat> TServiceSalle::ModifierNombreDOccurencesTableau(const TCardinalDynArray& ATableauSalles,
                                                                Integer ANombreDOccurences,
                                                                TypeOptionOperationTableau AOption) {
  // Each room is judged separately by its own verdict, so one call can turn some rooms into
  // groups, leave others unchanged and refuse others; AOption decides what a refusal does to the
  // rest.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSalles, AOption,
                          [&](Cardinal N) { ModifierNombreDOccurences(N, ANombreDOccurences); });
}

// Keeps capacities ordered along the membership tree: a group offers no more seats than any room
// below it. A capacity of 0 takes no part in the comparison, on either side.
void TServiceSalle::ModifierCapacite(Cardinal ANumeroSalle, Cardinal ACapacite) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroSalle);
  TypeSalle S;
  FTable->LireArticleExistant(ANumeroSalle, S);
  if (ACapacite != 0) {
    TXiRelationSalles* R = Relations();
    // Upwards, as many steps at most as there are memberships: a cycle read from a file ends.
    Cardinal Salle = ANumeroSalle;
    for (Cardinal Pas = R->NombreArticles(); Pas > 0; --Pas) {
      // Climbs one group per step until a room has no group. A group with capacity 0 does not stop
      // the climb, so a limit set higher up still counts.
      Salle = R->GroupeDeSalle(Salle);
      if (Salle == 0) break;
      const Cardinal C = FTable->Lire(Salle).Capacite;
      // With 30 seats on a group above, asking for 25 here is refused, while 30 or 40 passes this
      // test.
      if (C != 0 && C > ACapacite) LeverModificationElementImpossible();
    }
    // The downward test covers the whole subtree, not just direct members, because a nested group
    // may have capacity 0 and hide a smaller room beneath it. With a room of 20 seats below,
    // asking for 25 is refused and 20 passes.
    for (const Cardinal M : R->SallesDuGroupe(ANumeroSalle, cMembresProfonds)) {
      const Cardinal C = FTable->Lire(M).Capacite;
      if (C != 0 && C < ACapacite) LeverModificationElementImpossible();
    }
  }
  S.Capacite = ACapacite;
  FTable->Modifier(ANumeroSalle, S);
}

TRef<IResultat> TServiceSalle::ModifierCapaciteTableau(const TCardinalDynArray& ATableauSalles, Cardinal ACapacite,
                                                       TypeOptionOperationTableau AOption) {
  // Each element is checked against the capacities stored at that moment, so order matters when
  // the array holds a group and its members. Lowering both from 30 to 20 works with the group
  // first, since the member would otherwise meet a group still at 30; raising both from 30 to 40
  // works with the member first.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSalles, AOption,
                          [&](Cardinal N) { ModifierCapacite(N, ACapacite); });
}

void TServiceSalle::ModifierSite(Cardinal ANumeroSalle, Cardinal ANumeroSite) {
  VerifierReference<TXiSite>(BaseXi(), ANumeroSite);
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroSalle);
  TypeSalle S;
  FTable->LireArticleExistant(ANumeroSalle, S);
  // The group and the rooms below it change site in one transaction, so a failure below does not
  // leave the group alone on the new site.
  DansTransaction(this, [&] {
    S.NumeroSite = ANumeroSite;
    FTable->Modifier(ANumeroSalle, S);
    // Each member group takes its own members in turn: every room below follows.
    if (S.NombreDOccurences > 1)
      ModifierSiteTableau(Relations()->SallesDuGroupe(ANumeroSalle, cMembresProfonds), ANumeroSite, cAnnuler);
  });
}

TRef<IResultat> TServiceSalle::ModifierSiteTableau(const TCardinalDynArray& ATableauSalles, Cardinal ANumeroSite,
                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSalles, AOption,
                          [&](Cardinal N) { ModifierSite(N, ANumeroSite); });
}

void TServiceSalle::ModifierSalleGEP(Cardinal ANumeroSalle, Cardinal ANumeroSalleGEP) {
  // Has to let 0 through, meaning no such room: TServiceSalleGEP::Supprimer clears the link by
  // passing 0.
  VerifierReference<TXiSalleGEP>(BaseXi(), ANumeroSalleGEP);
  ModifierArticleVerifie(FTable, ANumeroSalle, [&](TypeSalle& S) { S.NumeroSalleGEP = ANumeroSalleGEP; });
}

void TServiceSalle::ModifierInfos(Cardinal ANumeroSalle, const String& AInfos) {
  ModifierArticleVerifie(FTable, ANumeroSalle, [&](TypeSalle& S) { S.Infos = AInfos; });
}

TRef<IResultat> TServiceSalle::ModifierInfosTableau(const TCardinalDynArray& ATableauSalles, const String& AInfos,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSalles, AOption,
                          [&](Cardinal N) { ModifierInfos(N, AInfos); });
}

void TServiceSalle::ModifierEmailResponsable(Cardinal ANumeroSalle, const String& AEmailResponsable) {
  ModifierArticleVerifie(FTable, ANumeroSalle, [&](TypeSalle& S) { S.EmailResponsable = AEmailResponsable; });
}

// Dependents are removed through their own services rather than straight from the tables, so the
// side effects of those services, such as the copying of availabilities, still take place.
void TServiceSalle::Supprimer(Cardinal ANumeroSalle) {
  VerifierReference<TXiSalle>(BaseXi(), ANumeroSalle, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroSalle);
  DansTransaction(this, [&] {
    TBaseXi* Base = BaseXi();
    const TListeProxiesServicesInvocables* L = ListeProxies();
    TXiRelationSalles* R = Relations();
    // Read once, before any membership changes. Bit 2 leads to the handling of the room's members
    // as a group, bit 4 to the removal of its own memberships in other groups.
    const Integer Genre = R->GenreSalle(ANumeroSalle);
    const TRef<IServiceRelationSalles> Appartenances = GetServiceRelationSalles(L);
    if (Genre & 2) {
      const TCardinalDynArray Membres = R->RelationsDuGroupe(ANumeroSalle, cMembresDirects);
      // The enclosing group is found through this room's own membership, so the members must be
      // moved before that membership is deleted below. If the enclosing group's highest priority
      // is 3, two members join it with priorities 4 and 5. Without an enclosing group the members
      // are simply released, each taking a copy of this room's availabilities.
      if (const Cardinal G = R->GroupeDeSalle(ANumeroSalle))
        Appartenances->RaccrochementGroupeTableau(Membres, G, R->PrioriteMaxDuGroupe(G), cAnnuler);
      else
        Appartenances->SupprimerTableau(Membres, cAnnuler);
    }
    // Deleting its own membership copies the enclosing group's availabilities onto this room, even
    // though the room is about to disappear. The availability cleanup further down has to come
    // after this step to catch those copies.
    if (Genre & 4) Appartenances->SupprimerTableau(R->NumerosRelationsDeSalle(ANumeroSalle), cAnnuler);

    ServiceRecense<IServiceRelationFamille>(L)->SupprimerTableau(
        TableDeBase<TXiRelationFamille>(Base)->RelationsDElement(ANumeroSalle, FAM_Salle), cAnnuler);
    ServiceRecense<IServiceRelationSessionRencontreProfSalle>(L)->SupprimerTableau(
        TableDeBase<TXiRelationSessionRencontreProfSalle>(Base)->GetListeRelationsProfSalleDeSalle(ANumeroSalle), cAnnuler);
    // Must follow both membership steps: released members copy from these availabilities, and
    // leaving a group may just have added some to this room.
    ServiceRecense<IServiceDisponibilite>(L)->SupprimerTableau(DisponibilitesDeSalle(Base, ANumeroSalle), cAnnuler);
    const TRef<IServiceViolation> Violations = ServiceRecense<IServiceViolation>(L);
    for (const Cardinal V : TableDeBase<TXiViolation>(Base)->GetListeViolationsDeRessource(ANumeroSalle, TypeGenreRessource::Salle))
      Violations->Supprimer(V);
    ServiceRecense<IServiceModificationRessource>(L)->SupprimerTableau(
        TableDeBase<TXiModificationRessource>(Base)->NumerosModificationsDeRessource(ANumeroSalle, SalleEx), cAnnuler);
    ServiceRecense<IServicePublication>(L)->SupprimerTableau(
        TableDeBase<TXiPublication>(Base)->GetListeNumerosParRessource(ANumeroSalle, SalleEx), cAnnuler);
    // Called whatever the room's nature; for a room with no priorities as a group the list is
    // empty.
    ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(L)->SupprimerTableau(PrioritesDeGroupe(Base, ANumeroSalle),
                                                                                 cAnnuler);
    ServiceRecense<IServiceRelationPersonnelRessource>(L)->SupprimerTableau(
        TableDeBase<TXiRelationPersonnelRessource>(Base)->ListeDeRessource(ANumeroSalle, TypeGenreRessource::Salle),
        cAnnuler);
    ServiceRecense<IServicePrecisionDroit>(L)->SupprimerTableau(
        TableDeBase<TXiPrecisionDroit>(Base)->GetListePrecisionsSur(GPDS_Salle, ANumeroSalle), cAnnuler);
    FTable->Supprimer(ANumeroSalle);
  });
}

TRef<IResultat> TServiceSalle::SupprimerTableau(const TCardinalDynArray& ATableauSalles,
                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauSalles, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceSalle::SupprimerToutes(TypeOptionOperationTableau AOption) {
  const Cardinal Propre = FTable->NumeroSalleParDefaut();
  // The numbers are collected before the first deletion, so the table is not being walked while it
  // shrinks.
  TCardinalDynArray Salles = NumerosArticlesTels(*FTable, [](const TypeSalle&) { return true; });
  std::erase(Salles, Propre);
  return SupprimerTableau(Salles, AOption);
}

// ---- Memberships of room groups

TServiceRelationSalles::TServiceRelationSalles(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                               TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationSalles)) {}

// Shared by both creation methods so that neither can skip the availability rule. The membership
// and the removal of the room's own availabilities succeed or fail together, and the number is
// returned only once the transaction has gone through.
Cardinal TServiceRelationSalles::CreerMembre(TypeRelationSalles& ARelation) {
  Cardinal N = 0;
  DansTransaction(this, [&] {
    N = FTable->Creer(ARelation);
    ServiceRecense<IServiceDisponibilite>(ListeProxies())
        ->SupprimerTableau(DisponibilitesDeSalle(BaseXi(), ARelation.NumeroSalle), cAnnuler);
  });
  return N;
}

void TServiceRelationSalles::CreerSurModele(const TypeRelationSalles& ARelationSalles, Cardinal& ANumeroCree) {
  TypeRelationSalles R = ARelationSalles;
  ANumeroCree = CreerMembre(R);
}

void TServiceRelationSalles::Creer(Cardinal ANumeroGroupe, Cardinal ANumeroSalle, Cardinal APriorite,
                                   Cardinal& ANumeroCree) {
  TypeRelationSalles R;
  FTable->InitialiserContenu(R);
  R.NumeroGroupe = ANumeroGroupe;
  R.NumeroSalle = ANumeroSalle;
  R.PrioriteSalle = APriorite;
  ANumeroCree = CreerMembre(R);
}

void TServiceRelationSalles::ModifierPrioriteSalle(Cardinal ANumeroRelationSalles, Cardinal APriorite) {
  TypeRelationSalles R;
  FTable->LireArticleExistant(ANumeroRelationSalles, R);
  R.PrioriteSalle = APriorite;
  FTable->Modifier(ANumeroRelationSalles, R);
}

TRef<IResultat> TServiceRelationSalles::MiseAJourPrioriteTableau(const TCardinalDynArray& ATableauRelationSalles,
                                                                 TypeOptionOperationTableau AOption) {
  Cardinal Priorite = 1;
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationSalles, AOption,
                          [&](Cardinal N) {
                            TypeRelationSalles R;
                            FTable->LireArticleExistant(N, R);
                            // Writes only when the stored priority differs: memberships holding 1,
                            // 5, 3 in array order need one write, 5 becoming 2.
                            if (R.PrioriteSalle != Priorite) ModifierPrioriteSalle(N, Priorite);
                            ++Priorite;  // a failure above leaves the number to the next element
                          });
}

// Moves a membership by deleting it and creating another, so the numbers passed in no longer exist
// afterwards. Only the room number is carried over; the new record starts from initial content
// with the new group and priority.
TRef<IResultat> TServiceRelationSalles::RaccrochementGroupeTableau(const TCardinalDynArray& ATableauRelationSalles,
                                                                   Cardinal ANumeroGroupe, Cardinal APrioriteMax,
                                                                   TypeOptionOperationTableau AOption) {
  Cardinal Priorite = APrioriteMax;
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationSalles, AOption,
                          [&](Cardinal N) {
                            TypeRelationSalles R;
                            // Read before the deletion, which removes the only record here of
                            // which room is being moved.
                            FTable->LireArticleExistant(N, R);
                            // Gives the room a copy of the old group's availabilities, which the
                            // creation below removes again, so the room ends up with none of its
                            // own and follows the new group.
                            Supprimer(N);
                            Cardinal Cree = 0;
                            // The priority is incremented before the call, so a creation that
                            // fails still uses up its number: starting from 3, if the first
                            // creation fails and the operation continues, the next member gets 5.
                            Creer(ANumeroGroupe, R.NumeroSalle, ++Priorite, Cree);
                          });
}

void TServiceRelationSalles::Supprimer(Cardinal ANumeroRelationSalles) {
  TypeRelationSalles R;
  FTable->LireArticleExistant(ANumeroRelationSalles, R);
  DansTransaction(this, [&] {
    // Copies from the group to the departing room, which has had no availabilities of its own
    // since joining. Unlike the other nested operations, this one asks to continue on error, so
    // one availability that cannot be copied does not stop the others.
    ServiceRecense<IServiceDisponibilite>(ListeProxies())
        ->CopierArticle(GA_Salle, R.NumeroGroupe, R.NumeroSalle, OOT_ContinuerSiErreur);
    FTable->Supprimer(ANumeroRelationSalles);
  });
}

TRef<IResultat> TServiceRelationSalles::SupprimerTableau(const TCardinalDynArray& ATableauRelationsSalles,
                                                         TypeOptionOperationTableau AOption) {
  // Goes through the single deletion above, so each room released by the array also receives its
  // group's availabilities.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsSalles, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Rooms of the national staff and timetable file

TServiceSalleGEP::TServiceSalleGEP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSalleGEP)) {}

void TServiceSalleGEP::CreerSurModele(const TypeSalleGEP& ASalleGEP, Cardinal& ANumeroCree) {
  TypeSalleGEP S = ASalleGEP;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSalleGEP::Creer(const String& ANom, Cardinal& ANumeroCree) {
  TypeSalleGEP S;
  FTable->InitialiserContenu(S);
  S.Nom = ANom;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSalleGEP::ModifierNom(Cardinal ANumeroSalleGEP, const String& ANom) {
  TypeSalleGEP S;
  FTable->LireArticleExistant(ANumeroSalleGEP, S);
  S.Nom = ANom;
  FTable->Modifier(ANumeroSalleGEP, S);
}

void TServiceSalleGEP::ModifierTraite(Cardinal ANumeroSalleGEP, Boolean ATraite) {
  TypeSalleGEP S;
  FTable->LireArticleExistant(ANumeroSalleGEP, S);
  S.Traite = ATraite;
  FTable->Modifier(ANumeroSalleGEP, S);
}

// Rooms are detached, not deleted: each keeps its record and only its NumeroSalleGEP returns to 0.
// This shares a transaction with the deletion, so a failure does not leave some rooms detached
// from a record that still exists.
void TServiceSalleGEP::Supprimer(Cardinal ANumeroSalleGEP) {
  VerifierReference<TXiSalleGEP>(BaseXi(), ANumeroSalleGEP, false);
  DansTransaction(this, [&] {
    const TRef<IServiceSalle> Salles = GetServiceSalle(ListeProxies());
    for (const Cardinal S : TableDeBase<TXiSalle>(BaseXi())->SallesDeSalleGEP(ANumeroSalleGEP))
      Salles->ModifierSalleGEP(S, 0);
    FTable->Supprimer(ANumeroSalleGEP);
  });
}

QV_SERVICE_LOCAL(TServiceRelationSalles)
QV_SERVICE_LOCAL(TServiceSalle)
QV_SERVICE_LOCAL(TServiceSalleGEP)

}  // namespace qv
