// Results of the school services with a fixed message; their content is that of TResultat
// (the message, being fixed, is not stored).
#pragma once

#include "core/serial/NetResultat.h"

namespace qv {

class TResultatCourrierModeleOriginalInexistant : public TResultatBase {
  QV_CLASSE(TResultatCourrierModeleOriginalInexistant)
 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override;
};

class TResultatErreurFichierCourrier : public TResultatBase {
  QV_CLASSE(TResultatErreurFichierCourrier)
 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override;
};

class TResultatErreurLogiqueMetier : public TResultatBase {
  QV_CLASSE(TResultatErreurLogiqueMetier)
 public:
  using TResultatBase::TResultatBase;
  String GetMessage() override;
};

}  // namespace qv
