/*
 * Converts letter templates from their stored layouts, and provides the templates a base starts
 * with. In the layouts that name a model file, the file is registered first, then the origin is
 * recognised from the title, and the category, recipient, target and options are derived from
 * these and the old codes. Separately, the manager of initial templates walks a table of rows
 * chosen by product, finds each template by title and recipient, and creates it or restores its
 * file from the folder of models. The titles and the reader of model files are shared by both
 * paths, and the instantiator attaches the manager to the base.
 */
#include "school/stored/communication/NetTableDor_LettreType.h"

#include <exception>
#include <filesystem>

#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVPath.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/communication/ConversionsLettres.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

// These titles serve as keys as well as labels: templates of older bases are recognised by
// comparing their stored title with them, and initial templates are looked up under them. Changing
// a text makes existing templates go unrecognised, and a new copy may be created beside the old
// one.
QV_RESOURCESTRING(SLT_MotDePasse, u"Mot de passe")
QV_RESOURCESTRING(SLT_DemandeRemplacement, u"Lettre de demande de remplacement")
QV_RESOURCESTRING(SLT_Remplacement, u"Lettre de remplacement")
QV_RESOURCESTRING(SLT_RecapitulatifAbsences, u"Récapitulatif des absences")
QV_RESOURCESTRING(SLT_ConvocationsConseils, u"Convocations aux conseils")
QV_RESOURCESTRING(SLT_CertificatScolarite, u"Certificat de scolarité")
QV_RESOURCESTRING(SLT_AbsenceEnvoi, u"1er envoi-Absence")
QV_RESOURCESTRING(SLT_AbsenceRappel1, u"1er rappel-Absence")
QV_RESOURCESTRING(SLT_AbsenceRappel2, u"2eme rappel-Absence")
QV_RESOURCESTRING(SLT_RetardEnvoi, u"1er envoi-Retard")
QV_RESOURCESTRING(SLT_DevoirSup, u"Devoir supl")
QV_RESOURCESTRING(SLT_ExclusionCours, u"Exclusion_cours")
QV_RESOURCESTRING(SLT_Retenue, u"Retenue")
QV_RESOURCESTRING(SLT_TIG, u"TIG")
QV_RESOURCESTRING(SLT_Avertissement, u"Avertissement")
QV_RESOURCESTRING(SLT_Blame, u"Blâme")
QV_RESOURCESTRING(SLT_ExclusionDefinitive, u"Exclusion définitive")
QV_RESOURCESTRING(SLT_ExclusionTemporaire, u"Exclusion temporaire")
QV_RESOURCESTRING(SLT_ExclusionInternat, u"Exclusion internat")
QV_RESOURCESTRING(SLT_ExclusionDP, u"Exclusion DP")
QV_RESOURCESTRING(SLT_CertifScolarite1, u"Certif_scolarité (1)")
QV_RESOURCESTRING(SLT_CertifScolarite2, u"Certif_scolarité (2)")
QV_RESOURCESTRING(SLT_Decharge, u"Décharge")
QV_RESOURCESTRING(SLT_ASSR, u"ASSR")
QV_RESOURCESTRING(SLT_SiteInternet, u"Site internet")
QV_RESOURCESTRING(SLT_VisiteMedicale, u"Visite médicale")
QV_RESOURCESTRING(SLT_OrdreDeMission, u"Ordre de mission")
QV_RESOURCESTRING(SLT_AbsencesStagiaire, u"Absences stagiaire")
QV_RESOURCESTRING(SLT_ConventionStageCLG, u"Convention stage CLG")
QV_RESOURCESTRING(SLT_ConventionStageLP, u"Convention stage LP")
QV_RESOURCESTRING(SLT_EspaceEntreprise, u"Espace Entreprise")
QV_RESOURCESTRING(SLT_EspaceAcademie, u"Espace Académie")

namespace {

// A model file larger than this is not read.
constexpr Int64 cTailleMaxFichierModele = 64 * 1024 * 1024;

// The old category of this product's templates below 12 (TypeGenreModeleCourrierVLT, prefixed
// VLT here), by ordinal: 11 VLTCourrierProfesseur, 12 VLTCourrierResponsable,
// 13 VLTCourrierMaitreDeStageDivers, 14 to 16 the internship tutors' absences and lates,
// 17 VLTCourrierPersonnel, 18 VLTCourrierIPR, 19 VLTCourrierAbsenceRepas,
// 20 VLTCourrierAbsenceInternat, 21 VLTCourrierMaitreDeStageStage, 22 VLTCourrierInfirmerie.
TypeCategorieMessage CategorieDeCourrierVLT(Byte ACategorie, Integer AOrigine) {
  // 0 to 10 share their ordinals with TypeCategorieMessage and are cast. 11 depends on the origin,
  // so that must be known before the call: a password letter gives CM_MotDePasse, another
  // teacher's letter CM_Divers. 17, 18 and values over 22 reach the default.
  if (ACategorie <= 10) return static_cast<TypeCategorieMessage>(ACategorie);
  switch (ACategorie) {
    case 11: return AOrigine == OCLT_Pre_ProfMotDePasse ? CM_MotDePasse : CM_Divers;
    case 12: return CM_ResponsableSansEleve;
    case 13: return CM_MaitreDeStageSansEleve;
    case 14: return CM_AbsenceEtRetard;
    case 15: return CM_Absence;
    case 16: return CM_Retard;
    case 19: return CM_AbsenceRepas;
    case 20: return CM_AbsenceInternat;
    case 21: return CM_Stage;
    case 22: return CM_Infirmerie;
    default: return CM_Divers;
  }
}

// The old layouts do not store the recipient's kind, so it is read off the category. For example
// 19 goes to a guardian, 15 to an internship tutor and 17 to staff; 11 and any value over 22 match
// no test and go to a teacher.
TypeGenreIndividuMessage DestinataireDeCourrierVLT(Byte ACategorie) {
  if (ACategorie <= 10 || ACategorie == 12 || ACategorie == 19 || ACategorie == 20 || ACategorie == 22)
    return GIM_Responsable;
  if ((ACategorie >= 13 && ACategorie <= 16) || ACategorie == 21) return GIM_MaitreDeStage;
  if (ACategorie == 17) return GIM_Personnel;
  if (ACategorie == 18) return GIM_IPR;
  return GIM_Professeur;
}

// The two origins are tested before the category, which cannot tell their letters from others:
// category 11 gives 4 for the teachers' password letter, but 0 for another teacher's letter.
// Categories 10, 12, 17 and 22 also end at 0 unless one of these origins applies.
Cardinal OptionsDeCourrierVLT(Byte ACategorie, Integer AOrigine) {
  if (AOrigine == OCLT_Pre_RespSiteInternet) return 25;
  if (AOrigine == OCLT_Pre_ProfMotDePasse) return 4;
  if (ACategorie <= 9 || ACategorie == 19 || ACategorie == 20) return 45;
  if (ACategorie == 13 || ACategorie == 21) return 34;
  if (ACategorie >= 14 && ACategorie <= 16) return 70;
  if (ACategorie == 18) return 53;
  return 0;
}

// The timetabling product's origin from the title below 16; "Convocations aux conseils" by its
// recipient.
Integer OrigineLettreTypeKRTDeLibelle(const String& ALibelle, Byte ATypeDestinataire) {
  if (ALibelle == Texte(SLT_DemandeRemplacement)) return OCLT_Pre_ProfDemandeDeRemplacement;
  if (ALibelle == Texte(SLT_Remplacement)) return OCLT_Pre_ProfRemplacement;
  if (ALibelle == Texte(SLT_RecapitulatifAbsences)) return OCLT_Pre_ProfAbsencesProf;
  if (ALibelle == Texte(SLT_CertificatScolarite)) return OCLT_Pre_EleveCertifScoDouble;
  // One title serves several templates, so the recipient decides: 0 teacher, 1 guardian, 2
  // student. Another value gives OCLT_Utilisateur, the same result as an unknown title.
  if (ALibelle == Texte(SLT_ConvocationsConseils)) {
    switch (ATypeDestinataire) {
      case 0: return OCLT_Pre_ProfConvocationsConseils;
      case 1: return OCLT_Pre_RespConvocationsConseils;
      case 2: return OCLT_Pre_EleveConvocationConseils;
      default: return OCLT_Utilisateur;
    }
  }
  return OCLT_Utilisateur;
}

// The target kind of a template: a student for a guardian's letter (but a guardian's letter
// without student) and for an internship tutor's (but a tutor's letter without student).
Integer CibleDeDestinataire(TypeGenreIndividuMessage ADestinataire, TypeCategorieMessage ACategorie) {
  // For example a guardian's letter of category CM_Absence targets GIM_Eleve, while one of
  // category CM_ResponsableSansEleve targets the guardian. A teacher, staff member or inspector is
  // returned unchanged, as the letter is about its own recipient.
  if ((ADestinataire == GIM_Responsable && ACategorie != CM_ResponsableSansEleve) ||
      (ADestinataire == GIM_MaitreDeStage && ACategorie != CM_MaitreDeStageSansEleve))
    return GIM_Eleve;
  return ADestinataire;
}

// This product's templates below 12 (both layouts).
template <class TNet, class TTable>
void ConvertirLettreTypeVLT(TTable& ATable, const TNet& ANet, TypeLettreTypeCP& AXi, TRef<IErreur>& AErreur) {
  String NomFichier;
  ChampNetEnXi(ANet.NomDuFichier, NomFichier);
  // Registration comes before the rest because a template without a file number is dropped:
  // leaving here keeps AXi untouched.
  const Cardinal Fichier = EnregistrerFichierLettreAncien(ATable, NomFichier, cGenreFichierLettreType);
  if (Fichier == 0) return AbandonnerLectureArticle(AErreur);
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  // The order matters from here: the copy has filled the title, the title gives the origin, the
  // origin refines the category and the options, and the category then decides the target.
  AXi._OrigineCreation = OrigineLettreTypeVLTDeLibelle(AXi.Libelle);
  const TypeCategorieMessage Categorie = CategorieDeCourrierVLT(ANet.Categorie, AXi._OrigineCreation);
  AXi._Categorie = Categorie;
  AXi.DelaiLettreTypeSuivante = ANet.Delai;
  AXi.NumeroFichierExterne = Fichier;
  const TypeGenreIndividuMessage Destinataire = DestinataireDeCourrierVLT(ANet.Categorie);
  AXi._GenreDestinataire = Destinataire;
  AXi._GenreCible = CibleDeDestinataire(Destinataire, Categorie);
  AXi.ProposeeParDefaut = false;
  AXi.ProduitsUtilisateurs = TypeProduitsMessage{PQV_VELTRAC};
  AXi._OptionsVisibilite = OptionsDeCourrierVLT(ANet.Categorie, AXi._OrigineCreation);
  // Stays false unless the model's content is handed over successfully below, so leaving early
  // still gives a complete template, marked as having no file.
  AXi.FichierPresent = false;
  AXi.EstExtrait = true;
  // The model file, when the templates' folder holds it, describes the external file.
  try {
    TXiFichierExterne* Fichiers = ATable.template TableDeBase<TXiFichierExterne>();
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Fichiers || !Services) return;
    TBytes Contenu;
    // The path is asked for by the number just registered rather than taken from the stored name.
    // A file that cannot be read is no error: the template is kept and FichierPresent remains
    // false.
    if (LireFichierModeleLettreType(Fichiers, Fichiers->GetNomFichier(Fichier), Contenu))
      AXi.FichierPresent = Services->ModifierFichierExterne(ATable.GetBaseXi(), Fichier, Contenu);
  } catch (const std::exception&) {
    // A failure on the model file is journalled and goes no further, since the template itself is
    // already converted and must not be lost with it.
    JournaliserExceptionIgnoree(u"TNetLettreTypeVLT.ConvertirNetEnXi");
  }
}

}  // namespace

// Recognises this product's predefined templates by their title, the old layouts having no origin
// of their own. The titles are compared one after another and the first equal one gives the
// origin; a title that matches none, such as one reworded by a user, gives OCLT_Utilisateur.
Integer OrigineLettreTypeVLTDeLibelle(const String& ALibelle) {
  // The table keeps the addresses of the resources, not their texts: each text is obtained when it
  // is compared, so the static table does not freeze the wording at the first call.
  static const std::pair<const TResourceString*, TypeOrigineCreationLettreType> Titres[] = {
      {&SLT_AbsenceEnvoi, OCLT_Pre_RespAbsenceEleve1erEnvoi},
      {&SLT_AbsenceRappel1, OCLT_Pre_RespAbsenceEleve1erRappel},
      {&SLT_AbsenceRappel2, OCLT_Pre_RespAbsenceEleve2emeRappel},
      {&SLT_RetardEnvoi, OCLT_Pre_RespRetardEleve1erEnvoi},
      {&SLT_DevoirSup, OCLT_Pre_RespPunitionDevoirSup},
      {&SLT_ExclusionCours, OCLT_Pre_RespPunitionExclusionCours},
      {&SLT_Retenue, OCLT_Pre_RespPunitionRetenue},
      {&SLT_TIG, OCLT_Pre_RespPunitionTIG},
      {&SLT_Avertissement, OCLT_Pre_RespSanctionAvertissement},
      {&SLT_Blame, OCLT_Pre_RespSanctionBlame},
      {&SLT_ExclusionDefinitive, OCLT_Pre_RespSanctionExclusionDefinitive},
      {&SLT_ExclusionTemporaire, OCLT_Pre_RespSanctionExclusionTemporaire},
      {&SLT_ExclusionInternat, OCLT_Pre_RespSanctionExclusionInternat},
      {&SLT_ExclusionDP, OCLT_Pre_RespSanctionExclusionDP},
      {&SLT_CertifScolarite1, OCLT_Pre_RespCertifScoSimple},
      {&SLT_CertifScolarite2, OCLT_Pre_RespCertifScoDouble},
      {&SLT_Decharge, OCLT_Pre_RespDecharge},
      {&SLT_ASSR, OCLT_Pre_RespASSR},
      {&SLT_SiteInternet, OCLT_Pre_RespSiteInternet},
      {&SLT_VisiteMedicale, OCLT_Pre_RespVisiteMedicale},
      {&SLT_MotDePasse, OCLT_Pre_ProfMotDePasse},
      {&SLT_AbsencesStagiaire, OCLT_Pre_MDSAbsencesStagiaire},
      {&SLT_ConventionStageCLG, OCLT_Pre_MDSConventionStageCLG},
      {&SLT_ConventionStageLP, OCLT_Pre_MDSConventionStageLP},
      {&SLT_EspaceAcademie, OCLT_Pre_IPREspaceAcademie},
      {&SLT_EspaceEntreprise, OCLT_Pre_MDSEspaceEntreprise},
      {&SLT_OrdreDeMission, OCLT_Pre_ProfStage},
  };
  for (const auto& [Titre, Origine] : Titres)
    if (ALibelle == Texte(*Titre)) return Origine;
  return OCLT_Utilisateur;
}

// The templates a timetabling base starts with. Four rows share the title of the council
// convocations and differ by recipient; since CreerLettreTypeInitiale searches by title and
// recipient, that pair must stay unique, or the second row would find the first one's template and
// never be created.
const std::vector<TLettreTypeInitiale>& LettresTypesInitialesKRT() {
  // Built at the first call and kept until the program ends, so the reference returned, and
  // pointers to it, remain valid.
  static const std::vector<TLettreTypeInitiale> Lignes = {
      {&SLT_MotDePasse, u"PROF_MDP.COU", 2, OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur},
      {&SLT_DemandeRemplacement, u"PROF_DEMANDEREMP.COU", 32, OCLT_Pre_ProfDemandeDeRemplacement,
       CM_DemandePourRemplacement, GIM_Professeur, GIM_Professeur},
      {&SLT_Remplacement, u"PROF_REMP.COU", 32, OCLT_Pre_ProfRemplacement, CM_Remplacement, GIM_Professeur,
       GIM_Professeur},
      {&SLT_RecapitulatifAbsences, u"PROF_RECAPABS.COU", 32, OCLT_Pre_ProfAbsencesProf, CM_Absence, GIM_Professeur,
       GIM_Professeur},
      {&SLT_ConvocationsConseils, u"PROF_CONS.COU", 32, OCLT_Pre_ProfConvocationsConseils, CM_Conseil,
       GIM_Professeur, GIM_Professeur},
      {&SLT_ConvocationsConseils, u"RESP_CONSEIL.COU", 36, OCLT_Pre_RespConvocationsConseils, CM_Conseil,
       GIM_Responsable, GIM_Responsable},
      {&SLT_ConvocationsConseils, u"ELEV_CONS.COU", 36, OCLT_Pre_EleveConvocationConseils, CM_Conseil, GIM_Eleve,
       GIM_Eleve},
      {&SLT_ConvocationsConseils, u"PERS_CONSEIL.COU", 32, OCLT_Pre_PersonnelConvocationConseils, CM_Conseil,
       GIM_Personnel, GIM_Personnel},
      {&SLT_CertificatScolarite, u"ELEVE_CERTIF.COU", 36, OCLT_Pre_EleveCertifScoDouble, CM_Divers, GIM_Eleve,
       GIM_Eleve},
  };
  return Lignes;
}

// The same kind of table for this product. In each row the target comes before the recipient:
// ABS_ENV.COU concerns a student and is addressed to a guardian. Swapping the two would compile,
// as they have the same type, but would change the key under which the template is searched.
const std::vector<TLettreTypeInitiale>& LettresTypesInitialesVLT() {
  static const std::vector<TLettreTypeInitiale> Lignes = {
      {&SLT_AbsenceEnvoi, u"ABS_ENV.COU", 36, OCLT_Pre_RespAbsenceEleve1erEnvoi, CM_Absence, GIM_Eleve, GIM_Responsable},
      {&SLT_AbsenceRappel1, u"ABS_RAP1.COU", 36, OCLT_Pre_RespAbsenceEleve1erRappel, CM_Absence, GIM_Eleve,
       GIM_Responsable},
      {&SLT_AbsenceRappel2, u"ABS_RAP2.COU", 36, OCLT_Pre_RespAbsenceEleve2emeRappel, CM_Absence, GIM_Eleve,
       GIM_Responsable},
      {&SLT_RetardEnvoi, u"RET_ENV.COU", 36, OCLT_Pre_RespRetardEleve1erEnvoi, CM_Retard, GIM_Eleve, GIM_Responsable},
      {&SLT_DevoirSup, u"DEV_SUP.COU", 36, OCLT_Pre_RespPunitionDevoirSup, CM_Devoir, GIM_Eleve, GIM_Responsable},
      {&SLT_ExclusionCours, u"EXC_COUR.COU", 36, OCLT_Pre_RespPunitionExclusionCours, CM_Exclusion, GIM_Eleve,
       GIM_Responsable},
      {&SLT_Retenue, u"RETENUE.COU", 36, OCLT_Pre_RespPunitionRetenue, CM_Retenue, GIM_Eleve, GIM_Responsable},
      {&SLT_TIG, u"TIG.COU", 36, OCLT_Pre_RespPunitionTIG, CM_TIG, GIM_Eleve, GIM_Responsable},
      {&SLT_Avertissement, u"AVERTIS.COU", 36, OCLT_Pre_RespSanctionAvertissement, CM_Sanction, GIM_Eleve,
       GIM_Responsable},
      {&SLT_Blame, u"BLAME.COU", 36, OCLT_Pre_RespSanctionBlame, CM_Sanction, GIM_Eleve, GIM_Responsable},
      {&SLT_ExclusionDefinitive, u"EXC_DEF.COU", 36, OCLT_Pre_RespSanctionExclusionDefinitive, CM_Sanction, GIM_Eleve,
       GIM_Responsable},
      {&SLT_ExclusionTemporaire, u"EXC_TEMP.COU", 36, OCLT_Pre_RespSanctionExclusionTemporaire, CM_Sanction, GIM_Eleve,
       GIM_Responsable},
      {&SLT_ExclusionInternat, u"EXC_INT.COU", 36, OCLT_Pre_RespSanctionExclusionInternat, CM_Sanction, GIM_Eleve,
       GIM_Responsable},
      {&SLT_ExclusionDP, u"EXC_DP.COU", 36, OCLT_Pre_RespSanctionExclusionDP, CM_Sanction, GIM_Eleve, GIM_Responsable},
      {&SLT_CertifScolarite1, u"CERTIF_1.COU", 36, OCLT_Pre_RespCertifScoSimple, CM_Divers, GIM_Eleve, GIM_Responsable},
      {&SLT_CertifScolarite2, u"CERTIF_2.COU", 36, OCLT_Pre_RespCertifScoDouble, CM_Divers, GIM_Eleve, GIM_Responsable},
      {&SLT_Decharge, u"DECHARGE.COU", 0, OCLT_Pre_RespDecharge, CM_Divers, GIM_Eleve, GIM_Responsable},
      {&SLT_ASSR, u"ASSR.COU", 0, OCLT_Pre_RespASSR, CM_Divers, GIM_Eleve, GIM_Responsable},
      {&SLT_SiteInternet, u"INTERNET.COU", 12, OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve, GIM_Responsable,
       GIM_Responsable},
      {&SLT_VisiteMedicale, u"VISITMED.COU", 0, OCLT_Pre_RespVisiteMedicale, CM_Infirmerie, GIM_Eleve, GIM_Responsable},
      {&SLT_MotDePasse, u"MDP_PROF.COU", 2, OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur, GIM_Professeur},
      {&SLT_OrdreDeMission, u"OrdreDeMission.COU", 20, OCLT_Pre_ProfStage, CM_Stage, GIM_Eleve, GIM_Professeur},
      {&SLT_AbsencesStagiaire, u"ABS_MDS.COU", 52, OCLT_Pre_MDSAbsencesStagiaire, CM_Absence, GIM_Eleve,
       GIM_MaitreDeStage},
      {&SLT_ConventionStageCLG, u"CONV_CLG.COU", 20, OCLT_Pre_MDSConventionStageCLG, CM_Stage, GIM_Eleve,
       GIM_MaitreDeStage},
      {&SLT_ConventionStageLP, u"CONV_LYC.COU", 20, OCLT_Pre_MDSConventionStageLP, CM_Stage, GIM_Eleve,
       GIM_MaitreDeStage},
      {&SLT_EspaceEntreprise, u"MDP_MDS.COU", 30, OCLT_Pre_MDSEspaceEntreprise, CM_MotDePasse, GIM_MaitreDeStage,
       GIM_MaitreDeStage},
      {&SLT_EspaceAcademie, u"ACADEMIE.COU", 41, OCLT_Pre_IPREspaceAcademie, CM_Divers, GIM_IPR, GIM_IPR},
  };
  return Lignes;
}

QV_DEFINIR_CLASSE(TNetLettreType, TNetLettreTypeCP)

void TNetLettreTypeDorAvant20_0_0::ConvertirNetEnXi(const TypeNetLettreTypeDorAvant20_0_0& ANet, TypeLettreTypeCP& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The kinds are in the older eight-value coding here, so they are converted after the copy
  // instead of being taken as stored.
  AXi._GenreDestinataire = GenreIndividuDeHuitValeurs(ANet._GenreDestinataire);
  AXi._GenreCible = GenreIndividuDeHuitValeurs(ANet._GenreCible);
  // Both products share this layout but not the meaning of the visibility options: those of the
  // timetabling product are translated, the others kept as stored. When the base cannot be
  // obtained as a TNetBase, the options are also kept as stored.
  auto* NetBase = dynamic_cast<TNetBase*>(GetInfosNetBase());
  AXi._OptionsVisibilite = NetBase && NetBase->GetProduitOrigine() == PQV_KRT
                               ? OptionsVisibiliteLettreTypeKRT(ANet._OptionsVisibilite)
                               : static_cast<Cardinal>(ANet._OptionsVisibilite);
  AXi.EstExtrait = true;
  AXi.NumeroEntete = 0;
}

void TNetLettreTypeVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetLettreTypeVLTAvant12_0_0& ANet, TypeLettreTypeCP& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  ConvertirLettreTypeVLT(*this, ANet, AXi, AErreur);
}

void TNetLettreTypeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetLettreTypeVLTAvant11_0_0& ANet, TypeLettreTypeCP& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  ConvertirLettreTypeVLT(*this, ANet, AXi, AErreur);
}

void TNetLettreTypeKRTAvant16_0_0::ConvertirNetEnXi(const TypeNetLettreTypeKRTAvant16_0_0& ANet, TypeLettreTypeCP& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  String NomFichier;
  ChampNetEnXi(ANet.NomDuFichier, NomFichier);
  // As for this product's older templates, the file comes first and its failure drops the
  // template. The model's content is not read here, though, so FichierPresent remains false at the
  // end.
  const Cardinal Fichier = EnregistrerFichierLettreAncien(*this, NomFichier, cGenreFichierLettreType);
  if (Fichier == 0) return AbandonnerLectureArticle(AErreur);
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Depends on the title filled by the copy; the stored recipient code is passed as well, to
  // separate the convocations that share one title.
  AXi._OrigineCreation = OrigineLettreTypeKRTDeLibelle(AXi.Libelle, ANet.TypeDestinataire);
  const TypeCategorieMessage Categorie = CategorieDeModeleCourrierKRT(ANet.Categorie);
  AXi._Categorie = Categorie;
  // No following template is kept for these records, so the link and its delay are cleared
  // together.
  AXi.IdentLettreTypeSuivante = 0;
  AXi.DelaiLettreTypeSuivante = 0;
  AXi.NumeroFichierExterne = Fichier;
  const TypeGenreIndividuMessage Destinataire = GenreDeDestinataireCourrierKRT(ANet.TypeDestinataire);
  AXi._GenreDestinataire = Destinataire;
  // The guardian is the one recipient whose letter may be about somebody else here: with a
  // category other than CM_ResponsableSansEleve the target is a student. Other recipients are
  // their own target.
  AXi._GenreCible =
      Destinataire == GIM_Responsable && Categorie != CM_ResponsableSansEleve ? GIM_Eleve : Destinataire;
  AXi.ProposeeParDefaut = ANet.EstDefaut;
  AXi.ProduitsUtilisateurs = TypeProduitsMessage{PQV_KRT};
  // The options are not taken from the record but set from the recipient: 45 for a guardian or a
  // student, 36 for the others.
  AXi._OptionsVisibilite = Destinataire == GIM_Responsable || Destinataire == GIM_Eleve ? 45 : 36;
  AXi.FichierPresent = false;
  AXi.EstExtrait = true;
}

// Supplies the base's table of external files, which gives the folder of models. If that table is
// missing, the folder is empty and the result is false.
bool TGestionnaireArticlesInitiauxLettreType::LireFichierModele(const String& ANomFichier, TBytes& AContenu) {
  return LireFichierModeleLettreType(BaseXiDor().Table<TXiFichierExterne>(), ANomFichier, AContenu);
}

namespace {
// The folder of the models, empty when there is none.
String DossierModelesLettresTypes(TXiFichierExterne* AFichiers) {
  String Racine = AFichiers ? AFichiers->GetRepertoireRacineDeGenre(cGenreFichierLettreType) : String();
  // An empty root must not reach the file system test below; it is returned as it is, which
  // callers read as "no models".
  if (Racine.empty()) return Racine;
  // No model file without the folder of models: one look at the folder spares resolving the
  // name.
  std::error_code Erreur;
  // The error_code form reports a failed look, such as a refused access, as false instead of
  // throwing, so it counts as no folder.
  if (!std::filesystem::is_directory(detail::CheminSysteme(Racine), Erreur)) return String();
  return Racine;
}
}  // namespace

// Loads a model file whole into AContenu. On false AContenu is empty, whether the folder or the
// file is missing, the file is too large, the read is short or an exception occurs. An empty file
// returns true with no bytes, so the result has to be tested and not the size of the content.
bool LireFichierModeleLettreType(TXiFichierExterne* AFichiers, const String& ANomFichier, TBytes& AContenu) {
  AContenu.clear();
  const String Racine = DossierModelesLettresTypes(AFichiers);
  if (Racine.empty()) return false;
  std::error_code Erreur;
  // The name is resolved against the folder of models, and an empty result ends the read before
  // any file is opened.
  const String Nom = CheminContenuDansRacine(Racine, ANomFichier);
  if (Nom.empty() || !std::filesystem::is_regular_file(detail::CheminSysteme(Nom), Erreur)) return false;
  try {
    // Writers are kept out while the file is open, so that the size read next still holds when the
    // bytes are copied.
    TFileStream Fichier(Nom, fmOpenRead | fmShareDenyWrite);
    const Int64 Taille = Fichier.GetSize();
    // Checked before the memory is reserved, and before the conversion to size_t, where a negative
    // size would become a huge one. A file of exactly 64 MiB (67,108,864 bytes) is still accepted.
    if (Taille < 0 || Taille > cTailleMaxFichierModele) return false;
    TMemoryStream Flux;
    Flux.Reserver(static_cast<size_t>(Taille));
    // A partial read is refused as a whole, so a truncated model is never handed over as a
    // template's content.
    if (Taille > 0 && Flux.CopyFrom(Fichier, Taille) != Taille) return false;
    AContenu = Flux.Octets();
    return true;
  } catch (const std::exception&) {
    AContenu.clear();
    return false;
  }
}

// Finds the template of one row, and creates it when it is missing and its model can be read. The
// result is its number, or 0 when it neither exists nor could be created. An existing template
// keeps its own fields; at most the content of its file is replaced.
Cardinal TGestionnaireArticlesInitiauxLettreType::CreerLettreTypeInitiale(const TLettreTypeInitiale& ALigne,
                                                                          TypeProduitsMessage AProduits,
                                                                          bool ALectureSeule) {
  TXiLettreType* Table = BaseXiDor().Table<TXiLettreType>();
  if (!Table) return 0;
  TypeLettreTypeCP L{};
  // The defaults come first, so that fields no row provides still have a defined value when the
  // record is created.
  Table->InitialiserContenu(L);
  L.Libelle = Texte(*ALigne.Libelle);
  L._GenreDestinataire = GenreIndividuMessageVersEntier(ALigne.Destinataire);
  // The search key is the title with the recipient's kind, the title alone being shared by several
  // rows.
  Cardinal Numero = Table->NumeroDeLibelleEtGenre(L.Libelle, L._GenreDestinataire);
  // Past this line the base may be changed, so a read-only opening, or a base whose number is not
  // 0, gets the number found and nothing else.
  if (BaseXiDor().NumeroBase() != 0 || ALectureSeule) return Numero;
  try {
    TBytes Contenu;
    // The flag spares a look at the folder for each row. Without a readable model nothing is
    // created: the number found is returned, which is 0 for a missing template.
    if (FSansDossierModeles || !LireFichierModele(ALigne.Fichier, Contenu)) return Numero;
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Services) return Numero;
    if (Numero != 0) {
      const Cardinal Fichier = Table->Lire(Numero).NumeroFichierExterne;
      TXiFichierExterne* Fichiers = BaseXiDor().Table<TXiFichierExterne>();
      // Starts at true and counts only if the check itself succeeds, so a file that could not be
      // checked is left alone. The model is written over the file only after a successful check
      // that reports it as not matching.
      bool Conforme = true;
      if (Fichiers && Fichiers->VerifierFichier(Fichier, Conforme) && !Conforme)
        Services->ModifierFichierExterne(&BaseXiDor(), Fichier, Contenu);
      return Numero;
    }
    // The remaining fields are filled for a creation only; title and recipient were set earlier
    // because the search needed them.
    L._OrigineCreation = OrigineCreationLettreTypeVersEntier(ALigne.Origine);
    L._Categorie = CategorieMessageVersEntier(ALigne.Categorie);
    L.IdentLettreTypeSuivante = 0;
    L.DelaiLettreTypeSuivante = 0;
    L.DateCreation = Now();
    L._GenreCible = GenreIndividuMessageVersEntier(ALigne.Cible);
    L.ProposeeParDefaut = true;
    L.ProduitsUtilisateurs = AProduits;
    L._OptionsVisibilite = ALigne.Options;
    // The record goes with the model's name and content in one call, and the number it returns
    // becomes the result. If it throws, Numero is still 0.
    Numero = Services->CreerLettreType(&BaseXiDor(), L, ALigne.Fichier, Contenu);
  } catch (const std::exception&) {
    // The exception stops here so that one failing template does not prevent the next rows from
    // being handled.
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxLettreType.CreerLettreTypeInitiale");
  }
  return Numero;
}

// Goes through the rows of the base's origin product and declares each number to the table of
// templates. A base from another product gets no initial templates, and the rows' product also
// becomes the user product of the templates created.
void TGestionnaireArticlesInitiauxLettreType::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiLettreType* Table = BaseXiDor().Table<TXiLettreType>();
  if (!Table) return;
  const std::vector<TLettreTypeInitiale>* Lignes = nullptr;
  TypeProduitsMessage Produits;
  if (FProduitOrigine == PQV_KRT) {
    Lignes = &LettresTypesInitialesKRT();
    Produits = TypeProduitsMessage{PQV_KRT};
  } else if (FProduitOrigine == PQV_VELTRAC) {
    Lignes = &LettresTypesInitialesVLT();
    Produits = TypeProduitsMessage{PQV_VELTRAC};
  } else {
    return;
  }
  // A base without the folder of models reads no model for any template: the folder is looked
  // at once for them all (no template is created meanwhile, none having its model).
  FSansDossierModeles = BaseXiDor().NumeroBase() == 0 && !ALectureSeule &&
                        DossierModelesLettresTypes(BaseXiDor().Table<TXiFichierExterne>()).empty();
  // Resets the flag on leaving, by an exception too, so that a later call to
  // CreerLettreTypeInitiale looks at the folder again instead of trusting an old answer.
  const TAuFinal Fin([this] { FSansDossierModeles = false; });
  // The numbers are passed on in the order of the rows, including a 0 for a template that was not
  // found and not created.
  for (const TLettreTypeInitiale& Ligne : *Lignes)
    Table->AjouterArticleInitial(CreerLettreTypeInitiale(Ligne, Produits, ALectureSeule));
}

// Declares the stored table in the layout that suits the base's product and version, then attaches
// the manager of initial templates to the base in memory.
TNetXi* TInstanciateurLettreType::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), false);
  // The written choice gives the factory of the shared class for the current version; it is
  // replaced so that the table is built with the school base's own class.
  if (Layout == &FabriqueNetXi<TNetLettreTypeCP>) Layout = &FabriqueNetXi<TNetLettreType>;
  TNetXi* Table =
      ANetBase->DeclarerTableNet(Layout, TXiLettreType::Classe(), Apparition(Produit), u".LTY", u"LETTRETYPE");
  // A stored base may have no base in memory attached; the table is then declared without a
  // manager. The product passed on is the one that selects the rows of initial templates.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiLettreType::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxLettreType>(Base, Produit).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(LETTRETYPE, &TInstanciateurLettreType::Instancier)

}  // namespace qv
