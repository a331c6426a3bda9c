// The change-notification extension as a test publishes it: it counts the changes it is told of
// and checks that each is of kind 0, the kind of the course tags' and links' changes.
#pragma once

#include <gtest/gtest.h>

#include "school/services/core/I_NotificationChgt.h"

namespace qv {
namespace test {

class TNotificationChgtEssai : public TObjetInterfacable, public virtual INotificationChgt {
  QV_INTERFACES(TObjetInterfacable, INotificationChgt)
 public:
  TNotificationChgtEssai() : TObjetInterfacable(true) {}
  void NotifierChangement(Byte AGenreChangement) override {
    EXPECT_EQ(AGenreChangement, 0);
    ++FNombre;
  }
  Integer FNombre = 0;
};

}  // namespace test
}  // namespace qv
