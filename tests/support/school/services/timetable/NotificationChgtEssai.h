// The change-notification extension as a test publishes it: it counts the changes it is told of
// and checks that each is of the kind it expects: 0 by default, the kind of the course tags' and
// links' changes; 1 for the resources' absences.
#pragma once

#include <gtest/gtest.h>

#include "school/services/core/I_NotificationChgt.h"

namespace qv {
namespace test {

class TNotificationChgtEssai : public TObjetInterfacable, public virtual INotificationChgt {
  QV_INTERFACES(TObjetInterfacable, INotificationChgt)
 public:
  explicit TNotificationChgtEssai(Byte AGenreAttendu = 0) : TObjetInterfacable(true), FGenreAttendu(AGenreAttendu) {}
  void NotifierChangement(Byte AGenreChangement) override {
    EXPECT_EQ(AGenreChangement, FGenreAttendu);
    ++FNombre;
  }
  Byte FGenreAttendu;
  Integer FNombre = 0;
};

}  // namespace test
}  // namespace qv
