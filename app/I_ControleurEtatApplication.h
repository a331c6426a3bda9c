// The interfaces of the state controller (admin/served/ControleurEtatApplication.h), declared here so
// that the server's services reach the published controller without the program: the checks
// made before the base is put in service, and the messages waiting for users.
#pragma once

#include <memory>
#include <vector>

#include "app/MessageAEnvoyer.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tables/PublishSubscribe.h"

namespace qv {

// A state check: nil when all is well, an error when the base must not be put in service, a
// plain result for advice.
struct IControleEtatApplication : virtual IInterface {
  static constexpr TGUID IID = GUID("{53FB839D-379D-4C28-9AC4-ECEFD226CBB1}");
  virtual void ControlerEtat(TRef<IResultat>& AResultat) = 0;
};

struct IControleurEtatApplication : virtual IInterface {
  static constexpr TGUID IID = GUID("{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");
  // Appends the check; its position.
  virtual Integer AjouterControle(TRef<IControleEtatApplication> AControle) = 0;
  // True when it was there.
  virtual bool EnleverControle(IControleEtatApplication* AControle) = 0;
  // Nil when no check has anything to say; otherwise a group holding every check's result,
  // an error ("Mise en service impossible") when any of them is an error, else advice
  // ("Conseil").
  virtual void VerifierAvantMiseEnService(TRef<IResultat>& AResultat) = 0;
  virtual void Abonner(TPublisher* APublisher) = 0;
  virtual void Desabonner(TPublisher* APublisher) = 0;
  // The messages of those contexts for that recipient, in the contexts' order, forgotten
  // afterwards; nil when none. Raises what the store raises.
  virtual std::unique_ptr<TListeMessagesParDestinataire> GetMessages(const std::vector<String>& AContextes,
                                                                     Byte AGenreUtilisateur, Cardinal AIdentUtilisateur) = 0;
  // Raises "SPR non trouvé !!" when the users base has no supervisor.
  virtual void AjouterMessagePourSPR(const String& AContexte, TRef<IResultat> AMessage) = 0;
  // Never raises.
  virtual void AjouterMessage(const String& AContexte, Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                              TRef<IResultat> AMessage) = 0;
};

// The published controller, nil when none.
inline TRef<IControleurEtatApplication> GetControleurEtatApplication() {
  return Supports<IControleurEtatApplication>(TSingletonDictionnaireExtensions::GetExtension(IControleurEtatApplication::IID));
}

}  // namespace qv
