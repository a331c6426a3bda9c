/*
 * Maintains the rows that tie teachers to subjects, meta-subjects, levels, poles and AHE entries.
 * Each service takes its table from the base once, at construction, then joins the service list;
 * later calls go through that table's creation or through the checked change and deletion helpers.
 * Array forms repeat the single form for each number, so a rule added to a single form also holds
 * for its array form. Two methods work rows out instead of taking them from the caller: one picks
 * main subjects from forecast needs, the other gives a teacher default levels, and each does its
 * writing inside a transaction.
 */
#include "school/services/people/ServicesRelationsProfesseur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfNiveau.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationProfMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationProfMetaMatiere, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationProfNiveau, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationProfPoleDisciplinaire, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationProfAHE, TServicesBaseTransactionnel)

namespace {

// The array form of a deletion or setter whose partial result records no success.
TRef<IResultat> TableauSansSucces(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable,
                                  TGenreOperationTableau AGenre, const TCardinalDynArray& ANumeros,
                                  TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation) {
  // The closing false is what this wrapper adds to a plain OperationTableau call; array forms that
  // should report in the same way must come through here.
  return OperationTableau(AService, ATable, AGenre, ANumeros, AOption, AOperation, false);
}

// The whole places of the grid a duration covers (its integer part over one place's duration);
// none when the base has no grid or its place lasts 0, bounded to what a total can hold.
Integer PlacesDeDuree(TBaseXi* ABase, const TypeDuree& ADuree) {
  // The grid parameters are reached through TBaseXiDor only. For another kind of base, or a null
  // one, the cast gives null, the place then lasts 0 and the result is 0.
  const auto* Base = dynamic_cast<const TBaseXiDor*>(ABase);
  const TParametresGrille* Grille = Base ? Base->Parametres<TParametresGrille>() : nullptr;
  const Double Place = Grille ? Grille->DureePlace() : 0;
  // Guards the division below. Written as a negation so that a NaN is turned away as well as 0 and
  // negative values.
  if (!(Place > 0)) return 0;
  // Incomplete places are dropped: a duration of 7 on places of 2 gives 3.5, hence 3.
  const Double Places = std::trunc(ADuree.Valeur() / Place);
  // Less than one place, or a negative duration, counts for nothing.
  if (!(Places > 0)) return 0;
  // The bound is tested before the cast because converting a floating value outside the integer's
  // range is undefined behaviour.
  return Places >= std::numeric_limits<Integer>::max() ? std::numeric_limits<Integer>::max() : static_cast<Integer>(Places);
}

}  // namespace

// ---- Teacher-subject links

TServiceRelationProfMatiere::TServiceRelationProfMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationProfMatiere>(ABase)) {
  // FTable is already set by the initialiser list at this point, so whoever finds the service in
  // the list finds it with its table.
  Recenser<IServiceRelationProfMatiere>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationProfMatiere, AListeProxies, ABase);
}

void TServiceRelationProfMatiere::CreerSurModele(const TypeRelationProfMatiere& ARelationProfMatiere, Cardinal& ANumeroCree) {
  // The number is assigned only once the creation has returned; if it throws, the caller's
  // variable keeps its former value.
  ANumeroCree = CreerArticleSurModele(FTable, ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(Cardinal ANumeroProf, Cardinal ANumeroMatiere, Boolean ACreationManuelle,
                                        Cardinal& ANumeroCree) {
  TypeRelationProfMatiere R;
  // Must come before the assignments, which it could otherwise overwrite. It also settles the
  // fields that are not parameters, such as MatierePrincipale.
  FTable->InitialiserContenu(R);
  R.NumeroProf = ANumeroProf;
  R.NumeroMatiere = ANumeroMatiere;
  R.CreationManuelle = ACreationManuelle;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationProfMatiere::ModifierMatierePrincipale(Cardinal ANumeroRelationProfMatiere, Boolean AMatierePrincipale) {
  // Only this field is altered in the record handed to the lambda. Nothing here stops several
  // links of one teacher from being main, which the computation below relies on for ties.
  ModifierArticleVerifie(FTable, ANumeroRelationProfMatiere,
                         [&](TypeRelationProfMatiere& R) { R.MatierePrincipale = AMatierePrincipale; });
}

TRef<IResultat> TServiceRelationProfMatiere::ModifierMatierePrincipaleTableau(const TCardinalDynArray& ATableauRelations,
                                                                              Boolean AMatierePrincipale,
                                                                              TypeOptionOperationTableau AOption) {
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption,
                           [&](Cardinal N) { ModifierMatierePrincipale(N, AMatierePrincipale); });
}

void TServiceRelationProfMatiere::ModifierCreationManuelle(Cardinal ANumeroRelationProfMatiere, Boolean ACreationManuelle) {
  ModifierArticleVerifie(FTable, ANumeroRelationProfMatiere,
                         [&](TypeRelationProfMatiere& R) { R.CreationManuelle = ACreationManuelle; });
}

// Works teacher by teacher in two passes: the first adds up the planned places per link and notes
// the greatest total, the second sorts the links into main and other. Writing starts only after
// both lists are complete, so the teacher's links are not changed while they are being walked
// through.
void TServiceRelationProfMatiere::InitialiserMatierePrincipale() {
  TBaseXi* Base = BaseXi();
  auto* Professeurs = TableDeBase<TXiProfesseur>(Base);
  const auto* Besoins = TableDeBase<TXiProfesseurPrevisionnel>(Base);
  const auto* Scissions = TableDeBase<TXiRelationProfesseurPrevisionnel>(Base);
  // One transaction for all the teachers, so the main subjects are recomputed as a whole; the
  // array calls below run inside it.
  DansTransaction(this, [&] {
    for (const Cardinal Professeur : Professeurs->ListeNumeros()) {
      if (!Professeurs->EstProfesseurUtilisateur(Professeur)) continue;
      // The places each link's subject is planned for; the greatest total.
      std::map<Cardinal, Int64> Totaux;
      // Starts again from 0 for each teacher. Int64 because a single need can already be worth the
      // greatest Integer, and adding a second one would overflow that type.
      Int64 Maximum = 0;
      for (const Cardinal Besoin : Scissions->NumerosDeProfSouhaite(Professeur, true)) {
        TypeProfesseurPrevisionnel B;
        // A need that cannot be read, or whose NumeroAlignementMatiere is 0, is left out before
        // its subject is asked for.
        if (!Besoins->LireArticle(Besoin, B) || !B.NumeroAlignementMatiere) continue;
        // The subject comes first and the teacher second here, the reverse of the level table's
        // ChercherRelation; both are Cardinal, so the compiler would not notice a swap.
        const Cardinal Lien = FTable->ChercherRelation(Besoins->GetMatiere(Besoin), B.NumeroProfSouhaite);
        // A need for a subject the teacher has no link to adds to no total and does not raise the
        // maximum; no link is created for it.
        if (!Lien) continue;
        // The first need met for a link creates its entry at 0. The entry stays even if the need
        // is worth no whole place, which matters in the comparison below.
        Int64& Total = Totaux[Lien];
        Total += PlacesDeDuree(Base, B.Duree);
        Maximum = std::max(Maximum, Total);
      }
      TCardinalDynArray Principaux, Autres;
      for (const Cardinal Lien : FTable->MatieresDuProfesseur(Professeur)) {
        // A link made by hand keeps its flag, whatever it was, although its places have already
        // counted in the maximum. The article is used without a null test because its number has
        // just come from this same table.
        if (FTable->GetArticle(Lien, gaNil)->FContenu.CreationManuelle) continue;
        // With totals 11:6, 12:6 and 13:2, links 11 and 12 become main and 13 does not. A lookup
        // with find keeps a link without needs apart from one whose total is 0: the first is never
        // main, while the second is when the maximum is 0 too. Indexing the map would insert a 0
        // and merge the two cases.
        const auto Total = Totaux.find(Lien);
        (Total != Totaux.end() && Total->second == Maximum ? Principaux : Autres).push_back(Lien);
      }
      // The partial results are not kept, and a list with nothing in it costs no call.
      if (!Principaux.empty()) ModifierMatierePrincipaleTableau(Principaux, true, OOT_ContinuerSiErreur);
      if (!Autres.empty()) ModifierMatierePrincipaleTableau(Autres, false, OOT_ContinuerSiErreur);
    }
  });
}

void TServiceRelationProfMatiere::Supprimer(Cardinal ANumeroRelationProfMatiere) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfMatiere);
}

TRef<IResultat> TServiceRelationProfMatiere::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                              TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so the checked deletion applies to array calls too.
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                           [&](Cardinal N) { Supprimer(N); });
}

// ---- Teacher meta-subject/level links

TServiceRelationProfMetaMatiere::TServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListeProxies,
                                                                 TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationProfMetaMatiere>(ABase)) {
  Recenser<IServiceRelationProfMetaMatiere>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationProfMetaMatiere, AListeProxies, ABase);
}

void TServiceRelationProfMetaMatiere::CreerSurModele(const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                            Cardinal& ANumeroCree) {
  // Unlike the other Creer methods here, this one checks its references itself. The checks and the
  // creation share a transaction, and the checks come first so that a refused reference stops the
  // call before any row is made.
  DansTransaction(this, [&] {
    VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
    VerifierReference<TXiMetaMatiere>(BaseXi(), ANumeroMetaMatiere, false);
    VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau, false);
    TypeRelationProfMetaMatiere R;
    FTable->InitialiserContenu(R);
    R.NumeroProfesseur = ANumeroProfesseur;
    R.NumeroMetaMatiere = ANumeroMetaMatiere;
    R.NumeroNiveau = ANumeroNiveau;
    // Written through the captured reference, so the caller gets the number although the creation
    // happens inside the lambda.
    ANumeroCree = FTable->Creer(R);
  });
}

void TServiceRelationProfMetaMatiere::Modifier(Cardinal ANumeroRelationProfMetaMatiere,
                                               const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
  ModifierArticleVerifie(FTable, ANumeroRelationProfMetaMatiere, [&](TypeRelationProfMetaMatiere& R) {
    // Saved because the next line overwrites the whole record. A link with ident 12 given a model
    // with ident 40 takes over the model's other fields and remains 12.
    const Cardinal Ident = R.Ident;
    R = ARelationProfMetaMatiere;
    R.Ident = Ident;
  });
}

void TServiceRelationProfMetaMatiere::Supprimer(Cardinal ANumeroRelationProfMetaMatiere) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfMetaMatiere);
}

TRef<IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(const TCardinalDynArray& ATableauRelationsProfMetaMatiere,
                                                                  TypeOptionOperationTableau AOption) {
  // Goes through SupprimerTableauArticles, where the array deletions of the other four services
  // use TableauSansSucces; do not assume that the partial results are alike.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsProfMetaMatiere, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Teacher-level links

TServiceRelationProfNiveau::TServiceRelationProfNiveau(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationProfNiveau>(ABase)) {
  Recenser<IServiceRelationProfNiveau>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationProfNiveau, AListeProxies, ABase);
}

void TServiceRelationProfNiveau::CreerSurModele(const TypeRelationProfNiveau& ARelationProfNiveau, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(Cardinal ANumeroProf, Cardinal ANumeroNiveau, Integer AOrdre,
                                       Boolean ACreationManuelle, Cardinal& ANumeroCree) {
  TypeRelationProfNiveau R;
  // NombreMaxClasses is not a parameter, so a new link keeps the value set here until
  // ModifierNombreMaxClasses is called.
  FTable->InitialiserContenu(R);
  R.NumeroProf = ANumeroProf;
  R.NumeroNiveau = ANumeroNiveau;
  R.Ordre = AOrdre;
  R.CreationManuelle = ACreationManuelle;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationProfNiveau::ModifierNombreMaxClasses(Cardinal ANumeroRelationProfNiveau, Integer ANombreMaxClasses) {
  // The number is stored as given: no bound is tested in this method, not even for a negative
  // value.
  ModifierArticleVerifie(FTable, ANumeroRelationProfNiveau,
                         [&](TypeRelationProfNiveau& R) { R.NombreMaxClasses = ANombreMaxClasses; });
}

void TServiceRelationProfNiveau::ModifierOrdre(Cardinal ANumeroRelationProfNiveau, Integer AOrdre) {
  // Moves this link alone. The teacher's other links are not shifted, and two may share an order,
  // as the default links below all do.
  ModifierArticleVerifie(FTable, ANumeroRelationProfNiveau, [&](TypeRelationProfNiveau& R) { R.Ordre = AOrdre; });
}

void TServiceRelationProfNiveau::ModifierCreationManuelle(Cardinal ANumeroRelationProfNiveau, Boolean ACreationManuelle) {
  ModifierArticleVerifie(FTable, ANumeroRelationProfNiveau,
                         [&](TypeRelationProfNiveau& R) { R.CreationManuelle = ACreationManuelle; });
}

TRef<IResultat> TServiceRelationProfNiveau::ModifierCreationManuelleTableau(const TCardinalDynArray& ATableauRelations,
                                                                            Boolean ACreationManuelle,
                                                                            TypeOptionOperationTableau AOption) {
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption,
                           [&](Cardinal N) { ModifierCreationManuelle(N, ACreationManuelle); });
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(Cardinal ANumeroProfesseur) {
  auto* Professeurs = TableDeBase<TXiProfesseur>(BaseXi());
  // Checked before the transaction opens, so an unknown teacher is refused even though built-in
  // teachers are later passed over in silence.
  TXi_::VerifierArticle(Professeurs, ANumeroProfesseur, false);
  const auto* Niveaux = TableDeBase<TXiNiveau>(BaseXi());
  DansTransaction(this, [&] {
    // Leaves the lambda only: the transaction ends normally with nothing created.
    if (!Professeurs->EstProfesseurUtilisateur(ANumeroProfesseur)) return;
    TCardinalDynArray Numeros = Niveaux->ListeNumeros();
    // Sorting makes the links appear in ascending level number, whatever order the table lists its
    // levels in.
    std::sort(Numeros.begin(), Numeros.end());
    for (const Cardinal Niveau : Numeros) {
      const TypeOrigineCreationNiveau Origine = Niveaux->GetArticle(Niveau, gaNil)->FContenu.OrigineCreation;
      // The range test relies on the declaration order of the origins: one inserted between these
      // two bounds would be taken in as well. The search for an existing link lets the method be
      // called again without making duplicates: with eligible levels 3, 5 and 8 and a link to 5,
      // only 3 and 8 are created, and a second call creates nothing.
      if (Origine < OCN_Pre_6EME || Origine > OCN_Pre_TERMINALE || FTable->ChercherRelation(ANumeroProfesseur, Niveau))
        continue;
      Cardinal N = 0;
      // The signature demands a variable for the new number, which is not used. A creation that
      // throws is not caught here, so it ends the loop instead of moving on to the next level.
      Creer(ANumeroProfesseur, Niveau, 2, false, N);
    }
  });
}

void TServiceRelationProfNiveau::Supprimer(Cardinal ANumeroRelationProfNiveau) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfNiveau);
}

TRef<IResultat> TServiceRelationProfNiveau::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                             TypeOptionOperationTableau AOption) {
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                           [&](Cardinal N) { Supprimer(N); });
}

// ---- Teacher-pole links

TServiceRelationProfPoleDisciplinaire::TServiceRelationProfPoleDisciplinaire(TListeProxiesServicesInvocables* AListeProxies,
                                                                             TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationProfPoleDisciplinaire>(ABase)) {
  Recenser<IServiceRelationProfPoleDisciplinaire>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationProfPoleDisciplinaire, AListeProxies, ABase);
}

// The caller supplies only the two ends of the link, and the service offers no setter: moving a
// teacher to another pole takes a deletion and a creation.
void TServiceRelationProfPoleDisciplinaire::Creer(Cardinal ANumeroProf, Cardinal ANumeroPole, Cardinal& ANumeroCree) {
  TypeRelationProfPoleDisciplinaire R;
  FTable->InitialiserContenu(R);
  R.NumeroProf = ANumeroProf;
  R.NumeroPole = ANumeroPole;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationProfPoleDisciplinaire::Supprimer(Cardinal ANumeroRelationProfPoleDisciplinaire) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfPoleDisciplinaire);
}

TRef<IResultat> TServiceRelationProfPoleDisciplinaire::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                        TypeOptionOperationTableau AOption) {
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                           [&](Cardinal N) { Supprimer(N); });
}

// ---- Teacher - AHE entry links

TServiceRelationProfAHE::TServiceRelationProfAHE(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationProfAHE>(ABase)) {
  Recenser<IServiceRelationProfAHE>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationProfAHE, AListeProxies, ABase);
}

void TServiceRelationProfAHE::CreerSurModele(const TypeRelationProfAHE& ARelationProfAHE, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroAHE, const TypeDuree& ADureeAHE,
                                    Cardinal& ANumeroCree) {
  TypeRelationProfAHE R;
  FTable->InitialiserContenu(R);
  R.NumeroProfesseur = ANumeroProfesseur;
  R.NumeroAHE = ANumeroAHE;
  // Kept as a duration, not converted to places of the grid as the forecast needs are, so a change
  // of grid does not alter it.
  R.DureeAHE = ADureeAHE;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationProfAHE::ModifierDuree(Cardinal ANumeroRelationProfAHE, const TypeDuree& ADureeAHE) {
  // Replaces the duration and does not add to it: a link at 2 given 3 ends at 3.
  ModifierArticleVerifie(FTable, ANumeroRelationProfAHE, [&](TypeRelationProfAHE& R) { R.DureeAHE = ADureeAHE; });
}

void TServiceRelationProfAHE::Supprimer(Cardinal ANumeroRelationProfAHE) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfAHE);
}

TRef<IResultat> TServiceRelationProfAHE::SupprimerTableau(const TCardinalDynArray& ATableauRelationsProfAHE,
                                                          TypeOptionOperationTableau AOption) {
  // Only links are deleted; the teacher and the AHE entry they join are not touched by this call.
  return TableauSansSucces(this, FTable, TGenreOperationTableau::Suppression, ATableauRelationsProfAHE, AOption,
                           [&](Cardinal N) { Supprimer(N); });
}

// The list covers the five services defined above; a service added to this code needs its own line
// here as well as its QV_DEFINIR_CLASSE.
QV_SERVICE_LOCAL(TServiceRelationProfAHE)
QV_SERVICE_LOCAL(TServiceRelationProfMatiere)
QV_SERVICE_LOCAL(TServiceRelationProfMetaMatiere)
QV_SERVICE_LOCAL(TServiceRelationProfNiveau)
QV_SERVICE_LOCAL(TServiceRelationProfPoleDisciplinaire)

}  // namespace qv
