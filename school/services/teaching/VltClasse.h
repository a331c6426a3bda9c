// One place for the rest of the server to find the classes of the current school base and to
// change them through the classes' service. Lookups answer 0, false or an empty list (the
// display texts said to raise raise EExceptionArticleInexistant); wrappers answer false (0 for
// a creation) when the service is missing or raises. The functions named ...Courante work on
// the classes' table's current article; those that say so save the cursor and restore it.
//
//   const Cardinal N = TClasseVlt::GetArticleNumero(u" 6eme a ");   // "6EME A"
//   ModifierProfsPrincipauxClasse(N, 0, Professeur);             // he becomes the first one
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

// The teaching team of a class or group (genre Classe or Groupe): the teachers of AServices
// (each service's own teacher and, in co-teaching, its co-teachers), then those of the
// resource's courses in the order of the courses' relations; each teacher once, empty for 0.
TCardinalDynArray EquipePedagogiqueDeRessource(TypeGenreRessource AGenre, Cardinal ANumero,
                                               const TCardinalDynArray& AServices);

class TBaseXiDor;
class TNetBase;

class TClasseVlt {
 public:
  // The class of that name, trimmed, ignoring case and accents, in base A_IBase (the current
  // one when negative); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ANom);
  static Cardinal GetArticleNumero(const String& ANom) { return GetArticleNumero(-1, ANom); }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  // Raises for an unknown class.
  static TypeGenreNotation LaClasseEstDeGenreNotation(Cardinal ANumeroClasse);
  // Every class in number order, the empty class left out; their count.
  static TCardinalDynArray GetListeClasses();
  static Cardinal GetNbrClasses();
  static TCardinalDynArray GetListeArticlesNonHistoriques();
  // In name order, the visible classes with a name (and extracted ones only).
  static TCardinalDynArray GetListeArticleVisibleDeLAnneeScolaireSelonNomASC();
  static TCardinalDynArray GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC();
  // Empty for an unknown class.
  static String StrNom(Cardinal ANumero);
  // The label of the class's grading rhythm; raises for an unknown class.
  static String StrGenreNotation(Cardinal ANumero);
  // The principal teachers' texts (name format 4) joined by ", "; empty for an unknown class.
  static String StrProfesseursPrincipal(Cardinal ANumero);
  // The class's teaching team: the teachers of its teaching services (those of its groups' parts
  // in it only with AAvecServicesParties), then those of its courses; each once, empty for class 0.
  static TCardinalDynArray GetTableauEquipePedagogiqueDeClasse(Cardinal ANumeroClasse, bool AAvecServicesParties);
  // The council date of the class in a grading period: 0 for a period that is not one of the six
  // built-in ones (by its origin), without a relation of the class to it, or for a negative date.
  static TDateTime GetDateConseilDeClasse(Cardinal ANumero, Cardinal ANumeroPeriodeNotation);
  // The first class of that stream in number order; 0 when none.
  static Cardinal GetPremiereClasseDeFiliereNumero(Cardinal ANumero);
};

// The wrappers of the classes' service of the current base.
Cardinal CreerClasse(const String& ANom);
bool CreerClasseCourante(const String& ANom);
bool ModifierNiveauClasse(Cardinal AClasse, Cardinal ANiveau, bool AAvecRepercutionSurGroupe);
bool ModifierProfPrincipalClasse(Cardinal AClasse, Cardinal AProfesseur);
bool ModifierProfPrincipal2Classe(Cardinal AClasse, Cardinal AProfesseur);
bool ModifierGenreNotationClasse(Cardinal AClasse, TypeGenreNotation AGenre);
bool ModifierMaquetteReleveClasse(Cardinal AClasse, Cardinal AMaquette);
bool ModifierDatePublierBrevetClasse(Cardinal AClasse, TDateTime ADate);
bool SupprimerClasse(Cardinal AClasse);
bool ModifierNiveauClasseCourante(Cardinal ANiveau, bool AAvecRepercutionSurGroupe);
bool ModifierProfPrincipalClasseCourante(Cardinal AProfesseur);
bool ModifierProfPrincipal2ClasseCourante(Cardinal AProfesseur);

// A class of that ident exists (the cursor moves to it); its number, 0 when none.
bool ExisteClasse(Cardinal AIdent);
Cardinal GetClasseParIdent(Cardinal AIdent);
// Each class made current in turn (number order, cursor saved and restored) until ARappel
// answers true; the last answer.
using TRappelClasse = std::function<bool(void* AData)>;
bool ParcourirClasses(const TRappelClasse& ARappel, void* AData);
// The classes whose first, then second, principal teacher is the teachers' current one, each
// walk stopping at its first class that is not of level 3e.
bool ParcourirClassesDuProfesseurPrincipalCourant(const TRappelClasse& ARappel, void* AData);
// The classes whose first, then (unless the walk stopped) second principal teacher is AProf (the
// teachers' current one), each made current in turn until ARappel answers true; the cursor put
// back; the last answer.
bool ParcourirClassesDuProfPrincipal(Cardinal AProf, const TRappelClasse& ARappel, void* AData);
bool ParcourirClassesDuProfPrincipalCourant(const TRappelClasse& ARappel, void* AData);
// The visible extracted classes with a name (the empty class never counts).
Integer GetNombreClassesVisiblesExtraites();
// With 0 and a teacher, the teacher becomes the first one; each value that differs is set.
void ModifierProfsPrincipauxClasseCourante(Cardinal AProf1, Cardinal AProf2);
bool ModifierProfsPrincipauxClasse(Cardinal AClasse, Cardinal AProf1, Cardinal AProf2);
// The flag written in a base transaction; once accepted, the class's students over the school
// year follow it.
bool ModifierEstExtraitPostBacClasseCourante(bool AValeur);
void ModifierEstExtraitPostBacClasse(Cardinal AClasse, bool AValeur);
// The standard marks-statement layout given to the classes without one (to all with ATous).
void AffecterMaquetteReleveParDefautAuxClasses(bool ATous);
// In ABase, each class of level 3e gets the default diploma publication date of its rhythm.
void InitialiserDatesPublierBrevetClasses3eme(TBaseXiDor& ABase);

// After a load (parts as the correction step gives them: bit 0 converting, bit 1 below 9.0.0.9,
// bit 2 below 9.0.0.16, bit 3 below 11.0.0.4).
void TraitementApresChargementBaseClasses(Cardinal AParties);
void InstallerTraitementApresChargementClasses();

}  // namespace qv
