/*
 * Sends orders to network peers through a client/server component that each operation asks for
 * afresh with GetCommuniquant. The synchronous and asynchronous entries meet in Envoyer, which
 * checks the component, asks the virtual AdresseOrdre for the addressees and passes the order on
 * with the interlocutor's protocol. AUnDestinataire takes the same checks and the same address
 * without sending, so a caller can learn beforehand whether an order would reach a connection. A
 * lookup of the published data server ends the code.
 */
#include "net/InterlocuteurReseau.h"

#include "core/base/ConversionMemorisee.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/Erreur.h"

namespace qv {

bool TInterlocuteurReseau::EstConnecte() {
  TRef<ICommuniquantReseau> C = GetCommuniquant();
  if (!C) return false;
  if (FProtocole == 0) return C->EstActifUdp();
  if (FProtocole == 1) return C->EstActifTcp();
  return false;
}

bool TInterlocuteurReseau::ModeExclusif() {
  TRef<ICommuniquantReseau> C = GetCommuniquant();
  return C && C->ModeExclusif();
}

void TInterlocuteurReseau::Envoyer(bool ASynchrone, TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales,
                                   TRef<IResultat>& AResultat) {
  TRef<ICommuniquantReseau> C = GetCommuniquant();
  // A closed connection is reported through AResultat, not by an exception: the caller must look
  // at the result to learn that nothing was sent.
  if (!C || !C->EstActifTcp()) {
    AResultat = TRef<IResultat>(Construire<TErreur>(true, Texte(STentativeEnvoiConnexionClose)));
    return;
  }
  // The address is taken from the unmasked authorisations. Masked first, an administrators-only
  // broadcast would fall through to the later tests of TInterlocuteurDiffusionTCP::AdresseOrdre
  // and go to every connection when no other bit is set.
  const TypeInfosEchange Infos = AdresseOrdre(AAutorisationsSpeciales);
  // The administrators-only mark chose the addressees: the peers never see it.
  const Integer Autorisations = AAutorisationsSpeciales & ~CAutorisationAdministrateursSeulement;
  if (ASynchrone)
    C->EnvoyerOrdreReseauSynchrone(FProtocole, Infos, AOrdre, Autorisations, AResultat);
  else
    C->EnvoyerOrdreReseauAsynchrone(FProtocole, Infos, AOrdre, Autorisations, AResultat);
}

void TInterlocuteurReseau::EnvoyerSynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales,
                                            TRef<IResultat>& AResultat) {
  Envoyer(true, AOrdre, AAutorisationsSpeciales, AResultat);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales,
                                             TRef<IResultat>& AResultat) {
  Envoyer(false, AOrdre, AAutorisationsSpeciales, AResultat);
}

bool TInterlocuteurReseau::AUnDestinataire(Integer AAutorisationsSpeciales) {
  TRef<ICommuniquantReseau> C = GetCommuniquant();
  if (!C || !C->EstActifTcp()) return false;
  // The component's own choice of connections (TQvClientServeur::EnvoyerOrdreReseauAsynchrone).
  // Asked before each batch of notifications: the component's class is converted by class.
  thread_local TConversionMemorisee<TQvClientServeur> VersComposant;
  const auto* Composant = VersComposant(C.get());
  if (!Composant) return true;
  const TCommunicationIp* Transport = FProtocole == CTransportUDP ? static_cast<TCommunicationIp*>(Composant->Udp())
                                                                  : Composant->Tcp();
  // Given the full authorisations, as in Envoyer, so that the answer concerns the very addressees
  // a send would choose.
  return Transport && Transport->AUnDestinataire(AdresseOrdre(AAutorisationsSpeciales));
}

TRef<IInterlocuteur> CreerInterlocuteurClientUnique(Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant,
                                                    Byte AProtocole, Integer AIdentConnexion) {
  return TRef<IInterlocuteur>(
      Construire<TInterlocuteurClientUnique>(ATypeClient, std::move(ACommuniquant), AProtocole, AIdentConnexion));
}

TypeInfosEchange TInterlocuteurDiffusionTCP::AdresseOrdre(Integer AAutorisationsSpeciales) {
  // The order of the tests is the priority: 0x60 has both 0x20 and 0x40 set and gives
  // GE_TousConnectes, while the administrators' mark wins over any of them.
  if (AAutorisationsSpeciales & CAutorisationAdministrateursSeulement) return {0, GE_TousLogues, true};
  if (AAutorisationsSpeciales & 0x20) return {0, GE_TousConnectes};
  if (AAutorisationsSpeciales & 0x40) return {0, GE_TousLogues};
  if (AAutorisationsSpeciales & 0x80) return {0, GE_TousLoguesAvecBasePublieeDemandee};
  return {0, GE_TousConnectes};
}

// Nil too when the published extension does not support the interface; callers test the result
// before use.
TRef<IServeurDonnees> GetServeurDonnees() {
  TRef<IServeurDonnees> R;
  if (TRef<IInterface> Extension = TSingletonDictionnaireExtensions::GetExtension(IServeurDonnees::IID))
    R = Supports<IServeurDonnees>(Extension);
  return R;
}

}  // namespace qv
