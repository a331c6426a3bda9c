/*
 * Runs the verification of each object listed for the calling thread and gathers the reports into
 * one group, which leaves by an event rather than through the output parameter. Adding and
 * removing test for IVerifiable before they reach the inherited list. The singleton builds the
 * service over per-thread storage.
 */
#include "app/ServiceVerifiables.h"

#include "core/base/ResourceString.h"
#include "core/config/TachePlanifiee.h"

namespace qv {

QV_RESOURCESTRING(STitreVerifiables, u"TServiceVerifiables.Verifier")

bool TServiceVerifiables::Ajouter(const TRef<IInterface>& AInterface) {
  // The support test comes first, so a refused interface never reaches the inherited list.
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(const TRef<IInterface>& AInterface) {
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::ExecuterService(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TListeInterfaces* Verifiables = Liste();
  if (!Verifiables) return;
  TRef<IErreur> Groupe;
  for (Integer I = 0; I < Verifiables->Count(); ++I) {
    // This counted reference keeps the element alive even if its own verification removes it, and
    // Count() is read again on each turn.
    const TRef<IInterface> Element = Verifiables->Items(I);  // a verification may change the list
    if (const TRef<IVerifiable> V = Supports<IVerifiable>(Element)) {
      TRef<IErreur> Erreur;
      V->Verifier(nullptr, Erreur);
      RegrouperErreurSousTitre(Erreur, Groupe, Texte(STitreVerifiables));
    }
  }
  // A null group fires no event. AErreur stays null either way, so the caller learns of reports by
  // the event alone.
  if (Groupe)
    if (TMulticastEventsManager* E = EvenementsServices()) E->Event<TErreurVerificationEvent>().Declencher(Groupe);
}

TServiceQuorvale* TSingletonVerifiables::CreerService() {
  return CreerServiceSingleton<TServiceVerifiables>(u"TSingletonVerifiables", new TStockageVerifiablesParThread(nullptr),
                                                    TServicesApplication::S_Defaut, PS_1, false);
}

}  // namespace qv
