// What the grid does for the user: the selection set, the keys and the incremental search, the
// presses, Ctrl and Shift presses, the drags of rows with their ghost, the creation and
// modification cycles that run the columns' edit procedures, the title hints, the context menu
// and the focus.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <utility>

#include "ui/widgets/CurseursProgramme.h"
#include "ui/widgets/Fantome.h"
#include "ui/widgets/KrTListe.h"

namespace qv {

// One value shared by all the lists: keys, presses and moves store their modifiers here, and
// FinirDeplacementClavier reads Shift back from it to decide whether the anchor stays. It
// therefore describes the last event handled, whichever list received it.
Qt::KeyboardModifiers& EtatShiftListes() {
  static Qt::KeyboardModifiers Etat;
  return Etat;
}

// True while EditerCellule runs a column's edit procedure, in whichever list that is.
bool& ProcedureEditionListeEnCours() {
  static bool EnCours = false;
  return EnCours;
}

namespace {
constexpr auto cDelaiRecherche = std::chrono::seconds(1);
constexpr int cSeuilFantome = 5;
const QString cTexteFantomeVide = QStringLiteral("            ");  // twelve spaces

bool AvecCtrl(Qt::KeyboardModifiers M) { return M & Qt::ControlModifier; }
bool AvecShift(Qt::KeyboardModifiers M) { return M & Qt::ShiftModifier; }
bool AvecAlt(Qt::KeyboardModifiers M) { return M & Qt::AltModifier; }
}  // namespace

// ---- permissions ----

bool TKrTCustomAbstractList::RequeteCreation(TListCoord C) {
  // Creation belongs to the last fixed row, just above the data: with two fixed rows that is grid
  // row 1.
  if (!(FKrTOptions & AvecCreation) || C.Y != FFixedRows - 1) return false;
  return Permis(SurRequeteCreation, C);
}
bool TKrTCustomAbstractList::RequeteModification(TListCoord C) {
  if (!(FKrTOptions & AvecModification)) return false;
  return Permis(SurRequeteModification, C);
}
bool TKrTCustomAbstractList::RequeteSuppression(TListCoord C) {
  if (!(FKrTOptions & AvecSuppression) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  return Permis(SurRequeteSuppression, C);
}
bool TKrTCustomAbstractList::RequeteDeplacement(TListCoord C) {
  if (!(FKrTOptions & AvecDeplacement) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  return Permis(SurRequeteDeplacement, C);
}
bool TKrTCustomAbstractList::RequeteSelection(TListCoord C) {
  if ((FKrTOptions & SansSelection) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  // This request is not a plain question: during an edit it ends the running input and refuses, so
  // a caller must be ready for that effect and for the selection staying as it was.
  if (EnEdition) {
    TerminerSaisieEnCours(false);
    return false;
  }
  return Permis(SurRequeteSelection, C);
}

// ---- the selection ----

void TKrTCustomAbstractList::ChangerSelection(const TypeEnsembleCardinal& ANouvelle) {
  // The rows in exactly one of the two sets are repainted.
  TypeEnsembleCardinal Changees, Communes;
  // Union less intersection gives the rows whose state changes. Going from {2, 3} to {3, 4} the
  // union is {2, 3, 4}, the common part {3}, and only 2 and 4 are repainted.
  TypeEnsembleCardinal::CalculerUnion(Selection, ANouvelle, Changees);
  TypeEnsembleCardinal::CalculerIntersection(Selection, ANouvelle, Communes);
  Changees.RetirerEnsemble(Communes);
  Selection = ANouvelle;
  // The set holds data row numbers counted from 1, not grid rows. With two fixed rows, number 1 is
  // grid row 1 + 2 - 1 = 2; the same shift is undone wherever a cell is turned into a number.
  for (auto It = Changees.GetIterateur(); It.Valide();) InvaliderLigne(int(It.Suivant()) + FFixedRows - 1);
}

// Replaces the whole selection by one row. When the request is refused the old selection stays and
// neither handler is called.
void TKrTCustomAbstractList::SelectionnerLigne(TListCoord ACellule) {
  if (ACellule.Y < FFixedRows || !RequeteSelection(ACellule)) return;
  TypeEnsembleCardinal N;
  N.Ajouter(Cardinal(ACellule.Y - FFixedRows + 1));
  ChangerSelection(N);
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// Asks no permission, and calls both handlers even when nothing was selected.
void TKrTCustomAbstractList::DeselectionnerTout() {
  ChangerSelection(TypeEnsembleCardinal());
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

// ARang counts from 1 while the set's elements count from 0. A rank outside the selection gives 0,
// which cannot be confused with a row since rows are numbered from 1.
Cardinal TKrTCustomAbstractList::LigneSelectionnee(int ARang) const {
  if (ARang < 1 || ARang > Selection.Count()) return 0;
  return Selection.GetElement(ARang - 1);
}

int TKrTCustomAbstractList::PremiereLigneSelectionnee() const {
  return Selection.Count() > 0 ? int(Selection.GetElement(0)) + FFixedRows - 1 : -1;
}

// One selected row on screen is enough to leave the view alone; otherwise the view is brought to
// the first selected row, keeping the left column.
void TKrTCustomAbstractList::RendreSelectionVisible() {
  if (Selection.Count() == 0) return;
  const int Derniere = CalculerInfosDessin().DerniereLigneVisible;
  for (auto It = Selection.GetIterateur(); It.Valide();) {
    const int Ligne = int(It.Suivant()) + FFixedRows - 1;
    if (Ligne >= FTopLeft.Y && Ligne <= Derniere) return;
  }
  MontrerCellule(FTopLeft.X, PremiereLigneSelectionnee());
}

void TKrTCustomAbstractList::ChoisirCellule(int ACol, int ARow, bool AGarderAncre) {
  // A refused cell leaves the current cell and the anchor where they are, yet OnClick is still
  // called. The old cell is invalidated before FCourant changes, since its place is lost
  // afterwards.
  if (SelectionnerCellule(ACol, ARow)) {
    InvaliderCellule(FCourant.X, FCourant.Y);
    FCourant = {ACol, ARow};
    if (!AGarderAncre) FAncre = FCourant;
    InvaliderCellule(ACol, ARow);
  }
  if (OnClick) OnClick(this);
}

// ---- the keys ----

void TKrTCustomAbstractList::keyPressEvent(QKeyEvent* AEvent) {
  EtatShiftListes() = AEvent->modifiers();
  if (OnKeyDown) {
    int Touche = AEvent->key();
    OnKeyDown(this, Touche, AEvent->modifiers());
    // A handler swallows the key by setting Touche to 0. Any other value it puts there has no
    // effect, because the steps below read the event's key again.
    if (Touche == 0) return;
  }
  if (!AccepteTouche(AEvent->key(), AEvent->modifiers())) return;
  if (ToucheNavigation(AEvent->key(), AEvent->modifiers())) return;
  const int K = AEvent->key();
  if ((K == Qt::Key_Return || K == Qt::Key_Enter) && EditionPossible()) return;
  // Backspace is passed as a fixed "\b", whatever text the event carries, because that is the mark
  // CaractereRecherche tests for.
  if (K == Qt::Key_Backspace)
    CaractereRecherche(QStringLiteral("\b"));
  else if (!AEvent->text().isEmpty())
    CaractereRecherche(AEvent->text());
}

// The navigation keys; false for any other key.
bool TKrTCustomAbstractList::ToucheNavigation(int AKey, Qt::KeyboardModifiers AShift) {
  switch (AKey) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home: case Qt::Key_Up:
    case Qt::Key_Down: case Qt::Key_Escape: case Qt::Key_Delete:
      break;
    default:
      return false;
  }
  const TypeInfosDessinListe I = CalculerInfosDessin();
  // The number of rows in view, with rows 5 to 14 giving 10. The minimum of 1 keeps the page keys
  // moving when the view is too small to hold a row.
  const int Page = std::max(1, I.DerniereLigneVisible - FTopLeft.Y + 1);
  TListCoord Courant = FCourant;
  int Top = FTopLeft.Y;
  bool Marquee = false;
  // With Ctrl the keys move the current cell or, for Up and Down, only scroll by one row. Marquee
  // stays false, so the selection does not change; Top may leave the valid range here and is
  // clamped in FinirDeplacementClavier.
  if (AvecCtrl(AShift)) {
    switch (AKey) {
      case Qt::Key_PageUp: Courant.Y = FTopLeft.Y; break;
      case Qt::Key_PageDown: Courant.Y = I.DerniereLigneVisible; break;
      case Qt::Key_End: Courant = {FColCount - 1, FRowCount - 1}; break;
      case Qt::Key_Home: Courant = {FFixedCols, FFixedRows}; break;
      case Qt::Key_Up: --Top; break;
      case Qt::Key_Down: ++Top; break;
      default: break;
    }
  } else {
    // Without Ctrl the move starts from the first selected row, even when the current cell is
    // elsewhere.
    if (Selection.Count() > 0) Courant.Y = PremiereLigneSelectionnee();
    switch (AKey) {
      case Qt::Key_Escape:
        // Escape marks no row; during a creation it only calls the two handlers again, with the
        // selection unchanged.
        if (EditionPossible() && (ActionEnCours & AvecCreation)) {
          if (SurSelection) SurSelection(this);
          if (SurAfficherInfos) SurAfficherInfos(this);
        }
        break;
      case Qt::Key_PageUp: Courant.Y = std::max(FFixedRows, Courant.Y - Page); Marquee = true; break;
      case Qt::Key_PageDown: Courant.Y = std::min(FRowCount - 1, Courant.Y + Page); Marquee = true; break;
      case Qt::Key_End: Courant.Y = FRowCount - 1; Marquee = true; break;
      case Qt::Key_Home: Courant.Y = FFixedRows; Marquee = true; break;
      case Qt::Key_Up:
        if (Courant.Y > FFixedRows) --Courant.Y;
        Marquee = true;
        break;
      case Qt::Key_Down:
        // With nothing selected the first Down selects the current row where it is.
        if (Courant.Y != FRowCount - 1 && Selection.Count() > 0) ++Courant.Y;
        Marquee = true;
        break;
      case Qt::Key_Delete:
        if (Selection.Count() > 0 && RequeteSuppression({FFixedCols, PremiereLigneSelectionnee()})) {
          // The flag is up just while Suppression runs, and the destructor lowers it even if that
          // throws. The function then returns at once: Courant and Top were computed before the
          // deletion and are not used after it.
          FSuppressionAuClavier = true;
          struct TFin {
            bool& F;
            ~TFin() { F = false; }
          } Fin{FSuppressionAuClavier};
          Suppression();
          return true;
        }
        break;
      default: break;
    }
  }
  FinirDeplacementClavier(Courant.Y, Marquee, Top, Courant);
  return true;
}

// What a key or a search leaves: the marked row selected and shown, the first cell clamped, the
// current cell moved, the focus taken.
void TKrTCustomAbstractList::FinirDeplacementClavier(int ALigne, bool AMarquee, int ATopLigne, TListCoord ACourant) {
  // Without a data row there is nothing to select and no valid first row to scroll to.
  if (FFixedRows >= FRowCount) return;
  const TypeInfosDessinListe I = CalculerInfosDessin();
  if (AMarquee) {
    FTexteRecherche.clear();
    // The selection may be refused; the scroll and the move of the current cell below go on all
    // the same. A row out of view becomes the first row shown, as far as the clamp allows.
    SelectionnerLigne({std::max(FFixedCols, ACourant.X), ALigne});
    if (ALigne < FTopLeft.Y || ALigne > I.DerniereLigneVisible) ATopLigne = ALigne;
  }
  const TListCoord M = TopLeftMaximum();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With one fixed row and M.Y at 0 the bounds become 1 and 1, and the first row is 1.
  const TListCoord Top{std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, M.X)),
                       std::clamp(ATopLigne, FFixedRows, std::max(FFixedRows, M.Y))};
  if (!(Top == FTopLeft)) DeplacerTopLeft(Top);
  const TListCoord C{std::clamp(ACourant.X, 0, FColCount - 1), std::clamp(ACourant.Y, 0, FRowCount - 1)};
  // While editing is possible a change of row alone does not move the current cell, but a change
  // of column does. With Shift down the anchor stays behind.
  if (C.X != FCourant.X || (C.Y != FCourant.Y && !EditionPossible()))
    ChoisirCellule(C.X, C.Y, AvecShift(EtatShiftListes()));
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
}

void TKrTCustomAbstractList::CaractereRecherche(const QString& ATexte) {
  if (!SurParseur || ATexte.isEmpty()) return;
  const QChar Car = ATexte.at(0);
  const bool Retour = Car == QChar(u'\b');
  // Only the first character is tested, which drops control characters such as Tab's neighbours in
  // Ctrl combinations; the accepted text is then added whole.
  if (!Retour && !Car.isLetterOrNumber() && !Car.isSpace() && !Car.isPunct() && !Car.isSymbol()) return;
  int Ligne = Selection.Count() > 0 ? PremiereLigneSelectionnee() : FCourant.Y;
  const TInstantStable Maintenant = MaintenantStable();
  // A pause of more than one second starts a new search. A Backspace after it chops an empty text,
  // which does nothing, and the parser is still called with that empty text.
  if (Maintenant - FInstantDerniereTouche > cDelaiRecherche) FTexteRecherche.clear();
  if (Retour)
    FTexteRecherche.chop(1);
  else
    FTexteRecherche += ATexte;
  FInstantDerniereTouche = Maintenant;
  const int Numero = SurParseur(this, FTexteRecherche);
  bool Choisie = false;
  if (Numero >= 0) {
    // SurParseur answers with a data row number counted from 1, or a negative value for no match.
    // With one fixed row, 1 gives grid row 1, and 0 is clamped to the same row; a number past the
    // end gives the last row.
    const int Trouvee = std::clamp(Numero + FFixedRows - 1, FFixedRows, std::max(FFixedRows, FRowCount - 1));
    // When the match is the row already selected nothing is selected again, so typing on within
    // one row does not call the selection handlers at each key.
    if (Trouvee != Ligne || Selection.Count() == 0) {
      Ligne = Trouvee;
      SelectionnerLigne({std::max(FFixedCols, FCourant.X), Ligne});
      Choisie = true;
    }
  }
  if (FFixedRows >= FRowCount) return;
  const TypeInfosDessinListe I = CalculerInfosDessin();
  int Top = FTopLeft.Y;
  if (Choisie && (Ligne < FTopLeft.Y || Ligne > I.DerniereLigneVisible)) Top = Ligne;
  const TListCoord M = TopLeftMaximum();
  const TListCoord N{std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, M.X)),
                     std::clamp(Top, FFixedRows, std::max(FFixedRows, M.Y))};
  if (!(N == FTopLeft)) DeplacerTopLeft(N);
  // This also runs when nothing was found: Ligne is then the first selected row, or the current
  // row if there is none, so the current cell joins the selection.
  if (Ligne != FCourant.Y && !EditionPossible()) ChoisirCellule(FCourant.X, Ligne, false);
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
}

// ---- the mouse ----

void TKrTCustomAbstractList::mousePressEvent(QMouseEvent* AEvent) { Appuyer(AEvent, false); }
void TKrTCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  Appuyer(AEvent, true);
  if (AEvent->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

// Serves single and double presses. A title hint, a running input, the right button and a sizing
// are dealt with in that order, each returning before the cell is looked at, so the selection code
// below never meets an edit in progress.
void TKrTCustomAbstractList::Appuyer(QMouseEvent* AEvent, bool ADouble) {
  // Noted before a ghost can be shown or the focus moved; mouseReleaseEvent gives the activation
  // back only when this was true.
  FFormeActiveAuClic = window()->isActiveWindow();
  const bool Gauche = AEvent->button() == Qt::LeftButton;
  if (Gauche && FHintAffiche) return;
  // A press while an input runs only ends it.
  if (IControleDynamiqueSaisie* C = ChampSaisieEnCours()) {
    C->TerminerSaisie(true);
    return;
  }
  if (SaisieEnCours() || EnEdition) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  FTexteRecherche.clear();
  const Qt::KeyboardModifiers Shift = AEvent->modifiers();
  EtatShiftListes() = Shift;
  setFocus(Qt::MouseFocusReason);
  // The focus may not come to the list, for instance when another control takes it back as it
  // loses it. The press then stops, before anything is selected or edited.
  if (window()->focusWidget() != this) return;
  const QPoint P = AEvent->position().toPoint();
  // Runs after the list's own handling of the press, which may include a whole edit cycle that
  // moved the focus; hence the focus is taken again, except under a title hint.
  auto Transmettre = [&] {
    if (window()->isVisible() && focusPolicy() != Qt::NoFocus && !FHintAffiche) setFocus(Qt::MouseFocusReason);
    try {
      QAbstractScrollArea::mousePressEvent(AEvent);
    } catch (...) {
      // What the press's own handling raised stops there; a move line drawn by it goes.
      FLigneEtatVisible = false;
      FEtatListe = elNormal;
      viewport()->update();
    }
  };
  if (AEvent->button() == Qt::RightButton) {
    if (ShowKrTHint && dynamic_cast<TKrTStringList*>(this)) MontrerHintTitre(P);
    Transmettre();
    return;
  }
  if (!Gauche) return;
  // Tried before the cell tests, so that a press it accepts neither selects a row nor starts an
  // edit.
  if (DebuterTailleOuDeplacement(P, true)) return;
  const QPoint Point = CelluleSousPoint(P.x(), P.y());
  const TypeInfosDessinListe I = CalculerInfosDessin();
  if (Point.x() < 0 || P.y() >= I.LimiteGrilleVerticale) return;
  const TListCoord Cellule{Point.x(), Point.y()};
  const bool Donnee = Cellule.Y >= FFixedRows && Cellule.X >= FFixedCols;
  // Only the row is tested, not the column: CycleModification can look for an editable column
  // itself when the pressed one has no edit procedure.
  if (ADouble && !AvecShift(Shift) && !AvecCtrl(Shift) && !AvecAlt(Shift) && Cellule.Y >= FFixedRows &&
      (FKrTOptions & AvecModification) && Editable) {
    // A row already selected keeps the whole selection instead of reducing it to that row.
    if (!LigneEstSelectionnee(Cardinal(Cellule.Y - FFixedRows + 1))) SelectionnerLigne(Cellule);
    CycleModification(Cellule);
    Transmettre();
    return;
  }
  if (!Donnee) {
    if ((FKrTOptions & AvecCreation) && Cellule.Y == FFixedRows - 1 && Editable)
      CycleCreation(Cellule);
    else
      DebuterTailleOuDeplacement(P, false);
  } else {
    ActionEnCours = 0;
    // Range selection and cell editing exclude each other. Without columns the two edit cycles
    // return with goEditing and ActionEnCours still set, and it is this press on a data cell that
    // puts both back.
    FOptions = (FOptions | goRangeSelect) & ~TListOptions(goEditing);
    const Cardinal Numero = Cardinal(Cellule.Y - FFixedRows + 1);
    const QPoint Ecran = viewport()->mapToGlobal(P);
    // Ctrl+Alt leaves the selection as it is and starts the move almost at once, after 10 ms,
    // unlike the held press further down.
    if (AvecCtrl(Shift) && AvecAlt(Shift) && (FKrTOptions & AvecDeplacement)) {
      ActionEnCours = AvecDeplacement;
      ArmerTimerFantome(10, Ecran, Cellule);
    } else if (AvecShift(Shift) && (FKrTOptions & AvecMultiSelec)) {
      if (Selection.Count() > 0 && !Selection.Contient(Numero)) {
        const Cardinal Premier = Selection.GetElement(0), Dernier = Selection.GetElement(-1);
        // The range is stretched to the pressed row. With 3 to 5 selected, 8 gives 3 to 8 and 1
        // gives 1 to 5; with {3, 7}, pressing 5 gives 5 to 7. Each row of the range is asked for,
        // so refused ones are left out. With no selection, or on a selected row, nothing changes.
        const Cardinal De = Numero > Dernier ? Premier : Numero, A = Numero > Dernier ? Numero : Dernier;
        TypeEnsembleCardinal N;
        for (Cardinal K = De; K <= A; ++K)
          if (RequeteSelection({Cellule.X, int(K) + FFixedRows - 1})) N.Ajouter(K);
        ChangerSelection(N);
        if (SurSelection) SurSelection(this);
        if (SurAfficherInfos) SurAfficherInfos(this);
      }
    } else if ((AvecCtrl(Shift) || (FKrTOptions & AvecToggle)) &&
               ((FKrTOptions & AvecMultiSelec) || Selection.Contient(Numero))) {
      TypeEnsembleCardinal N = Selection;
      // Retirer tells whether the row was there, which makes this a toggle: a selected row is
      // removed without asking, another one is added if allowed. Without AvecMultiSelec only a
      // selected row reaches this branch, so a press elsewhere falls through to the plain
      // selection.
      if (!N.Retirer(Numero) && RequeteSelection(Cellule)) N.Ajouter(Numero);
      ChangerSelection(N);
      if (SurSelection) SurSelection(this);
      if (SurAfficherInfos) SurAfficherInfos(this);
    } else {
      SelectionnerLigne(Cellule);
      // A plain press also prepares a drag for deletion. Released within 400 ms it stays a simple
      // selection, since mouseReleaseEvent stops the timer first.
      if (Editable && (FKrTOptions & AvecSuppression)) {
        ActionEnCours = AvecSuppression;
        ArmerTimerFantome(400, Ecran, Cellule);
      }
    }
    if (OnClick) OnClick(this);
  }
  Transmettre();
}

void TKrTCustomAbstractList::ArmerTimerFantome(int AIntervalle, QPoint APointEcran, TListCoord ACellule) {
  ArreterTimerFantome();
  FTimerFantome = std::make_unique<QTimer>();
  FTimerFantome->setSingleShot(true);
  FTimerFantome->setInterval(AIntervalle);
  // The point and the cell of the press are kept, so the request and the first ghost refer to
  // where the drag began even if the pointer has moved since.
  FPointTimer = APointEcran;
  FCelluleTimer = ACellule;
  QObject::connect(FTimerFantome.get(), &QTimer::timeout, this, [this] { TimerFantome(); });
  FTimerFantome->start();
}

void TKrTCustomAbstractList::ArreterTimerFantome() {
  if (!FTimerFantome) return;
  FTimerFantome->stop();
  // Freed later: the handler may be running from the timer itself.
  FTimerFantome.release()->deleteLater();
}

// Starts the drag, called by the timer or earlier by mouseMoveEvent. The deletion or move request
// is made only now, so a quick click never asks it; when refused, no ghost appears and
// FFantomeGlisse stays false.
void TKrTCustomAbstractList::TimerFantome() {
  if (!FTimerFantome) return;
  FTimerFantome->stop();
  const bool Suppr = ActionEnCours & AvecSuppression, Depl = ActionEnCours & AvecDeplacement;
  const bool Passe = (Suppr && RequeteSuppression(FCelluleTimer)) || (Depl && RequeteDeplacement(FCelluleTimer));
  if (Passe) {
    // Hints stay off for the whole drag; mouseReleaseEvent, or the loss of focus, turns them back
    // on.
    CouperAides();
    FFantomeGlisse = true;
    LibererFantome(FFantome);
    FFantome = new TFantome();
    FFantome->SetCaption(QStringLiteral("Sélection"));
    FFantome->SetCouleur(Suppr ? QColor(Qt::red) : QColor(0, 0x80, 0));
    FFantome->SetCouleurTexte(Qt::white);
    QString Texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, FCelluleTimer.X, FCelluleTimer.Y) : QString();
    // Blanks stand in for an empty text because mouseMoveEvent does not move a ghost whose caption
    // is empty.
    FFantome->SetCaption(Texte.isEmpty() ? cTexteFantomeVide : Texte);
    FCelluleFantome = FDerniereCelluleFantome = FCelluleTimer;
    FFantome->raise();
    const QPoint Client = viewport()->mapFromGlobal(FPointTimer);
    if (ShowKrtLigne && SurAccederInfoFantome) {
      FFantome->PlacerFantomeLigne(FPointTimer, Client, width(), height());
    } else {
      CouleursFantome(rect().contains(mapFromGlobal(FPointTimer)));
      FFantome->PlacerFantome(FPointTimer, true);
    }
    FFantome->show();
  }
  ArreterTimerFantome();
}

void TKrTCustomAbstractList::CouleursFantome(bool ADedans) {
  if (!FFantome) return;
  QColor Fond = FFantome->Couleur(), Texte = FFantome->CouleurTexte();
  // A handler receives the present colours and may change them. Without one the ghost is dark blue
  // over the list and, outside it, red for a deletion or green for a move.
  if (SurAccederCouleursFantome) {
    SurAccederCouleursFantome(this, Fond, Texte);
  } else {
    Texte = Qt::white;
    if (ADedans)
      Fond = QColor(0, 0, 0x80);
    else
      Fond = (ActionEnCours & AvecSuppression) ? QColor(Qt::red) : QColor(0, 0x80, 0);
  }
  FFantome->SetCouleur(Fond);
  FFantome->SetCouleurTexte(Texte);
}

void TKrTCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvent) {
  EtatShiftListes() = AEvent->modifiers();
  const QPoint P = AEvent->position().toPoint();
  const QPoint Ecran = viewport()->mapToGlobal(P);
  const QPoint Cellule = CelluleSousPoint(P.x(), P.y());
  if (FFantomeGlisse && FFantome) {
    const bool Dedans = rect().contains(mapFromGlobal(Ecran));
    if (ShowKrtLigne && SurAccederInfoFantome) {
      const TListCoord C{Cellule.x(), Cellule.y()};
      // The text is asked for again only when the pointer enters another cell, not at each move;
      // the position is updated every time.
      if (!(C == FDerniereCelluleFantome)) {
        FDerniereCelluleFantome = C;
        FFantome->hide();
        const QString Texte = SurAccederInfoFantome(this, C.X, C.Y);
        FFantome->SetCaption(Texte.isEmpty() ? cTexteFantomeVide : Texte);
        FFantome->show();
      }
      FFantome->PlacerFantomeLigne(Ecran, P, width(), height());
    } else if (!FFantome->Caption().isEmpty()) {
      CouleursFantome(Dedans);
      FFantome->PlacerFantome(Ecran, true);
    }
  }
  // Moving more than 5 pixels along either axis starts the drag without waiting. From a press at x
  // = 100, 105 still waits and 106 starts it. TimerFantome drops the timer, so later moves no
  // longer come through here.
  if (FTimerFantome && FTimerFantome->isActive() &&
      (std::abs(Ecran.x() - FPointTimer.x()) > cSeuilFantome || std::abs(Ecran.y() - FPointTimer.y()) > cSeuilFantome)) {
    TimerFantome();
    return;
  }
  if (SuivreTailleOuDeplacement(P)) return;
  if (ShowKrTHint && dynamic_cast<TKrTStringList*>(this)) SuivreHintTitre(P);
  QAbstractScrollArea::mouseMoveEvent(AEvent);
}

void TKrTCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent) {
  ArreterTimerFantome();
  // On the way out: the list's window, active at the press and since left (a ghost shown over
  // it takes the activation), is made active again when it can be.
  struct TReactiver {
    QWidget* Forme;
    bool Active;
    ~TReactiver() {
      if (Active && Forme->isVisible() && Forme->isEnabled() && !Forme->isActiveWindow()) Forme->activateWindow();
    }
  } Reactiver{window(), std::exchange(FFormeActiveAuClic, false)};
  const QPoint P = AEvent->position().toPoint();
  if (AEvent->button() == Qt::RightButton && FHintAffiche) {
    LibererHint();
    return;
  }
  // No drag was under way: the release ends a sizing or a column move, or else goes to the base
  // class.
  if (!FFantomeGlisse) {
    if (!TerminerTailleOuDeplacement(P)) QAbstractScrollArea::mouseReleaseEvent(AEvent);
    return;
  }
  // The drag state and the ghost go before the action, so events raised while Suppression or
  // Deplacement runs find no drag in progress. ActionEnCours must last until both have been
  // tested, and is cleared after them.
  FFantomeGlisse = false;
  LibererFantome(FFantome);
  RetablirAides();
  // The event's point is relative to the viewport while rect() is the whole widget, borders
  // included, so the point is converted before the test. A deletion needs a release outside that
  // rectangle, unless SuppressionPartout is set.
  const QPoint Controle = mapFromGlobal(viewport()->mapToGlobal(P));
  if (ActionEnCours & AvecSuppression) {
    if (SuppressionPartout || !rect().contains(Controle)) Suppression();
  } else if (ActionEnCours & AvecDeplacement) {
    Deplacement(AEvent->button(), AEvent->modifiers(), P.x(), P.y());
  }
  ActionEnCours = 0;
  QAbstractScrollArea::mouseReleaseEvent(AEvent);
}

// ---- the edit cycles ----

TListCoord TKrTCustomAbstractList::OffsetParDefaut(TypeToucheDeValidation ATouche, bool ACreation) {
  // In a creation X counts places in FOrdreEdition, not grid columns, and only Enter advances:
  // from place 2 it goes to 3, while Tab gives 0 and edits place 2 again unless
  // SurContinuerEdition changes the offset. In a modification the offset is in grid cells.
  if (ACreation) return {ATouche == tvRetour ? 1 : 0, 0};
  switch (ATouche) {
    case tvRetour: case tvFlecheBas: case tvPageBas: return {0, 1};
    case tvTabulationArriere: case tvDebut: case tvFlecheGauche: return {-1, 0};
    case tvFlecheHaut: case tvPageHaut: return {0, -1};
    case tvTabulationAvant: case tvFin: case tvFlecheDroite: return {1, 0};
    default: return {0, 0};
  }
}

TListCoord TKrTCustomAbstractList::CelluleEditionSuivante(TListCoord ACellule, TypeToucheDeValidation AToucheFinale) {
  TListCoord Offset = OffsetParDefaut(AToucheFinale, ActionEnCours & AvecCreation);
  // The handler has the last word: it receives the default offset and may replace it.
  if (SurContinuerEdition) SurContinuerEdition(this, ACellule, AToucheFinale, Offset);
  return Offset;
}

void TKrTCustomAbstractList::AppliquerEditionColonne(TInfoColonne& AColonne, TListCoord ACellule,
                                                     TypeToucheDeValidation& ATouche, bool& AContinuer) {
  AColonne.AppliquerProcedureEdition(ACellule.X, ACellule.Y, ATouche, AContinuer);
}

// Columns are numbered from 1; a number out of range gives nullptr, which callers test.
TInfoColonne* TKrTCustomAbstractList::Colonne(int ANumero) const {
  return ANumero >= 1 && ANumero <= int(FColonnes.size()) ? FColonnes[size_t(ANumero - 1)].get() : nullptr;
}

// Goes from a grid column to its TInfoColonne through the display order. With FOrdreAffichage at
// {3, 1, 2}, grid column 0 is column number 3, stored at index 2 of FColonnes.
TInfoColonne* TKrTCustomAbstractList::ColonneDeGrille(int ACol) const {
  return ACol >= 0 && ACol < int(FOrdreAffichage.size()) ? Colonne(FOrdreAffichage[size_t(ACol)]) : nullptr;
}

bool TKrTCustomAbstractList::ColonneEditableAvecProcedure(int ACol) const {
  const TInfoColonne* C = ColonneDeGrille(ACol);
  return C && C->EditableAvecProcedureEdition();
}

void TKrTCustomAbstractList::BlanchirCellule(TListCoord ACellule) {
  if (!BlanchirCelluleEditee) return;
  // The paint fills the cell white while its edit procedure runs.
  FCelluleBlanchie = ACellule;
  InvaliderCellule(ACellule.X, ACellule.Y);
}

// One call of a column's edit procedure with the edit flags raised, restored in every case.
void TKrTCustomAbstractList::EditerCellule(TInfoColonne& AColonne, TListCoord ACellule, TypeToucheDeValidation& ATouche,
                                           bool& AContinuer) {
  // The previous values are saved instead of assuming false, so a nested call does not lower the
  // flags of the edit around it.
  const bool AncienEnEdition = EnEdition, AncienneProcedure = ProcedureEditionListeEnCours();
  EnEdition = true;
  ProcedureEditionListeEnCours() = true;
  struct TFin {
    TKrTCustomAbstractList& L;
    bool E, P;
    ~TFin() {
      L.EnEdition = E;
      ProcedureEditionListeEnCours() = P;
      // A negative X means no cell was whitened. The cell is invalidated before the mark is
      // erased, since the mark is what holds its position.
      if (L.FCelluleBlanchie.X >= 0) L.InvaliderCellule(L.FCelluleBlanchie.X, L.FCelluleBlanchie.Y);
      L.FCelluleBlanchie = {-1, -1};
    }
  } Fin{*this, AncienEnEdition, AncienneProcedure};
  AppliquerEditionColonne(AColonne, ACellule, ATouche, AContinuer);
}

// Edits the columns in the order of FOrdreEdition on the last fixed row, calls TerminerCreation,
// and begins another row for as long as that returns true. A refused request counts as a plain
// click.
void TKrTCustomAbstractList::CycleCreation(TListCoord ACellule) {
  if (!RequeteCreation(ACellule)) {
    if (OnClick) OnClick(this);
    return;
  }
  // Without columns there is no procedure to run: the grid is left in its editing state on the
  // pressed cell, and the function returns before the guard below exists, so that state outlives
  // the call.
  if (FColonnes.empty()) {
    DeselectionnerTout();
    ActionEnCours = AvecCreation;
    FOptions = (FOptions & ~TListOptions(goRangeSelect)) | goEditing;
    ChoisirCellule(ACellule.X, ACellule.Y, false);
    return;
  }
  // The cell to come back to after each row. It is clamped again at that point, because
  // TerminerCreation may have changed the number of rows or columns.
  const TListCoord Retenue{std::clamp(FCourant.X, 0, FColCount - 1), std::clamp(FCourant.Y, 0, FRowCount - 1)};
  ActionEnCours = AvecCreation;
  FOptions = (FOptions & ~TListOptions(goRangeSelect)) | goEditing;
  struct TFin {
    TKrTCustomAbstractList& L;
    // Runs on every way out, exceptions included. TerminerEdition comes first, while ActionEnCours
    // still says a creation is under way.
    ~TFin() {
      L.TerminerEdition();
      L.ActionEnCours = 0;
      L.FOptions = (L.FOptions & ~TListOptions(goEditing)) | goRangeSelect;
      L.InvaliderLigne(L.FFixedRows - 1);
    }
  } Fin{*this};
  const int Ligne = FFixedRows - 1;
  bool Continuer = true;
  while (Continuer) {
    DeselectionnerTout();
    int Position = 1;
    bool UneEditee = false;
    // Places count from 1, and leaving the range at either end finishes the row. With three
    // columns, Enter on place 3 gives 4: the loop stops with Continuer still true, and
    // TerminerCreation is called.
    while (Continuer && Position >= 1 && Position <= int(FOrdreEdition.size())) {
      const int Numero = FOrdreEdition[size_t(Position - 1)];
      TInfoColonne* Col = Colonne(Numero);
      if (!Col) break;
      // Enter is the starting value so that a column that is hidden or has no edit procedure is
      // passed over: its default offset is one place forward.
      TypeToucheDeValidation Touche = tvRetour;
      // A column absent from the display order gives the size of that order, which the test below
      // rejects before the cell is used.
      const int GrilleCol = int(std::find(FOrdreAffichage.begin(), FOrdreAffichage.end(), Numero) - FOrdreAffichage.begin());
      const TListCoord Cellule{GrilleCol, Ligne};
      if (GrilleCol < int(FOrdreAffichage.size()) && Col->EditableAvecProcedureEdition()) {
        UneEditee = true;
        FCourant = FAncre = Cellule;
        MontrerCellule(Cellule.X, Cellule.Y);
        viewport()->update();
        BlanchirCellule(Cellule);
        EditerCellule(*Col, Cellule, Touche, Continuer);
      }
      if (Continuer) Position += CelluleEditionSuivante(Cellule, Touche).X;
    }
    // If no column could be edited the creation stops without TerminerCreation; otherwise the
    // outer loop would start again endlessly with no input from the user.
    if (!UneEditee)
      Continuer = false;
    else if (Continuer)
      Continuer = TerminerCreation();
    const TListCoord R{std::clamp(Retenue.X, 0, FColCount - 1), std::clamp(Retenue.Y, 0, FRowCount - 1)};
    FCourant = FAncre = R;
    MontrerCellule(R.X, R.Y);
  }
}

// Edits one cell, asks CelluleEditionSuivante where to go, and repeats until the procedure clears
// Continuer or no editable cell follows. Modification is called once, before the first cell.
void TKrTCustomAbstractList::CycleModification(TListCoord ACellule) {
  if (!RequeteModification(ACellule)) return;
  Modification();
  // Goes through ChangerSelection directly, so the moves of the cycle from row to row do not ask
  // RequeteSelection.
  auto Montrer = [this](TListCoord C) {
    TypeEnsembleCardinal N;
    N.Ajouter(Cardinal(C.Y - FFixedRows + 1));
    ChangerSelection(N);
    ChoisirCellule(C.X, C.Y, false);
    RendreSelectionVisible();
    if (SurSelection) SurSelection(this);
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  FOptions = (FOptions & ~TListOptions(goRangeSelect)) | goEditing;
  ActionEnCours = AvecModification;
  // As in a creation without columns, the editing state is left set on purpose of the return
  // placed before the guard.
  if (FColonnes.empty()) {
    Montrer(ACellule);
    return;
  }
  struct TFin {
    TKrTCustomAbstractList& L;
    ~TFin() {
      L.ActionEnCours = 0;
      L.FOptions = (L.FOptions & ~TListOptions(goEditing)) | goRangeSelect;
    }
  } Fin{*this};
  // The pressed column is preferred, then the nearest editable one to its right, then to its left.
  // Pressing column 2 when only 0 and 4 are editable picks 4. If none is found Col stays -1 and
  // the loop does not run.
  int Col = -1;
  if (ColonneEditableAvecProcedure(ACellule.X)) {
    Col = ACellule.X;
  } else if (ChercherColonneEditable) {
    for (int C = ACellule.X; C < FColCount && Col < 0; ++C)
      if (ColonneEditableAvecProcedure(C)) Col = C;
    for (int C = ACellule.X; C >= 0 && Col < 0; --C)
      if (ColonneEditableAvecProcedure(C)) Col = C;
  }
  TListCoord Cellule{Col, ACellule.Y};
  while (Cellule.X >= 0) {
    FCourant = FAncre = Cellule;
    BlanchirCellule(Cellule);
    CouperAides();
    TypeToucheDeValidation Touche = tvRetour;
    bool Continuer = true;
    {
      // Set only for the time of the procedure. The block closes before the next cell is worked
      // out, so the hints are back on when the handlers for that cell are called.
      CelluleEditee = Cellule;
      struct TFinEdition {
        TKrTCustomAbstractList& L;
        ~TFinEdition() {
          L.CelluleEditee = {-1, -1};
          L.RetablirAides();
        }
      } FinEdition{*this};
      EditerCellule(*ColonneDeGrille(Cellule.X), Cellule, Touche, Continuer);
    }
    TListCoord Suivante{-1, -1};
    if (Continuer) {
      const TListCoord Offset = CelluleEditionSuivante(Cellule, Touche);
      TListCoord N{Cellule.X + Offset.X, Cellule.Y + Offset.Y};
      // A negative column passes this test and is caught by the last one. An offset of {0, 0}
      // leads back to the same cell, which is edited again.
      if (N.X < FColCount && N.Y >= FFixedRows && N.Y < FRowCount) {
        // A step of one skips columns without an edit procedure: from column 1, with 2 not
        // editable, it reaches 3. Running off either side ends the cycle. A longer jump is not
        // extended and must land on an editable column.
        if (Offset.X == 1 || Offset.X == -1) {
          int C = Cellule.X + Offset.X;
          while (C >= 0 && C < FColCount && !ColonneEditableAvecProcedure(C)) C += Offset.X;
          N.X = C >= 0 && C < FColCount ? C : -1;
        } else if (Offset.X != 0 && !ColonneEditableAvecProcedure(N.X)) {
          N.X = -1;
        }
        if (N.X >= 0) Suivante = N;
      }
    }
    if (Suivante.X >= 0) {
      Montrer(Suivante);
    } else {
      TerminerEdition();
    }
    Cellule = Suivante;
  }
}

// ---- hints, title hints, the context menu, focus ----

void TKrTCustomAbstractList::CouperAides() {
  // A second call must do nothing: it would save the ShowHint already lowered, and RetablirAides
  // would then leave the hints off for good.
  if (FAidesCoupees) return;
  FAidesCoupees = true;
  FShowHintSauve = ShowHint;
  ShowHint = false;
  QToolTip::hideText();
}

void TKrTCustomAbstractList::RetablirAides() {
  // Does nothing when the hints were not cut, so the different ways of ending a drag, an edit or a
  // title hint can all call it.
  if (!FAidesCoupees) return;
  FAidesCoupees = false;
  ShowHint = FShowHintSauve;
}

bool TKrTCustomAbstractList::viewportEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::ToolTip && !ShowHint) return true;
  const QEvent::Type Type = AEvent->type();
  if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonDblClick && Type != QEvent::MouseButtonRelease &&
      Type != QEvent::MouseMove)
    return QAbstractScrollArea::viewportEvent(AEvent);
  // The mouse's own events once the list has handled it (the handler may free nothing of it).
  auto* E = static_cast<QMouseEvent*>(AEvent);
  const Qt::MouseButton Bouton = E->button();
  const Qt::KeyboardModifiers Mods = E->modifiers();
  const QPoint P = E->position().toPoint();
  // This call runs mousePressEvent and the other handlers, so OnMouseDown comes after the list has
  // dealt with the press, including any edit cycle it started. A double press also ends in
  // OnMouseDown.
  const bool Resultat = QAbstractScrollArea::viewportEvent(AEvent);
  if (Type == QEvent::MouseMove) {
    if (OnMouseMove) OnMouseMove(this, Mods, P.x(), P.y());
  } else if (Type == QEvent::MouseButtonRelease) {
    if (OnMouseUp) OnMouseUp(this, Bouton, Mods, P.x(), P.y());
  } else if (OnMouseDown) {
    OnMouseDown(this, Bouton, Mods, P.x(), P.y());
  }
  return Resultat;
}

void TKrTCustomAbstractList::SuivreHintTitre(QPoint APoint) {
  const QPoint C = CelluleSousPoint(APoint.x(), APoint.y());
  // The creation row, the last fixed one, shows no title hint, except when it is row 0. With two
  // fixed rows only row 0 has hints; with a single one its titles keep theirs.
  const bool Creation = (FKrTOptions & AvecCreation) && C.y() == FFixedRows - 1 && C.y() > 0;
  const QString Texte = C.x() >= 0 && C.y() >= 0 && C.y() < FFixedRows && !Creation ? HintTitre(C.x(), C.y()) : QString();
  auto* Liste = dynamic_cast<TKrTStringList*>(this);
  if (!Texte.trimmed().isEmpty()) {
    if (Liste) viewport()->setCursor(CurseurProgramme(Liste->HintCursor));
    // A move only updates a hint that MontrerHintTitre has already opened with the right button;
    // it does not open one.
    if (FHintAffiche && FFantome && FFantome->Caption() != Texte) {
      FFantome->SetCaption(Texte);
      FFantome->PlacerFantome(viewport()->mapToGlobal(APoint), true);
      FFantome->show();
    }
  } else {
    if (FFantome && FHintAffiche) {
      // Over a cell without a hint the ghost is hidden but kept. Its caption is emptied so that
      // coming back, even to the same title, counts as a change above and shows it again. It is
      // freed only once the pointer is out of the viewport.
      FFantome->hide();
      FFantome->SetCaption({});
      if (!viewport()->rect().contains(APoint)) LibererHint();
    }
    if (Liste) viewport()->setCursor(Liste->NormalCursor);
  }
}

void TKrTCustomAbstractList::MontrerHintTitre(QPoint APoint) {
  const QPoint C = CelluleSousPoint(APoint.x(), APoint.y());
  const bool Creation = (FKrTOptions & AvecCreation) && C.y() == FFixedRows - 1 && C.y() > 0;
  if (C.x() < 0 || C.y() < 0 || C.y() >= FFixedRows || Creation) return;
  const QString Texte = HintTitre(C.x(), C.y());
  if (Texte.trimmed().isEmpty()) return;
  CouperAides();
  // Drags and title hints share FFantome, so the ghost already there is released before a new one
  // takes its place.
  LibererFantome(FFantome);
  FFantome = new TFantome();
  FFantome->SetCaption(Texte);
  FFantome->raise();
  const QRect R = RectangleCellule(C.x(), C.y());
  if (CouleursPersonnalisees()) {
    FFantome->StyleBulle = true;
    FFantome->AvecPointe = true;
    FFantome->AuDessus = true;
    FFantome->PositionSousPoint = false;
    FFantome->PlacerFantome(viewport()->mapToGlobal(QPoint(R.left() + R.width() / 2, R.top() + 5)), true);
  } else {
    QRect Coin = R;
    // The hint goes by the cell under the title when the list is tall enough for the fixed rows
    // and one more of default height: with one fixed row and a default of 20, from a height of 40.
    // Otherwise it goes by the title itself.
    if (height() >= (FFixedRows + 1) * FDefaultRowHeight && C.y() + 1 < FRowCount) {
      const QRect Dessous = RectangleCellule(C.x(), C.y() + 1);
      if (!Dessous.isEmpty()) Coin = Dessous;
    }
    FFantome->PlacerFantome(viewport()->mapToGlobal(Coin.bottomRight()), true);
  }
  FFantome->show();
  FHintAffiche = true;
}

void TKrTCustomAbstractList::LibererHint() {
  // The ghost is released only if it is a title hint, which leaves the ghost of a drag alone.
  if (FHintAffiche) LibererFantome(FFantome);
  FHintAffiche = false;
  RetablirAides();
}

void TKrTCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvent) {
  // A menu asked for from the keyboard is ignored, since what follows depends on the cell under
  // the pointer.
  if (AEvent->reason() != QContextMenuEvent::Mouse) return;
  const QPoint P = AEvent->pos();
  if (!viewport()->rect().contains(P)) {
    QAbstractScrollArea::contextMenuEvent(AEvent);
    return;
  }
  if (OnContextPopup && OnContextPopup(this, P)) return;
  const QPoint C = CelluleSousPoint(P.x(), P.y());
  const bool SurChoisie = C.y() >= FFixedRows && LigneEstSelectionnee(Cardinal(C.y() - FFixedRows + 1));
  // Away from a selected row no menu opens, and the base class is not called either.
  if (!SurChoisie) return;
  if (PopupMenu && AutoPopup)
    PopupMenu->popup(AEvent->globalPos());
  else
    QAbstractScrollArea::contextMenuEvent(AEvent);
}

void TKrTCustomAbstractList::focusInEvent(QFocusEvent* AEvent) {
  InvaliderCellule(FCourant.X, FCourant.Y);
  QAbstractScrollArea::focusInEvent(AEvent);
}

void TKrTCustomAbstractList::focusOutEvent(QFocusEvent* AEvent) {
  InvaliderCellule(FCourant.X, FCourant.Y);
  // A ghost that took the activation itself stays (the focus goes to it as it shows).
  if (FFantome && FFantome->isVisible() && !FFantome->hasFocus() && QApplication::activeWindow() != FFantome) {
    LibererFantome(FFantome);
    FFantomeGlisse = FHintAffiche = false;
    RetablirAides();
  }
  QAbstractScrollArea::focusOutEvent(AEvent);
}

void TKrTCustomAbstractList::enterEvent(QEnterEvent* AEvent) {
  if (OnMouseEnter) OnMouseEnter(this);
  QAbstractScrollArea::enterEvent(AEvent);
}

void TKrTCustomAbstractList::leaveEvent(QEvent* AEvent) {
  // A drag holds the pointer until its release, which ends it.
  if (!FFantomeGlisse) {
    LibererFantome(FFantome);
    FHintAffiche = false;
    RetablirAides();
  }
  if (OnMouseLeave) OnMouseLeave(this);
  QAbstractScrollArea::leaveEvent(AEvent);
}

bool TKrTCustomAbstractList::focusNextPrevChild(bool ANext) {
  // With goTabs set, refusing the focus change makes Qt deliver Tab to keyPressEvent instead of
  // moving to another widget.
  if (FOptions & goTabs) return false;
  return QAbstractScrollArea::focusNextPrevChild(ANext);
}

}  // namespace qv
