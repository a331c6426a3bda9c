// The establishment's blocks: "CTCT" (TParametresContact), its contact text:
//   name | String the telephone prefix of new mobile numbers        12 bytes + the text
#pragma once

#include "school/store/NetParametresBaseDor.h"

namespace qv {

class TNetParametresContact : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
};

}  // namespace qv
