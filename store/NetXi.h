// The stored form of one in-memory table, as the database object sees it; the stored tables
// build on it (their layouts, their article serialisation and their commands).
#pragma once

#include "store/NetDonnee.h"

namespace qv {

class TNetXi : public TCustomNetDonnee {
  QV_CLASSE(TNetXi)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;

  // The base's state bit ABit was just added (told before the bit is set) or removed (told
  // after it is cleared); nothing here.
  virtual void EtatAjoute(Integer ABit);
  virtual void EtatRetire(Integer ABit);
};

}  // namespace qv
