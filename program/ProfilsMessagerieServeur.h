// The server's messaging profiles: the store over the application settings store, published
// as IGestionProfilsMessagerie at start, its service on the own list of the interlocutor of
// client kind 8, and the store withdrawn at the stop; the sender of the mails and text messages
// that the served bases' services ask for, installed at start and freed before the bases close.
#pragma once

#include "core/config/I_PersistanceParametresApplicatif.h"

namespace qv {

void PublierProfilsMessagerie(const TRef<IPersistanceParametresApplicatif>& APersistance);
// Once the interlocutors are registered: the service on kind 8's list (nothing without the
// store or the list).
void OffrirServiceProfilsMessagerie();
void RetirerProfilsMessagerie();
// ANomProduit, AVersion: the mails' mailer ("<product> <version>") and identifiers.
void InstallerExpediteurMessages(const String& ANomProduit, const String& AVersion);
void RetirerExpediteurMessages();

}  // namespace qv
