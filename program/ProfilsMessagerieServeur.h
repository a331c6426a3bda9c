// The server's messaging profiles: the store over the application settings store, published
// as IGestionProfilsMessagerie at start, its service on the own list of the interlocutor of
// client kind 8, and the store withdrawn at the stop.
#pragma once

#include "core/config/I_PersistanceParametresApplicatif.h"

namespace qv {

void PublierProfilsMessagerie(const TRef<IPersistanceParametresApplicatif>& APersistance);
// Once the interlocutors are registered: the service on kind 8's list (nothing without the
// store or the list).
void OffrirServiceProfilsMessagerie();
void RetirerProfilsMessagerie();

}  // namespace qv
