/*
 * Runs the modal choosers for files and folders, and works out and prepares the folders they open
 * in. The Choisir methods write the caller's arguments only when the dialog is accepted, and the
 * file ones share their settings through Regler. The two Enregistrer methods first call
 * PreparerRepertoire so that the dialog has a folder to open in, then call Nettoyer to remove one
 * created for nothing.
 */
#include "ui/widgets/QVDialogueSystemeFichiers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <memory>

#include "core/base/Chaines.h"
#include "core/config/DonneesApplication.h"
#include "ui/widgets/DialoguesFichiers.h"

namespace qv {

namespace {
void Regler(QFileDialog& D, const QString& AFilter, const QString& AExtension, const QString& AInitialRep,
            const QString& ATitre, const QString& ALabelButton, TOptionsDialogue AOptions) {
  D.setOption(QFileDialog::DontUseNativeDialog, true);
  D.setOption(QFileDialog::DontResolveSymlinks, true);
  // The Qt option is the reverse of the flag: without ofOverwritePrompt an existing file is
  // accepted with no question.
  D.setOption(QFileDialog::DontConfirmOverwrite, !(AOptions & ofOverwritePrompt));
  if (!AExtension.isEmpty()) D.setDefaultSuffix(AExtension);
  if (!AFilter.isEmpty()) D.setNameFilters(FiltreVersQt(AFilter));
  // Without an initial folder the one from RepertoireDialogueSuivant serves; when that is empty
  // too, the dialog keeps its own.
  if (!AInitialRep.isEmpty())
    D.setDirectory(AInitialRep);
  else if (!RepertoireDialogueSuivant().isEmpty())
    D.setDirectory(RepertoireDialogueSuivant());
  if (!ATitre.isEmpty()) D.setWindowTitle(ATitre);
  if (!ALabelButton.isEmpty()) D.setLabelText(QFileDialog::Accept, ALabelButton.left(80));
}

// Stops at one character so that the root "/" survives.
QString SansBarreFinale(QString A) {
  while (A.size() > 1 && A.endsWith(u'/')) A.chop(1);
  return A;
}

// Removes a folder created for the occasion when it is still there, empty, and the user went
// elsewhere (or cancelled).
void Nettoyer(bool ACree, const QString& ADossier, bool AConfirme, const QString& AChoisi) {
  if (!ACree || ADossier.isEmpty() || !QFileInfo(ADossier).isDir()) return;
  // A choice in the folder or below it keeps the folder. Final slashes are removed from both paths
  // so that "/a/b/" and "/a/b" compare as the same.
  if (AConfirme && SansBarreFinale(AChoisi).startsWith(SansBarreFinale(ADossier))) return;
  // rmdir refuses a folder that holds anything, so files written there meanwhile are never lost.
  QDir().rmdir(ADossier);
}
}  // namespace

bool TQVDialogueFichiers::ChoisirRepertoire(QString& ANomPath, const QString& ATitre, const QString& ALabelButton,
                                            QWidget* AOwner, bool AActualiseCurrentDir) {
  TChoixRepertoireDialog D(AOwner);
  D.ActualiseCurrentDir = AActualiseCurrentDir;
  if (!ANomPath.isEmpty()) D.setDirectory(ANomPath);
  if (!ALabelButton.isEmpty()) D.LabelToButtonAction = ALabelButton;
  if (!ATitre.isEmpty()) D.setWindowTitle(ATitre);
  D.Selection({});
  if (D.exec() != QDialog::Accepted) return false;
  ANomPath = D.FullPath();
  return true;
}

bool TQVDialogueFichiers::ChoisirFichier(QString& ANomFile, const QString& AFilter, const QString& AExtension,
                                         const QString& AInitialRep, const QString& ATitre,
                                         const QString& ALabelButton, TOptionsDialogue AOptions, QWidget* AOwner) {
  QFileDialog D(AOwner);
  Regler(D, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
  D.setFileMode(QFileDialog::ExistingFile);
  // Done after Regler: a full path moves the dialog to the file's own folder, which a later
  // setDirectory would undo.
  if (!ANomFile.isEmpty()) D.selectFile(ANomFile);
  if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty()) return false;
  ANomFile = D.selectedFiles().first();
  return true;
}

bool TQVDialogueFichiers::ChoisirFichiers(QStringList& AFiles, const QString& AFilter, const QString& AExtension,
                                          const QString& AInitialRep, const QString& ATitre,
                                          const QString& ALabelButton, TOptionsDialogue AOptions, QWidget* AOwner) {
  QFileDialog D(AOwner);
  Regler(D, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
  D.setFileMode(QFileDialog::ExistingFiles);
  if (D.exec() != QDialog::Accepted) return false;
  AFiles = D.selectedFiles();
  return true;
}

bool TQVDialogueFichiers::ChoisirFichierPourSauvegarde(QString& ANomFile, const QString& AFilter,
                                                       const QString& AExtension, const QString& AInitialRep,
                                                       const QString& ATitre, const QString& ALabelButton,
                                                       TOptionsDialogue AOptions, QWidget* AOwner) {
  QFileDialog D(AOwner);
  Regler(D, AFilter, AExtension, AInitialRep, ATitre, ALabelButton, AOptions);
  D.setAcceptMode(QFileDialog::AcceptSave);
  if (!ANomFile.isEmpty()) D.selectFile(ANomFile);
  if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty()) return false;
  ANomFile = D.selectedFiles().first();
  return true;
}

bool TQVDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    QString& ANomFile, const QString& AFilter, const QString& AExtension, const QString& ATitreGroupe,
    const QStringList& ALibelles, std::vector<bool>& AEtats, const QString& AInitialRep, const QString& ATitre,
    TOptionsDialogue AOptions, QWidget* AOwner) {
  TParametreZipSaveDialog D(AOwner);
  Regler(D, AFilter, AExtension, AInitialRep, ATitre, {}, AOptions);
  if (!ANomFile.isEmpty()) D.selectFile(ANomFile);
  D.PanelHautVisible = false;
  // The shortest list decides, up to five boxes: three states with two labels give two boxes, and
  // the third state is left as it was.
  const int N = int(std::min<size_t>({AEtats.size(), size_t(ALibelles.size()), 5}));
  D.SetNombreDeParametre(unsigned(N));
  // The dialog numbers its boxes from 1, the lists from 0.
  for (int K = 1; K <= N; ++K) {
    D.Parametre(K)->SetCaption(ALibelles[K - 1].toStdU16String());
    D.Parametre(K)->SetChecked(AEtats[size_t(K - 1)]);
  }
  D.TitreGroupe = ATitreGroupe;
  if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty()) return false;
  ANomFile = D.selectedFiles().first();
  // Read back only after acceptance, so cancelling leaves the caller's states alone.
  for (int K = 1; K <= N; ++K) AEtats[size_t(K - 1)] = D.Parametre(K)->Checked();
  return true;
}

QString TQVDialogueFichiers::RepertoireFichierLocalParDefaut(const QString& ATypeFichier) {
  QString Type;
  // Only ASCII letters are raised, so "clé" gives "CLé"; accented letters stay as typed.
  for (QChar C : ATypeFichier) Type += C.unicode() < 128 ? C.toUpper() : C;
  return QDir(QString::fromStdU16String(RepertoireDonneesApplication())).filePath(Type);
}

// Returns true only when the folder was created here, which is what entitles Nettoyer to remove
// it. False means either that it already existed or, with the path emptied, that none could be
// made. A path that is empty or cannot be created is replaced by the default one, in the caller's
// variable too.
bool TQVDialogueFichiers::PreparerRepertoire(QString& ARepertoire, const QString& ATypeFichier) {
  for (int Essai = 0; Essai < 2; ++Essai) {
    if (!ARepertoire.isEmpty() && QFileInfo::exists(ARepertoire)) return false;
    if (!ARepertoire.isEmpty() && QDir().mkpath(ARepertoire)) return true;
    if (Essai == 1) break;
    ARepertoire = RepertoireFichierLocalParDefaut(ATypeFichier);
    if (QFileInfo::exists(ARepertoire)) return false;
    if (!QDir().mkpath(ARepertoire)) break;
    // The trial creation is undone so that the second turn creates the folder again and returns
    // true. Parent folders made by mkpath remain.
    QDir().rmdir(ARepertoire);
  }
  ARepertoire.clear();
  return false;
}

bool TQVDialogueFichiers::EnregistrerLeFichierSous(QString& ANomRepertoire, QString& ANomFichier,
                                                   bool AConfirmationEcrasement, const QString& ATypeFichier,
                                                   const QString& AExtension) {
  try {
    ANomFichier = QString::fromStdU16String(NomFichierValide(ANomFichier.toStdU16String()));
    const bool Cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const QString Prepare = ANomRepertoire;
    QString Fichier = ANomFichier;
    const QString Filtre = QStringLiteral("Fichiers ") + ATypeFichier.toUpper() + QStringLiteral("|*") + AExtension;
    const QString Titre = QStringLiteral("Enregistrer les fichiers *") + AExtension + QStringLiteral(" sous :");
    // An empty folder is passed on without the slash; "/" alone would open the root instead of
    // letting Regler fall back.
    const bool Ok = ChoisirFichierPourSauvegarde(
        Fichier, Filtre, ATypeFichier, ANomRepertoire.isEmpty() ? QString() : ANomRepertoire + u'/', Titre, {},
        ofHideReadOnly | ofEnableSizing | (AConfirmationEcrasement ? ofOverwritePrompt : 0u), nullptr);
    QString Resultat;
    if (Ok) {
      Resultat = QFileInfo(Fichier).absolutePath();
      QString Nom = QFileInfo(Fichier).fileName();
      ANomFichier = Nom.left(std::max<qsizetype>(0, Nom.size() - (1 + AExtension.size())));
    }
    Nettoyer(Cree, Prepare, Ok, Resultat);
    // Cancelling empties the caller's folder, as Resultat was never filled.
    ANomRepertoire = Resultat;
    return Ok;
  } catch (...) {
    return false;
  }
}

bool TQVDialogueFichiers::EnregistrerLesFichiersDans(QString& ANomRepertoire, const QString& ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    const bool Cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const QString Prepare = ANomRepertoire;
    QString Chemin = ANomRepertoire;
    const bool Ok = ChoisirRepertoire(Chemin, QStringLiteral("Enregistrer dans"), QStringLiteral("Valider"), nullptr,
                                      AActualiseCurrentDir);
    if (Ok) Chemin = SansBarreFinale(Chemin);
    Nettoyer(Cree, Prepare, Ok, Chemin);
    // After a cancel the caller keeps the path as prepared, possibly the default one, even if
    // Nettoyer has just removed that folder.
    ANomRepertoire = Ok ? Chemin : ANomRepertoire;
    return Ok;
  } catch (...) {
    return false;
  }
}

bool TQVDialogueFichiers::SupprimerFichierExistant(const QString& ANomFichier) {
  const QFileInfo F(ANomFichier);
  // exists follows the link, so a link whose target is gone is left in place and gives false.
  // Otherwise the link itself is deleted, not its target.
  if (F.isSymLink()) return F.exists() && QFile::remove(ANomFichier);
  if (!F.exists() || F.isDir()) return false;
  return QFile::remove(ANomFichier);
}

void TQVDialogueFichiers::OuvertureExplorateur(const QString& ARepertoire) {
  // The folder test keeps a file path from being opened in its associated program; such a path
  // does nothing.
  if (QFileInfo(ARepertoire).isDir()) QDesktopServices::openUrl(QUrl::fromLocalFile(ARepertoire));
}

}  // namespace qv
