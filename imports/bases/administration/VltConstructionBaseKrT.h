// The construction and file-finding screens' display-free half: the notice shown before a
// timetable construction or recovery (its texts by kind), and the state of the file-finding
// screen after each folder change, tick or box click: which banner shows with which text, whether
// the main button acts, and which of the data boxes are usable. The rows are the dBASE import
// driver's items (imports/timetable/exchange/DBase2Veltrac.h).
#pragma once

#include <array>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/systeme/I_FluxImportExport.h"
#include "imports/bases/ImportEnCours.h"

namespace qv {

QV_RESOURCESTRING(SBandeauBaseTrouveeComplete, u"BASE TROUVEE COMPLETE")
QV_RESOURCESTRING(SBandeauRecuperationToutes, u"Récupération de toutes les données")
QV_RESOURCESTRING(SBandeauFichierIndispensable, u"Un fichier indispensable est manquant")
QV_RESOURCESTRING(SBandeauAucuneDonnee, u"Aucune donnée sélectionnée")
QV_RESOURCESTRING(SBandeauDonneesManquantes, u"Certaines données sélectionnées sont manquantes")
QV_RESOURCESTRING(SBandeauCochezDonnees, u"Cochez les données que vous souhaitez récupérer")
QV_RESOURCESTRING(SBandeauFichiersManquants, u"Certains fichiers sélectionnés sont manquants")

// One row of the driver's table as the state needs it.
struct TLigneFichierOuDonneeKrT {
  bool EstFichier = false;
  bool Actif = false;      // a datum: chosen; a file: present
  String Nom;
  bool Manquant = false;   // a datum lacking one of its required files
  TypeDonneeImportKRT Genre = I_KRT_Tout;
};

struct TEtatFicheBasesKrT {
  bool BandeauPartiel = false;
  String TextePartiel;
  bool BandeauComplet = false;
  String TexteComplet;
  bool BoutonActif = false;
};

// The state after a change, from the state shown before (its banners' texts are kept where the
// screen keeps them) for kind AGenre (GenreImportEnCours), the rows in the table's order, the files
// found by the last search and the data chosen. Nothing for kinds 0, 1, 4, 11 and 12.
TEtatFicheBasesKrT EtatFicheBasesKrT(Byte AGenre, const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                     Cardinal AFichiersTrouves, const TypeSetDonneeImportKRT& ASelection,
                                     TEtatFicheBasesKrT AAvant);
// The banners' texts when the screen opens.
TEtatFicheBasesKrT EtatInitialFicheBasesKrT(Byte AGenre);

// The six data boxes (timetable, new teachers, teachers' update, new pupils, pupils' update,
// class councils): each usable unless its kind has rows none of which is ticked. All usable when
// no file was found.
std::array<bool, 6> BoitesUtilisablesFicheBasesKrT(const std::vector<TLigneFichierOuDonneeKrT>& ALignes,
                                                    Cardinal AFichiersTrouves);

// The driver's table as the screen's rows.
std::vector<TLigneFichierOuDonneeKrT> LignesFichiersOuDonneesKrT();

// The notice shown before a construction (kinds 2, 3) or a recovery (5, 6): caption and four
// messages, the second hidden when empty.
struct TTextesMessageConstruireBaseKrT {
  String Caption;
  std::array<String, 4> Messages;
};
TTextesMessageConstruireBaseKrT TextesMessageConstruireBaseKrT(Byte AGenre);

// The screen's caption, its main button's caption and the name of the per-user value that
// remembers the kind's folder (empty for none).
String CaptionFicheBasesKrT(Byte AGenre);
String BoutonFicheBasesKrT(Byte AGenre);
String ValeurDossierFicheBasesKrT(Byte AGenre);

// ---------------------------------------------------------------------------------------------
// The file-finding screen's file lists, rows and texts

QV_RESOURCESTRING(SLabelChoixDonneesKrT, u"Choix des données à récupérer et fichiers DBase nécessaires.")
QV_RESOURCESTRING(SLabelFichiersManquantsKrT, u"Les données manquantes sont signalées en rouge.")
QV_RESOURCESTRING(SLabelConseilsDeClasseKrT, u"Importer les conseils de classe dans l'agenda")
QV_RESOURCESTRING(SBoiteEmploisDuTempsKrT, u"Mettre à jour les emplois du temps, les absences professeurs et remplacements")
QV_RESOURCESTRING(SBoiteEmploisDuTempsDateKrT,
                  u"Mettre à jour les emplois du temps, les absences professeurs et remplacements à partir du ")
QV_RESOURCESTRING(SBoiteEmploisDuTempsZQ, u"Mettre à jour les emplois du temps à partir du")
QV_RESOURCESTRING(SFichierExportKrTAltere, u"Fichier export KRT altéré")
QV_RESOURCESTRING(SLectureDonneesKrT, u"Lecture des données")
QV_RESOURCESTRING(SLectureFichiersZQ, u"Lecture des fichiers DBase ZELMORANTIQUE")
QV_RESOURCESTRING(SLectureFichiersDBFVeltrac, u"Lecture des fichiers DBF De VELTRAC")
QV_RESOURCESTRING(SCreationDossiersImpossibleKrT,
                  u"La création de dossiers étant impossible, votre base de données sera enregistrée dans le dossier "
                  u"de l'exécutable VELTRAC.")
QV_RESOURCESTRING(SConstructionDepuisFichierEchange,
                  u"Le dossier %s contient un fichier d'échange, qui n'atteste pas son expéditeur. "
                  u"Voulez-vous construire la base à partir de ce fichier ?")
QV_RESOURCESTRING(SFermerAbsencesOuvertesDBF,
                  u"Des absences ouvertes ont été importées, voulez-vous les fermer à la date de création des fichiers "
                  u"DBF, soit le %s ?")
QV_RESOURCESTRING(SDonneeUne, u"donnée")
QV_RESOURCESTRING(SDonneesPlusieurs, u"données")
QV_RESOURCESTRING(SDonneeManquante, u"donnée manquante")
QV_RESOURCESTRING(SDonneesManquantes, u"données manquantes")

// The texts of the base label and of the folder panel's title.
struct TTitresFicheBasesKrT {
  String LabelBase;
  String TitreDossier;
};
TTitresFicheBasesKrT TitresFicheBasesKrT(Byte AGenre);
// The movement file of an access-control or canteen system's kind (8, 9, 10, 13, 14); empty
// for any other kind.
String FichierMouvementsFicheBasesKrT(Byte AGenre);
// The colour of a member's bars and frames, a Windows colour value (red in the low byte).
Cardinal CouleurDonneeImportKRT(TypeDonneeImportKRT ADonnee);

// The folder the screen opens on: the remembered one when it is a folder, else the program's
// data folder.
String RepertoireInitialFicheBasesKrT(const String& ASouvenir);

// The absence import's file list from the files another base exported (kind 7): ten data, then
// the twelve files, all of the whole kind, and their links. The files carry no reader: the
// absence import reads the chosen folder itself. Always true.
bool ChercherFichiersVLTDBase(ICollectionFluxImportExport* ACollection);
// The movement file's list of an access-control or canteen system's kind: the datum
// "Absences" and the file, required. False for any other kind (nothing declared).
bool ChercherFichiersControleAccesDBase(Byte AGenre, ICollectionFluxImportExport* ACollection);
// The kind's file list over the collection (the timetable products' for kinds 2, 3, 5, 6; the
// other base's for 7; the movement file's for 8, 9, 10, 13, 14): the number of files found,
// the driver's counter then reset. Nothing declared, 0, for any other kind.
Cardinal ChercherFichiersFicheBasesKrT(Byte AGenre, ICollectionFluxImportExport* ACollection);

// One item a datum needs, as the list shows it.
struct TFichierLieKrT {
  String Nom;          // a file without ".DBF"; a datum its files joined with "+"
  String Commentaire;
  bool Manquant = false;
};
// One row of the list: a datum of the driver's table, in the table's order.
struct TDonneeFicheBasesKrT {
  Cardinal Numero = 0;
  String Nom;
  bool Coche = false;
  bool SansFichierObligatoire = false;  // a required file (or datum) missing
  bool Deploye = false;
  TypeDonneeImportKRT Genre = I_KRT_Tout;
  std::vector<TFichierLieKrT> Obligatoires, Complementaires;
};
std::vector<TDonneeFicheBasesKrT> DonneesFicheBasesKrT();
// The collapsed text of a cell: the number of items with "donnée"/"données", and the missing
// ones' count with "donnée manquante"/"données manquantes" when some are. AManquants gives the
// second part alone.
String ResumeFichiersLiesKrT(const std::vector<TFichierLieKrT>& AFichiers, String* AManquants = nullptr);
// A click on a datum's tick: chosen or not; the other base's "Constantes" (kind 7) stays chosen.
// False when nothing changed.
bool BasculerDonneeFicheBasesKrT(Byte AGenre, Cardinal ANumero);
// A click on a datum's file cells: its files shown one per line or counted.
bool BasculerDeploiementFicheBasesKrT(Cardinal ANumero);
// The files the import is to read: the present files of the chosen data that lack nothing
// required, each once, under their declared names, in the list's order.
std::vector<String> FichiersChoisisFicheBasesKrT();
// The height of a datum's row: 20, or 20 times the larger of its numbers of required and optional
// items when it is detailed.
Integer HauteurLigneFicheBasesKrT(const TDonneeFicheBasesKrT& ADonnee);

}  // namespace qv
