/*
 * Builds the file dialogs by altering the widgets inside Qt's own QFileDialog: buttons are
 * replaced, and rows are inserted in its grid. Preparer must run first in each dialog, since those
 * inner widgets are what the constructors then search. Options left in public fields are applied
 * when the dialog shows, through showEvent and the virtual AvantAffichage, so they can be set at
 * any time before. The folder for later dialogs is one value shared by all of them.
 */
#include "ui/widgets/DialoguesFichiers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>

#include "ui/widgets/Saisies.h"

namespace qv {

// Reads the text two parts at a time. "Bases VLT(*.VLT)|*.VLT" gives the label "Bases VLT" and the
// pattern "*.[vV][lL][tT]", joined as "Bases VLT (*.[vV][lL][tT])". A last label without patterns
// is dropped, and an empty filter gives an empty list.
QStringList FiltreVersQt(const QString& AFiltre) {
  const QStringList P = AFiltre.split(u'|');
  QStringList R;
  for (qsizetype I = 0; I + 1 < P.size(); I += 2) {
    QString Libelle = P[I].trimmed();
    // The label's own patterns, closed by ")" or mistyped "]", give way to the pair's.
    static const QRegularExpression Parentheses(QStringLiteral("\\s*\\([^()]*[)\\]]\\s*$"));
    Libelle.remove(Parentheses);
    QStringList Motifs;
    for (const QString& M : P[I + 1].split(u';', Qt::SkipEmptyParts)) {
      QString Insensible;
      // Only letters with two distinct cases become a bracket pair; "*", "." and digits pass
      // unchanged.
      for (QChar C : M.trimmed())
        Insensible += C.isLetter() && C.toLower() != C.toUpper()
                          ? QStringLiteral("[%1%2]").arg(C.toLower()).arg(C.toUpper())
                          : QString(C);
      Motifs << Insensible;
    }
    R << QStringLiteral("%1 (%2)").arg(Libelle, Motifs.join(u' '));
  }
  return R;
}

namespace {
QString& RepertoireSuivant() {
  static QString R;
  return R;
}

// Qt's widget dialog is asked for before any other setting, because a native one would have no
// layout or button box to alter. The shared folder is read here, when the dialog is built; a
// dialog already built does not follow later changes.
void Preparer(QFileDialog* D) {
  D->setOption(QFileDialog::DontUseNativeDialog, true);
  D->setOption(QFileDialog::DontResolveSymlinks, true);
  if (!RepertoireSuivant().isEmpty()) D->setDirectory(RepertoireSuivant());
}
}  // namespace

QString RepertoireDialogueSuivant() { return RepertoireSuivant(); }
void DefinirRepertoireDialogueSuivant(const QString& ARepertoire) { RepertoireSuivant() = ARepertoire; }

// ---- folder chooser ----

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AParent) : QFileDialog(AParent) {
  Preparer(this);
  setFileMode(QFileDialog::Directory);
  setAcceptMode(QFileDialog::AcceptOpen);
  FAction = new QPushButton(this);
  FAction->setObjectName(QStringLiteral("ButtonAction"));
  // Qt's Open button is hidden and the action button takes its place. With ActionRole the button
  // box does not accept the dialog on a click, so Action alone decides.
  if (auto* Boite = findChild<QDialogButtonBox*>()) {
    if (QPushButton* Ouvrir = Boite->button(QDialogButtonBox::Open)) Ouvrir->hide();
    Boite->addButton(FAction, QDialogButtonBox::ActionRole);
  }
  connect(FAction, &QPushButton::clicked, this, [this] { Action(); });
  connect(this, &QFileDialog::currentChanged, this, [this](const QString& P) { Selection(P); });
  // Entering a folder drops the selected name, which belonged to the folder just left.
  connect(this, &QFileDialog::directoryEntered, this, [this] { Selection({}); });
  Selection({});
}

// Keeps the shown folder and the selected name apart until Action joins them. With "/data" shown
// and "/data/Bases" selected, FFullPath is "/data/" and FSousRepertoire "Bases"; the final path is
// "/data/Bases/". The root already ends with "/", hence the test before adding one.
void TChoixRepertoireDialog::Selection(const QString& AChemin) {
  FFullPath = directory().absolutePath();
  if (!FFullPath.endsWith(u'/')) FFullPath += u'/';
  if (AChemin.isEmpty()) {
    FSousRepertoire.clear();
    FAction->setEnabled(QFileInfo(FFullPath).isDir());
    return;
  }
  FSousRepertoire = QFileInfo(AChemin).fileName().left(254);
  // A folder, never a file nor a link.
  const QFileInfo Choix(FFullPath + FSousRepertoire);
  // Tested on the rebuilt path, the very one Action will return, rather than on the path received.
  FAction->setEnabled(Choix.isDir() && !Choix.isSymLink());
}

void TChoixRepertoireDialog::showEvent(QShowEvent* AEvent) {
  QFileDialog::showEvent(AEvent);
  // The caption is read at each showing, as LabelToButtonAction is set after the construction.
  FAction->setText(LabelToButtonAction.isEmpty() ? QStringLiteral("Choisir") : LabelToButtonAction);
  FAction->setDefault(true);
}

void TChoixRepertoireDialog::Action() {
  if (!FAction->isEnabled()) return;
  // With nothing selected, the shown folder itself is the choice.
  if (!FSousRepertoire.isEmpty()) FFullPath += FSousRepertoire + u'/';
  if (ActualiseCurrentDir) DefinirRepertoireDialogueSuivant(FFullPath);
  // Ends the dialog with done rather than accept, so that QFileDialog's own examination of the
  // selected files does not take part.
  done(QDialog::Accepted);
}

// ---- containers ----

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AParent)
    : QFileDialog(AParent), FHaut(new QWidget(this)), FMilieu(new QWidget(this)) {
  Preparer(this);
  FHaut->setObjectName(QStringLiteral("MonConteneurHaut"));
  FMilieu->setObjectName(QStringLiteral("MonConteneurMilieu"));
  // The top container above everything, the middle one under the file list: the dialog's grid
  // moved down a row (two under the list).
  auto* G = qobject_cast<QGridLayout*>(layout());
  // Without a grid the dialog keeps its layout and the two containers are not placed.
  if (!G) return;
  struct TElement {
    QLayoutItem* Item;
    int Ligne, Colonne, Lignes, Colonnes;
  };
  std::vector<TElement> Elements;
  int LigneListe = 1;
  // Goes backwards so that taking an item out does not shift the indexes still to be visited; the
  // position must be read before takeAt removes the item.
  for (int I = G->count() - 1; I >= 0; --I) {
    TElement E{};
    G->getItemPosition(I, &E.Ligne, &E.Colonne, &E.Lignes, &E.Colonnes);
    E.Item = G->takeAt(I);
    // The splitter holds the file list, and its row decides where the middle container goes. It is
    // known for certain only after the whole grid is emptied, hence the second loop to put the
    // items back.
    if (E.Item->widget() && qobject_cast<QSplitter*>(E.Item->widget())) LigneListe = E.Ligne;
    Elements.push_back(E);
  }
  const int Colonnes = std::max(1, G->columnCount());
  // With the list in row 1, rows 0 and 1 move to 1 and 2, and rows 2 and 3 to 4 and 5. That frees
  // row 0 for the top container and row 3 for the middle one.
  for (const TElement& E : Elements)
    G->addItem(E.Item, E.Ligne + 1 + (E.Ligne > LigneListe ? 1 : 0), E.Colonne, E.Lignes, E.Colonnes);
  G->addWidget(FHaut, 0, 0, 1, Colonnes);
  G->addWidget(FMilieu, LigneListe + 2, 0, 1, Colonnes);
}

void TCustomConteneursOpenDialog::showEvent(QShowEvent* AEvent) {
  // Called first because an override may change the heights and visibilities applied just below,
  // as the check box dialog does with HauteurPanelMilieu.
  AvantAffichage();
  FHaut->setVisible(PanelHautVisible);
  FHaut->setFixedHeight(HauteurPanelHaut);
  FMilieu->setVisible(PanelMilieuVisible);
  FMilieu->setFixedHeight(HauteurPanelMilieu);
  QFileDialog::showEvent(AEvent);
}

void TCustomConteneursOpenDialog::resizeEvent(QResizeEvent* AEvent) {
  QFileDialog::resizeEvent(AEvent);
  // The containers follow the width in the dialog's layout; the notifications see them laid out.
  if (layout()) layout()->activate();
  if (OnPremierRedimensionnement) OnPremierRedimensionnement(this);
  if (OnSecondRedimensionnement) OnSecondRedimensionnement(this);
}

// ---- check boxes ----

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AParent) : TCustomConteneursOpenDialog(AParent) {
  HauteurPanelMilieu = 30;
  PanelHautVisible = false;
  PanelMilieuVisible = true;
  FGroupe = new TQVGroupBox(ConteneurMilieu());
  FGroupe->setObjectName(QStringLiteral("GroupBoxParametres"));
  FGroupe->SetCaption(QStringLiteral("Paramètres"));
  QFont F = FGroupe->font();
  F.setBold(true);
  FGroupe->setFont(F);
  auto* L = new QHBoxLayout(ConteneurMilieu());
  L->setContentsMargins(0, 0, 0, 0);
  L->addWidget(FGroupe);
  // All ten boxes exist from the start, whatever the number shown, so a box can be given its
  // caption before SetNombreDeParametre makes it visible.
  for (int I = 0; I < 10; ++I) {
    auto* C = new TQVCustomCheckBox(FGroupe);
    // Two digits padded with zero: "Parametre01" to "Parametre10".
    C->setObjectName(QStringLiteral("Parametre%1").arg(I + 1, 2, 10, QLatin1Char('0')));
    C->SetCaption(QStringLiteral("Parametre %1").arg(I + 1).toStdU16String());
    C->move(10, 20 * (I + 1));
    FCases[size_t(I)] = C;
  }
}

// Lays the boxes out 20 pixels apart and shows only the first FNombre. The container's height
// follows the count: 4 boxes need 110 pixels, 5 need 130.
void TCustomCheckBoxOpenDialog::AvantAffichage() {
  for (int I = 0; I < 10; ++I) {
    TQVCustomCheckBox* C = FCases[size_t(I)];
    C->move(10, 20 * (I + 1));
    C->resize(std::max(0, FGroupe->width() - 10 - 5), C->height());
    C->setVisible(unsigned(I) < FNombre);
  }
  HauteurPanelMilieu = int(FNombre) * 20 + 30;
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(QWidget* AParent) : TCustomCheckBoxOpenDialog(AParent) {
  setAcceptMode(QFileDialog::AcceptSave);
}

// ---- compacting ----

void TPanelEdit::GetRectangleEdition(Integer, QRect& ARect) { ARect = rect(); }

void TPanelEdit::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.fillRect(rect(), Qt::white);
  P.setPen(palette().color(QPalette::Mid));
  // Reduced by one pixel, since a one-pixel outline drawn by drawRect reaches one past the
  // rectangle's width and height.
  P.drawRect(rect().adjusted(0, 0, -1, -1));
  P.setPen(palette().color(QPalette::WindowText));
  P.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption);
}

// A handler, when set, replaces the default treatment of the double click.
void TPanelEdit::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (OnDblClick) {
    OnDblClick(this);
    return;
  }
  QWidget::mouseDoubleClickEvent(AEvent);
}

// The screen's origin is added, so the point falls on the right monitor: a 1920 by 1080 screen
// starting at x = 1920, y = 0 gives (2880, 270).
QPoint PositionDialogueParcourir(const QRect& AEcran) {
  return {AEcran.x() + AEcran.width() / 2, AEcran.y() + AEcran.height() / 4};
}

QString NomArchivePourBase(const QString& ANomBase) {
  const QFileInfo F(ANomBase);
  const QString Nom = F.fileName();
  // The cut is by count: four characters stand for the dot and a three-letter extension. The
  // maximum keeps the length at zero for a name shorter than that.
  return Nom.left(std::max<qsizetype>(0, Nom.size() - 4)) + u'(' + F.suffix() + QStringLiteral(").zip");
}

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AParent)
    : TCustomCheckBoxSaveDialog(AParent), FParcourir(new QFileDialog(this)), FPanel(new TPanelEdit(ConteneurHaut())) {
  Preparer(FParcourir);
  FParcourir->setFileMode(QFileDialog::ExistingFile);
  HauteurPanelHaut = 25;
  PanelHautVisible = true;
  SetNombreDeParametre(4);
  const char16_t* const Libelles[] = {u"Avec les photos", u"Avec les lettres types", u"Avec les courriers archivés",
                                      u"Avec les documents joints"};
  for (int I = 0; I < 4; ++I) Parametre(I + 1)->SetCaption(Libelles[I]);
  auto* L = new QHBoxLayout(ConteneurHaut());
  L->setContentsMargins(0, 0, 0, 0);
  auto* Libelle = new QLabel(QStringLiteral("Base à compacter"), ConteneurHaut());
  Libelle->setFixedWidth(93);
  FBoutonParcourir = new QPushButton(QStringLiteral("Parcourir"), ConteneurHaut());
  FBoutonParcourir->setFixedWidth(80);
  L->addWidget(Libelle);
  // The panel alone stretches; the label and the button keep their fixed widths.
  L->addWidget(FPanel, 1);
  L->addWidget(FBoutonParcourir);
  connect(FBoutonParcourir, &QPushButton::clicked, this, [this] {
    // On the screen of the active window, else the first one.
    QWidget* Active = QApplication::activeWindow();
    QScreen* Ecran = Active && Active->screen() ? Active->screen() : QGuiApplication::screens().value(0);
    if (Ecran) FParcourir->move(PositionDialogueParcourir(Ecran->geometry()));
    if (FParcourir->exec() == QDialog::Accepted && !FParcourir->selectedFiles().isEmpty())
      ChoisirBase(FParcourir->selectedFiles().first());
  });
  // The base's name typed over the panel: 255 characters at most, all selected, Enter validates.
  FPanel->OnDblClick = [](TPanelEdit* APanel) {
    // The input works on a copy, so the panel keeps its caption when the input is not validated.
    QString Texte = APanel->Caption;
    TypeToucheDeValidation Touche{};
    if (SaisirTexteSurFacade(APanel, 255, true, Texte, Touche)) {
      APanel->Caption = Texte;
      APanel->update();
    }
  };
}

void TParametreZipSaveDialog::AvantAffichage() {
  // The title is a public field and is copied at the showing; the base class then lays out the
  // boxes.
  GroupBoxParametre()->SetCaption(TitreGroupe);
  TCustomCheckBoxSaveDialog::AvantAffichage();
}

void TParametreZipSaveDialog::ChoisirBase(const QString& ACheminBase) {
  // The leading space only sets the text off from the border; BaseChoisie trims it away.
  FPanel->Caption = u' ' + QFileInfo(ACheminBase).absoluteFilePath();
  FPanel->update();
  selectFile(NomArchivePourBase(ACheminBase));
}

QString TParametreZipSaveDialog::BaseChoisie() const { return FPanel->Caption.trimmed(); }

// ---- the shared dialogs ----

namespace {
// Points to the shared object without owning it; null before one is built and after it is
// destroyed.
TFicheGlobale*& InstanceFiche() {
  static TFicheGlobale* F = nullptr;
  return F;
}
}  // namespace

// The object built last becomes the one Instance returns. The file dialogs have no parent, as a
// QFileDialog takes a widget and this is a plain QObject, so the destructor must delete them.
TFicheGlobale::TFicheGlobale(QObject* AParent) : QObject(AParent) {
  InstanceFiche() = this;
  OpenDialogVLT = new QFileDialog;
  Preparer(OpenDialogVLT);
  OpenDialogVLT->setDefaultSuffix(QStringLiteral("VLT"));
  OpenDialogVLT->setNameFilters(FiltreVersQt(QStringLiteral(
      "Bases Veltrac (*.vlt)|*.vlt|Bases professeur (*.dst)|*.dst|Versions précédentes (*.bak)|*.bak")));
  OpenDialogVLT->setFileMode(QFileDialog::ExistingFile);
  SaveDialogVLT = new QFileDialog;
  Preparer(SaveDialogVLT);
  SaveDialogVLT->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialogVLT->setDefaultSuffix(QStringLiteral("KrT"));
  SaveDialogVLT->setNameFilters(FiltreVersQt(QStringLiteral("Bases VLT(*.VLT)|*.VLT")));
  ParametreZipSaveDialog1 = new TParametreZipSaveDialog;
  // The fifth box is named while still hidden; the next line raises the count from the four set by
  // the dialog's own constructor.
  ParametreZipSaveDialog1->Parametre(5)->SetCaption(u"Avec le journal d'évènements");
  ParametreZipSaveDialog1->SetNombreDeParametre(5);
  for (int I = 1; I <= 4; ++I) ParametreZipSaveDialog1->Parametre(I)->SetChecked(false);
  ParametreZipSaveDialog1->Parametre(5)->SetChecked(true);
  ColorDialog = new TQVbsSkinColorDialog(this);
}

TFicheGlobale::~TFicheGlobale() {
  delete OpenDialogVLT;
  delete SaveDialogVLT;
  delete ParametreZipSaveDialog1;
  // Cleared only if it still points here, so that destroying an older object does not erase a
  // newer one.
  if (InstanceFiche() == this) InstanceFiche() = nullptr;
}

TFicheGlobale* TFicheGlobale::Instance() { return InstanceFiche(); }

}  // namespace qv
