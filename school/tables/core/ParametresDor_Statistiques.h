// The settings of the timetable statistics (block "STAT"): whether gaps around the
// half-board period count for teachers and for classes.
#pragma once

#include "core/base/Classe.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresStatistiques : public TParametresBase {
  // InitialiserValeurs: the country's defaults.
  QV_PARAMETRES(TParametresStatistiques)

  Boolean GetCompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
  Boolean GetCompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }
  void SetCompterTrousAutourDPProf(Boolean AValeur);
  void SetCompterTrousAutourDPClasse(Boolean AValeur);

 private:
  Boolean FCompterTrousAutourDPProf = false;
  Boolean FCompterTrousAutourDPClasse = false;
};

}  // namespace qv
