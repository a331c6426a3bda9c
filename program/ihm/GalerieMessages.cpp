/*
 * Pictures the message boxes, the wait windows, the wait screen with its trace and the two kinds
 * of memo. Nothing here waits for an answer: the boxes are created and then passed to Photo, which
 * shows, grabs and hides them. The progress windows are grabbed directly, after their values and
 * gauge have been set by hand. Texts, entries and scroll bars must be in place before the grab,
 * since nothing is updated afterwards.
 */
#include "program/ihm/GalerieMessages.h"

#include <QApplication>

#include <memory>

#include "program/ihm/PatienceQt.h"
#include "ui/widgets/QVEcranPatience.h"
#include "ui/widgets/QVMessages.h"
#include "ui/widgets/QVSkinMemo.h"
#include "ui/widgets/QVSkinMemoScrollBars.h"

namespace qv {

namespace {
// Leaves the widget hidden but alive; its owner stays the caller. Events run between show and grab
// so that the layout and the first painting are done.
QImage Photo(QWidget& AWidget) {
  AWidget.show();
  QApplication::processEvents();
  QImage I = AWidget.grab().toImage();
  AWidget.hide();
  return I;
}
}  // namespace

void PageBoites(const TEcrireImage& AEcrire) {
  // Holds bare pointers, which is enough because the cases are built from string literals that
  // live as long as the program.
  struct TCas {
    const char* Nom;
    TypeGenreBoiteMessage Genre;
    TypeBoutonsMessage Boutons;
    const char16_t* Titre;
    const char16_t* Message;
  };
  for (const TCas& C : {TCas{"boite-information", GBM_Information, BM_Valider, u"Sauvegarde",
                             u"La sauvegarde de la base est terminée."},
                        TCas{"boite-confirmation", GBM_Confirmation, BM_Oui | BM_Non | BM_Annuler, u"Arrêt du serveur",
                             u"Des utilisateurs sont connectés.\nVoulez-vous arrêter le serveur ?"},
                        TCas{"boite-dialogue", GBM_Dialogue, BM_Annuler | BM_Valider, u"Connexion",
                             u"Saisissez le nom du poste."},
                        TCas{"boite-mrfiche", GBM_MrFiche, BM_Valider, u"Aide",
                             u"Les bases archivées se trouvent dans le dossier d'archivage."}}) {
    // One box per case, freed at the end of the turn, before the next one is created.
    std::unique_ptr<TQVBoiteDeDialogueQt> B(CreerBoiteMessageQt(C.Message, C.Titre, C.Genre, C.Boutons, false));
    AEcrire(QString::fromUtf8(C.Nom), Photo(*B));
  }
  {
    std::unique_ptr<TQVBoiteDeDialogueQt> B(
        CreerBoiteMessageQt(u"Quelles données importer ?", u"Import", GBM_Confirmation, BM_Annuler | BM_Valider, false));
    TFrameNCheckBox* F = B->CadreNCheckBox();
    F->SetTitreQuestion(u"Données");
    F->AjouterCheckBox(u"Les élèves", u"eleves", -1, 0, true);
    F->AjouterCheckBox(u"Leurs responsables", u"responsables", -1, 1, false);
    F->AjouterRadioButton(u"Remplacer l'existant", u"remplacer", -1, 0, true);
    F->AjouterRadioButton(u"Compléter l'existant", u"completer", -1, 0, false);
    F->SetTexteCheckBoxBas(u"Ne plus poser la question");
    // The box is sized only once the question, the entries and the bottom check box are all in the
    // frame, because its size follows from them.
    B->DimensionnerSelonCadre();
    AEcrire(QStringLiteral("boite-entrees"), Photo(*B));
  }
  {
    String Long;
    for (int I = 1; I <= 40; ++I) Long += u"Fichier introuvable : photo " + String(1, char16_t(u'0' + I % 10)) + u".jpg\n";
    std::unique_ptr<TQVBoiteDeDialogueQt> B(CreerBoiteMessageQt(Long, u"Photos", GBM_InformationOk, BM_Valider, false));
    AEcrire(QStringLiteral("boite-defilement"), Photo(*B));
  }
}

void PagePatience(const TEcrireImage& AEcrire) {
  for (Byte Options : {Byte(OPT_JaugeInfinie), Byte(OPT_BoutonInterrompre), Byte(OPT_JaugeInfinie | OPT_TexteInfo),
                       Byte(OPT_AffichePourcentage)}) {
    TRef<IProgressionFenetre> P = CreerProgressionQt(u"Copie de la base en cours ...", Options);
    P->SetTexteInfoProgression(u"Fichier 3 sur 12");
    P->SetValeurMax(100);
    P->SetValeur(40);
    // The gauge is reached through the Qt class behind the interface, so this relies on
    // CreerProgressionQt returning a TQVSkinPatienceQt.
    auto* Fenetre = dynamic_cast<TQVSkinPatienceQt*>(P.get())->Fenetre();
    Fenetre->Jauge()->Demarrer();
    // Moves the gauge sixty steps by hand, to picture it in the middle of its movement without
    // waiting in real time.
    for (int I = 0; I < 60; ++I) Fenetre->Jauge()->Pas();
    // The option byte is part of the picture's name, so two options worth 2 and 8 give
    // "patience-10". Changing the value of an option renames its picture.
    AEcrire(QStringLiteral("patience-%1").arg(int(Options)), Fenetre->grab().toImage());
  }
  std::unique_ptr<TFichePatience> E(
      CreerFichePatience(nullptr, u"Import des élèves", u"Lecture du fichier des élèves", true, true, true, false));
  E->DefinirPosition(35);
  E->AjouterTrace(u"Élèves lus : 412\n");
  E->AjouterTrace(u"Élèves rapprochés : 398\n");
  E->AjouterTrace(u"Élèves nouveaux : 14\n");
  AEcrire(QStringLiteral("ecran-patience-trace"), Photo(*E));
}

void PageMemos(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  QWidget Fond;
  Fond.resize(260, 110);
  auto* M = new TQVSkinMemo(&Fond);
  auto* Barre = new TQVbsSkinScrollBar(&Fond);
  M->QVSkinInformations().SetQVSkinData(ASkin);
  Barre->QVSkinInformations().SetQVSkinData(ASkin);
  M->setGeometry(5, 5, 230, 100);
  Barre->setGeometry(237, 5, 17, 100);
  // The bar is a separate widget, placed 2 pixels to the right of the memo (5 + 230 = 235, bar at
  // 237). It is linked to the memo before the twelve lines are set.
  M->SetVScrollBar(Barre);
  QString Texte;
  for (int I = 1; I <= 12; ++I) Texte += QStringLiteral("Ligne de trace %1\n").arg(I);
  M->setPlainText(Texte);
  AEcrire(QStringLiteral("memo-skin"), Photo(Fond));

  TQVSkinMemoScrollBars P;
  P.QVSkinInformations().SetQVSkinData(ASkin);
  P.resize(260, 110);
  P.SetScrollBars(ssVertical);
  P.SetScrollBarsTjsVisible(true);
  P.SetTexte(u"Bonjour,\nla base de l'établissement ne s'ouvre plus depuis la mise à jour.\nMerci de votre aide.");
  AEcrire(QStringLiteral("memo-barres"), Photo(P));
}

}  // namespace qv
