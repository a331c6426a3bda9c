/*
 * Holds the titles and default widths of the orientation statistics columns and builds a new
 * layout from them. Titles, widths, ranks and visibility all follow one order of fifteen columns,
 * so a column added or moved must be changed in each.
 */
#include "school/tables/assessment/TableDor_ModeleOrientation.h"

namespace qv {

const char16_t* const cTitresColonnesStatOrientationClasse[15] = {
    u"Niveau", u"Classe", u"Nature", u"Orientation", u"Spécialité", u"Elève", u"Sexe", u"Dernier étab fréq",
    u"Zone", u"Secteur Activité", u"CSP", u"Options", u"Cycle", u"Etab Accueil", u"Origine"};

namespace {

using TLargeurs = TTableauIndexe<TypeGenreTailleColonne, Integer>;

// Places the values by position: the first goes to size kind 0, the second to kind 1, and so on.
// The list must not be longer than the number of size kinds.
TLargeurs Largeurs(std::initializer_list<Integer> AValeurs) {
  TLargeurs L{};
  Integer I = 0;
  for (const Integer V : AValeurs) L[static_cast<TypeGenreTailleColonne>(I++)] = V;
  return L;
}

TypeTableauLargeurColonnesOrientation LargeursParDefaut() {
  const TLargeurs Large = Largeurs({50, 60, 80, 120, 120, 120, 120, 120, 120, 120});
  const TLargeurs Moyenne = Largeurs({60, 60, 80, 112, 112, 112, 112, 112, 112, 112});
  // One row per column, in the order of the titles. Row 6, "Sexe", is 30 wide for the first three
  // size kinds and 40 for the others.
  const TLargeurs Rangs[15] = {Large,
                               Moyenne,
                               Largeurs({80, 80, 80, 82, 82, 82, 82, 82, 82, 82}),
                               Moyenne,
                               Moyenne,
                               Large,
                               Largeurs({30, 30, 30, 40, 40, 40, 40, 40, 40, 40}),
                               Large,
                               Large,
                               Large,
                               Large,
                               Largeurs({80, 80, 80, 100, 100, 100, 100, 100, 100, 100}),
                               Largeurs({85, 85, 85, 50, 50, 50, 50, 50, 50, 50}),
                               Large,
                               Largeurs({40, 40, 50, 60, 60, 60, 60, 60, 60, 60})};
  TypeTableauLargeurColonnesOrientation L{};
  for (Integer C = 0; C < 15; ++C) L[static_cast<TypeColonneStatOrientationClasse>(C)] = Rangs[C];
  return L;
}

}  // namespace

// Computed once at program start, then copied into each new layout; a layout must not be
// initialised from another file's static initialisation, which may run earlier.
const TypeTableauLargeurColonnesOrientation cLargeursColonnesOrientationParDefaut = LargeursParDefaut();

void TXiModeleOrientation::InitialiserContenu(TypeModeleOrientation& AModele) {
  AModele = TypeModeleOrientation{};
  AModele.OrigineCreation = OCMO_Utilisateur;
  for (Integer C = 0; C < 15; ++C) {
    const auto Colonne = static_cast<TypeColonneStatOrientationClasse>(C);
    // Ranks count from 1: column 0 gets rank 1 and column 14 gets rank 15.
    AModele.TabRangCol[Colonne] = static_cast<Cardinal>(C + 1);
    AModele.TabVisibleCol[Colonne] = true;
  }
  AModele.TabLargeurCol = cLargeursColonnesOrientationParDefaut;
}

TypeOrigineCreationModeleOrientation TXiModeleOrientation::OrigineDeLibelle(StringView ALibelle) {
  // The cast relies on the labels being listed in the order of the origins.
  return static_cast<TypeOrigineCreationModeleOrientation>(
      OrigineDeLibelleFrancais(ALibelle, {u"Standard", u"CSP", u"Secteur"}));
}

}  // namespace qv
