// The list control of the screens: a rounded panel holding a list grid without its own scroll
// bars, with on the right a bar panel (the skinned vertical bar under a column of picture
// buttons and level buttons), at the bottom a bar panel (two counters and the skinned
// horizontal bar), above the grid an optional panel of one or two sort cursors dragged onto a
// column heading, and below the last row an optional centred message (the free zone).
//
// The grid's events are fired again by the skinned list with itself as sender (the three events
// of the edit cycles stay on the grid, Liste()); the grid's colours come from the skin, or from
// the reference set "Olive" without one. The skinned bars count in pixels over the scrolling
// columns (rows) from 1; the grid receives their moves as scroll messages on its 0 to 32,767
// scale. Drops on the list's children are taken by the list itself, which names itself as
// their source.
#pragma once

#include <QLabel>
#include <QPointer>

#include <memory>

#include "ui/widgets/ChangementEchelle.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

class TQVSkinListe;

// Codes of the scroll messages.
enum : int { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5 };

// A bar panel: its skinned bar (range 1 to Maximum with a page, in pixels), its extra buttons.
class TQVAscenseurListe : public QWidget {
 public:
  TQVAscenseurListe(TQVSkinListe* AListe, bool AHorizontal);
  TQVbsSkinScrollBar* Barre() const { return FBarre; }
  bool Suivi = false;  // the user holds the mouse on the bar
  std::vector<TQVFlatBoutonImage*> Boutons;
  TColor Couleur = 0;
  int Maximum() const { return FMaximum; }
  int Page() const { return FPage; }
  int Position() const;
  void SetPosition(int APosition);

  virtual void Disposer() = 0;
  // A line or page request of the bar (codes SB_LINEUP .. SB_PAGEDOWN) sent to the grid.
  void Defiler(int ACode);
  void MettreAJourPlage();
  void MettreAJourPosition();
  // Whether the panel has anything to show.
  virtual bool AQuelqueChose() const = 0;

 protected:
  void resizeEvent(QResizeEvent*) override { Disposer(); }
  void paintEvent(QPaintEvent*) override;
  void Suivre();
  TQVSkinListe* FListe;
  TQVbsSkinScrollBar* FBarre;
  bool FHorizontal;
  int FMaximum = 1, FPage = 1;
};

class TQVAscenseurHListe : public TQVAscenseurListe {
 public:
  explicit TQVAscenseurHListe(TQVSkinListe* AListe);
  QLabel* Extraction;
  QLabel* SelectionLabel;
  void Disposer() override;
  bool AQuelqueChose() const override;
};

class TQVAscenseurVListe : public TQVAscenseurListe {
 public:
  explicit TQVAscenseurVListe(TQVSkinListe* AListe);
  QPointer<TQVFlatBoutonImage> Cle, Crayon, Poubelle, Deploiement, Stat;
  QPointer<TQVFlatBoutonImage> Niveaux[6];
  void Disposer() override;
  bool AQuelqueChose() const override;
};

// A counter of the bottom panel.
class TInfosLibelle {
 public:
  TInfosLibelle(TQVSkinListe* AListe, QLabel* ALabel) : FListeMere(AListe), FLabel(ALabel) {}
  QString Caption() const { return FLabel->text(); }
  void SetCaption(const QString& ACaption);
  int Width() const { return FLabel->width(); }
  void SetWidth(int ALargeur);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible);
  bool Automatique = true;
  bool Autosize() const { return FAutosize; }
  void SetAutosize(bool AValeur);
  QLabel* Label() const { return FLabel; }

 private:
  TQVSkinListe* FListeMere;
  QLabel* FLabel;
  bool FAutosize = false, FVisible = true;
};

// The message below the last row.
class TInfosZoneLibre {
 public:
  explicit TInfosZoneLibre(TQVSkinListe* AListe);
  QString Caption() const { return FLabel->text(); }
  void SetCaption(const QString& ACaption);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible);
  void SetCouleurFond(TColor ACouleur);
  QWidget* Panel() const { return FPanel; }
  QLabel* Label() const { return FLabel; }

 private:
  TQVSkinListe* FListeMere;
  QWidget* FPanel;
  QLabel* FLabel;
  bool FVisible = false;
};

// A sort cursor: its picture and label, dragged onto a column of the grid.
class TCurseurTri : public QWidget {
 public:
  TCurseurTri(TQVSkinListe* AListe, int ANumero, QWidget* AParent);
  int Numero() const { return FNumero; }
  int ColonneTri = 0;  // registration number, 0 for none
  int ColonneExclue = 0;
  QLabel* Libelle() const { return FLabel; }
  QLabel* Image() const { return FImage; }
  int LargeurImage() const { return FLargeurImage; }
  void Placer();
  // The placements: by name (the program's), on a column number (user or program).
  void PlacerSurNom(const QString& ANom);
  void PlacerSurColonne(int ANumero, bool AUtilisateur);

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void Appuyer(int X, bool ASurLibelle);
  void Deplacer(int X);
  void Relacher(int X);
  TQVSkinListe* FListe;
  QLabel* FImage;
  QLabel* FLabel;
  int FNumero;
  int FLargeurImage = 0, FHauteurImage = 0;
  int FDecalage = 0;
  bool FGlisse = false;
};

using TypeTrisChanges = Byte;  // bit n - 1 for sort n

class TQVSkinListe : public TQVSkinPanelArrondi, public IChangementEchelle {
 public:
  explicit TQVSkinListe(QWidget* AParent = nullptr);
  ~TQVSkinListe() override;

  TKrTStringList* Liste() const { return FListe; }

  // Republished from the grid.
  int ColCount() const { return FListe->ColCount(); }
  void SetColCount(int A);
  int RowCount() const { return FListe->RowCount(); }
  void SetRowCount(int A) { FListe->SetRowCount(A); }
  int FixedRows() const { return FListe->FixedRows(); }
  void SetFixedRows(int A) { FListe->SetFixedRows(A); }
  int FixedCols() const { return FListe->FixedCols(); }
  void SetFixedCols(int A) { FListe->SetFixedCols(A); }
  TBorderStyle BorderStyle() const { return FListe->BorderStyle(); }
  void SetBorderStyle(TBorderStyle A) { FListe->SetBorderStyle(A); }
  TKrTOptions KrTOptions() const { return FListe->KrTOptions(); }
  void SetKrTOptions(TKrTOptions A) { FListe->SetKrTOptions(A); }
  TListOptions Options() const { return FListe->Options(); }
  void SetOptions(TListOptions A) { FListe->SetOptions(A); }
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle A);

  // Columns.
  int AjouterInfoColonne(std::unique_ptr<TInfoColonne> AColonne);
  int AjouterColonne(const QString& ANom, int ALargeur, const QString& AHint, TKrTEditCellProc AEdition,
                     TKrTDrawCellProc ACellule, TKrTDrawCellProc ACreation, TKrTDrawCellProc ATitre);
  // Hidden until the answer is released when AMasquer and the list shows; none otherwise.
  std::shared_ptr<void> ViderColonnes(bool AMasquer);
  TQVFlatBoutonImage* AjouterBouton(bool AVertical, int APosition);

  // Sizes.
  int LargeurTotale() const;
  int HauteurTotale() const { return HauteurPourLignesInterne(-1); }
  int HauteurPourLignes(int ANombre) const { return HauteurPourLignesInterne(ANombre); }
  int LargeurPourRemplir(int ACol) const { return width() + FListe->ColWidths(ACol) - LargeurTotale(); }
  QRect RectangleZoneLibre() const;
  static constexpr int LargeurAscenseur = 17, LargeurBordureListe = 1;
  // The scale of the screen changed by AMultiplicateur / ADiviseur: the columns and rows follow.
  void ChangerEchelle(int AMultiplicateur, int ADiviseur) override;

  // Counters and free zone.
  TInfosLibelle* LibelleExtraction() const { return FLibelleExtraction.get(); }
  TInfosLibelle* LibelleSelection() const { return FLibelleSelection.get(); }
  TInfosZoneLibre* LibelleZoneLibre() const { return FZoneLibre.get(); }
  void RafraichirZoneLibre();

  // Buttons and levels.
  bool AvecBoutonCle() const { return Present(FAscV->Cle); }
  void SetAvecBoutonCle(bool A) { Bouton(FAscV->Cle, A, u"ClefPourListe", 0, OnBoutonCleClick); }
  bool AvecBoutonCrayon() const { return Present(FAscV->Crayon); }
  void SetAvecBoutonCrayon(bool A) { Bouton(FAscV->Crayon, A, u"CrayonPourListe", 1, OnBoutonCrayonClick); }
  bool AvecBoutonPoubelle() const { return Present(FAscV->Poubelle); }
  void SetAvecBoutonPoubelle(bool A) { Bouton(FAscV->Poubelle, A, u"PoubellePourListe", 0, OnBoutonPoubelleClick); }
  bool AvecBoutonDeploiement() const { return Present(FAscV->Deploiement); }
  void SetAvecBoutonDeploiement(bool A) { Bouton(FAscV->Deploiement, A, u"DeployerPourListe", 2, OnBoutonDeploiementClick); }
  bool AvecBoutonStat() const { return Present(FAscV->Stat); }
  void SetAvecBoutonStat(bool A) { Bouton(FAscV->Stat, A, u"BtnListeVide", 3, OnBoutonStatClick); }
  bool AvecBoutonSansCumul() const { return Present(FAscV->Niveaux[5]); }
  void SetAvecBoutonSansCumul(bool A);
  int NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(int A);
  int NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(int A);
  TNotifyEventQt OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
      OnBoutonStatClick, OnBoutonNiveauClick;

  // Sorts.
  int NombreTris() const { return FNombreTris; }
  void SetNombreTris(int A);
  TCurseurTri* CurseurTri(int N) const { return N >= 1 && N <= 2 ? FCurseurs[N - 1] : nullptr; }
  QWidget* PanelTri() const { return FPanelTri; }
  QString LibelleTri(int N) const;
  QString NomColonneTri(int N) const;
  void PlacerCurseurTri(int N, const QString& ANom);
  TypeTrisChanges TrisChanges = 0;
  std::function<void(TQVSkinListe*, TypeTrisChanges)> SurTrierColonnes, SurInverserTri;
  TQVSkinPopupMenu* MenuTri() const { return FMenuTri; }
  TQVAscenseurVListe* AscenseurV() const { return FAscV; }
  TQVAscenseurHListe* AscenseurH() const { return FAscH; }

  // Hints of the cells.
  std::function<QString(TQVSkinListe*, int AColonne, int ALigne, QString& ANomCol, int& ALargeurSup)> SurAccederHint;
  std::function<bool(TQVSkinListe*, int ANumLigne, const QString& ANomCol)> SurAutoriserHint;

  // The context menu, shown over a selected data row or for the keyboard.
  QPointer<QMenu> PopupMenu;
  TQVSkinPopupMenu* GetMenuContextuel();
  // Keeps another menu as the list's own; it does not become the popup menu.
  void SetMenuContextuel(TQVSkinPopupMenu* AMenu) { FMenuContextuel = AMenu; }
  int LargeurColonneGrille(int ACol) const { return FListe->ColWidths(ACol); }
  void SetLargeurColonneGrille(int ACol, int ALargeur) { FListe->SetColWidths(ACol, ALargeur); }
  // The grid's painter, while it paints.
  QPainter* Canevas() const { return FListe->Canvas(); }

  // The grid's events, fired with the skinned list as sender.
  using TSelect = std::function<void(TQVSkinListe*)>;
  using TRequete = std::function<bool(TQVSkinListe*, TListCoord)>;
  TSelect OnClick, OnDblClick, SurSelection, SurSuppression, SurModification, SurAfficherInfos, SurSauverPointeurs,
      SurRestaurerPointeurs, OnRowCountChanged, OnTopLeftChanged, OnColWidthsChanged, OnRowHeightsChanged,
      OnMouseEnter, OnMouseLeave;
  std::function<void(TQVSkinListe*, int& AKey, Qt::KeyboardModifiers)> OnKeyDown;
  std::function<void(TQVSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseDown, OnMouseUp;
  std::function<void(TQVSkinListe*, Qt::KeyboardModifiers, int X, int Y)> OnMouseMove;
  std::function<void(TQVSkinListe*, int ACol, int ARow, QRect& ARect, TListKrTDrawState)> OnDrawCell;
  std::function<void(TQVSkinListe*, int ACol, int ARow, bool&)> OnSelectCell;
  std::function<void(TQVSkinListe*, TListCoord, TListCoord)> OnPreTopLeftChanged;
  std::function<void(TQVSkinListe*, int, int)> OnColumnMoved, OnRowMoved;
  std::function<void(TQVSkinListe*, int ANumero)> SurTailleColonneChangee;
  TRequete SurAccederAuPremier, SurAvancer, SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement,
      SurRequeteModification, SurRequeteCreation;
  std::function<bool(TQVSkinListe*)> SurCreation;
  std::function<int(TQVSkinListe*, const QString&)> SurParseur;
  std::function<QString(TQVSkinListe*, int, int)> SurAccederInfoFantome, OnKrTHint;
  std::function<void(TQVSkinListe*, QColor& AFond, QColor& AForme)> SurAccederCouleursFantome;
  std::function<void(TQVSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> SurDeplacement;
  // Drops on the list or its children; the source is the list for a drag started inside it.
  std::function<void(TQVSkinListe*, QObject* ASource, QPoint APoint, bool& AAccepte)> OnDragOver;
  std::function<void(TQVSkinListe*, QObject* ASource, QPoint APoint)> OnDragDrop;

  // Lays the zones out.
  void Disposer();
  // The corner follows the bars: rounded only with both panels shown.
  void MettreAJourCoins();
  void MettreAJourVisibiliteAscenseurs();

  // The sort notification of a cursor (forced: a re-sort).
  void NotifierTri(TCurseurTri* ACurseur, bool AForce, int ANouvelle, int AAncienne);
  bool TriUtilisateur = false;
  QString NomColonneClic;
  // Grid and sort panel abscissas.
  int XGrilleVersPanel(int X) const;
  int XPanelVersGrille(int X) const;
  void ReconstruireMenuTri();

 protected:
  virtual TKrTStringList* CreerListe(QWidget* AProprietaire) { return new TKrTStringList(AProprietaire); }
  void resizeEvent(QResizeEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void dragEnterEvent(QDragEnterEvent* AEvent) override;
  void dragMoveEvent(QDragMoveEvent* AEvent) override;
  void dropEvent(QDropEvent* AEvent) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  friend class TQVAscenseurListe;
  friend class TCurseurTri;
  static bool Present(const QPointer<TQVFlatBoutonImage>& B) { return B && !B->isHidden(); }
  // AGenre: 1 the pencil (released after its click, nothing while an input ran), 2 the deploy
  // button and 3 the statistics button (latching), 0 the others.
  void Bouton(QPointer<TQVFlatBoutonImage>& ABouton, bool AAvec, const char16_t* AImage, int AGenre,
              TNotifyEventQt& AEvenement);
  void CreerNiveaux();
  void AppliquerCouleurs(const TJeuxCouleurs& AJeu);
  void BrancherEvenements();
  void SuivreHint(QPoint APoint);
  void OublierHint();
  void MettreAJourCompteurs();
  int HauteurPourLignesInterne(int ANombre) const;
  QObject* Source(QObject* ASource) const;

  TKrTStringList* FListe;
  QWidget* FPanelTri;
  TQVAscenseurVListe* FAscV;
  TQVAscenseurHListe* FAscH;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction, FLibelleSelection;
  std::unique_ptr<TInfosZoneLibre> FZoneLibre;
  TCurseurTri* FCurseurs[2] = {nullptr, nullptr};
  TQVSkinPopupMenu* FMenuTri = nullptr;
  TQVSkinPopupMenu* FMenuContextuel = nullptr;
  int FNombreTris = 0, FNombreNiveaux = 0, FNiveauCourant = 0;
  int FHintColonne = -1, FHintLigne = -1;
  bool FDisposition = false;
};

}  // namespace qv
