// The developer and feature options of the application and of the shared school-data family,
// bound to the options framework (core/config/OptionsDynamiques.h) and kept in their option files.
#pragma once

#include "core/config/OptionsDynamiques.h"

namespace qv {

// The list of options, one entry per field: type, field name, default value and description.
// GROUPE nests its options in a member of that name, as in
// OptionsDorvanCourantes.sauvegardeserveur.changementinterdit. Entries follow one another without
// commas, inside a group too. Each line but the last ends in a backslash, and a line comment must
// not be put between entries: the backslash would join the following line to it and the options
// after it would be lost.
#define QV_CHAMPS_OPTIONS_APPLICATION(OPTION, GROUPE)                                                           \
  OPTION(Boolean, debug, false, u"active le mode de debug (accès aux menus + infos détaillées)")                \
  GROUPE(VerificationSynchroRequete,                                                                            \
         OPTION(Boolean, actif, false, u"active la vérification de synchonisation fichier/mémoire"))            \
  OPTION(Boolean, AdmissionPostBac, true, u"Active le menu pour l'export vers Admission Post-Bac")              \
  OPTION(Boolean, ExportLPC, true, u"Active le menu pour l'export vers LPC")                                    \
  OPTION(Boolean, ImportGIBIIViaLPC, true, u"Active le menu pour l'import depuis fichier LPC")                  \
  OPTION(Boolean, IdentDevoirDansCommentaire, false,                                                            \
         u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs")         \
  OPTION(Boolean, AfficherCoutSMS, false, u"La colonne affichant le coût des SMS est affichée")                 \
  OPTION(Boolean, TestHebergement, true,                                                                        \
         u"Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé")               \
  OPTION(Integer, TaillePaquetPourHebergement, 0, u"Taille en Mo des paquets envoyés pour l'hébergement")       \
  OPTION(Boolean, ToujoursCahierTexte, false, u"Force l'autorisation accès cahier de texte en monoposte")       \
  OPTION(Boolean, ImportGIBII, true, u"Active le menu pour l'import GIBII")                                     \
  OPTION(Boolean, EditerAvecTinyMCE, true, u"Active le nouvel éditeur de texte")                                \
  OPTION(Boolean, ProgressionSansSousDossier, false, u"Progression importee sans sous dossiers")                \
  OPTION(Boolean, AutoriseAccesAuxProgressions, false, u"Acces aux Progressions en mode administratif")         \
  OPTION(Boolean, ActiverLaGestionDesTAFsDansLesProgressions, false,                                            \
         u"Activer l'utilisation travaux à faire dans les progressions")                                        \
  OPTION(Boolean, AutoriseAffectationElementsProgressionAuxCours, false,                                        \
         u"Autorise l'affectation des éléments de progressions aux cours")                                      \
  OPTION(Boolean, ActiverRemplissageProgressionsDepuisCahierDeTextes, false,                                    \
         u"Active l'option qui permet de récupérer des cahiers de textes dans une progression")                 \
  OPTION(Boolean, ParametreCommentaireOrientation, false,                                                       \
         u"Permettre au Chef d'établissement de saisir un commentaire dans l'orientation")                      \
  OPTION(Boolean, AutorisationsPersonnelsAgenda, false, u"Acces des personnels à la modification de l'agenda")  \
  OPTION(Boolean, ExportNotaNet, false, u"Active le menu pour l'export vers Notanet")                            \
  OPTION(Boolean, SaisiePersonnelsActualites, false, u"Acces des personnels à la saisie des actualités")        \
  OPTION(Boolean, TracePublipostage, false, u"Trace les publipostages")                                         \
  OPTION(Boolean, ExportInfoEleveEnClaire, false, u"Export infos eleves en claire")                             \
  OPTION(Boolean, ModifierModaliteDElection, false,                                                             \
         u"Active le paramétrage des modalités d'élection pour Admission Post-Bac")                             \
  OPTION(Boolean, AdmissionPostBac_3emeEtape, true,                                                             \
         u"Active l'export des résultats de 1ère vers APB (Activation en Juin 2012)")

// Turns the list into the record type. The defaults record is built from this type with empty
// braces, so a default is changed in the list above and nowhere else.
QV_DECLARER_OPTIONS(TypeOptionsApplication, u"Options VELTRAC", QV_CHAMPS_OPTIONS_APPLICATION)

#define QV_CHAMPS_OPTIONS_DORVAN(OPTION, GROUPE)                                                                \
  OPTION(Boolean, debug, false, u"active le mode de debug (accès aux menus + infos détaillées)")                \
  GROUPE(sauvegardeserveur,                                                                                     \
         OPTION(Boolean, changementinterdit, false, u"interdit l'écriture des paramètres de sauvegarde")        \
         OPTION(Boolean, enminutes, false, u"fréquence sauvegarde en minutes"))                                 \
  OPTION(Boolean, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences, false,                                   \
         u"VELTRAC - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève est en "  \
         u"stage")

QV_DECLARER_OPTIONS(TypeOptionsDorvan, u"Options DORVAN", QV_CHAMPS_OPTIONS_DORVAN)

extern const TypeOptionsApplication OptionsApplicationParDefaut;
// The record the application reads while it runs. It is one modifiable global, reset to the
// defaults by InitialiserOptionsApplication before the file is loaded, so a value set before that
// call is lost.
extern TypeOptionsApplication OptionsApplicationCourantes;
// The extern matters for the constants: a const object at namespace scope is otherwise private to
// its own source file, and the wrappers below could not be linked from elsewhere.
extern const TypeOptionsDorvan OptionsDorvanParDefaut;
// Separate from the application's record although both have a debug field: setting one leaves the
// other as it was.
extern TypeOptionsDorvan OptionsDorvanCourantes;

// Joins the application's record to the options framework. The loader receives the class as a
// template argument and no object, so the constructor takes no parameter and finds its records
// through the globals declared above.
class TOptionsWrapperVELTRAC : public TOptionsWrapperRTTI<TypeOptionsApplication> {
 public:
  // The live record is passed by address, so that the framework works on the very object the
  // application reads and not on a copy. The defaults go beside it as the reference values.
  TOptionsWrapperVELTRAC() { LierEnregistrement(&OptionsApplicationCourantes, OptionsApplicationParDefaut); }
  // The name is written out by hand; renaming the class does not change this text.
  String NomClasse() const override { return u"TOptionsWrapperVELTRAC"; }
};

// The same binding for the second record. Start-up loads it after the application's options, and
// each wrapper is tied to its own record only, so neither load touches the other's fields.
class TOptionsWrapperDorvan : public TOptionsWrapperRTTI<TypeOptionsDorvan> {
 public:
  // The pair must stay matched: the live record and the defaults of the same type, here both
  // TypeOptionsDorvan.
  TOptionsWrapperDorvan() { LierEnregistrement(&OptionsDorvanCourantes, OptionsDorvanParDefaut); }
  String NomClasse() const override { return u"TOptionsWrapperDorvan"; }
};

// Start-up: the defaults into the live records, then their option files over them.
void InitialiserOptionsApplication();

}  // namespace qv
