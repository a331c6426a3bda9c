/*
 * Keeps a table of the columns of the lists, one article for each pair of list and column, and
 * works out their titles, rights and visibility. ConstruireCatalogueColonnes fills it from
 * constant families; RafraichirCatalogueColonnes then runs its steps in a fixed order: titles,
 * rights, display lists, print lists. The last two read the allowed flag written by the rights
 * step, so they cannot come before it. Rights and visibility steps reach a column through
 * ChercherColonne, which makes it the table's current article. A hook counts the table's changes,
 * which lets a refresh with nothing new skip almost all the work.
 */
#include "school/stored/people/VltColon.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include "core/base/Collation.h"
#include "core/base/GenerationTraductions.h"
#include "core/base/ResourceString.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"

namespace qv {

namespace {

// One column of a family: its name, its titles and its widths.
struct TColonneCatalogue {
  enum TGenreTitre : Byte {
    TitreSimple,            // the two resource strings (none: empty titles)
    TitreFixe,              // the two texts as they are
    TitreHeuresCours,       // "Heures" + " " + "cours", both titles
    TitreEMailResponsables  // "EMail" + "Responsables", both titles
  };
  const char16_t* Nom;
  TGenreTitre Genre;
  TResourceString Court;
  TResourceString Long;
  TypeTableauTailleColonne Taille;
};

#include "school/stored/people/ColonnesCatalogue.inc"

QV_RESOURCESTRING(SColAbsenceEleveHeures, u"Heures")
QV_RESOURCESTRING(SColAbsenceEleveCours, u"cours")
QV_RESOURCESTRING(SColStagiaireEMail, u"EMail")
QV_RESOURCESTRING(SColStagiaireResponsables, u"Responsables")
QV_RESOURCESTRING(SPrefixeColonneSiegeCourt, u"S.")
QV_RESOURCESTRING(SPrefixeColonneSiegeLong, u"Siège-")
QV_RESOURCESTRING(SPrefixeColonneLieuCourt, u"L.")
QV_RESOURCESTRING(SPrefixeColonneLieuLong, u"Lieu-")

using TFamille = std::span<const TColonneCatalogue>;

// The family of each list.
TFamille FamilleDeListe(TypeEnumereListe AListe) {
  // A list value without a case gets an empty span, and the loops over a family then do nothing
  // for it. Lists that share a family also share its ranks: rank 20 is the same column in the
  // student display, print, by-course and import lists.
  switch (AListe) {
    case ListeAffichageMatiere: case ListeImpressionMatiere: return CColonnesMatiere;
    case ListeAffichageProf: case ListeImpressionProf: return CColonnesProf;
    case ListeAffichageGroupe: case ListeImpressionGroupe: return CColonnesGroupe;
    case ListeAffichageClasse: case ListeImpressionClasse: return CColonnesClasse;
    case ListeAffichageEleve: case ListeImpressionEleve: case ListeImpressionElevesParCours:
    case ListeImportationEleve: return CColonnesEleve;
    case ListeImpressionGEleve: return CColonnesGEleve;
    case ListeImpressionCEleve: return CColonnesCEleve;
    case ListeAffichageResponsable: case ListeImpressionResponsable: return CColonnesResponsable;
    case ListeAffichageServiceSelection: return CColonnesServiceSelection;
    case ListeAffichageMaitreDeStage: case ListeImpressionMaitreDeStage: return CColonnesMaitreDeStage;
    case ListeAffichageAbsenceEleve: case ListeImpressionAbsenceEleve: return CColonnesAbsenceEleve;
    case ListeAffichagePersonnel: case ListeImpressionPersonnel: return CColonnesPersonnel;
    case ListeAffichageInspecteur: case ListeImpressionInspecteur: return CColonnesInspecteur;
    case ListeImpressionPunitions: return CColonnesPun;
    case ListeImpressionSanctions: return CColonnesSan;
    case ListeImpressionPunitionsProgramme: return CColonnesPunProg;
    case ListeAffichageEntreprise: case ListeImpressionEntreprise: return CColonnesEntreprise;
    case ListeAffichageStagiaire: case ListeImpressionStagiaire: return CColonnesStagiaire;
    case ListeAffichageDevoir: case ListeImpressionDevoir: return CColonnesDevoir;
  }
  return {};
}

// The import list falls to FichierCFG with the display lists, and so would any list added without
// a case here.
TypeGenreFichierKrT GenreDeListe(TypeEnumereListe AListe) {
  switch (AListe) {
    case ListeImpressionMatiere: case ListeImpressionProf: case ListeImpressionGroupe: case ListeImpressionClasse:
    case ListeImpressionEleve: case ListeImpressionElevesParCours: case ListeImpressionGEleve:
    case ListeImpressionCEleve: case ListeImpressionResponsable: case ListeImpressionMaitreDeStage:
    case ListeImpressionAbsenceEleve: case ListeImpressionPersonnel: case ListeImpressionInspecteur:
    case ListeImpressionPunitions: case ListeImpressionSanctions: case ListeImpressionPunitionsProgramme:
    case ListeImpressionEntreprise: case ListeImpressionStagiaire: case ListeImpressionDevoir: return FichierIMP;
    default: return FichierCFG;
  }
}

const TypeAttributsColonne CTousAttributs{ColAutorise, ColVisible, ColEditable, ColSupprimable};
// The rights rules switch these two flags together: a column that loses its permission is hidden
// at once, and one that gains it is shown until a visibility step decides otherwise. The editable
// and deletable flags are left alone.
const TypeAttributsColonne CAutoriseEtVisible{ColAutorise, ColVisible};

// Null before the first build and after LibererCatalogueColonnes. CreerArticle and Reinitialiser
// dereference it untested and rely on their callers having built or checked it.
std::unique_ptr<TXiInfosColonne>& Catalogue() {
  static std::unique_ptr<TXiInfosColonne> GCatalogue;
  return GCatalogue;
}

// What the last whole refresh left: the catalogue it ran on (by its build), the count of the
// catalogue's changes when it ended, the translations and the conditions it ran under. A refresh
// that finds all four unchanged would write nothing for good.
struct TEtatRafraichissement {
  // The counters these fields are compared with also start at 0, so it is Valide, not a zero, that
  // tells whether a refresh has taken place.
  uint64_t Construction = 0;
  uint64_t Changements = 0;
  Cardinal Generation = 0;
  TypeConditionsDroitsColonnes Conditions;
  bool Valide = false;
};
TEtatRafraichissement& EtatRafraichissement() {
  static TEtatRafraichissement GEtat;
  return GEtat;
}
// The builds of the catalogue, and the changes of the current one (any creation, change,
// deletion, emptying or rollback, asked or told, counts: a change refused or undone only makes
// the next refresh whole).
uint64_t GConstructions = 0;
// It runs on across builds and is never set back; only its equality with the value saved by the
// last refresh matters.
uint64_t GChangementsCatalogue = 0;

class THookChangementsCatalogue : public THookChangements {
 public:
  using THookChangements::THookChangements;

 protected:
  void Changement() override { ++GChangementsCatalogue; }
};

// The article of each (list, exact name), filled by the build: a name written as the catalogue
// writes it is found without the index's search (which ignores case and answers the same
// article, the index being unique). A name is looked up as given, without a copy.
struct THachageNomColonne {
  using is_transparent = void;
  size_t operator()(StringView ANom) const noexcept { return std::hash<StringView>{}(ANom); }
};
using TArticlesParNom = std::unordered_map<String, Cardinal, THachageNomColonne, std::equal_to<>>;
TArticlesParNom& ArticlesParNom(TypeEnumereListe AListe) {
  // Indexed by the list's value, so ListeImpressionDevoir has to stay the last list. The loops in
  // ColonneDeNom and LibererCatalogueColonnes stop at the same value.
  static std::array<TArticlesParNom, ListeImpressionDevoir + 1> GParListe;
  return GParListe[AListe];
}

void CreerArticle(TypeEnumereListe AListe, TFamille AFamille, std::size_t ARang) {
  TXiInfosColonne& T = *Catalogue();
  // C is the current article's own content, filled in place and then created from. Resetting it
  // first keeps the fields of the previously handled column, its titles for example, out of the
  // new one.
  TypeInfosColonne& C = T.Courant().Contenu;
  const TColonneCatalogue& Colonne = AFamille[ARang];
  C = TypeInfosColonne{};
  C.GenreFichier = GenreDeListe(AListe);
  C.Liste = AListe;
  C.NomColonne = Colonne.Nom;
  C.Attributs = CTousAttributs;
  C.Rang = static_cast<Cardinal>(ARang);
  C.Taille = Colonne.Taille;
  const bool Compteur = C.NomColonne == u"ColEleveNAbsence" || C.NomColonne == u"ColEleveNRetard";
  // The two counter columns start with no flag at all in the display and import student lists, but
  // with the full set in the print ones.
  if (Compteur && (AListe == ListeAffichageEleve || AListe == ListeImportationEleve)) C.Attributs = {};
  // In the import list only ranks 3, 4, 7 and 20 can start visible. A column of rank 8 that is not
  // a counter is created allowed, editable and deletable, but hidden.
  if (AListe == ListeImportationEleve && ARang != 3 && ARang != 4 && ARang != 7 && ARang != 20)
    C.Attributs.Exclure(ColVisible);
  // C refers to the current article, which the creation below moves, so the name is kept apart for
  // the map.
  const String Nom = C.NomColonne;
  const Cardinal N = T.Courant().CreerEtAcceder();
  // A creation that answers 0 is not entered in the map; ChercherColonne then falls back on the
  // index for that name.
  if (N != 0) ArticlesParNom(AListe).emplace(Nom, N);
}

// Every column of the family, each column's articles of the lists one after the other.
void CreerParColonne(std::initializer_list<TypeEnumereListe> ALISTES, TFamille AFamille) {
  for (std::size_t I = 0; I < AFamille.size(); ++I)
    for (TypeEnumereListe L : ALISTES) CreerArticle(L, AFamille, I);
}
// Every column of the first list, then of the second.
void CreerParListe(std::initializer_list<TypeEnumereListe> ALISTES, TFamille AFamille) {
  // The same two lists and three columns give (first, 0), (first, 1), (first, 2), then (second,
  // 0).
  for (TypeEnumereListe L : ALISTES)
    for (std::size_t I = 0; I < AFamille.size(); ++I) CreerArticle(L, AFamille, I);
}

// The column of that exact name in any family, for the title step.
const TColonneCatalogue* ColonneDeNom(const String& ANom) {
  // Built on the first call and kept, as the families are constant. emplace leaves an entry
  // already there, so a name met in several lists keeps the entry of the first list holding it.
  // Two families using one name with different titles would both get the titles of the first.
  static const std::unordered_map<String, const TColonneCatalogue*> GParNom = [] {
    std::unordered_map<String, const TColonneCatalogue*> M;
    for (TypeEnumereListe L = ListeAffichageMatiere; L <= ListeImpressionDevoir;
         L = static_cast<TypeEnumereListe>(L + 1))
      for (const TColonneCatalogue& C : FamilleDeListe(L)) M.emplace(C.Nom, &C);
    return M;
  }();
  const auto I = GParNom.find(ANom);
  return I == GParNom.end() ? nullptr : I->second;
}

// A name the list does not hold changes nothing and gives no sign of it, so the names written in
// the rules must match those of the families.
void Regle(TypeEnumereListe AListe, StringView ANom, bool AValeur) {
  ModifierAttributColonne(AListe, ANom, AValeur, CAutoriseEtVisible);
}
void Regles(std::initializer_list<TypeEnumereListe> ALISTES, std::initializer_list<StringView> ANoms, bool AValeur) {
  for (TypeEnumereListe L : ALISTES)
    for (StringView N : ANoms) Regle(L, N, AValeur);
}
// Off for every column of the list whose rank is not one of ARangs.
void SeulementRangs(TypeEnumereListe AListe, std::initializer_list<Cardinal> ARangs) {
  // This only takes rights away: a column whose rank is kept stays as it stands, allowed or not.
  const TFamille F = FamilleDeListe(AListe);
  for (std::size_t I = 0; I < F.size(); ++I)
    if (std::find(ARangs.begin(), ARangs.end(), I) == ARangs.end()) Regle(AListe, F[I].Nom, false);
}
// The student columns from rank ADe to rank AA.
void ReglesRangs(std::initializer_list<TypeEnumereListe> ALISTES, std::size_t ADe, std::size_t AA, bool AValeur) {
  // Both bounds are included, and AA must stay below the size of CColonnesEleve, since the array
  // is indexed without a check.
  for (TypeEnumereListe L : ALISTES)
    for (std::size_t I = ADe; I <= AA; ++I) Regle(L, CColonnesEleve[I].Nom, AValeur);
}

// The default visibility: add keeps a visible column visible and shows an allowed one; the
// others show exactly the allowed columns whose rank the test accepts.
enum class TRegleDefaut { Ajouter, Identique };
template <class TTest>
void Reinitialiser(TypeEnumereListe AListe, TRegleDefaut ARegle, TTest ARangRetenu) {
  // The test receives the column's place in its family, not the rank stored in the article, which
  // can differ in the lists that keep their ranks.
  TXiInfosColonne& T = *Catalogue();
  const TFamille F = FamilleDeListe(AListe);
  const bool GardeRangEtTaille = AListe == ListeAffichageEntreprise || AListe == ListeImpressionEntreprise ||
                                 AListe == ListeAffichageStagiaire || AListe == ListeImpressionStagiaire;
  for (std::size_t I = 0; I < F.size(); ++I) {
    // The search also makes the column the current article, and C below is that article's content.
    // A column missing from the catalogue is passed over.
    if (!ChercherColonne(AListe, F[I].Nom)) continue;
    TypeInfosColonne& C = T.Courant().Contenu;
    // C is edited in place, so the three values are copied beforehand to tell at the end whether
    // anything changed.
    const TypeAttributsColonne Attributs = C.Attributs;
    const Cardinal Rang = C.Rang;
    const TypeTableauTailleColonne Taille = C.Taille;
    const bool Autorise = C.Attributs.Contient(ColAutorise);
    // The rules differ for a column that is visible but not allowed: Ajouter leaves it visible,
    // Identique hides it. Under Identique an allowed column whose rank the test refuses is hidden
    // as well.
    if (ARegle == TRegleDefaut::Ajouter) {
      if (Autorise) C.Attributs.Inclure(ColVisible);
    } else if (Autorise && ARangRetenu(static_cast<Cardinal>(I))) {
      C.Attributs.Inclure(ColVisible);
    } else {
      C.Attributs.Exclure(ColVisible);
    }
    // The company and internship lists keep the ranks and widths they hold; in the others both go
    // back to the family's values.
    if (!GardeRangEtTaille) {
      C.Rang = static_cast<Cardinal>(I);
      C.Taille = F[I].Taille;
    }
    // A column already as the step leaves it is not written again.
    if (C.Attributs == Attributs && C.Rang == Rang && C.Taille == Taille) continue;
    T.Modifier(T.Courant().NumeroArticleCourant(), C);
  }
}
void Ajouter(TypeEnumereListe AListe) {
  Reinitialiser(AListe, TRegleDefaut::Ajouter, [](Cardinal) { return true; });
}
void Identique(TypeEnumereListe AListe) {
  Reinitialiser(AListe, TRegleDefaut::Identique, [](Cardinal) { return true; });
}
void IdentiqueSiRang(TypeEnumereListe AListe, std::initializer_list<Cardinal> ARangs) {
  Reinitialiser(AListe, TRegleDefaut::Identique,
                [&](Cardinal R) { return std::find(ARangs.begin(), ARangs.end(), R) != ARangs.end(); });
}
template <class TTest>
void IdentiqueSi(TypeEnumereListe AListe, TTest ATest) {
  Reinitialiser(AListe, TRegleDefaut::Identique, ATest);
}

// These are places in CColonnesEleve, used twice: as the columns left allowed when AccesParDefaut
// is false, and as the ones shown by the display and print steps. A change here moves both.
constexpr std::initializer_list<Cardinal> CRangsEleveParDefaut = {3, 4, 7, 8, 20, 27, 30, 35, 37, 38};

}  // namespace

TXiInfosColonne::TXiInfosColonne() {
  // With N at 1 the comparison stops after the list, so all columns of a list count as equal. On
  // the full key the names are compared without case, and as the index is unique, a list cannot
  // hold two names that differ only by case.
  FIndexListeNom = CreerIndexAvecComparaison(true, [](const TypeInfosColonne& A, const TypeInfosColonne& B, Integer N) {
    if (A.Liste != B.Liste) return A.Liste < B.Liste ? -1 : 1;
    return N == 1 ? 0 : ComparerTextes(A.NomColonne, B.NomColonne, STX_SansCasse);
  });
  // Not unique, so two columns of one list may hold the same rank.
  FIndexListeRang = CreerIndexAvecComparaison(false, [](const TypeInfosColonne& A, const TypeInfosColonne& B, Integer N) {
    if (A.Liste != B.Liste) return A.Liste < B.Liste ? -1 : 1;
    if (N == 1 || A.Rang == B.Rang) return 0;
    return A.Rang < B.Rang ? -1 : 1;
  });
  FIndexGenreFichier = CreerIndexAvecComparaison(false, [](const TypeInfosColonne& A, const TypeInfosColonne& B, Integer) {
    return A.GenreFichier == B.GenreFichier ? 0 : A.GenreFichier < B.GenreFichier ? -1 : 1;
  });
}

TypeConditionsDroitsColonnes ConditionsDroitsColonnesServeur(const TBaseXiDor& ABase) {
  TypeConditionsDroitsColonnes C;
  const TParametresConfiguration* Configuration = ABase.Parametres<TParametresConfiguration>();
  // ENT management needs the profile, the configuration and its active setting together; without a
  // configuration it is off. Missing Monoposte parameters, in contrast, leave AccesParDefaut at
  // the value the structure starts with.
  C.GestionENTAutorisee = C.ProfilAutorise && Configuration && Configuration->GetGestionENTActive();
  if (const TParametresMonoposte* Monoposte = ABase.Parametres<TParametresMonoposte>())
    C.AccesParDefaut = Monoposte->GetAccesParDefaut().Drapeaux[0];
  return C;
}

TXiInfosColonne* CatalogueColonnes() { return Catalogue().get(); }

// The name maps hold article numbers of the table being freed, so they have to be emptied with it;
// otherwise ChercherColonne would use old numbers on the next catalogue. Calling this with no
// catalogue is harmless, as the reset and the clears then find nothing.
void LibererCatalogueColonnes() {
  Catalogue().reset();
  for (TypeEnumereListe L = ListeAffichageMatiere; L <= ListeImpressionDevoir; L = static_cast<TypeEnumereListe>(L + 1))
    ArticlesParNom(L).clear();
}

void ConstruireCatalogueColonnes() {
  // Besides dropping the old catalogue, this call creates the static pointer and the name maps
  // before the exit routine is registered below. Exit routines and static destructors run in
  // reverse order, so both still exist when the routine uses them.
  LibererCatalogueColonnes();
  Catalogue() = std::make_unique<TXiInfosColonne>();
  // The new build number alone makes the next refresh a whole one.
  ++GConstructions;
  // Attached before the first column is created, so the creations are counted as changes too.
  Catalogue()->AjouterHook(new THookChangementsCatalogue(Catalogue().get()));
  // At program end the catalogue is freed by its own exit routine, before the statics its
  // table uses (class descriptors, made with the first catalogue) are destroyed.
  static const bool GFinalisationDemandee = [] { return std::atexit(&LibererCatalogueColonnes) == 0; }();
  (void)GFinalisationDemandee;
  CreerParColonne({ListeAffichageMatiere, ListeImpressionMatiere}, CColonnesMatiere);
  CreerParColonne({ListeAffichageProf, ListeImpressionProf}, CColonnesProf);
  CreerParColonne({ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage}, CColonnesMaitreDeStage);
  CreerParColonne({ListeAffichageEntreprise, ListeImpressionEntreprise}, CColonnesEntreprise);
  CreerParColonne({ListeAffichagePersonnel, ListeImpressionPersonnel}, CColonnesPersonnel);
  CreerParColonne({ListeAffichageInspecteur, ListeImpressionInspecteur}, CColonnesInspecteur);
  CreerParColonne({ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve}, CColonnesAbsenceEleve);
  CreerParColonne({ListeAffichageGroupe, ListeImpressionGroupe}, CColonnesGroupe);
  CreerParColonne({ListeAffichageClasse, ListeImpressionClasse}, CColonnesClasse);
  // The import list is created along with the display and print lists; the by-course list uses the
  // same family but comes in a pass of its own.
  CreerParColonne({ListeAffichageEleve, ListeImpressionEleve, ListeImportationEleve}, CColonnesEleve);
  CreerParColonne({ListeImpressionElevesParCours}, CColonnesEleve);
  CreerParColonne({ListeImpressionGEleve}, CColonnesGEleve);
  CreerParColonne({ListeImpressionCEleve}, CColonnesCEleve);
  CreerParColonne({ListeAffichageResponsable, ListeImpressionResponsable}, CColonnesResponsable);
  CreerParColonne({ListeAffichageServiceSelection}, CColonnesServiceSelection);
  CreerParColonne({ListeImpressionPunitions}, CColonnesPun);
  CreerParColonne({ListeImpressionSanctions}, CColonnesSan);
  CreerParColonne({ListeImpressionPunitionsProgramme}, CColonnesPunProg);
  CreerParListe({ListeAffichageStagiaire, ListeImpressionStagiaire}, CColonnesStagiaire);
  CreerParListe({ListeAffichageDevoir, ListeImpressionDevoir}, CColonnesDevoir);
}

// On success the column is the table's current article, and callers go on to edit
// T.Courant().Contenu. After a failed index search the current content holds the search key
// instead, so it must not be used.
bool ChercherColonne(TypeEnumereListe AListe, StringView ANomColonne) {
  TXiInfosColonne* T = CatalogueColonnes();
  if (!T) return false;
  const auto& ParNom = ArticlesParNom(AListe);
  // The map knows only the exact spelling; a name in another case goes on to the index search,
  // which ignores case.
  if (const auto I = ParNom.find(ANomColonne); I != ParNom.end()) return T->Courant().Acceder(I->second);
  TypeInfosColonne& C = T->Courant().Contenu;
  // The search takes its key from the current content, so both key fields are written there first.
  C.Liste = AListe;
  C.NomColonne = String(ANomColonne);
  T->Courant().Chercher(T->FIndexListeNom);
  return GetResultatDernierAcces() == 1;
}

void ModifierAttributColonne(TypeEnumereListe AListe, StringView ANomColonne, bool AValeur,
                             const TypeAttributsColonne& AMasque) {
  if (!ChercherColonne(AListe, ANomColonne)) return;
  TXiInfosColonne& T = *CatalogueColonnes();
  TypeInfosColonne& C = T.Courant().Contenu;
  // With a mask of allowed and visible, a column holding allowed and editable becomes allowed,
  // visible and editable when AValeur is true, and only editable when it is false. If the result
  // equals the flags already held, nothing is written and the change count stays put.
  const TypeAttributsColonne Attributs = AValeur ? (C.Attributs | AMasque) : (C.Attributs - AMasque);
  if (Attributs == C.Attributs) return;
  C.Attributs = Attributs;
  T.Modifier(T.Courant().NumeroArticleCourant(), C);
}

// An unknown name gives 0, the same answer as the first column. PrefixeColonneEntreprise can live
// with this because rank 0 takes no prefix; another caller could not tell the two apart.
Byte RangColonneEntreprise(StringView ANomColonne) {
  for (std::size_t I = 0; I < std::size(CColonnesEntreprise); ++I)
    if (ANomColonne == CColonnesEntreprise[I].Nom) return static_cast<Byte>(I);
  return 0;
}

String PrefixeColonneEntreprise(bool ACourt, StringView ANomColonne) {
  const Byte Rang = RangColonneEntreprise(ANomColonne);
  // Ranks 29 to 44 take the "S." or "Siège-" prefix and ranks 5 to 20 the "L." or "Lieu-" one. A
  // column of rank 21 falls between the two ranges and gets none.
  if (Rang >= 29 && Rang <= 44) return Texte(ACourt ? SPrefixeColonneSiegeCourt : SPrefixeColonneSiegeLong);
  if (Rang >= 5 && Rang <= 20) return Texte(ACourt ? SPrefixeColonneLieuCourt : SPrefixeColonneLieuLong);
  return {};
}

namespace {

// A column's two titles, prefixes included (a column with its resource strings).
struct TLibellesColonne {
  String Court, Long;
};

TLibellesColonne LibellesDeColonne(const TColonneCatalogue& AColonne, bool AEntreprise) {
  TLibellesColonne L;
  switch (AColonne.Genre) {
    case TColonneCatalogue::TitreSimple:
      L.Court = Texte(AColonne.Court);
      L.Long = Texte(AColonne.Long);
      break;
    case TColonneCatalogue::TitreFixe:
      L.Court = AColonne.Court.FTexte;
      L.Long = AColonne.Long.FTexte;
      break;
    case TColonneCatalogue::TitreHeuresCours:
      L.Court = L.Long = Texte(SColAbsenceEleveHeures) + u" " + Texte(SColAbsenceEleveCours);
      break;
    case TColonneCatalogue::TitreEMailResponsables:
      L.Court = L.Long = Texte(SColStagiaireEMail) + Texte(SColStagiaireResponsables);
      break;
  }
  if (AEntreprise) {
    // Columns outside the two prefixed ranges get an empty prefix here, so their titles do not
    // change.
    L.Court = PrefixeColonneEntreprise(true, AColonne.Nom) + L.Court;
    L.Long = PrefixeColonneEntreprise(false, AColonne.Nom) + L.Long;
  }
  return L;
}

// The titles of each column (and whether its list is a company one), looked up once for the
// translations of one generation: a language change, a translator installed or translations
// personalised look them up again.
const TLibellesColonne& LibellesEnCache(const TColonneCatalogue& AColonne, bool AEntreprise) {
  struct TCache {
    Cardinal Generation = 0;
    bool Valide = false;
    // Two maps, the second for the company lists, because the prefix makes the titles depend on
    // the kind of list as well as on the column.
    std::unordered_map<const TColonneCatalogue*, TLibellesColonne> ParColonne[2];
  };
  static TCache GCache;
  const Cardinal Generation = GenerationTraductions();
  // Valide covers the first call, when the generation could equal the initial 0 with nothing
  // looked up yet.
  if (!GCache.Valide || GCache.Generation != Generation) {
    for (auto& M : GCache.ParColonne) M.clear();
    GCache.Generation = Generation;
    GCache.Valide = true;
  }
  auto& M = GCache.ParColonne[AEntreprise ? 1 : 0];
  const auto I = M.find(&AColonne);
  if (I != M.end()) return I->second;
  // The reference stays good while other titles are added, since an unordered_map does not move
  // its elements. It dies when the maps are cleared for a new generation, so a caller should not
  // keep it.
  return M.emplace(&AColonne, LibellesDeColonne(AColonne, AEntreprise)).first->second;
}

}  // namespace

void CalculerLibellesColonnes() {
  TXiInfosColonne* T = CatalogueColonnes();
  if (!T) return;
  // The articles in the order of their list and name, read in place: only a title that changes
  // is copied (the titles are not part of the order, so a change moves no article).
  TIndexXi* Index = T->FIndexListeNom;
  Integer Rang = 1;
  // Ranks in the index start at 1, and a number of 0 marks the end. The increment sits in the loop
  // header, so the continue statements below still move on to the next article.
  for (Cardinal Numero; (Numero = Index->NumeroDeRang(Rang)) != 0; ++Rang) {
    const TArticle<TypeInfosColonne>* Article = T->GetArticle(Numero, gaNil);
    if (!Article) continue;
    const TypeInfosColonne& C = Article->FContenu;
    // A name found in no family gives null, and the article keeps the titles it has.
    const TColonneCatalogue* Colonne = ColonneDeNom(C.NomColonne);
    // A column without resource strings keeps its titles (none of them takes a prefix).
    if (!Colonne || (Colonne->Genre == TColonneCatalogue::TitreSimple && !Colonne->Court.FCle)) continue;
    const TLibellesColonne& L =
        LibellesEnCache(*Colonne, C.Liste == ListeAffichageEntreprise || C.Liste == ListeImpressionEntreprise);
    // A title equal to the one held is left as it is.
    if (C.LibelleCourt == L.Court && C.LibelleLong == L.Long) continue;
    // C is a read-only view of the stored article, so the new titles go into a copy that Modifier
    // then writes back.
    TypeInfosColonne Titree = C;
    Titree.LibelleCourt = L.Court;
    Titree.LibelleLong = L.Long;
    T->Modifier(Numero, Titree);
  }
  // The current article where a walk through the catalogue leaves it: none, past the last.
  T->Courant().AccederParRang(Index, Rang);
}

// Takes three columns away from both the display and print lists of students, staff, teachers and
// guardians, 24 articles in all. AppliquerDroitsColonnes calls it last, so these columns end up
// not allowed whatever the earlier rules did.
void InterdireColonnesDozeZod() {
  Regles({ListeAffichageEleve, ListeImpressionEleve}, {u"ColEleveMailDozeZod", u"ColEleveMdPDozeZod", u"ColEleveEtatDozeZod"},
         false);
  Regles({ListeAffichagePersonnel, ListeImpressionPersonnel},
         {u"ColPersonnelMailDozeZod", u"ColPersonnelMdPDozeZod", u"ColPersonnelEtatDozeZod"}, false);
  Regles({ListeAffichageProf, ListeImpressionProf}, {u"ColProfMailDozeZod", u"ColProfMdPDozeZod", u"ColProfEtatDozeZod"},
         false);
  Regles({ListeAffichageResponsable, ListeImpressionResponsable},
         {u"ColResponsableMailDozeZod", u"ColResponsableMdPDozeZod", u"ColResponsableEtatDozeZod"}, false);
}

// The rules run in order, and the last one naming a column wins, so moving a line can change the
// outcome. Each rule sets the allowed and visible flags together; the visibility steps that follow
// start from the allowed ones. A column that no rule names keeps the flags it had.
void AppliquerDroitsColonnes(const TypeConditionsDroitsColonnes& AConditions) {
  if (!CatalogueColonnes()) return;
  const bool P1 = AConditions.ProfilAutorise, P2 = AConditions.SansIdentiteConnectee,
             P3 = AConditions.GestionENTAutorisee;
  // Subjects, internship tutors, absences: the dummy off, one column off in the display list.
  Regles({ListeAffichageMatiere, ListeImpressionMatiere}, {u"ColMatiereBidon"}, false);
  Regle(ListeAffichageMatiere, u"ColMatiereSpecialite", false);
  Regles({ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage}, {u"ColMaitreDeStageBidon"}, false);
  Regle(ListeAffichageMaitreDeStage, u"ColMaitreDeStageStagiaire", false);
  Regles({ListeAffichageAbsenceEleve, ListeImpressionAbsenceEleve}, {u"ColAbsenceEleveBidon"}, false);
  Regle(ListeAffichageAbsenceEleve, u"ColAbsenceEleveResponsable", false);
  // Teachers.
  for (TypeEnumereListe L : {ListeAffichageProf, ListeImpressionProf}) {
    Regles({L}, {u"ColProfBidon", u"ColProfDestEmail", u"ColProfMotDePasseDastrel"}, false);
    Regles({L}, {u"ColProfCourrierPapierAutorise", u"ColProfCorrespParentsDEleve"}, true);
    Regles({L}, {u"ColProfLoginInternet", u"ColProfMotDePasseInternet", u"ColProfConsultationCDT"}, P1);
    Regles({L}, {u"ColProfLoginENT", u"ColProfLoginCAS"}, P3);
  }
  // Groups and classes.
  Regles({ListeAffichageGroupe, ListeImpressionGroupe}, {u"ColGroupeBidon"}, false);
  Regles({ListeAffichageClasse}, {u"ColClasseBidon", u"ColClasseOrientation", u"ColClasseProfPrincipal2"}, false);
  // The one rule that depends on P2, and it concerns the display list only.
  Regle(ListeAffichageClasse, u"ColClasseFamille", P2);
  Regle(ListeAffichageClasse, u"ColClasseCompetence", true);
  Regles({ListeImpressionClasse}, {u"ColClasseBidon", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseOrientation",
                                   u"ColClasseExamenScolaire", u"ColClasseProfPrincipal2"},
         false);
  Regle(ListeImpressionClasse, u"ColClasseCompetence", true);
  // Students.
  const auto Eleves = {ListeAffichageEleve, ListeImpressionEleve, ListeImpressionElevesParCours};
  // The two branches work in opposite ways: with default access the named columns are taken away
  // and the rest stays, without it everything but a short list of ranks is taken away. The import
  // list is in neither branch.
  if (AConditions.AccesParDefaut) {
    Regles(Eleves, {u"ColEleveBidon", u"ColEleveNAbsence", u"ColEleveNRetard", u"ColElevePupille", u"ColEleveOrphelin"},
           false);
    // Ranks 49 to 82 are 34 columns and ranks 84 to 92 are 9; rank 83 lies between the two ranges
    // and is touched by neither.
    ReglesRangs(Eleves, 49, 82, false);  // the first and second guardians' columns
    ReglesRangs(Eleves, 84, 92, false);  // the three contacts' columns
    Regles(Eleves, {u"ColEleveSmsAutorise", u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe",
                    u"ColEleveEmargement"},
           false);
    Regles(Eleves, {u"ColEleveLogin", u"ColEleveMotDePasse"}, true);
    Regles({ListeAffichageEleve, ListeImpressionEleve}, {u"ColEleveLoginENT"}, P3);
    Regle(ListeImpressionElevesParCours, u"ColEleveLoginENT", false);
    Regles(Eleves, {u"ColEleveLoginCAS"}, P3);
    Regle(ListeImpressionElevesParCours, u"ColEleveEmailAutorise", false);
    Regles({ListeImpressionGEleve}, {u"ColGEleveBidon", u"ColGElevePupille", u"ColGEleveOrphelin"}, false);
    Regles({ListeImpressionCEleve}, {u"ColCEleveBidon", u"ColCElevePupille", u"ColCEleveOrphelin"}, false);
  } else {
    // The same ranks are used by the visibility steps for these two lists, so there every column
    // still allowed is also shown.
    SeulementRangs(ListeAffichageEleve, CRangsEleveParDefaut);
    SeulementRangs(ListeImpressionEleve, CRangsEleveParDefaut);
    SeulementRangs(ListeImpressionElevesParCours, {3, 4, 97, 98});
    SeulementRangs(ListeImpressionGEleve, {1, 2, 3, 4, 5, 8, 11, 15, 17, 20});
    SeulementRangs(ListeImpressionCEleve, {1, 2, 3, 4, 5, 8, 11, 15, 17, 20});
  }
  // Applied whatever AccesParDefaut says, since the branches above leave the import list alone.
  Regles({ListeImportationEleve}, {u"ColEleveBidon", u"ColEleveMajeur", u"ColElevePupille", u"ColEleveOrphelin",
                                   u"ColEleveOptions", u"ColEleveGroupes", u"ColEleveJeuCoeff"},
         false);
  // These four columns are ruled only here: when P3 is true they keep the flags they already had.
  // Without P3 the guardians' logins go, while the student's own two follow P1.
  if (!P3) {
    Regles({ListeImportationEleve}, {u"ColEleveResp1LoginENT", u"ColEleveResp2LoginENT"}, false);
    Regles({ListeImportationEleve}, {u"ColEleveLoginENT", u"ColEleveLoginCAS"}, P1);
  }
  // Guardians, internship tutors, staff, inspectors.
  const auto Responsables = {ListeAffichageResponsable, ListeImpressionResponsable};
  Regles(Responsables, {u"ColResponsableBidon"}, false);
  Regles(Responsables, {u"ColResponsableMotDePasse", u"ColResponsableLogin", u"ColResponsableEspaceParent"}, true);
  Regles(Responsables, {u"ColResponsableLoginENT", u"ColResponsableLoginCAS"}, P3);
  const auto Maitres = {ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage};
  Regles(Maitres, {u"ColMaitreDeStageLoginInternet", u"ColMaitreDeStageMotDePasse"}, P1);
  Regles(Maitres, {u"ColMaitreDeStageLoginENT", u"ColMaitreDeStageAuthentifiantCAS"}, P3);
  for (TypeEnumereListe L : {ListeAffichagePersonnel, ListeImpressionPersonnel}) {
    Regles({L}, {u"ColPersonnelBidon", u"ColPersonnelCodeUsr", u"ColPersonnelCorrespParentEleve"}, false);
    Regles({L}, {u"ColPersonnelLogin", u"ColPersonnelMotDePasse"}, P1);
    Regles({L}, {u"ColPersonnelLoginENT", u"ColPersonnelAuthentifiantCAS"}, P3);
    // Always off in the print list; in the display list it follows P1.
    Regle(L, u"ColPersonnelResponsableClasse", L == ListeAffichagePersonnel && P1);
  }
  const auto Inspecteurs = {ListeAffichageInspecteur, ListeImpressionInspecteur};
  Regles(Inspecteurs, {u"ColInspecteurBidon"}, false);
  Regles(Inspecteurs, {u"ColInspecteurLogin", u"ColInspecteurMotDePasse"}, P1);
  Regles(Inspecteurs, {u"ColInspecteurLoginENT", u"ColInspecteurAuthetifiantCAS"}, P3);
  // The other dummies, the tests, the DozeZod columns.
  Regle(ListeAffichageServiceSelection, u"ColServiceSelectionBidon", false);
  Regle(ListeImpressionPunitions, u"ColPunBidon", false);
  Regle(ListeImpressionSanctions, u"ColSanBidon", false);
  Regle(ListeImpressionPunitionsProgramme, u"ColPunProgBidon", false);
  const auto Devoirs = {ListeAffichageDevoir, ListeImpressionDevoir};
  Regles(Devoirs, {u"ColDevoirBidon", u"ColDevoirImporte"}, false);
  Regles(Devoirs, {u"ColDevoirDateCreation", u"ColDevoirPublie"}, true);
  InterdireColonnesDozeZod();
}

// Must run after AppliquerDroitsColonnes, because a column is shown only if its allowed flag is
// set. The homework display list has no step here, so it keeps the visibility that the rights
// rules gave it.
void ReinitialiserColonnesAffichage() {
  if (!CatalogueColonnes()) return;
  Ajouter(ListeAffichageMatiere);
  Ajouter(ListeAffichageProf);
  Ajouter(ListeAffichageMaitreDeStage);
  Identique(ListeAffichagePersonnel);
  Identique(ListeAffichageInspecteur);
  Ajouter(ListeAffichageAbsenceEleve);
  // Has to follow the Ajouter above, which shows every allowed column of the list. Only the
  // visible flag goes, so the column stays allowed and can be shown again, until the next whole
  // refresh hides it.
  ModifierAttributColonne(ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures", false, {ColVisible});
  Ajouter(ListeAffichageGroupe);
  Ajouter(ListeAffichageClasse);
  IdentiqueSiRang(ListeAffichageEleve, CRangsEleveParDefaut);
  // Hides ranks 29 and up, which include the "Siège-" columns of ranks 29 to 44; the "Lieu-" ones,
  // 5 to 20, are shown if allowed.
  IdentiqueSi(ListeAffichageEntreprise, [](Cardinal R) { return R < 29; });
  // Ranks 16 and 17 and those above 30 are hidden; rank 18, for example, is shown if allowed.
  IdentiqueSi(ListeAffichageResponsable, [](Cardinal R) { return R <= 15 || (R >= 18 && R <= 30); });
  Identique(ListeAffichageServiceSelection);
  IdentiqueSi(ListeAffichageStagiaire, [](Cardinal R) { return R != 4 && R != 5; });
}

namespace {
// The print steps' last one.
void ReinitialiserImpressionEntreprise() {
  // Kept apart because the short path of RafraichirCatalogueColonnes runs this step alone, to
  // leave the same current article as a whole refresh. It therefore has to remain the final print
  // step.
  IdentiqueSi(ListeImpressionEntreprise, [](Cardinal R) { return R < 29; });
}
}  // namespace

// The staff, inspector, internship, homework and punishment programme print lists have no step
// here and keep the visibility they have.
void ReinitialiserColonnesImpression() {
  if (!CatalogueColonnes()) return;
  Ajouter(ListeImpressionMatiere);
  Ajouter(ListeImpressionProf);
  Ajouter(ListeImpressionMaitreDeStage);
  Ajouter(ListeImpressionAbsenceEleve);
  Ajouter(ListeImpressionGroupe);
  Ajouter(ListeImpressionClasse);
  IdentiqueSiRang(ListeImpressionEleve, CRangsEleveParDefaut);
  IdentiqueSiRang(ListeImpressionElevesParCours, {3, 4, 97, 98});
  // The allowed flag still counts: when AccesParDefaut is false the rights step leaves no right on
  // ranks 18 and 19, so of these five only 1, 2 and 20 can show. The next list works the same way.
  IdentiqueSiRang(ListeImpressionGEleve, {1, 2, 18, 19, 20});
  IdentiqueSiRang(ListeImpressionCEleve, {1, 2, 18, 19, 20});
  IdentiqueSi(ListeImpressionResponsable, [](Cardinal R) { return R <= 15 || (R >= 18 && R <= 30); });
  Ajouter(ListeImpressionPunitions);
  Ajouter(ListeImpressionSanctions);
  ReinitialiserImpressionEntreprise();
}

void RafraichirCatalogueColonnes(const TypeConditionsDroitsColonnes& AConditions) {
  TEtatRafraichissement& Etat = EtatRafraichissement();
  // Read before the steps, so if the translations changed while they run, the saved value would be
  // the older one and the next refresh would be whole.
  const Cardinal Generation = GenerationTraductions();
  // All of these must hold. A single column modified elsewhere since the last refresh moves the
  // change count and brings back the full run, which resets visibility by the default rules.
  if (CatalogueColonnes() && Etat.Valide && Etat.Construction == GConstructions &&
      Etat.Changements == GChangementsCatalogue && Etat.Generation == Generation && Etat.Conditions == AConditions) {
    // The catalogue is as the last refresh left it, under the same translations and conditions:
    // each step would leave it so. Only the last step runs, which writes nothing and leaves the
    // current article where the whole refresh leaves it.
    ReinitialiserImpressionEntreprise();
    return;
  }
  // Titles do not depend on rights or visibility, but the rights must be settled before the two
  // visibility steps read them.
  CalculerLibellesColonnes();
  AppliquerDroitsColonnes(AConditions);
  ReinitialiserColonnesAffichage();
  ReinitialiserColonnesImpression();
  // Without a catalogue the four steps above return at once, and the state is marked invalid so
  // that no later call takes the short path on it.
  Etat.Valide = CatalogueColonnes() != nullptr;
  Etat.Construction = GConstructions;
  // Read after the steps, whose own writes go through the same hook; a value taken before them
  // would make the next refresh see those writes as changes and run in full again.
  Etat.Changements = GChangementsCatalogue;
  Etat.Generation = Generation;
  Etat.Conditions = AConditions;
}

}  // namespace qv
