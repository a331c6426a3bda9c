/*
 * Shows option wrappers in a grid and lets the user edit, reset, save or unsave them. Wrappers are
 * registered first; showing the form then restores its placement, fills the combo and selects an
 * entry, which initialises that wrapper and sizes the grid. No cell text is stored: painting,
 * hints and searches ask the selected wrapper each time, so a repaint is enough after a change.
 * Combo positions and FWrappers must stay in step, since the combo's index is what designates the
 * current wrapper, even while the combo is hidden.
 */
#include "ui/screens/QVFicParametrageQuorvale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <numbers>

#include "core/base/Collation.h"
#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/OptionsLibrairies.h"
#include "core/config/Registre.h"
#include "core/objets/ObjetInterfacable.h"
#include "admin/served/OptionsApplication.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ElargissementColonne.h"
#include "ui/widgets/FrameSaisieDiverse.h"
#include "ui/widgets/TexteQt.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {

QV_RESOURCESTRING(SCaptionConfiguration, u"Configuration")
QV_RESOURCESTRING(SCaptionJeuxDeTests, u"Jeux de tests")

namespace {

// The columns' identifiers and titles; their widths are kept for the life of the process.
constexpr const char* CNomsColonnes[4] = {"colProp", "colDesc", "colType", "colVal"};
constexpr const char16_t* CTitresColonnes[4] = {u"Identifiant", u"Description", u"Type", u"Valeur"};
// Read by the constructor of each form and written back by closeEvent. The index is that of
// CNomsColonnes, not the position at which a column is displayed.
int GLargeurs[4] = {160, 320, 90, 220};

// The window's placement in the registry, through the form's geometry.
class TFenetrePlacableQt : public TFenetrePlacable {
 public:
  // Holds only a reference, so the adapter must not outlive the window; showEvent and closeEvent
  // each build one on the stack for a single call.
  explicit TFenetrePlacableQt(QWidget& AFenetre) : FFenetre(AFenetre) {}
  String NomClasse() const override { return u"TQVFicheParametrageQuorvale"; }
  bool LirePlacement(TPlacementFenetre& APlacement) const override {
    APlacement.Maximisee = FFenetre.isMaximized();
    APlacement.Normale = Limites();
    return true;
  }
  void AppliquerPlacement(const TPlacementFenetre& APlacement) override {
    const TRectangleFenetre& R = APlacement.Normale;
    FFenetre.setGeometry(R.Left, R.Top, R.Largeur(), R.Hauteur());
    if (APlacement.Maximisee) FFenetre.showMaximized();
  }
  TRectangleFenetre Limites() const override {
    const QRect G = FFenetre.geometry();
    // Right and bottom are exclusive, computed from the size: left 100 and width 821 give 921,
    // where QRect::right() would give 920.
    return {G.left(), G.top(), G.left() + G.width(), G.top() + G.height()};
  }
  void Deplacer(Integer ALeft, Integer ATop) override { FFenetre.move(ALeft, ATop); }
  // The virtual geometry spans all the monitors of the desktop, while the available geometry below
  // is the primary screen less its reserved areas such as a task bar. Without a screen both give
  // the empty rectangle 0, 0, 0, 0.
  TRectangleFenetre Bureau() const override { return Rect(Ecran() ? Ecran()->virtualGeometry() : QRect()); }
  TRectangleFenetre EcranPrincipal() const override { return Rect(Ecran() ? Ecran()->availableGeometry() : QRect()); }
  const TFenetrePlacable* FenetrePrincipale() const override { return nullptr; }
  const TFenetrePlacable* Proprietaire() const override { return nullptr; }

 private:
  static QScreen* Ecran() { return QGuiApplication::primaryScreen(); }
  static TRectangleFenetre Rect(const QRect& R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
  QWidget& FFenetre;
};

TQVbsSkinButton* Bouton(QWidget* AParent, const String& ACaption, int ALargeur) {
  auto* B = new TQVbsSkinButton(AParent);
  B->SetCaption(ACaption);
  B->resize(ALargeur, 25);
  return B;
}

}  // namespace

// The form's editor callback: the value-entry dialog with the form's skin.
class TQVFicheParametrageQuorvale::TSaisie : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
  QV_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  explicit TSaisie(TQVFicheParametrageQuorvale* AFiche) : TObjetInterfacable(true), FFiche(AFiche) {}
  Boolean SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ATitre, const std::vector<String>& ANomsEnum,
                       void*) override {
    return SaisirValeurPropriete(FFiche ? FFiche->SkinData() : nullptr, AValeur, ATitre, ANomsEnum, nullptr);
  }
  // Back pointer, not owned. Disposer sets it to null because the callback is reference-counted
  // and may survive the form; SaisirValeur then passes a null skin instead of reaching a destroyed
  // form.
  TQVFicheParametrageQuorvale* FFiche;
};

TQVFicheParametrageQuorvale::TQVFicheParametrageQuorvale(QWidget* AParent) : TFicheModale(AParent) {
  SetCaption(Texte(SCaptionConfiguration));
  SetConfiguration(false);
  // Must exist before the first AjouterWrapper, which hands this same object to every wrapper of
  // the form.
  FSaisie = TRef<IOptionSaisiesDiverses>(Creer<TSaisie>(this).get());
  QWidget* C = Client();
  auto* Disposition = new QVBoxLayout(C);
  Disposition->setContentsMargins(0, 0, 0, 0);
  Disposition->setSpacing(0);

  PanelChoix = new TQVSkinPanel(C);
  PanelChoix->setFixedHeight(33);
  ComboOptions = new TQVbsSkinComboBox(PanelChoix);
  ComboOptions->setGeometry(4, 6, 305, 21);
  // SelectionChange uses ListeParam, which is created further down. No item may be added to the
  // combo before that, since the first one changes the current index and fires this slot.
  QObject::connect(ComboOptions, &QComboBox::currentIndexChanged, this, [this] { SelectionChange(); });
  PanelChoix->hide();
  Disposition->addWidget(PanelChoix);

  ListeParam = new TQVSkinListe(C);
  TKrTStringList* L = ListeParam->Liste();
  L->SetOptions(L->Options() | goColSizing | goRangeSelect);
  for (int i = 0; i < 4; ++i) {
    const auto Dessin = [this](TKrTStringList*, int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) {
      DessinerCellule(ACol, ARow, ARect, AState);
    };
    L->AjouterColonneProcedures(CNomsColonnes[i], GLargeurs[i], Dessin, nullptr, Dessin,
                                [this](TKrTStringList*, int, int ARow, TypeToucheDeValidation&, bool& AContinuer) {
                                  // EditerLigne does the whole edit, dialog included, so the list
                                  // is told not to go on with its own.
                                  AContinuer = false;
                                  EditerLigne(ARow);
                                });
  }
  ListeParam->SetFixedRows(1);
  L->SurParseur = [this](TKrTCustomAbstractList*, const QString& ATexte) { return LigneRecherche(DepuisQString(ATexte)); };
  L->OnKrTHint = [this](TKrTCustomAbstractList*, int ACol, int ARow) {
    // Filled because TexteCellule requires it, then ignored: a hint has no bold state.
    bool Gras;
    const int N = ListeParam->Liste()->NumeroColonneAffichee(ACol + 1);
    return ARow >= 1 && N >= 1 ? VersQString(TexteCellule(N - 1, ARow - 1, Gras)) : QString();
  };
  PopUpListe = new TQVSkinPopupMenu(ListeParam);
  CmdValeurParDefaut = PopUpListe->AjouterElement(QStringLiteral("Valeur par défaut"), [this] { ValeurParDefautSelection(); });
  ListeParam->PopupMenu = PopUpListe;
  Disposition->addWidget(ListeParam, 1);

  PanelValeursParDefaut = new TQVSkinPanel(C);
  PanelValeursParDefaut->setFixedHeight(36);
  BtnValeursParDefaut = Bouton(PanelValeursParDefaut, u"Réinitialiser les valeurs par defaut", 230);
  BtnValeursParDefaut->move(6, 5);
  BtnValeursParDefaut->OnClick = [this](TQVbsSkinButton*) { ValeursParDefaut(); };
  BtnSave = Bouton(PanelValeursParDefaut, u"Sauvegarder", 110);
  BtnSave->move(244, 5);
  BtnSave->setToolTip(QStringLiteral("Sauvegarder les options"));
  BtnSave->OnClick = [this](TQVbsSkinButton*) {
    if (TOptionsWrapper* W = WrapperSelectionne()) W->ToFile();
  };
  QVbsSkinButton1 = Bouton(PanelValeursParDefaut, u"Supprimer sauvegarde", 150);
  QVbsSkinButton1->move(362, 5);
  QVbsSkinButton1->setToolTip(QStringLiteral("Sauvegarder les options"));
  QVbsSkinButton1->OnClick = [this](TQVbsSkinButton*) {
    if (TOptionsWrapper* W = WrapperSelectionne()) W->DeleteFile();
  };
  Disposition->addWidget(PanelValeursParDefaut);

  PanelBouton = new TQVSkinPanel(C);
  PanelBouton->setFixedHeight(41);
  BtnDemo = Bouton(PanelBouton, u"Exemple", 90);
  BtnDemo->move(6, 8);
  BtnDemo->OnClick = [this](TQVbsSkinButton*) {
    // The wrapper lives on the stack and outlasts the inner form, whose destructor detaches its
    // callback before EditerOptions returns. The inner form hides its own demo button, so
    // demonstrations can't be nested. Accepted values go to the static record of
    // OptionsTestCourantes, so they last until the process ends.
    TOptionsWrapperTest Demo;
    Demo.Initialiser();
    if (EditerOptions(Demo, Texte(SCaptionJeuxDeTests), SkinData(), false) == mrOk) Demo.Valider();
  };
  BtnAnnuler = Bouton(PanelBouton, u"Annuler", 90);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnFermer = Bouton(PanelBouton, u"Ok", 90);
  BtnFermer->OnClick = [this](TQVbsSkinButton*) {
    // Shown without waiting, the form has no modal result to give: close() is enough, and the
    // WA_DeleteOnClose set by AfficherOptions then frees it.
    if (FNonModal)
      close();
    else
      FermerAvec(mrOk);
  };
  Disposition->addWidget(PanelBouton);
  // The size comes last because resizeEvent dereferences PanelBouton, BtnFermer and BtnAnnuler; a
  // resize reaching the form before they exist would use uninitialised pointers.
  SetClientWidth(821);
  SetClientHeight(301);
}

TQVFicheParametrageQuorvale::~TQVFicheParametrageQuorvale() { Disposer(); }

// The order matters. The wrappers are detached from the callback while all of them are still
// alive, the callback then loses its link to the form, and the owned wrappers are destroyed last.
// Clearing FPossedes first would leave dangling pointers in FWrappers for the loop.
void TQVFicheParametrageQuorvale::Disposer() {
  for (TOptionsWrapper* W : FWrappers) W->SetOptionSaisiesDiverses(nullptr);
  FWrappers.clear();
  if (auto* S = dynamic_cast<TSaisie*>(FSaisie.get())) S->FFiche = nullptr;
  FSaisie = nullptr;
  FPossedes.clear();
}

void TQVFicheParametrageQuorvale::resizeEvent(QResizeEvent* AEvent) {
  TFicheModale::resizeEvent(AEvent);
  const int Droite = PanelBouton->width();
  // Each button is 90 wide with a gap of 6 on its right. In a panel 821 wide, BtnFermer goes to
  // 725 and BtnAnnuler to 629.
  BtnFermer->move(Droite - 96, 8);
  BtnAnnuler->move(Droite - 192, 8);
}

// The pointer is not owned: the wrapper must outlive the form, whose destructor still calls it.
// The combo is not refilled here, so a wrapper added after the form is shown appears only once
// Preparer runs again.
void TQVFicheParametrageQuorvale::AjouterWrapper(TOptionsWrapper* AWrapper) {
  AWrapper->SetOptionSaisiesDiverses(FSaisie);
  FWrappers.push_back(AWrapper);
}

void TQVFicheParametrageQuorvale::AjouterWrapperPossede(std::unique_ptr<TOptionsWrapper> AWrapper) {
  // Registered before the move, which leaves AWrapper null; the object itself stays at the same
  // address, so the raw pointer in FWrappers remains valid.
  AjouterWrapper(AWrapper.get());
  FPossedes.push_back(std::move(AWrapper));
}

// Gives null until Preparer has filled the combo, and whenever there is no wrapper; callers test
// for it.
TOptionsWrapper* TQVFicheParametrageQuorvale::WrapperSelectionne() const {
  const int i = ComboOptions->currentIndex();
  return i >= 0 && size_t(i) < FWrappers.size() ? FWrappers[size_t(i)] : nullptr;
}

void TQVFicheParametrageQuorvale::showEvent(QShowEvent* AEvent) {
  TFenetrePlacableQt Placable(*this);
  // Placement is restored before Preparer, because the selection change measures the list's width
  // to share out the free space.
  RestaurerPlacementFenetre(Placable, poScreenCenter, {}, {});
  Preparer();
  TFicheModale::showEvent(AEvent);
}

void TQVFicheParametrageQuorvale::Preparer() {
  PanelChoix->setVisible(FWrappers.size() > 1);
  const int Avant = ComboOptions->currentIndex();
  {
    // Clearing, adding and selecting would each fire SelectionChange on a half-filled combo. With
    // the signals blocked it runs once, by the explicit call below, which also covers a selection
    // that did not move.
    const QSignalBlocker Bloqueur(ComboOptions);
    ComboOptions->clear();
    for (TOptionsWrapper* W : FWrappers) ComboOptions->addItem(VersQString(W->NomOptions()));
    // If entry 2 was selected and only two wrappers remain, the selection falls back to 0; with no
    // wrapper at all it is -1.
    ComboOptions->setCurrentIndex(Avant >= 0 && Avant < int(FWrappers.size()) ? Avant : (FWrappers.empty() ? -1 : 0));
  }
  SelectionChange();
}

void TQVFicheParametrageQuorvale::SelectionChange() {
  TKrTStringList* L = ListeParam->Liste();
  TOptionsWrapper* W = WrapperSelectionne();
  // Done at each selection, and before NbOptions is asked for the row count.
  if (W) W->Initialiser();
  int Total = 0;
  for (int i = 1; i <= 4; ++i) Total += L->LargeurColonne(i);
  // Columns are only ever widened here. The initial widths add up to 790, so a viewport of 850
  // leaves 60 to share by the weights below; one of 700 gives -90 and the widths stay as they are.
  const int Libre = L->viewport()->width() - Total;
  if (Libre > 0) {
    TTableElargissementsColonnes Table;
    const Integer Poids[4] = {3, 2, 2, 2};
    for (int i = 0; i < 4; ++i) Table.DefinirElargissement(Utf8VersString(CNomsColonnes[i]), Poids[i], 0);
    Table.Elargir(L, Libre);
  }
  // One more than the options, for the title row; without a wrapper only the title remains.
  ListeParam->SetRowCount((W ? W->NbOptions() : 0) + 1);
  Redessiner();
}

void TQVFicheParametrageQuorvale::Redessiner() { ListeParam->Liste()->viewport()->update(); }

String TQVFicheParametrageQuorvale::TexteCellule(int AColonne, int AOption, bool& AGras) const {
  AGras = false;
  TOptionsWrapper* W = WrapperSelectionne();
  if (!W || AOption < 0 || AOption >= W->NbOptions()) return {};
  // Caught here so that an option whose default can't be tested is still shown, in normal weight,
  // instead of interrupting the painting of the grid.
  try {
    AGras = !W->EstValeurParDefautOptionNumero(AOption);
  } catch (const Exception&) {
    AGras = false;  // an option without default
  }
  switch (AColonne) {
    case 0: return W->GetIdentifiantOptionNumero(AOption);
    case 1: return W->GetDescriptionOptionNumero(AOption);
    case 2: return W->GetTypeOptionNumero(AOption);
    default: return W->GetValeurOptionNumero(AOption);
  }
}

void TQVFicheParametrageQuorvale::DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
  TKrTStringList* L = ListeParam->Liste();
  QPainter* P = L->Canvas();
  if (!P) return;
  // Converts a display position counted from 0 into a column number counted from 1. With the
  // columns in their initial order, ACol 3 gives N 4, hence title index 3, and ARow 2 reads option
  // 1.
  const int N = L->NumeroColonneAffichee(ACol + 1);
  if (N < 1 || N > 4) return;
  bool Gras = false;
  const String Texte = ARow == 0 ? String(CTitresColonnes[N - 1]) : TexteCellule(N - 1, ARow - 1, Gras);
  QFont F = P->font();
  // Set in both cases, so the bold of a changed option doesn't carry over to the next cell drawn
  // with the same painter.
  F.setBold(Gras);
  P->setFont(F);
  EcrireTexteAvecMarges(*P, ARect, 2, 2, VersQString(Texte), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void TQVFicheParametrageQuorvale::EditerLigne(int ALigne) {
  TOptionsWrapper* W = WrapperSelectionne();
  // Row 0 is the title and is refused; with 5 options, rows 1 to 5 are accepted and stand for
  // options 0 to 4.
  if (!W || ALigne < 1 || ALigne > W->NbOptions()) return;
  W->EditerOptionNumero(ALigne - 1, this);
  // Runs whether or not the edit changed the value, since the result of the dialog isn't known
  // here.
  if (FNonModal) W->Valider();
  Redessiner();
}

void TQVFicheParametrageQuorvale::ValeurParDefautSelection() {
  TOptionsWrapper* W = WrapperSelectionne();
  if (!W) return;
  TKrTStringList* L = ListeParam->Liste();
  for (int i = 1; i <= L->NombreLignesSelectionnees(); ++i) {
    // Selected lines are grid rows: row 3 is option 2, and a selected title row gives -1, which
    // the test below skips.
    const Integer Option = Integer(L->LigneSelectionnee(i)) - 1;
    if (Option >= 0 && Option < W->NbOptions()) W->AffecterValeurParDefautAOptionNumero(Option);
  }
  // Once after the loop, so a selection of several rows is written in one go.
  if (FNonModal) W->Valider();
  Redessiner();
}

// Applies to the selected wrapper alone, at once and without asking for confirmation; the combo's
// other entries keep their values.
void TQVFicheParametrageQuorvale::ValeursParDefaut() {
  TOptionsWrapper* W = WrapperSelectionne();
  if (!W) return;
  for (Integer i = 0; i < W->NbOptions(); ++i) W->AffecterValeurParDefautAOptionNumero(i);
  if (FNonModal) W->Valider();
  Redessiner();
}

// Scans in option order and returns a grid row, hence the + 1. With the two identifiers NotreBool
// and NotreInt, "notrei" gives row 2 and "z" gives 3, one past the last row. Without a wrapper the
// result is -1.
int TQVFicheParametrageQuorvale::LigneRecherche(const String& ATexte) const {
  TOptionsWrapper* W = WrapperSelectionne();
  if (!W) return -1;
  for (Integer i = 0; i < W->NbOptions(); ++i)
    if (ComparerTextes(W->GetIdentifiantOptionNumero(i), ATexte, STX_SansCasse) >= 0) return i + 1;
  return W->NbOptions() + 1;
}

void TQVFicheParametrageQuorvale::closeEvent(QCloseEvent* AEvent) {
  TKrTStringList* L = ListeParam->Liste();
  for (int i = 0; i < 4; ++i) {
    // Looked up by name, because a column's number need not match its index here; one that is not
    // found leaves the remembered width unchanged.
    const int N = L->NumeroColonne(CNomsColonnes[i]);
    if (N > 0) GLargeurs[i] = L->LargeurColonne(N);
  }
  const TFenetrePlacableQt Placable(*this);
  SauverPlacementFenetre(Placable, {}, {});
  TFicheModale::closeEvent(AEvent);
}

// The form returned has no parent, so the caller must arrange its release: EditerOptions holds it
// in a unique_ptr, AfficherOptions sets WA_DeleteOnClose.
TQVFicheParametrageQuorvale* CreerFicheParametrage(const String& ACaption, TQVbsSkinData* ASkinData, bool ADemoVisible) {
  auto* F = new TQVFicheParametrageQuorvale;
  if (ASkinData) F->QVSkinInformations().SetQVSkinData(ASkinData);
  F->SetCaption(ACaption);
  F->BtnDemo->setVisible(ADemoVisible);
  return F;
}

Integer EditerOptions(TOptionsWrapper& AWrapper, const String& ACaption, TQVbsSkinData* ASkinData, bool ADemoVisible) {
  std::unique_ptr<TQVFicheParametrageQuorvale> F(CreerFicheParametrage(ACaption, ASkinData, ADemoVisible));
  F->AjouterWrapper(&AWrapper);
  // Loads the saved values before the form is shown. The function returns the modal result and
  // nothing more: calling Valider after mrOk is left to the caller, as the demo button does.
  AWrapper.FromFile();
  return F->ShowModal();
}

// Takes over the wrappers, leaving the caller's objects to live exactly as long as the form. The
// pointer returned is good only until the form closes, so it must not be kept beyond that.
TQVFicheParametrageQuorvale* AfficherOptions(std::vector<std::unique_ptr<TOptionsWrapper>> AWrappers,
                                             const String& ACaption, bool ADemoVisible, TQVbsSkinData* ASkinData) {
  TQVFicheParametrageQuorvale* F = CreerFicheParametrage(ACaption, ASkinData, ADemoVisible);
  for (auto& W : AWrappers) F->AjouterWrapperPossede(std::move(W));
  F->BtnAnnuler->hide();
  F->BtnFermer->SetCaption(u"Fermer");
  // Needed before the user can act: it makes edits call Valider at once and BtnFermer use close().
  F->SetNonModal(true);
  F->setAttribute(Qt::WA_DeleteOnClose);
  F->show();
  return F;
}

std::vector<std::unique_ptr<TOptionsWrapper>> WrappersDuProgramme() {
  std::vector<std::unique_ptr<TOptionsWrapper>> W;
  // The order here is the order of the combo, and the first wrapper is the one selected at
  // opening.
  W.push_back(std::make_unique<TOptionsWrapperLibrairies>());
  W.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
  W.push_back(std::make_unique<TOptionsWrapperVELTRAC>());
  W.push_back(std::make_unique<TOptionsWrapperDorvan>());
  W.push_back(std::make_unique<TOptionsWrapperSaisieHttp>());
  return W;
}

// ---- the demonstration options ----

QV_ENUMERATION(TypeEnumTest, etPremier, etSecond, etTroisieme)
QV_ENUMERATION(TypeElementTest, elA, elB, elC, elD)

struct TypeOptionsTest {
  Boolean NotreBool = false;
  Integer NotreInt = 3;
  String MaChaine = u"Yep";
  TypeEnumTest MonEnum = etSecond;
  std::array<Byte, 7> MesSemaines{0x0E, 0, 0, 0, 0, 0, 0x01};
  Cardinal UnCardinal = 1500;
  // Beyond the 32-bit range, so the 64-bit binding is really exercised.
  Int64 UnInt64 = 99999999999;
  long double UnExtended = std::numbers::pi_v<long double>;
  std::array<Byte, 1> TonSetOfType{0x05};
  std::array<Byte, 4> TonSetOfNonType{0x81, 0, 0, 0x10};
  TDateTime UneDate = EncodeDate(2001, 11, 15);
};

namespace {
// Never modified: it keeps the member initialisers above as the defaults, while
// OptionsTestCourantes starts from the same values and then changes.
const TypeOptionsTest& OptionsTestParDefaut() {
  static const TypeOptionsTest D;
  return D;
}
}  // namespace

TypeOptionsTest& OptionsTestCourantes() {
  static TypeOptionsTest C;
  return C;
}

TOptionsWrapperTest::TOptionsWrapperTest() { SetNomOptions(u"Test"); }

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  // A reference to the static record, so values written through these bindings reach the live
  // options and not a copy.
  TypeOptionsTest& V = OptionsTestCourantes();
  TypeOptionsTest D = OptionsTestParDefaut();
  // The dotted names bound below take their prefix from these two subtrees; names without a dot
  // stay at the root.
  AddSubTree(u"MesOptions");
  AddSubTree(u"TesOptions");
  Bind(u"NotreBool", V.NotreBool, D.NotreBool, u"ce que fait ce booleen", AMode);
  Bind(u"NotreInt", V.NotreInt, D.NotreInt, u"une valeur entière", AMode);
  Bind(u"MesOptions.MaChaine", V.MaChaine, D.MaChaine, u"chaine pour test", AMode);
  BindEnum(u"MesOptions.MonEnum", V.MonEnum, D.MonEnum, u"enum pour test", AMode);
  // data() passes a bare pointer, so the byte count must equal the array's length: 7 here, 1 and 4
  // for the two sets below. Resizing a field means changing its count too.
  BindSet(u"MesOptions.MesSemaines", V.MesSemaines.data(), D.MesSemaines.data(), u"des semaines", 7, AMode);
  Bind(u"MesOptions.UnCardinal", V.UnCardinal, D.UnCardinal, u"un cardinal", AMode);
  Bind(u"MesOptions.UnInt64", V.UnInt64, D.UnInt64, u"un Int64", AMode);
  Bind(u"MesOptions.UnExtended", V.UnExtended, D.UnExtended, u"un Extended", AMode);
  BindSet(u"TesOptions.TonSetOfType", V.TonSetOfType.data(), D.TonSetOfType.data(), u"set of typé", 1,
          u"TypeElementTest", &InfosEnumeration(static_cast<TypeElementTest*>(nullptr)), AMode);
  BindSet(u"TesOptions.TonSetOfNonType", V.TonSetOfNonType.data(), D.TonSetOfNonType.data(), u"set of non typé", 4, AMode);
  Bind(u"TesOptions.UneDate", V.UneDate, D.UneDate, u"une date", AMode);
}

}  // namespace qv
