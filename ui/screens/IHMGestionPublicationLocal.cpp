/*
 * Answers the publication service's questions with message boxes and carries out two update
 * commands.
 */
#include "ui/screens/IHMGestionPublicationLocal.h"

#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/controls/MAJAutomatique.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

bool TIHMGestionPublicationLocal::Confirmer(const String& AQuestion) {
  // Any answer other than Yes, a closed box included, counts as a refusal.
  return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
}

bool TIHMGestionPublicationLocal::SignalerErreur(const Exception& AErreur) {
  AfficherMessage(true, AErreur.Message(), u"", GBM_Information, 0);
  return true;
}

bool TelechargerMiseAJour() {
  // Base number 0 is tested as loaded before it is fetched; if it is open, a message is shown and
  // the check is not started.
  if (EstNetBaseChargee(0))
    if (TNetBase* Base = GetNetBaseParNumero(0); Base && Base->EstOuverte()) {
      AfficherMessage(true, Texte(SEnregistrerAvantMiseAJour), u"", GBM_Information, 0);
      return false;
    }
  return TMajLogicielSW::MAJAuto(true, false, CreerVersion({21, 0, 0, 15}), MajOR_VersionSuperieure);
}

void BasculerMiseAJourAutomatique() { EcrireAlerteMAJ(!LireAlerteMAJ()); }

}  // namespace qv
