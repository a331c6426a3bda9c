// The base-file manager's prompts with a display: the new base's name asked in the shared save
// dialog, the boxes of errors and questions with no current base for the time of an error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "core/base/ApplicationPlateforme.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/IHMGestionFichierAppGraphique.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DialoguesFichiers.h"

namespace qv {
namespace {

TEST(IHMGestionFichierAppGraphique, NomDeLaNouvelleBase) {
  TFicheGlobale Fiche;
  TRef<IIHMGestionFichier> IHM{Creer<TIHMGestionFichierAppGraphique>().get()};
  QTemporaryDir D;
  struct TCas {
    const char* Nom;
    bool Valider;
    QString Saisi, Attendu;
  };
  // The name left as proposed receives the extension, one typed with it does not get it twice, and
  // cancelling empties the name, even though it held "ancien" before the call.
  for (const TCas& C : {TCas{"propose", true, QString(), D.path() + QStringLiteral("/Sans_Nom.vlt")},
                        TCas{"avec extension", true, QStringLiteral("Ecole.vlt"), D.path() + QStringLiteral("/Ecole.vlt")},
                        TCas{"annule", false, QString(), QString()}}) {
    QString Titre, Dossier, Propose;
    QStringList Filtres;
    // Posted before the call, because the dialog blocks: the timer fires inside the dialog's own
    // event loop, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* F = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(F, nullptr);
      Titre = F->windowTitle();
      Filtres = F->nameFilters();
      Dossier = F->directory().absolutePath();
      // Read before anything is typed, so that it is the name proposed by the manager. The field
      // is found by the object name Qt gives it in its own dialog.
      Propose = F->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      // Typed in the name field.
      if (!C.Saisi.isEmpty()) F->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(C.Saisi);
      // accept() is protected in QFileDialog, so it is reached by name through the meta-object;
      // reject() is public.
      if (C.Valider)
        QMetaObject::invokeMethod(F, "accept");
      else
        F->reject();
    });
    String Nom = u"ancien";
    EXPECT_EQ(IHM->DemanderNomNouvelleBase(Nom, DepuisQString(D.path()), u".vlt"), C.Valider) << C.Nom;
    EXPECT_EQ(VersQString(Nom).toStdString(), C.Attendu.toStdString()) << C.Nom;
    EXPECT_EQ(Titre, QStringLiteral("Enregistrer la nouvelle base sous")) << C.Nom;
    // Each letter is given in both cases so that the filter also shows bases with an upper-case
    // extension.
    EXPECT_EQ(Filtres, QStringList{QStringLiteral("(*.[vV][lL][tT])")}) << C.Nom;
    EXPECT_EQ(Dossier, D.path()) << C.Nom;
    EXPECT_EQ(Propose, QStringLiteral("Sans_Nom")) << C.Nom;
  }
}

TEST(IHMGestionFichierAppGraphique, BoitesEtNumeroDeBase) {
  TRef<IIHMGestionFichier> IHM{Creer<TIHMGestionFichierAppGraphique>().get()};
  const TAfficheurMessage Ancien = AfficheurMessage();
  std::vector<Byte> Boutons;
  std::vector<Integer> Numeros;
  bool Lever = false;
  // Replaces the message box: it notes the buttons and the current base number at the moment of
  // display, then answers yes or throws on demand.
  AfficheurMessage() = [&](bool, const String&, const String&, Byte, Byte ABoutons, IControleAffichage*, bool,
                           bool) -> Integer {
    Boutons.push_back(ABoutons);
    Numeros.push_back(GetNumeroBaseCourante());
    if (Lever) throw Exception(u"boîte");
    return mrYes;
  };
  SetNumeroBaseCourante(3);
  // Nothing for an empty message, nor for a network exception without result.
  IHM->AfficherErreur(u"", u"");
  EExceptionNet SansResultat{TRef<IResultat>()};
  EXPECT_TRUE(IHM->TraiterException(SansResultat));
  // Neither call above showed a box, although the exception was still reported as handled.
  EXPECT_TRUE(Boutons.empty());
  IHM->AfficherErreur(u"Disque plein", u"");
  Lever = true;
  // The box itself fails here, to check that the base number is restored when an exception passes
  // through.
  EXPECT_THROW(IHM->AfficherErreur(u"Erreur", u""), Exception);
  Lever = false;
  EXPECT_EQ(GetNumeroBaseCourante(), 3);
  EXPECT_EQ(IHM->PoserQuestion(u"Enregistrer ?", u"Base", true), RQF_Oui);
  EXPECT_EQ(Boutons, (std::vector<Byte>{BM_Valider, BM_Valider, Byte(BM_Oui | BM_Non | BM_Annuler)}));
  // The number is 0 while the two errors are shown and stays at 3 for the question.
  EXPECT_EQ(Numeros, (std::vector<Integer>{0, 0, 3}));
  // Two save-as settings, each from its own folder.
  auto A = IHM->GetInfosEnregistrerSous(u"/a"), B = IHM->GetInfosEnregistrerSous(u"/b");
  // The settings are separate objects, so the folder of one does not replace that of the other.
  EXPECT_NE(A.get(), B.get());
  EXPECT_EQ(A->FInitialDir, u"/a");
  EXPECT_EQ(B->FInitialDir, u"/b");
  // The display function and the base number are global, so both are put back for the tests that
  // follow.
  AfficheurMessage() = Ancien;
  SetNumeroBaseCourante(0);
}

}  // namespace
}  // namespace qv
