/*
 * Delivers events to the callbacks whose path is a prefix of the event's path. Subscriptions sit
 * in one vector and are compared word by word; a raise copies the matches, orders them from
 * longest to shortest, then calls each with the remaining words. Nothing here locks.
 */
#include "tables/BaseXiAttentes.h"

#include <algorithm>

#include "core/Exception.h"

namespace qv {

const String& MotOperation(TypeOperation AOperation) {
  static const String LMots[] = {u"NotifGenerique",    u"AvantCreation",    u"ApresCreation",   u"AvantModification",
                                 u"ApresModification", u"AvantSuppression", u"ApresSuppression"};
  // An out-of-range value takes the generic word instead of reading past the array.
  return LMots[AOperation <= cNotifApresSuppression ? AOperation : cNotifGenerique];
}

bool TPublisher::Abonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback) {
  const TStringDynArray LChemin(AChemin.begin(), AChemin.end());
  for (const TAbonnement& A : FAbonnements)
    if (A.FChemin == LChemin && A.FCallback == ACallback) return false;
  FAbonnements.push_back({LChemin, ACallback});
  return true;
}

bool TPublisher::Desabonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback) {
  const TStringDynArray LChemin(AChemin.begin(), AChemin.end());
  return std::erase_if(FAbonnements, [&](const TAbonnement& A) { return A.FChemin == LChemin && A.FCallback == ACallback; }) > 0;
}

void TPublisher::Notifier(TypeCheminEvenement AChemin, void* AArg) {
  // A callback may subscribe or unsubscribe during the raise, so the calls run on copies; one
  // removed meanwhile is still called.
  std::vector<TAbonnement> LEntendus;
  for (const TAbonnement& A : FAbonnements)
    if (A.FChemin.size() <= AChemin.size() && std::equal(A.FChemin.begin(), A.FChemin.end(), AChemin.begin()))
      LEntendus.push_back(A);
  // Stable, so paths of equal length keep their subscription order.
  std::stable_sort(LEntendus.begin(), LEntendus.end(),
                   [](const TAbonnement& A, const TAbonnement& B) { return A.FChemin.size() > B.FChemin.size(); });
  for (const TAbonnement& A : LEntendus) {
    const TStringDynArray LSuite(AChemin.begin() + static_cast<std::ptrdiff_t>(A.FChemin.size()), AChemin.end());
    A.FCallback(this, LSuite, AArg);
  }
}

bool TPublisherStd::NotificationsSuspendues() { throw EAbstractError(u"TPublisherStd.NotificationsSuspendues"); }

}  // namespace qv
