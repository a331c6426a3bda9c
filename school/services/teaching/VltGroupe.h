// The groups of the current school base: their grading rhythm, the extraction flag, walks over
// them and the changes through the groups' service. Lookups answer 0, false or an empty text
// (the rhythm's lookups raise EExceptionArticleInexistant for an unknown group); wrappers
// answer false (0 for a creation) when the service is missing, raises or returns an error.
//
//   ActualiserGenresNotationGroupes();   // each group without rhythm takes its students' classes'
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

class TGroupe {
 public:
  static TypeGenreNotation LeGroupeEstDeGenreNotation(Cardinal ANumero);
  static String StrGenreNotation(Cardinal ANumero);
  // The group's teaching team: the teachers of its teaching services that name no class, then
  // those of its courses; each once, empty for group 0.
  static TCardinalDynArray GetTableauEquipePedagogiqueDeGroupe(Cardinal ANumeroGroupe);
};

// The wrappers of the groups' service of the current base.
Cardinal CreerGroupeParService(const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT);
bool CreerGroupeCourant(const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT);
bool SupprimerGroupe(Cardinal AGroupe);
bool ModifierNomKRTGroupe(Cardinal AGroupe, const String& ANom);
bool ModifierNomVELTRACGroupe(Cardinal AGroupe, const String& ANom);
bool ModifierNomGroupeGEPGroupe(Cardinal AGroupe, const String& ANom);
bool ModifierMAJAutoDepuisKRTGroupe(Cardinal AGroupe, bool AValeur);
bool ModifierGenreNotationGroupe(Cardinal AGroupe, TypeGenreNotation AGenre);
bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenre);
// OOT_ContinuerSiErreur; false also when the result is an error.
bool ReinitialiserNomsGroupesGEP();

// The current group's flag written in a base transaction; true when the table accepted it.
bool ModifierEstExtraitGroupeCourant(bool AValeur);
// The same on one group (cursor saved and restored); false for an unknown group.
bool ModifierEstExtraitGroupe(Cardinal AGroupe, bool AValeur);
// A group of that ident exists (the cursor moves to it); its number, 0 when none.
bool ExisteGroupe(Cardinal AIdent);
Cardinal GetGroupeParIdent(Cardinal AIdent);
// Each group made current in turn (number order, cursor saved and restored) until ARappel
// answers true; the last answer.
using TRappelGroupe = std::function<bool(void* AData)>;
bool ParcourirGroupes(const TRappelGroupe& ARappel, void* AData);
// The visible extracted groups with a name.
Integer GetNombreGroupesVisiblesExtraits();
String StrNomGroupeCourant();
// Each named group without rhythm whose students have classes over the school year takes the
// rhythm those classes share, else Multiple; the number of groups with such classes.
Integer ActualiserGenresNotationGroupes();

}  // namespace qv
