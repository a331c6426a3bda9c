/*
 * Carries out changes to forecast structures, forecast services, the links that tie both to
 * subject-curriculum relations, and the level-period links. Apart from the level-period service,
 * which records its deletion itself, each operation first calls the parent class's method of the
 * same name with the same arguments, then works on the tables reached through BaseXi(). Single
 * operations act on one article, while the array ones hand a shared helper a function that treats
 * one number at a time. Where an article has dependent links, its deletion removes them first and
 * the article last.
 */
#include "school/services/people/ServicesNiveauxProvisoires.h"

#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "tables/BaseXi.h"

namespace qv {

// The second macro argument is the parent class. The last three classes descend from a recording
// class defined just above them, and this is what lets their methods call the inherited version
// before touching a table.
QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationStructureMatiereMEFProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceServicePrevisionnelProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceStructurePRVProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationStructureMatiereMEFProvisoire, TIServiceRelationStructureMatiereMEFProvisoire)
QV_DEFINIR_CLASSE(TServiceStructurePRVProvisoire, TIServiceStructurePRVProvisoire)
QV_DEFINIR_CLASSE(TServiceServicePrevisionnelProvisoire, TIServiceServicePrevisionnelProvisoire)

namespace {

// The level (or another number field) of each article of TTable set through the table's checks.
template <class TTable, class TChamp>
TRef<IResultat> ModifierChampTableau(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                     TChamp AChamp, Cardinal AValeur, TypeOptionOperationTableau AOption) {
  // AChamp is a pointer to member, so one body serves any number field of the record. With
  // &TypeStructurePRV::NumeroNiveau and AValeur 3, each article numbered in ATableau that passes
  // the check gets NumeroNiveau = 3.
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return OperationTableau(
      AService, Table, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) { ModifierArticleVerifie(Table, N, [&](auto& R) { R.*AChamp = AValeur; }); }, false);
}

template <class TTable>
TRef<IResultat> SupprimerTableauDeTable(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ATableau,
                                        TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  return SupprimerTableauArticles(AService, Table, ATableau, AOption,
                                  [&](Cardinal N) { SupprimerArticleVerifie(Table, N); });
}

}  // namespace

TServiceRelationNiveauPeriodeNotationProvisoire::TServiceRelationNiveauPeriodeNotationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationNiveauPeriodeNotation>(cMasqueServiceServeurSeul);
}
void TServiceRelationNiveauPeriodeNotationProvisoire::Supprimer(Cardinal N) {
  // Recorded before the deletion, so a deletion that the table refuses still leaves its call in
  // the record.
  Enregistrer(u"Supprimer", {double(N)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationNiveauPeriodeNotation>(BaseXi()), N);
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierNiveauTableau(const TCardinalDynArray& ATableau,
                                                                      Cardinal ANumero,
                                                                      TypeOptionOperationTableau AOption) {
  // The result of the inherited call is dropped; the caller receives the one built by the table
  // operation that follows.
  TIServiceStructurePRVProvisoire::ModifierNiveauTableau(ATableau, ANumero, AOption);
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroNiveau, ANumero, AOption);
}
// Derives the key of a structure from the relation and the kind of duration, then creates the
// structure from that key. When no key can be had, the method returns without creating anything
// and ANumeroCree keeps whatever the inherited call left in it.
void TServiceStructurePRVProvisoire::CreerDeRelationMatiereMEF(Cardinal ARelation, TypeGenreDureePrev AGenre,
                                                               Cardinal& ANumeroCree) {
  TIServiceStructurePRVProvisoire::CreerDeRelationMatiereMEF(ARelation, AGenre, ANumeroCree);
  // A relation of a MEF without level has no structure.
  auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  TypeStructurePRV Cle;
  // Gives the record its initial content first, so that a field CleDeStructure does not fill still
  // has a defined value when the record is created.
  Structures->InitialiserContenu(Cle);
  // The queries are reached only through a TBaseXiDor. With another kind of base the cast gives
  // null, Requetes is null too, and the method ends at the test below.
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  // The order of the tests matters: Requetes must be non-null before it is called, and
  // CleDeStructure must have filled Cle before its level is read.
  if (!Requetes || !Requetes->CleDeStructure(ARelation, AGenre, Cle) || Cle.NumeroNiveau == 0) return;
  ANumeroCree = Structures->Creer(Cle);
}
void TServiceStructurePRVProvisoire::Supprimer(Cardinal N) {
  TIServiceStructurePRVProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  // Checked before any link is touched, so a refused number leaves the links in place.
  TXi_::VerifierArticle(TableDeBase<TXiStructurePRV>(B), N, false);
  auto* Emplacements = TableDeBase<TXiRelationDisciplineStructurePRV>(B);
  // Despite the name DisciplinesDeStructure, the values it gives are used as article numbers of
  // the link table. The list is obtained once, before the first deletion.
  for (const Cardinal E : Emplacements->DisciplinesDeStructure(N)) Emplacements->Supprimer(E);
  auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(B);
  for (const Cardinal L : Liens->NumerosDeStructure(N)) Liens->Supprimer(L);
  // Deleted last, once the two loops have removed the links found for it, so that they are not
  // left naming a structure that is gone.
  TableDeBase<TXiStructurePRV>(B)->Supprimer(N);
}

void TServiceRelationStructureMatiereMEFProvisoire::Creer(Cardinal AStructure, Cardinal ARelation, Cardinal& ANumeroCree) {
  TIServiceRelationStructureMatiereMEFProvisoire::Creer(AStructure, ARelation, ANumeroCree);
  // Assigned after the inherited call, so the number the caller receives is that of the link
  // created in the table.
  ANumeroCree = CreerArticleVide(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()),
                                 [&](TypeRelationStructureMatiereMEF& L) {
                                   L.NumeroStructure = AStructure;
                                   L.NumeroRelationMatiereMEF = ARelation;
                                 });
}
void TServiceRelationStructureMatiereMEFProvisoire::ModifierStructure(Cardinal N, Cardinal AStructure) {
  TIServiceRelationStructureMatiereMEFProvisoire::ModifierStructure(N, AStructure);
  // The new structure is verified before the write, so a refusal leaves the link on its former
  // structure. The former structure is not deleted by this method, even if this was its last link;
  // DetacherStructuresTableau handles that case for the links it removes.
  VerifierReference<TXiStructurePRV>(BaseXi(), AStructure, false);
  ModifierArticleExistant(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N,
                          [&](TypeRelationStructureMatiereMEF& L) { L.NumeroStructure = AStructure; });
}
void TServiceRelationStructureMatiereMEFProvisoire::ModifierRelationMatiereMEF(Cardinal N, Cardinal ARelation) {
  TIServiceRelationStructureMatiereMEFProvisoire::ModifierRelationMatiereMEF(N, ARelation);
  // Same order as in ModifierStructure: the relation is verified first, and the link keeps its old
  // relation if it is refused.
  VerifierReference<TXiRelationMatiereMEF>(BaseXi(), ARelation, false);
  ModifierArticleExistant(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N,
                          [&](TypeRelationStructureMatiereMEF& L) { L.NumeroRelationMatiereMEF = ARelation; });
}
void TServiceRelationStructureMatiereMEFProvisoire::Supprimer(Cardinal N) {
  TIServiceRelationStructureMatiereMEFProvisoire::Supprimer(N);
  // Removes the link alone; the structure it named is not touched here, unlike in
  // DetacherStructuresTableau.
  SupprimerArticleVerifie(TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi()), N);
}

// ATableau holds numbers of links, not of structures. Each link is deleted, and a structure that
// loses its last link goes with it. For example, if links 7 and 8 both name structure 3, treating
// 7 leaves the structure in place because 8 remains, then treating 8 empties the list and deletes
// structure 3.
TRef<IResultat> TServiceRelationStructureMatiereMEFProvisoire::DetacherStructuresTableau(
    const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  TIServiceRelationStructureMatiereMEFProvisoire::DetacherStructuresTableau(ATableau, AOption);
  TBaseXi* B = BaseXi();
  auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(B);
  return OperationTableau(
      this, Liens, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) {
        // Read before the deletion, since the link is the only place here that tells which
        // structure it belonged to.
        const Cardinal Structure = Liens->Lire(N).NumeroStructure;
        Liens->Supprimer(N);
        // Must follow the deletion: asked earlier, the list would still contain N and the
        // structure would never be found without links.
        if (!Liens->NumerosDeStructure(Structure).empty()) return;
        auto* Emplacements = TableDeBase<TXiRelationDisciplineStructurePRV>(B);
        // The discipline links go before the structure, as in Supprimer. The relation links need
        // no loop because the test above has just found none.
        for (const Cardinal E : Emplacements->DisciplinesDeStructure(Structure)) Emplacements->Supprimer(E);
        TableDeBase<TXiStructurePRV>(B)->Supprimer(Structure);
      },
      false);
}

void TServiceServicePrevisionnelProvisoire::CreerSurModele(const TypeServicePrevisionnel& AService,
                                                           Cardinal& ANumeroCree) {
  TIServiceServicePrevisionnelProvisoire::CreerSurModele(AService, ANumeroCree);
  ANumeroCree = CreerArticleSurModele(TableDeBase<TXiServicePrevisionnel>(BaseXi()), AService);
}
// Builds a forecast service for a forecast class from a subject-curriculum relation in three
// steps: the service itself, its marking as its own parent, then the link back to the relation.
void TServiceServicePrevisionnelProvisoire::CreerSelonRelationMatiereMEFPourClassePrev(Cardinal ARelation,
                                                                                       Cardinal AClassePrev,
                                                                                       Boolean ADesactive,
                                                                                       Cardinal& ANumeroCree) {
  TIServiceServicePrevisionnelProvisoire::CreerSelonRelationMatiereMEFPourClassePrev(ARelation, AClassePrev,
                                                                                     ADesactive, ANumeroCree);
  TBaseXi* B = BaseXi();
  // The class is verified and the relation read before the first creation, so a failure in either
  // leaves no half-built service behind.
  VerifierReference<TXiClassePrev>(B, AClassePrev, false);
  const TypeRelationMatiereMEF R = TableDeBase<TXiRelationMatiereMEF>(B)->Lire(ARelation);
  auto* Services = TableDeBase<TXiServicePrevisionnel>(B);
  const Cardinal N = CreerArticleVide(Services, [&](TypeServicePrevisionnel& S) {
    S.NumeroClassePrev = AClassePrev;
    S.NumeroMatiere = R.NumeroMatiere;
    S.NumeroDiscipline = R.NumeroDiscipline;
    S.ModaliteDElection = R.ModaliteDElection;
    S.NumeroPonderation = R.NumeroPonderation;
    // The establishment's duration wins when it is above 0, otherwise the relation's own is used:
    // 30 against 60 gives 30, while 0 against 60 gives 60. The two durations below take the
    // establishment's value as it stands, with no such fallback.
    S.DureeDedoublee = R.DureeDedoubleeEtablissement.FValeur > 0 ? R.DureeDedoubleeEtablissement : R.DureeDedoublee;
    S.DureeClasse = R.DureeClasseEtablissement;
    S.DureeReduite = R.DureeReduiteEtablissement;
    S.Desactive = ADesactive;
  });
  // A second write is needed because the number exists only once the article is created. A service
  // created as 12 ends with EstPere true and NumeroServicePere 12.
  ModifierArticleExistant(Services, N, [&](TypeServicePrevisionnel& S) {
    S.EstPere = true;
    S.NumeroServicePere = N;
  });
  // Supprimer looks up these links by service number, so a service made here has its link removed
  // along with it.
  CreerArticleVide(TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(B),
                   [&](TypeRelationServicePrevisionnelMatiereMEF& L) {
                     L.NumeroServicePrev = N;
                     L.NumeroRelationMatiereMEF = ARelation;
                   });
  ANumeroCree = N;
}
TRef<IResultat> TServiceServicePrevisionnelProvisoire::ModifierEffectifTableau(const TCardinalDynArray& ATableau,
                                                                               Cardinal AEffectif,
                                                                               TypeOptionOperationTableau AOption) {
  TIServiceServicePrevisionnelProvisoire::ModifierEffectifTableau(ATableau, AEffectif, AOption);
  auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  // Obtained once for the whole array; null when the base is not a TBaseXiDor, a case the function
  // below allows for.
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  return OperationTableau(
      this, Services, TGenreOperationTableau::Modification, ATableau, AOption,
      [&](Cardinal N) {
        // Any value other than CEffectifCalcule is stored as given, so 24 puts 24 on each service.
        // CEffectifCalcule asks for a headcount worked out separately for each service from its
        // root service, or 0 when the queries are not available.
        const Cardinal Effectif = AEffectif != CEffectifCalcule ? AEffectif
                                  : Requetes ? Requetes->EffectifCalculeDeService(Services->ServiceRacine(N))
                                             : 0;
        ModifierArticleVerifie(Services, N, [&](TypeServicePrevisionnel& S) { S.Effectif = Effectif; });
      },
      false);
}
void TServiceServicePrevisionnelProvisoire::Supprimer(Cardinal N) {
  TIServiceServicePrevisionnelProvisoire::Supprimer(N);
  TBaseXi* B = BaseXi();
  // Comes first so that a refused number does not lose its relation links.
  TXi_::VerifierArticle(TableDeBase<TXiServicePrevisionnel>(B), N, false);
  auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(B);
  for (const Cardinal L : Liens->NumerosDeServicePrev(N)) Liens->Supprimer(L);
  TableDeBase<TXiServicePrevisionnel>(B)->Supprimer(N);
}
TRef<IResultat> TServiceServicePrevisionnelProvisoire::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                        TypeOptionOperationTableau AOption) {
  TIServiceServicePrevisionnelProvisoire::SupprimerTableau(ATableau, AOption);
  // Goes through this class's Supprimer rather than straight to the table, so that the relation
  // links of each service are deleted too. The inherited Supprimer is therefore also called for
  // each number treated, in addition to the inherited SupprimerTableau above.
  return SupprimerTableauArticles(this, TableDeBase<TXiServicePrevisionnel>(BaseXi()), ATableau, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceStructurePRVProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                           Cardinal ANumero,
                                                                           TypeOptionOperationTableau AOption) {
  TIServiceStructurePRVProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  // Same path as ModifierNiveauTableau, with only the field changed; the weighting is written on
  // the structures and not passed on to any service here.
  return ModifierChampTableau<TXiStructurePRV>(this, ATableau, &TypeStructurePRV::NumeroPonderation, ANumero,
                                               AOption);
}

TRef<IResultat> TServiceServicePrevisionnelProvisoire::ModifierPonderationTableau(const TCardinalDynArray& ATableau,
                                                                                  Cardinal ANumero,
                                                                                  TypeOptionOperationTableau AOption) {
  TIServiceServicePrevisionnelProvisoire::ModifierPonderationTableau(ATableau, ANumero, AOption);
  // The field belongs to TypeServicePrevisionnel, so the table type and the member pointer must be
  // changed together.
  return ModifierChampTableau<TXiServicePrevisionnel>(this, ATableau, &TypeServicePrevisionnel::NumeroPonderation,
                                                      ANumero, AOption);
}

void TServiceServicePrevisionnelProvisoire::ModifierPere(Cardinal N, Boolean AEstPere, Cardinal APere) {
  TIServiceServicePrevisionnelProvisoire::ModifierPere(N, AEstPere, APere);
  // The parent is verified before the service is modified, so a refused parent leaves both fields
  // as they were.
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), APere);
  // The flag and the parent number are set in a single modification, so the pair changes together.
  // CreerSelonRelationMatiereMEFPourClassePrev sets the same pair, with the service's own number
  // as parent.
  ModifierArticleExistant(TableDeBase<TXiServicePrevisionnel>(BaseXi()), N, [&](TypeServicePrevisionnel& S) {
    S.EstPere = AEstPere;
    S.NumeroServicePere = APere;
  });
}

}  // namespace qv
