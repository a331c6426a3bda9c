/*
 * Turns the text-import dialog's clicks into calls on FEtat and redraws the controls from what
 * FEtat then holds; the widgets keep no import rules of their own. AfficherOptions redraws the
 * option controls and AfficherGrille the column grid, and a handler calls the ones its action can
 * affect. Work that may raise goes through Proteger, so the redraw after it still runs and brings
 * the controls back in line with the state. OuvrirImportDonnees sets the order: build the window,
 * choose a file unless the clipboard is the source, Preparer, then the modal loop. Hiding the
 * window stores its placement and may lead to saving the format.
 */
#include "ui/screens/EcnNewImportASCII.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>
#include <QScreen>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "core/systeme/QVPath.h"
#include "store/ListeNetBases.h"
#include "ui/screens/FicheImportSelectionChamps.h"
#include "store/NetBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

QString Q(const String& A) { return VersQString(A); }

// A handler's exception said in an information box, as the program's other screens say theirs:
// the dialog stays usable (an import that raised was rolled back whole).
void Proteger(const std::function<void()>& AAction) {
  // The program's own exception is caught first because its message is already a String; the text
  // of a standard one is bytes, read here as UTF-8. Anything thrown of another type passes through
  // to the caller.
  try {
    AAction();
  } catch (const Exception& E) {
    AfficherMessage(true, E.Message(), u"", GBM_Information, 0);
  } catch (const std::exception& E) {
    AfficherMessage(true, Utf8VersString(E.what()), u"", GBM_Information, 0);
  }
}

// The grid's two title rows: the source field, then the field it feeds.
constexpr int CRangsTitre = 2;

// The window's placement in the registry, under its class, through the form's geometry.
class TPlacementImport : public TFenetrePlacable {
 public:
  // Keeps a reference only, so the window must outlive this adapter; both uses below create it for
  // the length of one call or one function.
  explicit TPlacementImport(QWidget& AFenetre) : FFenetre(AFenetre) {}
  String NomClasse() const override { return u"TFicheNewImport"; }
  bool LirePlacement(TPlacementFenetre& APlacement) const override {
    APlacement.Maximisee = FFenetre.isMaximized();
    APlacement.Normale = Limites();
    return true;
  }
  void AppliquerPlacement(const TPlacementFenetre& APlacement) override {
    const TRectangleFenetre& R = APlacement.Normale;
    // The normal rectangle is set before maximising, so the window has a size to return to when
    // the user restores it.
    FFenetre.setGeometry(R.Left, R.Top, R.Largeur(), R.Hauteur());
    if (APlacement.Maximisee) FFenetre.showMaximized();
  }
  TRectangleFenetre Limites() const override { return Rect(FFenetre.geometry()); }
  void Deplacer(Integer ALeft, Integer ATop) override { FFenetre.move(ALeft, ATop); }
  // Bureau spans the whole virtual desktop, several monitors included, while EcranPrincipal is the
  // primary screen less the areas the system reserves. With no screen at all both give an empty
  // rectangle at 0,0.
  TRectangleFenetre Bureau() const override { return Rect(Ecran() ? Ecran()->virtualGeometry() : QRect()); }
  TRectangleFenetre EcranPrincipal() const override { return Rect(Ecran() ? Ecran()->availableGeometry() : QRect()); }
  const TFenetrePlacable* FenetrePrincipale() const override { return nullptr; }
  const TFenetrePlacable* Proprietaire() const override { return nullptr; }

 private:
  static QScreen* Ecran() { return QGuiApplication::primaryScreen(); }
  // Right and bottom are computed as exclusive edges because QRect::right() is one pixel short:
  // left 10 with width 100 gives 110 here, where right() would give 109.
  static TRectangleFenetre Rect(const QRect& R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
  QWidget& FFenetre;
};

}  // namespace

// Returns a reference to a function-local static, so assigning to the result changes the chooser
// for the whole process, including the first file choice made in OuvrirImportDonnees before the
// window is shown.
TFicheNewImport::TChoixFichier& TFicheNewImport::ChoixFichier() {
  static TChoixFichier Choix = [](const QString& ATitre, const QString& ADossier, const QString& AFiltre, bool ASauver) {
    // Qt expects the filters of a file dialog as one string with ";;" between them, hence the
    // join.
    const QString Filtre = FiltreVersQt(AFiltre).join(QStringLiteral(";;"));
    const QFileDialog::Options Options = QFileDialog::DontUseNativeDialog;
    return ASauver ? QFileDialog::getSaveFileName(nullptr, ATitre, ADossier, Filtre, nullptr, Options)
                   : QFileDialog::getOpenFileName(nullptr, ATitre, ADossier, Filtre, nullptr, Options);
  };
  return Choix;
}

// FEtat is created in the initialiser list because the callbacks installed below reach it through
// this. The controls are children of the client widget, which frees them. The constructor leaves
// the controls without their values: Preparer fills them once the source is known.
TFicheNewImport::TFicheNewImport(Boolean AClipboard, TypeModeImportation AMode, const String& ANomFichierBase, QWidget* AParent)
    : TFicheModale(AParent), FEtat(std::make_unique<TEtatImportDonnees>(AClipboard, AMode)) {
  SetCaption(u"Import de données");
  SetIdentifiantAide(u"MFicheImportVELTRAC");
  SetFermer(true);
  SetClientWidth(774);
  SetClientHeight(560);
  QWidget* C = Client();
  const auto Libelle = [&](const QString& ATexte, int X, int Y, int L) {
    auto* E = new QLabel(ATexte, C);
    E->setGeometry(X, Y, L, 20);
    return E;
  };
  const auto Bouton = [&](const char16_t* ATexte, int X, int Y, int L) {
    auto* B = new TQVbsSkinButton(C);
    B->SetCaption(ATexte);
    B->setGeometry(X, Y, L, 24);
    return B;
  };
  // The kind of data and the format.
  Libelle(QStringLiteral("Type de données à importer :"), 10, 8, 180);
  CBChoixDonnees = new QComboBox(C);
  CBChoixDonnees->setGeometry(190, 6, 260, 24);
  Libelle(QStringLiteral("Format d'import :"), 465, 8, 100);
  LabelNomFormat = Libelle({}, 565, 8, 70);
  BtnLoadFormat = Bouton(u"Charger", 638, 6, 60);
  BtnSaveFormat = Bouton(u"Enregistrer", 700, 6, 68);
  // The file and its separator.
  Libelle(QStringLiteral("Localisation du fichier à importer :"), 10, 38, 220);
  BtnChangerSource = Bouton(u"Parcourir ...", 230, 36, 90);
  LabelNomFichier = Libelle({}, 330, 38, 430);
  Libelle(QStringLiteral("Séparateur de champs :"), 10, 66, 150);
  // ATag is the character code of the separator (9 tab, 59 semicolon, 32 space, 44 comma), and 0
  // means that the character is read from EditAutre. The clicked signal comes from the user and
  // not from setChecked, so redrawing the radios does not choose a separator again.
  const auto Radio = [&](const QString& ATexte, int X, int L, Integer ATag) {
    auto* R = new QRadioButton(ATexte, C);
    R->setGeometry(X, 66, L, 20);
    connect(R, &QRadioButton::clicked, this, [this, ATag] { Separateur(ATag); });
    return R;
  };
  SelTab = Radio(QStringLiteral("Tabulation"), 160, 90, 9);
  SelPointVirgule = Radio(QStringLiteral("Point Virgule"), 255, 105, 59);
  SelEspace = Radio(QStringLiteral("Espace"), 365, 70, 32);
  SelVirgule = Radio(QStringLiteral("Virgule"), 440, 70, 44);
  SelAutre = Radio(QStringLiteral("Autre") + QStringLiteral(" :"), 515, 70, 0);
  EditAutre = new QLineEdit(C);
  EditAutre->setMaxLength(1);
  EditAutre->setGeometry(590, 64, 24, 22);
  // textEdited fires for typing and not for setText. The state is told whether "Autre" is the
  // selected radio, since the character may be typed while another separator is in use. Only the
  // grid is redrawn, so the field is not rewritten under the user's cursor.
  connect(EditAutre, &QLineEdit::textEdited, this, [this](const QString& T) {
    FEtat->EditAutreChange(SelAutre->isChecked(), DepuisQString(T));
    AfficherGrille();
  });
  // The grid.
  Libelle(QStringLiteral("Définitions des rubriques à importer :"), 10, 96, 300);
  CBToutVisualiser = new QCheckBox(QStringLiteral("Visualiser toutes les données"), C);
  CBToutVisualiser->setGeometry(560, 96, 210, 20);
  connect(CBToutVisualiser, &QCheckBox::clicked, this, [this](bool B) {
    FEtat->ToutVisualiser(B);
    AfficherGrille();
  });
  AffListe = new TQVSkinListe(C);
  AffListe->setObjectName(QStringLiteral("AffListe"));
  AffListe->setGeometry(10, 120, 754, 280);
  AffListe->Liste()->SetDefaultRowHeight(19);
  AffListe->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    const auto& Colonnes = FEtat->Frame().Colonnes();
    // The list's columns match this vector by index only after AfficherGrille has run, so an index
    // outside it is left undrawn.
    if (ACol < 0 || ACol >= int(Colonnes.size())) return;
    QPainter& P = *S->Liste()->Canvas();
    QFont F = P.font();
    if (ARow < CRangsTitre) {
      F.setBold(true);
      P.setFont(F);
      EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), Q(FEtat->Frame().TitreColonne(Colonnes[size_t(ACol)], ARow, CRangsTitre)),
                               DT_VCENTER);
      return;
    }
    const TypeCelluleApercu Cellule = FEtat->Frame().Cellule(Colonnes[size_t(ACol)], ARow - CRangsTitre + 1);
    const bool Courante = ACol == FEtat->Frame().ColonneCourante();
    // The current column's blue wins over the grey of a column without a field, so the selection
    // stays visible on an unmapped column.
    P.fillRect(ARect, Courante ? QColor(0xCC, 0xDD, 0xFF) : Cellule.SansChamp ? QColor(0xF2, 0xF2, 0xF2) : QColor(Qt::white));
    F.setBold(Cellule.Gras);
    F.setItalic(Cellule.Italique);
    P.setFont(F);
    P.setPen(Cellule.Rouge ? QColor(Qt::red) : QColor(Qt::black));
    EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), Q(Cellule.Texte), DT_VCENTER);
  };
  AffListe->OnMouseDown = [this](TQVSkinListe* S, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int X, int Y) {
    if (ABouton != Qt::LeftButton) return;
    int Col = -1, Ligne = -1;
    S->Liste()->CelluleSousPointXY(X, Y, Col, Ligne);
    const auto& Colonnes = FEtat->Frame().Colonnes();
    if (Col < 0 || Col >= int(Colonnes.size())) return;
    // Only the second title row, the one naming the field fed, opens the mapping menu. A click on
    // a data row makes its column current, and a click on the first title row does nothing.
    if (Ligne == CRangsTitre - 1) {
      if (QMenu* M = MenuColonne(Colonnes[size_t(Col)])) M->popup(S->Liste()->mapToGlobal(QPoint(X, Y)));
    } else if (Ligne >= CRangsTitre) {
      FEtat->Frame().SetColonneCourante(Col);
      S->Liste()->update();
    }
  };
  AffListe->OnKeyDown = [this](TQVSkinListe* S, int& AKey, Qt::KeyboardModifiers AModificateurs) {
    // Keys act on the current column, so nothing happens until one is chosen. Delete on a column
    // that may not be removed matches no later branch and ends in the return, without a redraw.
    // Shift+Tab is tested in both forms, as Key_Backtab and as Tab with the modifier, before plain
    // Tab is taken as "next".
    TEtatFrameImportSelectionChamps& G = FEtat->Frame();
    if (G.ColonneCourante() < 0) return;
    if (AKey == Qt::Key_Delete && G.PeutSupprimer())
      G.SupprimerColonne();
    else if (AKey == Qt::Key_Left || AKey == Qt::Key_Backtab || (AKey == Qt::Key_Tab && (AModificateurs & Qt::ShiftModifier)))
      G.ColonnePrecedente();
    else if (AKey == Qt::Key_Right || AKey == Qt::Key_Tab)
      G.ColonneSuivante();
    else
      return;
    AfficherGrille();
    // The grid has just been rebuilt; the focus is put back on the list so that the next arrow or
    // Tab arrives here again.
    S->Liste()->setFocus();
  };
  LabelChampsObligatoires = Libelle(Q(Texte(SSelChampsObligatoires)), 10, 402, 200);
  LabelMessageErreur = Libelle({}, 220, 402, 540);
  LabelMessageErreur->setStyleSheet(QStringLiteral("color: red"));
  // The options.
  CBChampsPremiereLigne = new QCheckBox(QStringLiteral("Ne pas importer les "), C);
  CBChampsPremiereLigne->setGeometry(10, 430, 150, 20);
  // The options are redrawn too, because whether the line-count combo is enabled is part of the
  // state's answer.
  connect(CBChampsPremiereLigne, &QCheckBox::clicked, this, [this](bool B) {
    FEtat->ChampsPremiereLigne(B);
    AfficherOptions();
    AfficherGrille();
  });
  ComboLignesIgnorees = new QComboBox(C);
  for (int I = 1; I <= 5; ++I) ComboLignesIgnorees->addItem(QString::number(I));
  ComboLignesIgnorees->setGeometry(165, 428, 45, 24);
  connect(ComboLignesIgnorees, &QComboBox::activated, this, [this](int I) {
    // The combo's entries start at 1 and its indexes at 0: picking the third entry gives I = 2 and
    // passes 3 lines.
    FEtat->ComboLignesIgnorees(I + 1);
    AfficherOptions();
    AfficherGrille();
  });
  Libelle(QStringLiteral(" premières lignes"), 215, 430, 120);
  PanelOptionsSeparateurListe = new QWidget(C);
  PanelOptionsSeparateurListe->setGeometry(10, 456, 400, 24);
  (new QLabel(QStringLiteral("Séparateur de ressources multiples :"), PanelOptionsSeparateurListe))->setGeometry(0, 2, 230, 20);
  EditSeparateurListe = new QLineEdit(PanelOptionsSeparateurListe);
  EditSeparateurListe->setMaxLength(1);
  EditSeparateurListe->setGeometry(235, 0, 24, 22);
  connect(EditSeparateurListe, &QLineEdit::textEdited, this, [this](const QString& T) { FEtat->SeparateurListe(DepuisQString(T)); });
  // The buttons.
  CheckBoxFermerImport = new QCheckBox(QStringLiteral("Fermer automatiquement cette fenêtre une fois l'import terminé"), C);
  CheckBoxFermerImport->setGeometry(10, 525, 420, 20);
  connect(CheckBoxFermerImport, &QCheckBox::clicked, this, [this](bool B) { FEtat->FermerImport(B); });
  BtnFermer = Bouton(u"Fermer", 590, 522, 80);
  // Closes with mrOk, not mrCancel: hideEvent tells the state which of the two ended the dialog
  // when it asks about saving the format.
  BtnFermer->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrOk); };
  BtnImporter = Bouton(u"Importer", 680, 522, 84);
  BtnImporter->OnClick = [this](TQVbsSkinButton*) { Importer(); };
  BtnChangerSource->OnClick = [this](TQVbsSkinButton*) { ChangerSource(); };
  BtnSaveFormat->OnClick = [this](TQVbsSkinButton*) { EnregistrerFormat(); };
  BtnLoadFormat->OnClick = [this](TQVbsSkinButton*) { ChargerFormat(); };
  connect(CBChoixDonnees, &QComboBox::activated, this, [this](int I) {
    FEtat->ChoixTypeDonnees(I);
    AfficherOptions();
    AfficherGrille();
  });

  // On the served base the run is one network processing, as a request's.
  FEtat->SetEnveloppe(
      [](const std::function<void()>& AImport) { DansTraitementReseau(GetNetBaseParNumero(0), AImport); });
  // The combo is filled after this initialisation and in the view's own order, because its index
  // is used as a table position both by ChoixTypeDonnees and by AfficherOptions.
  FEtat->InitialiserFiche(ANomFichierBase);
  for (Integer I = 0; I < FEtat->Vue().GetNombreTables(); ++I) CBChoixDonnees->addItem(Q(FEtat->Vue().GetLibelleTableParPosition(I)));
}

TFicheNewImport::~TFicheNewImport() = default;

// Call once the source is settled and before ShowModal. Outside clipboard mode the state receives
// an empty text.
void TFicheNewImport::Preparer() {
  QString Texte;
  if (FEtat->Clipboard())
    if (const QClipboard* P = QApplication::clipboard()) Texte = P->text();
  TPlacementImport Placement(*this);
  RestaurerPlacementFenetre(Placement, poScreenCenter, {}, {});
  FEtat->Afficher(DepuisQString(Texte));
  AfficherOptions();
  AfficherGrille();
}

// Copies one snapshot of the options into the controls, with their signals blocked so that writing
// a value does not come back as a user action. A control added to this method should join the
// Controles list as well.
void TFicheNewImport::AfficherOptions() {
  FMiseAJour = true;
  const TOptionsAfficheesImport O = FEtat->Options();
  const QList<QWidget*> Controles = {CBChoixDonnees, SelTab, SelPointVirgule, SelEspace, SelVirgule, SelAutre, EditAutre,
                                     EditSeparateurListe, CBToutVisualiser, CBChampsPremiereLigne, CheckBoxFermerImport,
                                     ComboLignesIgnorees};
  for (QWidget* W : Controles) W->blockSignals(true);
  CBChoixDonnees->setCurrentIndex(FEtat->Vue().PositionCourante());
  LabelNomFormat->setText(Q(FEtat->NomFormat()));
  LabelNomFichier->setText(Q(FEtat->Fichier()));
  QRadioButton* Radios[] = {SelTab, SelPointVirgule, SelEspace, SelVirgule, SelAutre};
  // The array must keep the order of the separator enumeration, since the index is compared with
  // its value. One button is set to true and Qt's automatic exclusion clears the former one,
  // whichever of the two comes first in the loop.
  for (int I = 0; I < 5; ++I) Radios[I]->setChecked(I == int(O.Separateur));
  // With another separator selected the field keeps what was typed, and Separateur sends that text
  // along if the user comes back to "Autre".
  if (O.Separateur == saAutre) EditAutre->setText(Q(O.EditAutre));
  EditSeparateurListe->setText(Q(O.EditSeparateurListe));
  CBChampsPremiereLigne->setChecked(O.SauterLignes);
  CBChampsPremiereLigne->setEnabled(O.SauterLignesActif);
  ComboLignesIgnorees->setCurrentIndex(O.IndexLignesIgnorees);
  ComboLignesIgnorees->setEnabled(O.ComboLignesActif);
  CBToutVisualiser->setChecked(O.ToutVisualiser);
  CheckBoxFermerImport->setChecked(O.FermerApresImport);
  PanelOptionsSeparateurListe->setVisible(O.SeparateurListeVisible);
  for (QWidget* W : Controles) W->blockSignals(false);
  FMiseAJour = false;
}

// Rebuilds the columns from scratch on each call. The text measure is handed over first because
// LargeurColonne, called further down, needs the widths in the window's font; the metrics are
// captured by value so the function does not depend on this call's locals.
void TFicheNewImport::AfficherGrille() {
  TEtatFrameImportSelectionChamps& G = FEtat->Frame();
  const QFontMetrics Metriques(font());
  G.SetLargeurTexte(
      [Metriques](const String& ATexte, Boolean) { return Integer(Metriques.horizontalAdvance(VersQString(ATexte))); },
      AffListe->width());
  const auto Masque = AffListe->ViderColonnes(true);
  AffListe->setVisible(G.GrilleVisible());
  LabelChampsObligatoires->setVisible(G.GrilleVisible());
  LabelMessageErreur->setVisible(G.GrilleVisible());
  // With nothing to show, the list has already been emptied and hidden along with its two labels,
  // so no old column remains.
  if (!G.GrilleVisible()) return;
  // Columns are added in the vector's order, which lets the drawing and mouse handlers use a grid
  // column as an index into Colonnes().
  for (const String& C : G.Colonnes())
    AffListe->AjouterColonne(Q(C), int(G.LargeurColonne(C, CRangsTitre)), {}, {}, {}, {}, {});
  AffListe->Liste()->SetFixedRows(CRangsTitre);
  // Ten preview lines make 12 rows, the data being in rows 2 to 11.
  AffListe->SetRowCount(CRangsTitre + int(G.NbLignes()));
  LabelMessageErreur->setText(Q(G.MessageErreur()));
  AffListe->update();
  AffListe->Liste()->update();
}

// Rebuilds the frame's menu and turns it into a QMenu. The result belongs to FMenu and stays valid
// until the next call, which destroys it; it has to outlive the click handler because popup
// returns at once.
QMenu* TFicheNewImport::MenuColonne(const String& AChampSource) {
  FEtat->Frame().ConstruireMenu();
  FMenu = std::make_unique<QMenu>(this);
  // A std::function rather than a plain lambda, because it calls itself for submenus. It is used
  // only during this call, so capturing by reference is enough.
  const std::function<void(QMenu*, const std::vector<TypeElementMenuColonne>&)> Remplir =
      [&](QMenu* AMenu, const std::vector<TypeElementMenuColonne>& AItems) {
        for (const TypeElementMenuColonne& E : AItems) {
          if (E.Separateur) {
            AMenu->addSeparator();
            continue;
          }
          if (E.EstSousMenu) {
            Remplir(AMenu->addMenu(Q(E.Libelle)), E.SousMenu);
            continue;
          }
          QAction* A = AMenu->addAction(Q(E.Libelle));
          QFont F = A->font();
          F.setBold(E.Associe);
          A->setFont(F);
          // The path is copied into the action, as the items it comes from are built again by the
          // next ConstruireMenu while the action fires later.
          const String Chemin = E.Chemin;
          connect(A, &QAction::triggered, this, [this, AChampSource, Chemin] {
            Proteger([&] { FEtat->Frame().ChoisirChampColonne(AChampSource, Chemin); });
            AfficherGrille();
          });
        }
      };
  Remplir(FMenu.get(), FEtat->Frame().Menu());
  return FMenu.get();
}

void TFicheNewImport::Separateur(Integer ATag) {
  // The click has already moved the radio button. If the state raises, the AfficherOptions that
  // follows puts back the separator really in use.
  Proteger([&] { FEtat->ChoixSeparateur(ATag, DepuisQString(EditAutre->text())); });
  AfficherOptions();
  AfficherGrille();
}

void TFicheNewImport::ChangerSource(const QString& ANom) {
  QString Nom = ANom;
  if (Nom.isEmpty()) {
    const String Filtre = FEtat->Apercu().GetFiltreSource();
    Nom = ChoixFichier()(Q(Texte(SImpTitreChoixFichier)), Q(ExtractFilePath(FEtat->Fichier())), Q(Filtre), false);
  }
  // An empty name, from a cancelled chooser, is passed on too: here the state decides what it
  // means, whereas the two format handlers return early.
  Proteger([&] { FEtat->ChangerSource(DepuisQString(Nom)); });
  AfficherOptions();
  AfficherGrille();
}

void TFicheNewImport::EnregistrerFormat(const QString& ANom) {
  QString Nom = ANom;
  if (Nom.isEmpty())
    Nom = ChoixFichier()(Q(FEtat->NomFormat()), Q(ExtractFilePath(FEtat->FichierFormat())), Q(TEtatImportDonnees::FiltreFormat()), true);
  // An empty name means the chooser was cancelled, and the format stays as it was.
  if (Nom.isEmpty()) return;
  if (!Nom.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) && !Nom.contains(QLatin1Char('.'))) Nom += QStringLiteral(".xml");
  Proteger([&] { FEtat->EnregistrerFormat(DepuisQString(Nom)); });
  AfficherOptions();
}

void TFicheNewImport::ChargerFormat(const QString& ANom) {
  QString Nom = ANom;
  if (Nom.isEmpty())
    Nom = ChoixFichier()(Q(FEtat->NomFormat()), Q(ExtractFilePath(FEtat->FichierFormat())), Q(TEtatImportDonnees::FiltreFormat()), false);
  if (Nom.isEmpty()) return;
  // Both redraws run even if loading raised, so the window shows whatever state the attempt left.
  Proteger([&] { FEtat->ChargerFormat(DepuisQString(Nom)); });
  AfficherOptions();
  AfficherGrille();
}

void TFicheNewImport::Importer() {
  // Declared outside the guarded call so it can be read afterwards; an import that raises leaves
  // it as constructed.
  TBilanImportFiche B;
  Proteger([&] { B = FEtat->Importer(); });
  if (B.Fermer) FermerAvec(mrOk);
}

// Does nothing when the source offers no field selection. The screen must be given its source and
// anchor before Disposer places it. On any result but mrOk the grid is not rebuilt.
void TFicheNewImport::ChoisirColonnes(const QPoint& APosition) {
  TSourceImportAvecSelection* Source = FEtat->Frame().SourceAvecSelection();
  if (!Source) return;
  TFicheImportSelectionChamps Fiche(this);
  Fiche.InitialiserSelection(FEtat->Apercu().TypeSource(), Source);
  Fiche.SetAncre(QRect(APosition, QSize(10, 20)));
  Fiche.Disposer();
  if (Fiche.ShowModal() != mrOk) return;
  Proteger([&] { FEtat->Frame().ApresSelectionChamps(); });
  AfficherGrille();
}

// Runs however the window is closed, which is why the placement and the format question are
// handled here rather than in the buttons. EnregistrerFormat gets no name and so opens the
// chooser; cancelling that saves nothing.
void TFicheNewImport::hideEvent(QHideEvent* AEvent) {
  SauverPlacementFenetre(TPlacementImport(*this), {}, {});
  if (FEtat->DemanderEnregistrement(ModalResult() == mrCancel)) EnregistrerFormat();
  TFicheModale::hideEvent(AEvent);
}

Integer OuvrirImportDonnees(Boolean AClipboard, TypeModeImportation AMode, const String& ANomFichierBase) {
  // Built before the file is chosen because the chooser takes its folder and filter from the
  // state. Returning early destroys a window that was never shown: it gets no hide event, so no
  // placement is stored and no format is proposed.
  TFicheNewImport Fiche(AClipboard, AMode, ANomFichierBase);
  if (!AClipboard) {
    const QString Nom = TFicheNewImport::ChoixFichier()(VersQString(Texte(SImpTitreChoixFichier)),
                                                        VersQString(ExtractFilePath(Fiche.Etat().Fichier())),
                                                        VersQString(Fiche.Etat().Apercu().GetFiltreSource()), false);
    if (!Fiche.Etat().ChoisirFichier(DepuisQString(Nom))) return mrCancel;
  }
  Fiche.Preparer();
  return Fiche.ShowModal();
}

Integer OuvrirImportFichierTexte(Boolean AClipboard, const String& ANomFichierBase) {
  return OuvrirImportDonnees(AClipboard, miMenuGeneral, ANomFichierBase);
}

}  // namespace qv
