// The wait window with its window: the controls each set of options shows, the information line
// turned on inside the current size, and the window freed with the last reference.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include "program/ihm/PatienceQt.h"

namespace qv {
namespace {

TEST(PatienceQt, ControlesSelonLesOptions) {
  struct TCas {
    Byte Options;
    bool Jauge, Barre, Info, Bouton, Pourcentage;
  };
  for (const TCas& C : {TCas{OPT_JaugeInfinie, true, false, false, false, false},
                        TCas{OPT_BoutonInterrompre, false, true, false, true, false},
                        TCas{OPT_JaugeInfinie | OPT_TexteInfo, true, false, true, false, false},
                        TCas{OPT_AffichePourcentage, false, true, false, false, true}}) {
    const TRef<IProgressionFenetre> P = CreerProgressionQt(u"Copie de la base", C.Options);
    auto* F = dynamic_cast<TQVSkinPatienceQt*>(P.get())->Fenetre();
    SCOPED_TRACE(int(C.Options));
    EXPECT_EQ(!F->Jauge()->isHidden(), C.Jauge);
    EXPECT_EQ(!F->Barre()->isHidden(), C.Barre);
    EXPECT_EQ(!F->LabelInfo()->isHidden(), C.Info);
    EXPECT_EQ(!F->BoutonInterrompre()->isHidden(), C.Bouton);
    EXPECT_EQ(F->Barre()->isTextVisible() && F->Barre()->format().contains(QStringLiteral("%p")), C.Pourcentage);
    // The gauge runs only while the window is shown.
    P->Afficher();
    EXPECT_EQ(F->Jauge()->EnMarche(), C.Jauge);
    P->Masquer();
    EXPECT_FALSE(F->Jauge()->EnMarche());
  }
}

TEST(PatienceQt, TexteInfoParLesOptionsGardeLaTaille) {
  // A message of several lines: the window is already past its least height.
  String Message;
  for (int I = 0; I < 6; ++I) Message += u"Copie des fichiers de la base et de ses pièces jointes ";
  const TRef<IProgressionFenetre> P = CreerProgressionQt(Message, OPT_JaugeInfinie);
  auto* F = dynamic_cast<TQVSkinPatienceQt*>(P.get())->Fenetre();
  const QSize Avant = F->size();
  P->SetOptions(OPT_JaugeInfinie | OPT_TexteInfo);
  EXPECT_FALSE(F->LabelInfo()->isHidden());
  EXPECT_EQ(F->size(), Avant);
  P->SetTexteInfoProgression(u"Fichier 2 sur 9");
  EXPECT_GT(F->size().height(), Avant.height());
  EXPECT_EQ(F->LabelInfo()->text(), QStringLiteral("Fichier 2 sur 9"));
}

TEST(PatienceQt, InterrompreEtEchap) {
  const TRef<IProgressionFenetre> P = CreerProgressionQt(u"Import", OPT_BoutonInterrompre);
  auto* F = dynamic_cast<TQVSkinPatienceQt*>(P.get())->Fenetre();
  P->Afficher();
  EXPECT_EQ(F->windowModality(), Qt::ApplicationModal);
  F->BoutonInterrompre()->DeclencherClic();
  EXPECT_TRUE(P->EstInterrompu());
  EXPECT_TRUE(F->isVisible());  // the caller decides
  // Escape hides it; the operation goes on.
  QKeyEvent Echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(F, &Echap);
  EXPECT_FALSE(F->isVisible());
  EXPECT_FALSE(dynamic_cast<TQVSkinPatienceQt*>(P.get())->Visible());
}

TEST(PatienceQt, DerniereReferenceDetruitLaFenetreAffichee) {
  TRef<IProgressionFenetre> P = CreerProgressionQt(u"Sauvegarde", OPT_JaugeInfinie);
  QPointer<QWidget> F = dynamic_cast<TQVSkinPatienceQt*>(P.get())->Fenetre();
  P->Afficher();
  ASSERT_TRUE(F && F->isVisible());
  P = nullptr;
  EXPECT_TRUE(F.isNull());
}

}  // namespace
}  // namespace qv
