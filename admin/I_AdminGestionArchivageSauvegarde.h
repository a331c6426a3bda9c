// The backup and archive administration of the served base, as the console's port reaches it:
// published by the program over the base's automatic-task parameters and its backup and
// archive workers (admin/served/AdminGestionArchivageSauvegarde.h).
#pragma once

#include <vector>

#include "admin/VltServiceAdminServeurArchivageSauvegarde.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

QV_RESOURCESTRING(SBaseRequiseParametresArchivage,
                  u"Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde")
QV_RESOURCESTRING(SConfigurationErroneeRepertoire, u"Configuration erronée : répertoire")
QV_RESOURCESTRING(SChangementParametresRefuse, u"Changement des paramètres de %s refusé : %s")

struct TInfosSauvegarde {
  bool Active = false;
  Cardinal Frequence = 0;
  String Destination;
};

struct TInfosArchivage {
  bool Actif = false;
  TDateTime Heure = 0;  // time of day
  Cardinal NbArchives = 0;
  bool AvecPhotos = false;
  bool AvecLettresTypes = false;
  bool AvecDocumentsJoints = false;
  String Destination;
  // The moment of the next archive; 0 given to a change leaves it as it is.
  TDateTime DateProchain = 0;
};

struct TInfosSauvegardeArchivage {
  TInfosSauvegarde Sauvegarde;
  TInfosArchivage Archivage;
  bool ProblemeSauvegarde = false;
  bool ProblemeArchivage = false;
};

struct IAdminGestionArchivageSauvegarde : virtual IInterface {
  static constexpr TGUID IID = GUID("{91D5CCCC-2AA8-467D-9A3E-8B303F18C172}");
  // Each raises SBaseRequiseParametresArchivage without a loaded base in service.
  virtual TInfosSauvegardeArchivage GetInfos() = 0;
  virtual std::vector<TInfosArchiveSauvegarde> GetListeArchivesEtSauvegardes() = 0;
  // False when the base refused the change (journalled), nothing changed.
  virtual bool SetInfosSauvegarde(const TInfosSauvegarde& AInfos) = 0;
  virtual bool SetInfosArchivage(const TInfosArchivage& AInfos) = 0;
  // The folder made usable, else the base's own fallback, else empty; nothing stored.
  virtual String VerifierRepertoireSauvegarde() = 0;
  virtual String VerifierRepertoireArchivage() = 0;
  virtual void Reinitialiser(bool ARAJDate) = 0;
  virtual void LancerSauvegardeManuelle() = 0;
  virtual bool LancerArchivageManuel() = 0;
  // The zip's full name; raises SConfigurationErroneeRepertoire without the folder.
  virtual String LancerArchivageSpecial() = 0;

  // The settings page's operations, each raising SBaseRequiseParametresArchivage as above.
  // The hours between two backups of the backup task.
  virtual Cardinal GetIntervalleSauvegarde() = 0;
  // The folders the settings' defaults name.
  virtual String GetRepertoireSauvegardeParDefaut() = 0;
  virtual String GetRepertoireArchivageParDefaut() = 0;
  // One kind's settings back to their defaults; ARAJDate: the next archive tomorrow when
  // today's time has passed.
  virtual void ReinitialiserSauvegarde() = 0;
  virtual void ReinitialiserArchivage(bool ARAJDate) = 0;
  // As SetInfosSauvegarde and SetInfosArchivage, the refusal raised with its message instead.
  virtual void ModifierSauvegarde(const TInfosSauvegarde& AInfos) = 0;
  virtual void ModifierArchivage(const TInfosArchivage& AInfos) = 0;
};

}  // namespace qv
