// The optional change-notification extension: an object published in the extension dictionary
// under this GUID is told, by its first operation and a small number naming the kind of change,
// after a change of course tags or course-resource links (kind 0). Nothing in this server
// publishes one; the services look it up after each such change and, when none is published, do
// nothing more.
#pragma once

#include "core/base/Types.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct INotificationChgt : virtual IInterface {
  static constexpr TGUID IID = GUID("{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
  virtual void NotifierChangement(Byte AGenreChangement) = 0;
};

// The published extension, nil when none is.
inline TRef<INotificationChgt> GetNotificationChgt() {
  return Supports<INotificationChgt>(TSingletonDictionnaireExtensions::GetExtension(INotificationChgt::IID));
}

// The published extension told of a change of that kind; nothing when none is published.
inline void NotifierChangementSiPublie(Byte AGenreChangement) {
  if (const TRef<INotificationChgt> N = GetNotificationChgt()) N->NotifierChangement(AGenreChangement);
}

}  // namespace qv
