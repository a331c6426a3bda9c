#include "school/tables/parameters/ParametresDor_Site.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "school/tables/parameters/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresSite, TParametresBase)

namespace {
bool EstPause(Cardinal APause) { return APause >= TParametresSite::cPremierePause && APause <= TParametresSite::cDernierePause; }
}  // namespace

void TParametresSite::InitialiserValeursPropres() { InitialiserSelonPlaces(0); }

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

template <class T, class TCreer>
void TParametresSite::ModifierSelonSelecteur(Integer AOperation, Cardinal ASelecteur, const char16_t* ACleSelecteur,
                                             T& AChamp, T AValeur, TCreer ACreer, const char16_t* ACle) {
  if (AChamp == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(ASelecteur, ACleSelecteur), ACreer(AValeur, ACle)};
  ModifierGroupe(AOperation, P, 2, 1, [&] { AChamp = AValeur; });
}

void TParametresSite::SetActivationPause(Cardinal APause, Boolean AValeur) {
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
  if (AGenre != cGenreProfs && AGenre != cGenreEleves) return;
  ModifierSelonSelecteur(cOperationMax, AGenre, u"GRES", AGenre == cGenreProfs ? FMaxChangementsProfs : FMaxChangementsEleves,
                         AValeur, &CreerParametreCardinal, u"MAX");
}

void TParametresSite::RejouerActivationPause(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresSite&>(AObjet).SetActivationPause(AParametres.GetCardinal(u"PAU"), AParametres.GetBoolean(u"ACT"));
}
void TParametresSite::RejouerPositionPause(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresSite&>(AObjet).SetPositionPause(AParametres.GetCardinal(u"PAU"), AParametres.GetCardinal(u"POS"));
}
void TParametresSite::RejouerMaxChangements(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresSite&>(AObjet).SetMaxChangements(AParametres.GetCardinal(u"GRES"), AParametres.GetCardinal(u"MAX"));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresSite)

}  // namespace qv
