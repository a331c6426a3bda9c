// The levels of the current school base: their default labels, the level helpers, and the walks
// over the levels and a level's classes, in the walks' form (a callback and its data; each
// visited article made current; the cursors put back, also when the callback stops the walk).
//
//   TNiveau::StrLibelle(N, true)   // "5EME(2)", a user's level "Option(0)"
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeEnumereLibelleNiveauParDefaut, NiveauBidon, NiveauSixieme, NiveauCinquieme, NiveauQuatrieme,
               NiveauTroisieme, NiveauSeconde, NiveauPremiere, NiveauTerminale)

// "" for NiveauBidon, then "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE".
String LibelleNiveauParDefaut(TypeEnumereLibelleNiveauParDefaut ANiveau);

class TNiveau {
 public:
  // Level ANumero of the current base carries that default label, compared exactly; false for a
  // missing level.
  static bool LeNiveauNumeroEstLeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche);
  static bool LeNiveauNumeroEstLeNiveauPremiere(Cardinal ANumero) {
    return LeNiveauNumeroEstLeNiveau(ANumero, NiveauPremiere);
  }
  static bool LeNiveauNumeroEstLeNiveauTerminale(Cardinal ANumero) {
    return LeNiveauNumeroEstLeNiveau(ANumero, NiveauTerminale);
  }
  // The level's label; with AAvecNumeroNiveau followed by "(", its rank among the built-in
  // levels (1 to 7, 0 for another) and ")". A missing level raises the table's error.
  static String StrLibelle(Cardinal ANumero, bool AAvecNumeroNiveau);
};

using TRappelNiveau = std::function<bool(void* AData)>;

// The built-in 2nde made the current level; false when the base has none.
bool AccederAuNiveauSeconde();
// AIndice 0: the built-in 4e, 1: the built-in 3e; 0 for another index or a missing level.
Cardinal NumeroNiveauPredefini(Integer AIndice);
// Each level made current in number order until ARappel answers true; its last answer.
bool ParcourirNiveaux(const TRappelNiveau& ARappel, void* AData);
// Each class of the current level, in name order, the empty class left out, made current; every
// class is visited whatever the callback answers; its last answer (false without one).
bool ParcourirClassesDuNiveauCourant(const TRappelNiveau& ARappel, void* AData);
// The current level has a history record (any year, father or not).
bool NiveauCourantAUnHistorique();
// The current level has a class or a history record.
bool NiveauCourantEstUtilise();
// How many levels are used so.
Integer NombreNiveauxUtilises();

// The history records in the order of their key (year, level, ...), each made current and passed
// to ARappel until it answers true, the father records only unless ATous: with AAnnee -1 all of
// them, otherwise those of that year; the ...DuNiveauCourant form those of the current level
// only. The cursor put back; the last answer (false without a call).
bool ParcourirHistoriques(const TRappelNiveau& ARappel, void* AData, Integer AAnnee, bool ATous);
bool ParcourirHistoriquesDuNiveauCourant(const TRappelNiveau& ARappel, void* AData, Integer AAnnee, bool ATous);

// The distinct years of the father history records: their count, and as "2011 - 2012, 2012 -
// 2013" in ascending order (empty without history).
Integer NombreAnneesHistorique();
String StrAnneesHistorique();
// The calendar year of a date.
Word AnneeDeDate(TDateTime ADate);

}  // namespace qv
