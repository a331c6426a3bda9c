// The sites settings (block "SIT"): when changes of site are checked (never, at any time, on
// three pauses of the day) and the most changes of site allowed to teachers and to students.
// Declared in ParametresDor_Site.parametres.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_Site.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeGenreActivation, Aucune, ToutMoment, SurPauses)

class TParametresSite : public TParametresBase {
  QV_PARAMETRES(TParametresSite)

  // The pause numbers of the commands.
  static constexpr Cardinal cPremierePause = 1, cDernierePause = 3;
  // The kinds of resource of the maximum's command ("GRES").
  static constexpr Cardinal cGenreProfs = 0, cGenreEleves = 1;

  // Nothing active; the pauses spread over a day of APlacesParJour places and the maxima.
  void InitialiserSelonPlaces(Cardinal APlacesParJour);

  // Pauses 1 to 3.
  Boolean GetActivationPause(Cardinal APause) const { return FActivationPause.at(APause - cPremierePause); }
  Cardinal GetPositionPause(Cardinal APause) const { return FPositionPause.at(APause - cPremierePause); }
  Cardinal GetMaxChangementsProfs() const { return FMaxChangementsProfs; }
  Cardinal GetMaxChangementsEleves() const { return FMaxChangementsEleves; }

  void SetActivationPause1(Boolean AValeur) { SetActivationPause(1, AValeur); }
  void SetActivationPause2(Boolean AValeur) { SetActivationPause(2, AValeur); }
  void SetActivationPause3(Boolean AValeur) { SetActivationPause(3, AValeur); }
  void SetPositionPause1(Cardinal AValeur) { SetPositionPause(1, AValeur); }
  void SetPositionPause2(Cardinal AValeur) { SetPositionPause(2, AValeur); }
  void SetPositionPause3(Cardinal AValeur) { SetPositionPause(3, AValeur); }
  void SetMaxChangementsProfs(Cardinal AValeur) { SetMaxChangements(cGenreProfs, AValeur); }
  void SetMaxChangementsEleves(Cardinal AValeur) { SetMaxChangements(cGenreEleves, AValeur); }

  // Pause numbers outside 1-3 and kinds other than 0 and 1 are ignored (replayed commands).
  void SetActivationPause(Cardinal APause, Boolean AValeur);
  void SetPositionPause(Cardinal APause, Cardinal AValeur);
  void SetMaxChangements(Cardinal AGenre, Cardinal AValeur);

 private:
  // Records AOperation with the selector (ACleSelecteur) and the new value (ACle) and changes
  // AChamp, when AValeur differs from it.
  template <class T, class TCreer>
  void ModifierSelonSelecteur(Integer AOperation, Cardinal ASelecteur, const char16_t* ACleSelecteur, T& AChamp,
                              T AValeur, TCreer ACreer, const char16_t* ACle);

  QV_PARAMETRES_DECLARES_TParametresSite
};

}  // namespace qv
