/*
 * Looks the extension up anew at each call, so one published later is found without any
 * registration here.
 */
#include "school/services/core/NotificationChgt.h"

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

void NotifierChangement() {
  if (const TRef<INotificationChgt> Notification =
          Supports<INotificationChgt>(TSingletonDictionnaireExtensions::GetExtension(INotificationChgt::IID)))
    Notification->Notifier(nullptr);
}

}  // namespace qv
