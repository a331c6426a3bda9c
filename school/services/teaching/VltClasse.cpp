/*
 * Answers questions about the classes of a school base and passes changes on to the class service.
 * Lookups fetch the class table afresh through TableClasses and give an empty answer when it is
 * missing, except those built on LireClasse, which raise. Writes go through AppelServiceVlt, and
 * the functions for the current class add the number under the table's cursor to the same
 * wrappers. That cursor is shared state: code that must visit several classes wraps its moves in
 * AvecCurseurSauve. The steps run after a load reuse these public wrappers, with a bit mask
 * choosing which of them apply.
 */
#include "school/services/teaching/VltClasse.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltEleve.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

// Services are read before courses, so a teacher known from both keeps the position the services
// gave him. A missing table only drops its own half of the team.
TCardinalDynArray EquipePedagogiqueDeRessource(TypeGenreRessource AGenre, Cardinal ANumero,
                                               const TCardinalDynArray& AServices) {
  TCardinalDynArray R;
  // Tested before the services, so resource 0 gives an empty team even when AServices is not
  // empty.
  if (ANumero == 0) return R;
  // Drops number 0 and repeats by a linear search, which keeps the order of first appearance:
  // services giving 7, 4 and courses giving 4, 9 end as 7, 4, 9.
  const auto Ajouter = [&R](Cardinal AProfesseur) {
    if (AProfesseur != 0 && std::find(R.begin(), R.end(), AProfesseur) == R.end()) R.push_back(AProfesseur);
  };
  if (TXiService* Services = TableCourante<TXiService>())
    for (Cardinal S : AServices)
      for (Cardinal P : Services->ProfesseursDuService(S, true)) Ajouter(P);
  if (TXiRelationCoursRessource* Relations = TableCourante<TXiRelationCoursRessource>())
    for (Cardinal Cours : Relations->CoursDeRessource(ANumero, AGenre))
      for (Cardinal P : Relations->ProfesseursDeCours(Cours)) Ajouter(P);
  return R;
}

TCardinalDynArray TClasseVlt::GetTableauEquipePedagogiqueDeClasse(Cardinal ANumeroClasse, bool AAvecServicesParties) {
  TXiService* Services = TableCourante<TXiService>();
  // The service table is asked only for a real class. Without that table the team still comes from
  // the class's courses.
  return EquipePedagogiqueDeRessource(
      Classe, ANumeroClasse,
      Services && ANumeroClasse != 0 ? Services->GetListeServicesDeClasse(ANumeroClasse, AAvecServicesParties)
                                     : TCardinalDynArray{});
}

TDateTime TClasseVlt::GetDateConseilDeClasse(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) {
  TXiPeriodeNotation* Periodes = TableCourante<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse* Relations = TableCourante<TXiRelationPeriodeNotationClasse>();
  TypePeriodeNotation Periode{};
  // The order of the tests matters: LireArticle fills Periode, and only then can its origin be
  // judged.
  if (!Periodes || !Relations || !Periodes->LireArticle(ANumeroPeriodeNotation, Periode) ||
      !EstOriginePeriodeOfficielle(Periode.OrigineCreation))
    return 0;
  const Cardinal Relation = Relations->GetNumeroRelation(ANumero, ANumeroPeriodeNotation);
  // Relation 0 means the class is not linked to the period, so no record is read for it.
  const TDateTime Date = Relation == 0 ? 0 : Relations->Lire(Relation).DateConseilSaisie;
  return Date < 0 ? 0 : Date;
}

namespace {

TXiClasse* TableClasses(Integer ABase = -1) { return TableCourante<TXiClasse>(ABase); }

// A missing table raises the same exception type as an unknown class, so callers have a single
// failure to handle.
TypeClasse LireClasse(Cardinal ANumero) {
  TXiClasse* T = TableClasses();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero);
}

Cardinal ClasseCourante() { return NumeroCourant<TXiClasse>(); }

// Judges by the origin of the class's level, not by its name. A class without a level, or a base
// without a levels table, counts as not being of that level.
bool EstClasseDe3eme(TBaseXiDor& ABase, const TypeClasse& AClasse) {
  TXiNiveau* Niveaux = ABase.ChercherTable<TXiNiveau>();
  return Niveaux && AClasse.NumeroNiveau != 0 && Niveaux->OrigineDeNiveau(AClasse.NumeroNiveau) == OCN_Pre_3EME;
}

// The visible classes with a name in the visibility index's order (extracted ones only with
// AExtraitesSeulement): the walk stops at the first that is no longer visible (or extracted).
TCardinalDynArray VisiblesParNom(bool AExtraitesSeulement) {
  TCardinalDynArray R;
  TXiClasse* T = TableClasses();
  if (!T) return R;
  // Here the whole name list is filtered, so a hidden class is skipped and the walk goes on.
  if (!AExtraitesSeulement) {
    for (Cardinal N : T->NumerosClassesParNom()) {
      const TypeClasse& K = T->Lire(N);
      if (K.Visible && !K.Nom.empty() && N != T->NumeroClasseVide()) R.push_back(N);
    }
    return R;
  }
  // This branch relies on the index keeping the visible extracted classes together at its head.
  // The break below would lose classes if the index order changed.
  TypeParcoursXi P;
  T->InitialiserParcoursIndex(T->FIndexVisiblesExtraites, P);
  while (T->Suivant(P)) {
    const TypeClasse& K = T->ArticleParcours(P)->FContenu;
    if (!K.Visible || !K.EstExtrait) break;
    // A nameless class or the empty class is passed over without ending the walk, since others
    // that qualify may follow.
    if (!K.Nom.empty() && P.FNumero != T->NumeroClasseVide()) R.push_back(P.FNumero);
  }
  return R;
}

}  // namespace

// --- TClasseVlt

Cardinal TClasseVlt::GetArticleNumero(Integer A_IBase, const String& ANom) {
  TXiClasse* T = TableClasses(A_IBase);
  return T ? T->ChercherParNom(Trim(ANom), true) : 0;
}

TypeGenreNotation TClasseVlt::LaClasseEstDeGenreNotation(Cardinal ANumeroClasse) { return LireClasse(ANumeroClasse).GenreNotation; }

// Filters out the built-in empty class, which GetListeArticlesNonHistoriques leaves in whatever
// the table lists.
TCardinalDynArray TClasseVlt::GetListeClasses() {
  TCardinalDynArray R;
  TXiClasse* T = TableClasses();
  if (!T) return R;
  for (Cardinal N : T->ListeNumeros())
    if (N != T->NumeroClasseVide()) R.push_back(N);
  return R;
}

Cardinal TClasseVlt::GetNbrClasses() {
  TXiClasse* T = TableClasses();
  return T ? T->NombreClassesUtilisateur() : 0;
}

TCardinalDynArray TClasseVlt::GetListeArticlesNonHistoriques() {
  TXiClasse* T = TableClasses();
  return T ? T->ListeNumeros() : TCardinalDynArray{};
}

TCardinalDynArray TClasseVlt::GetListeArticleVisibleDeLAnneeScolaireSelonNomASC() { return VisiblesParNom(false); }
TCardinalDynArray TClasseVlt::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC() { return VisiblesParNom(true); }

String TClasseVlt::StrNom(Cardinal ANumero) {
  TXiClasse* T = TableClasses();
  TypeClasse K;
  // K is read only after LireArticle has succeeded; otherwise the answer is an empty string.
  return T && T->LireArticle(ANumero, K) ? K.Nom : String();
}

String TClasseVlt::StrGenreNotation(Cardinal ANumero) { return LibelleGenreNotation(LireClasse(ANumero).GenreNotation); }

// Each teacher is turned into text only when his number is not 0, and the separator appears only
// when both texts are filled. A class with just a second teacher therefore shows his name alone,
// with no leading comma.
String TClasseVlt::StrProfesseursPrincipal(Cardinal ANumero) {
  TXiClasse* T = TableClasses();
  TypeClasse K;
  if (!T || !T->LireArticle(ANumero, K)) return {};
  const String Premier = K.NumeroProfPrincipal ? TProfesseur::StrProfesseur(K.NumeroProfPrincipal, true, true) : String();
  const String Second = K.NumeroProfPrincipal2 ? TProfesseur::StrProfesseur(K.NumeroProfPrincipal2, true, true) : String();
  if (Second.empty()) return Premier;
  return Premier.empty() ? Second : Premier + u", " + Second;
}

// Stops at the first match in the order of the table's number list, so later classes of the same
// stream are never looked at.
Cardinal TClasseVlt::GetPremiereClasseDeFiliereNumero(Cardinal ANumero) {
  TXiClasse* T = TableClasses();
  if (!T) return 0;
  for (Cardinal N : T->ListeNumeros())
    if (T->Lire(N).NumeroFiliere == ANumero) return N;
  return 0;
}

// --- Wrappers

Cardinal CreerClasse(const String& ANom) {
  Cardinal N = 0;
  // The service writes the new number into N by reference. When the call fails, 0 is returned
  // whatever N holds by then.
  return AppelServiceVlt<IServiceClasse>([&](IServiceClasse& S) { S.Creer(ANom, false, N); }) ? N : 0;
}

// Leaves the table's cursor on the new class, without saving the old position. False can also mean
// that the class was created but could not be made current.
bool CreerClasseCourante(const String& ANom) {
  const Cardinal N = CreerClasse(ANom);
  TXiClasse* T = TableClasses();
  return N != 0 && T && T->Courant().Acceder(N);
}

bool ModifierNiveauClasse(Cardinal AClasse, Cardinal ANiveau, bool AAvecRepercutionSurGroupe) {
  return AppelServiceVlt<IServiceClasse>(
      [&](IServiceClasse& S) { S.ModifierNiveau(AClasse, ANiveau, AAvecRepercutionSurGroupe); });
}

// Builds one wrapper per single-value setter: Nom is the function declared in the header,
// Operation the service method it calls, and Type the type of the value passed. The macro is
// undefined right after its uses so that it does not spread further.
#define QV_ENVELOPPE_CLASSE_(Nom, Operation, Type)                                                        \
  bool Nom(Cardinal AClasse, Type AValeur) {                                                              \
    return AppelServiceVlt<IServiceClasse>([&](IServiceClasse& S) { S.Operation(AClasse, AValeur); }); \
  }
QV_ENVELOPPE_CLASSE_(ModifierProfPrincipalClasse, ModifierProfPrincipal, Cardinal)
QV_ENVELOPPE_CLASSE_(ModifierProfPrincipal2Classe, ModifierProfPrincipal2, Cardinal)
QV_ENVELOPPE_CLASSE_(ModifierGenreNotationClasse, ModifierGenreNotation, TypeGenreNotation)
QV_ENVELOPPE_CLASSE_(ModifierMaquetteReleveClasse, ModifierMaquetteReleve, Cardinal)
QV_ENVELOPPE_CLASSE_(ModifierDatePublierBrevetClasse, ModifierDatePublierBrevet, TDateTime)
#undef QV_ENVELOPPE_CLASSE_

bool SupprimerClasse(Cardinal AClasse) {
  return AppelServiceVlt<IServiceClasse>([&](IServiceClasse& S) { S.Supprimer(AClasse); });
}

// The ...Courante forms read the cursor at the moment of the call, so the caller must have placed
// it on the intended class first.
bool ModifierNiveauClasseCourante(Cardinal ANiveau, bool AAvecRepercutionSurGroupe) {
  return ModifierNiveauClasse(ClasseCourante(), ANiveau, AAvecRepercutionSurGroupe);
}
bool ModifierProfPrincipalClasseCourante(Cardinal AProfesseur) {
  return ModifierProfPrincipalClasse(ClasseCourante(), AProfesseur);
}
bool ModifierProfPrincipal2ClasseCourante(Cardinal AProfesseur) {
  return ModifierProfPrincipal2Classe(ClasseCourante(), AProfesseur);
}

// --- Other functions

Cardinal GetClasseParIdent(Cardinal AIdent) { return NumeroDeIdentCourant<TXiClasse>(AIdent); }

bool ExisteClasse(Cardinal AIdent) { return ExisteEtAcceder<TXiClasse>(AIdent); }

bool ParcourirClasses(const TRappelClasse& ARappel, void* AData) {
  return ParcourirTableCourante<TXiClasse>(ARappel, AData);
}

namespace {

// The classes whose first, then (unless stopped) second principal teacher is AProf, each walk in
// its index's order; with ASeulement3eme each walk ends at its first class not of level 3e.
bool ParcourirClassesDeProfPrincipal(Cardinal AProf, bool ASeulement3eme, const TRappelClasse& ARappel, void* AData) {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiClasse* T = TableClasses();
  // Number 0 stands for "no principal teacher"; without this test the walk would look up the
  // classes that have none.
  if (!B || !T || AProf == 0) return false;
  return AvecCurseurSauve(*T, [&] {
    // Each index is paired with the member it is keyed on, so one loop body serves both walks. A
    // class that has AProf in both fields is visited twice.
    for (auto [Index, Champ] : {std::pair{T->FIndexProfPrincipal, &TypeClasse::NumeroProfPrincipal},
                                std::pair{T->FIndexProfPrincipal2, &TypeClasse::NumeroProfPrincipal2}}) {
      TypeClasse LCle{};
      LCle.*Champ = AProf;
      // The numbers are collected before any callback runs, so a callback that changes a principal
      // teacher cannot disturb the index walk it came from.
      TCardinalDynArray Numeros;
      TypeParcoursXi P;
      T->InitialiserParcoursSurCle(Index, LCle, 1, P);
      while (T->Suivant(P)) {
        const TypeClasse& K = T->ArticleParcours(P)->FContenu;
        // The key test ends the walk once the index leaves AProf's entries. With ASeulement3eme
        // the level test ends it too: for classes of level 3e, 5e, 3e in index order, only the
        // first is kept.
        if (K.*Champ != AProf || (ASeulement3eme && !EstClasseDe3eme(*B, K))) break;
        Numeros.push_back(P.FNumero);
      }
      // A true answer from the callback also cancels the walk over the second principal teacher.
      if (VisiterArticles(*T, Numeros, ARappel, AData)) return true;
    }
    return false;
  });
}

}  // namespace

bool ParcourirClassesDuProfesseurPrincipalCourant(const TRappelClasse& ARappel, void* AData) {
  return ParcourirClassesDeProfPrincipal(NumeroCourant<TXiProfesseur>(), true, ARappel, AData);
}

bool ParcourirClassesDuProfPrincipal(Cardinal AProf, const TRappelClasse& ARappel, void* AData) {
  return ParcourirClassesDeProfPrincipal(AProf, false, ARappel, AData);
}

bool ParcourirClassesDuProfPrincipalCourant(const TRappelClasse& ARappel, void* AData) {
  return ParcourirClassesDuProfPrincipal(NumeroCourant<TXiProfesseur>(), ARappel, AData);
}

Integer GetNombreClassesVisiblesExtraites() { return static_cast<Integer>(VisiblesParNom(true).size()); }

// The setters' answers are dropped, so a refused change is not reported to the caller.
void ModifierProfsPrincipauxClasseCourante(Cardinal AProf1, Cardinal AProf2) {
  TXiClasse* T = TableClasses();
  const Cardinal N = ClasseCourante();
  if (!T || N == 0) return;
  // Keeps a lone teacher in the first place: (0, 8) becomes (8, 0). On a class holding (5, 8),
  // both fields then differ and both are written.
  if (AProf1 == 0 && AProf2 != 0) std::swap(AProf1, AProf2);
  // A copy, not a reference: both comparisons must use the values held before the first write.
  const TypeClasse K = T->Lire(N);
  if (K.NumeroProfPrincipal != AProf1) ModifierProfPrincipalClasseCourante(AProf1);
  if (K.NumeroProfPrincipal2 != AProf2) ModifierProfPrincipal2ClasseCourante(AProf2);
}

// True means that the class was found and made current, not that the teachers were changed,
// because the function it calls returns nothing.
bool ModifierProfsPrincipauxClasse(Cardinal AClasse, Cardinal AProf1, Cardinal AProf2) {
  TXiClasse* T = TableClasses();
  if (!T || AClasse == 0 || !T->ArticleExiste(AClasse)) return false;
  return AvecCurseurSauve(*T, [&] {
    if (!T->Courant().Acceder(AClasse)) return false;
    ModifierProfsPrincipauxClasseCourante(AProf1, AProf2);
    return true;
  });
}

bool ModifierEstExtraitPostBacClasseCourante(bool AValeur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  // Read first, because the students are looked up later by this class number.
  const Cardinal N = ClasseCourante();
  // When the flag is not accepted, the students are left untouched.
  if (!ModifierChampCourant(TableClasses(), &TypeClasse::EstExtraitPostBac, Boolean(AValeur))) return false;
  TXiRelationRessourceEleve* Relations = B->ChercherTable<TXiRelationRessourceEleve>();
  TParametresAnnee* Annee = B->Parametres<TParametresAnnee>();
  TXiEleve* Eleves = B->ChercherTable<TXiEleve>();
  // The flag is already written at this point, so a missing table skips the students but still
  // answers true.
  if (!Relations || !Annee || !Eleves) return true;
  const std::vector<Cardinal> DeLaClasse =
      Relations->ElevesDeRessourceSurPeriode(N, Classe, Annee->GetPremiereDate(), Annee->GetDerniereDate()).GetTableau();
  // Moves the students' cursor, not the classes' one, and puts it back at the end. A student who
  // cannot be made current is skipped and the others still follow.
  AvecCurseurSauve(*Eleves, [&] {
    for (Cardinal E : DeLaClasse)
      if (Eleves->Courant().Acceder(E)) ModifierEstExportePostBacEleveCourant(AValeur);
  });
  return true;
}

void ModifierEstExtraitPostBacClasse(Cardinal AClasse, bool AValeur) {
  TXiClasse* T = TableClasses();
  if (!T || !T->ArticleExiste(AClasse)) return;
  // The flag can only be changed on the current class, hence the move under a saved cursor. The
  // answer of the change is not passed on.
  AvecCurseurSauve(*T, [&] {
    if (T->Courant().Acceder(AClasse)) ModifierEstExtraitPostBacClasseCourante(AValeur);
  });
}

void AffecterMaquetteReleveParDefautAuxClasses(bool ATous) {
  TXiClasse* T = TableClasses();
  TXiMaquetteReleve* Maquettes = TableCourante<TXiMaquetteReleve>();
  if (!T || !Maquettes) return;
  const Cardinal Defaut = Maquettes->GetNumeroMaquetteStandard();
  // The list is not filtered here, so the empty class is treated like the others. Without ATous, a
  // layout already chosen is kept.
  for (Cardinal N : T->ListeNumeros())
    if (ATous || T->Lire(N).NumeroMaquetteReleve == 0) ModifierMaquetteReleveClasse(N, Defaut);
}

// Classes and levels are read from ABase, but the date is written through the service of the
// current base, so ABase must be that base.
void InitialiserDatesPublierBrevetClasses3eme(TBaseXiDor& ABase) {
  TXiClasse* T = ABase.ChercherTable<TXiClasse>();
  if (!T) return;
  for (Cardinal N : T->ListeNumeros()) {
    const TypeClasse K = T->Lire(N);
    if (EstClasseDe3eme(ABase, K)) ModifierDatePublierBrevetClasse(N, T->DateDebutDernierePeriode(K));
  }
}

// Each bit of AParties turns on one repair, and the repairs run in a fixed order. A value of 3
// clears the empty teacher and then fills in missing layouts; a value of 2 does only the latter.
void TraitementApresChargementBaseClasses(Cardinal AParties) {
  TXiClasse* T = TableClasses();
  TXiProfesseur* Profs = TableCourante<TXiProfesseur>();
  if (!T) return;
  if ((AParties & 1u) && Profs && Profs->NumeroProfesseurVide() != 0) {
    // The built-in empty teacher is no class's principal teacher.
    const Cardinal Vide = Profs->NumeroProfesseurVide();
    // The two setters used below act on the current class, so the cursor is moved to each class
    // and restored after the loop.
    AvecCurseurSauve(*T, [&] {
      for (Cardinal N : T->NumerosClassesParNom()) {
        if (!T->Courant().Acceder(N)) continue;
        // Copied before the first write, so the test on the second teacher does not depend on the
        // change to the first.
        const TypeClasse K = T->Lire(N);
        if (K.NumeroProfPrincipal == Vide) ModifierProfPrincipalClasseCourante(0);
        if (K.NumeroProfPrincipal2 == Vide) ModifierProfPrincipal2ClasseCourante(0);
      }
    });
  }
  if (AParties & 3u) AffecterMaquetteReleveParDefautAuxClasses(false);
  // Must come before the next step: with both bits set (12), the flags are cleared first, and the
  // step below then finds only classes whose flag could not be cleared.
  if (AParties & 4u)
    for (Cardinal N : T->ListeNumeros()) ModifierEstExtraitPostBacClasse(N, false);
  // Sets the flag again on classes that already have it, because the same call also passes it on
  // to their students.
  if (AParties & 8u)
    for (Cardinal N : T->ListeNumeros())
      if (T->Lire(N).EstExtraitPostBac) ModifierEstExtraitPostBacClasse(N, true);
}

// The step ignores the version and the base it is handed and works on the current base, so the
// loaded base must be the current one when the step runs.
void InstallerTraitementApresChargementClasses() {
  DefinirEtapeCorrection(ECC_Classes,
                         [](const TypeVersion&, TNetBase&, Cardinal AParties) { TraitementApresChargementBaseClasses(AParties); });
}

}  // namespace qv
