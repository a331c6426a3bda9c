/*
 * Pictures the server's two menu bars with a drop-down open, then the restore screen and the
 * window for the number of bases. An open drop-down is a window of its own and does not appear in
 * a grab of the window holding the bar, so BarreOuverte grabs the two separately and joins them in
 * one image. The two screens are shown with show() and not modally, which is why events are run by
 * hand before each grab.
 */
#include "program/ihm/GalerieEcransMenus.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>

#include <memory>

#include "core/base/DateHeure.h"
#include "ui/screens/FenetreNombreBases.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/screens/RestaurationBase.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVMenus.h"

namespace qv {

namespace {

// The bar with its first drop-down open under it, the drop-down's shape kept.
QImage BarreOuverte(TQVMainMenu& ABarre, QWidget& AFenetre) {
  // The window has to be on screen before the drop-down opens, since the drop-down's place is
  // computed from the window's global position.
  AFenetre.show();
  QApplication::processEvents();
  // value(0) gives null for a bar without actions, and menu() gives null for an action without a
  // drop-down. In both cases the bar alone is returned.
  QMenu* Menu = ABarre.actions().value(0) ? ABarre.actions().value(0)->menu() : nullptr;
  QImage Barre = AFenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (!Menu) return Barre;
  Menu->popup(AFenetre.mapToGlobal(QPoint(0, ABarre.height())));
  QApplication::processEvents();
  if (!Menu->actions().isEmpty()) Menu->setActiveAction(Menu->actions().value(0));
  QApplication::processEvents();
  const QImage Deroulant = Menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  Menu->hide();
  // Sized for the wider of the two and for both heights: a 420 by 24 bar over a 200 by 150
  // drop-down gives 420 by 174.
  QImage I(qMax(Barre.width(), Deroulant.width()), Barre.height() + Deroulant.height(), QImage::Format_RGB32);
  I.fill(Qt::white);
  QPainter P(&I);
  P.drawImage(0, 0, Barre);
  // The mask is in the drop-down's own coordinates, so it is moved down by the bar's height. An
  // empty mask means that no shape was set; clipping to it would hide the whole drop-down.
  const QRegion Forme = Menu->mask();
  if (!Forme.isEmpty()) P.setClipRegion(Forme.translated(0, Barre.height()));
  P.drawImage(0, Barre.height(), Deroulant);
  return I;
}

}  // namespace

void PageEcransMenus(const TEcrireImage& AEcrire, TQVbsSkinData*) {
  {
    QWidget Fenetre;
    Fenetre.resize(420, 24);
    TModuleMenusServeur Module(&Fenetre);
    for (const auto& [Barre, Nom] : {std::pair{TypeBarreMenus::SansBase, "menus-serveur-debut"},
                                     std::pair{TypeBarreMenus::AvecBase, "menus-serveur-charge"}}) {
      // Both bars belong to the same window and would overlap, so the other one is hidden before
      // this one is shown and placed.
      TQVMainMenu* B = Barre == TypeBarreMenus::SansBase ? Module.MenuDebut() : Module.MenuCharge();
      (Barre == TypeBarreMenus::SansBase ? Module.MenuCharge() : Module.MenuDebut())->hide();
      B->show();
      B->setGeometry(0, 0, 420, 24);
      Module.AppliquerRegles(Barre, Module.EtatCourant());
      AEcrire(QString::fromUtf8(Nom), BarreOuverte(*B, Fenetre));
    }
  }
  {
    // N only makes the counts differ from row to row: 5 gives 125, 45, 950 and 305.
    const auto Entree = [](TypeEnumereTypeArchi AType, TDateTime ADate, const char16_t* ANom, Cardinal N) {
      TypeAffichageListeArchi E;
      E.TypeArchi = AType;
      E.DateArchi = ADate;
      E.CheminCompletBase = ANom;
      E.NbDevoirs = 120 + N;
      E.NbAbsences = 40 + N;
      E.NbNotes = 900 + 10 * N;
      E.NbApprec = 300 + N;
      return E;
    };
    TypeAffichageListeArchi Actuelle = Entree(TypeEnumereTypeArchi::Sauvegarde, 0, u"", 9);
    // The fraction added to a date is the time of day: 0.75 is 18:00 and 0.5 is noon.
    std::unique_ptr<TFicheRestaurationBase> Fiche(new TFicheRestaurationBase(
        nullptr,
        {Entree(TypeEnumereTypeArchi::Sauvegarde, EncodeDate(2026, 12, 14) + 0.75, u"College2.sauv", 5),
         Entree(TypeEnumereTypeArchi::Archive, EncodeDate(2026, 12, 10) + 0.33, u"2026-12-10/College.arch", 1),
         Entree(TypeEnumereTypeArchi::Sauvegarde, EncodeDate(2026, 12, 13) + 0.5, u"College.sauv", 3)},
        false, Actuelle));
    AppliquerSkinFiche(*Fiche, 1);
    Fiche->show();
    QApplication::processEvents();
    Fiche->SelectionnerRang(2);
    QApplication::processEvents();
    AEcrire(QStringLiteral("restauration-base"), Fiche->grab().toImage());
    Fiche->hide();
  }
  {
    std::unique_ptr<TFenetreNombreBases> Fenetre(new TFenetreNombreBases(nullptr, {}));
    AppliquerSkinFiche(*Fenetre, 1);
    Fenetre->show();
    QApplication::processEvents();
    AEcrire(QStringLiteral("nombre-bases"), Fenetre->grab().toImage());
    Fenetre->hide();
  }
}

}  // namespace qv
