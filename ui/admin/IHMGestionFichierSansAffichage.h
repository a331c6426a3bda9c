// The base-file manager's prompts on a server without a display: progressions without window,
// errors journalled like every message box (AfficherMessage), no new base name and no
// replacement (the overwrite question, like every question, is journalled and answered no).
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

class TIHMGestionFichierSansAffichage : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionFichier)
 public:
  TIHMGestionFichierSansAffichage() : TObjetInterfacable(true) {}
  TRef<IProgression> CreerProgression(const String& AMessage, Byte AOptions) override;
  // The message of an EExceptionNet is that of the result it carries (none: nothing shown).
  bool TraiterException(Exception& AException) override;
  // The box is shown with no current base (the number is restored afterwards, also when the
  // box raises).
  void AfficherErreur(const String& AMessage, const String& ATitre) override;
  bool DemanderNomNouvelleBase(String& AFichier, const String& ARepertoireInitial, const String& AExtension) override;
  bool ConfirmerRemplacement() override;
  std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String& ARepertoireInitial) override;
  // A confirmation box (journalled like every box, answered as closing it would).
  TypeReponseQuestionFichier PoserQuestion(const String& AMessage, const String& ATitre, bool AAvecAnnuler) override;
};

}  // namespace qv
