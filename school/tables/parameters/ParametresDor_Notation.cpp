/*
 * Compares, stores and replays the seven maximum appraisal sizes as one group. The setter names
 * each changed size after its ordinal, and the replay rebuilds a full set from those names before
 * calling the setter again.
 */
#include "school/tables/parameters/ParametresDor_Notation.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresNotation, TParametresBase)

namespace {
// The name of an appraisal kind's size in the command of operation 7.
String NomTailleAppreciation(Integer AOrdinal) { return u"App" + IntToStr(AOrdinal); }
}  // namespace

// Fills the array directly, so the starting size of 255 issues no command.
void TParametresNotation::InitialiserValeursPropres() { FTailleMaxAppreciation.FElements.fill(255); }

// The seven sizes at once; the command names only the sizes that changed.
void TParametresNotation::SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& AValeur) {
  // Gathers the differences and their count. If just the size of ordinal 2 changes, the group
  // holds the single parameter App2.
  TGroupeModifie L;
  for (Integer I = 0; I < static_cast<Integer>(AValeur.FElements.size()); ++I) {
    const TypeGenreAppreciation Genre = static_cast<TypeGenreAppreciation>(I);
    L.SiDifferent(FTailleMaxAppreciation[Genre], AValeur[Genre], &CreerParametreCardinal, NomTailleAppreciation(I));
  }
  ModifierGroupe(cOperationTailleMaxAppreciation, L.Parametres(), L.Nombre(), 1, [&] { FTailleMaxAppreciation = AValeur; });
}

void TParametresNotation::RejouerTailleMaxAppreciation(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  auto& LObjet = static_cast<TParametresNotation&>(AObjet);
  // Starting from a copy of the current sizes is what preserves those the command does not name;
  // an empty array would reset them to zero.
  TypeTaillesMaxAppreciation LTailles = LObjet.GetTailleMaxAppreciation();
  for (Integer I = 0; I < static_cast<Integer>(LTailles.FElements.size()); ++I)
    AParametres.TryGetCardinal(NomTailleAppreciation(I), LTailles[static_cast<TypeGenreAppreciation>(I)]);
  LObjet.SetTailleMaxAppreciation(LTailles);
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresNotation)

}  // namespace qv
