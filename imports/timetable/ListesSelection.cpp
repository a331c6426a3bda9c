/*
 * Fills, searches and draws the lines of the selection screen for subjects, teachers, classes,
 * groups and the courses of a correspondence row. Two hooks set in Selection() pick the filler and
 * the typed-text search of a kind. The fillers put lines holding an item's number and an order
 * value in the shared table, and the searches go from an index rank back to such a line.
 * CelluleSelection rereads the item behind a line to give its text. The course list depends on the
 * current correspondence row, which must be set before the screen is prepared.
 */
#include "imports/timetable/ListesSelection.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

namespace {

// The course list's two work lists, emptied at each filling.
TypeListeInt64& ClesCours() {
  static TypeListeInt64 L;
  return L;
}
TypeListeCardinal& LignesCours() {
  static TypeListeCardinal L;
  return L;
}

TXiSelection& Lignes() { return *Selection().Table(); }

// A line of the kind shown; its number, 0 when the table refused it (the same item twice).
Cardinal AjouterLigne(Cardinal APointeur, Integer AValeurTri, bool ALibre, bool ADispo) {
  TypeSelection L;
  L.EstExtrait = true;
  L.EstLibre = ALibre;
  L.EstDispo = ADispo;
  L.NumeroPointeur = APointeur;
  L.GenreSelection = Selection().Genre();
  L.ValeurTriSelection = AValeurTri;
  // Cleared before the insertion, so a refused duplicate still counts as content.
  Selection().ListeVide = false;
  try {
    return Lignes().Creer(L);
  } catch (const Exception&) {
    // The refusal becomes 0 so that a filler can carry on; RemplirCours then looks for the line
    // that already exists.
    return 0;
  }
}

// The product is taken in 64 bits and capped: rank 21474 times 100000 gives 2147400000, while rank
// 21475 would give 2147500000 and becomes 2147483647. Items from that rank on share one order
// value.
Integer ValeurRang(Integer ARang, Integer AFacteur) {
  const Int64 V = Int64(ARang) * AFacteur;
  return V > INT32_MAX ? INT32_MAX : static_cast<Integer>(V);
}

template <class TTable>
Cardinal IdentDe(const TTable* T, Cardinal N) {
  return T && N != 0 ? T->IdentDeNumero(N) : 0;
}

// The walk follows the table, not the display order: a subject's place comes from its rank in the
// label and code index, used unscaled.
void RemplirMatieres() {
  TXiMatiere* T = TableCourante<TXiMatiere>();
  if (!T) return;
  const TOptionsSelection& O = Selection().Options();
  for (const Cardinal N : T->ListeNumeros()) {
    const TypeMatiere M = T->Lire(N);
    // The built-in subject is dropped before ListeVide is cleared, the extraction filter applies
    // after it. A base whose subjects are all filtered out therefore still leaves ListeVide false.
    if (M.Ident == 1 && !Selection().AvecAucun()) continue;
    Selection().ListeVide = false;
    if (O.FiltreExtrait && !M.EstExtraite) continue;
    AjouterLigne(N, T->FIndexLibelleCode->RangDeNumero(N), true, false);
  }
}

// The articles of an index in its order: a line each that AGarder keeps, order value its rank
// times 100000; the built-in item (ident 1) only with AvecAucun.
template <class TTable, class TGarder>
void RemplirParIndex(TTable* T, TIndexXi* AIndex, TGarder&& AGarder) {
  if (!T || !AIndex) return;
  const TCardinalDynArray Numeros = AIndex->ListeNumeros();
  for (size_t I = 0; I < Numeros.size(); ++I) {
    // The rank counts skipped items too: with the second of three filtered out, the others get
    // 100000 and 300000. The index order holds, with gaps.
    const Cardinal N = Numeros[I];
    const auto A = T->Lire(N);
    if (A.Ident == 1 && !Selection().AvecAucun()) continue;
    if (!AGarder(A)) continue;
    AjouterLigne(N, ValeurRang(static_cast<Integer>(I) + 1, 100000), true, true);
  }
}

void RemplirProfesseurs() {
  TXiProfesseur* T = TableCourante<TXiProfesseur>();
  const TOptionsSelection& O = Selection().Options();
  // The index can be reached only through a table that is there; RemplirParIndex returns at once
  // on the null pair.
  RemplirParIndex(T, T ? T->FIndexNomPrenom : nullptr,
                  [&](const TypeProfesseur& P) { return !O.FiltreExtrait || P.EstExtrait; });
}

void RemplirGroupes() {
  TXiGroupe* T = TableCourante<TXiGroupe>();
  const TOptionsSelection& O = Selection().Options();
  RemplirParIndex(T, T ? T->FIndexNomVELTRAC : nullptr,
                  [&](const TypeGroupe& G) { return !O.FiltreExtrait || G.EstExtrait; });
}

void RemplirClasses() {
  TXiClasse* T = TableCourante<TXiClasse>();
  if (!T) return;
  const TOptionsSelection& O = Selection().Options();
  const Cardinal Vide = T->NumeroClasseVide();
  // The empty class gets its line here, without passing the visibility and filter tests below.
  // When the base has none, the line has pointer 0 and order 0, and CelluleSelection shows it as
  // "Aucune" all the same.
  if (Selection().AvecAucun()) {
    const Integer Rang = Vide != 0 ? T->FIndexNom->RangDeNumero(Vide) : 0;
    AjouterLigne(Vide, ValeurRang(Rang, 100000), true, true);
  }
  const TCardinalDynArray Numeros = T->FIndexNom->ListeNumeros();
  for (size_t I = 0; I < Numeros.size(); ++I) {
    const Cardinal N = Numeros[I];
    // Skipped even without AvecAucun, so the empty class never appears among the named ones.
    if (N == Vide) continue;
    const TypeClasse C = T->Lire(N);
    if ((O.FiltreClassesSansPP && C.NumeroProfPrincipal != 0) || !C.Visible || (O.FiltreExtrait && !C.EstExtrait))
      continue;
    AjouterLigne(N, ValeurRang(static_cast<Integer>(I) + 1, 100000), true, true);
  }
}

// Callers read 0 as "no line points to this item".
Cardinal LignePointeur(Cardinal APointeur) {
  return Lignes().NumeroDeChamp(Lignes().FIndexPointeur, &TypeSelection::NumeroPointeur, APointeur);
}

void RemplirCours() {
  // Pointer 0 stands for no course. The line is added before the checks below, so it is offered
  // even when the current row cannot be read.
  if (Selection().AvecAucun()) AjouterLigne(0, 0, true, true);
  ClesCours().Vider();
  LignesCours().Initialiser();
  TXiCorrespondanceCahierTexte* Correspondance = TableCorrespondanceCahierTexte();
  TXiCours* LesCours = TableCourante<TXiCours>();
  if (!Correspondance || !LesCours) return;
  const Cardinal Courante = Correspondance->Courant().NumeroArticleCourant();
  TypeCorrespondanceCahierTexte Ligne;
  TypeDomaine Semaines;
  if (Courante == 0 || !Correspondance->LireArticle(Courante, Ligne) || !DomaineDuCahierCourant(Semaines)) return;
  IRequetesCorrespondanceCahierTexte& R = RequetesCorrespondanceCahierTexte();
  const TOptionsSelection& O = Selection().Options();
  const Cardinal ClasseAncien = ClasseDuCoursAncien(), GroupeAncien = GroupeDuCoursAncien();
  // The floor drops the time of day, so 45000.35 and 45000.60 are both day 45000 and the test
  // further down compares days, not hours.
  const TDateTime JourAncien = std::floor(DateDuCoursAncienDansDomaine(Semaines));
  for (const Cardinal P : Ligne.TableauProfs) {
    for (const Cardinal K : R.CoursDuProfesseurSurDomaine(P, Semaines)) {
      TypeCours C;
      if (!LesCours->LireArticle(K, C)) continue;
      if (!O.FiltreToutesMatieres && C.NumeroMatiere != Ligne.NumeroMatiere) continue;
      // A course with no week inside the complete year is left out.
      if ((C.DomaineCours * DomaineAnneeComplete).EstVide()) continue;
      const Cardinal Classe = R.ClasseDeCours(K), Groupe = R.GroupeDeCours(K);
      const bool H = Classe == ClasseAncien && Groupe == GroupeAncien;
      const bool S = std::floor(DateDuCoursDansCahierDeTexte(K)) == JourAncien;
      // Here the two options widen the list: FiltreExtrait lifts the condition of same class and
      // group, FiltreTousProfs that of same day. With both off, a course must meet both
      // conditions.
      if (!((O.FiltreExtrait || H) && (O.FiltreTousProfs || S))) continue;
      Cardinal L = AjouterLigne(K, 0, false, true);
      // A course shared by two teachers of the row comes up twice. The second time its existing
      // line is taken and entered again in the work lists, so it keeps the later of its two
      // positions.
      if (L == 0) L = LignePointeur(K);
      if (L == 0) continue;
      ClesCours().Ajouter(CleTriCours(Groupe, Classe, C.Place));
      LignesCours().Ajouter(L);
    }
  }
  if (ClesCours().Count() == 0) return;
  // Ordre holds positions valid in both work lists, since they were filled in step. The place
  // reached in the sorted order becomes the line's order value, replacing the 0 given at
  // insertion.
  const std::vector<Integer> Ordre = ClesCours().TrierIndices();
  for (size_t I = 0; I < Ordre.size(); ++I) {
    const Cardinal L = LignesCours().GetElement(Ordre[I]);
    // The whole line is read back and rewritten so that its other fields survive the change of
    // order value.
    TypeSelection S = Lignes().Lire(L);
    S.ValeurTriSelection = static_cast<Integer>(I);
    Lignes().Modifier(L, S);
  }
}

// The typed-text searches: the rank of the line of the first item at or after the text in the
// index, or of the next item having a line (from the first again after the last with ABoucle).
template <class TTable, class TCle>
Integer Rechercher(TTable* T, TIndexComparaison_* AIndex, const TCle& ACle, bool ABoucle) {
  // Failures answer the number of extracted lines, which is the last row as rows count from 1: a
  // text beyond the last item leads to the end of the list.
  if (!T || !AIndex) return Selection().NombreLignesExtraites();
  bool Existe = false;
  // Existe is not consulted, because a text matching nothing exactly still has a rank, that of the
  // first item after it.
  const Integer Debut = AIndex->RangDeCle(&ACle, 1, Existe);
  const Integer N = AIndex->NombreArticles();
  if (Debut > N) return Selection().NombreLignesExtraites();
  for (Integer I = 0; I < N; ++I) {
    const Integer Rang = Debut + I;
    if (Rang > N && !ABoucle) break;
    // Ranks past the end come back to the start: with 5 items and a start at 4, the ranks tried
    // are 4, 5, 1, 2, 3.
    const Cardinal Article = AIndex->NumeroDeRang((Rang - 1) % N + 1);
    const Cardinal Ligne = LignePointeur(Article);
    // An item the filters left out has no line, and a line may have no row; both cases pass on to
    // the next item.
    if (Ligne != 0) {
      const Integer R = Selection().RangDeLigne(Ligne);
      if (R > 0) return R;
    }
  }
  return Selection().NombreLignesExtraites();
}

// An empty text covers a zero number, a missing table and an unreadable class alike; the course
// list relies on it to fall back to the group's name.
String NomClasse(Cardinal N) {
  TXiClasse* T = TableCourante<TXiClasse>();
  TypeClasse C;
  return T && N != 0 && T->LireArticle(N, C) ? C.Nom : String();
}
String NomGroupe(Cardinal N) {
  TXiGroupe* T = TableCourante<TXiGroupe>();
  TypeGroupe G;
  return T && N != 0 && T->LireArticle(N, G) ? G.NomVELTRAC : String();
}
String LibelleMatiere(Cardinal N) {
  TXiMatiere* T = TableCourante<TXiMatiere>();
  TypeMatiere M;
  return T && N != 0 && T->LireArticle(N, M) ? M.Libelle : String();
}

// Pads to two digits without cutting longer values: 7 gives "07", 12 gives "12".
String Deux(Integer V) {
  const std::string S = std::to_string(V);
  return Utf8VersString(S.size() < 2 ? "0" + S : S);
}

}  // namespace

// The three parts take 24, 24 and 15 bits, 63 in all, so the key is never negative and the parts
// do not overlap. Group 2, class 3, place 5 gives 1099511627776 + 98304 + 5 = 1099511726085. The
// group weighs most, so courses with group 0 have the smallest keys.
Int64 CleTriCours(Cardinal AGroupe, Cardinal AClasse, Cardinal APlace) {
  const Int64 Groupe = static_cast<Int64>(AGroupe % (1u << 24));
  const Int64 Classe = static_cast<Int64>(AClasse % (1u << 24));
  return (Groupe << 39) + (Classe << 15) + static_cast<Int64>(APlace % (1u << 15));
}

void RemplissageListeSelection(TypeGenreSelection AGenre) {
  switch (AGenre) {
    case SelectionMatieres:
      RemplirMatieres();
      break;
    case SelectionProfesseurs:
      RemplirProfesseurs();
      break;
    case SelectionGroupes:
      RemplirGroupes();
      break;
    case SelectionClasses:
      RemplirClasses();
      break;
    case SelectionCorrespondanceCahierTexte:
      RemplirCours();
      break;
    default:
      break;
  }
}

void ChoixRechercheSelection(TypeGenreSelection AGenre) {
  TSelection& S = Selection();
  switch (AGenre) {
    case SelectionMatieres:
      // The lambda captures nothing and asks for the table at each search, so it holds no pointer
      // that could outlive the table.
      S.Recherche = [](StringView ATexte) {
        TXiMatiere* T = TableCourante<TXiMatiere>();
        TypeMatiere Cle;
        Cle.Libelle = String(ATexte);
        // The subject search stops at the end of the index, where the three others go on from its
        // first item.
        return Rechercher(T, T ? T->FIndexLibelleCode : nullptr, Cle, false);
      };
      break;
    case SelectionProfesseurs:
      S.Recherche = [](StringView ATexte) {
        TXiProfesseur* T = TableCourante<TXiProfesseur>();
        TypeProfesseur Cle;
        Cle.Nom = String(ATexte);
        return Rechercher(T, T ? T->FIndexNomPrenom : nullptr, Cle, true);
      };
      break;
    case SelectionClasses:
      S.Recherche = [](StringView ATexte) {
        TXiClasse* T = TableCourante<TXiClasse>();
        TypeClasse Cle;
        Cle.Nom = String(ATexte);
        return Rechercher(T, T ? T->FIndexNom : nullptr, Cle, true);
      };
      break;
    case SelectionGroupes:
      S.Recherche = [](StringView ATexte) {
        TXiGroupe* T = TableCourante<TXiGroupe>();
        TypeGroupe Cle;
        Cle.NomVELTRAC = String(ATexte);
        return Rechercher(T, T ? T->FIndexNomVELTRAC : nullptr, Cle, true);
      };
      break;
    default:
      // The course list sets none: the routine of the kind shown before stays.
      break;
  }
}

void EnregistrerListesSelection() {
  Selection().ChoisirRechercheSelection = &ChoixRechercheSelection;
  Selection().RemplirListeSelection = &RemplissageListeSelection;
}

namespace {
// The comma expression gives the void call a value, so that initialising this constant performs
// the registration.
const bool GEnregistre = (EnregistrerListesSelection(), true);
}  // namespace

// R is written only for a known kind; on false the caller's value stays as it was.
bool RessourceSelection(Integer AGenre, TRessourceSelection& R) {
  switch (AGenre) {
    case 0:
      R = {u"Matières de VELTRAC", SelectionMatieres, {{u"1", 50, {}}, {u"2", 170, {}}}};
      return true;
    case 1:
      R = {u"Professeurs de VELTRAC", SelectionProfesseurs, {{u"1", 200, {}}}};
      return true;
    case 2:
      R = {u"Classes de VELTRAC", SelectionClasses, {{u"1", 200, {}}}};
      return true;
    case 3:
      R = {u"Groupe de VELTRAC", SelectionGroupes, {{u"1", 200, {}}}};
      return true;
    default:
      return false;
  }
}

Integer PreparerSelectionRessourceDeLaBase(Integer AGenre, const std::function<Cardinal(bool)>& APointeurInitial) {
  EnregistrerListesSelection();
  TRessourceSelection R;
  if (!RessourceSelection(AGenre, R)) return 0;
  TSelection& S = Selection();
  S.GarderValider = true;
  TOptionsSelection& O = OptionsSelection(R.Genre);
  // Cleared before PreparerSelection because the fillers read this option to decide which items
  // get a line.
  O.AvecFiltreExtrait = false;
  O.FiltreExtrait = false;
  S.PreparerSelection(R.Genre, false, false, true);
  // An empty function counts as pointer 0. The call comes after the preparation, since the row can
  // only be found among lines already there.
  const Cardinal Initial = APointeurInitial ? APointeurInitial(O.FiltreExtrait) : 0;
  const Integer Rang = S.RangDePointeur(Initial);
  if (Rang > 0) S.SurSelection({Rang});
  return Rang;
}

Integer PreparerSelectionCoursDuProfesseur(std::vector<TColonneSelection>& AColonnes) {
  EnregistrerListesSelection();
  TSelection& S = Selection();
  S.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
  AColonnes = {{u"1", 130, u"Classe"}, {u"2", 130, u"Matière"}};
  TXiCorrespondanceCahierTexte* T = TableCorrespondanceCahierTexte();
  TypeCorrespondanceCahierTexte L;
  // "Prof" goes in third place, ahead of "Place": a row with one teacher has six columns, a shared
  // one seven.
  if (T && T->LireArticle(T->Courant().NumeroArticleCourant(), L) && L.TableauProfs.size() > 1)
    AColonnes.push_back({u"Prof", 150, u"Professeur"});
  AColonnes.insert(AColonnes.end(), {{u"Place", 110, u"Place"},
                                     {u"Duree", 50, u"Durée"},
                                     {u"Statut", 80, u"Statut"},
                                     {u"Salle", 80, u"Salle"}});
  // No proposed course, a course without a line and a line without a row all end in 0, and the
  // selection is then left alone.
  const Cardinal Propose = CoursProposeParDefaut();
  const Cardinal Ligne = Propose != 0 ? LignePointeur(Propose) : 0;
  const Integer Rang = Ligne != 0 ? S.RangDeLigne(Ligne) : 0;
  if (Rang > 0) S.SurSelection({Rang});
  return Rang;
}

String LibelleStatutCours(Cardinal ACours, const String& ANormal) {
  TXiCours* T = TableCourante<TXiCours>();
  TypeCours C;
  if (!T || !T->LireArticle(ACours, C)) return {};
  switch (C.StatutCours) {
    case EnseignementRemplacement:
      return u"Remplacement";
    case EnseignementAnnule:
      return u"Annulé";
    case EnseignementPermanence:
      return u"Permanence";
    // The wording of an ordinary course is the caller's choice; an unreadable course gives an
    // empty text instead, never ANormal.
    default:
      return ANormal;
  }
}

String LibellePlaceDeCours(Cardinal ACours) {
  TypeDomaine Semaines;
  TXiCours* T = TableCourante<TXiCours>();
  TypeCours C;
  if (!T || !T->LireArticle(ACours, C) || !DomaineDuCahierCourant(Semaines) || Semaines.EstVide()) return {};
  // One week is enough to date the course: for a book covering weeks 3 to 5, the date shown is
  // that of week 3. A date of 0 is taken as none.
  const TDateTime D = RequetesCorrespondanceCahierTexte().DateDuCoursEnSemaine(C, Semaines.PremiereSemaine());
  if (D == 0) return {};
  Word A = 0, M = 0, J = 0, H = 0, Mi = 0, S = 0, Ms = 0;
  DecodeDate(D, A, M, J);
  DecodeTime(D, H, Mi, S, Ms);
  TXiCorrespondanceCahierTexte* Table = TableCorrespondanceCahierTexte();
  TypeCorrespondanceCahierTexte L;
  const bool LigneCours = Table && Table->LireArticle(Table->Courant().NumeroArticleCourant(), L) && L.LigneCoursCumul;
  const String Heure = Utf8VersString(std::to_string(H)) + u":" + Deux(Mi);
  if (LigneCours) {
    static const char16_t* const Jours[] = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"};
    // Day 0 (30 December 1899) was a Saturday.
    const Int64 Jour = ((static_cast<Int64>(std::floor(D)) % 7) + 13) % 7;
    // Day 2, 1 January 1900, gives (2 + 13) % 7 = 1, "lundi". Adding 13 also keeps the index from
    // going negative for days before 0. The hour is not padded, the minutes are: "lundi-8:05".
    return String(Jours[Jour]) + u"-" + Heure;
  }
  // 3 September 2024 at 8:05 gives "03/09/24 8:05".
  return Deux(J) + u"/" + Deux(M) + u"/" + Deux(A % 100) + u" " + Heure;
}

TCelluleSelection CelluleSelection(Cardinal ALigne, StringView AColonne) {
  TCelluleSelection R;
  TypeSelection L;
  if (!Lignes().LireArticle(ALigne, L)) return R;
  const Cardinal N = L.NumeroPointeur;
  switch (Selection().Genre()) {
    case SelectionMatieres: {
      TXiMatiere* T = TableCourante<TXiMatiere>();
      TypeMatiere M;
      const bool Lu = T && N != 0 && T->LireArticle(N, M);
      if (AColonne == u"1") {
        R.Texte = Lu ? M.Code : String();
      } else if (Lu && M.Ident == 1) {
        // The values follow the field order: bold, italic, centred, red, margin. Assigning the
        // whole cell also resets whatever was set before.
        R = {u"Aucune", true, true, true, false, 5};
      } else {
        R.Texte = Lu ? M.Libelle : String();
        R.Marge = 2;
      }
      break;
    }
    case SelectionProfesseurs: {
      TXiProfesseur* T = TableCourante<TXiProfesseur>();
      TypeProfesseur P;
      if (!T || !T->LireArticle(N, P)) break;
      if (P.Ident == 1)
        R = {u"Aucun", false, false, true, false, 0};
      else
        R = {P.Prenom.empty() ? P.Nom : P.Nom + u" " + P.Prenom, false, false, false, false, 5};
      break;
    }
    case SelectionGroupes: {
      TXiGroupe* T = TableCourante<TXiGroupe>();
      TypeGroupe G;
      if (!T || !T->LireArticle(N, G)) break;
      if (G.Ident == 1)
        R = {u"Aucun", true, true, true, false, 0};
      else
        R = {G.NomVELTRAC, false, false, false, false, 5};
      break;
    }
    case SelectionClasses: {
      TXiClasse* T = TableCourante<TXiClasse>();
      // With no empty class in the base both numbers are 0, which matches the line RemplirClasses
      // adds in that case.
      if (T && N == T->NumeroClasseVide())
        R = {u"Aucune", false, false, true, false, 0};
      else
        R = {NomClasse(N), false, false, false, false, 5};
      break;
    }
    case SelectionCorrespondanceCahierTexte: {
      if (N == 0) {
        // Only the first column of the "no course" line has a text; its other cells stay blank.
        if (AColonne == u"1") R = {u"Aucun", false, true, false, false, 2};
        break;
      }
      TXiCours* T = TableCourante<TXiCours>();
      TypeCours C;
      if (!T || !T->LireArticle(N, C)) break;
      IRequetesCorrespondanceCahierTexte& Q = RequetesCorrespondanceCahierTexte();
      R.Marge = 2;
      if (AColonne == u"1") {
        R.Texte = NomClasse(Q.ClasseDeCours(N));
        // A course without a class name is shown under its group.
        if (R.Texte.empty()) R.Texte = NomGroupe(Q.GroupeDeCours(N));
      } else if (AColonne == u"2") {
        R.Texte = LibelleMatiere(C.NumeroMatiere);
      } else if (AColonne == u"Prof") {
        for (const Cardinal P : Q.ProfesseursDeCours(N)) {
          if (!R.Texte.empty()) R.Texte += u",";
          R.Texte += Q.NomProfesseur(P);
        }
      } else if (AColonne == u"Place") {
        R.Texte = LibellePlaceDeCours(N);
      } else if (AColonne == u"Duree") {
        R.Texte = C.Duree == 0 ? String() : Utf8VersString(std::to_string(C.Duree));
      } else if (AColonne == u"Statut") {
        // The dash keeps an ordinary course apart from one that cannot be read, whose cell is
        // empty.
        R.Texte = LibelleStatutCours(N, u" - ");
      } else if (AColonne == u"Salle") {
        const auto* Relations = TableCourante<TXiRelationCoursRessource>();
        R.Texte = Relations ? Relations->NomSalleDeCours(N) : String();
      }
      break;
    }
    default:
      break;
  }
  return R;
}

}  // namespace qv
