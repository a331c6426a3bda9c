/*
 * Asks for the new base's file name with a save dialog that is shared, so its suffix and filters
 * are borrowed for one question and then put back. The name goes out through AFichier, which stays
 * empty when the operator cancels.
 */
#include "ui/screens/IHMGestionFichierAppGraphique.h"

#include <QApplication>
#include <QFileInfo>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DialoguesFichiers.h"

namespace qv {

bool TIHMGestionFichierAppGraphique::DemanderNomNouvelleBase(String& AFichier, const String& ARepertoireInitial,
                                                             const String& AExtension) {
  AFichier.clear();
  TFicheGlobale* Fiche = TFicheGlobale::Instance();
  if (!Fiche) Fiche = new TFicheGlobale(qApp);
  QFileDialog& D = *Fiche->SaveDialogVLT;
  const QString Extension = VersQString(AExtension);
  // Kept so that the dialog's next user finds its own suffix and filters again.
  const QString Suffixe = D.defaultSuffix();
  const QStringList Filtres = D.nameFilters();
  D.setWindowTitle(QStringLiteral("Enregistrer la nouvelle base sous"));
  D.setNameFilters(FiltreVersQt(QStringLiteral("(*%1)|*%1").arg(Extension)));
  // A name typed without extension takes the base's.
  D.setDefaultSuffix(Extension.startsWith(u'.') ? Extension.mid(1) : Extension);
  D.setDirectory(VersQString(ARepertoireInitial));
  D.selectFile(QStringLiteral("Sans_Nom"));
  const bool Ok = D.exec() == QDialog::Accepted && !D.selectedFiles().isEmpty();
  // Read before the old suffix returns, since the dialog's default suffix takes part in completing
  // a typed name.
  const QString Choisi = Ok ? D.selectedFiles().first() : QString();
  D.setDefaultSuffix(Suffixe);
  D.setNameFilters(Filtres);
  if (!Ok) return false;
  AFichier = DepuisQString(QFileInfo(Choisi).suffix().isEmpty() ? Choisi + Extension : Choisi);
  return true;
}

}  // namespace qv
