// The optional change-notification extension: an object published in the extension dictionary
// under this GUID is told after a change of course tags or course-resource links. Nothing in
// this server publishes one; the services look it up after each such change and, when none is
// published, do nothing more.
#pragma once

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct INotificationChgt : virtual IInterface {
  static constexpr TGUID IID = GUID("{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
  // Called with nil by the timetable services.
  virtual void NotifierChangement(void* AArg) = 0;
};

// The published extension's first operation called with nil; nothing when none is published.
inline void NotifierChangementSiPublie() {
  if (TRef<INotificationChgt> N = Supports<INotificationChgt>(TSingletonDictionnaireExtensions::GetExtension(INotificationChgt::IID)))
    N->NotifierChangement(nullptr);
}

}  // namespace qv
