// The web entry of one pupil's report-card appraisals (kind Bulletin), per service, with the
// ECTS credits of each service (value ECTS of its Service element; none deletes them): the
// transcript's entry (TSaisieHttpAppreciationsReleve) with the credits.
#pragma once

#include "webentry/SaisieHttpAppreciationsReleve.h"

namespace qv {

class TSaisieHttpBulletin : public TSaisieHttpAppreciationsReleve {
 public:
  using TSaisieHttpAppreciationsReleve::TSaisieHttpAppreciationsReleve;

 protected:
  bool AvecECTS() const override { return true; }
};

}  // namespace qv
