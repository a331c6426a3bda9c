// The merge's warning: a result that is not an error and carries its message. The merge's
// errors are TErreur.
#pragma once

#include "core/serial/Resultat.h"

namespace qv {

class TVltResultatImportDastrel : public TResultat {
  QV_CLASSE(TVltResultatImportDastrel)
 public:
  explicit TVltResultatImportDastrel(bool ALiberationAutomatique = true, String AMessage = {})
      : TResultat(ALiberationAutomatique), FMessage(std::move(AMessage)) {}

  String GetMessage() override { return FMessage; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  String FMessage;
};

}  // namespace qv
