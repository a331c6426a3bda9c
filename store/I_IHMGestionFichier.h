// How the base-file manager talks to whoever is at the screen while it opens, saves, copies and
// creates base files: wait windows, errors, the name of a new base, the overwrite question and
// the save-as choice. The caller gives one; the user interface layers implement it (a graphical
// one with windows, a headless one that shows nothing).
#pragma once

#include <memory>

#include "core/base/Exception.h"
#include "core/base/Interface.h"
#include "core/base/Progression.h"
#include "store/InfosFichierEnregistrerSous.h"

namespace qv {

// The answers to a question of the base-file manager.
enum TypeReponseQuestionFichier : Byte { RQF_Oui, RQF_Non, RQF_Annuler };

struct IIHMGestionFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{C03747A9-F350-479C-AA13-7C97AA4358B4}");
  // A new progress (AOptions: the wait window's options), not shown yet.
  virtual TRef<IProgression> CreerProgression(const String& AMessage, Byte AOptions) = 0;
  // Shows the exception's text; true when it was handled.
  virtual bool TraiterException(Exception& AException) = 0;
  // Nothing for an empty message.
  virtual void AfficherErreur(const String& AMessage, const String& ATitre) = 0;
  // The name of a new base in AFichier (on entry the name proposed, "Sans_Nom" when empty; its
  // extension, with its dot, added when it has none); false when the user gave none.
  virtual bool DemanderNomNouvelleBase(String& AFichier, const String& ARepertoireInitial, const String& AExtension) = 0;
  // Whether an existing file may be replaced.
  virtual bool ConfirmerRemplacement() = 0;
  // The options of a save-as chosen by the user from that folder; the caller owns them.
  virtual std::unique_ptr<TInfosFichierEnregistrerSous> GetInfosEnregistrerSous(const String& ARepertoireInitial) = 0;
  // A question answered yes or no (and cancel with AAvecAnnuler); a question nobody answers is
  // answered no, or cancel when offered.
  virtual TypeReponseQuestionFichier PoserQuestion(const String& AMessage, const String& ATitre, bool AAvecAnnuler) = 0;
};

}  // namespace qv
