/*
 * Creates, changes and deletes what is recorded for a student against a competence framework, on
 * four levels. A pillar result is the root, and competence, element and sub-item results refer to
 * it through NumeroRelationElevePilier. The pillar service does the coordinating: its creation
 * also keeps the student's brevet information for the stage, and its deletion first removes the
 * dependent results through their own services. When a subject's LVE setting or a student's class
 * changes, it compares the framework with the stored results, creates what is absent through
 * CreerManquantes and hands surplus results to SupprimerTableau. Operations on arrays repeat the
 * single-record operation for each number, with an option saying how errors are treated.
 */
#include "school/services/assessment/ServicesResultatsCompetences.h"

#include <algorithm>

#include "core/ordres/ProxyServiceInvocable.h"
#include "core/serial/ResultatBaseDor.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/RequetesEvaluation.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/Requetes_CompetenceEleve.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationElevePilierDeCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEleveCompetence, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEleveElementPilier, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEleveSousItem, TServicesBaseTransactionnel)


namespace {

// On the proxy of AInterface: the array parameter ANom carries numbers of ATable in every
// operation but CreerListe, where it carries whole records of it; the individual of each
// operation that names one (AIndividus) is in the table of its genre.
void DeclarerTableauxResultats(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                               TBaseXi* ABase, TXiClientServeur_* ATable, const String& ANom,
                               std::initializer_list<std::pair<const char16_t*, const char16_t*>> AIndividus) {
  // A proxy of another kind, or no proxy, ends the work here, so the individual's parameter
  // further down is not declared either.
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AInterface.Guid()).get());
  if (!Proxy) return;
  for (const Integer N : AInterface.MethodesAvecParametre(ANom)) {
    const String& Methode = AInterface.Methode(N)->FNom;
    // The declared path names the array's contents, for example ATableauRelations.Elements.
    // CreerListe needs the record serialiser because its elements have no number yet; a number
    // declaration there would treat whole records as references.
    if (Methode == u"CreerListe")
      DeclarerSerialisateurArticle(Proxy, Methode, ANom + u".Elements", ATable);
    else
      DeclarerParametreNumeroArticle(Proxy, Methode, ANom + u".Elements", ATable);
  }
  // The element results pass an empty list because their records carry no individual. For the
  // others, the table in which the number is looked up depends on the value of AGenreIndividu in
  // the same call.
  if (AIndividus.size() != 0)
    DeclarerNumerosParGenre<TypeGenreIndividu>(AListe, AInterface.Guid(), ABase, AIndividus, u"AGenreIndividu");
}

// Each value once, in the order of first appearance.
void AjouterUneFois(TCardinalDynArray& AListe, Cardinal AValeur) {
  // A linear search is used rather than a set so that the first-seen order survives; callers then
  // create or delete in that order. With 4, 9, 4 the list ends as 4, 9.
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

// Same linear search as AjouterUneFois, without adding. It returns false for an empty list.
bool ListeContient(const TCardinalDynArray& AListe, Cardinal AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// The cast to a reference throws std::bad_cast if the base is of another type, and absent queries
// throw the exception below, so callers can use the returned reference without a test.
const TRequetesGroupe& RequetesGroupes(TBaseXi* ABase) {
  const auto* Groupes = static_cast<const TRequetesGroupe*>(dynamic_cast<TBaseXiDor&>(*ABase).RequetesGroupe());
  if (!Groupes) throw Exception(u"Requêtes absentes de la base");
  return *Groupes;
}

// The class-pillar relations of the class on the pillar, by stage.
TCardinalDynArray RelationsClassePilier(TBaseXi* ABase, Cardinal AClasse, Cardinal APilier) {
  // A class may hold the same pillar at several stages, hence a list. Callers read the stage from
  // each relation and treat the stages separately.
  const auto* Relations = TableDeBase<TXiRelationClassePilierDeCompetence>(ABase);
  TCardinalDynArray R;
  for (const Cardinal N : Relations->GetListeRelationsDeClasse(AClasse))
    if (Relations->Lire(N).NumeroPilierDeCompetence == APilier) R.push_back(N);
  return R;
}

// The stage-pillar relations of the class's framework, each once, in the order of its
// class-pillar relations.
TCardinalDynArray RelationsPalierPilierDeClasse(TBaseXi* ABase, Cardinal AClasse) {
  // Stage-pillar numbers do not depend on the class, which makes the lists of two classes
  // comparable: the same stage and pillar give the same number in both, while their class-pillar
  // relations are distinct records.
  const auto* Relations = TableDeBase<TXiRelationClassePilierDeCompetence>(ABase);
  const auto* PaliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(ABase);
  TCardinalDynArray R;
  for (const Cardinal N : Relations->GetListeRelationsDeClasse(AClasse)) {
    const TypeRelationClassePilierDeCompetence& L = Relations->Lire(N);
    // A number of 0 means that no stage-pillar relation exists for this couple, and the couple is
    // left out of the list.
    if (const Cardinal P = PaliersPiliers->GetNumeroRelation(L.NumeroPalier, L.NumeroPilierDeCompetence)) AjouterUneFois(R, P);
  }
  return R;
}

// The person who gave the result, the result changeable.
template <class TTable>
void ModifierIndividuResultat(TTable* ATable, Cardinal ANumero, TypeGenreIndividu AGenre, Cardinal AIndividu) {
  // Genre and number are written in the same modification because the number has a meaning only
  // together with its genre. Changing one alone would point to a record of the wrong table.
  ModifierArticleVerifie(ATable, ANumero, [&](typename TTable::TEnregistrement& R) {
    R.GenreIndividu = AGenre;
    R.NumeroIndividu = AIndividu;
  });
}

// Each record as given, in order, in one level of AService: all or none.
template <class TTable, class TRecords>
void CreerListeResultats(TServicesBaseTransactionnel* AService, TTable* ATable, const TRecords& AResultats) {
  // The numbers of the created records are not handed back. An exception on the third record also
  // undoes the first two, since they share the transaction.
  DansTransaction(AService, [&] {
    for (const auto& R : AResultats) CreerArticleSurModele(ATable, R);
  });
}

}  // namespace

// ---- The students' pillar results

TServiceRelationElevePilierDeCompetence::TServiceRelationElevePilierDeCompetence(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationElevePilierDeCompetence)) {}

// Copies the given record as it stands and returns its number. The checks and the brevet
// information handled by Creer belong to that method and do not run on this path.
void TServiceRelationElevePilierDeCompetence::CreerSurModele(
    const TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationElevePilierDeCompetence);
}

// Creates a pillar result and, in the same transaction, makes sure the student has brevet
// information for the stage. CreerManquantes and AjouterLVE both create through here, so they get
// this second step too.
void TServiceRelationElevePilierDeCompetence::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                                    Cardinal ANumeroPalier, Cardinal ANumeroService,
                                                    Cardinal& ANumeroCree) {
  TBaseXi* B = BaseXi();
  // The references are checked before the transaction opens, so a refusal leaves nothing to undo.
  VerifierReference<TXiEleve>(B, ANumeroEleve, false);
  VerifierReference<TXiPilierDeCompetence>(B, ANumeroPilierDeCompetence, false);
  VerifierReference<TXiPalier>(B, ANumeroPalier, false);
  VerifierReference<TXiService>(B, ANumeroService);
  // The result and the brevet information stand or fall together: if the brevet service throws,
  // the new result is undone as well.
  DansTransaction(this, [&] {
    const Cardinal N = CreerArticleVide(FTable, [&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = ANumeroEleve;
      R.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
      R.NumeroPalier = ANumeroPalier;
      R.NumeroService = ANumeroService;
    });
    // Only a result on the LVE A2 pillar is linked from the brevet information; for another pillar
    // the brevet record just has to exist.
    const bool LVE = TableDeBase<TXiPilierDeCompetence>(B)->EstPilierLVEA2(ANumeroPilierDeCompetence);
    const auto* Brevets = TableDeBase<TXiInfosBrevetEleve>(B);
    const TRef<IServiceInfosBrevetEleve> ServiceBrevets = GetServiceInfosBrevetEleve(ListeProxies());
    TypeInfosBrevetEleve Brevet;
    // There is one lookup per student and stage. Without a record, one is created with the link N
    // for an LVE pillar, or 0 for another pillar.
    if (const Cardinal I = Brevets->GetNumeroInfosBrevet(ANumeroEleve, ANumeroPalier); I == 0) {
      Cardinal Cree = 0;
      ServiceBrevets->Creer(ANumeroEleve, ANumeroPalier, LVE ? N : 0, Cree);
    } else if (LVE && Brevets->LireArticle(I, Brevet) && Brevet.NumeroRelationElevePilier == 0) {
      ServiceBrevets->ModifierRelationElevePilier(I, N);
    }
    // Assigned last, so the caller's variable stays untouched when one of the steps above throws.
    ANumeroCree = N;
  });
}

void TServiceRelationElevePilierDeCompetence::ModifierService(Cardinal ANumeroRelationElevePilierDeCompetence,
                                                              Cardinal ANumeroService) {
  // The new service is checked before the record is touched. The rest of the record, including the
  // student, pillar and stage, stays as it was.
  VerifierReference<TXiService>(BaseXi(), ANumeroService);
  ModifierArticleExistant(FTable, ANumeroRelationElevePilierDeCompetence,
                          [&](TypeRelationElevePilierDeCompetence& R) { R.NumeroService = ANumeroService; });
}

// The field is given as a member pointer, which lets the helper do the whole change. The array
// version below calls this method for each number, so a rule added here applies to both.
void TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisition(Cardinal ANumeroRelationElevePilierDeCompetence,
                                                                         Cardinal ANumeroNiveauDAcquisition) {
  ModifierChampVerifie(FTable, ANumeroRelationElevePilierDeCompetence,
                       &TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition, ANumeroNiveauDAcquisition);
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelations, Cardinal ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  // The helper receives the single-record method and its one value, and calls it for the listed
  // numbers. AOption is passed on unchanged.
  return ModifierTableauPar(this, FTable, ATableauRelations, &TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisition,
                            ANumeroNiveauDAcquisition, AOption);
}

void TServiceRelationElevePilierDeCompetence::ModifierObservation(Cardinal ANumeroRelationElevePilierDeCompetence,
                                                                  const String& AObservation) {
  ModifierArticleExistant(FTable, ANumeroRelationElevePilierDeCompetence,
                          [&](TypeRelationElevePilierDeCompetence& R) { R.Observation = AObservation; });
}

// Also serves as the single step of ModifierDateTableau.
void TServiceRelationElevePilierDeCompetence::ModifierDate(Cardinal ANumeroRelationElevePilierDeCompetence, TDateTime ADate) {
  ModifierChampVerifie(FTable, ANumeroRelationElevePilierDeCompetence, &TypeRelationElevePilierDeCompetence::Date, ADate);
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::ModifierDateTableau(const TCardinalDynArray& ATableauRelations,
                                                                             TDateTime ADate,
                                                                             TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauRelations, &TServiceRelationElevePilierDeCompetence::ModifierDate, ADate,
                            AOption);
}

// Completes a student's results for one pillar at one stage, with one result per service linking
// the student to that pillar. It can be repeated without creating duplicates, and does nothing
// when there is no such service.
void TServiceRelationElevePilierDeCompetence::CreerManquantes(Cardinal AEleve, Cardinal APilier, Cardinal APalier) {
  for (const Cardinal S : RequetesDor<TRequetesCompetenceEleve>(BaseXi()).GetListeServicesPourPilier(APilier, AEleve))
    if (FTable->GetNumeroRelation(AEleve, APilier, APalier, S) == 0) {
      Cardinal Cree = 0;
      Creer(AEleve, APilier, APalier, S, Cree);
    }
}

// Gives the student the LVE A2 results that are absent, one for each service on that pillar and
// each stage at which the classes concerned hold it. Unlike CreerManquantes, it takes the stages
// from the service's own class or group instead of from the caller.
void TServiceRelationElevePilierDeCompetence::AjouterLVE(Cardinal ANumeroEleve) {
  TBaseXi* B = BaseXi();
  const Cardinal P = TableDeBase<TXiPilierDeCompetence>(B)->GetPilierLVEA2();
  // 0 means that no pillar is the LVE A2 one, so there is nothing to add.
  if (P == 0) return;
  const auto* Services = TableDeBase<TXiService>(B);
  const auto* ClassesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(B);
  for (const Cardinal S : RequetesDor<TRequetesCompetenceEleve>(B).GetListeServicesPourPilier(P, ANumeroEleve)) {
    TypeService Service;
    // A service that can no longer be read is passed over, and the remaining ones are still
    // handled.
    if (!Services->LireArticle(S, Service)) continue;
    TCardinalDynArray Liens;
    // A service with a class takes its stages from that class alone. Otherwise the service belongs
    // to a group, and the stages come from the classes the group has over the school year.
    if (Service.NumeroClasse != 0) {
      Liens = RelationsClassePilier(B, Service.NumeroClasse, P);
    } else {
      for (const Cardinal C : RequetesGroupes(B).ListeSurAnneeScolaire(Service.NumeroGroupe).GetTableau())
        for (const Cardinal L : RelationsClassePilier(B, C, P)) Liens.push_back(L);
    }
    for (const Cardinal L : Liens) {
      TypeRelationClassePilierDeCompetence Lien;
      ClassesPiliers->LireArticleExistant(L, Lien);
      // A link without a stage cannot give a result. The lookup also covers classes sharing a
      // stage: if two classes of a group both hold the pillar at stage 2, the first link creates
      // the result and the second finds it.
      if (Lien.NumeroPalier != 0 && FTable->GetNumeroRelation(ANumeroEleve, P, Lien.NumeroPalier, S) == 0) {
        Cardinal Cree = 0;
        Creer(ANumeroEleve, P, Lien.NumeroPalier, S, Cree);
      }
    }
  }
}

// Adapts the pillar results when a subject gains or loses its LVE setting. Losing it deletes
// results that hold nothing, gaining it creates the absent ones, and two equal values change
// nothing.
void TServiceRelationElevePilierDeCompetence::AjouterLVESurChangementStickerLVE(Cardinal ANumeroMatiere,
                                                                                Boolean AAncienneValeurLVE,
                                                                                Boolean ANouvelleValeurLVE) {
  TBaseXi* B = BaseXi();
  const Cardinal P = TableDeBase<TXiPilierDeCompetence>(B)->GetPilierLVEA2();
  const auto* Services = TableDeBase<TXiService>(B);
  const auto* ClassesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(B);
  const TCardinalDynArray ServicesMatiere = Services->GetListeServicesDeMatiere(ANumeroMatiere);
  if (AAncienneValeurLVE && !ANouvelleValeurLVE) {
    TCardinalDynArray Classes;
    // The classes whose framework holds the LVE pillar, each once even when it holds it at several
    // stages.
    for (const Cardinal L : ClassesPiliers->GetListeRelationsDePilier(P)) AjouterUneFois(Classes, ClassesPiliers->Lire(L).NumeroClasse);
    // The class services whose results carry nothing.
    TCardinalDynArray Libres;
    for (const Cardinal S : ServicesMatiere) {
      const Cardinal C = Services->Lire(S).NumeroClasse;
      // A service without a class, or whose class does not hold the pillar, is not a candidate for
      // deletion.
      if (C == 0 || !ListeContient(Classes, C)) continue;
      const TCardinalDynArray Relations = FTable->GetListeRelationsDeService(S);
      // One filled or referenced result is enough to keep the whole service. A service with no
      // results counts as free: it brings nothing to delete, but it does not block its group
      // below.
      if (std::none_of(Relations.begin(), Relations.end(),
                       [&](Cardinal R) { return FTable->EstRenseignee(R) || FTable->EstReference(R); }))
        Libres.push_back(S);
    }
    // A group's services only when each of its (group, class) pairs has its subject services
    // free, the first class having one.
    const auto ServicesDePaire = [&](Cardinal AGroupe, Cardinal AClasse) {
      // Finds the subject's services that carry both this group and this class. An empty answer
      // means that the class has no such service in the group.
      TCardinalDynArray R;
      for (const Cardinal S : ServicesMatiere) {
        const TypeService& Service = Services->Lire(S);
        if (Service.NumeroGroupe == AGroupe && Service.NumeroClasse == AClasse) R.push_back(S);
      }
      return R;
    };
    TCardinalDynArray Relations;
    // Services outside a group go straight to the collection of their results; those of a group
    // must first pass the test on the whole group.
    for (const Cardinal S : Libres) {
      if (const Cardinal G = Services->Lire(S).NumeroGroupe; G != 0) {
        const TCardinalDynArray ClassesGroupe = RequetesGroupes(B).ListeSurAnneeScolaire(G).GetTableau();
        // Without classes, or without a service for the first class, the group cannot be judged
        // and its results are kept.
        if (ClassesGroupe.empty() || ServicesDePaire(G, ClassesGroupe.front()).empty()) continue;
        bool Toutes = true;
        // Example: group 7 has classes 1 and 2, with service 11 for class 1 and 12 for class 2. If
        // 12 has a filled result, only 11 is free, the test fails and the results of 11 are kept
        // too. A later class without a service does not block, as its inner loop is empty.
        for (const Cardinal C : ClassesGroupe)
          for (const Cardinal X : ServicesDePaire(G, C)) Toutes = Toutes && ListeContient(Libres, X);
        if (!Toutes) continue;
      }
      // Each relation is collected once, so the deletion below does not meet a number it has
      // already removed.
      for (const Cardinal R : FTable->GetListeRelationsDeService(S)) AjouterUneFois(Relations, R);
    }
    // All numbers are gathered before anything is deleted, so the tests above see the results as
    // they were at the start. The option lets the deletion go on past a result that fails.
    if (!Relations.empty()) SupprimerTableau(Relations, OOT_ContinuerSiErreur);
  } else if (!AAncienneValeurLVE && ANouvelleValeurLVE) {
    if (P == 0) return;
    TCardinalDynArray Classes;
    // Several services of the subject may share a class; each class is kept once so that its
    // students are walked once. A service without a class adds nothing to this list.
    for (const Cardinal S : ServicesMatiere) {
      TypeService Service;
      Services->LireArticleExistant(S, Service);
      if (Service.NumeroClasse != 0) AjouterUneFois(Classes, Service.NumeroClasse);
    }
    // For each class and each stage at which it holds the pillar, the students of the year are
    // completed. CreerManquantes looks up the services of each student itself, so students of one
    // class may receive different results.
    const auto& Eleves = RequetesDor<TRequetesEleveVlt>(B);
    for (const Cardinal C : Classes)
      for (const Cardinal L : RelationsClassePilier(B, C, P)) {
        TypeRelationClassePilierDeCompetence Lien;
        ClassesPiliers->LireArticleExistant(L, Lien);
        if (Lien.NumeroPalier == 0) continue;
        for (const Cardinal E : Eleves.GetListeElevesDeLaClassePourLAnnee(C)) CreerManquantes(E, P, Lien.NumeroPalier);
      }
  }
}

// Brings a student's pillar results in line with a change of class. A new class of 0 means that
// the student has none any more, and an old class of 0 that there was none before; with both
// present, the two frameworks are compared.
void TServiceRelationElevePilierDeCompetence::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
    Cardinal ANumeroEleve, Cardinal ANumeroNouvelleClasse, Cardinal ANumeroAncienneClasse) {
  TBaseXi* B = BaseXi();
  const auto* ClassesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(B);
  const auto* PaliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(B);
  // Without a class no framework applies, so the student's pillar results are all put up for
  // deletion, each with its dependents through Supprimer.
  if (ANumeroNouvelleClasse == 0) {
    if (const TCardinalDynArray R = FTable->GetListeRelationsDEleve(ANumeroEleve); !R.empty())
      SupprimerTableau(R, OOT_ContinuerSiErreur);
    return;
  }
  // There is nothing to compare with, so each pillar and stage of the new class is completed.
  // Results the student already has are found by CreerManquantes and left alone.
  if (ANumeroAncienneClasse == 0) {
    for (const Cardinal L : ClassesPiliers->GetListeRelationsDeClasse(ANumeroNouvelleClasse)) {
      TypeRelationClassePilierDeCompetence Lien;
      if (ClassesPiliers->LireArticle(L, Lien)) CreerManquantes(ANumeroEleve, Lien.NumeroPilierDeCompetence, Lien.NumeroPalier);
    }
    return;
  }
  // Both lists are taken before the new class is extended below. The couples added there therefore
  // do not count as new ones for the student.
  const TCardinalDynArray Anciennes = RelationsPalierPilierDeClasse(B, ANumeroAncienneClasse);
  const TCardinalDynArray Nouvelles = RelationsPalierPilierDeClasse(B, ANumeroNouvelleClasse);
  TypeRelationPalierPilierDeCompetence PalierPilier;
  const TRef<IServiceRelationClassePilierDeCompetence> ServiceClasses = GetServiceRelationClassePilierDeCompetence(ListeProxies());
  // What the old class held and the new one lacks is added to the new class itself, so that the
  // student's existing results still match its framework. Example: with old {10, 11} and new {11,
  // 12}, couple 10 is added to the new class, 12 is completed for the student and 11 needs
  // nothing.
  for (const Cardinal A : Anciennes)
    if (!ListeContient(Nouvelles, A) && PaliersPiliers->LireArticle(A, PalierPilier)) {
      Cardinal Cree = 0;
      ServiceClasses->Creer(ANumeroNouvelleClasse, PalierPilier.NumeroPilierDeCompetence, PalierPilier.NumeroPalier, Cree);
    }
  // Couples for which results may have to be created: first those found only in the new class,
  // then the LVE ones of the old class.
  TCardinalDynArray Donnees;
  for (const Cardinal N : Nouvelles)
    if (!ListeContient(Anciennes, N)) Donnees.push_back(N);
  const Cardinal LVE = TableDeBase<TXiPilierDeCompetence>(B)->GetPilierLVEA2();
  bool AncienneAvecLVE = false;
  // The LVE couples are looked at again even when both classes hold them, because results are kept
  // per service and the student's services may differ after the move.
  for (const Cardinal L : RelationsClassePilier(B, ANumeroAncienneClasse, LVE)) {
    // Set before the link is read, so the later clean-up runs even if that record cannot be read.
    AncienneAvecLVE = true;
    TypeRelationClassePilierDeCompetence Lien;
    if (!ClassesPiliers->LireArticle(L, Lien)) continue;
    // Added once, since the couple may already be in the list. A couple without a stage-pillar
    // relation has no number to add.
    if (const Cardinal P = PaliersPiliers->GetNumeroRelation(Lien.NumeroPalier, Lien.NumeroPilierDeCompetence)) AjouterUneFois(Donnees, P);
  }
  // Creation comes before the deletion at the end. If the student's one result at a stage belongs
  // to a service being left, a new result at that stage already exists by then, and Supprimer does
  // not take the stage's brevet information for orphaned.
  for (const Cardinal D : Donnees)
    if (PaliersPiliers->LireArticle(D, PalierPilier))
      CreerManquantes(ANumeroEleve, PalierPilier.NumeroPilierDeCompetence, PalierPilier.NumeroPalier);
  // The clean-up below concerns LVE results tied to services the student has left; without the LVE
  // pillar in the old class it is not attempted.
  if (!AncienneAvecLVE) return;
  // The bounds are the first and last dates of the year, so a service followed during just a part
  // of it still counts as followed.
  const TParametresAnnee& Annee = *dynamic_cast<TBaseXiDor&>(*B).Parametres<TParametresAnnee>();
  const TCardinalDynArray Suivis = RequetesDor<TRequetesServiceNotation>(B).GetListeServicesDeLElevePourLaPeriode(
      ANumeroEleve, false, Annee.GetPremiereDate(), Annee.GetDerniereDate());
  TCardinalDynArray Quittees;
  // A result without a service is kept, because there is nothing to compare with the followed
  // services. Example: with LVE results on services 5, 8 and 0 and services 8 and 9 followed, only
  // the result on 5 is deleted.
  for (const Cardinal R : FTable->GetListeRelationsLVEA2DEleve(ANumeroEleve))
    if (const Cardinal S = FTable->Lire(R).NumeroService; S != 0 && !ListeContient(Suivis, S)) Quittees.push_back(R);
  if (!Quittees.empty()) SupprimerTableau(Quittees, OOT_AnnulerSiErreur);
}

// Deletes a pillar result with what depends on it. The order matters: dependent results first,
// then the links from the brevet information, then that information itself if this was the last
// result of the stage, and the record last.
void TServiceRelationElevePilierDeCompetence::Supprimer(Cardinal ANumeroRelationElevePilierDeCompetence) {
  const Cardinal N = ANumeroRelationElevePilierDeCompetence;
  TBaseXi* B = BaseXi();
  TListeProxiesServicesInvocables* L = ListeProxies();
  DansTransaction(this, [&] {
    TypeRelationElevePilierDeCompetence R;
    // Student and stage are copied now because they are needed further down to find the stage's
    // other results and its brevet information.
    FTable->LireArticleExistant(N, R);
    // The three dependent levels go through their own services, so their deletion rules apply.
    // Each list is a local copy, which the deletions do not disturb, and an empty one makes no
    // call.
    if (const auto E = TableDeBase<TXiRelationEleveElementPilier>(B)->GetListeRelationsDeRelationElevePilier(N); !E.empty())
      GetServiceRelationEleveElementPilier(L)->SupprimerTableau(E, OOT_AnnulerSiErreur);
    if (const auto C = TableDeBase<TXiRelationEleveCompetence>(B)->GetListeRelationsDeRelationElevePilier(N); !C.empty())
      GetServiceRelationEleveCompetence(L)->SupprimerTableau(C, OOT_AnnulerSiErreur);
    if (const auto S = TableDeBase<TXiRelationEleveSousItem>(B)->GetListeRelationsDeRelationElevePilier(N); !S.empty())
      GetServiceRelationEleveSousItem(L)->SupprimerTableau(S, OOT_AnnulerSiErreur);
    const auto* Brevets = TableDeBase<TXiInfosBrevetEleve>(B);
    const TRef<IServiceInfosBrevetEleve> ServiceBrevets = GetServiceInfosBrevetEleve(L);
    // The links are set to 0 while the result still exists, so no brevet record is left pointing
    // to a deleted number.
    for (const Cardinal I : Brevets->GetListeInfosBrevetDeRelation(N)) ServiceBrevets->ModifierRelationElevePilier(I, 0);
    // Read before the record goes, so the list still contains N. For N = 40, a list of just 40
    // means that the stage will be empty and its brevet information is deleted; with 40 and 41 it
    // stays.
    const TCardinalDynArray AuPalier = FTable->GetListeRelationsDElevePalier(R.NumeroEleve, R.NumeroPalier);
    if (AuPalier.size() == 1 && AuPalier.front() == N)
      if (const Cardinal I = Brevets->GetNumeroInfosBrevet(R.NumeroEleve, R.NumeroPalier)) ServiceBrevets->Supprimer(I);
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceRelationElevePilierDeCompetence::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                          TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer above rather than straight to the table, so the dependents
  // and the brevet information are handled for each result.
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- The competence results

TServiceRelationEleveCompetence::TServiceRelationEleveCompetence(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEleveCompetence)) {
  // Of the operations taking an individual, these three pass it as a separate parameter.
  // CreerListe is not among them because there the individual is inside the records.
  DeclarerTableauxResultats(AListeProxies, IServiceRelationEleveCompetence::InfosService(), ABase, FTable,
                            u"ATableauRelationsEleveCompetence",
                            {{u"Creer", u"ANumeroIndividu"},
                             {u"ModifierIndividu", u"ANumeroIndividu"},
                             {u"ModifierIndividuTableau", u"ANumeroIndividu"}});
}

// Checks the three references that a competence result needs. CreerSurModele and CreerListe share
// it, and Creer reaches it through CreerSurModele.
void TServiceRelationEleveCompetence::VerifierCreation(const TypeRelationEleveCompetence& ARelation) {
  TBaseXi* B = BaseXi();
  VerifierReference<TXiEleve>(B, ARelation.NumeroEleve, false);
  VerifierReference<TXiCompetence>(B, ARelation.NumeroCompetence, false);
  VerifierReference<TXiRelationElevePilierDeCompetence>(B, ARelation.NumeroRelationElevePilier, false);
}

void TServiceRelationEleveCompetence::CreerSurModele(const TypeRelationEleveCompetence& ARelationEleveCompetence,
                                                     Cardinal& ANumeroCree) {
  // Must come first: the competence and the pillar result are read below by number, without a
  // further test that they exist.
  VerifierCreation(ARelationEleveCompetence);
  TBaseXi* B = BaseXi();
  const TypeCompetence& Competence = TableDeBase<TXiCompetence>(B)->Lire(ARelationEleveCompetence.NumeroCompetence);
  TypeElementPilierDeCompetence Element;
  // The competence does not name its pillar directly; the way there goes through its pillar
  // element, which has to exist.
  TableDeBase<TXiElementPilierDeCompetence>(B)->LireArticleExistant(Competence.NumeroElementPilierDeCompetence, Element);
  const TypeRelationElevePilierDeCompetence& Pilier =
      TableDeBase<TXiRelationElevePilierDeCompetence>(B)->Lire(ARelationEleveCompetence.NumeroRelationElevePilier);
  // The competence must belong to the pillar of the result it is attached to. A competence whose
  // element is in pillar 3, given with a result on pillar 4, is refused as a business-logic error.
  if (Element.NumeroPilierDeCompetence != Pilier.NumeroPilierDeCompetence) {
    const TRef<IResultat> Refus(Construire<TResultatErreurLogiqueMetier>(true));
    Refus->Lever();
  }
  ANumeroCree = CreerArticleSurModele(FTable, ARelationEleveCompetence);
}

void TServiceRelationEleveCompetence::Creer(Cardinal ANumeroEleve, Cardinal ANumeroCompetence,
                                            Cardinal ANumeroRelationElevePilier, TDateTime ADateEvaluation,
                                            Cardinal ANumeroNiveauDAcquisition, Boolean AImportee,
                                            TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                            Cardinal& ANumeroCree) {
  TypeRelationEleveCompetence R;
  // Sets the whole record to its starting content first, so that fields without a parameter here
  // do not keep indeterminate values.
  FTable->InitialiserContenu(R);
  R.NumeroEleve = ANumeroEleve;
  R.NumeroCompetence = ANumeroCompetence;
  R.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  R.DateEvaluation = ADateEvaluation;
  R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
  R.Importee = AImportee;
  R.GenreIndividu = AGenreIndividu;
  R.NumeroIndividu = ANumeroIndividu;
  // Going through CreerSurModele applies the reference checks and the comparison of pillars to
  // this form of creation as well.
  CreerSurModele(R, ANumeroCree);
}

void TServiceRelationEleveCompetence::ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveCompetence,
                                                                 Cardinal ANumeroNiveauDAcquisition) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveCompetence, &TypeRelationEleveCompetence::NumeroNiveauDAcquisition,
                       ANumeroNiveauDAcquisition);
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelationsEleveCompetence, Cardinal ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  // Repeats ModifierNiveauDAcquisition for the listed numbers with the same level.
  return ModifierTableauPar(this, FTable, ATableauRelationsEleveCompetence,
                            &TServiceRelationEleveCompetence::ModifierNiveauDAcquisition, ANumeroNiveauDAcquisition, AOption);
}

void TServiceRelationEleveCompetence::ModifierDateEvaluation(Cardinal ANumeroRelationEleveCompetence,
                                                             TDateTime ADateEvaluation) {
  // The new date is written by the lambda on the existing record; the acquisition level given at
  // that date is not altered.
  ModifierArticleExistant(FTable, ANumeroRelationEleveCompetence,
                          [&](TypeRelationEleveCompetence& R) { R.DateEvaluation = ADateEvaluation; });
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierDateEvaluationTableau(
    const TCardinalDynArray& ATableauRelationsEleveCompetence, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauRelationsEleveCompetence,
                            &TServiceRelationEleveCompetence::ModifierDateEvaluation, ADateEvaluation, AOption);
}

// Changes the flag alone; the level and the date of the result keep their values.
void TServiceRelationEleveCompetence::ModifierDonneeImportee(Cardinal ANumeroRelationEleveCompetence, Boolean AImportee) {
  ModifierArticleExistant(FTable, ANumeroRelationEleveCompetence,
                          [&](TypeRelationEleveCompetence& R) { R.Importee = AImportee; });
}

void TServiceRelationEleveCompetence::ModifierIndividu(Cardinal ANumeroRelationEleveCompetence,
                                                       TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu) {
  ModifierIndividuResultat(FTable, ANumeroRelationEleveCompetence, AGenreIndividu, ANumeroIndividu);
}

TRef<IResultat> TServiceRelationEleveCompetence::ModifierIndividuTableau(
    const TCardinalDynArray& ATableauRelationsEleveCompetence, TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
    TypeOptionOperationTableau AOption) {
  // The generic operation is used with a lambda because each step needs two values, the genre and
  // the number of the individual, which must travel together.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationsEleveCompetence, AOption,
                          [&](Cardinal N) { ModifierIndividu(N, AGenreIndividu, ANumeroIndividu); });
}

// Attaches the result to another pillar result. The student and the competence in the record stay
// the same, and it is the new pillar result whose deletion will then take this one with it.
void TServiceRelationEleveCompetence::ModifierNumeroRelElevePilier(Cardinal ANumeroRelationEleveCompetence,
                                                                   Cardinal ANumeroRelationElevePilier) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveCompetence, &TypeRelationEleveCompetence::NumeroRelationElevePilier,
                       ANumeroRelationElevePilier);
}

void TServiceRelationEleveCompetence::CreerListe(const TTypeRelationEleveCompetenceDynArray& ATableauRelationsEleveCompetence) {
  // The reference checks run for each record just before its creation, inside the transaction: a
  // refusal on the third record also undoes the first two.
  DansTransaction(this, [&] {
    for (const TypeRelationEleveCompetence& R : ATableauRelationsEleveCompetence) {
      VerifierCreation(R);
      CreerArticleSurModele(FTable, R);
    }
  });
}

void TServiceRelationEleveCompetence::Supprimer(Cardinal ANumeroRelationEleveCompetence) {
  // No dependent results are looked for, because this level is itself a dependent of the pillar
  // result.
  SupprimerArticleVerifie(FTable, ANumeroRelationEleveCompetence);
}

TRef<IResultat> TServiceRelationEleveCompetence::SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveCompetence,
                                                                  TypeOptionOperationTableau AOption) {
  // The pillar service calls this when it deletes a pillar result, so a rule added to Supprimer
  // also applies to that cascade.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsEleveCompetence, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// ---- The pillar-element results

TServiceRelationEleveElementPilier::TServiceRelationEleveElementPilier(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEleveElementPilier)) {
  // Only the array is declared. The empty list means that no operation of this service names an
  // individual.
  DeclarerTableauxResultats(AListeProxies, IServiceRelationEleveElementPilier::InfosService(), ABase, FTable,
                            u"ATableauRelations", {});
}

void TServiceRelationEleveElementPilier::Creer(Cardinal ANumeroEleve, Cardinal ANumeroElementPilier,
                                               Cardinal ANumeroRelationElevePilier, Cardinal ANumeroNiveauDAcquisition,
                                               TDateTime ADate, Cardinal& ANumeroCree) {
  // The record starts empty and the lambda fills in what the caller gave. The observation has no
  // parameter here; it is set later through ModifierObservation.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEleveElementPilier& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroElementPilier = ANumeroElementPilier;
    R.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    R.Date = ADate;
  });
}

void TServiceRelationEleveElementPilier::ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveElementPilier,
                                                                    Cardinal ANumeroNiveauDAcquisition) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveElementPilier, &TypeRelationEleveElementPilier::NumeroNiveauDAcquisition,
                       ANumeroNiveauDAcquisition);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelations, Cardinal ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
  // The level is the one varying value, so the method pointer and that value are enough for the
  // helper.
  return ModifierTableauPar(this, FTable, ATableauRelations, &TServiceRelationEleveElementPilier::ModifierNiveauDAcquisition,
                            ANumeroNiveauDAcquisition, AOption);
}

void TServiceRelationEleveElementPilier::ModifierDate(Cardinal ANumeroRelationEleveElementPilier, TDateTime ADate) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveElementPilier, &TypeRelationEleveElementPilier::Date, ADate);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierDateTableau(const TCardinalDynArray& ATableauRelations,
                                                                        TDateTime ADate, TypeOptionOperationTableau AOption) {
  // One date for the listed results, applied through ModifierDate.
  return ModifierTableauPar(this, FTable, ATableauRelations, &TServiceRelationEleveElementPilier::ModifierDate, ADate, AOption);
}

void TServiceRelationEleveElementPilier::ModifierObservation(Cardinal ANumeroRelationEleveElementPilier,
                                                             const String& AObservation) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveElementPilier, &TypeRelationEleveElementPilier::Observation, AObservation);
}

TRef<IResultat> TServiceRelationEleveElementPilier::ModifierObservationTableau(const TCardinalDynArray& ATableauRelations,
                                                                               const String& AObservation,
                                                                               TypeOptionOperationTableau AOption) {
  // The lambda holds the text by reference, which is sound because the operation runs to its end
  // before this method returns.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption,
                          [&](Cardinal N) { ModifierObservation(N, AObservation); });
}

void TServiceRelationEleveElementPilier::CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) {
  // Uses the shared helper, so the records are created in the given order within one transaction.
  // An empty array creates nothing.
  CreerListeResultats(this, FTable, ATableauRelations);
}

void TServiceRelationEleveElementPilier::Supprimer(Cardinal ANumeroRelationEleveElementPilier) {
  SupprimerArticleVerifie(FTable, ANumeroRelationEleveElementPilier);
}

TRef<IResultat> TServiceRelationEleveElementPilier::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                     TypeOptionOperationTableau AOption) {
  // Reached from a client and also from the pillar service, which passes the element results
  // attached to the pillar result it is deleting.
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [this](Cardinal N) { Supprimer(N); });
}

// ---- The sub-item results

TServiceRelationEleveSousItem::TServiceRelationEleveSousItem(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEleveSousItem)) {
  // Same arrangement as for the competence results: three operations pass the individual as a
  // parameter, and its table follows from the genre.
  DeclarerTableauxResultats(AListeProxies, IServiceRelationEleveSousItem::InfosService(), ABase, FTable,
                            u"ATableauRelationsEleveSousItem",
                            {{u"Creer", u"ANumeroIndividu"},
                             {u"ModifierIndividu", u"ANumeroIndividu"},
                             {u"ModifierIndividuTableau", u"ANumeroIndividu"}});
}

void TServiceRelationEleveSousItem::Creer(Cardinal ANumeroEleve, Cardinal ANumeroSousItem,
                                          Cardinal ANumeroRelationElevePilier, Cardinal ANumeroNiveauDAcquisition,
                                          TDateTime ADate, TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          Cardinal& ANumeroCree) {
  // Genre and number of the individual are filled in together, as they later are in
  // ModifierIndividu, so that the pair stays coherent from the start.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEleveSousItem& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroSousItem = ANumeroSousItem;
    R.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    R.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    R.Date = ADate;
    R.GenreIndividu = AGenreIndividu;
    R.NumeroIndividu = ANumeroIndividu;
  });
}

void TServiceRelationEleveSousItem::ModifierNiveauDAcquisition(Cardinal ANumeroRelationEleveSousItem,
                                                               Cardinal ANumeroNiveauDAcquisition) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveSousItem, &TypeRelationEleveSousItem::NumeroNiveauDAcquisition,
                       ANumeroNiveauDAcquisition);
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierNiveauDAcquisitionTableau(
    const TCardinalDynArray& ATableauRelationsEleveSousItem, Cardinal ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  // Each listed number goes through the single-record method above, with one level for the whole
  // array.
  return ModifierTableauPar(this, FTable, ATableauRelationsEleveSousItem,
                            &TServiceRelationEleveSousItem::ModifierNiveauDAcquisition, ANumeroNiveauDAcquisition, AOption);
}

void TServiceRelationEleveSousItem::ModifierDate(Cardinal ANumeroRelationEleveSousItem, TDateTime ADate) {
  ModifierChampVerifie(FTable, ANumeroRelationEleveSousItem, &TypeRelationEleveSousItem::Date, ADate);
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierDateTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                                                   TDateTime ADate, TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableauRelationsEleveSousItem, &TServiceRelationEleveSousItem::ModifierDate, ADate,
                            AOption);
}

void TServiceRelationEleveSousItem::ModifierIndividu(Cardinal ANumeroRelationEleveSousItem, TypeGenreIndividu AGenreIndividu,
                                                     Cardinal ANumeroIndividu) {
  // Shares the template used for competence results; it works for both tables because their
  // records name these two fields alike.
  ModifierIndividuResultat(FTable, ANumeroRelationEleveSousItem, AGenreIndividu, ANumeroIndividu);
}

TRef<IResultat> TServiceRelationEleveSousItem::ModifierIndividuTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                                                       TypeGenreIndividu AGenreIndividu,
                                                                       Cardinal ANumeroIndividu,
                                                                       TypeOptionOperationTableau AOption) {
  // The three captured values stay valid during the call, and each number receives the same genre
  // and individual.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationsEleveSousItem, AOption,
                          [&](Cardinal N) { ModifierIndividu(N, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveSousItem::CreerListe(const TTypeRelationEleveSousItemDynArray& ATableauRelationsEleveSousItem) {
  // The individual comes from each record, so one call can create results given by different
  // people.
  CreerListeResultats(this, FTable, ATableauRelationsEleveSousItem);
}

void TServiceRelationEleveSousItem::Supprimer(Cardinal ANumeroRelationEleveSousItem) {
  SupprimerArticleVerifie(FTable, ANumeroRelationEleveSousItem);
}

TRef<IResultat> TServiceRelationEleveSousItem::SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                                                TypeOptionOperationTableau AOption) {
  // The lambda captures the service so that deletion by array and deletion of one number follow
  // the same path.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsEleveSousItem, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// The same four classes as in the definitions at the top, in the same order. The pillar service
// obtains the other three through their GetService functions rather than constructing them.
QV_SERVICE_LOCAL(TServiceRelationElevePilierDeCompetence)
QV_SERVICE_LOCAL(TServiceRelationEleveCompetence)
QV_SERVICE_LOCAL(TServiceRelationEleveElementPilier)
QV_SERVICE_LOCAL(TServiceRelationEleveSousItem)

}  // namespace qv
