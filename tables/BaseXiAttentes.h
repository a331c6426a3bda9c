// What the base of tables uses of publish and subscribe, until its units (PublishSubscribe,
// PublishSubscribeStd, Type_PublishSubscribeStd, ParametresBase) are in this tree: the same
// names and signatures, reduced to what the base uses. The publisher here keeps its
// subscriptions in a flat list; the units that replace this file keep them in a tree of path
// words and add deactivation.
//
// Events are paths of words, most general first ("XICS", a table's class name, an operation
// word, a number). A subscriber of a path prefix hears every event whose path begins with it,
// with the words below its prefix and the event's argument; the most precise prefix hears
// first.
#pragma once

#include <vector>

#include "core/InfoType.h"
#include "core/MulticastEvents.h"
#include "core/TableauPartage.h"
#include "core/Types.h"

namespace qv {

class TPublisher;

using TypeCallbackNotification =
    TGestionnaireEvenement<void(TPublisher* ASender, const TStringDynArray& AEvenement, void* AArg),
                           struct TypeCallbackNotification_>;
using TypeCheminEvenement = TTableauOuvert<String>;

// First word of table events.
inline constexpr const char16_t* cEvtXiCS = u"XICS";

QV_ENUMERATION(TypeOperation, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation, cNotifAvantModification,
               cNotifApresModification, cNotifAvantSuppression, cNotifApresSuppression)

// The word of each value in paths.
const String& MotOperation(TypeOperation AOperation);

class TPublisher {
 public:
  TPublisher() = default;
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;
  virtual ~TPublisher() = default;

  // False when the callback was already on that path.
  bool Abonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback);
  // True when a subscription was removed.
  bool Desabonner(TypeCheminEvenement AChemin, const TypeCallbackNotification& ACallback);
  void ViderAbonnes() { FAbonnements.clear(); }
  // Raises the event. A callback's exception stops the raise and reaches the caller.
  void Notifier(TypeCheminEvenement AChemin, void* AArg = nullptr);

 private:
  struct TAbonnement {
    TStringDynArray FChemin;
    TypeCallbackNotification FCallback;
  };
  std::vector<TAbonnement> FAbonnements;
};

class TPublisherStd : public TPublisher {
 public:
  // True when API and weekly events must not be raised; raises EAbstractError here.
  virtual bool NotificationsSuspendues();
};

class TPublisherParametresBase : public TPublisherStd {};

}  // namespace qv
