// The remote settings services of the school base, one interface per settings section (the
// absences, the national exam, the contacts, the absence statistics, the national exports, the
// national import, the timetabling product's automatic import, printing, marks, forecasts, the
// base's properties, statistics) and the school year's: their operations in wire order (a
// client sends 3 + the position). The grid's and hour labels' interfaces are in
// I_ServicesParametresGrille.h, the calculator's in I_ServiceParametresCalculateur.h, the
// configuration's in school/services/core/I_ServiceParametresConfiguration.h. Each service
// (ServicesParametres.h) calls the setter of its parameter object.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/Type_NommageGroupeDor.h"
#include "school/tables/parameters/Type_OptionsNommageGroupe.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceParametresAbsence(M)                                                           \
  M(void, ModifierDemiJourneeBruteBulletin, (Valeur, Boolean, ADemiJourneeBruteBulletin))                  \
  M(void, ModifierReglementAbsenceAuto, (Valeur, Boolean, AReglementAbsenceAuto))                          \
  M(void, ModifierLettreTypeAbsenceDeMotifInconnu, (Valeur, Cardinal, ANumeroLettreType))                  \
  M(void, ModifierLettreTypeRetardDeMotifInconnu, (Valeur, Cardinal, ANumeroLettreType))                   \
  M(void, ModifierSMSTypeAbsenceDeMotifInconnu, (Valeur, Cardinal, ANumeroSMSType))                        \
  M(void, ModifierSMSTypeRetardDeMotifInconnu, (Valeur, Cardinal, ANumeroSMSType))                         \
  M(void, ModifierPriseEnCompteCoursCalculDansDJ, (Valeur, Boolean, APriseEnCompteCoursCalculDansDJ))      \
  M(void, ModifierSaisieAbsOuverteAutorisee, (Valeur, Boolean, ASaisieAbsOuverteAutorisee))                \
  M(void, ModifierDureeRetardDefaut, (Valeur, Cardinal, ADureeRetardDefaut))                               \
  M(void, ModifierAutorisationProfASupprimerAbsenceVS, (Valeur, Boolean, AAutoriser))                      \
  M(void, ModifierSaisieAbsDElevesEnStageAutorise, (Valeur, Boolean, AValeur))                             \
  M(void, ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, (Valeur, Boolean, AValeur))
QV_INTERFACE_SERVICE(IServiceParametresAbsence, "{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}")

#define QV_METHODES_IServiceParametresBrevet(M)                                                            \
  M(void, ModifierArrondiGeneral, (Valeur, TypeArrondi, AArrondiGeneral))                                  \
  M(void, ModifierSeuilAffectationMaitrise, (Valeur, TypeGenreAffectationAuto, AGenre), (Valeur, Cardinal, ASeuil)) \
  M(void, ModifierMasquerMatiereHistoireDesArts, (Valeur, Boolean, AMasquerMatiereHistoireDesArts))
QV_INTERFACE_SERVICE(IServiceParametresBrevet, "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}")

#define QV_METHODES_IServiceParametresContact(M) \
  M(void, ModifierIndicatifTelephonique, (Const, String, AIndicatifTelephonique), (Valeur, Boolean, AMiseAjourDonnees))
QV_INTERFACE_SERVICE(IServiceParametresContact, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}")

#define QV_METHODES_IServiceParametresDEP(M)                                                               \
  M(void, ModifierSeuilDEP, (Valeur, Double, AValeurSeuilDEP))                                             \
  M(void, ModifierNbDemiJourneesOuvrees, (Valeur, Integer, AValeur))                                       \
  M(void, ModifierJourFermeture, (Valeur, TypeDemiJournee, ADemiJournee), (Valeur, TDateTime, AJour),      \
    (Valeur, Boolean, AOnAjoute))
QV_INTERFACE_SERVICE(IServiceParametresDEP, "{90D47F63-3312-4A38-8EC8-F6B64CDA9913}")

#define QV_METHODES_IServiceParametresExportNotanet(M)                                                     \
  M(void, ModifierOptionExportMMNonCalculees, (Valeur, TypeOptionExportMMNonCalculees, AOption))           \
  M(void, ModifierOptionExportMMFacultative, (Valeur, Boolean, AFacultative))
QV_INTERFACE_SERVICE(IServiceParametresExportNotanet, "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}")

#define QV_METHODES_IServiceParametresGEP(M)                                                               \
  M(void, ModifierConformiteMEFSDepuisGEP, (Valeur, Boolean, AConformiteMEFSDepuisGEP))                    \
  M(void, ModifierNumeroServiceGEPAGenerer, (Valeur, Cardinal, ANumeroServiceGEPAGenerer))                 \
  M(void, ModifierBaseCreeeAPartirDePROECO, (Valeur, Boolean, ABaseCreeeAPartirDePROECO))                  \
  M(void, ModifierVersionImportGEP, (Valeur, TypeVersionImportGEP, AVersionImportGEP))
QV_INTERFACE_SERVICE(IServiceParametresGEP, "{38D736AF-920F-481D-974F-31558AC36F75}")

#define QV_METHODES_IServiceParametresImportKrt(M)                                                         \
  M(void, ModifierFrequenceDActivation, (Valeur, TypeFrequenceDActivation, AFrequenceDActivation))         \
  M(void, ModifierHeureImport, (Valeur, TDateTime, AHeureImport))                                          \
  M(void, ModifierIntervalleDImport, (Valeur, Cardinal, AIntervalleDImport))                               \
  M(void, ModifierRepertoireDeLecture, (Const, String, ARepertoireDeLecture))                              \
  M(void, ModifierDateGenerationKrT, (Valeur, TDateTime, ADateGenerationKrT), (Valeur, Cardinal, AIndice)) \
  M(void, ModifierDateTimeProchainImportAutoKrT, (Valeur, TDateTime, ADateTimeProchainImportAutoKrT))      \
  M(void, AjouterMessageDAlerteImportAutoKrT, (Valeur, TypeMessageAlerteImportAutoKrT, AMessageAlerteImportAutoKrt)) \
  M(void, ViderMessagesDAlerteImportAutoKrT)                                                               \
  M(void, ModifierImportAutomatiqueDe, (Valeur, TypeImportAutomatique, AImportAutomatiqueDe))              \
  M(void, ModifierIgnorerGAEV, (Valeur, Boolean, AIgnorerGAEV))
QV_INTERFACE_SERVICE(IServiceParametresImportKrt, "{C0953CBE-118A-446D-A6FF-6DCFC737D853}")

#define QV_METHODES_IServiceParametresImpression(M)                                                        \
  M(void, ModifierImprimerMoyenneGenerale, (Valeur, Boolean, AImprimerMoyenneGenerale))                    \
  M(void, ModifierImpressionAlarmeSurNombrePages, (Valeur, Boolean, AAlarme))                              \
  M(void, ModifierImpressionSeuilAlarmeSurNombrePages, (Valeur, Cardinal, ASeuilAlarme))                   \
  M(void, ModifierParamImpServicesReleve, (Valeur, Boolean, AImprimerAnnotation),                          \
    (Valeur, TypeOptionsImpressionServiceReleve, AOptionsService),                                         \
    (Valeur, TypeOptionsImpressionServiceReleve, AOptionsSousService))                                     \
  M(void, ModifierParamImpBulletin, (Valeur, Boolean, AImprimerAnnotation),                                \
    (Valeur, TypeOptionsImpressionServiceBulletin, AOptionsService),                                       \
    (Valeur, TypeOptionsImpressionServiceBulletin, AOptionsSousService))
QV_INTERFACE_SERVICE(IServiceParametresImpression, "{727B437A-A58C-48AF-BBF2-71E47DC552C1}")

#define QV_METHODES_IServiceParametresNotation(M)                                                          \
  M(void, ModifierGenreQuillexParDefaut, (Valeur, TypeGenreQuillex, AGenre))                               \
  M(void, ModifierEcartQuillexHaut, (Valeur, Cardinal, AEcart))                                            \
  M(void, ModifierEcartQuillexBas, (Valeur, Cardinal, AEcart))                                             \
  M(void, ModifierAfficherMoyenneGenerale, (Valeur, Boolean, AAfficher))                                   \
  M(void, ModifierResultatAfficherRegroupement, (Valeur, Boolean, AAfficher))                              \
  M(void, ModifierNotationParDefaut, (Valeur, TypeGenreNotation, ANotationParDefaut))                      \
  M(void, ModifierBaremeServiceNotation, (Valeur, Cardinal, ABaremeServiceNotation))                       \
  M(void, ModifierTailleMaxAppreciation, (Valeur, TypeGenreAppreciation, AGenreAppreciation),              \
    (Valeur, Cardinal, ATailleMax))                                                                        \
  M(void, ModifierAfficherMoyenneAnnuelleDesServices, (Valeur, Boolean, AAfficher))                        \
  M(void, ModifierAfficherMoyenneGeneraleSuiviPluriannuel, (Valeur, Boolean, AAfficher))                   \
  M(void, ModifierAfficherAbbreviationNiveauDAcquisition, (Valeur, Boolean, AAfficher))
QV_INTERFACE_SERVICE(IServiceParametresNotation, "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}")

#define QV_METHODES_IServiceParametresPrevisionnel(M)                                                      \
  M(void, ModifierCalculParClassePrevDesPreferences, (Valeur, Boolean, ACalculParClassePrev))              \
  M(void, ModifierColsMasqueesDesPreferences, (Valeur, TypeOptionsColService, AColsMasquees))              \
  M(void, ModifierAffecterServicesSansDiscipline, (Valeur, Boolean, AAffecterServicesSansDiscipline))      \
  M(void, ModifierTenirCompteIndisposRepartition, (Valeur, Boolean, ATenirCompteIndisposRepartition))      \
  M(void, ModifierTotalDGH, (Valeur, Double, AValeurTotalDGH))                                             \
  M(void, ModifierTotalHS, (Valeur, Double, AValeurTotalHS))                                               \
  M(void, ModifierNombreElevesParClasseParDefaut, (Valeur, Cardinal, ANombreElevesParClasseParDefaut))     \
  M(void, ModifierNombreElevesParGroupeParDefaut, (Valeur, Cardinal, ANombreElevesParGroupeParDefaut))
QV_INTERFACE_SERVICE(IServiceParametresPrevisionnel, "{0A05031C-6129-436D-A8FF-C2120B5E3B20}")

#define QV_METHODES_IServiceParametresPropriete(M)                                                         \
  M(void, ModifierNomBaseVeltrac, (Const, String, ANomBaseVeltrac))                                        \
  M(void, ModifierDateDerniereModification, (Valeur, TDateTime, ADateDerniereModification))                \
  M(void, ModifierDateDerniereMAJSMS, (Valeur, TDateTime, ADateDerniereMAJSMS))                            \
  M(void, ModifierDateCNIL, (Valeur, TDateTime, ADate))                                                    \
  M(void, ModifierDateReceptCNIL, (Valeur, TDateTime, ADate))
QV_INTERFACE_SERVICE(IServiceParametresPropriete, "{2C254B93-EB67-457B-B010-343F4A0621FB}")

#define QV_METHODES_IServiceParametresStatistiques(M)                                                      \
  M(void, ModifierCompterTrousAutourDPProf, (Valeur, Boolean, AValeur))                                    \
  M(void, ModifierCompterTrousAutourDPClasse, (Valeur, Boolean, AValeur))
QV_INTERFACE_SERVICE(IServiceParametresStatistiques, "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}")

#define QV_METHODES_IServiceParametresIdentite(M)                                                          \
  M(void, ModifierBitmapSignature, (Valeur, TFluxSerialisable*, AValue))                                   \
  M(void, ModifierBitmapSignatureAdj, (Valeur, TFluxSerialisable*, AValue))                                \
  M(void, ModifierBitmapCachet, (Valeur, TFluxSerialisable*, AValue))
QV_INTERFACE_SERVICE(IServiceParametresIdentite, "{429CF447-69F2-4723-B47A-11E232D59507}")

#define QV_METHODES_IServiceParametresRessources(M)                                                        \
  M(void, ModifierNommageParties, (Valeur, Boolean, APrefixerAvecClasse), (Valeur, Boolean, APrefixerAvecMatiere), \
    (Const, String, APrefixeStd), (Const, String, ANomPartieFille), (Const, String, ANomPartieGarcon),     \
    (Const, String, ANomPartie1Tiers), (Const, String, ANomPartie2Tiers), (Const, String, APartitionDedoublement), \
    (Const, String, APartitionUnTiersDeuxTiers), (Const, String, APartitionGarconsFilles),                 \
    (Const, String, APartitionArbitraire), (Valeur, Boolean, APrefixerPartiesDblAvecClasse),               \
    (Const, String, ASuffixePartiesDbl))                                                                   \
  M(void, ModifierNommageGroupes, (Const, TDynTypePatternNommageGroupe, APatternNommageGroupe),            \
    (Const, String, ASuffixeNom))                                                                          \
  M(void, ModifierQuotiteProfesseurParDefaut, (Valeur, Double, AValeurQuotiteProfesseurParDefaut))
QV_INTERFACE_SERVICE(IServiceParametresRessources, "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}")

#define QV_METHODES_IServiceParametresTachesAuto(M)                                                        \
  M(void, ModifierExportationVelTrac, (Valeur, Boolean, ASurParametresClientServeur), (Valeur, Boolean, AActiver), \
    (Valeur, TypeModificationsExportAutoVT, ATypeModif), (Valeur, Boolean, AExportOnSave),                 \
    (Valeur, Boolean, AExportPourTousEtabs), (Valeur, Cardinal, AHeureExport), (Valeur, Boolean, AHeureFixe), \
    (Valeur, Double, APeriodeExport))                                                                      \
  M(void, ModifierSauvegardeKRT, (Valeur, Boolean, ASurParametresClientServeur), (Valeur, Boolean, ASauvegardeActive), \
    (Valeur, Integer, AFrequenceSauvegarde), (Const, String, ARepertoireSauvegarde),                       \
    (Valeur, Integer, ACompteurDerniereSauvegarde), (Valeur, TDateTime, ADateDerniereSauvegarde))          \
  M(void, ModifierSauvegardeVeltrac, (Valeur, Boolean, ASauvegardeActive), (Valeur, Integer, AFrequenceSauvegarde), \
    (Const, String, ARepertoireSauvegarde), (Valeur, Integer, ACompteurDerniereSauvegarde),                \
    (Valeur, TDateTime, ADateDerniereSauvegarde))                                                          \
  M(void, ModifierSauvegardeCompteur, (Valeur, Boolean, ASurParametresClientServeur),                      \
    (Valeur, Integer, ACompteurDerniereSauvegarde))                                                        \
  M(void, ModifierArchivageKRT, (Valeur, Boolean, ASurParametresClientServeur), (Valeur, Boolean, AActivation), \
    (Valeur, TypeOptionsArchivage, AOptionsArchivage), (Valeur, Cardinal, AHeureArchivage),                \
    (Const, String, ARepertoire), (Valeur, Cardinal, ANombreMax))                                          \
  M(void, ModifierArchivageVeltrac, (Valeur, Boolean, AArchivageActif), (Valeur, TDateTime, AHeureArchivage), \
    (Valeur, Cardinal, ANombreArchives), (Const, String, ARepertoireArchivage),                            \
    (Valeur, TDateTime, ADateProchainArchivage), (Valeur, Boolean, AAvecPhoto), (Valeur, Boolean, AAvecLettreType), \
    (Valeur, Boolean, AAvecDocJoint))                                                                      \
  M(void, ModifierExportationSocleEnt, (Valeur, Boolean, ASurParametresClientServeur), (Valeur, Boolean, AActiver), \
    (Valeur, TypeModificationsExportAutoVT, ATypeModif), (Valeur, Boolean, AExportOnSave),                 \
    (Valeur, Boolean, AExportPourTousEtabs), (Valeur, Cardinal, AHeureExport), (Valeur, Boolean, AHeureFixe), \
    (Valeur, Double, APeriodeExport), (Valeur, TypeSocleEntPartenaire, ASocleEntPartenaire))               \
  M(void, ModifierInfoExportCasIdProduit, (Const, TypeInfoExportCasIdProduit, AInfo))
QV_INTERFACE_SERVICE(IServiceParametresTachesAuto, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}")

#define QV_METHODES_IServiceGestionImportation(M) \
  M(void, VerouillerLeVerificateur)               \
  M(void, DeverouillerLeVerificateur)             \
  M(void, SupprimerLesArticlesOrphelins)
QV_INTERFACE_SERVICE(IServiceGestionImportation, "{F764C7A0-82EE-4289-987B-AED3574039E4}")

// The school year's service: declared here for its callers (the grid's first weekday moving the
// year); no service registers it yet, so a call raises "Service non recensé".
#define QV_METHODES_IServiceParametresAnnee(M)                                                             \
  M(void, ModifierPremiereEtDerniereDate, (Valeur, TDateTime, AValeurPremiere), (Valeur, TDateTime, AValeurDerniere), \
    (Valeur, Boolean, AForcer))                                                                            \
  M(void, ModifierNombreSemaines, (Valeur, Cardinal, AValeur))                                             \
  M(void, ModifierDomainesFrequences, (Valeur, TypeFrequencePlace, AFreqPlace), (Const, TypeDomaine, AValeur), \
    (Valeur, Boolean, AvecActualisationDomainesCours))                                                     \
  M(void, ModifierCouleursFrequences, (Valeur, Cardinal, ANumerateur), (Valeur, Cardinal, ANumeroFreq),    \
    (Valeur, Integer, AValeur))                                                                            \
  M(void, ModifierFrequencesActives, (Valeur, Cardinal, ANumerateur), (Valeur, Boolean, AValeur))          \
  M(void, ModifierDateFinPeriodeNotationOfficielle, (Valeur, TypePeriodeNotationOfficielle, APeriodeNotationOfficielle), \
    (Valeur, TDateTime, ADate))                                                                            \
  M(void, ModifierDateNotationDebut, (Valeur, TDateTime, ADateNotationDebut))                              \
  M(void, ModifierDateNotationFin, (Valeur, TDateTime, ADateNotationFin))                                  \
  M(void, ModifierAnneeScolaire, (Const, String, AAnneeScolaire))                                          \
  M(TRef<IResultat>, AffecterPremiereDate, (Valeur, TDateTime, APremiereDate), (Valeur, Boolean, AffecterDerniereDate), \
    (Valeur, Boolean, AForcerAnneeScolaire), (Valeur, Boolean, APourConstructionBaseExemple),              \
    (Valeur, Boolean, AForcer))                                                                            \
  M(TRef<IResultat>, AffecterDerniereDate, (Valeur, TDateTime, ADerniereDate))
QV_INTERFACE_SERVICE(IServiceParametresAnnee, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}")

// The letter and SMS templates that the absences' template operations name by number.
#define QV_CONVERSIONS_IServiceParametresAbsence(D) \
  D(Numero, ANumeroLettreType, TXiLettreType)       \
  D(Numero, ANumeroSMSType, TXiSMSType)  

// The services of a proxy list, by their GUID; "Service non recensé %s" when the list has none.
TRef<IServiceParametresAbsence> GetServiceParametresAbsence(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceParametresAnnee> GetServiceParametresAnnee(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceParametresBrevet> GetServiceParametresBrevet(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
