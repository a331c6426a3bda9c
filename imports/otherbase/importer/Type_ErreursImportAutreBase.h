// Why another base's tables cannot be imported into this one: what its compatibility check found
// (timetable grid, first date, public holidays, working days, base identity), and the message
// that says it.
#pragma once

#include <initializer_list>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeErreurImportAutreBase, E_PlaceMiJournee, E_PremiereHeure, E_PremiereDate, E_JoursFeries,
               E_DemiJourneesOuvrees, E_JoursOuvres, E_HeuresParJour, E_PlacesParHeure, E_BaseEnCoursDUtilisation,
               E_IdentificateurBase)

// A set of them in 16 bits, bit n for value n.
class TypeErreursImportAutreBase {
 public:
  constexpr TypeErreursImportAutreBase() = default;
  constexpr TypeErreursImportAutreBase(std::initializer_list<TypeErreurImportAutreBase> AErreurs) {
    for (TypeErreurImportAutreBase E : AErreurs) Ajouter(E);
  }
  constexpr void Ajouter(TypeErreurImportAutreBase AErreur) { FBits = static_cast<Word>(FBits | Bit(AErreur)); }
  constexpr bool Contient(TypeErreurImportAutreBase AErreur) const { return (FBits & Bit(AErreur)) != 0; }
  constexpr bool EstVide() const { return FBits == 0; }
  constexpr void Vider() { FBits = 0; }
  constexpr Word Bits() const { return FBits; }
  friend constexpr bool operator==(TypeErreursImportAutreBase, TypeErreursImportAutreBase) = default;

 private:
  static constexpr Word Bit(TypeErreurImportAutreBase AErreur) {
    return static_cast<Word>(1u << static_cast<unsigned>(AErreur));
  }
  Word FBits = 0;
};

QV_RESOURCESTRING(SImportAutreBasePasUneCopie,
                  u"La base contenant les éléments à importer n'est pas une copie de votre base de données.")
QV_RESOURCESTRING(SImportAutreBaseDBFSeulement,
                  u"L'import des données entre ces 2 bases n'est possible qu'avec les fichiers DBF.")
QV_RESOURCESTRING(SImportAutreBaseParametresDifferents,
                  u"La base d'où proviennent les éléments à importer n'a pas les mêmes paramètres que votre base :")
QV_RESOURCESTRING(SImportAutreBaseGrille, u"- La grille horaire est définie autrement")
QV_RESOURCESTRING(SImportAutreBasePremiereHeure, u"première heure")
QV_RESOURCESTRING(SImportAutreBaseHeuresParJour, u"heures par jour")
QV_RESOURCESTRING(SImportAutreBasePlacesParHeure, u"places par heure")
QV_RESOURCESTRING(SImportAutreBasePlaceMiJournee, u"place mi-journée")
QV_RESOURCESTRING(SImportAutreBasePremiereDate, u"- La première date est différente.")
QV_RESOURCESTRING(SImportAutreBaseJoursFeries, u"- Les jours fériés sont différents.")
QV_RESOURCESTRING(SImportAutreBaseJoursOuvres, u"- Les jours et 1/2 journées ouvrés sont différents.")
QV_RESOURCESTRING(SImportAutreBaseImpossible, u"L'import des données est impossible.")

// The message of incompatible bases, lines ended by CR LF; empty when nothing is to be shown (no
// error, or the other base is in use).
String TexteErreursImportAutreBase(TypeErreursImportAutreBase AErreurs);
// Shows that message, when there is one, in an information box without a title.
void AfficherErreursImportAutreBase(TypeErreursImportAutreBase AErreurs);

}  // namespace qv
