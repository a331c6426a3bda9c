// The wait screen with a trace: the percentage's bounds, one processing of the messages per
// change, the button row left out of the height without interruption, the wait of Terminer, and
// the trace at the top.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <memory>

#include "ui/widgets/QVEcranPatience.h"

namespace qv {
namespace {

// The caller owns the window, which is destroyed at the end of its test or loop turn. Only the
// button, the trace and the trace's direction vary.
std::unique_ptr<TFichePatience> Ecran(bool AInterruption, bool ATrace, bool AEnTete = false) {
  return std::unique_ptr<TFichePatience>(
      CreerFichePatience(nullptr, u"Import", u"Lecture du fichier", true, AInterruption, ATrace, AEnTete));
}

TEST(EcranPatience, PourcentageBorne) {
  auto F = Ecran(true, false);
  struct TCas {
    Integer Position;
    const char* Texte;
  };
  // Out of range positions are brought to the nearest bound: 150 shows 100% and -5 shows 0%.
  for (const TCas& C : {TCas{150, "100%"}, TCas{-5, "0%"}, TCas{37, "37%"}}) {
    F->DefinirPosition(C.Position);
    EXPECT_EQ(F->PanelPourcent()->text(), QString::fromUtf8(C.Texte)) << C.Position;
  }
}

TEST(EcranPatience, MemePourcentageUnSeulTraitement) {
  auto F = Ecran(true, false);
  // Only the difference counts, as the counter belongs to no particular window and may already
  // have been raised by others.
  const Integer Avant = NombreTraitementsMessages();
  F->DefinirPourcentage(40);
  // The percentage is unchanged, so this call must not process the messages again.
  F->DefinirPourcentage(40);
  EXPECT_EQ(NombreTraitementsMessages(), Avant + 1);
}

TEST(EcranPatience, TraceSansInterruption) {
  auto SansInterruption = Ecran(false, true), AvecInterruption = Ecran(true, true);
  // With nothing to interrupt, the button is disabled and already reads as a closing button.
  EXPECT_FALSE(SansInterruption->BtnInterrompre()->isEnabled());
  EXPECT_EQ(SansInterruption->BtnInterrompre()->Caption(), u"&Fermer");
  EXPECT_EQ(AvecInterruption->BtnInterrompre()->Caption(), u"&Interrompre");
  // 395 pixels without interruption against 440 with it, the 45 of the button row making the
  // difference.
  EXPECT_EQ(SansInterruption->ClientHeight(), 44 + 300 + 51);
  EXPECT_EQ(AvecInterruption->ClientHeight(), 45 + 44 + 300 + 51);
  // Those 45 pixels belong to the trace panel's own height.
  EXPECT_EQ(AvecInterruption->PanelTrace()->height() - SansInterruption->PanelTrace()->height(), 45);
  EXPECT_GE(SansInterruption->ClientWidth(), 590);
}

TEST(EcranPatience, TerminerAttendLeBoutonOuLeMasquage) {
  for (bool ParLeBouton : {true, false}) {
    auto F = Ecran(true, true);
    F->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    bool AttenteEnCours = false;
    // Armed before Terminer, which blocks. The timer can only fire from the event loop that
    // Terminer runs, so the flag proves that it waited instead of returning at once.
    QTimer::singleShot(30, [&] {
      AttenteEnCours = true;
      if (ParLeBouton)
        F->BtnInterrompre()->DeclencherClic();
      else
        F->hide();
    });
    F->Terminer();
    EXPECT_TRUE(AttenteEnCours) << ParLeBouton;
    // Hiding the window counts as an interruption just as the button does.
    EXPECT_TRUE(F->Interrompu());
    EXPECT_EQ(F->BtnInterrompre()->Caption(), u"&Fermer");
    EXPECT_TRUE(F->Memo()->toPlainText().endsWith(QStringLiteral("Fin de traitement\r\n")) ||
                F->Memo()->toPlainText().endsWith(QStringLiteral("Fin de traitement\n")));
  }
}

TEST(EcranPatience, TraceEnTete) {
  // At the top, the last line added comes first; otherwise lines follow in the order they were
  // added.
  for (bool EnTete : {true, false}) {
    auto F = Ecran(true, true, EnTete);
    F->AjouterTrace(u"premier\n");
    F->AjouterTrace(u"dernier\n");
    EXPECT_EQ(F->Memo()->toPlainText().startsWith(QStringLiteral("dernier")), EnTete);
  }
}

}  // namespace
}  // namespace qv
