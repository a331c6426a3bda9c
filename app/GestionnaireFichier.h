// The base-file manager: the file work done on one base file and one database object for
// whoever is at the screen (through IIHMGestionFichier): saving the base in place, saving it
// under a new name, and the steps the program runs around a base's reading and closing.
//
// Only what the server's own manager (GestionnaireFichierServeur.h) builds on is here: the two
// saves and the four virtual steps it overrides. The generic closing confirmation and the
// missing-files question need a yes/no question that the screen interface does not offer yet:
// the server replaces both with its own behaviour.
#pragma once

#include <memory>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

class TNetBase;

QV_RESOURCESTRING(SEnregistrementEnCours, u"Enregistrement en cours ...")

class TGestionnaireFichier {
 public:
  // The base is not owned (the list of bases keeps it); the interface may be nil (nothing is
  // shown then).
  TGestionnaireFichier(const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier);
  virtual ~TGestionnaireFichier() = default;
  TGestionnaireFichier(const TGestionnaireFichier&) = delete;
  TGestionnaireFichier& operator=(const TGestionnaireFichier&) = delete;

  // Writes the base to its own files (progress "Enregistrement en cours ..."); false on a write
  // error, after the error was shown.
  bool EnregistrerLaBaseCourante();
  // Saves the base under the name the interface gives from ARepertoire (the base then works on
  // the new files); false when the user refuses or the save fails (a failure is shown).
  bool EnregistrerLaBaseSous(const String& ARepertoire = {});

  // The virtual steps, in their order.
  // Whether closing may go on (AQuitter: the program is quitting); true here.
  virtual bool ConfirmerFermeture(bool AQuitter);
  // After a read (ANettoyage: the base is read to be cleaned; ACible: a target folder, may be
  // empty): the display is refreshed unless cleaning.
  virtual void TraiterApresLecture(bool ANettoyage, const String& ACible);
  // Just before the base is emptied at closing; nothing here.
  virtual void AvantViderFermeture() {}
  // Nothing here.
  virtual void RafraichirAffichage() {}

  // The manager of the application's kind, made by the published instantiator of managers;
  // none when the application publishes none.
  static std::unique_ptr<TGestionnaireFichier> CreerDepuisApplication(const String& ANomFichier, TNetBase* ANetBase,
                                                                      const TRef<IIHMGestionFichier>& AIHMGestionFichier);

  const String& NomFichier() const { return FNomFichier; }
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  String FNomFichier;
  TNetBase* FNetBase;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
};

// How each application makes its own base-file managers: published by the application at
// initialisation.
struct IInstanciateurGestionnaireFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{84FB97C8-F8DF-428E-B98E-1E40233D615D}");
  virtual std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(
      const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) = 0;
};

// The base instantiator: makes none.
class TInstanciateurGestionnaireFichier : public TObjetInterfacable, public virtual IInstanciateurGestionnaireFichier {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurGestionnaireFichier)
 public:
  explicit TInstanciateurGestionnaireFichier(bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique) {}
  std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const String&, TNetBase*,
                                                                 const TRef<IIHMGestionFichier>&) override {
    return nullptr;
  }
};

// The published instantiator, nil when none.
TRef<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier();

}  // namespace qv
