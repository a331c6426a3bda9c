// The window-side answers to the questions of the publication service while it puts the base in
// service or stops it (a confirmation, an error shown), and two commands of the update menu: the
// update check, and the switch of the alert at launch.
#pragma once

#include "core/base/Exception.h"
#include "core/objets/ObjetInterfacable.h"
#include "admin/served/AdminPublication.h"

namespace qv {

QV_RESOURCESTRING(SEnregistrerAvantMiseAJour,
                  u"Vous devez enregistrer la base avant de lancer une mise à jour de VELTRAC.")

struct IIHMGestionPublication : virtual IInterface {
  static constexpr TGUID IID = GUID("{5D2B7A43-0E8C-4F61-9B1A-73C4E2D80F15}");
  // True when the operator answers Yes.
  virtual bool Confirmer(const String& AQuestion) = 0;
  // Shows the exception's message; true.
  virtual bool SignalerErreur(const Exception& AErreur) = 0;
};

// Also the stop's confirmation that the publication service asks through (IConfirmationArret).
class TIHMGestionPublicationLocal : public TObjetInterfacable,
                                    public virtual IIHMGestionPublication,
                                    public virtual IConfirmationArret {
  QV_INTERFACES(TObjetInterfacable, IIHMGestionPublication, IConfirmationArret)
 public:
  TIHMGestionPublicationLocal() : TObjetInterfacable(true) {}
  bool Confirmer(const String& AQuestion) override;
  bool SignalerErreur(const Exception& AErreur) override;
};

// The update check, run by hand: refused while the published base has unsaved changes. Never
// true (nothing is installed), so the program goes on.
bool TelechargerMiseAJour();
// Inverts the alert at launch ("MAJ Automatique").
void BasculerMiseAJourAutomatique();

}  // namespace qv
