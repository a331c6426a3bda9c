// A next-year preparation file. After SansCompression: Annee (Integer). Its Message is shown
// while it travels and does not travel.
#pragma once

#include "admin/InfosFlux.h"

namespace qv {

class TInfosProductionFluxBasePreparationAnneeSuivante : public TInfosFlux {
  QV_CLASSE(TInfosProductionFluxBasePreparationAnneeSuivante)
 public:
  using TInfosFlux::TInfosFlux;
  Integer Annee = 0;
  String Message;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  String GetMessageTransfert() const override { return Message; }
};

}  // namespace qv
