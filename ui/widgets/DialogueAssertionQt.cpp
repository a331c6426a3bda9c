/*
 * Shows message boxes described by the platform's type and answer numbers, using QMessageBox, and
 * builds the assertion dialog on them. CreerBoiteBoutonsNommes makes a box,
 * MessageBoxBoutonsNommes runs it and turns the clicked button back into an identifier, and
 * DialogueAssertion repeats boxes until one answer is final. InstallerDialogueAssertionQt hands
 * that dialog to the interceptor.
 */
#include "ui/widgets/DialogueAssertionQt.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "core/base/ResourceString.h"
#include "core/config/IntercepteurAssertion.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

QV_RESOURCESTRING(SAssertionArreter, u"Arrêter (INT3)")
QV_RESOURCESTRING(SAssertionContinuer, u"Continuer")
QV_RESOURCESTRING(SAssertionIgnorer, u"Tjs ignorer")
QV_RESOURCESTRING(SAssertionRevenir, u"(Cliquez sur \"Non\" pour revenir à l'écran précédent)")
QV_RESOURCESTRING(SAssertionOperationImpossible, u"Opération impossible")
QV_RESOURCESTRING(SAssertionAucunDebogueur, u"Aucun débugger n'a été détecté.")
QV_RESOURCESTRING(SAssertionAttacherDebogueur, u"Veuiller attacher un debugger au processus actuel.")
QV_RESOURCESTRING(SBoiteOui, u"Oui")
QV_RESOURCESTRING(SBoiteNon, u"Non")
QV_RESOURCESTRING(SBoiteAnnuler, u"Annuler")

namespace {

// Ties an answer's identifier to Qt's button and to the caption used when no name is given; a null
// Texte leaves Qt's own caption.
struct TBoutonBoite {
  Integer Identifiant;
  QMessageBox::StandardButton Standard;
  const TResourceString* Texte;
};

}  // namespace

namespace {

// The low four bits of the type hold the set of buttons, the higher ones the icon and the
// modality: 0x2013 (MB_TASKMODAL, MB_ICONERROR, MB_YESNOCANCEL) gives 3, thus Yes, No and Cancel.
// A set not listed here gets OK alone.
std::vector<TBoutonBoite> BoutonsDuType(Integer ATypeBoite) {
  switch (ATypeBoite & 0xF) {
    case MB_YESNOCANCEL:
      return {{IDYES, QMessageBox::Yes, &SBoiteOui}, {IDNO, QMessageBox::No, &SBoiteNon},
              {IDCANCEL, QMessageBox::Cancel, &SBoiteAnnuler}};
    case MB_YESNO: return {{IDYES, QMessageBox::Yes, &SBoiteOui}, {IDNO, QMessageBox::No, &SBoiteNon}};
    default: return {{IDOK, QMessageBox::Ok, nullptr}};
  }
}

}  // namespace

std::unique_ptr<QMessageBox> CreerBoiteBoutonsNommes(const String& ACaption, const String& ATexte, Integer ATypeBoite,
                                                     const TypeNomsBoutons& ANoms) {
  auto Boite = std::make_unique<QMessageBox>();
  Boite->setWindowTitle(VersQString(ACaption));
  Boite->setText(VersQString(ATexte));
  if (ATypeBoite & MB_ICONERROR)
    Boite->setIcon(QMessageBox::Critical);
  else if (ATypeBoite & MB_ICONQUESTION)
    Boite->setIcon(QMessageBox::Question);
  // MB_TASKMODAL is not read from the type: each box made here blocks the whole application.
  Boite->setWindowModality(Qt::ApplicationModal);
  for (const TBoutonBoite& B : BoutonsDuType(ATypeBoite)) {
    QPushButton* Bouton = Boite->addButton(B.Standard);
    // Identifiers start at 1, so Yes (6) reads place 5. The caller's name wins over the French
    // caption.
    const String& Nom = ANoms.Nom[size_t(B.Identifiant - 1)];
    if (!Nom.empty())
      Bouton->setText(VersQString(Nom));
    else if (B.Texte)
      Bouton->setText(VersQString(Texte(*B.Texte)));
  }
  return Boite;
}

Integer MessageBoxBoutonsNommes(const String& ACaption, const String& ATexte, Integer ATypeBoite,
                                const TypeNomsBoutons& ANoms) {
  const std::unique_ptr<QMessageBox> Boite = CreerBoiteBoutonsNommes(ACaption, ATexte, ATypeBoite, ANoms);
  Boite->exec();
  const std::vector<TBoutonBoite> Boutons = BoutonsDuType(ATypeBoite);
  // The click is translated through the same list that made the buttons; when no button was
  // clicked, nothing matches and the choices below decide.
  const auto Clique = Boite->standardButton(Boite->clickedButton());
  for (const TBoutonBoite& B : Boutons)
    if (B.Standard == Clique) return B.Identifiant;
  // Closed by Escape or the title's cross: Cancel when there is one, else the last button.
  for (const TBoutonBoite& B : Boutons)
    if (B.Identifiant == IDCANCEL) return IDCANCEL;
  return Boutons.back().Identifiant;
}

TypeNomsBoutons NomsBoutonsAssertion() {
  TypeNomsBoutons Noms;
  Noms.Nom[IDYES - 1] = Texte(SAssertionArreter);
  Noms.Nom[IDNO - 1] = Texte(SAssertionContinuer);
  Noms.Nom[IDCANCEL - 1] = Texte(SAssertionIgnorer);
  return Noms;
}

// The empty names leave the buttons their standard captions.
Integer MessageBoxSuspendue(const String& ACaption, const String& ATexte, Integer ATypeBoite) {
  return MessageBoxBoutonsNommes(ACaption, ATexte, ATypeBoite, {});
}

// Only three paths leave the loop: "Continuer" gives 0, "Arrêter" gives 1 with a debugger present,
// and "Tjs ignorer" gives 2 once confirmed. Any other path shows the first box again. Closing that
// box by Escape counts as Cancel, so it too asks for the confirmation before anything is ignored.
Integer DialogueAssertion(const String& ACaption, const String& ATexte, const String& ADetail) {
  const TypeNomsBoutons Noms = NomsBoutonsAssertion();
  for (;;) {
    switch (MessageBoxBoutonsNommes(ACaption, ATexte, MB_YESNOCANCEL | MB_ICONERROR | MB_TASKMODAL, Noms)) {
      case IDCANCEL:
        if (MessageBoxSuspendue(u"Confirmation", ADetail + u"\r\n\r\n" + Texte(SAssertionRevenir),
                                MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES)
          return 2;
        break;
      case IDYES: {
        if (DebogueurPresent()) return 1;
        // The program's name and process number let the user find the process to attach to; after
        // this box the loop offers "Arrêter" again.
        const String Programme = DepuisQString(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        MessageBoxSuspendue(Texte(SAssertionOperationImpossible),
                            Texte(SAssertionAucunDebogueur) + u"\r\n" + Texte(SAssertionAttacherDebogueur) + u"\r\n\r\n" +
                                Programme + u" (" + DepuisQString(QString::number(QCoreApplication::applicationPid())) +
                                u")",
                            MB_OK | MB_ICONERROR | MB_TASKMODAL);
        break;
      }
      default: return 0;
    }
  }
}

void InstallerDialogueAssertionQt() {
  DefinirDialogueAssertion([](const String& ATitre, const String& ATexte, const String& AQuestion) -> Integer {
    // The null test comes first because the second one reads qApp. Widgets may only be used on the
    // application's thread, hence the refusal elsewhere.
    if (!qApp || QThread::currentThread() != qApp->thread()) return -1;
    return DialogueAssertion(ATitre, ATexte, AQuestion);
  });
}

}  // namespace qv
