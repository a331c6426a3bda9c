// The one entry through which the screens ask for a folder or files and act on files: choose a
// folder (the program's folder chooser), one or several files to open, a file to save (with
// check boxes of options), prepare a default save folder, delete a file, show a folder in the
// desktop's file manager. Every dialog is created for the call and freed before it returns.
// None changes the process's current folder: a server resolves its paths from its own folders,
// and the chooser's ActualiseCurrentDir only sets where the next dialog opens.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace qv {

// The dialogs' options that matter here.
enum TOptionDialogue : unsigned { ofHideReadOnly = 1u << 0, ofOverwritePrompt = 1u << 1, ofEnableSizing = 1u << 2 };
using TOptionsDialogue = unsigned;

class TQVDialogueFichiers {
 public:
  // ANomPath receives the folder with a trailing "/".
  static bool ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                QWidget* AOwner, bool AActualiseCurrentDir);
  static bool ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                             const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                             TOptionsDialogue AOptions, QWidget* AOwner);
  static bool ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                              const QString& AInitialRep, const QString& ATitre, const QString& ALabelButton,
                              TOptionsDialogue AOptions, QWidget* AOwner);
  static bool ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                           const QString& AInitialRep, const QString& ATitre,
                                           const QString& ALabelButton, TOptionsDialogue AOptions, QWidget* AOwner);
  // At most five boxes, as many as states; each state receives its box's.
  static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(QString& ANomFile, const QString& AFilter,
                                                            const QString& AExtension, const QString& ATitreGroupe,
                                                            const QStringList& ALibelles, std::vector<bool>& AEtats,
                                                            const QString& AInitialRep, const QString& ATitre,
                                                            TOptionsDialogue AOptions, QWidget* AOwner);
  // The data folder's sub-folder named after the type in upper case.
  static QString RepertoireFichierLocalParDefaut(const QString& ATypeFichier);
  // Whether it created the folder; a folder that cannot be created gives way to the default one,
  // or to none.
  static bool PreparerRepertoire(QString& ARepertoire, const QString& ATypeFichier);
  // ANomFichier comes back without its extension, ANomRepertoire as the folder chosen (empty after
  // a cancel); a folder created for the occasion and left empty elsewhere is removed.
  static bool EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier, bool AConfirmationEcrasement,
                                       const QString& ATypeFichier, const QString& AExtension);
  static bool EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier,
                                         bool AActualiseCurrentDir);
  // False when nothing of that name exists or it is a folder; a symbolic link is removed as a link.
  static bool SupprimerFichierExistant(const QString& ANomFichier);
  // An existing folder shown in the desktop's file manager.
  static void OuvertureExplorateur(const QString& ARepertoire);
};

}  // namespace qv
