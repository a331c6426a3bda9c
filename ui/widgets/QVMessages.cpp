/*
 * Builds the program's message boxes as frameless modal windows and makes them the displayers that
 * the rest of the program calls. A displayer creates a box, passes it to Afficher, reads the
 * answer from the state object FEtat and frees the box unless it frees itself. Afficher either
 * runs ShowModal at once or goes through a waiting queue; the two file-wide lists, of boxes shown
 * and boxes waiting, are what the queue decisions rest on. A click, Escape or the delay records an
 * answer in FEtat first and then calls Fermer, which hides the window and ends the nested loop of
 * ShowModal. Sizes flow from the content frame outwards, and Disposer then places the title,
 * content and button bar inside the resulting window.
 */
#include "ui/widgets/QVMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include "core/base/ApplicationPlateforme.h"
#include "core/ordres/AppelServiceEnCours.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/I_MonsieurFiche.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {

namespace {
// The form's own border: every part of the box lies this far inside its window.
constexpr int BORDURE_BOITE = 8;

// The vector is allocated once and never freed, so a box destroyed late in the program's exit can
// still take itself off the list.
std::vector<TQVBoiteDeDialogueQt*>& Affichees() {
  static auto* L = new std::vector<TQVBoiteDeDialogueQt*>();
  return *L;
}
std::vector<TQVBoiteDeDialogueQt*>& EnAttente() {
  static auto* L = new std::vector<TQVBoiteDeDialogueQt*>();
  return *L;
}

bool EstInformation(TypeGenreBoiteMessage AGenre) { return AGenre == GBM_Information || AGenre == GBM_InformationOk; }
// A kind that is not listed here is a plain dialog, with the skinned title and white title text.
bool EstMessage(TypeGenreBoiteMessage AGenre) {
  return EstInformation(AGenre) || AGenre == GBM_Confirmation || AGenre == GBM_MrFiche;
}

// Null without a skin manager; the boxes are then built in their own fixed colours.
TQVbsSkinData* SkinCourant() {
  if (const TRef<IGestionSkin> Gestion = GetGestionSkin()) return Gestion->GetSkinDataPrincipale();
  return nullptr;
}

// Takes off the last occurrence, as nested boxes close innermost first; a box that is not listed
// is left alone. The reverse iterator is stepped once before base() because base() points one
// element further on: in {A, B}, the search for B gives a base() at the end, and next(It).base()
// is B itself.
void Retirer(std::vector<TQVBoiteDeDialogueQt*>& AListe, TQVBoiteDeDialogueQt* ABoite) {
  auto It = std::find(AListe.rbegin(), AListe.rend(), ABoite);
  if (It != AListe.rend()) AListe.erase(std::next(It).base());
}

// The queue drained: each waiting box shown in turn as a question is.
void ViderFile() {
  // The queue is read afresh on each turn, since ShowModal runs an event loop in which boxes can
  // join the queue or be destroyed. The box moves from one list to the other before it is shown,
  // so it is never in both.
  while (!EnAttente().empty()) {
    TQVBoiteDeDialogueQt* B = EnAttente().front();
    EnAttente().erase(EnAttente().begin());
    Affichees().push_back(B);
    B->ShowModal();
    Retirer(Affichees(), B);
  }
}

// Visibility is tested, not whether the list is empty: a box that has closed stays listed until
// its ShowModal has returned.
bool UneBoiteVisible() {
  return std::any_of(Affichees().begin(), Affichees().end(), [](TQVBoiteDeDialogueQt* B) { return B->isVisible(); });
}
}  // namespace

const std::vector<TQVBoiteDeDialogueQt*>& BoitesAffichees() { return Affichees(); }
const std::vector<TQVBoiteDeDialogueQt*>& BoitesEnAttente() { return EnAttente(); }

// FEtat starts with an empty button set; SetBoutons fills it near the end, once the bar, the
// content panel and the frame that its sizing reads all exist.
TQVBoiteDeDialogueQt::TQVBoiteDeDialogueQt(TypeGenreBoiteMessage AGenre, TQVBDBoutons ABoutons, const String& ACaption,
                                           TQVbsSkinData* ASkinData, bool ACadreNCheckBox)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      TControleSkinnableQt(this),
      FEtat(std::make_unique<TQVCustomBoiteDeDialogue>(AGenre, TQVBDBoutons{}, ACaption)),
      FArrondi(this),
      FArrondiQt(this, FArrondi),
      FAvecSkin(ASkinData != nullptr) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  const TJeuxCouleurs& Violette = JeuCouleursViolette();
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.GetCouleurBordure().SetCouleurActive(Violette.CouleurFoncee);
  FArrondi.GetCouleurBordure().SetCouleurInactive(Violette.CouleurFoncee);
  // The window is still hidden, so Qt holds back the resize event until it is shown and Disposer
  // does not run before the panels are created.
  resize(424, 211);
  FColor = Violette.CouleurClaire;

  // The title panel: the skinned dialog's takes the skin's colours, the others their family's.
  const bool Dialogue = !EstMessage(AGenre);
  FTitre = Dialogue ? new TQVSkinPanelTitreDlg(this) : new TQVCustomPanelTitre(this);
  TPolice Police;
  Police.Taille = 9;
  Police.Gras = !Dialogue;
  Police.Couleur = EstMessage(AGenre) ? clNoir : clBlanc;
  FTitre->SetPolice(Police);
  FTitre->SetDegrade(false);
  FTitre->SetColor(Violette.CouleurFoncee);
  FTitre->SetVertAutoSize(true);
  FTitre->SetVerticalAlignment(avCentre);
  // The close button on the plain dialog and the help-style message only.
  FTitre->SetBouton(btFermer, Dialogue || AGenre == GBM_MrFiche);
  // The escape answer is read before the handler runs, so a handler that changes the buttons does
  // not change it. It is recorded only after the handler.
  FTitre->OnFermerClick = [this](QWidget*) {
    const TQVBDBouton R = FEtat->ReponseEchappement();
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    FEtat->CliquerBouton(R);
    Fermer();
  };
  FTitre->OnAideClick = [this](QWidget*) { SurAide(); };
  FTitre->SetCaption(ACaption);

  FContenu = new TQVCustomPanelArrondi(this);
  FContenu->Arrondi().SetParentRayonCourbure(false);
  FContenu->Arrondi().SetParentCoinsArrondis(false);
  // With a radius of 0 BordContenu counts no border, so a plain dialog's frame fills the whole
  // panel.
  FContenu->Arrondi().SetRayonCourbure(0);
  FContenu->SetColor(FColor);

  FBarre = new QWidget(this);
  FBarre->setAutoFillBackground(false);

  if (EstMessage(AGenre)) {
    // The messages' look: the skin's set, else "Souris"; the family's title colour.
    const TJeuxCouleurs Jeu = ASkinData ? ASkinData->GetSkinJeuxCouleurs() : JeuCouleursSouris();
    FArrondi.SetLargeurBordure(3);
    FArrondi.GetCouleurBordure().SetCouleurActive(Jeu.CouleurFoncee);
    FArrondi.GetCouleurBordure().SetCouleurInactive(Jeu.CouleurFoncee);
    FColor = Jeu.CouleurLight;
    // The rounding makes BordContenu count the border: the frame of a message lies 6 pixels inside
    // the panel on each side.
    FContenu->Arrondi().SetRayonCourbure(8);
    FContenu->Arrondi().SetLargeurBordure(6);
    FContenu->SetColor(clBlanc);
    // Only the information kinds go through the waiting queue in Afficher.
    FFileAttente = EstInformation(AGenre);
    const TColor CouleurTitre = EstInformation(AGenre)          ? TColor(0x99CC99)
                                : AGenre == GBM_Confirmation ? TColor(0x9999CC)
                                                             : TColor(0x77E4FC);
    FTitre->SetColor(CouleurTitre);
    const String Icone = EstInformation(AGenre)          ? u"MessageInformationIcone"
                         : AGenre == GBM_Confirmation ? u"MessageConfirmationIcone"
                                                      : u"MonsieurFiche";
    if (ExisteGraphiqueRessource(Icone)) {
      QImage Image = ChargerGraphiqueRessource(Icone);
      // The picture can be a strip of 18-pixel cells: the fourth one, x from 54 to 71, is cut out,
      // which needs a width of at least 72. A narrower picture is used whole.
      if (AGenre == GBM_MrFiche && Image.width() >= 4 * 18) Image = Image.copy(3 * 18, 0, 18, 18);
      FTitre->SetImage(Image);
    }
  } else if (ASkinData) {
    const TJeuxCouleurs& Jeu = ASkinData->GetSkinJeuxCouleurs();
    FColor = Jeu.CouleurLight;
    // The inactive border keeps the violet set above; only the active one follows the skin.
    FArrondi.GetCouleurBordure().SetCouleurActive(Jeu.CouleurFoncee);
  }
  if (ASkinData) FSkin.SetQVSkinData(ASkinData);
  if (ACadreNCheckBox) FCadre = new TFrameNCheckBox(FContenu);
  SetBoutons(ABoutons);
  DimensionnerSelonCadre();
}

namespace {
// The focus leaves the widget's children while they are whole: a skinned button follows the
// focus changes, and must not hear of one from its own destruction.
void LibererFocus(QWidget* AWidget) {
  if (QWidget* F = QApplication::focusWidget(); F && (F == AWidget || AWidget->isAncestorOf(F))) F->clearFocus();
}
}  // namespace

TQVBoiteDeDialogueQt::~TQVBoiteDeDialogueQt() {
  // Set first, so that an activation change raised during the destruction no longer reaches the
  // title. Leaving both lists keeps the queue from meeting a destroyed box.
  FEnDestruction = true;
  LibererFocus(this);
  Retirer(Affichees(), this);
  Retirer(EnAttente(), this);
  if (FBoucle) FBoucle->quit();
}

// The 4 pixels are the gap between the title and the content.
int TQVBoiteDeDialogueQt::HauteurTitre() const { return FTitre->height() + 4; }

// Without buttons neither the bar nor its 4 pixel gap takes any room.
int TQVBoiteDeDialogueQt::HauteurBarre() const { return FBarre && !Boutons().EstVide() ? FBarre->height() + 4 : 0; }

namespace {
// The border takes room from the frame only when the panel is rounded: 6 for the messages, 0 for a
// plain dialog.
int BordContenu(TQVCustomPanelArrondi* AContenu) {
  return AContenu->Arrondi().GetRayonCourbure() > 0 ? int(AContenu->Arrondi().GetLargeurBordure()) : 0;
}
}  // namespace

// The exact inverse of SetClientHeight, and the two must stay so. For a message with a 20 pixel
// title and buttons, a client height of 100 gives a window of 100 + 16 + 24 + 34 + 12 = 186.
int TQVBoiteDeDialogueQt::ClientHeight() const {
  return height() - 2 * BORDURE_BOITE - HauteurTitre() - HauteurBarre() - 2 * BordContenu(FContenu);
}

int TQVBoiteDeDialogueQt::ClientWidth() const { return width() - 2 * BORDURE_BOITE - 2 * BordContenu(FContenu); }

void TQVBoiteDeDialogueQt::SetClientHeight(int AValeur) {
  // The flag silences the Disposer call of resizeEvent, so the layout runs once, below. That
  // explicit call is also needed when no resize event comes, with a hidden box or an unchanged
  // size.
  FEnDimension = true;
  resize(width(), AValeur + 2 * BORDURE_BOITE + HauteurTitre() + HauteurBarre() + 2 * BordContenu(FContenu));
  FEnDimension = false;
  Disposer();
}

void TQVBoiteDeDialogueQt::SetClientWidth(int AValeur) {
  FEnDimension = true;
  resize(AValeur + 2 * BORDURE_BOITE + 2 * BordContenu(FContenu), height());
  FEnDimension = false;
  Disposer();
}

void TQVBoiteDeDialogueQt::DimensionnerSelonCadre() {
  // Copied before any resizing: SetClientWidth leads to Disposer, which resizes the frame itself,
  // so its wanted height would be lost by the time SetClientHeight needs it.
  const QSize Taille = FCadre ? FCadre->size() : QSize(300, 100);
  SetClientWidth(Taille.width());
  // The title wraps at the new width: its height is known once it is laid out.
  FTitre->setGeometry(BORDURE_BOITE, BORDURE_BOITE, width() - 2 * BORDURE_BOITE, FTitre->height());
  FTitre->Disposer();
  SetClientHeight(Taille.height());
}

// The frame must already have its wanted size, which decides that of the box, and must not be the
// one held, which is deleted first. FCadre is cleared before the sizing because that reads it. The
// final show is needed since setParent hides a widget.
void TQVBoiteDeDialogueQt::SetCadre(QWidget* ACadre) {
  delete FCadre;
  FCadre = nullptr;
  DimensionnerSelonCadre();
  if (!ACadre) return;
  FCadre = ACadre;
  FCadre->setParent(FContenu);
  DimensionnerSelonCadre();
  FCadre->show();
}

void TQVBoiteDeDialogueQt::Disposer() {
  // Set while a setter resizes the window; the setter calls again once the size is final.
  if (FEnDimension) return;
  const int L = width() - 2 * BORDURE_BOITE;
  FTitre->setGeometry(BORDURE_BOITE, BORDURE_BOITE, L, FTitre->height());
  const int Bord = BordContenu(FContenu);
  const int H = ClientHeight();
  FContenu->setGeometry(BORDURE_BOITE, BORDURE_BOITE + HauteurTitre(), L, H + 2 * Bord);
  if (FCadre) FCadre->setGeometry(Bord, Bord, L - 2 * Bord, H);
  if (FBarre) {
    FBarre->setVisible(!Boutons().EstVide());
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 before the gap of 4.
    FBarre->setGeometry(BORDURE_BOITE, FContenu->geometry().bottom() + 1 + 4, L, FBarre->height());
    PlacerBoutons();
  }
  FArrondi.SetMAJRegion(true);
  update();
}

void TQVBoiteDeDialogueQt::SetBoutons(TQVBDBoutons ABoutons) {
  // The focus must leave the old buttons before they are deleted.
  LibererFocus(FBarre);
  for (TQVbsSkinButton*& B : FBoutons) {
    delete B;
    B = nullptr;
  }
  FEtat->SetBoutons(ABoutons);
  const TQVBDBoutons Presents = FEtat->GetBoutons();
  TQVbsSkinButton* Precedent = nullptr;
  // Ordinal 0 is no button, so its slot in FBoutons stays null. The set is read back from FEtat,
  // which has the last word on which buttons are present.
  for (Integer I = 1; I < NOMBRE_BOUTONS_BOITE; ++I) {
    const auto Ordinal = TQVBDBouton(I);
    if (!Presents.Contient(Ordinal)) continue;
    auto* B = new TQVbsSkinButton(FBarre);
    B->SetCharteGraphique(false);
    B->SetCaption(LibelleBouton(Ordinal));
    // The ordinal is captured by value: it serves as the button's slot, its caption's key and the
    // answer it gives.
    B->OnClick = [this, Ordinal](TQVbsSkinButton*) { CliquerBouton(Ordinal); };
    B->resize(int(B->LargeurIdeale()), B->height());
    B->show();
    FBoutons[I] = B;
    if (Precedent) QWidget::setTabOrder(Precedent, B);
    Precedent = B;
  }
  DimensionnerBarre();
}

// Without a skin each button counts 2 more pixels: two buttons of 75 give 1 + 77 + 77 = 155, and a
// minimum window width of 171. With a skin they give 151 and 167.
void TQVBoiteDeDialogueQt::DimensionnerBarre() {
  int Largeur = 0, Hauteur = 0;
  if (!Boutons().EstVide()) {
    Hauteur = 30;
    Largeur = 1;
    for (Integer I = 1; I < NOMBRE_BOUTONS_BOITE; ++I)
      if (FBoutons[I]) Largeur += FBoutons[I]->width() + (FAvecSkin ? 0 : 2);
  }
  FBarre->resize(Largeur, Hauteur);
  // The 16 is the form's border on both sides. When the frame is narrower than the buttons this
  // minimum wins, and Disposer stretches the frame to the width obtained.
  setMinimumWidth(Largeur + 16);
  DimensionnerSelonCadre();
}

// Goes from the last ordinal to the first, so the buttons read in ordinal order and end at the
// bar's right edge. In a bar of 300 without a skin, two buttons of 75 land at 225 and then at 223
// - 75 = 148.
void TQVBoiteDeDialogueQt::PlacerBoutons() {
  int Depart = FBarre->width();
  for (Integer I = NOMBRE_BOUTONS_BOITE - 1; I >= 1; --I)
    if (TQVbsSkinButton* B = FBoutons[I]) {
      B->move(Depart - B->width(), 0);
      Depart = B->x() - (FAvecSkin ? 0 : 2);
    }
}

// With neither a lone QVBFermer nor a QVBYes, the focus is left where it is.
void TQVBoiteDeDialogueQt::DonnerFocusBoutonParDefaut() {
  if (Boutons() == TQVBDBoutons{QVBFermer})
    FBoutons[QVBFermer]->setFocus();
  else if (FBoutons[QVBYes])
    FBoutons[QVBYes]->setFocus();
}

// The answer is recorded before Fermer, because ShowModal reads it as soon as its loop ends. Echap
// and Expirer keep the same order.
void TQVBoiteDeDialogueQt::CliquerBouton(TQVBDBouton ABouton) {
  FEtat->CliquerBouton(ABouton);
  Fermer();
}

void TQVBoiteDeDialogueQt::Echap() {
  FEtat->Echap();
  Fermer();
}

void TQVBoiteDeDialogueQt::Expirer() {
  FEtat->Expirer();
  Fermer();
}

void TQVBoiteDeDialogueQt::Fermer() {
  hide();
  if (FBoucle) FBoucle->quit();
  // The deletion is deferred because ShowModal is still on the stack and reads FEtat after its
  // loop.
  if (LibererALaFermeture) deleteLater();
}

void TQVBoiteDeDialogueQt::SurAide() {
  const TRef<IMonsieurFiche> Service = GetMonsieurFiche();
  if (Aide() && !FIdentifiantAide.empty() && Service)
    Service->AfficherAide(FIdentifiantAide);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
}

// The delay runs from this call, not from the display. A box whose delay ends while it waits in
// the queue is already closed, and ShowModal then returns without showing it. A further call
// starts the count again.
void TQVBoiteDeDialogueQt::SetDelai(Cardinal AValeur) {
  if (AValeur == 0) {
    delete FDelai;
    FDelai = nullptr;
    return;
  }
  if (!FDelai) {
    FDelai = new QTimer(this);
    QObject::connect(FDelai, &QTimer::timeout, this, [this] {
      // The timer is a repeating one: stopping it here makes it fire once.
      FDelai->stop();
      Expirer();
    });
  } else {
    FDelai->stop();
  }
  // The interval is an int, so longer delays are capped: 3000000000 becomes 2147483647
  // milliseconds.
  FDelai->setInterval(int(std::min<Cardinal>(AValeur, 0x7FFFFFFF)));
  FDelai->start();
}

// A box that already has its answer is not shown again; that answer is returned at once. FBoucle
// is set only while the local loop exists, as Fermer uses it to end the loop.
Integer TQVBoiteDeDialogueQt::ShowModal() {
  if (!FEtat->Fermee()) {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop Boucle;
    FBoucle = &Boucle;
    Boucle.exec();
    FBoucle = nullptr;
    hide();
  }
  return TraduireReponse(FEtat->Reponse());
}

void TQVBoiteDeDialogueQt::Afficher(bool AModal) {
  // These kinds block until answered, whatever AModal says.
  if (!FFileAttente) {
    Affichees().push_back(this);
    ShowModal();
    Retirer(Affichees(), this);
  } else {
    EnAttente().push_back(this);
    if (!AModal) {
      // Shown when the boxes that are up have closed, or at the loop's next pass when none is.
      LibererALaFermeture = true;
      if (!UneBoiteVisible())
        QTimer::singleShot(0, [] {
          if (!UneBoiteVisible()) ViderFile();
        });
      return;
    }
    // The boxes that are up have their ShowModal further down the stack and cannot return during
    // this wait, so it ends on their visibility. A box closed through its state alone is still
    // visible and is hidden here, or the wait would go on.
    while (UneBoiteVisible()) {
      for (TQVBoiteDeDialogueQt* B : Affichees())
        if (B->isVisible() && B->Etat().Fermee()) B->hide();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  // Shows the information that gathered while a question was up, or, for a waiting box, those
  // queued ahead of it and then the box itself.
  ViderFile();
}

void TQVBoiteDeDialogueQt::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    Echap();
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

void TQVBoiteDeDialogueQt::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton)
    if (QWindow* Fenetre = windowHandle()) {
      Fenetre->startSystemMove();
      return;
    }
  QWidget::mousePressEvent(AEvent);
}

void TQVBoiteDeDialogueQt::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  Disposer();
}

void TQVBoiteDeDialogueQt::paintEvent(QPaintEvent*) {
  // The skin is prepared before the first use of the colours. The border is drawn last, over the
  // fill, for the window's current activation.
  InitSkinSiNecessaire();
  QPainter P(this);
  P.fillRect(rect(), VersQColor(FColor));
  FArrondiQt.AppliquerArrondis(true, P, isActiveWindow());
}

void TQVBoiteDeDialogueQt::closeEvent(QCloseEvent* AEvent) {
  // The window system's close is the title's close button.
  AEvent->ignore();
  // Ignoring the event keeps Qt from hiding the window itself: the box closes through Echap, so it
  // has an answer, and one already given is kept.
  if (!FEtat->Fermee()) Echap();
}

void TQVBoiteDeDialogueQt::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // Key preview: Escape reaches the box from whichever child has the focus.
  for (QWidget* W : findChildren<QWidget*>()) W->installEventFilter(this);
  DonnerFocusBoutonParDefaut();
}

void TQVBoiteDeDialogueQt::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() != QEvent::ActivationChange || FEnDestruction) return;
  // The titles of the messages are of another class and have no active state to set.
  if (auto* Titre = dynamic_cast<TQVSkinPanelTitreDlg*>(FTitre)) Titre->SetActive(isActiveWindow());
  update();
}

bool TQVBoiteDeDialogueQt::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Escape) {
    Echap();
    // The key is consumed, so the child does not act on Escape as well and the box does not handle
    // it twice.
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvent);
}

// The model box only supplies the button set and the caption, then is freed. The caller owns the
// window returned.
TQVBoiteDeDialogueQt* CreerBoiteMessageQt(const String& AMessage, const String& ATitre, TypeGenreBoiteMessage AGenre,
                                           TypeBoutonsMessage ABoutons, bool AAjusterLargeur) {
  const std::unique_ptr<TQVCustomBoiteDeDialogue> Modele = CreerBoiteMessage(AMessage, ATitre, AGenre, ABoutons);
  auto* Boite = new TQVBoiteDeDialogueQt(AGenre, Modele->GetBoutons(), Modele->Caption, SkinCourant(), true);
  TFrameNCheckBox* Cadre = Boite->CadreNCheckBox();
  if (AAjusterLargeur) Cadre->SetLargeur(LargeurMessageAjustee(AMessage, ATitre));
  if (EstMessage(AGenre) && AGenre != GBM_MrFiche) Cadre->SetTitreMessage(ATitre);
  Cadre->SetTexteMessage(AMessage);
  // The constructor fitted the box to a frame without text; now that it is filled the size must be
  // taken again.
  Boite->DimensionnerSelonCadre();
  return Boite;
}

// A plain QCoreApplication is not enough, as widgets need a QApplication.
bool BoiteAffichable() { return GetAppelServiceEnCours() == nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()); }

Integer AfficheurMessageQt(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre, Byte ABoutons,
                           IControleAffichage* AControle, bool AAjusterLargeur, bool AModal) {
  auto* ControleQt = dynamic_cast<TControleQt*>(AControle);
  // A control that is not a Qt one cannot be embedded, so the default displayer answers for it.
  if (!AAfficher || !BoiteAffichable() || (AControle && !ControleQt))
    return AfficheurMessageParDefaut(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AModal);
  TQVBoiteDeDialogueQt* Boite;
  Integer Reponse;
  if (ControleQt) {
    // The control shown in a plain frame, then given back to its parent where it was.
    const std::unique_ptr<TQVCustomBoiteDeDialogue> Modele = CreerBoiteMessage({}, ATitre, AGenre, ABoutons);
    Boite = new TQVBoiteDeDialogueQt(AGenre, Modele->GetBoutons(), Modele->Caption, SkinCourant(), false);
    QWidget* Controle = ControleQt->Widget();
    QWidget* Parent = Controle->parentWidget();
    const QRect Place = Controle->geometry();
    // isHidden tells the control's own state, whereas isVisible would also be false when only its
    // parent is hidden.
    const bool Visible = !Controle->isHidden();
    auto* Cadre = new TQVFrame();
    Cadre->resize(Controle->size());
    Boite->SetCadre(Cadre);
    Controle->setParent(Cadre);
    Controle->setGeometry(Cadre->rect());
    Controle->show();
    Boite->Afficher(AModal);
    Reponse = TraduireReponse(Boite->Reponse());
    // The control must leave the frame before the box is deleted, or it would be destroyed with
    // it. Visibility comes last because setParent hides the control.
    Controle->setParent(Parent);
    Controle->setGeometry(Place);
    Controle->setVisible(Visible);
  } else {
    Boite = CreerBoiteMessageQt(AMessage, ATitre, AGenre, ABoutons, AAjusterLargeur);
    Boite->Afficher(AModal);
    // An information shown without AModal is only queued at this point, so this is the answer of a
    // box that nobody has closed yet.
    Reponse = TraduireReponse(Boite->Reponse());
  }
  if (!Boite->LibererALaFermeture) delete Boite;
  return Reponse;
}

void AfficheurMessageAvecDelaiQt(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre,
                                 Byte ABoutons, bool AModal) {
  if (!BoiteAffichable()) return AfficheurMessageAvecDelaiParDefaut(AMessage, ATitre, ADelai, AGenre, ABoutons, AModal);
  TQVBoiteDeDialogueQt* Boite = CreerBoiteMessageQt(AMessage, ATitre, AGenre, ABoutons, false);
  // Armed before Afficher, which may block until the box is closed. With 0 there is no timer and
  // the box waits for the user.
  if (ADelai > 0) Boite->SetDelai(ADelai);
  Boite->Afficher(AModal);
  if (!Boite->LibererALaFermeture) delete Boite;
}

namespace {
// What was installed before the window displayers, kept so that RetirerAfficheursQt can put it
// back.
struct TAfficheursPrecedents {
  bool Installes = false;
  TAfficheurMessage Message;
  TAfficheurMessageAvecDelai AvecDelai;
  TAfficheurMessages Operation;
};
TAfficheursPrecedents& Precedents() {
  static auto* P = new TAfficheursPrecedents();
  return *P;
}
}  // namespace

void InstallerAfficheursQt() {
  TAfficheursPrecedents& P = Precedents();
  // A second installation would save the window displayers as the previous ones, and removing them
  // would then restore nothing.
  if (P.Installes) return;
  P.Installes = true;
  P.Message = AfficheurMessage();
  P.AvecDelai = AfficheurMessageAvecDelai();
  AfficheurMessage() = AfficheurMessageQt;
  AfficheurMessageAvecDelai() = AfficheurMessageAvecDelaiQt;
  P.Operation = DefinirAfficheurMessages([](const String& ATitre, const String& AMessage, TypeGenreMessage AGenre) {
    // A box that is not shown is journalled where the messages went before.
    if (!BoiteAffichable()) {
      if (Precedents().Operation)
        Precedents().Operation(ATitre, AMessage, AGenre);
      else {
        // With no earlier operation to call, this one is taken off while the text is output, so
        // the output cannot come back into this lambda, and is then put back.
        const TAfficheurMessages Ici = DefinirAfficheurMessages({});
        AfficherMessageTexte(ATitre, AMessage, AGenre);
        DefinirAfficheurMessages(Ici);
      }
      return;
    }
    // AGenre is not carried over: every message of the application is shown as an information.
    AfficherMessage(true, AMessage, ATitre, GBM_Information, BM_Valider);
  });
}

void RetirerAfficheursQt() {
  TAfficheursPrecedents& P = Precedents();
  // Without an installation the saved displayers are empty and must not overwrite those in place.
  if (!P.Installes) return;
  P.Installes = false;
  AfficheurMessage() = P.Message;
  AfficheurMessageAvecDelai() = P.AvecDelai;
  DefinirAfficheurMessages(std::move(P.Operation));
}

}  // namespace qv
