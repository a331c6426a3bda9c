// The skinned list's companions: the two bar panels (their layout, the bars' pixel ranges and
// positions against the grid's first column and row, the scroll requests sent to the grid), the
// buttons and levels of the vertical panel, and the sort cursors with their notifications and
// the sort menu.
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVSkinListe.h"

namespace qv {

namespace {
QFont PoliceArial(int ATaille) {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(ATaille);
  F.setBold(true);
  return F;
}
}  // namespace

// ---- the bar panels ----

TQVAscenseurListe::TQVAscenseurListe(TQVSkinListe* AListe, bool AHorizontal)
    : QWidget(AListe), FListe(AListe), FBarre(new TQVbsSkinScrollBar(this)), FHorizontal(AHorizontal) {
  // The range starts at 1, not 0, because a position is the number of the first scrolled pixel
  // shown; an unscrolled grid is at 1.
  FBarre->setOrientation(AHorizontal ? Qt::Horizontal : Qt::Vertical);
  FBarre->setFocusPolicy(Qt::NoFocus);
  FBarre->setRange(1, 1);
  // Qt emits actionTriggered before it commits the new slider position. The grid is asked to
  // scroll first, then MettreAJourPosition puts the bar where the grid really is, so with several
  // columns or rows a step follows whole cells and not Qt's single pixel.
  connect(FBarre, &QScrollBar::actionTriggered, this, [this](int AAction) {
    int Code = -1;
    switch (AAction) {
      case QAbstractSlider::SliderSingleStepSub: Code = SB_LINEUP; break;
      case QAbstractSlider::SliderSingleStepAdd: Code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: Code = SB_PAGEUP; break;
      case QAbstractSlider::SliderPageStepAdd: Code = SB_PAGEDOWN; break;
      // Other actions, such as moves of the thumb, reach the grid through valueChanged and Suivre
      // instead.
      default: return;
    }
    // MettreAJourPosition does nothing while Suivi is set, so it has to be cleared before the bar
    // can be realigned.
    Suivi = false;
    Defiler(Code);
    MettreAJourPosition();
  });
  // Suivi is true while the thumb is held: Suivre then drives the grid from the bar, and
  // MettreAJourPosition leaves the thumb under the mouse. On release the grid leads again and the
  // bar snaps to the start of the first cell shown.
  connect(FBarre, &QScrollBar::sliderPressed, this, [this] { Suivi = true; });
  connect(FBarre, &QScrollBar::sliderReleased, this, [this] {
    Suivi = false;
    MettreAJourPosition();
  });
  connect(FBarre, &QScrollBar::valueChanged, this, [this] { Suivre(); });
}

void TQVAscenseurListe::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.fillRect(rect(), VersQColorSysteme(Couleur));
}

int TQVAscenseurListe::Position() const { return FBarre->value(); }

// Moves the bar silently. Without the blocker, a value set to mirror the grid would come back
// through valueChanged.
void TQVAscenseurListe::SetPosition(int APosition) {
  const QSignalBlocker Bloque(FBarre);
  FBarre->setValue(APosition);
}

// Sends one scroll request to the grid, carrying the bar's current position. Nothing is sent while
// a cell is being edited or when the whole content fits in the page; that second test also keeps
// the divisor below from being zero.
void TQVAscenseurListe::Defiler(int ACode) {
  TKrTStringList* L = FListe->Liste();
  if (!L || L->EnEdition) return;
  if (FPage >= FMaximum) return;
  const int Pos = Position();
  if (ACode != SB_LINEUP && Pos + FPage - 1 >= FMaximum) return;
  // The pixel position is brought to the scale 0 to 32767. With a maximum of 1000 and a page of
  // 300, position 350 gives 16383.5, rounded to 16384; the last position, 701, would give 32814,
  // hence the cap.
  int Echelle = int(std::lround(double(Pos) * 32767.0 / double(FMaximum - FPage)));
  Echelle = std::min(Echelle, 32767);
  // A horizontal grid with a single column is scrolled by pixels, so it gets the raw position and
  // not the scaled one.
  L->MessageDefilement(FHorizontal, ACode, FHorizontal && L->ColCount() == 1 ? Pos : Echelle);
}

// Recomputes FMaximum and FPage, in pixels, from the sizes of the cells that scroll. It has to run
// again when those sizes, the counts or the grid's own size change, since Defiler and Suivre work
// from the stored values.
void TQVAscenseurListe::MettreAJourPlage() {
  TKrTStringList* L = FListe->Liste();
  if (!L) return;
  const TListCoord M = L->TopLeftMaximum();
  // The first column and row are pulled back when they lie beyond the last allowed ones, for
  // instance after columns were removed, before anything is measured.
  if (L->TopLeft().X > M.X) L->SetPremiereColonne(M.X);
  if (L->TopLeft().Y > M.Y) L->SetPremiereLigne(M.Y);
  const TypeInfosDessinListe I = L->CalculerInfosDessin();
  int Total = 0, Fixes = 0, Vue = 0;
  if (FHorizontal) {
    const int LV = I.LargeurLigneVerticale;
    // A separator is counted between two scrolling cells but not after the last one, whereas each
    // fixed cell brings its own. Ten rows of 20 with a line of 1 make 209 pixels, not 210.
    for (int C = L->FixedCols(); C < L->ColCount(); ++C) Total += L->ColWidths(C) + (C < L->ColCount() - 1 ? LV : 0);
    for (int C = 0; C < L->FixedCols(); ++C) Fixes += L->ColWidths(C) + LV;
    Vue = L->width() - Fixes;
  } else {
    const int LH = I.LargeurLigneHorizontale;
    for (int R = L->FixedRows(); R < L->RowCount(); ++R) Total += L->RowHeights(R) + (R < L->RowCount() - 1 ? LH : 0);
    for (int R = 0; R < L->FixedRows(); ++R) Fixes += L->RowHeights(R) + LH;
    Vue = L->height() - Fixes;
  }
  Total = std::max(1, Total);
  // Fixed cells wider than the grid would give a negative view; it becomes 0 and the page then 1.
  Vue = std::max(0, Vue);
  FMaximum = Total;
  FPage = std::max(1, std::min(Vue, Total));
  {
    const QSignalBlocker Bloque(FBarre);
    // Qt's bar runs over the first pixel shown: 1 to maximum - page + 1.
    FBarre->setRange(1, std::max(1, FMaximum - FPage + 1));
    FBarre->setPageStep(FPage);
    FBarre->setSingleStep(1);
  }
  // The same as maximum greater than page: the bar is disabled when there is nothing to scroll.
  FBarre->setEnabled(FMaximum - 1 >= FPage);
}

// Grid to bar: adds up the scrolling cells that precede the first one shown. With rows of 20 and a
// line of 1, two rows scrolled away give 1 + 21 + 21 = 43.
void TQVAscenseurListe::MettreAJourPosition() {
  TKrTStringList* L = FListe->Liste();
  if (!L || Suivi) return;
  const TypeInfosDessinListe I = L->CalculerInfosDessin();
  int P = 1;
  if (FHorizontal) {
    // A single column has no cell boundary to align on, so the bar keeps the pixel position it
    // has.
    if (L->ColCount() == 1) return;
    for (int C = L->FixedCols(); C < L->TopLeft().X; ++C) P += L->ColWidths(C) + I.LargeurLigneVerticale;
  } else {
    for (int R = L->FixedRows(); R < L->TopLeft().Y; ++R) P += L->RowHeights(R) + I.LargeurLigneHorizontale;
  }
  SetPosition(P);
}

// Bar to grid, during a drag: finds the cell that contains the bar's pixel and makes it the first
// one shown. It is the inverse of the sum in MettreAJourPosition.
void TQVAscenseurListe::Suivre() {
  TKrTStringList* L = FListe->Liste();
  if (!L || !Suivi) return;
  const int Pos = Position();
  if (FHorizontal && L->ColCount() == 1) {
    // With Suivi off, a change of the bar's value caused by this message does not enter Suivre
    // again.
    Suivi = false;
    L->MessageDefilement(true, SB_THUMBTRACK, Pos);
    Suivi = true;
    return;
  }
  const TypeInfosDessinListe I = L->CalculerInfosDessin();
  const int Debut = FHorizontal ? L->FixedCols() : L->FixedRows();
  const int Fin = FHorizontal ? L->ColCount() : L->RowCount();
  const int Ligne = FHorizontal ? I.LargeurLigneVerticale : I.LargeurLigneHorizontale;
  // Somme is the position at which the next cell starts. With rows of 20 and a line of 1, position
  // 21 is still in the first row (22 > 21), while 22 is in the second (43 > 22).
  int Somme = 1, K = Fin;
  for (int C = Debut; C < Fin; ++C) {
    Somme += (FHorizontal ? L->ColWidths(C) : L->RowHeights(C)) + Ligne;
    if (Somme > Pos) {
      K = C;
      break;
    }
  }
  // The end of the range may fall inside a cell, and starting on that cell would cut off the last
  // one. With ten rows of 20, a line of 1 and a page of 100, the end is 110, inside the sixth row,
  // which starts at 106; the grid then starts on the seventh.
  if (K < Fin && Pos == FMaximum - FPage + 1) ++K;
  if (FHorizontal)
    L->SetPremiereColonne(K);
  else
    L->SetPremiereLigne(K);
}

TQVAscenseurHListe::TQVAscenseurHListe(TQVSkinListe* AListe)
    : TQVAscenseurListe(AListe, true), Extraction(new QLabel(this)), SelectionLabel(new QLabel(this)) {
  Extraction->setAlignment(Qt::AlignCenter);
  Extraction->resize(50, Extraction->height());
  SelectionLabel->setAlignment(Qt::AlignCenter);
  SelectionLabel->resize(20, SelectionLabel->height());
}

// isHidden tells the widget's own state, so the answer does not depend on whether this panel is
// itself on screen.
bool TQVAscenseurHListe::AQuelqueChose() const {
  return !FBarre->isHidden() || !Extraction->isHidden() || !SelectionLabel->isHidden();
}

// Lays the shown parts out from left to right, one pixel apart: a selection label 20 wide puts the
// next part at 22, and an extraction label 50 wide after it moves that to 73. The bar comes last
// because it takes the width that remains.
void TQVAscenseurHListe::Disposer() {
  const int A = height() - 2;
  int X = 1;
  if (!SelectionLabel->isHidden()) {
    SelectionLabel->setGeometry(1, 1, SelectionLabel->width(), A);
    X = SelectionLabel->width() + 2;
  }
  if (!Extraction->isHidden()) {
    Extraction->setGeometry(X, 1, Extraction->width(), A);
    X += Extraction->width() + 1;
  }
  // The buttons are squares whose side is the panel's height less a pixel at each edge.
  for (TQVFlatBoutonImage* B : Boutons) {
    B->setGeometry(X, 1, A, A);
    X += B->width() + 1;
  }
  if (!FBarre->isHidden()) FBarre->setGeometry(X - 1, 0, width() - X, height() - 1);
}

TQVAscenseurVListe::TQVAscenseurVListe(TQVSkinListe* AListe) : TQVAscenseurListe(AListe, false) {}

bool TQVAscenseurVListe::AQuelqueChose() const {
  for (const auto& B : {Cle, Crayon, Poubelle, Deploiement, Stat})
    if (B && !B->isHidden()) return true;
  return !FBarre->isHidden() || FListe->NombreNiveaux() > 0;
}

// The same principle from top to bottom, with gaps of 4 pixels between buttons and 1 between
// levels. In a panel 17 wide the sides are 15, so a shown Cle occupies 1 to 15 and the next button
// starts at 20.
void TQVAscenseurVListe::Disposer() {
  const int A = width() - 2;
  int Y = 1;
  if (Cle && !Cle->isHidden()) {
    Cle->setGeometry(1, 1, A, A);
    Y = Cle->height() + 5;
  }
  for (const auto& B : {Crayon, Poubelle, Deploiement, Stat})
    if (B && !B->isHidden()) {
      B->setGeometry(1, Y, A, A);
      Y += B->height() + 4;
    }
  bool UnNiveau = false;
  // Slots are walked downwards, so the button of level 0 (slot 5) is on top and the numbers grow
  // towards the bottom: with three levels, slots 2, 1 and 0 carry 1, 2 and 3.
  for (int K = 5; K >= 0; --K)
    if (Niveaux[K] && !Niveaux[K]->isHidden()) {
      Niveaux[K]->setGeometry(1, Y, A, A);
      Y += Niveaux[K]->height() + 1;
      UnNiveau = true;
    }
  // With the pixel already added after the last level, this makes the usual gap of 4 before the
  // free buttons.
  if (UnNiveau) Y += 3;
  for (TQVFlatBoutonImage* B : Boutons) {
    B->setGeometry(1, Y, A, A);
    Y += B->height() + 1;
  }
  if (!FBarre->isHidden()) FBarre->setGeometry(0, Y - 1, width() - 1, height() - Y);
}

// ---- buttons and levels ----

void TQVSkinListe::Bouton(QPointer<TQVFlatBoutonImage>& ABouton, bool AAvec, const char16_t* AImage, int AGenre,
                          TNotifyEventQt& AEvenement) {
  if (!AAvec) {
    delete ABouton.data();
  } else if (!ABouton) {
    auto* B = new TQVFlatBoutonImage(FAscV);
    B->SetImage(ChargerGraphiqueRessource(AImage));
    B->ShowHint = true;
    // The handler's address is kept, not a copy, so a handler assigned after the button was
    // created is still the one called. AEvenement must therefore live as long as the button.
    TNotifyEventQt* Evenement = &AEvenement;
    if (AGenre == 1) B->GroupIndex = 1;
    if (AGenre == 2 || AGenre == 3) {
      B->GroupIndex = AGenre;
      B->SetAllowAllUp(true);
    }
    if (AGenre == 3) B->SetCaption(u"%");
    // Kind 1 drops the click when TerminerSaisieEnCours returns true, and otherwise pops the
    // button up once the handler is done. Kind 2 makes the same call but ignores its result.
    B->OnClick = [this, Evenement, AGenre, B](QWidget*) {
      if (AGenre == 1 && TerminerSaisieEnCours(false)) return;
      if (AGenre == 2) TerminerSaisieEnCours(false);
      if (*Evenement) (*Evenement)(this);
      if (AGenre == 1) B->SetEnfonce(false);
    };
    B->show();
    ABouton = B;
  }
  MettreAJourVisibiliteAscenseurs();
}

// Fills slots 0 to FNombreNiveaux - 1, which must have been emptied before, as SetNombreNiveaux
// does. Slot K stands for level FNombreNiveaux - K, so with four levels slot 0 is captioned 4 and
// slot 3 is captioned 1.
void TQVSkinListe::CreerNiveaux() {
  static const char16_t* const Images[6] = {u"CumulLight", u"CumulClair", u"CumulMoyen",
                                            u"CumulFonce", u"CumulSombre", u"CumulSans"};
  for (int K = 0; K < FNombreNiveaux; ++K) {
    auto* B = new TQVFlatBoutonImage(FAscV);
    B->SetImage(ChargerGraphiqueRessource(Images[K]));
    B->SetCaption(DepuisQString(QString::number(FNombreNiveaux - K)));
    B->setFont(PoliceArial(8));
    B->resize(15, 15);
    B->OnClick = [this, K](QWidget*) {
      SetNiveauCourant(FNombreNiveaux - K);
      if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
    };
    B->show();
    FAscV->Niveaux[K] = B;
  }
}

// Values outside 0 to 5 are ignored. The numbered buttons are rebuilt because their captions and
// colours depend on the count; the button of level 0 survives unless no level remains. The current
// level restarts at 1, or 0 without levels, and no click event is raised.
void TQVSkinListe::SetNombreNiveaux(int A) {
  if (A < 0 || A > 5 || A == FNombreNiveaux) return;
  for (int K = 0; K < 5; ++K) delete FAscV->Niveaux[K].data();
  FNombreNiveaux = A;
  if (A == 0) {
    delete FAscV->Niveaux[5].data();
  } else {
    CreerNiveaux();
  }
  MettreAJourVisibiliteAscenseurs();
  FNiveauCourant = A >= 1 ? 1 : 0;
}

// Level 0 has a button only beside numbered levels, so the request is ignored when there are none.
void TQVSkinListe::SetAvecBoutonSansCumul(bool A) {
  if (FNombreNiveaux == 0) return;
  if (!A) {
    delete FAscV->Niveaux[5].data();
  } else if (!FAscV->Niveaux[5]) {
    auto* B = new TQVFlatBoutonImage(FAscV);
    B->SetImage(ChargerGraphiqueRessource(u"CumulSans"));
    B->resize(15, 15);
    B->OnClick = [this](QWidget*) {
      SetNiveauCourant(0);
      if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
    };
    B->show();
    FAscV->Niveaux[5] = B;
  }
  MettreAJourVisibiliteAscenseurs();
}

// Level 0 is accepted only while AvecBoutonSansCumul is true. The event is raised by the buttons
// and not here, so a change made by code stays silent, while a click on the level already current
// is still reported.
void TQVSkinListe::SetNiveauCourant(int A) {
  if (A < 0 || A > FNombreNiveaux || A == FNiveauCourant) return;
  if (A == 0 && !AvecBoutonSansCumul()) return;
  FNiveauCourant = A;
}

// ---- sorts ----

void TQVSkinListe::SetNombreTris(int A) {
  A = std::clamp(A, 0, 2);
  if (A != FNombreTris) {
    FNombreTris = A;
    for (int N = 1; N <= 2; ++N) {
      if (N > A) {
        if (FCurseurs[N - 1]) FCurseurs[N - 1]->hide();
      } else {
        if (!FCurseurs[N - 1]) FCurseurs[N - 1] = new TCurseurTri(this, N, FPanelTri);
        FCurseurs[N - 1]->show();
      }
    }
    FPanelTri->setVisible(A > 0);
    Disposer();
  }
  ReconstruireMenuTri();
}

QString TQVSkinListe::LibelleTri(int N) const {
  const TCurseurTri* C = CurseurTri(N);
  return C ? C->Libelle()->text() : QString();
}

QString TQVSkinListe::NomColonneTri(int N) const {
  const TCurseurTri* C = CurseurTri(N);
  return C ? FListe->NomColonne(C->ColonneTri) : QString();
}

// A cursor may be placed before its sort is active: it is created hidden and keeps its column
// until SetNombreTris shows it.
void TQVSkinListe::PlacerCurseurTri(int N, const QString& ANom) {
  if (N < 1 || N > 2) return;
  if (!FCurseurs[N - 1]) {
    FCurseurs[N - 1] = new TCurseurTri(this, N, FPanelTri);
    FCurseurs[N - 1]->setVisible(N <= FNombreTris);
  }
  FCurseurs[N - 1]->PlacerSurNom(ANom);
}

// The menu is first created when there are two sorts; from then on it is refilled, even if the
// count falls.
void TQVSkinListe::ReconstruireMenuTri() {
  if (FNombreTris < 2 && !FMenuTri) return;
  if (!FMenuTri) {
    FMenuTri = new TQVSkinPopupMenu(this);
    FMenuTri->Proprietes.Degrade = false;
    FMenuTri->Proprietes.BarWidth = 10;
    TQVbsSkinData* S = SkinData();
    const TJeuxCouleurs J = S && !S->GetSkinJeuxCouleurs().EstVide() ? S->GetSkinJeuxCouleurs() : JeuCouleursOlive();
    FMenuTri->Proprietes.BarColor = FMenuTri->Proprietes.Color = FMenuTri->Proprietes.SelectedBorderColor = J.CouleurMoyen1;
    FMenuTri->Proprietes.SelectedColor = J.CouleurFoncee;
  }
  FMenuTri->clear();
  for (int N = 1; N <= FNombreTris; ++N) {
    const QString T = LibelleTri(N);
    QAction* A = FMenuTri->addAction(T.isEmpty() ? QStringLiteral("Trier") : T);
    A->setData(N);
    connect(A, &QAction::triggered, this, [this, N] {
      // The flag makes the choice count as the user's, so picking the column the cursor is already
      // on still leads to a notification. NotifierTri clears it too, but not on its early returns,
      // hence the reset after the call.
      TriUtilisateur = true;
      if (FCurseurs[N - 1]) FCurseurs[N - 1]->PlacerSurColonne(FListe->NumeroColonne(NomColonneClic), true);
      TriUtilisateur = false;
    });
  }
}

// Takes out the grid's horizontal scrolling: X moves by the distance between the first scrolling
// column and the first one shown. If those are at 100 and 250, 300 becomes 150. Positions over the
// fixed columns do not scroll and stay as they are.
int TQVSkinListe::XGrilleVersPanel(int X) const {
  const TypeInfosDessinListe I = FListe->CalculerInfosDessin();
  if (X < I.LimiteFixeGauche) return X;
  return X + FListe->XColonne(FListe->NomColonneAffichee(FListe->FixedCols() + 1)) -
         FListe->XColonne(FListe->NomColonneAffichee(FListe->TopLeft().X + 1));
}

// Inverse of XGrilleVersPanel for points beyond the fixed columns: with the same 100 and 250, 150
// gives 300 again.
int TQVSkinListe::XPanelVersGrille(int X) const {
  const TypeInfosDessinListe I = FListe->CalculerInfosDessin();
  if (X < I.LimiteFixeGauche) return X;
  return X - FListe->XColonne(FListe->NomColonneAffichee(FListe->FixedCols() + 1)) +
         FListe->XColonne(FListe->NomColonneAffichee(FListe->TopLeft().X + 1));
}

// Decides what a cursor's placement triggers: an inversion when the user puts it back on its own
// column, a sort otherwise. AForce makes an unchanged column count as a new sort. A sort waits
// until all the active cursors have a column.
void TQVSkinListe::NotifierTri(TCurseurTri* ACurseur, bool AForce, int ANouvelle, int AAncienne) {
  if (FNombreTris == 0 || (ACurseur->Numero() == 2 && FNombreTris == 1)) return;
  const bool Meme = !AForce && ANouvelle == AAncienne;
  bool Places = FCurseurs[0] && FCurseurs[0]->ColonneTri != 0;
  if (FNombreTris == 2) Places = Places && FCurseurs[1] && FCurseurs[1]->ColonneTri != 0;
  if (FNombreTris == 2 && !Meme) {
    TCurseurTri* Autre = FCurseurs[ACurseur->Numero() == 1 ? 1 : 0];
    if (Autre && ANouvelle == Autre->ColonneTri) {
      // The other cursor takes the former column of this one.
      Autre->ColonneExclue = ANouvelle;
      Autre->PlacerSurColonne(AAncienne, TriUtilisateur);
      Autre->ColonneExclue = 0;
      // The nested placement has its own notification, with both bits in TrisChanges, so this call
      // must not sort a second time. Example: cursors on 2 and 5, the first moved to 5; the second
      // goes to 2 and the single sort reports 3.
      Places = false;
    }
  }
  if (!Places && !Meme) return;
  if (Meme && TriUtilisateur) {
    if (SurInverserTri) SurInverserTri(this, TrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(this, TrisChanges);
  }
  TriUtilisateur = false;
  update();
  FListe->RendreSelectionVisible();
}

// ---- the sort cursors ----

TCurseurTri::TCurseurTri(TQVSkinListe* AListe, int ANumero, QWidget* AParent)
    : QWidget(AParent), FListe(AListe), FImage(new QLabel(this)), FLabel(new QLabel(this)), FNumero(ANumero) {
  QImage I = ChargerGraphiqueRessource(u"TriCurseur");
  // The image is drawn in the olive palette, which is the source palette for its conversion to the
  // skin's colours.
  if (TQVbsSkinData* S = AListe->SkinData(); S && !S->GetSkinJeuxCouleurs().EstVide()) {
    TBitmap32 B = DepuisQImage(I);
    S->ChangerCouleurs(B, JeuCouleursOlive(), false, nullptr);
    I = VersQImage(B);
  }
  I = ImageTransparente(I);
  FImage->setPixmap(QPixmap::fromImage(I));
  FLargeurImage = I.width();
  FHauteurImage = I.height();
  FImage->resize(I.size());
  FLabel->hide();
  // The two labels cover the cursor and receive the mouse, so the cursor listens through a filter;
  // positions are then relative to the label hit.
  FImage->installEventFilter(this);
  FLabel->installEventFilter(this);
  resize(FLargeurImage + 3, std::max(1, AParent->height() - 2));
  move(x(), 1);
}

void TCurseurTri::resizeEvent(QResizeEvent*) {
  FImage->move(0, (height() - FHauteurImage) / 2);
  FLabel->move(FLargeurImage + 3, (height() - FLabel->height()) / 2);
}

// Centres the image over its column: a column at 100, 80 wide, with an image of 10 puts the cursor
// at 135. It does nothing before a column is assigned.
void TCurseurTri::Placer() {
  TKrTStringList* L = FListe->Liste();
  if (ColonneTri == 0) return;
  const QString Nom = L->NomColonne(ColonneTri);
  const int X = FListe->XGrilleVersPanel(L->XColonne(Nom));
  const int Gauche = X + (L->LargeurColonne(ColonneTri) - FLargeurImage) / 2;
  const int Largeur = FLargeurImage + 3 + (FLabel->isHidden() ? 0 : FLabel->width());
  const int Hauteur = std::max(1, parentWidget()->height() - 2);
  if (geometry() != QRect(Gauche, 1, Largeur, Hauteur)) setGeometry(Gauche, 1, Largeur, Hauteur);
}

// Earlier change bits are dropped only if the cursor already had a column. On the first placement
// of two cursors the bits add up, and the sort raised by the second one reports both.
void TCurseurTri::PlacerSurNom(const QString& ANom) {
  if (ColonneTri != 0) FListe->TrisChanges = 0;
  PlacerSurColonne(FListe->Liste()->NumeroColonne(ANom), false);
}

// Column numbers start at 1 and others are ignored. Whether the user is acting is read from
// TriUtilisateur in the list, not from the second argument.
void TCurseurTri::PlacerSurColonne(int ANumero, bool) {
  TKrTStringList* L = FListe->Liste();
  if (ANumero < 1 || ANumero > L->NombreColonnes()) return;
  if (ANumero == ColonneExclue || !L->ColonneAffichee(ANumero)) {
    // The nearest shown column before it in the reference order, else after it.
    const int Position = L->PositionReferenceNumero(ANumero);
    int Trouvee = 0;
    for (int P = Position; P >= 1 && !Trouvee; --P) {
      const int N = L->NumeroColonneReference(P);
      if (N != ColonneExclue && L->ColonneAffichee(N)) Trouvee = N;
    }
    for (int P = Position; P <= L->ColCount() && !Trouvee; ++P) {
      const int N = L->NumeroColonneReference(P);
      if (N != ColonneExclue && L->ColonneAffichee(N)) Trouvee = N;
    }
    // With no other column available the cursor keeps its own, and one without a column stays
    // unplaced.
    ANumero = Trouvee ? Trouvee : ColonneTri;
    if (ANumero == 0) return;
  }
  const int Ancienne = ColonneTri;
  ColonneTri = ANumero;
  Placer();
  // Code that places the cursor where it already was only refreshes its geometry; the same move by
  // the user goes on, to invert the sort.
  if (!FListe->TriUtilisateur && ANumero == Ancienne) return;
  FListe->TrisChanges |= TypeTrisChanges(1u << (FNumero - 1));
  FListe->NotifierTri(this, false, ANumero, Ancienne);
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet != FImage && AObjet != FLabel) return QWidget::eventFilter(AObjet, AEvent);
  const auto T = AEvent->type();
  // A double click sorts again on the same column: the forced call goes to SurTrierColonnes and
  // not to the inversion.
  if (T == QEvent::MouseButtonDblClick && AObjet == FImage) {
    FListe->TrisChanges = TypeTrisChanges(1u << (FNumero - 1));
    FListe->NotifierTri(this, true, ColonneTri, ColonneTri);
    return true;
  }
  if (T != QEvent::MouseButtonPress && T != QEvent::MouseMove && T != QEvent::MouseButtonRelease) return false;
  auto* E = static_cast<QMouseEvent*>(AEvent);
  const int X = E->position().toPoint().x();
  if (T == QEvent::MouseButtonPress && E->button() == Qt::LeftButton) {
    if (TerminerSaisieEnCours(false)) return true;
    Appuyer(X, AObjet == FLabel);
  } else if (T == QEvent::MouseMove && FGlisse) {
    Deplacer(X);
  } else if (T == QEvent::MouseButtonRelease && FGlisse && E->button() == Qt::LeftButton) {
    Relacher(X);
  }
  return true;
}

void TCurseurTri::Appuyer(int X, bool ASurLibelle) {
  // The offset from the grabbed point to the image's centre, so that the cursor does not jump. An
  // image 12 wide grabbed at 4 gives 2; with the cursor at 100 the centre is 4 + 100 + 2 = 106.
  FDecalage = FLargeurImage / 2 - X - (ASurLibelle ? 3 : 0);
  raise();
  setCursor(Qt::BlankCursor);
  FImage->setCursor(Qt::BlankCursor);
  FGlisse = true;
}

// X is relative to a label that moves with the cursor, so x() is added to get panel coordinates.
// At either edge the cursor is held inside the panel and the grid, if its bar is shown, scrolls
// one step for each move received there.
void TCurseurTri::Deplacer(int X) {
  const int Moitie = FLargeurImage / 2;
  const int LargeurPanel = parentWidget()->width();
  int Centre = X + x() + FDecalage;
  if (Centre <= Moitie) {
    Centre = Moitie + 1;
    if (!FListe->AscenseurH()->Barre()->isHidden()) FListe->AscenseurH()->Defiler(SB_LINEUP);
  }
  if (Centre - Moitie > LargeurPanel - width()) {
    Centre = Moitie + LargeurPanel - width() - 1;
    if (!FListe->AscenseurH()->Barre()->isHidden()) FListe->AscenseurH()->Defiler(SB_LINEDOWN);
  }
  if (x() != Centre - Moitie) move(Centre - Moitie, y());
}

void TCurseurTri::Relacher(int X) {
  unsetCursor();
  FImage->unsetCursor();
  FGlisse = false;
  const int Moitie = FLargeurImage / 2;
  const int LargeurPanel = parentWidget()->width();
  // The inner maximum keeps the upper bound from falling below the lower one in a panel narrower
  // than the cursor, which std::clamp does not allow.
  const int Centre = std::clamp(X + x() + FDecalage, Moitie + 1, std::max(Moitie + 1, Moitie + LargeurPanel - width()));
  TKrTStringList* L = FListe->Liste();
  const QString Nom = L->NomColonneSousX(FListe->XPanelVersGrille(Centre));
  FListe->TriUtilisateur = true;
  PlacerSurColonne(L->NumeroColonne(Nom), true);
  FListe->TriUtilisateur = false;
}

}  // namespace qv
