// The selection list: its content, tick sets, columns, layout, ticks, search and actions.
#include "ui/widgets/QVListeSelec.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {
TLignesSelec Tableau(const TypeEnsembleInteger& E) { return E.GetTableau(); }
}  // namespace

// Reads the two sets from the list itself and ignores the ones passed in. An exclusion alone is
// enough: when rows are ticked by default and one has been unticked, S is empty but E holds that
// row, so validation is allowed.
bool TContenuSelec::PeutValider(TListeSelec& L, const TLignesSelec&, const TLignesSelec&) {
  TLignesSelec S, E;
  L.GetSelection(S, E);
  return !(S.empty() && E.empty());
}

// ---- creation and content ----

TListeSelec::TListeSelec(QWidget* AOwner, IContainerListeSelec* AConteneur)
    : TQVSkinFrame(AOwner), FConteneur(AConteneur) {
  PanelTri = new TKrTPanel(this);
  PanelTri->SetBevelOuter(TKrTPanel::bvNone);
  PanelTri->hide();
  imgBtnPopupTri = new TQVFlatBoutonImage(PanelTri);
  imgBtnPopupTri->setGeometry(1, 1, 15, 15);
  LabelPar = new QLabel(QStringLiteral("Cumul par : "), PanelTri);
  LabelPar->adjustSize();
  LabelPar->move(imgBtnPopupTri->width() + 4, 1);
  LabelTri = new QLabel(PanelTri);
  LabelTri->move(LabelPar->x() + LabelPar->width() + 3, 1);
  popupTri = new TQVPopupMenu(this);
  imgBtnPopupTri->OnClick = [this](QWidget*) { popupTri->popup(ListeChoix->mapToGlobal(QPoint(0, 0))); };
  ListeChoix = new TQVSkinListe(this);
  ListeChoix->SetScrollBars(ssVertical);
  ListeChoix->Liste()->SetDefaultRowHeight(18);
  ListeChoix->Liste()->ShowHint = true;
  // Two filters are needed because mouse events reach the viewport while key events reach the grid
  // itself; eventFilter tells them apart by the object it receives.
  ListeChoix->Liste()->viewport()->installEventFilter(this);
  ListeChoix->Liste()->installEventFilter(this);
  // The order is a contract with DessinerCellule, which picks by index: 0 and 1 for data rows in
  // state 2 and 1, then 2, 3 and 4 for the title box in state 2, 1 and 0.
  static const char16_t* const Noms[5] = {u"CocheGrise", u"COCHEVERTE", u"CocheGriseAvecCadre",
                                          u"COCHEVERTEAVECCADRE", u"CocheVideAvecCadre"};
  for (int K = 0; K < 5; ++K) FCoches[K] = ImageTransparente(ChargerGraphiqueRessource(Noms[K]));
  FLargeurs = {150};
  resize(LargeurMinimum, 100);
  // The grid's events.
  ListeChoix->SurParseur = [this](TQVSkinListe*, const QString& T) {
    const Integer R = Chercher(T);
    if (R < 0) return -1;
    // With a tick column the provider decides what to do with the row found, and -1 tells the grid
    // there is nothing to move to. Otherwise the grid expects a row counted from 1.
    if (Multi()) {
      if (FContenu) FContenu->LigneTrouvee(*this, R);
      return -1;
    }
    return int(R) + 1;
  };
  ListeChoix->SurSelection = [this](TQVSkinListe*) {
    // In tick mode FChoisies is driven by Basculer, so the grid's own selection must not overwrite
    // it.
    if (FOptions & olsModeCoches) return;
    // The selected rows from the grid, those not compatible with the current row dropped.
    TKrTStringList* G = ListeChoix->Liste();
    const Integer Courante = LigneGrilleVersDonnee(G->Courant().Y);
    FChoisies.Initialiser();
    for (int K = 1; K <= G->NombreLignesSelectionnees(); ++K) {
      // The grid numbers selected rows from 1, the sets from 0; Recalculer makes the opposite
      // conversion.
      const Integer R = Integer(G->LigneSelectionnee(K)) - 1;
      if (!FContenu || R == Courante || FContenu->Compatibles(*this, Courante, R)) FChoisies.Ajouter(R);
    }
    SignalerSelection();
  };
  ListeChoix->OnDblClick = [this](TQVSkinListe*) {
    if (FOptions & olsModeCoches) return;
    const Qt::KeyboardModifiers M = QApplication::keyboardModifiers();
    // Shift and Ctrl belong to extending a selection, so a double click with either held does not
    // validate.
    if (!(M & (Qt::ShiftModifier | Qt::ControlModifier)) && PeutValider()) Valider();
  };
  ListeChoix->SurRequeteSuppression = [this](TQVSkinListe*, TListCoord) {
    return FContenu && FContenu->AutoriserSuppression(*this, SelectionEffective());
  };
  ListeChoix->SurSuppression = [this](TQVSkinListe*) { ActionSupprimer(); };
  ListeChoix->SurAccederInfoFantome = [this](TQVSkinListe*, int C, int R) {
    QString T;
    if (FContenu) FContenu->InfoFantome(*this, Multi() ? C - 1 : C, C, LigneGrilleVersDonnee(R), T);
    return T;
  };
  // The provider's hints: on data rows with bit 11 or 15, on title rows with bit 15 alone.
  ListeChoix->SurAccederHint = [this](TQVSkinListe*, int APosition, int ALigne, QString&, int&) {
    QString T;
    // Both coordinates arrive counted from 1, and the tick column takes one more place: grid
    // position 3 is data column 1 with ticks and 2 without.
    if (FContenu && (FOptions & (olsBulles | olsBullesPartout)))
      FContenu->TexteBulle(*this, Multi() ? APosition - 2 : APosition - 1, ALigne - 1, T);
    return T;
  };
  // A hint the provider gives is shown even where the cell's text fits.
  ListeChoix->SurAutoriserHint = [this](TQVSkinListe*, int, const QString&) {
    return FContenu && (FOptions & (olsBulles | olsBullesPartout));
  };
  ListeChoix->OnKrTHint = [this](TQVSkinListe*, int ACol, int ARow) {
    QString T;
    if (FContenu && (FOptions & olsBullesPartout) && ARow < ListeChoix->FixedRows())
      FContenu->TexteBulle(*this, Multi() ? ACol - 1 : ACol, LigneGrilleVersDonnee(ARow), T);
    return T;
  };
  ListeChoix->OnBoutonCrayonClick = [this](QWidget*) { ActionModifier(); };
  ListeChoix->OnBoutonPoubelleClick = [this](QWidget*) { ActionSupprimer(); };
  connect(popupTri, &QMenu::triggered, this, [this](QAction* A) {
    // The label's text records the current sort, so choosing the same caption again does nothing.
    // The action's data is the caption index set by DefinirTris.
    if (!(FOptions & olsTris) || A->text() == LabelTri->text()) return;
    LabelTri->setText(A->text());
    LabelTri->adjustSize();
    if (FContenu) FContenu->ChoisirTri(*this, A->data().toInt());
  });
}

// Returns false when the provider's Remplir returns true, which stops the loading; the provider
// and options are already in place by then, but the row count and the sets are not touched.
bool TListeSelec::DefinirContenu(TContenuSelec* AContenu, TOptionsListeSelec AOptions) {
  FContenu = AContenu;
  // Tick mode replaces multiple selection: the two are not kept together.
  if (AOptions & olsCoches) AOptions = TOptionsListeSelec((AOptions & ~olsMultiSelec) | olsModeCoches);
  FOptions = AOptions;
  AContenu->Initialiser(*this);
  TLignesSelec S, E;
  Integer N = 0;
  if (AContenu->Remplir(*this, S, false, N, E)) return false;
  FNombre = N;
  FChoisies.Affecter(S);
  FExclues.Affecter(E);
  // Asked after the row count and both sets are stored, because a provider may work out its answer
  // from the list, as TContenuSelecXi does through SelectionEffective.
  FEtatGlobal = AContenu->EtatGlobal(*this);
  AppliquerOptions();
  return true;
}

void TListeSelec::AppliquerOptions() {
  TKrTOptions K = 0;
  if (FOptions & olsModeCoches)
    K |= SansSelection;
  else if (FOptions & olsMultiSelec)
    K |= AvecMultiSelec;
  if (FOptions & olsModification) K |= AvecModification;
  if (FOptions & olsSuppressionListe) K |= AvecSuppression;
  if (FOptions & olsCreation) K |= AvecCreation;
  ListeChoix->SetKrTOptions(K);
  ListeChoix->Liste()->LibelleCreationCourt = ListeChoix->Liste()->LibelleCreationLong = QStringLiteral("Nouveau");
  ListeChoix->SetAvecBoutonCrayon(FOptions & olsCrayon);
  ListeChoix->SetAvecBoutonPoubelle(FOptions & olsPoubelle);
  // Basculer writes the caption itself when there are ticks, so the automatic text is switched
  // off.
  if (Multi()) ListeChoix->LibelleSelection()->Automatique = false;
  Recalculer(0, false);
  if (!(FOptions & olsModeCoches)) ListeChoix->Liste()->RendreSelectionVisible();
}

// The result is the reverse of DefinirContenu's: true means nothing was reloaded. Remplir works on
// local copies, so a stopped refill leaves the row count and the sets as they were.
bool TListeSelec::Recharger(bool AConserver) {
  if (!FContenu) return true;
  TLignesSelec S = Tableau(FChoisies), E = Tableau(FExclues);
  Integer N = FNombre;
  if (FContenu->Remplir(*this, S, AConserver, N, E)) return true;
  FNombre = N;
  FChoisies.Affecter(S);
  FExclues.Affecter(E);
  FEtatGlobal = FContenu->EtatGlobal(*this);
  SignalerSelection();
  Recalculer(0, false);
  return false;
}

// Hands the provider back and leaves the list without one. From then on Valider and the actions
// return at once and Recharger returns true.
TContenuSelec* TListeSelec::ExtraireContenu() {
  TContenuSelec* C = FContenu;
  FContenu = nullptr;
  return C;
}

// Gives the explicit sets, not the rows ticked by default; SelectionEffective adds those.
void TListeSelec::GetSelection(TLignesSelec& ASelection, TLignesSelec& AExclues) const {
  ASelection = Tableau(FChoisies);
  AExclues = Tableau(FExclues);
}

// Replaces the sets without telling the container or the provider, and without refreshing the
// grid's selection or FEtatGlobal.
void TListeSelec::SetSelection(const TLignesSelec& ASelection, const TLignesSelec& AExclues) {
  FChoisies.Affecter(ASelection);
  FExclues.Affecter(AExclues);
}

// An explicit tick comes first, then an explicit exclusion, then the provider's default, which may
// be 2 (the grey tick). A row in neither set therefore follows the default.
Byte TListeSelec::EtatLigne(Integer ALigne) {
  if (FChoisies.Contient(ALigne)) return 1;
  if (FExclues.Contient(ALigne)) return 0;
  return FContenu ? FContenu->EtatParDefaut(*this, ALigne) : 0;
}

// With a tick column, adds to the chosen rows those whose default is 1 and that are in neither
// set; a default of 2 does not count. With rows 0 and 3 ticked by default, FChoisies {4} and
// FExclues {3}, the result is {0, 4}.
TLignesSelec TListeSelec::SelectionEffective() {
  TypeEnsembleInteger E = FChoisies;
  if (Multi() && FContenu)
    for (Integer R = 0; R < FNombre; ++R)
      if (!FChoisies.Contient(R) && !FExclues.Contient(R) && FContenu->EtatParDefaut(*this, R) == 1) E.Ajouter(R);
  return Tableau(E);
}

void TListeSelec::ImposerSelection(const TLignesSelec& ALignes) {
  if (!FContenu) {
    FChoisies.Affecter(ALignes);
    return;
  }
  TypeEnsembleInteger Voulues;
  Voulues.Affecter(ALignes);
  TypeEnsembleInteger Effective;
  Effective.Affecter(SelectionEffective());
  bool Change = false;
  // Toggles just the rows that differ, so that exclusions, compatibility and the provider's
  // notifications go through Basculer. Wanting {1, 2} when {2, 3} is in effect toggles 1 and 3.
  for (Integer R = 0; R < FNombre; ++R)
    if (Voulues.Contient(R) != Effective.Contient(R)) {
      Basculer(R);
      Change = true;
    }
  // Basculer refreshes the global state itself; without a toggle it has to be done here.
  if (!Change) FEtatGlobal = FContenu->EtatGlobal(*this);
}

bool TListeSelec::PeutValider() {
  if (FOptions & olsToujoursValider) return true;
  return FContenu && FContenu->PeutValider(*this, Tableau(FChoisies), Tableau(FExclues));
}

void TListeSelec::SignalerSelection() {
  if (FConteneur) FConteneur->SelectionChangee(this);
}

// ---- ticks ----

void TListeSelec::Retirer(Integer ALigne) {
  FChoisies.Retirer(ALigne);
  // Leaving FChoisies is not enough when the default is not 0: EtatLigne would fall back to that
  // default and the row would still show a tick. The exclusion overrides it.
  if (FContenu && FContenu->EtatParDefaut(*this, ALigne) != 0) FExclues.Ajouter(ALigne);
  ListeChoix->Liste()->InvaliderLigne(ALigne + ListeChoix->FixedRows());
}

// Called by Basculer once ALigne is ticked, to untick the rows that cannot stand beside it. Rows
// in state 2 count as ticked here, so they can be excluded too.
void TListeSelec::Incompatibles(Integer ALigne) {
  if (!FContenu) return;
  for (Integer R = 0; R < FNombre; ++R)
    if (R != ALigne && EtatLigne(R) != 0 && !FContenu->Compatibles(*this, R, ALigne)) Retirer(R);
}

// Toggles one row by moving it in or out of one set. With default 1 it goes from ticked to
// excluded, and back by lifting the exclusion. With default 2 it goes from grey to chosen, then
// back to grey. With default 0 it is simply chosen or not.
void TListeSelec::Basculer(Integer ALigne) {
  if (!FContenu) return;
  const Byte D = FContenu->EtatParDefaut(*this, ALigne);
  // The removal happens in the condition, which is true when the row was in the set; the branch
  // has nothing more to do.
  if (FChoisies.Retirer(ALigne)) {
  } else if (FExclues.Retirer(ALigne)) {
    Incompatibles(ALigne);
  } else if (D == 1) {
    FExclues.Ajouter(ALigne);
  } else {
    FChoisies.Ajouter(ALigne);
    Incompatibles(ALigne);
  }
  // The provider receives the new sets before it is asked for the global state, so that an answer
  // based on them is current.
  FContenu->SelectionModifiee(*this, Tableau(FChoisies), Tableau(FExclues));
  FEtatGlobal = FContenu->EtatGlobal(*this);
  SignalerSelection();
  // The whole viewport is redrawn, since other rows may have been unticked and the title box may
  // have changed.
  ListeChoix->Liste()->viewport()->update();
  FContenu->LigneBasculee(*this, ALigne);
  // Counts the explicit ticks; rows ticked by default are not in this number.
  if (Multi()) ListeChoix->LibelleSelection()->SetCaption(QString::number(FChoisies.Count()));
}

// Returns true when the event is consumed. Qt sends the first click of a double click as an
// ordinary press, so by the time ADouble is true the row has already been toggled once. FContenu
// must be set: eventFilter checks it before calling.
bool TListeSelec::SourisModeCoches(QMouseEvent* E, bool ADouble) {
  TKrTStringList* G = ListeChoix->Liste();
  const QPoint P = E->position().toPoint();
  const QPoint C = G->CelluleSousPoint(P.x(), P.y());
  if (C.x() < 0 || E->button() != Qt::LeftButton) return false;
  const Integer Ligne = LigneGrilleVersDonnee(C.y());
  const Integer Col = Multi() ? C.x() - 1 : C.x();
  if (!ADouble) {
    if (Ligne >= 0) {
      if (!FContenu->AutoriserClic(*this, Ligne, Col)) {
        // Clears the time so that a double click completing this refused click is not measured
        // from an earlier one.
        FPremierClic = {};
        return true;
      }
      FPremierClic = MaintenantStable();
      // Must be read before Basculer, which changes the sets.
      FVideAuPremierClic = FChoisies.Count() == 0 && FExclues.Count() == 0;
      Basculer(Ligne);
    } else if (Multi() && C.x() == 0) {
      TLignesSelec Lignes;
      // A click on the box above the data: the provider turns the current global state into the
      // rows to tick. The reload then keeps that selection.
      if (FContenu->SelectionGlobale(*this, FEtatGlobal, Lignes)) {
        ImposerSelection(Lignes);
        Recharger(true);
      }
    }
    return true;
  }
  if (Ligne < 0) return true;
  // The result says what the edit did: 0 no edit, 1 the list must be reloaded, 2 the row must be
  // redrawn.
  const Integer R = FContenu->ModifierCellule(*this, Ligne, G->RectangleCellule(C.x(), C.y()), Col);
  if (R == 1) Recharger(true);
  if (R == 2) G->InvaliderLigne(C.y());
  if (R != 0) {
    // The double click turned out to be an edit, so the toggle made by its first click is undone.
    Basculer(Ligne);
    return true;
  }
  const auto Delai = std::chrono::milliseconds(QApplication::doubleClickInterval());
  // A quick choice by double click: nothing was ticked or excluded before the first click, and
  // exactly one row is ticked now. If A was already ticked, double-clicking B does not validate.
  if (FVideAuPremierClic && FChoisies.Count() == 1 && FExclues.Count() == 0 &&
      MaintenantStable() - FPremierClic <= Delai && PeutValider())
    Valider();
  return true;
}

bool TListeSelec::ToucheGrille(QKeyEvent* AEvent) {
  if (AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
  // With olsSuppressionListe the key is left to the list, whose SurSuppression callback also leads
  // to ActionSupprimer; handling it here as well would bypass the SurRequeteSuppression check.
  if (AEvent->key() == Qt::Key_Delete && (FOptions & olsToucheSuppr) && !(FOptions & olsSuppressionListe)) {
    ActionSupprimer();
    return true;
  }
  if (AEvent->key() == Qt::Key_F2 && !ListeChoix->Liste()->EnEdition) {
    ActionModifier();
    return true;
  }
  return false;
}

bool TListeSelec::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == ListeChoix->Liste() && AEvent->type() == QEvent::KeyPress && FContenu &&
      ToucheGrille(static_cast<QKeyEvent*>(AEvent)))
    return true;
  // Mouse events are taken over in tick mode alone; otherwise the grid handles its own selection.
  if (AObjet == ListeChoix->Liste()->viewport() && (FOptions & olsModeCoches) && FContenu) {
    if (AEvent->type() == QEvent::MouseButtonPress) return SourisModeCoches(static_cast<QMouseEvent*>(AEvent), false);
    if (AEvent->type() == QEvent::MouseButtonDblClick)
      return SourisModeCoches(static_cast<QMouseEvent*>(AEvent), true);
  }
  return QWidget::eventFilter(AObjet, AEvent);
}

void TListeSelec::DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
  QPainter* P = ListeChoix->Liste()->Canvas();
  if (!P || !FContenu) return;
  const Integer Ligne = LigneGrilleVersDonnee(ARow);
  const bool Titre = ARow < ListeChoix->FixedRows();
  // With a tick column, this means the row has an explicit state, ticked or excluded, as opposed
  // to one that follows its default.
  const bool Choisie = Multi() ? (Ligne >= 0 && (FChoisies.Contient(Ligne) || FExclues.Contient(Ligne)))
                               : (AState & gdSelected);
  if (Multi() && ACol == 0) {
    // Column -1 stands for the tick column; a provider that returns true has drawn the cell
    // itself.
    if (FContenu->DessinerCellule(*this, -1, ARect, *P, Choisie, Ligne)) return;
    P->fillRect(ARect, P->brush());
    QImage I;
    if (Titre) {
      // The global box sits on the last title row, just above the creation row if there is one.
      // With 3 fixed rows it is row 1 with a creation row and row 2 without.
      if (ARow != ListeChoix->FixedRows() - 1 - ((FOptions & olsCreation) ? 1 : 0)) return;
      I = FCoches[FEtatGlobal == 0 ? 4 : FEtatGlobal == 2 ? 2 : 3];
    } else {
      const Byte E = EtatLigne(Ligne);
      if (E == 0) return;
      I = FCoches[E == 2 ? 0 : 1];
    }
    P->drawImage(ARect.x() + (ARect.width() - I.width()) / 2, ARect.y() + (ARect.height() - I.height()) / 2, I);
    return;
  }
  const Integer Col = Multi() ? ACol - 1 : ACol;
  int Format = Titre || (FOptions & olsCentre) ? DT_CENTER : DT_LEFT;
  QString Texte;
  QRect R = ARect;
  QColor Fond = P->brush().color();
  QFont Police = P->font();
  // The provider may change the rectangle, colour and font before the text is drawn, for instance
  // to spread a text over several columns. Title rows are passed as -1 here.
  FContenu->DonneesCellule(*this, Col, Texte, Format, R, Fond, Police, Choisie, Titre ? -1 : Ligne);
  // Saved and restored so that this cell's brush and font do not carry over to the next.
  P->save();
  P->setBrush(Fond);
  P->setFont(Police);
  EcrireTexteAvecMarges(*P, R, 2, 2, Texte, Format);
  P->restore();
  // Second call, after the text, so that the provider can draw over it; the return value matters
  // for the tick column alone.
  FContenu->DessinerCellule(*this, Col, ARect, *P, Choisie, Ligne);
}

// ---- columns and layout ----

void TListeSelec::DefinirLargeursColonnes(const std::vector<int>& ALargeurs) {
  // A negative width marks a fixed column, a positive one a column that stretches. 0 keeps the
  // previous width where there is one, and sizes under 10 are raised to 10 with their sign. After
  // {150}, the widths {0, 4, -3, 200} give {150, 10, -10, 200}.
  std::vector<int> N(ALargeurs.size());
  for (size_t K = 0; K < ALargeurs.size(); ++K) {
    const int W = ALargeurs[K];
    if (W == 0 && K < FLargeurs.size())
      N[K] = FLargeurs[K];
    else if (std::abs(W) < 10)
      N[K] = W < 0 ? -10 : W > 0 ? 10 : 0;
    else
      N[K] = W;
  }
  FLargeurs = N;
  // LargeurNaturelle reads FLargeurs, so the new widths must be stored first. The missing width
  // goes to the last stretching column.
  const int Manque = LargeurMinimum - LargeurNaturelle();
  if (Manque > 0)
    for (size_t K = FLargeurs.size(); K-- > 0;)
      if (FLargeurs[K] > 0) {
        FLargeurs[K] += Manque;
        break;
      }
}

int TListeSelec::LargeurNaturelle() const {
  const int LV = ListeChoix->Liste()->ListLineWidth();
  // The share taken by grid lines, scroll bar and tick column is computed the same way in Ajuster;
  // the two must change together.
  int F = int(FLargeurs.size()) * LV + TQVSkinListe::LargeurAscenseur;
  if (Multi()) F += LargeurCoche() + LV + 2;
  for (int W : FLargeurs) F += std::abs(W);
  return F;
}

// Shares the width between the stretching columns in proportion to their current widths, then
// rebuilds the grid's columns. AFixe means that ALargeur already excludes lines, scroll bar and
// tick column. Returns false, with nothing changed, if a stretching column would fall under 10.
bool TListeSelec::Ajuster(int ALargeur, bool AFixe, int ALargeurMin) {
  const int LV = ListeChoix->Liste()->ListLineWidth();
  int F = int(FLargeurs.size()) * LV + TQVSkinListe::LargeurAscenseur;
  if (Multi()) F += LargeurCoche() + LV + 2;
  if (!AFixe) ALargeur -= F;
  const int Plancher = std::max(LargeurMinimum, ALargeurMin) - F;
  if (ALargeur < Plancher) ALargeur = Plancher;
  int D = 0, E = 0;
  // D is the total of the fixed columns, E that of the stretching ones. With {-50, 100, 200} and
  // 410 to share, D is 50, E is 300 and G is 360, giving 120 and 240.
  for (int W : FLargeurs) (W < 0 ? D : E) += std::abs(W);
  const int G = std::max(ALargeur, D) - D;
  std::vector<int> N = FLargeurs;
  int Somme = 0, Derniere = -1;
  for (size_t K = 0; K < N.size(); ++K)
    if (N[K] > 0) {
      // E cannot be 0 here, since a positive column has contributed to it.
      N[K] = int(std::lround(double(N[K]) / double(E) * double(G)));
      if (N[K] < 10) return false;
      Somme += N[K];
      Derniere = int(K);
    }
  // Pixels lost in rounding go to the last stretching column: three equal columns sharing 100 get
  // 33, 33 and 34.
  if (Derniere >= 0 && G - Somme > 0) N[size_t(Derniere)] += G - Somme;
  FLargeurs = N;
  ListeChoix->ViderColonnes(false);
  if (Multi()) ListeChoix->AjouterColonne(QStringLiteral("Check"), LargeurCoche() + 2, {}, {}, {}, {}, {});
  for (size_t K = 0; K < N.size(); ++K)
    ListeChoix->AjouterColonne(QStringLiteral("TListeSelec_%1").arg(K + 1), std::abs(N[K]), {}, {}, {}, {}, {});
  for (int C = 0; C < ListeChoix->Liste()->NombreColonnes(); ++C) {
    // The columns have just been recreated, so their drawing callbacks must be set again. Colonne
    // counts from 1, and the cast relies on AjouterColonne creating TInfoColonneCallbacks.
    auto* Col = static_cast<TInfoColonneCallbacks*>(ListeChoix->Liste()->Colonne(C + 1));
    auto Dessin = [this](TKrTStringList*, int ACol, int ARow, QRect& ARect, TListKrTDrawState S) {
      DessinerCellule(ACol, ARow, ARect, S);
    };
    Col->ProcedureDrawCell = Col->ProcedureDrawCellTitre = Dessin;
  }
  // Runs after each rebuild, so column settings made by the provider belong in this call, or they
  // are lost at the next resize.
  if (FContenu) FContenu->ColonnesCreees(*this);
  return true;
}

void TListeSelec::Recalculer(int AHauteur, bool AGarderNombreLignes) {
  // Resizing below triggers resizeEvent, which would start another adjustment; the flag stops
  // that, and TFin lowers it on leaving by whatever path.
  if (FEnRecalcul) return;
  FEnRecalcul = true;
  struct TFin {
    bool& F;
    ~TFin() { F = false; }
  } Fin{FEnRecalcul};
  TKrTStringList* G = ListeChoix->Liste();
  PanelTri->setVisible(FOptions & olsTris);
  const int Titres = int(FHauteursTitres.size()), Creation = (FOptions & olsCreation) ? 1 : 0;
  const int Premiere = G->TopLeft().Y;
  G->SetRowCount(int(FNombre) + Titres + Creation);
  // The creation row is counted among the fixed rows, below the titles. The limit keeps at least
  // one row outside them.
  G->SetFixedRows(std::min(Titres + Creation, G->RowCount() - 1));
  // The scroll position was read before the row count changed; it is restored if it still falls on
  // a data row.
  if (Premiere >= G->FixedRows() && Premiere < G->RowCount()) G->SetPremiereLigne(Premiere);
  const int RH = G->DefaultRowHeight(), LW = G->ListLineWidth();
  int HauteurTitres = 0;
  for (int K = 0; K < Titres; ++K) {
    // The heights are factors of the default row height, rounded down: 1.3 with a height of 18
    // gives 23. A factor of 0 leaves the row's height alone.
    if (FHauteursTitres[size_t(K)] > 0) G->SetRowHeights(K, int(std::floor(RH * FHauteursTitres[size_t(K)])));
    HauteurTitres += G->RowHeights(K) + LW;
  }
  TListOptions O = G->Options();
  if (FOptions & olsSansLignesV)
    O &= ~TListOptions(goVertLine | goFixedVertLine);
  else
    O |= goVertLine | goFixedVertLine;
  G->SetOptions(O);
  G->ViderSelection();
  for (Integer R : FChoisies.GetTableau()) G->AjouterLigneSelection(Cardinal(R + 1));
  int L = LargeurNaturelle();
  // Room for between 2 and FLignesMax data rows. With 30 rows, a maximum of 10, height 18 and
  // lines of 1, that is 10 × 19 + 2 = 192 before titles, creation row and sort strip.
  int H = std::max(std::min(int(FNombre), FLignesMax), 2) * (RH + LW) + HauteurTitres + Creation * (RH + LW) +
          ((FOptions & olsTris) ? PanelTri->height() : 0) + 2 * LW;
  if (AHauteur > 0) H = AHauteur;
  // std::clamp requires its lower bound not to exceed the upper one, hence the inner maximum. A
  // height imposed by AHauteur is limited too.
  H = std::clamp(H, FHauteurMin, std::max(FHauteurMin, FHauteurMax));
  L = std::min(L, FLargeurMax);
  if (FConteneur)
    FConteneur->Redimensionner(this, L, H);
  else
    resize(L, H);
  // Uses the real width rather than L, because the container may have chosen another size.
  Ajuster(width(), false, 0);
  // Turns the height obtained into the new maximum of visible rows, so later recalculations keep
  // it.
  if (AGarderNombreLignes) FLignesMax = std::max((G->height() - HauteurTitres) / (RH + LW), 2);
}

void TListeSelec::resizeEvent(QResizeEvent*) {
  // isHidden, unlike isVisible, does not depend on the parent being on screen, so the layout is
  // right before the first display. The 17 pixels hold the 15-pixel button with a margin of 1 on
  // both sides.
  const int S = PanelTri->isHidden() ? 0 : 17;
  PanelTri->setGeometry(0, 0, width(), S);
  ListeChoix->setGeometry(0, S, width(), height() - S);
  // During Recalculer the adjustment is left to that method, which makes it once the final size is
  // known.
  if (!FEnRecalcul && FContenu) {
    FEnRecalcul = true;
    Ajuster(width(), false, 0);
    FEnRecalcul = false;
  }
}

void TListeSelec::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  TQVSkinFrame::SurInitialiseSkinData(ASkinData);
  for (const TImageNommee& E : ASkinData->ImagesSkin)
    if (E.Nom == u"ChoixFamille" && E.Image.Largeur > 0 && E.Image.Hauteur > 0) {
      imgBtnPopupTri->SetImage(VersQImage(E.Image));
      break;
    }
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  PanelTri->SetColor(J.CouleurLight);
  TProprietesMenu& M = popupTri->Proprietes;
  M.Color = J.CouleurLight;
  M.BarColor = J.CouleurMoyen1;
  M.SelectedColor = J.CouleurMoyen2;
  popupTri->update();
}

void TListeSelec::DefinirRecherche(bool AModeTri, int ALigneDebut, int AColonne) {
  FModeTri = AModeTri;
  FLigneDebut = ALigneDebut;
  FColonneRecherche = AColonne;
}

void TListeSelec::DefinirTris(const QStringList& ACaptions, int APosition) {
  popupTri->clear();
  for (int K = 0; K < ACaptions.size(); ++K) popupTri->addAction(ACaptions[K])->setData(K);
  // A position out of range leaves the label empty. This sets the caption without calling
  // ChoisirTri.
  LabelTri->setText(APosition >= 0 && APosition < ACaptions.size() ? ACaptions[APosition] : QString());
  LabelTri->adjustSize();
}

// ---- search and actions ----

Integer TListeSelec::Chercher(const QString& ATexte) {
  if ((FOptions & olsSansRecherche) || FNombre == 0 || ATexte.isEmpty() || !FContenu) return -1;
  // The provider may search by itself: -2 hands over to the scan below, and other values,
  // including -1 for not found, are final.
  const Integer R = FContenu->ChercherTexte(*this, ATexte);
  if (R != -2) return R;
  const QString Cherche = ATexte.toLower();
  Integer Premiere = -1;
  for (Integer L = FLigneDebut; L < FNombre; ++L) {
    if (!FContenu->EstCherchable(*this, L)) continue;
    if (Premiere < 0) Premiere = L;
    QString T;
    int Format = 0;
    QRect Rect;
    QColor Fond;
    QFont Police;
    FContenu->DonneesCellule(*this, FColonneRecherche, T, Format, Rect, Fond, Police, false, L);
    T = T.trimmed().toLower();
    // In sort mode, stops at the first text equal to or after the one typed, which supposes rows
    // sorted on this column. Among Anvers, Lille and Paris, "m" finds Paris; in prefix mode it
    // finds nothing.
    if (FModeTri ? QString::localeAwareCompare(T, Cherche) >= 0 : T.startsWith(Cherche)) return L;
  }
  // In sort mode, a text beyond the last row falls back to the first searchable one.
  return FModeTri ? Premiere : -1;
}

void TListeSelec::Valider() {
  if (!FContenu) return;
  // The code given to Terminer: 0 when the provider accepted, 2 when it refused and the list was
  // refilled, 1 when that refill was stopped. The destructor sends it on leaving, so Resultat must
  // be declared before Fin.
  Integer Resultat = 1;
  struct TFin {
    TListeSelec& L;
    Integer& R;
    ~TFin() {
      if (L.FConteneur) L.FConteneur->Terminer(&L, R);
    }
  } Fin{*this, Resultat};
  if (FContenu->Valider(*this, SelectionEffective(), Tableau(FExclues))) {
    Resultat = 0;
    return;
  }
  TLignesSelec S, E;
  Integer N = 0;
  if (FContenu->Remplir(*this, S, false, N, E)) return;
  FNombre = N;
  FChoisies.Affecter(S);
  FExclues.Affecter(E);
  Recalculer(0, false);
  Resultat = 2;
}

void TListeSelec::Nouveau() {
  if (FContenu && FContenu->Creer(*this, ListeChoix->Liste()->viewport()->rect())) Recharger(true);
}

void TListeSelec::ActionModifier() {
  if (!FContenu || ListeChoix->Liste()->EnEdition) return;
  const TLignesSelec E = SelectionEffective();
  // Editing needs exactly one row in effect, default ticks included.
  if (E.size() != 1) return;
  const Integer Ligne = E[0];
  struct TFin {
    TListeSelec& L;
    // Runs on leaving, after the reload if there is one, and uses FContenu without a test: the
    // provider must not be extracted during the edit.
    ~TFin() { L.FContenu->SignalerModification(L, -99); }
  } Fin{*this};
  FContenu->SignalerModification(*this, Ligne);
  bool Recharge = false;
  const int Row = int(Ligne) + ListeChoix->FixedRows();
  for (int C : FColonnesEditables) {
    const int GrilleCol = Multi() ? C + 1 : C;
    if (FContenu->ModifierCellule(*this, Ligne, ListeChoix->Liste()->RectangleCellule(GrilleCol, Row), C) == 1)
      Recharge = true;
    ListeChoix->Liste()->InvaliderLigne(Row);
  }
  // Reloading waits until the columns have been gone through, because it could move the row and
  // make Ligne and Row point elsewhere.
  if (Recharge) Recharger(true);
}

void TListeSelec::ActionSupprimer() {
  if (!FContenu) return;
  const TLignesSelec E = SelectionEffective();
  // The selected rows are gone, so the reload does not try to keep them.
  if (!E.empty() && FContenu->Supprimer(*this, E)) Recharger(false);
}

// ---- the provider over a table ----

TContenuSelecXi::TContenuSelecXi(TIndexXi* AVue, const std::vector<Cardinal>& APreselection) : FVue(AVue) {
  // FChoisis holds record numbers, not list rows; it can thus be set before the first fill and
  // survive a change of order.
  FChoisis.AjouterTableau(APreselection);
}

void TContenuSelecXi::DefinirTextes(const QStringList& ATextes, bool AEstDonnee, const std::vector<Integer>& AChoisis) {
  FTextes = ATextes;
  FTextesDonnees = AEstDonnee;
  FTextesChoisis.Affecter(AChoisis);
}

// Text rows come first, then the view's records, so row R is record FNumeros[R - NT]. The
// preselection serves the first fill; a later one either keeps the current selection or starts
// empty.
bool TContenuSelecXi::Remplir(TListeSelec& L, TLignesSelec& ASelection, bool AConserver, Integer& ANombre,
                              TLignesSelec& AExclues) {
  const Integer NT = Integer(FTextes.size());
  if (AConserver) {
    FChoisis.Initialiser();
    FTextesChoisis.Initialiser();
    // Rows become record numbers while FNumeros still describes the old order. With 2 texts and
    // records {7, 12, 9}, row 3 is record 12; if the view now gives {12, 9, 7}, it is selected
    // again as row 2.
    for (Integer R : L.SelectionEffective()) {
      if (R < NT)
        FTextesChoisis.Ajouter(R);
      else if (size_t(R - NT) < FNumeros.size())
        FChoisis.Ajouter(FNumeros[size_t(R - NT)]);
    }
  } else if (FCharge) {
    FChoisis.Initialiser();
    FTextesChoisis.Initialiser();
  }
  ASelection.clear();
  AExclues.clear();
  for (Integer K = 0; K < NT; ++K)
    if (FTextesChoisis.Contient(K)) ASelection.push_back(K);
  FNumeros.clear();
  for (Cardinal N : FVue->ListeNumeros()) {
    if (Filtre && !Filtre(FVue->Xi(), N)) continue;
    // The record is not yet in FNumeros, so its size gives the row the record is about to take.
    if (FChoisis.Contient(N)) ASelection.push_back(NT + Integer(FNumeros.size()));
    FNumeros.push_back(N);
  }
  ANombre = NT + Integer(FNumeros.size());
  FCharge = true;
  return false;
}

// Stores the choice back as text indexes and record numbers, with the same mapping as Remplir, and
// accepts it.
bool TContenuSelecXi::Valider(TListeSelec&, const TLignesSelec& ASelection, const TLignesSelec&) {
  const Integer NT = Integer(FTextes.size());
  FChoisis.Initialiser();
  FTextesChoisis.Initialiser();
  for (Integer R : ASelection) {
    if (R < NT)
      FTextesChoisis.Ajouter(R);
    else if (size_t(R - NT) < FNumeros.size())
      FChoisis.Ajouter(FNumeros[size_t(R - NT)]);
  }
  return true;
}

Byte TContenuSelecXi::EtatGlobal(TListeSelec& L) {
  const TLignesSelec S = L.SelectionEffective();
  if (S.empty()) return 0;
  const Integer NT = Integer(FTextes.size());
  // 0 is nothing, 1 everything, 2 a part. When the texts are not data, "everything" means the
  // records without a text: with 1 text and 3 records, {1, 2, 3} gives 1 but {0, 1, 2, 3} gives 2.
  if (FTextesDonnees) return Integer(S.size()) == L.NombreLignes() ? 1 : 2;
  const bool UnTexte = std::any_of(S.begin(), S.end(), [NT](Integer R) { return R < NT; });
  return !UnTexte && S.size() == FNumeros.size() ? 1 : 2;
}

bool TContenuSelecXi::SelectionGlobale(TListeSelec& L, Byte AEtat, TLignesSelec& ALignes) {
  ALignes.clear();
  // Everything is ticked, so the empty list returned unticks it. From the other states the rows
  // are filled in, without the texts when they are not data.
  if (AEtat == 1) return true;
  const Integer NT = Integer(FTextes.size());
  for (Integer R = FTextesDonnees ? 0 : NT; R < L.NombreLignes(); ++R) ALignes.push_back(R);
  return true;
}

void TContenuSelecXi::DonneesCellule(TListeSelec& L, Integer ACol, QString& ATexte, int&, QRect& ARect, QColor&,
                                     QFont&, bool, Integer ALigne) {
  const Integer NT = Integer(FTextes.size());
  if (ALigne >= 0 && ALigne < NT) {
    if (ACol > 0) return;
    ATexte = FTextes[int(ALigne)];
    // Over the whole row.
    TKrTStringList* G = L.ListeChoix->Liste();
    const int Row = int(ALigne) + G->FixedRows();
    const QRect Ligne = G->RectangleZone(L.Multi() ? 1 : 0, Row, G->ColCount() - 1, Row);
    // An empty zone, as for a row out of view, leaves the cell's own rectangle in place.
    if (!Ligne.isEmpty()) ARect = Ligne;
    return;
  }
  // Title rows ask TexteArticle for number 0, which is how they get their column's text; a data
  // row without a record is dropped by the next test.
  const Cardinal N = ALigne < 0 ? 0 : size_t(ALigne - NT) < FNumeros.size() ? FNumeros[size_t(ALigne - NT)] : 0;
  if (ALigne >= 0 && N == 0) return;
  TexteArticle(FVue->Xi(), N, ATexte, ACol);
}

void TContenuSelecXi::TexteBulle(TListeSelec&, Integer ACol, Integer ALigne, QString& ATexte) {
  const Integer NT = Integer(FTextes.size());
  if (ALigne >= 0 && ALigne < NT) {
    if (ACol == 0) ATexte = FTextes[int(ALigne)];
    return;
  }
  // As for the cells, title rows pass number 0.
  const Cardinal N = ALigne < 0 ? 0 : size_t(ALigne - NT) < FNumeros.size() ? FNumeros[size_t(ALigne - NT)] : 0;
  TexteBulleArticle(FVue->Xi(), N, ATexte, ACol);
}

}  // namespace qv
