/*
 * Resolves a network identifier to the proxy list that serves it, through a map keyed by the
 * identifier each list reports. The map holds bare pointers, so a list must be removed before it
 * is destroyed.
 */
#include "core/ordres/Interlocuteur.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SListeProxiesNonRecensee, u"Liste proxies non recensée %s")
QV_RESOURCESTRING(SListeProxiesDejaRecensee, u"Une liste proxies est déjà recensée sous l'identifiant %s")

QV_DEFINIR_CLASSE(TInterlocuteur, TObjetInterfacable)

TInterlocuteur::TInterlocuteur(Integer ATypeClient, const TComportementCS* AComportementParDefaut)
    : TObjetInterfacable(true), FTypeClient(ATypeClient), FComportementParDefaut(AComportementParDefaut) {}

TListeProxiesServicesInvocables* TInterlocuteur::GetListeProxies(const TGUID& AIdentifiantReseau) {
  if (AIdentifiantReseau.EstNul()) return FListeProxiesPropre.get();
  const auto Trouve = FListesProxies.find(AIdentifiantReseau);
  if (Trouve == FListesProxies.end())
    throw Exception(Texte(SListeProxiesNonRecensee, {AIdentifiantReseau.VersChaine()}));
  return Trouve->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (!AListe) return;
  // try_emplace leaves an existing entry untouched, so after the exception the first list
  // registered is still the one found.
  if (!FListesProxies.try_emplace(AListe->IdentifiantReseau(), AListe).second)
    throw EDuplicateKey(Texte(SListeProxiesDejaRecensee, {AListe->IdentifiantReseau().VersChaine()}));
}

// The entry is erased by identifier, without comparing pointers: a different list with the same
// identifier removes the registered one.
void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe) FListesProxies.erase(AListe->IdentifiantReseau());
}

}  // namespace qv
