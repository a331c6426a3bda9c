/*
 * Keeps the activation kind, the state and position of each pause, and the maximum number of
 * changes for two kinds of people. Values that exist once per pause or per kind are recorded with
 * a selector beside the value, so a replay knows which element to set. Replays use the public
 * setters and so follow the same range rules as callers.
 */
#include "school/tables/core/ParametresDor_Site.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresSite, TParametresBase)

namespace {
constexpr Integer cOperationGenre = 0, cOperationActivation = 1, cOperationPosition = 2, cOperationMax = 3;

// Both bounds are included; the pause setters rely on this before they subtract cPremierePause to
// get an array index.
bool EstPause(Cardinal APause) { return APause >= TParametresSite::cPremierePause && APause <= TParametresSite::cDernierePause; }
}  // namespace

// Zero places takes the branch for days of fewer than two places.
void TParametresSite::InitialiserValeurs() { InitialiserSelonPlaces(0); }

// Derives the defaults from the length of the day, without recording a command. Eight places give
// positions 1, 4, 7 and a maximum of 3; three places give 1, 1, 2 and a maximum of 2.
void TParametresSite::InitialiserSelonPlaces(Cardinal APlacesParJour) {
  FGenreActivation = Aucune;
  FActivationPause = {};
  // Below two places the general formulas fail: one place would give positions 1, 0, 0, and zero
  // would make the subtraction pass below 0.
  if (APlacesParJour < 2) {
    FPositionPause = {1, 1, 1};
    FMaxChangementsProfs = FMaxChangementsEleves = 3;
  } else {
    FPositionPause = {1, APlacesParJour / 2, APlacesParJour - 1};
    FMaxChangementsProfs = FMaxChangementsEleves = APlacesParJour <= 4 ? APlacesParJour - 1 : 3;
  }
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
  // An activation kind out of range raises here, before the field is compared or changed.
  VerifierBorneParametre(AValeur, Aucune, SurPauses);
  ModifierValeur(FGenreActivation, AValeur, cOperationGenre, &CreerParametreEnumeration<TypeGenreActivation>);
}

template <class T, class TCreer>
void TParametresSite::ModifierSelonSelecteur(Integer AOperation, Cardinal ASelecteur, const char16_t* ACleSelecteur,
                                             T& AChamp, T AValeur, TCreer ACreer, const char16_t* ACle) {
  // Compares only the selected element, so setting it to its present value records nothing.
  if (AChamp == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(ASelecteur, ACleSelecteur), ACreer(AValeur, ACle)};
  ModifierGroupe(AOperation, P, 2, 1, [&] { AChamp = AValeur; });
}

void TParametresSite::SetActivationPause(Cardinal APause, Boolean AValeur) {
  // An unknown pause is ignored without an exception, from a replay too, and never reaches the
  // array index below.
  if (!EstPause(APause)) return;
  ModifierSelonSelecteur(cOperationActivation, APause, u"PAU", FActivationPause[APause - cPremierePause], AValeur,
                         &CreerParametreBooleen, u"ACT");
}

void TParametresSite::SetPositionPause(Cardinal APause, Cardinal AValeur) {
  if (!EstPause(APause)) return;
  ModifierSelonSelecteur(cOperationPosition, APause, u"PAU", FPositionPause[APause - cPremierePause], AValeur,
                         &CreerParametreCardinal, u"POS");
}

void TParametresSite::SetMaxChangements(Cardinal AGenre, Cardinal AValeur) {
  // Needed before the choice below, which would otherwise treat any kind other than cGenreProfs as
  // cGenreEleves.
  if (AGenre != cGenreProfs && AGenre != cGenreEleves) return;
  ModifierSelonSelecteur(cOperationMax, AGenre, u"GRES", AGenre == cGenreProfs ? FMaxChangementsProfs : FMaxChangementsEleves,
                         AValeur, &CreerParametreCardinal, u"MAX");
}

std::span<const TOperationParametresBase> TParametresSite::GetOperations() const {
  using T = TParametresSite;
  using D = TDictionnaireParametres;
  static constexpr TOperationParametresBase cOperations[] = {
      {cOperationGenre, &RejouerEnumeration<TypeGenreActivation, &T::SetGenreActivation>},
      {cOperationActivation, [](TParametresBase& A, const D& P) {
         // PAU selects the pause and ACT holds its new state, the names SetActivationPause
         // records.
         static_cast<T&>(A).SetActivationPause(P.GetCardinal(u"PAU"), P.GetBoolean(u"ACT"));
       }},
      {cOperationPosition, [](TParametresBase& A, const D& P) {
         static_cast<T&>(A).SetPositionPause(P.GetCardinal(u"PAU"), P.GetCardinal(u"POS"));
       }},
      {cOperationMax, [](TParametresBase& A, const D& P) {
         static_cast<T&>(A).SetMaxChangements(P.GetCardinal(u"GRES"), P.GetCardinal(u"MAX"));
       }}};
  return cOperations;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresSite)

}  // namespace qv
