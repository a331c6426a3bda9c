// The skinned list: its zones and their layout, the grid's events fired again, the colours, the
// counters, the free zone, the cell hints, the context menu and the drops on its children.
#include "ui/widgets/QVSkinListe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QToolTip>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

namespace {
// A picture of the program recoloured from the reference set to the skin's.
QImage Recolorer(const QImage& AImage, TQVbsSkinData* ASkin) {
  // Without a skin, with an empty colour set or with a null picture, the picture comes back as it
  // was; otherwise ChangerCouleurs works on a TBitmap32 copy, so AImage itself is untouched.
  if (!ASkin || ASkin->GetSkinJeuxCouleurs().EstVide() || AImage.isNull()) return AImage;
  TBitmap32 B = DepuisQImage(AImage);
  ASkin->ChangerCouleurs(B, JeuCouleursOlive(), false, nullptr);
  return VersQImage(B);
}
}  // namespace

// ---- the counters and the free zone ----

void TInfosLibelle::SetCaption(const QString& ACaption) {
  FLabel->setText(ACaption);
  // Only an autosized label follows its text: the text's width plus 10 pixels, at an unchanged
  // height. The bottom panel is then laid out again because its label has a new width.
  if (FAutosize) {
    FLabel->resize(QFontMetrics(FLabel->font()).horizontalAdvance(ACaption) + 10, FLabel->height());
    FListeMere->AscenseurH()->Disposer();
  }
}
void TInfosLibelle::SetWidth(int ALargeur) {
  // A width given by the program is ignored while the label sizes itself.
  if (!FAutosize) FLabel->resize(ALargeur, FLabel->height());
}
void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (AValeur) FLabel->resize(QFontMetrics(FLabel->font()).horizontalAdvance(FLabel->text()), FLabel->height());
}
void TInfosLibelle::SetVisible(bool AVisible) {
  // The wish is kept apart from the widget's own state, since a label inside a hidden panel is not
  // visible on screen even when it is wanted. The last call lets the bottom panel appear or vanish
  // with its content.
  FVisible = AVisible;
  FLabel->setVisible(AVisible);
  FListeMere->MettreAJourVisibiliteAscenseurs();
}

TInfosZoneLibre::TInfosZoneLibre(TQVSkinListe* AListe)
    : FListeMere(AListe), FPanel(new QWidget(AListe)), FLabel(new QLabel(FPanel)) {
  // A child widget does not paint its palette's Window colour by itself; without this flag
  // SetCouleurFond would have no visible effect.
  FPanel->setAutoFillBackground(true);
  FPanel->hide();
  FLabel->setWordWrap(true);
  FLabel->setAlignment(Qt::AlignCenter);
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(9);
  F.setBold(true);
  FLabel->setFont(F);
}
void TInfosZoneLibre::SetCaption(const QString& ACaption) {
  // The same text again returns at once, which spares the hide and show that RafraichirZoneLibre
  // goes through.
  if (ACaption == FLabel->text()) return;
  FLabel->setText(ACaption);
  FListeMere->RafraichirZoneLibre();
}
void TInfosZoneLibre::SetVisible(bool AVisible) {
  FVisible = AVisible;
  FListeMere->RafraichirZoneLibre();
}
void TInfosZoneLibre::SetCouleurFond(TColor ACouleur) {
  QPalette P = FPanel->palette();
  P.setColor(QPalette::Window, VersQColorSysteme(ACouleur));
  FPanel->setPalette(P);
}

// ---- the skinned list ----

TQVSkinListe::TQVSkinListe(QWidget* AParent) : TQVSkinPanelArrondi(AParent) {
  FArrondi.SetCoinsArrondis(Coin(akBasDroit));
  FArrondi.SetRayonCourbure(8);
  FPanelTri = new QWidget(this);
  FPanelTri->setAutoFillBackground(true);
  FPanelTri->installEventFilter(this);
  // The grid comes before the bar panels and the counters, whose later calls reach it through this
  // list. Both of its own bars are switched off, in its style and in the scroll area's policies,
  // because FAscV and FAscH take their place.
  FListe = CreerListe(this);
  FListe->SetScrollBars(ssNone);
  FListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FListe->SetCouleursPersonnalisees(true);
  FListe->SetCreateBitmap(cbNone);
  FListe->SetCtl3D(false);
  FListe->SetTabStop(false);
  FListe->SetBorderStyle(bsNone);
  FListe->viewport()->installEventFilter(this);
  FAscV = new TQVAscenseurVListe(this);
  FAscH = new TQVAscenseurHListe(this);
  // The counters only borrow labels that belong to FAscH, so the panel must exist first.
  FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FAscH->Extraction);
  FLibelleSelection = std::make_unique<TInfosLibelle>(this, FAscH->SelectionLabel);
  // This must precede SetScrollBars and AppliquerCouleurs: the first ends in Disposer, which
  // reaches RafraichirZoneLibre, and the second sets the message's background. Both use FZoneLibre
  // without a test.
  FZoneLibre = std::make_unique<TInfosZoneLibre>(this);
  SetScrollBars(ssBoth);
  FPanelTri->hide();
  resize(FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());
  BrancherEvenements();
  AppliquerCouleurs(JeuCouleursOlive());
  setAcceptDrops(true);
  Disposer();
}

TQVSkinListe::~TQVSkinListe() = default;

void TQVSkinListe::AppliquerCouleurs(const TJeuxCouleurs& J) {
  // The skin colours the fixed cells, the lines, the panels and the area outside the cells. Data
  // cells stay white and the selection keeps the system's highlight colour, whatever the skin.
  SetColor(J.CouleurMoyen1);
  FListe->SetFixedColor(J.CouleurLight);
  FListe->SetCouleurTexteFixe(J.CouleurFoncee);
  FListe->SetColor(clBlanc);
  FListe->SetCouleurSelection(clHighlight);
  FListe->SetCouleurFondHorsGrille(J.CouleurLight);
  FListe->SetCouleurLignes(J.CouleurMoyen1);
  FListe->SetCouleurLignesFixes(J.CouleurMoyen1);
  FListe->SetCreateColor(clBlanc);
  FAscV->Couleur = FAscH->Couleur = J.CouleurMoyen1;
  FAscV->update();
  FAscH->update();
  auto Compteur = [](QLabel* L, TColor AFond) {
    L->setAutoFillBackground(true);
    QPalette P = L->palette();
    P.setColor(QPalette::Window, VersQColorSysteme(AFond));
    P.setColor(QPalette::WindowText, Qt::white);
    L->setPalette(P);
  };
  Compteur(FAscH->Extraction, J.CouleurFoncee);
  Compteur(FAscH->SelectionLabel, clGray);
  QPalette P = FPanelTri->palette();
  P.setColor(QPalette::Window, VersQColorSysteme(J.CouleurLight));
  FPanelTri->setPalette(P);
  FZoneLibre->SetCouleurFond(J.CouleurLight);
}

void TQVSkinListe::SurInitialiseSkinData(TQVbsSkinData* ASkinData) {
  // A skin without a colour set falls back on the reference set, the same one the constructor
  // applies, so the list has complete colours before and after a skin arrives.
  const TJeuxCouleurs& J = ASkinData->GetSkinJeuxCouleurs();
  AppliquerCouleurs(J.EstVide() ? JeuCouleursOlive() : J);
  if (FMenuTri) {
    FMenuTri->Proprietes.BarColor = FMenuTri->Proprietes.Color = FMenuTri->Proprietes.SelectedBorderColor = J.CouleurMoyen1;
    FMenuTri->Proprietes.SelectedColor = J.CouleurFoncee;
  }
  // The buttons' and cursors' pictures, drawn in the reference set.
  for (TQVFlatBoutonImage* B : findChildren<TQVFlatBoutonImage*>()) B->SetImage(Recolorer(B->Bande(), ASkinData));
  // The cursor's picture is read again from the resource at each skin change, so the recolouring
  // starts from the reference colours and not from those of the previous skin. A slot of FCurseurs
  // is null as long as its cursor does not exist.
  for (TCurseurTri* C : FCurseurs)
    if (C) C->Image()->setPixmap(QPixmap::fromImage(Recolorer(ChargerGraphiqueRessource(u"TriCurseur"), ASkinData)));
  update();
}

// ---- the grid's events ----

void TQVSkinListe::BrancherEvenements() {
  TKrTStringList* L = FListe;
  // The lambda keeps a reference to the list's own event member and tests it when the grid fires.
  // A handler can therefore be set, replaced or removed at any time without wiring again.
  // AEvenement must be a member of this list, never a local variable, or the reference would
  // dangle.
  auto Simple = [this](TSelect& AEvenement) {
    return [this, &AEvenement](TKrTCustomAbstractList*) {
      if (AEvenement) AEvenement(this);
    };
  };
  L->OnClick = Simple(OnClick);
  L->OnDblClick = Simple(OnDblClick);
  L->SurSelection = Simple(SurSelection);
  L->SurSuppression = Simple(SurSuppression);
  L->SurModification = Simple(SurModification);
  L->SurSauverPointeurs = Simple(SurSauverPointeurs);
  L->SurRestaurerPointeurs = Simple(SurRestaurerPointeurs);
  L->OnMouseLeave = Simple(OnMouseLeave);
  L->OnMouseEnter = [this](TKrTCustomAbstractList*) {
    if (OnMouseEnter) OnMouseEnter(this);
    OublierHint();
  };
  L->OnKeyDown = [this](TKrTCustomAbstractList*, int& K, Qt::KeyboardModifiers M) {
    if (OnKeyDown) OnKeyDown(this, K, M);
  };
  L->OnMouseDown = [this](TKrTCustomAbstractList*, Qt::MouseButton B, Qt::KeyboardModifiers M, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, B, M, X, Y);
  };
  L->OnMouseUp = [this](TKrTCustomAbstractList*, Qt::MouseButton B, Qt::KeyboardModifiers M, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, B, M, X, Y);
  };
  // The hint follows the pointer first (the viewport's filter, before the grid sees the move).
  L->OnMouseMove = [this](TKrTCustomAbstractList*, Qt::KeyboardModifiers M, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, M, X, Y);
  };
  L->OnDrawCell = [this](TKrTCustomAbstractList*, int C, int R, QRect& ARect, TListKrTDrawState S) {
    if (OnDrawCell) OnDrawCell(this, C, R, ARect, S);
  };
  L->OnSelectCell = [this](TKrTCustomAbstractList*, int C, int R, bool& A) {
    if (OnSelectCell) OnSelectCell(this, C, R, A);
  };
  L->OnPreTopLeftChanged = [this](TKrTCustomAbstractList*, TListCoord A, TListCoord N) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, A, N);
  };
  L->OnRowMoved = [this](TKrTCustomAbstractList*, int A, int B) {
    if (OnRowMoved) OnRowMoved(this, A, B);
  };
  L->OnColumnMoved = [this](TKrTCustomAbstractList*, int A, int B) {
    // The layout runs before the handler because it also places the sort cursors again, and their
    // columns may just have moved.
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, A, B);
  };
  L->OnColWidthsChanged = [this](TKrTCustomAbstractList*) {
    // New widths move the column headings and change the scrollable length, so both the sort
    // cursors and the horizontal range are brought up to date before the program hears of it.
    Disposer();
    FAscH->MettreAJourPlage();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  L->SurTailleColonneChangee = [this](TKrTCustomAbstractList*, int N) {
    Disposer();
    FAscH->MettreAJourPlage();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, N);
  };
  L->OnRowHeightsChanged = [this](TKrTCustomAbstractList*) {
    Disposer();
    FAscV->MettreAJourPlage();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  L->OnRowCountChanged = [this](TKrTCustomAbstractList*) {
    // The message lies under the last row, so a new row count moves it, or leaves it no room, and
    // it is computed again at the end.
    FAscV->MettreAJourPlage();
    if (OnRowCountChanged) OnRowCountChanged(this);
    RafraichirZoneLibre();
  };
  L->OnTopLeftChanged = [this](TKrTCustomAbstractList*) {
    // After a scroll the whole viewport is repainted, the layout decides again whether the message
    // may show, and both bars take the new position. The program's handler comes last and finds
    // everything in step.
    FListe->viewport()->update();
    Disposer();
    FAscH->MettreAJourPosition();
    FAscV->MettreAJourPosition();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  L->SurAfficherInfos = [this](TKrTCustomAbstractList*) {
    // The counters are refreshed first, so the program's handler reads current captions and may
    // replace them.
    MettreAJourCompteurs();
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  L->OnKrTHint = [this](TKrTCustomAbstractList*, int C, int R) { return OnKrTHint ? OnKrTHint(this, C, R) : QString(); };
  L->SurAccederInfoFantome = [this](TKrTCustomAbstractList*, int C, int R) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, C, R) : QString();
  };
  // ADefaut is the answer given when the program has set no handler: the five permission requests
  // (selection, deletion, move, modification, creation) are granted, while SurAccederAuPremier and
  // SurAvancer answer false.
  auto Requete = [this](TRequete& AEvenement, bool ADefaut) {
    return [this, &AEvenement, ADefaut](TKrTCustomAbstractList*, TListCoord C) {
      return AEvenement ? AEvenement(this, C) : ADefaut;
    };
  };
  L->SurAccederAuPremier = Requete(SurAccederAuPremier, false);
  L->SurAvancer = Requete(SurAvancer, false);
  L->SurRequeteSelection = Requete(SurRequeteSelection, true);
  L->SurRequeteSuppression = Requete(SurRequeteSuppression, true);
  L->SurRequeteDeplacement = Requete(SurRequeteDeplacement, true);
  L->SurRequeteModification = Requete(SurRequeteModification, true);
  L->SurRequeteCreation = Requete(SurRequeteCreation, true);
  // Without a handler SurCreation answers false and SurParseur -1.
  L->SurCreation = [this](TKrTCustomAbstractList*) { return SurCreation ? SurCreation(this) : false; };
  L->SurParseur = [this](TKrTCustomAbstractList*, const QString& T) { return SurParseur ? SurParseur(this, T) : -1; };
  L->SurDeplacement = [this](TKrTCustomAbstractList*, Qt::MouseButton B, Qt::KeyboardModifiers M, int X, int Y) {
    if (SurDeplacement) SurDeplacement(this, B, M, X, Y);
  };
  L->SurAccederCouleursFantome = [this](TKrTCustomAbstractList*, QColor& AFond, QColor& AForme) {
    if (SurAccederCouleursFantome) {
      SurAccederCouleursFantome(this, AFond, AForme);
      return;
    }
    // Without a handler the background is white and the shape takes the selection colour while the
    // pointer is over the grid. Elsewhere it is red if the action in progress is AvecSuppression
    // and nothing else, and green for any other action or combination.
    AFond = Qt::white;
    const QPoint P = mapFromGlobal(QCursor::pos());
    if (QRect(QPoint(0, 0), FListe->viewport()->size()).contains(P))
      AForme = VersQColorSysteme(FListe->CouleurSelection());
    else
      AForme = FListe->ActionEnCours == TKrTOptions(AvecSuppression) ? QColor(255, 0, 0) : QColor(0, 0x80, 0);
  };
  L->SurDecalageColonneChange = [this](TKrTCustomAbstractList*, int D) {
    // While the user holds the bar, the bar leads and the grid follows; writing the grid's offset
    // back at that moment would pull the bar from under the mouse.
    if (!FAscH->Suivi) FAscH->SetPosition(D);
  };
}

void TQVSkinListe::MettreAJourCompteurs() {
  // Only a visible counter left in automatic mode is written, so a caption set by the program
  // stays once Automatique is false. Fixed rows do not count: 21 rows with one fixed show 20.
  if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique)
    FLibelleExtraction->SetCaption(QString::number(FListe->RowCount() - FListe->FixedRows()));
  if (FLibelleSelection->Visible() && FLibelleSelection->Automatique)
    FLibelleSelection->SetCaption(QString::number(FListe->NombreLignesSelectionnees()));
}

// ---- properties and operations ----

void TQVSkinListe::SetColCount(int A) {
  FListe->SetColCount(A);
  // The horizontal range is updated by hand here; for rows, the OnRowCountChanged handler of
  // BrancherEvenements does the matching work.
  FAscH->MettreAJourPlage();
}

TScrollStyle TQVSkinListe::ScrollBars() const {
  // isHidden tells whether the bar itself was hidden, not whether it is on screen, so the answer
  // is also right before the list is first shown.
  const bool V = !FAscV->Barre()->isHidden(), H = !FAscH->Barre()->isHidden();
  return V && H ? ssBoth : V ? ssVertical : H ? ssHorizontal : ssNone;
}

void TQVSkinListe::SetScrollBars(TScrollStyle A) {
  // This shows or hides the bars inside their panels. Whether a panel itself stays is then settled
  // by AQuelqueChose, as it may have other things to show than its bar.
  FAscV->Barre()->setVisible(A == ssVertical || A == ssBoth);
  FAscH->Barre()->setVisible(A == ssHorizontal || A == ssBoth);
  MettreAJourVisibiliteAscenseurs();
}

int TQVSkinListe::AjouterInfoColonne(std::unique_ptr<TInfoColonne> AColonne) {
  return FListe->AjouterColonne(std::move(AColonne));
}

int TQVSkinListe::AjouterColonne(const QString& ANom, int ALargeur, const QString& AHint, TKrTEditCellProc AEdition,
                                 TKrTDrawCellProc ACellule, TKrTDrawCellProc ACreation, TKrTDrawCellProc ATitre) {
  // The grid takes the procedures in another order than this method: title, creation, cell, then
  // edition. The three drawing procedures share one type, so the compiler would not notice a swap.
  const int N = FListe->AjouterColonneProcedures(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                                 std::move(ACellule), std::move(AEdition), AHint);
  FAscH->MettreAJourPlage();
  return N;
}

std::shared_ptr<void> TQVSkinListe::ViderColonnes(bool AMasquer) {
  std::shared_ptr<void> Restauration;
  if (AMasquer && isVisible()) {
    hide();
    QPointer<TQVSkinListe> Liste(this);
    // A shared_ptr runs its deleter even when the pointer it holds is null, which makes it a
    // simple guard: the list shows again when the last copy is released. The caller must keep the
    // result while it rebuilds the columns, since dropping it at once shows the list at once. The
    // QPointer covers a list destroyed in the meantime.
    Restauration = std::shared_ptr<void>(nullptr, [Liste](void*) {
      if (Liste) Liste->show();
    });
  }
  FListe->ViderColonnes();
  return Restauration;
}

TQVFlatBoutonImage* TQVSkinListe::AjouterBouton(bool AVertical, int APosition) {
  TQVAscenseurListe* A = AVertical ? static_cast<TQVAscenseurListe*>(FAscV) : FAscH;
  auto* B = new TQVFlatBoutonImage(A);
  // A child created under a parent already on screen stays hidden until it is shown, so this comes
  // before the panel's layout.
  B->show();
  // A negative position, or one at or past the end, appends. With three buttons, 1 inserts between
  // the first and the second, while 3 and -1 both add a fourth at the end.
  if (APosition < 0 || APosition >= int(A->Boutons.size()))
    A->Boutons.push_back(B);
  else
    A->Boutons.insert(A->Boutons.begin() + APosition, B);
  A->Disposer();
  return B;
}

int TQVSkinListe::LargeurTotale() const {
  const int LV = FListe->CalculerInfosDessin().LargeurLigneVerticale;
  // The sum starts with the left border pixel, puts a line between columns but not before the
  // first, and ends with the right panel, or one border pixel without it. Columns of 100 and 50
  // with 1-pixel lines and a 17-pixel panel give 1 + 100 + 51 + 17 = 169, or 173 with a bsSingle
  // border.
  int L = 1;
  for (int C = 0; C < FListe->ColCount(); ++C) L += FListe->ColWidths(C) + (C > 0 ? LV : 0);
  L += FAscV->isHidden() ? 1 : FAscV->width();
  if (FListe->BorderStyle() == bsSingle) L += 4;
  return L;
}

int TQVSkinListe::HauteurPourLignesInterne(int ANombre) const {
  const int LH = FListe->CalculerInfosDessin().LargeurLigneHorizontale;
  int H = 1;
  // A negative count measures all the grid's rows at their real heights; otherwise ANombre rows
  // are taken at the default height, and fixed rows must be included in that count. Three rows of
  // 17 with 1-pixel lines and a 17-pixel bottom panel give 1 + 17 + 18 + 18 + 17 = 71; a 13-pixel
  // sort panel adds 14.
  const int N = ANombre < 0 ? FListe->RowCount() : ANombre;
  for (int R = 0; R < N; ++R) H += (ANombre < 0 ? FListe->RowHeights(R) : FListe->DefaultRowHeight()) + (R > 0 ? LH : 0);
  if (!FPanelTri->isHidden()) H += FPanelTri->height() + 1;
  H += FAscH->isHidden() ? 1 : FAscH->height();
  if (FListe->BorderStyle() == bsSingle) H += 4;
  return H;
}

QRect TQVSkinListe::RectangleZoneLibre() const {
  const TypeInfosDessinListe I = FListe->CalculerInfosDessin();
  // The rectangle is in viewport coordinates, and its second corner is inclusive, hence the - 1.
  // With the grid ending at 100, a 1-pixel line and a client height of 300, it runs from 101 to
  // 299 and is 199 high. Rows that fill the view give a height of zero or less, which
  // RafraichirZoneLibre turns away.
  return QRect(QPoint(I.LargeurLigneVerticale, I.LimiteGrilleVerticale + I.LargeurLigneHorizontale),
               QPoint(I.LargeurClient - 1, I.HauteurClient - 1));
}

void TQVSkinListe::ChangerEchelle(int M, int D) {
  // The factor applies to the current sizes, so successive calls build on each other: 5/4 applied
  // twice takes a width of 64 to 80, then to 100.
  for (int C = 0; C < FListe->ColCount(); ++C) FListe->SetColWidths(C, MulDivArrondi(FListe->ColWidths(C), M, D));
  for (int R = 0; R < FListe->RowCount(); ++R) FListe->SetRowHeights(R, MulDivArrondi(FListe->RowHeights(R), M, D));
}

// ---- layout ----

void TQVSkinListe::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinPanelArrondi::resizeEvent(AEvent);
  Disposer();
  FAscH->MettreAJourPlage();
  FAscV->MettreAJourPlage();
}

void TQVSkinListe::Disposer() {
  // Setting the children's geometry can make the grid fire events whose handlers call this method
  // again; the flag drops those nested calls while the zones are being placed.
  if (FDisposition) return;
  FDisposition = true;
  // For a list of 200 by 100 with both panels and no sort panel, the vertical panel is 17 by 83 at
  // (183, 0), the horizontal one 183 by 17 at (0, 83), and the grid 182 by 82 at (1, 1). With the
  // sort panel, the vertical panel starts at 14 and the grid at 15, both 14 pixels shorter. The
  // std::max calls keep sizes from going negative in a list smaller than its panels.
  const int V = FAscV->isHidden() ? 0 : 17, H = FAscH->isHidden() ? 0 : 17;
  const int S = FPanelTri->isHidden() ? 0 : 13, P = FPanelTri->isHidden() ? 0 : 1;
  const int L = width(), Ht = height();
  FPanelTri->setGeometry(1, 1, std::max(0, L - 2), S);
  FAscV->setGeometry(L - V, S + P, V, std::max(0, Ht - H - P * (S + 1)));
  FAscH->setGeometry(0, Ht - H, std::max(0, L - V), H);
  FListe->setGeometry(1, S + P + 1, std::max(0, V ? L - 18 : L - 2),
                      std::max(0, Ht - (S + P + 1) - (H ? 17 : 1)));
  FDisposition = false;
  RafraichirZoneLibre();
  // The cursors come last, since they stand over columns of a grid that has only now received its
  // place.
  for (TCurseurTri* C : FCurseurs)
    if (C) C->Placer();
}

void TQVSkinListe::MettreAJourCoins() {
  const bool Deux = !FAscV->isHidden() && !FAscH->isHidden();
  FArrondi.SetCoinsArrondis(Deux ? Coin(akBasDroit) : TCoinsArrondis(0));
  update();
}

void TQVSkinListe::MettreAJourVisibiliteAscenseurs() {
  // The panels' visibility is settled first because both the corner and Disposer read it through
  // isHidden. Each panel then arranges its own content before the zones are placed.
  FAscH->setVisible(FAscH->AQuelqueChose());
  FAscV->setVisible(FAscV->AQuelqueChose());
  FAscH->Disposer();
  FAscV->Disposer();
  MettreAJourCoins();
  Disposer();
}

void TQVSkinListe::RafraichirZoneLibre() {
  QWidget* P = FZoneLibre->Panel();
  // Hiding first means that the early return below leaves no outdated message behind.
  P->hide();
  const QRect R = RectangleZoneLibre();
  const int HauteurTexte = QFontMetrics(FZoneLibre->Label()->font()).height();
  // The message shows only when it is wanted, has a text, the first data row is at the top and
  // there is room for one line plus 4 pixels: a font 15 high needs at least 19.
  if (!FZoneLibre->Visible() || FZoneLibre->Caption().isEmpty() || FListe->TopLeft().Y != FListe->FixedRows() ||
      R.height() < HauteurTexte + 4)
    return;
  // The panel is a child of the list and not of the viewport, so the origin is converted. As a
  // sibling lying over the grid, it also has to be raised.
  const QPoint Origine = FListe->viewport()->mapTo(this, R.topLeft());
  P->setGeometry(QRect(Origine, R.size()));
  FZoneLibre->Label()->setGeometry(2, 2, std::max(0, R.width() - 4), std::max(0, R.height() - 4));
  P->show();
  P->raise();
}

// ---- hints, context menu, drops ----

void TQVSkinListe::OublierHint() {
  FListe->setToolTip({});
  QToolTip::hideText();
  // With the remembered cell cleared, the next move over the same cell works its hint out again
  // instead of being taken as already handled.
  FHintColonne = FHintLigne = -1;
}

void TQVSkinListe::SuivreHint(QPoint APoint) {
  const QPoint Cellule = FListe->CelluleSousPoint(APoint.x(), APoint.y());
  // Both numbers given to the handlers start at 1, and rows leave out the fixed ones: with one
  // fixed row, grid cell (2, 4) becomes column 3, row 4. A heading gives R = 0 or less and so has
  // no hint.
  const int P = Cellule.x() + 1, R = Cellule.y() - FListe->FixedRows() + 1;
  if (!FListe->ShowHint || Cellule.x() < 0 || R <= 0) {
    OublierHint();
    return;
  }
  // The cell is remembered only once its hint has been shown, so moves inside it do not call the
  // handlers again or make the hint jump after the pointer.
  if (P == FHintColonne && R == FHintLigne) return;
  QString Nom = FListe->NomColonneAffichee(P);
  int Sup = 0;
  // The handler may change Nom, which then goes on to SurAutoriserHint, and may set Sup to the
  // extra width its cell uses besides the text.
  if (SurAccederHint) FListe->setToolTip(SurAccederHint(this, P, R, Nom, Sup));
  const QString Texte = FListe->toolTip();
  // Unless SurAutoriserHint forces it, a hint shows only for text that does not fit its cell less
  // 4 pixels. In a column of 100, a text of 90 fits and shows nothing; with Sup at 10 it needs
  // 100, more than 96, and the hint appears.
  if (!(SurAutoriserHint && SurAutoriserHint(this, R, Nom)) &&
      QFontMetrics(FListe->font()).horizontalAdvance(Texte) + Sup <= FListe->ColWidths(Cellule.x()) - 4) {
    OublierHint();
    return;
  }
  QToolTip::showText(FListe->viewport()->mapToGlobal(APoint), Texte, FListe->viewport());
  FHintColonne = P;
  FHintLigne = R;
}

bool TQVSkinListe::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FListe->viewport()) {
    if (AEvent->type() == QEvent::MouseMove) SuivreHint(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
    if (AEvent->type() == QEvent::Enter) OublierHint();
  } else if (AObjet == FPanelTri && AEvent->type() == QEvent::MouseButtonRelease) {
    auto* E = static_cast<QMouseEvent*>(AEvent);
    if (E->button() == Qt::LeftButton) {
      // The click is on the sort panel, so its abscissa is converted to the grid's before the
      // column is looked up. The name is stored before the menu opens, so that it is there when an
      // entry is chosen.
      NomColonneClic = FListe->NomColonneSousX(XPanelVersGrille(E->position().toPoint().x()));
      if (FNombreTris == 1) {
        // The flag is up only during this placement, so code reached from it can tell a user's
        // sort from one made by the program.
        TriUtilisateur = true;
        FCurseurs[0]->PlacerSurColonne(FListe->NumeroColonne(NomColonneClic), true);
        TriUtilisateur = false;
      } else if (FNombreTris == 2 && FMenuTri) {
        FMenuTri->popup(E->globalPosition().toPoint());
      }
    }
  }
  return TQVSkinPanelArrondi::eventFilter(AObjet, AEvent);
}

TQVSkinPopupMenu* TQVSkinListe::GetMenuContextuel() {
  // The menu is created at the first request and becomes the popup menu at that moment, replacing
  // any set before. A menu given through SetMenuContextuel is returned as it is and PopupMenu
  // stays unchanged.
  if (!FMenuContextuel) {
    FMenuContextuel = new TQVSkinPopupMenu(this);
    PopupMenu = FMenuContextuel;
  }
  return FMenuContextuel;
}

void TQVSkinListe::contextMenuEvent(QContextMenuEvent* AEvent) {
  // Accepting the event even without a menu stops it from passing on to the parent widget.
  AEvent->accept();
  if (!PopupMenu) return;
  // A request from the keyboard opens the menu at the list's top left corner, with no test of the
  // row under the pointer.
  if (AEvent->reason() == QContextMenuEvent::Keyboard) {
    PopupMenu->popup(mapToGlobal(QPoint(0, 0)));
    return;
  }
  const QPoint P = FListe->viewport()->mapFrom(this, AEvent->pos());
  const QPoint C = FListe->CelluleSousPoint(P.x(), P.y());
  // Headings and the empty area are excluded by the first test. Selected rows are numbered from 1
  // without the fixed ones, hence the + 1.
  if (C.y() >= FListe->FixedRows() && FListe->LigneEstSelectionnee(Cardinal(C.y() - FListe->FixedRows() + 1)))
    PopupMenu->popup(AEvent->globalPos());
}

QObject* TQVSkinListe::Source(QObject* ASource) const {
  // A drag started in the grid's viewport or another descendant is reported as coming from the
  // list, so handlers need to compare with the list alone. A source outside it is returned
  // unchanged, including the null that Qt gives for a drag from another application.
  for (QObject* O = ASource; O; O = O->parent())
    if (O == this) return const_cast<TQVSkinListe*>(this);
  return ASource;
}

void TQVSkinListe::dragEnterEvent(QDragEnterEvent* AEvent) { dragMoveEvent(AEvent); }

void TQVSkinListe::dragMoveEvent(QDragMoveEvent* AEvent) {
  // The answer starts as a refusal, so without an OnDragOver handler, or with one that leaves it
  // alone, nothing can be dropped.
  bool Accepte = false;
  if (OnDragOver) OnDragOver(this, Source(AEvent->source()), AEvent->position().toPoint(), Accepte);
  if (Accepte)
    AEvent->acceptProposedAction();
  else
    AEvent->ignore();
}

void TQVSkinListe::dropEvent(QDropEvent* AEvent) {
  if (OnDragDrop) OnDragDrop(this, Source(AEvent->source()), AEvent->position().toPoint());
  AEvent->acceptProposedAction();
}

}  // namespace qv
