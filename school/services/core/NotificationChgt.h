// The optional change-notification extension: a service that changes what a course shows for a
// week (its labels by week, its cancellations) looks it up in the extension dictionary after the
// change and, when something publishes it, calls its first operation with nil. Nothing in this
// system publishes it: without it, a change notifies nobody.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct INotificationChgt : virtual IInterface {
  static constexpr TGUID IID = GUID("{882ABE92-461C-457A-85D7-1F623DE7D750}");
  virtual void Notifier(IInterface* AEmetteur) = 0;
};

// The published extension's first operation called with nil; nothing when none is published.
void NotifierChangement();

}  // namespace qv
