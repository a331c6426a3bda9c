/*
 * Puts the administration's questions to the operator: a file to open or save, the archive's
 * contents, a confirmation, an error. The file and options dialogs are modal and belong to
 * FParent. They write to the caller's argument only once accepted, so a cancelled dialog leaves it
 * unchanged.
 */
#include "ui/screens/ChoixAdministrationFenetre.h"

#include <QDialog>
#include <QFileDialog>
#include <QVBoxLayout>

#include <vector>

#include "core/base/Unicode.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

QString FiltreQt(const String& AFiltre) {
  const QStringList Morceaux = VersQString(AFiltre).split(QLatin1Char('|'));
  QStringList Filtres;
  // Labels and patterns come in pairs, and a last label without patterns is dropped.
  // "Zip|*.zip;*.z|Tous (*.*)|*.*" becomes "Zip (*.zip *.z);;Tous (*.*)".
  for (int I = 0; I + 1 < Morceaux.size(); I += 2) {
    QString Texte = Morceaux[I];
    const QString Motifs = QString(Morceaux[I + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // The text already names its patterns in parentheses: Qt reads them from there.
    if (!Texte.contains(QLatin1Char('('))) Texte += QStringLiteral(" (") + Motifs + QLatin1Char(')');
    Filtres << Texte;
  }
  return Filtres.join(QStringLiteral(";;"));
}

bool TChoixAdministrationFenetre::ChoisirFichier(const String& ATitre, const String& AFiltre,
                                                 const String& ARepertoireInitial, String& AFichier) {
  // Saving is told from opening by the title alone. A save dialog under any other title would open
  // in read mode and accept only an existing file.
  const bool Cible = ATitre == Texte(SChoixZipArchive) || ATitre == Texte(SChoixCibleRestauration);
  QFileDialog D(FParent, VersQString(ATitre), VersQString(ARepertoireInitial), FiltreQt(AFiltre));
  D.setAcceptMode(Cible ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  D.setFileMode(Cible ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // An existing target is accepted here without a question, so any confirmation is up to the
  // caller.
  D.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!AFichier.empty()) D.selectFile(VersQString(AFichier));
  if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty()) return false;
  AFichier = DepuisQString(D.selectedFiles().front());
  return true;
}

bool TChoixAdministrationFenetre::ChoisirOptionsArchivage(TOptionsArchivageBase& AOptions) {
  QDialog D(FParent);
  D.setWindowTitle(QStringLiteral("Options de compactage"));
  auto* L = new QVBoxLayout(&D);
  // Pairs a label with the option it edits. Boxes are created in table order, so one index serves
  // both lists when the answers are read back.
  struct TOption {
    const char* Texte;
    bool TOptionsArchivageBase::*Champ;
  };
  const TOption Options[] = {{"Photos", &TOptionsArchivageBase::Photos},
                             {"Lettres types", &TOptionsArchivageBase::LettresTypes},
                             {"Courriers archivés", &TOptionsArchivageBase::CourriersArchives},
                             {"Documents joints", &TOptionsArchivageBase::DocumentsJoints},
                             {"Journal d'évènements", &TOptionsArchivageBase::Journal}};
  std::vector<TQVSkinCheckBox*> Cases;
  for (const TOption& O : Options) {
    // The dialog owns the boxes and deletes them when it goes out of scope; the pointers in Cases
    // are used only before that.
    auto* C = new TQVSkinCheckBox(&D);
    C->SetCaption(Utf8VersString(O.Texte));
    C->SetChecked(AOptions.*O.Champ);
    L->addWidget(C);
    Cases.push_back(C);
  }
  auto* Valider = new TQVbsSkinButton(&D);
  Valider->SetCaption(u"Valider");
  L->addWidget(Valider);
  QObject::connect(Valider, &QAbstractButton::clicked, &D, &QDialog::accept);
  if (D.exec() != QDialog::Accepted) return false;
  // Reached only after acceptance, so the options change all together or not at all.
  for (size_t I = 0; I < Cases.size(); ++I) AOptions.*Options[I].Champ = Cases[I]->Checked();
  return true;
}

bool TChoixAdministrationFenetre::Confirmer(const String& AMessage) {
  return AfficherMessage(true, AMessage, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
}

void TChoixAdministrationFenetre::AfficherErreur(const String& AMessage) {
  AfficherMessage(true, AMessage, u"", GBM_Information, BM_Valider);
}

}  // namespace qv
