// The list providers of the selection screen (Selection.h) for the five kinds this server
// requests: the subjects, teachers, classes and groups of the school base, and the courses of a
// teacher for the current row of the homework-book correspondence (VltCorrespondanceCahierTexte.h).
// Each fills the table of lines, gives the cells' texts and searches typed text; the two entries
// of the correspondence screens (ui/screens/VltAffSelection.h) prepare the screen through them.
//
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "imports/timetable/Selection.h"

namespace qv {

// Registers the providers as the screen's hooks (done when the unit starts; again is harmless).
void EnregistrerListesSelection();

// The two hooks.
void ChoixRechercheSelection(TypeGenreSelection AGenre);
void RemplissageListeSelection(TypeGenreSelection AGenre);

// A column of a list: its name and width.
struct TColonneSelection {
  String Nom;
  Integer Largeur = 0;
  String Titre;  // the fixed row's text (course list only)
};

// What the entry for a resource of the base sets up, by resource kind (0 subjects, 1 teachers,
// 2 classes, 3 groups): the list's title, the selection kind, the columns.
struct TRessourceSelection {
  String Titre;
  TypeGenreSelection Genre = SelectionSimple;
  std::vector<TColonneSelection> Colonnes;
};
// False for a kind outside 0..3.
bool RessourceSelection(Integer AGenre, TRessourceSelection& AResultat);

// The display-free steps of SelectionnerRessourceDeLaBase: the kind's first box cleared, the
// screen prepared (not modal, no "Nouveau", with the built-in item), the line of the item that
// APointeurInitial answers (or the next one) made current; its row (from 1), 0 when none.
Integer PreparerSelectionRessourceDeLaBase(Integer AGenre, const std::function<Cardinal(bool)>& APointeurInitial);

// The display-free steps of SelectionnerCoursDuProfesseur: the screen prepared for the course
// list of the correspondence's current row; the columns (with "Prof" when the row has several
// teachers); the row of the proposed course's line (from 1), 0 when none.
Integer PreparerSelectionCoursDuProfesseur(std::vector<TColonneSelection>& AColonnes);
inline constexpr const char16_t* cTitreListeCoursDuProfesseur = u"Liste des Cours du professeur";

// The drawing of a cell.
struct TCelluleSelection {
  String Texte;
  bool Gras = false, Italique = false, Centre = false, Rouge = false;
  Integer Marge = 0;
};
// The cell of a line (of TXiSelection) in the named column of the kind shown.
TCelluleSelection CelluleSelection(Cardinal ALigne, StringView AColonne);

// The text of a course's place for the correspondence's current row: the day's name, "-" and the
// start of its place on a course row; else its date and time "dd/mm/yy h:nn"; empty when the
// course or the row's entry cannot be read.
String LibellePlaceDeCours(Cardinal ACours);
// "Normal" (empty when AVideSiNormal... the course list shows " - "), "Remplacement", "Annulé",
// "Permanence".
String LibelleStatutCours(Cardinal ACours, const String& ANormal);

// The sort key of a course line: group x 2^39 + class x 2^15 + place mod 2^15, group and class
// taken modulo 2^24.
Int64 CleTriCours(Cardinal AGroupe, Cardinal AClasse, Cardinal APlace);

}  // namespace qv
