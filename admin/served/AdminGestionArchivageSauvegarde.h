// The backup and archive administration of the served base (admin/I_AdminGestionArchivageSauvegarde.h):
// its automatic-task parameters read and changed, its folders checked, and a backup, an
// archive or a special archive started at once through the base's workers
// (admin/served/SauvegardeArchivageBaseServie.h). A change the base refuses is journalled and
// answered false; the special archive, a complete archive of the base with every content, is
// written on the workers' thread from the base's committed image, under a name of the minute
// that never replaces an earlier one ("_1", "_2"… added).
#pragma once

#include "admin/I_AdminGestionArchivageSauvegarde.h"

namespace qv {

class TAdminServeurGestionArchivageSauvegarde : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  QV_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TAdminServeurGestionArchivageSauvegarde() : TObjetInterfacable(true) {}

  TInfosSauvegardeArchivage GetInfos() override;
  std::vector<TInfosArchiveSauvegarde> GetListeArchivesEtSauvegardes() override;
  bool SetInfosSauvegarde(const TInfosSauvegarde& AInfos) override;
  bool SetInfosArchivage(const TInfosArchivage& AInfos) override;
  String VerifierRepertoireSauvegarde() override;
  String VerifierRepertoireArchivage() override;
  void Reinitialiser(bool ARAJDate) override;
  void LancerSauvegardeManuelle() override;
  bool LancerArchivageManuel() override;
  String LancerArchivageSpecial() override;
  Cardinal GetIntervalleSauvegarde() override;
  String GetRepertoireSauvegardeParDefaut() override;
  String GetRepertoireArchivageParDefaut() override;
  void ReinitialiserSauvegarde() override;
  void ReinitialiserArchivage(bool ARAJDate) override;
  void ModifierSauvegarde(const TInfosSauvegarde& AInfos) override;
  void ModifierArchivage(const TInfosArchivage& AInfos) override;

  // "yyyy_mm_dd_hh_nn.zip" of the moment in the folder, "_1", "_2"… before ".zip" while a file
  // of that name exists.
  static String NomArchiveSpeciale(const String& ADossier, TDateTime AMoment);
};

void PublierAdminGestionArchivageSauvegarde();
void RetirerAdminGestionArchivageSauvegarde();

}  // namespace qv
