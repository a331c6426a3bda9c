// The automatic-tasks parameters of the school base: the backups and archives of this base
// and of the timetabling product, the automatic exports for the web edition and for
// digital-workspace partners, the identifiers export and the automatic re-import of the
// timetabling product's data. The settings that exist for the standalone product and for its
// client/server setup are chosen by the flag ACS (key "CS" of their commands).
//
// The archive and backup settings of this base (SetParametresArchivage, SetParametresSauvegarde)
// are recorded even out of service (forced), are refused while the server's option forbids
// changing them on a loaded base, and, while the base is not loaded, are also kept as the
// settings "at loading" so that the server can tell them from those changed since.
#pragma once

#include <functional>

#include "core/base/Classe.h"
#include "core/objets/Version.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "school/tables/parameters/Type_TachesAuto.h"
#include "tables/ParametresBase.h"

namespace qv {

class TRegistre;

QV_RESOURCESTRING(SDossierSauvegardesKRT, u"SAUVEGARDES")
QV_RESOURCESTRING(SDossierArchivesKRT, u"ARCHIVES")

class TParametresTachesAuto : public TParametresBase {
  QV_PARAMETRES(TParametresTachesAuto)

  static constexpr Integer cOperationExportVT = 0;
  static constexpr Integer cOperationSauvegardeKRT = 1;
  static constexpr Integer cOperationCompteurSauvegardeKRT = 3;
  static constexpr Integer cOperationArchivageKRT = 4;
  static constexpr Integer cOperationArchivage = 5;
  static constexpr Integer cOperationSauvegarde = 6;
  static constexpr Integer cOperationExportSocleEnt = 7;
  static constexpr Integer cOperationLectureAutoKrT = 8;
  static constexpr Integer cOperationInfoExportCasIdProduit = 9;

  // Whether the server's option forbids changing the backup settings (the first flag of its
  // "sauvegardeserveur" options); read at each change. The application installs it; none: never.
  using TChangementSauvegardeInterdit = std::function<bool()>;
  static void DefinirChangementSauvegardeInterdit(TChangementSauvegardeInterdit ALecture);
  static bool ChangementSauvegardeInterdit();

  const TypeParametresExportAutoVT& GetParametresExportVT(Boolean ACS) const { return FExportVT[ACS]; }
  const TypeParametresSauvegarde& GetParametresSauvegardeKRT(Boolean ACS) const { return FSauvegardeKRT[ACS]; }
  const TypeArchivageAutomatiqueKRT& GetParametresArchivageKRT(Boolean ACS) const { return FArchivageKRT[ACS]; }
  const TypeParametresExportSocleEnt& GetParametresExportSocleEnt(Boolean ACS) const { return FExportSocleEnt[ACS]; }
  const TypeParametresArchivageVeltrac& GetParametresArchivage() const noexcept { return FArchivageVeltrac; }
  const TypeParametresSauvegarde& GetParametresSauvegarde() const noexcept { return FSauvegardeVeltrac; }
  const TypeParametresArchivageVeltrac& GetArchivageAuChargement() const noexcept { return FArchivageVeltracAuChargement; }
  const TypeParametresSauvegarde& GetSauvegardeAuChargement() const noexcept { return FSauvegardeVeltracAuChargement; }
  const TypeParametresLectureAutoKrT& GetParametresLectureAutoKrT() const noexcept { return FLectureAutoKrT; }
  const TypeInfoExportCasIdProduit& GetInfoExportCasIdProduit() const noexcept { return FInfoExportCasIdProduit; }

  // Each: "CS" then one parameter per member that differs; nothing when none differs.
  void SetParametresExportVT(Boolean ACS, const TypeParametresExportAutoVT& AValeur);
  void SetParametresSauvegardeKRT(Boolean ACS, const TypeParametresSauvegarde& AValeur);
  void SetCompteurSauvegardeKRT(Boolean ACS, Integer ACompteur);
  void SetParametresArchivageKRT(Boolean ACS, const TypeArchivageAutomatiqueKRT& AValeur);
  void SetParametresExportSocleEnt(Boolean ACS, const TypeParametresExportSocleEnt& AValeur);
  void SetParametresArchivage(const TypeParametresArchivageVeltrac& AValeur);
  void SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur);
  // One parameter per member that differs, each generation date under "DAT0" to "DAT7".
  void SetParametresLectureAutoKrT(const TypeParametresLectureAutoKrT& AValeur);
  void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur);

  // Archives active at 08:00, 15 kept, in the default archive folder, next archive today at
  // 08:00 (tomorrow when AJourSuivantSiPasse and 08:00 is past), then SetParametresArchivage.
  void InitialiserArchivageParDefaut(Boolean AJourSuivantSiPasse);
  // Backups active every 24 hours in the default backup folder, then SetParametresSauvegarde.
  void InitialiserSauvegardeParDefaut();
  // The re-import's defaults into ALecture (nothing recorded); reads from the base's folder.
  void InitialiserLectureAutoKrT(TypeParametresLectureAutoKrT& ALecture) const;

  // The folder the folder manager registers for the category ("CATARCHIVAGE", "CATSAUVEGARDE"),
  // else the base file's folder.
  String DossierDeCategorie(const String& ACategorie) const;
  // AFolder joined with "Sauvegardes_" ("Archives_") and the base file's name without
  // folder and extension.
  String DossierSauvegardesParDefaut(const String& ADossier) const;
  String DossierArchivesParDefaut(const String& ADossier) const;
  // The program's folder followed by "SAUVEGARDES" ("ARCHIVES").
  static String DossierSauvegardesKRTParDefaut();
  static String DossierArchivesKRTParDefaut();
  // The installed timetabling product's folder ("Chemin executable" of its session key, under
  // the current user's root of ARegistre) followed by "SAUVEGARDES" ("ARCHIVES"); empty when
  // the value cannot be read (no registry, no key, no value, a version without numbers).
  static String DossierSauvegardesKRTInstalle(const TypeVersion& AVersion, Boolean AServeur, TRegistre* ARegistre);
  static String DossierArchivesKRTInstalle(const TypeVersion& AVersion, Boolean AServeur, TRegistre* ARegistre);
  // The published folder manager; none when not published.
  static TRef<IGestionnaireRepertoire> GetGestionnaireRepertoire();

 private:
  bool BaseChargee();
  String NomBase() const;
  // The protocol of the archive and backup settings (see the header): false when refused.
  bool ModifierForce(Integer AOperation, const TParametresModification& AParametres, Integer ANombre,
                     const std::function<void()>& AStocker, const char16_t* ANotification, void* AArg);

  std::array<TypeParametresSauvegarde, 2> FSauvegardeKRT;
  std::array<TypeArchivageAutomatiqueKRT, 2> FArchivageKRT;
  TypeParametresArchivageVeltrac FArchivageVeltrac;
  TypeParametresSauvegarde FSauvegardeVeltrac;
  TypeParametresArchivageVeltrac FArchivageVeltracAuChargement;
  TypeParametresSauvegarde FSauvegardeVeltracAuChargement;
  std::array<TypeParametresExportAutoVT, 2> FExportVT;
  std::array<TypeParametresExportSocleEnt, 2> FExportSocleEnt;
  TypeParametresLectureAutoKrT FLectureAutoKrT;
  TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
};

}  // namespace qv
