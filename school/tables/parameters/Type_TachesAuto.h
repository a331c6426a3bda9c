// The settings of the work done on a schedule (backups, archives, automatic exports, the
// identifiers export, the automatic re-import of the timetabling product's data), as the
// automatic-tasks parameter object holds them, with the converters of their sets to the
// Cardinals that change commands carry, and the check of the identifiers-export settings.
#pragma once

#include <array>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/MethodesEnsemble.h"

namespace qv {

QV_RESOURCESTRING(SExportIdProduitSansDestinataire,
                  u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.")
QV_RESOURCESTRING(SExportIdProduitSansEtablissement, u"Le numéro de l'établissement ne doit pas être vide.")
QV_RESOURCESTRING(SExportIdProduitSansCode, u"Le code de rapprochement ne doit pas être vide.")
QV_RESOURCESTRING(SExportIdProduitSansUrl,
                  u"L'URL de destination ne doit pas être vide si l'export automatique est activé.")

struct TypeParametresSauvegarde {
  Boolean SauvegardeActive = false;
  Integer FrequenceSauvegarde = 0;
  String RepertoireSauvegarde;
  Integer CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
  friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};

QV_ENUMERATION(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage>;

struct TypeArchivageAutomatiqueKRT {
  Boolean Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  Cardinal HeureArchivage = 0;  // minutes after midnight
  String Repertoire;
  Cardinal NombreMax = 0;
  friend bool operator==(const TypeArchivageAutomatiqueKRT&, const TypeArchivageAutomatiqueKRT&) = default;
};

struct TypeParametresArchivageVeltrac {
  Boolean ArchivageActif = false;
  TDateTime HeureArchivage = 0;  // time of day
  Cardinal NombreArchives = 0;
  String RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  Boolean AvecPhoto = false;
  Boolean AvecLettreType = false;
  Boolean AvecDocJoint = false;
  friend bool operator==(const TypeParametresArchivageVeltrac&, const TypeParametresArchivageVeltrac&) = default;
};

QV_ENUMERATION(TypeModificationExportAutoVT, MEAVT_KRT, MEAVT_ABS, MEAVT_GAEV)
using TypeModificationsExportAutoVT = TEnsemble<TypeModificationExportAutoVT>;

struct TypeParametresExportAutoVT {
  Boolean Activer = false;
  TypeModificationsExportAutoVT TypeModif;
  Boolean ExportOnSave = false;
  Boolean ExportPourTousEtabs = false;
  Cardinal HeureExport = 0;  // minutes after midnight
  Boolean HeureFixe = false;
  TypeDuree PeriodeExport;
  friend bool operator==(const TypeParametresExportAutoVT&, const TypeParametresExportAutoVT&) = default;
};

QV_ENUMERATION(TypeSocleEntPartenaire, TSEP_Aucun, TSEP_QUORVALE, TSEP_VELTRAC, TSEP_IntegrateurTest, TSEP_DORIZO,
               TSEP_KOSMOS, TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL)

struct TypeParametresExportSocleEnt : TypeParametresExportAutoVT {
  TypeSocleEntPartenaire SocleEntPartenaire = TSEP_Aucun;
  friend bool operator==(const TypeParametresExportSocleEnt&, const TypeParametresExportSocleEnt&) = default;
};

QV_ENUMERATION(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Kosmos)

#define QV_CHAMPS_TypeInfoExportCasIdProduit(C)  \
  C(Boolean, RechercheParIdProduit)               \
  C(TypeDestExportCasIdProduit, Destinataire)     \
  C(String, CodeRapprochement)                    \
  C(String, UrlExport)                            \
  C(Boolean, ExportAutoActif)
QV_ENREGISTREMENT(TypeInfoExportCasIdProduit)

// The automatic re-import of the timetabling product's data.
QV_ENUMERATION(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente)
QV_ENUMERATION(TypeMessageAlerteImportAutoKrT, MessageIA_NbrProf, MessageIA_AnneePrecedente, MessageIA_PremierLundi,
               MessageIA_JoursOuvres, MessageIA_Correspondance, MessageIA_LibellesHeure, MessageIA_ParametresGrille,
               MessageIA_DemiJournee, MessageIA_PasDeDBF, MessageIA_PasDeCours, MessageIA_ChgtClasse,
               MessageIA_PbCahierDeTextes, MessageIA_Autre2, MessageIA_PremierJourSemaine)
using TypeEnsembleMessagesDAlerte = TEnsemble<TypeMessageAlerteImportAutoKrT>;
QV_ENUMERATION(TypeImportAutomatique, TI_KRT, TI_ZQ)

struct TypeParametresLectureAutoKrT {
  static constexpr Integer NombreDatesGeneration = 8;
  TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
  TDateTime HeureImport = 0;
  Cardinal IntervalleDImport = 0;
  String RepertoireDeLecture;
  // The generation dates of the product's export files last read.
  std::array<TDateTime, NombreDatesGeneration> DateGenerationKrT{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoKrT = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TI_KRT;
  Boolean IgnorerGAEV = false;
  friend bool operator==(const TypeParametresLectureAutoKrT&, const TypeParametresLectureAutoKrT&) = default;
};

using TMethodesOptionsArchivage = TMethodesEnsemble<TypeOptionArchivage>;
using TMethodesModificationsExportAutoVT = TMethodesEnsemble<TypeModificationExportAutoVT>;
using TMethodesEnsembleMessagesDAlerteImportAutoKrt = TMethodesEnsemble<TypeMessageAlerteImportAutoKrT>;

// Empty when the identifiers-export settings are acceptable for that establishment number,
// else the message of the first rule they fail (checked only when RechercheParIdProduit).
void VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo, const String& ANumeroEtablissement,
                                    String& AMessage);

}  // namespace qv
