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
//
// The settings, their commands and replays are declared in ParametresDor_TachesAuto.parametres.
#pragma once

#include <array>
#include <functional>

#include "core/base/Classe.h"
#include "core/objets/Version.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "school/tables/parameters/Type_TachesAuto.h"
#include "tables/ParametresBase.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.parametres.h"

namespace qv {

class TRegistre;

QV_RESOURCESTRING(SDossierSauvegardesKRT, u"SAUVEGARDES")
QV_RESOURCESTRING(SDossierArchivesKRT, u"ARCHIVES")

class TParametresTachesAuto : public TParametresBase {
  QV_PARAMETRES(TParametresTachesAuto)

  // Whether the server's option forbids changing the backup settings (the first flag of its
  // "sauvegardeserveur" options); read at each change. The application installs it; none: never.
  using TChangementSauvegardeInterdit = std::function<bool()>;
  static void DefinirChangementSauvegardeInterdit(TChangementSauvegardeInterdit ALecture);
  static bool ChangementSauvegardeInterdit();

  const TypeParametresArchivageVeltrac& GetArchivageAuChargement() const noexcept { return FArchivageVeltracAuChargement; }
  const TypeParametresSauvegarde& GetSauvegardeAuChargement() const noexcept { return FSauvegardeVeltracAuChargement; }

  // "CS" then "CD" when the counter differs; nothing otherwise.
  void SetCompteurSauvegardeKRT(Boolean ACS, Integer ACompteur);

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

  QV_PARAMETRES_DECLARES_TParametresTachesAuto
};

}  // namespace qv
