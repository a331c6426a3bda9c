#include "school/tables/core/ParametresDor_Site.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresSite, TParametresBase)

namespace {
constexpr Integer cOperationGenre = 0, cOperationActivation = 1, cOperationPosition = 2, cOperationMax = 3;

bool EstPause(Cardinal APause) { return APause >= TParametresSite::cPremierePause && APause <= TParametresSite::cDernierePause; }
}  // namespace

void TParametresSite::InitialiserValeurs() { InitialiserSelonPlaces(0); }

void TParametresSite::InitialiserSelonPlaces(Cardinal APlacesParJour) {
  FGenreActivation = Aucune;
  FActivationPause = {};
  if (APlacesParJour < 2) {
    FPositionPause = {1, 1, 1};
    FMaxChangementsProfs = FMaxChangementsEleves = 3;
  } else {
    FPositionPause = {1, APlacesParJour / 2, APlacesParJour - 1};
    FMaxChangementsProfs = FMaxChangementsEleves = APlacesParJour <= 4 ? APlacesParJour - 1 : 3;
  }
}

void TParametresSite::SetGenreActivation(TypeGenreActivation AValeur) {
  VerifierBorneParametre(AValeur, Aucune, SurPauses);
  ModifierValeur(FGenreActivation, AValeur, cOperationGenre, &CreerParametreEnumeration<TypeGenreActivation>);
}

void TParametresSite::SetActivationPause(Cardinal APause, Boolean AValeur) {
  if (!EstPause(APause)) return;
  Boolean& Champ = FActivationPause[APause - cPremierePause];
  if (Champ == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(APause, u"PAU"), CreerParametreBooleen(AValeur, u"ACT")};
  ModifierGroupe(cOperationActivation, P, 2, 1, [&] { Champ = AValeur; });
}

void TParametresSite::SetPositionPause(Cardinal APause, Cardinal AValeur) {
  if (!EstPause(APause)) return;
  Cardinal& Champ = FPositionPause[APause - cPremierePause];
  if (Champ == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(APause, u"PAU"), CreerParametreCardinal(AValeur, u"POS")};
  ModifierGroupe(cOperationPosition, P, 2, 1, [&] { Champ = AValeur; });
}

void TParametresSite::SetMaxChangements(Cardinal AGenre, Cardinal AValeur) {
  if (AGenre != cGenreProfs && AGenre != cGenreEleves) return;
  Cardinal& Champ = AGenre == cGenreProfs ? FMaxChangementsProfs : FMaxChangementsEleves;
  if (Champ == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(AGenre, u"GRES"), CreerParametreCardinal(AValeur, u"MAX")};
  ModifierGroupe(cOperationMax, P, 2, 1, [&] { Champ = AValeur; });
}

std::span<const TOperationParametresBase> TParametresSite::GetOperations() const {
  using T = TParametresSite;
  using D = TDictionnaireParametres;
  static constexpr TOperationParametresBase cOperations[] = {
      {cOperationGenre, &RejouerEnumeration<TypeGenreActivation, &T::SetGenreActivation>},
      {cOperationActivation, [](TParametresBase& A, const D& P) {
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
