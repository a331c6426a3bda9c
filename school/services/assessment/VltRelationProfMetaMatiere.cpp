/*
 * Keeps, for each link of a teacher, a meta-subject and a level, running sums of test averages,
 * deviations and coefficients. Tables are read directly, while every change of a link goes through
 * its service. Two recomputations share the same pattern of emptying the sums and then adding the
 * tests back: one follows a subject's change of meta-subject and adds the values as they stand,
 * the other covers a teacher and multiplies them by the coefficient. Much of the data passes
 * through the tables' current articles instead of parameters, so a link, service or test must be
 * made current before the helpers that read it run.
 */
#include "school/services/assessment/VltRelationProfMetaMatiere.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServiceRelationProfMetaMatiere.interface.h"
#include "school/services/teaching/ServiceMatiere.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

Cardinal TRelationProfMetaMatiere::GetNumeroRelation(Integer A_IBase, Cardinal ANumeroMetaMatiere,
                                                     Cardinal ANumeroNiveau, Cardinal ANumeroProfesseur) {
  const TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>(A_IBase);
  return T ? T->GetNumeroRelation(ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur) : 0;
}

Cardinal TRelationProfMetaMatiere::GetNumeroRelation(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                                     Cardinal ANumeroProfesseur) {
  // -1 selects the current base.
  return GetNumeroRelation(-1, ANumeroMetaMatiere, ANumeroNiveau, ANumeroProfesseur);
}

bool CreerRelationProfMetaMatiereEtAcceder(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                           Cardinal ANumeroNiveau) {
  return CreerEtAcceder<TXiRelationProfMetaMatiere, IServiceRelationProfMetaMatiere>(
      [&](IServiceRelationProfMetaMatiere& S, Cardinal& N) {
        S.Creer(ANumeroProfesseur, ANumeroMetaMatiere, ANumeroNiveau, N);
      });
}

// The record is handed over whole, which is why ModifierSommes reads the article first and changes
// the sums in that copy.
bool ModifierArticleRelationProfMetaMatiere(Cardinal ANumeroRelation, const TypeRelationProfMetaMatiere& ARelation) {
  return AppelServiceVlt<IServiceRelationProfMetaMatiere>(
      [&](IServiceRelationProfMetaMatiere& S) { S.Modifier(ANumeroRelation, ARelation); });
}

bool SupprimerRelationProfMetaMatiere(Cardinal ANumeroRelation) {
  return AppelServiceVlt<IServiceRelationProfMetaMatiere>(
      [&](IServiceRelationProfMetaMatiere& S) { S.Supprimer(ANumeroRelation); });
}

namespace {

// Null without a current base or its queries; callers test it before use.
const TRequetesServiceNotation* NotationDesRelations() {
  TBaseXiDor* B = BaseXiDorHelpers();
  return B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
}

// The test's own services' tests, each once: no sub-services, no teacher, no attached service.
TCardinalDynArray DevoirsDuServiceSeul(Cardinal AService) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesDevoir* R = B ? B->Requetes<TRequetesDevoir>() : nullptr;
  const TXiService* S = TableCourante<TXiService>();
  return R && S && S->ArticleExiste(AService) ? R->GetListeDevoirsDeService(AService, {}) : TCardinalDynArray{};
}

// The sums of the link read, changed and written back through its service.
template <class F>
bool ModifierSommes(Cardinal ARelation, F&& AChangement) {
  // Nothing is written when the link cannot be read. AChangement works on a local copy, so the
  // table changes only through the service call.
  const TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  TypeRelationProfMetaMatiere R;
  if (!T || !T->LireArticle(ARelation, R)) return false;
  AChangement(R);
  return ModifierArticleRelationProfMetaMatiere(ARelation, R);
}

// The teacher, meta-subject and level stay as they are, so an emptied link can still be found by
// those three numbers.
void ViderSommes(TypeRelationProfMetaMatiere& R) { R.Moyennes = R.EcartsSup = R.EcartsInf = R.Coefficients = 0; }

}  // namespace

bool AccederARelationProfMetaMatiereDuDevoirCourant(bool ACreer) {
  const TRequetesServiceNotation* R = NotationDesRelations();
  TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  const TXiService* Services = TableCourante<TXiService>();
  const Cardinal Devoir = NumeroCourant<TXiDevoir>();
  if (!R || !T || !Services || Devoir == 0) return false;
  Cardinal Service = 0;
  // The query also hands back, through Service, the test's service, from which a missing link is
  // created below.
  const Cardinal Relation = R->GetRelationProfMetaMatiereDeDevoir(Devoir, Service);
  // A link that is found but cannot be made current is handled like a missing one.
  if (Relation != 0 && T->Courant().Acceder(Relation)) return true;
  if (!ACreer || !Services->ArticleExiste(Service)) return false;
  return CreerRelationProfMetaMatiereEtAcceder(Services->GetNumeroProfesseur(Service),
                                               Services->GetNumeroMetaMatiere(Service),
                                               R->GetNumeroNiveauDeService(Service));
}

Cardinal NumeroRelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir) {
  TXiDevoir* D = TableCourante<TXiDevoir>();
  TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  if (!D || !T || !D->ArticleExiste(ANumeroDevoir)) return 0;
  // Both cursors are saved because the work below needs the test current and moves the links'
  // cursor. The link's number is read inside, before the cursors go back.
  return AvecCurseurSauve(*D, [&] {
    return AvecCurseurSauve(*T, [&] {
      return D->Courant().Acceder(ANumeroDevoir) && AccederARelationProfMetaMatiereDuDevoirCourant(true)
                 ? T->Courant().NumeroArticleCourant()
                 : Cardinal(0);
    });
  });
}

void ReporterChangementMetaMatiere(Cardinal ANumeroService, Cardinal AAncienneMetaMatiere,
                                   Cardinal ANouvelleMetaMatiere, TypeEnsembleCardinal& AEnsemble) {
  const TRequetesServiceNotation* R = NotationDesRelations();
  const TXiService* Services = TableCourante<TXiService>();
  TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  TypeService S;
  if (!R || !Services || !T || !Services->LireArticle(ANumeroService, S)) return;
  const Cardinal Niveau = R->GetNumeroNiveauDeService(ANumeroService);
  // Without a level no link can be identified, so neither the former nor the new one is touched.
  if (Niveau == 0) return;
  // The former link is emptied, not deleted: other services may still justify it, and the caller
  // decides that once it has counted them.
  if (const Cardinal Ancienne = T->GetNumeroRelation(AAncienneMetaMatiere, Niveau, S.NumeroProfesseur)) {
    ModifierSommes(Ancienne, ViderSommes);
    AEnsemble.Ajouter(Ancienne);
  }
  if (const Cardinal Nouvelle = T->GetNumeroRelation(ANouvelleMetaMatiere, Niveau, S.NumeroProfesseur)) {
    ModifierSommes(Nouvelle, ViderSommes);
    AEnsemble.Ajouter(Nouvelle);
  } else {
    // Creating the link moves the table's cursor, so its number is taken from the current article
    // before the cursor is restored.
    AvecCurseurSauve(*T, [&] {
      if (CreerRelationProfMetaMatiereEtAcceder(S.NumeroProfesseur, ANouvelleMetaMatiere, Niveau))
        AEnsemble.Ajouter(T->Courant().NumeroArticleCourant());
    });
  }
}

namespace {

// The current test's average, deviations and coefficient added as they stand to the current
// link; a test whose average is no mark adds nothing. False: every test is visited.
bool AjouterStatistiquesDuDevoirCourant(void*) {
  const TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  const TXiDevoir* D = TableCourante<TXiDevoir>();
  const Cardinal Relation = T ? T->Courant().NumeroArticleCourant() : 0;
  if (!D || Relation == 0 || D->Courant().NumeroArticleCourant() == 0) return false;
  // The test is copied before the link is written, so the sums are built from one fixed set of
  // values.
  const TypeDevoir Devoir = D->Courant().Contenu;
  if (!EstValeurNote(Devoir.Moyenne)) return false;
  ModifierSommes(Relation, [&](TypeRelationProfMetaMatiere& R) {
    R.Moyennes = AdditionnerNotes(R.Moyennes, Devoir.Moyenne);
    R.EcartsSup = AdditionnerNotes(R.EcartsSup, Devoir.EcartSup);
    R.EcartsInf = AdditionnerNotes(R.EcartsInf, Devoir.EcartInf);
    R.Coefficients = AdditionnerNotes(R.Coefficients, Devoir.Coefficient);
  });
  return false;
}

// The tests of the current service alone added to the current link; ACompteur counts the
// services.
bool AjouterStatistiquesDesDevoirsDuService(void* AData) {
  TXiDevoir* D = TableCourante<TXiDevoir>();
  // The walk makes each test current in turn, which is how the function called without arguments
  // knows what to add.
  if (D) ParcourirNumerosCourants(D, DevoirsDuServiceSeul(NumeroCourant<TXiService>()),
                                  [] { return AjouterStatistiquesDuDevoirCourant(nullptr); });
  // Counted even when the service has no test: a link is justified by its services, so it then
  // stays with empty sums.
  ++*static_cast<Integer*>(AData);
  return false;
}

}  // namespace

void RecalculerRelationsProfMetaMatiere(Cardinal ANumeroMatiere, Cardinal AAncienneMetaMatiere,
                                        Cardinal ANouvelleMetaMatiere) {
  const TXiService* Services = TableCourante<TXiService>();
  TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  if (!Services || !T) return;
  TypeEnsembleCardinal Relations;
  // All links are emptied before any test is added. Were both done service by service, two
  // services sharing a teacher and a level would share a link, and the second would wipe what the
  // first had added.
  for (const Cardinal S : Services->GetListeServicesDeMatiere(ANumeroMatiere))
    ReporterChangementMetaMatiere(S, AAncienneMetaMatiere, ANouvelleMetaMatiere, Relations);
  AvecCurseurSauve(*T, [&] {
    for (const Cardinal R : Relations.GetTableau()) {
      // The link must be current before the walk, since both the choice of services and the
      // additions rely on it.
      if (!T->ArticleExiste(R) || !T->Courant().Acceder(R)) continue;
      Integer Compteur = 0;
      ParcourirServicesDeLaRelationProfMetaMatiereCourante(AjouterStatistiquesDesDevoirsDuService, &Compteur);
      // Example: a teacher's only service at a level moves from meta-subject 3 to 5. The link with
      // 3 counts 0 services and is deleted; the link with 5 counts 1 and stays.
      if (Compteur == 0) SupprimerRelationProfMetaMatiere(R);
    }
  });
}

void CumulerStatistiquesDuDevoir(Cardinal ANumeroDevoir) {
  const TXiDevoir* D = TableCourante<TXiDevoir>();
  // The link is obtained, and made when missing, before the average is checked, so a test without
  // a mark can still cause a link to be created.
  const Cardinal Relation = NumeroRelationProfMetaMatiereDuDevoir(ANumeroDevoir);
  TypeDevoir Devoir;
  if (!D || Relation == 0 || !D->LireArticle(ANumeroDevoir, Devoir) || !EstValeurNote(Devoir.Moyenne)) return;
  ModifierSommes(Relation, [&](TypeRelationProfMetaMatiere& R) {
    // Example: an average of 12 with coefficient 2 adds 24 to Moyennes and 2 to Coefficients; a
    // second test of 9 with coefficient 1 brings them to 33 and 3, a weighted average of 11.
    R.Moyennes = AdditionnerNotes(R.Moyennes, MultiplierNotes(Devoir.Moyenne, Devoir.Coefficient));
    R.EcartsSup = AdditionnerNotes(R.EcartsSup, MultiplierNotes(Devoir.EcartSup, Devoir.Coefficient));
    R.EcartsInf = AdditionnerNotes(R.EcartsInf, MultiplierNotes(Devoir.EcartInf, Devoir.Coefficient));
    R.Coefficients = AdditionnerNotes(R.Coefficients, Devoir.Coefficient);
  });
}

void RecalculerStatistiquesDuProfesseur(Cardinal ANumeroProfesseur) {
  const TXiRelationProfMetaMatiere* T = TableCourante<TXiRelationProfMetaMatiere>();
  if (!T || ANumeroProfesseur == 0) return;
  // A recomputation starts from empty sums.
  for (const Cardinal R : T->NumerosRelationsDeProfesseur(ANumeroProfesseur)) ModifierSommes(R, ViderSommes);
  // The callback captures nothing and gets no data: it finds its service through the current
  // article. Answering false lets the walk go on to the next service.
  ParcourirServicesDuProfesseur(
      ANumeroProfesseur,
      [](void*) {
        for (const Cardinal Devoir : DevoirsDuServiceSeul(NumeroCourant<TXiService>())) CumulerStatistiquesDuDevoir(Devoir);
        return false;
      },
      nullptr);
}

void InstallerRecalculRelationsProfMetaMatiere() {
  // The function is registered by its address, so this must run before a change of meta-subject
  // can trigger the recomputation.
  DefinirRecalculRelationsProfMetaMatiere(&RecalculerRelationsProfMetaMatiere);
}

}  // namespace qv
