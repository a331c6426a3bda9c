// The selection lists: a skinned list of rows that a content provider supplies, with an
// optional tick column, a "Nouveau" row, a sort bar and the search as the operator types
// (TListeSelec); the provider (TContenuSelec, and TContenuSelecXi over a sorted view of a table
// with fixed text rows first); the small rounded window around the list with its "Annuler",
// "Valider" and "Nouveau" buttons and an optional decoration (TQVSelec, TQVDecoSelec).
//
// Rows are data rows 0 to N - 1. In tick mode the list keeps only the operator's deviations
// from each row's default state: the selected set (ticked rows not ticked by default) and the
// excluded set (unticked rows ticked by default).
#pragma once

#include <QLabel>

#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/EnsembleInteger.h"
#include "tables/IndexXi.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFormArrondie.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TListeSelec;
using TLignesSelec = std::vector<Integer>;

// The list options.
using TOptionsListeSelec = Word;
enum : TOptionsListeSelec {
  olsMultiSelec = 0x0001, olsCoches = 0x0002, olsCreation = 0x0004, olsCentre = 0x0008, olsSansLignesV = 0x0010,
  olsSansRecherche = 0x0020, olsModification = 0x0040, olsCrayon = 0x0080, olsPoubelle = 0x0100,
  olsSuppressionListe = 0x0200, olsToucheSuppr = 0x0400, olsBulles = 0x0800, olsModeCoches = 0x1000,
  olsTris = 0x2000, olsToujoursValider = 0x4000, olsBullesPartout = 0x8000
};
// The window options.
using TOptionsFenetreSelec = Byte;
enum : TOptionsFenetreSelec {
  ofsModal = 0x01, ofsResteOuverte = 0x02, ofsNonBloquante = 0x04, ofsLibererContenu = 0x08, ofsRetaillable = 0x10,
  ofsBoutonNouveau = 0x20
};

// The content provider: every operation receives the list; the base answers are those below.
class TContenuSelec {
 public:
  virtual ~TContenuSelec() = default;
  virtual bool Valider(TListeSelec& L, const TLignesSelec& ASelection, const TLignesSelec& AExclues) = 0;
  // True: abandon.
  virtual bool Remplir(TListeSelec& L, TLignesSelec& ASelection, bool AConserver, Integer& ANombre,
                       TLignesSelec& AExclues) = 0;
  virtual void Initialiser(TListeSelec&) {}
  virtual Byte EtatParDefaut(TListeSelec&, Integer) { return 0; }
  virtual void SelectionModifiee(TListeSelec&, const TLignesSelec&, const TLignesSelec&) {}
  virtual Byte EtatGlobal(TListeSelec&) { return 3; }
  virtual bool AutoriserClic(TListeSelec&, Integer, Integer) { return true; }
  virtual bool SelectionGlobale(TListeSelec&, Byte, TLignesSelec&) { return false; }
  // 0 nothing done, 1 changed (reload), 2 the row changed (redraw it).
  virtual Integer ModifierCellule(TListeSelec&, Integer, const QRect&, Integer) { return 0; }
  virtual void SignalerModification(TListeSelec&, Integer) {}
  virtual bool Supprimer(TListeSelec&, const TLignesSelec&) { return false; }
  virtual bool AutoriserSuppression(TListeSelec&, const TLignesSelec&) { return true; }
  virtual bool Creer(TListeSelec&, const QRect&) { return false; }
  // The row found, -1 none, -2 the default search.
  virtual Integer ChercherTexte(TListeSelec&, const QString&) { return -2; }
  virtual void ChoisirTri(TListeSelec&, Integer) {}
  virtual bool Compatibles(TListeSelec&, Integer, Integer) { return true; }
  virtual void DonneesCellule(TListeSelec&, Integer /*ACol*/, QString& /*ATexte*/, int& /*AFormat*/, QRect& /*ARect*/,
                              QColor& /*AFond*/, QFont& /*APolice*/, bool /*AChoisie*/, Integer /*ALigne*/) {}
  virtual bool DessinerCellule(TListeSelec&, Integer, const QRect&, QPainter&, bool, Integer) { return false; }
  virtual void TexteBulle(TListeSelec&, Integer, Integer, QString&) {}
  virtual void InfoFantome(TListeSelec&, Integer, Integer, Integer, QString&) {}
  virtual void LigneBasculee(TListeSelec&, Integer) {}
  virtual bool PeutValider(TListeSelec& L, const TLignesSelec&, const TLignesSelec&);
  virtual bool EstCherchable(TListeSelec&, Integer) { return true; }
  virtual void LigneTrouvee(TListeSelec&, Integer) {}
  virtual void ColonnesCreees(TListeSelec&) {}
};

// What the list tells the window that hosts it.
class IContainerListeSelec {
 public:
  virtual ~IContainerListeSelec() = default;
  virtual void SelectionChangee(TListeSelec* AListe) = 0;
  // 0 validated, 1 abandoned, 2 content reloaded.
  virtual void Terminer(TListeSelec* AListe, Integer AResultat) = 0;
  virtual void Redimensionner(TListeSelec* AListe, Integer ALargeur, Integer AHauteur) = 0;
};

class TListeSelec : public TQVSkinFrame {
 public:
  TListeSelec(QWidget* AOwner, IContainerListeSelec* AConteneur);
  static constexpr int LargeurMinimum = 160;

  TQVSkinListe* ListeChoix;
  TKrTPanel* PanelTri;
  TQVFlatBoutonImage* imgBtnPopupTri;
  QLabel* LabelTri;
  QLabel* LabelPar;
  TQVPopupMenu* popupTri;

  bool DefinirContenu(TContenuSelec* AContenu, TOptionsListeSelec AOptions);
  // True: abandoned.
  bool Recharger(bool AConserver);
  void Valider();
  void Nouveau();
  bool PeutValider();
  void GetSelection(TLignesSelec& ASelection, TLignesSelec& AExclues) const;
  void SetSelection(const TLignesSelec& ASelection, const TLignesSelec& AExclues);
  TLignesSelec SelectionEffective();
  void ImposerSelection(const TLignesSelec& ALignes);
  void DefinirLargeursColonnes(const std::vector<int>& ALargeurs);
  const std::vector<int>& LargeursColonnes() const { return FLargeurs; }
  void DefinirHauteursTitres(const std::vector<double>& AFacteurs) { FHauteursTitres = AFacteurs; }
  void DefinirNombreLignesMax(int ANombre) { FLignesMax = ANombre; }
  int NombreLignesMax() const { return FLignesMax; }
  void DefinirHauteurMin(int AHauteur) { FHauteurMin = AHauteur; }
  void DefinirColonnesEditables(const std::vector<int>& AColonnes) { FColonnesEditables = AColonnes; }
  void DefinirRecherche(bool AModeTri, int ALigneDebut, int AColonne);
  void DefinirTris(const QStringList& ACaptions, int APosition);
  void Recalculer(int AHauteur, bool AGarderNombreLignes);
  bool Ajuster(int ALargeur, bool AFixe, int ALargeurMin);
  int LargeurNaturelle() const;
  TContenuSelec* ExtraireContenu();
  TContenuSelec* Contenu() const { return FContenu; }
  TOptionsListeSelec Options() const { return FOptions; }
  Integer NombreLignes() const { return FNombre; }
  Byte EtatGlobal() const { return FEtatGlobal; }
  // The tick state of a row: 1 ticked, 0 not, 2 partly.
  Byte EtatLigne(Integer ALigne);
  void Basculer(Integer ALigne);
  // The row the search gives for a typed text, -1 for none.
  Integer Chercher(const QString& ATexte);
  void ActionModifier();
  void ActionSupprimer();
  IContainerListeSelec* Conteneur() const { return FConteneur; }
  bool Multi() const { return FOptions & olsCoches; }
  // The tick pictures.
  QImage ImageCoche(int AIndex) const { return FCoches[AIndex]; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // The sort button's picture "ChoixFamille", the sort bar's and the sort menu's colours.
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  void AppliquerOptions();
  // The Delete key and F2 on the grid; true when the list took the key.
  bool ToucheGrille(QKeyEvent* AEvent);
  void Retirer(Integer ALigne);  // unticks a row
  void Incompatibles(Integer ALigne);
  void SignalerSelection();
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState);
  bool SourisModeCoches(QMouseEvent* E, bool ADouble);
  int LargeurCoche() const { return FCoches[1].width(); }
  int LigneGrilleVersDonnee(int ARow) const { return ARow - ListeChoix->FixedRows(); }

  TContenuSelec* FContenu = nullptr;
  IContainerListeSelec* FConteneur;
  Integer FNombre = 0;
  TypeEnsembleInteger FChoisies, FExclues;
  int FHauteurMin = 0, FLargeurMax = INT_MAX, FHauteurMax = INT_MAX;
  TOptionsListeSelec FOptions = 0;
  std::vector<double> FHauteursTitres;
  int FLignesMax = 25;
  std::vector<int> FLargeurs, FColonnesEditables;
  bool FModeTri = true;
  int FLigneDebut = 0, FColonneRecherche = 0;
  Byte FEtatGlobal = 3;
  QImage FCoches[5];  // CocheGrise, COCHEVERTE, CocheGriseAvecCadre, COCHEVERTEAVECCADRE, CocheVideAvecCadre
  TInstantStable FPremierClic{};
  bool FVideAuPremierClic = false;
  bool FEnRecalcul = false;
};

class TQVDecoSelec;

class TQVSelec : public TQVSkinFormArrondie, public IContainerListeSelec {
 public:
  TQVSelec(QWidget* AOwner, const QRect& AAncre, TQVbsSkinData* ASkinData, const QString& ACaption);
  TQVSelec(const QString& ACaption, QWidget* AControle);
  ~TQVSelec() override;

  TListeSelec* Liste() const { return FListe; }
  QWidget* PanelPrincipal;
  QWidget* PanelBoutons;
  TQVbsSkinButton* BoutonFermer;
  TQVbsSkinButton* BoutonValider;
  TQVbsSkinButton* BoutonNouveau;

  void DefinirDecoration(QWidget* ADeco, Byte APosition);
  Integer Afficher(TContenuSelec* AContenu, TOptionsFenetreSelec AOptionsFenetre, TOptionsListeSelec AOptionsListe);
  void Recharger(bool AConserver);
  void Terminer(Integer AResultat);
  Integer ModalResult() const { return FModalResult; }

  void SelectionChangee(TListeSelec* AListe) override;
  void Terminer(TListeSelec* AListe, Integer AResultat) override;
  void Redimensionner(TListeSelec* AListe, Integer ALargeur, Integer AHauteur) override;

  // The top-left corner of a window of that size placed near the anchor on that work area.
  static QPoint PlacementPresAncre(const QRect& AAncre, QSize ATaille, const QRect& AZoneTravail);

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  // A resize from outside the layout (the user's): the list follows, then the window follows it.
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Fermer(Integer AResultat);
  void VerifierEcran();
  TListeSelec* FListe;
  TOptionsFenetreSelec FOptionsFenetre = 0;
  QRect FAncre;
  int FEspaceH = 0, FEspaceV = 0;
  QWidget* FDeco = nullptr;
  Byte FPositionDeco = 0;
  bool FDansTouche = false;
  // Set while the window lays itself out, so that its own resizes are not taken for the user's.
  bool FEnDisposition = false;
  // The resize check, attached once the window is shown.
  bool FVerifTaille = false;
  Integer FModalResult = 0;
};

// A decoration beside the list in the window.
class TQVDecoSelec : public QWidget {
 public:
  explicit TQVDecoSelec(QWidget* AOwner = nullptr) : QWidget(AOwner) {}
  virtual void InitialiserContenu(TContenuSelec*) {}
  Integer Afficher(TQVSelec* ASelec, TContenuSelec* AContenu, Byte APosition, bool AAppliquerPolice,
                   TOptionsListeSelec AOptionsListe, TOptionsFenetreSelec AOptionsFenetre);
  void Recharger(bool AConserver) {
    if (FSelec) FSelec->Recharger(AConserver);
  }

 protected:
  TQVSelec* FSelec = nullptr;
};

// From a control, the first decoration above it reloads its window's content.
void RechargerDepuis(QObject* ASender);

class TDecoAvecCheckBox : public TQVDecoSelec {
 public:
  TDecoAvecCheckBox(QWidget* AOwner, bool ACoche, const QString& ACaption);
  void DefinirClic(TNotifyEventQt AEvenement);
  TQVSkinCheckBox* CheckBox() const { return FCheckBox; }

 private:
  TQVSkinCheckBox* FCheckBox = nullptr;
};

TDecoAvecCheckBox* CreerDecoAvecCheckBox(QWidget* AOwner, const QString& ACaption, bool ACoche,
                                        TNotifyEventQt AEvenement);

// A provider over a sorted view of a table: the text rows first, then the records the filter
// accepts in the view's order. Each descendant gives the texts of its records.
class TContenuSelecXi : public TContenuSelec {
 public:
  TContenuSelecXi(TIndexXi* AVue, const std::vector<Cardinal>& APreselection);
  void DefinirTextes(const QStringList& ATextes, bool AEstDonnee, const std::vector<Integer>& AChoisis);
  std::vector<Integer> GetTextesChoisis() const { return FTextesChoisis.GetTableau(); }
  std::vector<Cardinal> GetArticlesChoisis() const { return FChoisis.GetTableau(); }
  std::function<bool(TXi_*, Cardinal)> Filtre;
  // The text of a record's cell (record 0: the title row).
  virtual void TexteArticle(TXi_* AXi, Cardinal ANumero, QString& ATexte, Integer ACol) = 0;
  virtual void TexteBulleArticle(TXi_*, Cardinal, QString&, Integer) {}
  const std::vector<Cardinal>& Numeros() const { return FNumeros; }

  bool Valider(TListeSelec& L, const TLignesSelec& ASelection, const TLignesSelec& AExclues) override;
  bool Remplir(TListeSelec& L, TLignesSelec& ASelection, bool AConserver, Integer& ANombre,
               TLignesSelec& AExclues) override;
  Byte EtatGlobal(TListeSelec& L) override;
  bool SelectionGlobale(TListeSelec& L, Byte AEtat, TLignesSelec& ALignes) override;
  void DonneesCellule(TListeSelec& L, Integer ACol, QString& ATexte, int& AFormat, QRect& ARect, QColor& AFond,
                      QFont& APolice, bool AChoisie, Integer ALigne) override;
  void TexteBulle(TListeSelec& L, Integer ACol, Integer ALigne, QString& ATexte) override;

 private:
  TIndexXi* FVue;
  std::vector<Cardinal> FNumeros;
  TypeEnsembleCardinal FChoisis;
  QStringList FTextes;
  TypeEnsembleInteger FTextesChoisis;
  bool FTextesDonnees = false;
  bool FCharge = false;
};

}  // namespace qv
