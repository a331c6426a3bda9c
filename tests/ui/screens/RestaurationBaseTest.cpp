// The restore screen: its buttons by the server's state, its rows oldest first whatever order the
// list came in, the texts of a row, and "Ouvrir" handing the selected entry on and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/RestaurationBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

// Builds TFicheRestaurationBase from three fixed entries and checks its buttons, the order of its
// rows, its cell texts and the results of ShowModal. The screen gets the whole list and the
// server's state at construction, so each case needs a new one. The chosen entry comes back
// through the SurRestaurer callback, while the modal result tells how the screen was closed.
TypeAffichageListeArchi Entree(TypeEnumereTypeArchi AType, TDateTime ADate, const char16_t* ANom, Cardinal ADevoirs = 0) {
  TypeAffichageListeArchi E;
  E.TypeArchi = AType;
  E.DateArchi = ADate;
  E.CheminCompletBase = ANom;
  E.NbDevoirs = ADevoirs;
  return E;
}

// Given as 14, 10 and 13 December, so rows left in the received order would fail. TDateTime counts
// in days: + 0.5 is noon and + 0.25 is 06:00.
TArrayOfTypeAffichageListeArchi Liste() {
  return {Entree(TypeEnumereTypeArchi::Sauvegarde, EncodeDate(2026, 12, 14) + 0.5, u"College2.sauv"),
          Entree(TypeEnumereTypeArchi::Archive, EncodeDate(2026, 12, 10) + 0.25, u"2026-12-10/College.arch", 7),
          Entree(TypeEnumereTypeArchi::Sauvegarde, EncodeDate(2026, 12, 13), u"College.sauv")};
}

TEST(FicheRestaurationBase, BoutonsSelonLEtatDuServeur) {
  struct TCas {
    bool Actif;
    bool OuvrirPresent;
    const char* Fermer;
  };
  for (const TCas& C : {TCas{true, false, "Fermer"}, TCas{false, true, "Annuler"}}) {
    SCOPED_TRACE(C.Actif);
    TFicheRestaurationBase Fiche(nullptr, Liste(), C.Actif, {});
    EXPECT_EQ(!Fiche.BtnRestauBase()->isHidden(), C.OuvrirPresent);
    EXPECT_EQ(Fiche.BtnClose()->Caption(), Utf8VersString(C.Fermer));
    // Without a selection "Ouvrir" cannot be used; a selected row makes it usable when present.
    EXPECT_FALSE(!Fiche.BtnRestauBase()->isHidden() && Fiche.BtnRestauBase()->isEnabled());
    Fiche.SelectionnerRang(1);
    // On an active server the selection must not enable the hidden button either.
    EXPECT_EQ(Fiche.BtnRestauBase()->isEnabled(), C.OuvrirPresent);
  }
}

TEST(FicheRestaurationBase, LignesDuPlusAncienAuPlusRecent) {
  TFicheRestaurationBase Fiche(nullptr, Liste(), false, {});
  ASSERT_EQ(Fiche.Entrees().size(), 3u);
  EXPECT_EQ(Fiche.Entrees()[0].CheminCompletBase, u"2026-12-10/College.arch");
  EXPECT_EQ(Fiche.Entrees()[1].CheminCompletBase, u"College.sauv");
  EXPECT_EQ(Fiche.Entrees()[2].CheminCompletBase, u"College2.sauv");
  // One row for each of the three entries, and two that hold no entry.
  EXPECT_EQ(Fiche.ListeArchives()->RowCount(), 2 + 3);
  const TypeAffichageListeArchi& A = Fiche.Entrees()[0];
  EXPECT_EQ(TFicheRestaurationBase::TexteCellule(A, 0), QStringLiteral("Archive"));
  // Just the two ends of the date text are checked, which leaves the way the month is written
  // open. The quarter of a day gives 06:00.
  EXPECT_TRUE(TFicheRestaurationBase::TexteCellule(A, 1).endsWith(QStringLiteral("26  06:00")))
      << TFicheRestaurationBase::TexteCellule(A, 1).toStdString();
  EXPECT_TRUE(TFicheRestaurationBase::TexteCellule(A, 1).startsWith(QStringLiteral("10")));
  EXPECT_EQ(TFicheRestaurationBase::TexteCellule(A, 2), QStringLiteral("7"));
  EXPECT_EQ(TFicheRestaurationBase::TexteCellule(Fiche.Entrees()[1], 0), QStringLiteral("Sauvegarde"));
}

TEST(FicheRestaurationBase, OuvrirRendLEntreeChoisie) {
  TFicheRestaurationBase Fiche(nullptr, Liste(), false, {});
  std::vector<String> Restaurees;
  Fiche.SurRestaurer = [&](const TypeAffichageListeArchi& E) { Restaurees.push_back(E.CheminCompletBase); };
  // ShowModal blocks in its own event loop, so the clicks are queued beforehand and run once that
  // loop starts.
  QTimer::singleShot(0, [&] {
    // Ranks start at 1: rank 2 is Entrees()[1], the second oldest, College.sauv.
    Fiche.SelectionnerRang(2);
    Fiche.BtnRestauBase()->click();
  });
  EXPECT_EQ(Fiche.ShowModal(), mrOk);
  EXPECT_EQ(Restaurees, (std::vector<String>{u"College.sauv"}));
  QTimer::singleShot(0, [&] { Fiche.BtnClose()->click(); });
  EXPECT_EQ(Fiche.ShowModal(), mrCancel);
  // Still one entry: closing with the other button did not call SurRestaurer.
  EXPECT_EQ(Restaurees.size(), 1u);
}

}  // namespace
}  // namespace qv
