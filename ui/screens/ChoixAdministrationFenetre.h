// The operator's answers to the base-file administration (IChoixAdministrationBase) in windows:
// the files in the program's file dialogs (a save dialog for a target, the archive's zip or the
// folder of a restore; an open dialog otherwise), the archive's options in the shared compacting
// dialog's check boxes, the questions and errors in message boxes.
#pragma once

#include <QString>

#include "admin/hosting/AdminGestionBase.h"

class QWidget;

namespace qv {

// A filter "text|patterns|text|patterns|" as Qt's "text (patterns);;text (patterns)".
QString FiltreQt(const String& AFiltre);

class TChoixAdministrationFenetre : public TObjetInterfacable, public virtual IChoixAdministrationBase {
  QV_INTERFACES(TObjetInterfacable, IChoixAdministrationBase)
 public:
  explicit TChoixAdministrationFenetre(QWidget* AParent) : TObjetInterfacable(true), FParent(AParent) {}
  bool ChoisirFichier(const String& ATitre, const String& AFiltre, const String& ARepertoireInitial,
                      String& AFichier) override;
  bool ChoisirOptionsArchivage(TOptionsArchivageBase& AOptions) override;
  bool Confirmer(const String& AMessage) override;
  void AfficherErreur(const String& AMessage) override;

 private:
  QWidget* FParent;
};

}  // namespace qv
