// The file dialogs: the filters in Qt's form and in any case, the check boxes shown, the folder
// chooser's action on a file and on a folder, the containers' resize notifications, the compacting
// dialog's archive name, its base dialog's place and the base typed over its panel, the shared
// dialogs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/EtatSaisie.h"

namespace qv {
namespace {

TEST(DialoguesFichiers, FiltresEnFormeQt) {
  struct TCas {
    const char* Filtre;
    QStringList Attendu;
  };
  for (const TCas& C :
       {TCas{"Bases Veltrac (*.vlt)|*.vlt|Bases professeur (*.dst]|*.dst",
             {"Bases Veltrac (*.[vV][lL][tT])", "Bases professeur (*.[dD][sS][tT])"}},
        TCas{"Tous|*.a;*.b1|reste seul", {"Tous (*.[aA] *.[bB]1)"}}, TCas{"", {}}})
    EXPECT_EQ(FiltreVersQt(QString::fromUtf8(C.Filtre)), C.Attendu) << C.Filtre;
  // "Ecole.VLT" matches "(*.vlt)".
  QTemporaryDir D;
  for (const char* N : {"Ecole.VLT", "Lycee.vlt", "notes.txt"}) std::ofstream(D.path().toStdString() + "/" + N) << "x";
  const QStringList Motifs = QStringList{FiltreVersQt(QStringLiteral("Bases|*.vlt")).first().section(u'(', 1).chopped(1)};
  EXPECT_EQ(QDir(D.path()).entryList(Motifs, QDir::Files, QDir::Name), (QStringList{"Ecole.VLT", "Lycee.vlt"}));
}

TEST(DialoguesFichiers, CasesACocherMontrees) {
  TCheckBoxOpenDialog D;
  D.SetNombreDeParametre(12);
  EXPECT_EQ(D.NombreDeParametre(), 10u);
  struct TCas {
    unsigned Nombre;
    int Hauteur;
  };
  for (const TCas& C : {TCas{0, 30}, TCas{3, 90}, TCas{10, 230}}) {
    D.SetNombreDeParametre(C.Nombre);
    D.show();
    QApplication::processEvents();
    for (int I = 1; I <= 10; ++I) EXPECT_EQ(D.Parametre(I)->isVisible(), unsigned(I) <= C.Nombre) << C.Nombre << " " << I;
    EXPECT_EQ(D.ConteneurMilieu()->height(), C.Hauteur) << C.Nombre;
    EXPECT_FALSE(D.ConteneurHaut()->isVisible());
    D.hide();
  }
  EXPECT_EQ(D.Parametre(2)->pos(), QPoint(10, 40));
}

TEST(DialoguesFichiers, ChoixDeRepertoire) {
  QTemporaryDir D;
  namespace fs = std::filesystem;
  fs::create_directory(fs::path(D.path().toStdString()) / "Bases");
  std::ofstream(D.path().toStdString() + "/Ecole.vlt") << "x";
  const QString Courant = QDir::currentPath();
  TChoixRepertoireDialog C;
  C.setDirectory(D.path());
  C.Selection({});
  EXPECT_TRUE(C.BoutonAction()->isEnabled());
  EXPECT_EQ(C.FullPath(), D.path() + u'/');
  C.Selection(D.path() + QStringLiteral("/Ecole.vlt"));
  EXPECT_FALSE(C.BoutonAction()->isEnabled());
  C.Selection(D.path() + QStringLiteral("/Bases"));
  ASSERT_TRUE(C.BoutonAction()->isEnabled());
  C.BoutonAction()->click();
  EXPECT_EQ(C.result(), QDialog::Accepted);
  EXPECT_EQ(C.FullPath(), D.path() + QStringLiteral("/Bases/"));
  // Where the next dialog opens; the process's folder unchanged.
  EXPECT_EQ(RepertoireDialogueSuivant(), C.FullPath());
  EXPECT_EQ(QDir::currentPath(), Courant);
  DefinirRepertoireDialogueSuivant({});
}

TEST(DialoguesFichiers, CompactageEtDialoguesPartages) {
  EXPECT_EQ(NomArchivePourBase(QStringLiteral("Ecole.vlt")), QStringLiteral("Ecole(vlt).zip"));
  EXPECT_EQ(NomArchivePourBase(QStringLiteral("/donnees/Lycee.VLT")), QStringLiteral("Lycee(VLT).zip"));
  TFicheGlobale F;
  ASSERT_EQ(TFicheGlobale::Instance(), &F);
  TParametreZipSaveDialog* Z = F.ParametreZipSaveDialog1;
  EXPECT_EQ(Z->NombreDeParametre(), 5u);
  EXPECT_TRUE(Z->Parametre(5)->Checked());
  EXPECT_FALSE(Z->Parametre(1)->Checked());
  EXPECT_EQ(Z->Parametre(3)->Caption(), u"Avec les courriers archivés");
  QTemporaryDir D;
  Z->setDirectory(D.path());
  Z->ChoisirBase(D.path() + QStringLiteral("/Ecole.vlt"));
  EXPECT_EQ(Z->PanelBase()->Caption, u' ' + D.path() + QStringLiteral("/Ecole.vlt"));
  auto* Nom = Z->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(Nom, nullptr);
  EXPECT_EQ(Nom->text(), QStringLiteral("Ecole(vlt).zip"));
  Z->show();
  QApplication::processEvents();
  EXPECT_EQ(Z->GroupBoxParametre()->Caption(), QStringLiteral("Options de compactage"));
  EXPECT_TRUE(Z->ConteneurHaut()->isVisible());
  EXPECT_EQ(Z->ConteneurHaut()->height(), 25);
  Z->hide();
}

// After each change of size both notifications, first then second, see the containers at the
// dialog's new width.
TEST(DialoguesFichiers, NotificationsDeRedimensionnement) {
  TCustomConteneursOpenDialog D;
  D.resize(600, 400);
  D.show();
  QApplication::processEvents();
  std::vector<std::pair<int, int>> Vus;  // (notification, top container's width)
  D.OnPremierRedimensionnement = [&](TCustomConteneursOpenDialog* A) { Vus.push_back({1, A->ConteneurHaut()->width()}); };
  D.OnSecondRedimensionnement = [&](TCustomConteneursOpenDialog* A) { Vus.push_back({2, A->ConteneurHaut()->width()}); };
  const int Marges = D.width() - D.ConteneurHaut()->width();
  D.resize(700, 400);
  QApplication::processEvents();
  ASSERT_EQ(Vus.size(), 2u);
  EXPECT_EQ(Vus[0], std::make_pair(1, 700 - Marges));
  EXPECT_EQ(Vus[1], std::make_pair(2, 700 - Marges));
  D.hide();
}

// The base dialog opens at half the screen's width and a quarter of its height; a double click on
// the panel types the base over it, Enter keeping the text typed, Escape the former one.
TEST(DialoguesFichiers, CompactageParcourirEtSaisieSurLePanneau) {
  EXPECT_EQ(PositionDialogueParcourir(QRect(100, 50, 800, 600)), QPoint(500, 200));
  TParametreZipSaveDialog Z;
  Z.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Z));
  QPoint Position(-1, -1);
  QTimer::singleShot(0, &Z, [&] {
    Position = Z.ParcourirOpenDialog()->pos();
    Z.ParcourirOpenDialog()->reject();
  });
  Z.BoutonParcourir()->click();
  const QRect Ecran = QGuiApplication::screens().value(0)->geometry();
  EXPECT_EQ(Position, PositionDialogueParcourir(Ecran));

  Z.PanelBase()->Caption = QStringLiteral(" /donnees/Ecole.vlt");
  struct TCas {
    Qt::Key Fin;
    QString Attendu;
  };
  for (const TCas& C : {TCas{Qt::Key_Escape, QStringLiteral(" /donnees/Ecole.vlt")},
                        TCas{Qt::Key_Return, QStringLiteral("/donnees/Lycee.vlt")}}) {
    QTimer::singleShot(0, &Z, [&C] {
      auto* Champ = dynamic_cast<QLineEdit*>(ChampSaisieEnCours());
      ASSERT_NE(Champ, nullptr);
      EXPECT_EQ(Champ->selectedText(), QStringLiteral(" /donnees/Ecole.vlt"));
      EXPECT_EQ(Champ->maxLength(), 255);
      QTest::keyClicks(Champ, QStringLiteral("/donnees/Lycee.vlt"));
      QTest::keyClick(Champ, C.Fin);
    });
    QTest::mouseDClick(Z.PanelBase(), Qt::LeftButton);
    EXPECT_EQ(Z.PanelBase()->Caption, C.Attendu);
  }
  Z.hide();
}

}  // namespace
}  // namespace qv
