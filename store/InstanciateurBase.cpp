/*
 * Keeps the pointer to the one published base and moves the interlocutor's proxy list and
 * serialisation context along with it. The end of a read of base 0 leads to Publier with that
 * base, the closing of the published one to Publier with nil. The pointer is not owned, so the
 * closing callback has to come before the base is freed.
 */
#include "store/InstanciateurBase.h"

#include "store/ContexteSerialisation.h"

namespace qv {

TCustomInstanciateurBase::TCustomInstanciateurBase(bool AAvecListeProxies)
    : TObjetInterfacable(true), FAvecListeProxies(AAvecListeProxies) {}

TNetBase* TCustomInstanciateurBase::GetNetBasePubliee() {
  if (!FNetBasePubliee) throw Exception(Texte(SAucuneBasePubliee));
  return FNetBasePubliee;
}

void TCustomInstanciateurBase::Publier(TNetBase* ANetBase) {
  if (ANetBase == FNetBasePubliee) return;
  // Going from one base to another takes a Publier(nullptr) in between.
  if (FNetBasePubliee && ANetBase) throw Exception(Texte(SImpossiblePublierDeuxBases));
  TRef<IInterlocuteur> Interlocuteur;
  GetInterlocuteur(Interlocuteur);
  if (Interlocuteur) {
    if (ANetBase) {
      if (FAvecListeProxies) Interlocuteur->AjouterListeProxies(ANetBase->GetListeProxies());
      Interlocuteur->SetContexteSerialisation(
          TRef<IContexteSerialisation>(Construire<TContexteSerialisationNetBase>(ANetBase)));
    } else {
      // FNetBasePubliee still names the outgoing base here, which is why it is assigned last.
      if (FAvecListeProxies) Interlocuteur->RetirerListeProxies(FNetBasePubliee->GetListeProxies());
      Interlocuteur->SetContexteSerialisation(nullptr);
    }
  }
  FNetBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::SurVidage(TNetBase*) {}

void TCustomInstanciateurBase::SurFinLecture(TNetBase* ANetBase) {
  // Reading base 0 again while it is published ends in Publier's early return.
  if (ANetBase && ANetBase->GetNumeroBase() == 0) Publier(ANetBase);
}

void TCustomInstanciateurBase::SurFermeture(TNetBase* ANetBase) {
  if (ANetBase && ANetBase == FNetBasePubliee) Publier(nullptr);
}

void TCustomInstanciateurBase::AvantFermeture(TNetBase*) {}

void TCustomInstanciateurBase::GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) { AListe = nullptr; }

}  // namespace qv
