// The stored base as the rest of the server sees it: what a network request asks of the base it
// concerns, and the bracket around the processing of one request. Implemented by the database
// object (store/NetBase.h); declared here, below the store, because network requests use it.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IBaseDeDonnees : virtual IInterface {
  static constexpr TGUID IID = GUID("{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}");
  // Whether the base's changes stay in this process (they are neither recorded as commands for
  // the clients nor broadcast): true for a base other than the served one.
  virtual bool ModificationsIgnorees() = 0;
  // Whether a network transaction is open on the base.
  virtual bool TransactionEnCours() = 0;
  // Opens the processing of one network request; false for a nested call.
  virtual bool CommencerTraitementReseau() = 0;
  // Closes it: the queued notifications leave, the files are flushed.
  virtual void TerminerTraitementReseau() = 0;

  // The first operation as network requests ask it: a base held by this process alone, about
  // which a request is processed in place.
  bool EstBaseLocale() { return ModificationsIgnorees(); }
};

}  // namespace qv
