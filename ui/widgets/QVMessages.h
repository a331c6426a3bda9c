// The message boxes as windows: a rounded frameless top-level window (the form class, not the
// rounded form of the screens) with its title panel, its content panel holding a frame (the
// message frame, or a plain frame around an embedded control), and a bar of skinned push
// buttons. Mouse-down on the box drags it through the window system's move. The answers, the
// escape answer and the button sets are those of the display-free box (ui/controls), which the
// window holds.
//
// Display queue: a confirmation, a help-style message or a plain dialog is shown at once; an
// information waits in a queue until no box is up, so that an information raised by a socket or
// a timer while a question is open never stacks over it. The delay of the delayed boxes is a
// timer of the main loop.
//
// InstallerAfficheursQt puts the window displayers into both displayer variables and the
// application's message operation. A box asked for while a served call runs on the loop is not
// shown: it is journalled and answered as without a display, so that no nested loop runs inside
// a call's transaction.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinCadreNCheckBox.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TQVBoiteDeDialogueQt : public QWidget, public TControleSkinnableQt {
 public:
  // AGenre chooses the family (information, confirmation, help-style message, plain dialog);
  // with ACadreNCheckBox the content is the message frame, else a plain frame (ClassOfCadre nil
  // until SetCadre).
  TQVBoiteDeDialogueQt(TypeGenreBoiteMessage AGenre, TQVBDBoutons ABoutons, const String& ACaption,
                       TQVbsSkinData* ASkinData, bool ACadreNCheckBox);
  ~TQVBoiteDeDialogueQt() override;
  ISkinnable* Skinnable() override { return &FSkin; }
  IArrondissable* Arrondissable() override { return &FArrondi; }
  TQVCustomArrondi& Arrondi() { return FArrondi; }

  TQVCustomBoiteDeDialogue& Etat() { return *FEtat; }
  TQVBDBoutons Boutons() const { return FEtat->GetBoutons(); }
  // Rebuilds the buttons, sizes the bar, places them.
  void SetBoutons(TQVBDBoutons ABoutons);
  TQVbsSkinButton* Bouton(TQVBDBouton ABouton) const { return FBoutons[ABouton]; }
  QWidget* BarreBoutons() const { return FBarre; }
  TQVCustomPanelTitre* PanelTitre() const { return FTitre; }
  TQVCustomPanelArrondi* PanelContenu() const { return FContenu; }
  QWidget* Cadre() const { return FCadre; }
  TFrameNCheckBox* CadreNCheckBox() const { return dynamic_cast<TFrameNCheckBox*>(FCadre); }
  // Replaces the content frame (nullptr: none, the box 300 × 100); the box owns it.
  void SetCadre(QWidget* ACadre);
  bool FileAttente() const { return FFileAttente; }
  TColor Color() const { return FColor; }

  // The area under the title and above the buttons.
  int ClientHeight() const;
  int ClientWidth() const;
  void SetClientHeight(int AValeur);
  void SetClientWidth(int AValeur);
  // Fits the box to its frame (300 × 100 without one).
  void DimensionnerSelonCadre();

  // The button of that ordinal closes the box with its answer (after its click handler).
  void CliquerBouton(TQVBDBouton ABouton);
  void Echap();
  TQVBDBouton Reponse() const { return FEtat->Reponse(); }
  // Modal, on the main loop; TraduireReponse of the answer.
  Integer ShowModal();
  // Through the display queue (information messages wait for the boxes that are up).
  void Afficher(bool AModal);
  // A box shown without AModal from the queue frees itself when it closes.
  bool LibererALaFermeture = false;

  // The delay after which the box closes with mrNone; 0 removes the timer.
  void SetDelai(Cardinal AValeur);
  Cardinal GetDelai() const { return FDelai ? Cardinal(FDelai->interval()) : 0; }
  QTimer* Minuterie() const { return FDelai; }
  void Expirer();

  TNotifyEventQt OnBoutonFermerTitreClick;

  // The title's help button; its click shows the help sheet of the box's identifier through the
  // help-sheet service, or, without an identifier or a service, raises OnBoutonAideTitreClick.
  bool Aide() const { return FTitre->BoutonTitre(btAide) != nullptr; }
  void SetAide(bool AValeur) { FTitre->SetBouton(btAide, AValeur); }
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const String& AValeur) { FIdentifiantAide = AValeur; }
  TNotifyEventQt OnBoutonAideTitreClick;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  // The skinned title follows the box's activation: active only while the box is the window
  // that has the focus, the application's activation included.
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Disposer();
  void DimensionnerBarre();
  void PlacerBoutons();
  void DonnerFocusBoutonParDefaut();
  void Fermer();
  void SurAide();
  int HauteurTitre() const;
  int HauteurBarre() const;

  std::unique_ptr<TQVCustomBoiteDeDialogue> FEtat;
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
  TQVCustomPanelTitre* FTitre;
  TQVCustomPanelArrondi* FContenu;
  QWidget* FCadre = nullptr;
  QWidget* FBarre;
  TQVbsSkinButton* FBoutons[NOMBRE_BOUTONS_BOITE] = {};
  bool FAvecSkin;
  bool FFileAttente = false;
  TColor FColor;
  QEventLoop* FBoucle = nullptr;
  QTimer* FDelai = nullptr;
  bool FEnDimension = false;
  String FIdentifiantAide;
};

// The boxes shown (modal or from the queue), first shown first, and those waiting in the queue.
const std::vector<TQVBoiteDeDialogueQt*>& BoitesAffichees();
const std::vector<TQVBoiteDeDialogueQt*>& BoitesEnAttente();

// Builds the box that the displayer shows for a kind, with its frame filled (no embedded
// control): the skin data of the skin manager when there is one.
TQVBoiteDeDialogueQt* CreerBoiteMessageQt(const String& AMessage, const String& ATitre, TypeGenreBoiteMessage AGenre,
                                           TypeBoutonsMessage ABoutons, bool AAjusterLargeur);

// The window displayers.
Integer AfficheurMessageQt(bool AAfficher, const String& AMessage, const String& ATitre, Byte AGenre, Byte ABoutons,
                           IControleAffichage* AControle, bool AAjusterLargeur, bool AModal);
void AfficheurMessageAvecDelaiQt(const String& AMessage, const String& ATitre, Cardinal ADelai, Byte AGenre,
                                 Byte ABoutons, bool AModal);
// Whether a box asked now is shown: not while a served call runs.
bool BoiteAffichable();
// Both displayer variables and the application's message operation (an information box);
// RetirerAfficheursQt puts back what was there.
void InstallerAfficheursQt();
void RetirerAfficheursQt();

}  // namespace qv
