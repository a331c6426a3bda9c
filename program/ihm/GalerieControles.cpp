/*
 * Draws sample lists, menus, skinned controls, edits, tabs and file dialogs, and hands each
 * finished picture with its name to the caller's function. A page builds its widgets in a local
 * window, shows it, lets Qt process the pending events so that layout and painting take place,
 * then grabs the image. Menus and drop-down lists need extra steps because they are windows of
 * their own. Where a page reads a colour from the skin, an empty colour set falls back to fixed or
 * default colours.
 */
#include "program/ihm/GalerieControles.h"

#include <QApplication>
#include <QPainter>

#include <memory>
#include <vector>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/Fantome.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"
#include "ui/widgets/TexteQt.h"
#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/KrtSpeedButton.h"
#include "ui/widgets/PanelNombreAvecFleches.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsCalendar.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinTabs.h"

namespace qv {

namespace {
// A null skin gives a default-built set, so callers need only test EstVide() before using a
// colour.
TJeuxCouleurs Jeu(TQVbsSkinData* ASkin) { return ASkin ? ASkin->GetSkinJeuxCouleurs() : TJeuxCouleurs{}; }

// The picture of a widget and of the windows laid over it, at their places.
QImage Composer(QWidget& AFond, std::initializer_list<QWidget*> ADessus) {
  QImage I = AFond.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter P(&I);
  for (QWidget* W : ADessus) {
    QImage D = W->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A mask is in the widget's own coordinates, so it is moved to the widget's place before
    // clipping; an empty one means no mask, and the whole rectangle is drawn. A rounded window
    // thus leaves the background visible at its corners.
    const QRegion Forme = W->mask().isEmpty() ? QRegion(D.rect()) : W->mask();
    P.setClipRegion(Forme.translated(W->pos()));
    P.drawImage(W->pos(), D);
  }
  return I;
}
}  // namespace

void PageListe(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  static const char16_t* const Noms[] = {u"Durand", u"Martin", u"Bernard", u"Petit", u"Robert", u"Richard",
                                         u"Dubois", u"Moreau", u"Laurent", u"Simon"};
  const QStringList Titres = {QString(), QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Classe"),
                              QStringLiteral("Poste"), QStringLiteral("Connecté")};
  QWidget Fond;
  Fond.resize(520, 260);
  auto* L = new TKrTStringList(&Fond);
  L->setGeometry(10, 10, 500, 240);
  L->SetColCount(6);
  L->SetFixedCols(1);
  L->SetRightFixedCols(1);
  L->SetKrTOptions(AvecCreation | AvecMultiSelec);
  // Two fixed rows, then ten data rows: row 0 holds the titles, and data row n sits at list row n
  // + 2, counting from 0.
  L->SetFixedRows(2);
  L->SetRowCount(2 + 10);
  L->SetColWidths(0, 22);
  L->SetColWidths(1, 110);
  L->SetColWidths(2, 100);
  L->SetColWidths(5, 70);
  const TJeuxCouleurs J = Jeu(ASkin);
  if (!J.EstVide()) {
    L->SetCouleursPersonnalisees(true);
    L->SetCouleurSelection(J.CouleurMoyen1);
    L->SetCouleurLignes(J.CouleurClaire);
    L->SetCouleurLignesFixes(J.CouleurMoyen2);
    L->SetFixedColor(J.CouleurLight);
    L->SetCreateColor(J.CouleurLegere);
    L->SetCouleurFondHorsGrille(0xFFFFFF);
  }
  L->LibelleCreationCourt = QStringLiteral("Créer");
  L->LibelleCreationLong = QStringLiteral("Créer un utilisateur");
  // Selection numbers start at 1, as the test in OnDrawCell shows: 3 is list row 4 (4 - 2 + 1),
  // the third person, Bernard; 4 is Petit.
  L->Selection.Ajouter(3);
  L->Selection.Ajouter(4);
  // The client's cursor over its rows.
  auto Courant = std::make_shared<int>(0);
  L->SurAccederAuPremier = [Courant](TKrTCustomAbstractList* AL, TListCoord C) {
    *Courant = C.Y - AL->FixedRows();
    return true;
  };
  // The comma expression advances first, then answers true: the cursor has no end of its own, and
  // N % 10 keeps the name lookup within its ten entries.
  L->SurAvancer = [Courant](TKrTCustomAbstractList*, TListCoord) { return ++*Courant, true; };
  L->OnDrawCell = [Courant, Titres](TKrTCustomAbstractList* AL, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *AL->Canvas();
    // Saved and restored around each cell so that its clip and pen don't carry over to the next;
    // the clip is intersected, so it can only narrow what the list had set.
    P.save();
    P.setClipRect(ARect, Qt::IntersectClip);
    P.setPen(ARow < AL->FixedRows() - 1 ? QColor(Qt::black) : AL->palette().color(QPalette::Text));
    QString Texte;
    if (ARow == 0) Texte = Titres.value(ACol);
    if (ARow >= AL->FixedRows()) {
      const int N = *Courant;
      switch (ACol) {
        case 0: Texte = QString::number(N + 1); break;
        case 1: Texte = VersQString(Noms[N % 10]); break;
        case 2: Texte = QStringLiteral("Camille"); break;
        case 3: Texte = QStringLiteral("%1e A").arg(6 + N % 4); break;
        case 4: Texte = QStringLiteral("POSTE-%1").arg(N + 12); break;
        case 5: Texte = N % 3 ? QStringLiteral("oui") : QStringLiteral("non"); break;
      }
      // White text for selected rows, in columns 1 to 4 only; the fixed columns 0 and 5 keep the
      // normal colour.
      if (AL->Selection.Contient(Cardinal(ARow - AL->FixedRows() + 1)) && ACol > 0 && ACol < 5) P.setPen(Qt::white);
    }
    EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), Texte, ACol == 0 ? DT_CENTER | DT_VCENTER : DT_VCENTER);
    P.restore();
  };
  Fond.show();
  QApplication::processEvents();
  // A title hint in a balloon over the "Prénom" title.
  TFantome Bulle(&Fond);
  // Made a plain child instead of a window of its own, so that grabbing Fond includes it and
  // Composer gets nothing to lay over. Declared after Fond, it is destroyed first and leaves its
  // parent before Fond deletes its remaining children.
  Bulle.setWindowFlags(Qt::Widget);
  Bulle.StyleBulle = true;
  Bulle.AvecPointe = true;
  Bulle.AuDessus = true;
  Bulle.SetCouleur(Qt::white);
  Bulle.SetCaption(QStringLiteral("Le prénom usuel de l'utilisateur"));
  Bulle.resize(L->DefaultColWidth() + 21, L->DefaultRowHeight() + 5);
  // The cell's rectangle is in viewport coordinates, hence the mapping to Fond; the balloon's top
  // left corner goes 8 pixels under the title's centre.
  const QRect Titre = L->RectangleCellule(2, 0);
  Bulle.move(L->viewport()->mapTo(&Fond, Titre.center()) + QPoint(0, 8));
  Bulle.show();
  // Each paint fits the balloon to its text measured in its width: a few passes settle it.
  for (int I = 0; I < 6; ++I) {
    Bulle.repaint();
    QApplication::processEvents();
  }
  AEcrire(QStringLiteral("liste"), Composer(Fond, {}));
}

void PageMenus(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  QWidget Hote;
  auto* Panneau = new TQVbsSkinPanel(&Hote);
  Panneau->QVSkinInformations().SetQVSkinData(ASkin);
  TQVSkinPopupMenu M(Panneau);
  M.AjouterElement(QStringLiteral("&Affichage"));
  QAction* Coche = M.AjouterElement(QStringLiteral("Afficher les postes"), [] {});
  // Qt ignores setChecked on an action that is not checkable, so the order counts.
  Coche->setCheckable(true);
  Coche->setChecked(true);
  M.AjouterElement(QStringLiteral("Afficher les absents"), [] {})->setCheckable(true);
  M.addSeparator();
  M.AjouterElement(QStringLiteral("Actions"));
  QAction* Choisi = M.AjouterElement(QStringLiteral("Déconnecter\tSuppr"), [] {});
  M.AjouterElement(QStringLiteral("Envoyer un message"), [] {})->setEnabled(false);
  M.AjouterElement(QStringLiteral("Actualiser\tF5"), [] {});
  M.AppliquerCouleursSkin(Panneau);
  // popup() returns at once, where exec() would wait for a choice. The highlighted item is set
  // once the menu is up, and the second processing of events lets it be painted.
  M.popup(QPoint(40, 40));
  QApplication::processEvents();
  M.setActiveAction(Choisi);
  QApplication::processEvents();
  QImage I = M.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Outside its shape the window shows nothing: white there.
  const QRegion Forme = M.mask();
  // An empty mask leaves the picture untouched.
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X)
      if (!Forme.isEmpty() && !Forme.contains(QPoint(X, Y))) I.setPixel(X, Y, qRgb(255, 255, 255));
  AEcrire(QStringLiteral("menu"), I);
  M.hide();

  QWidget Fenetre;
  Fenetre.resize(360, 24);
  auto* Barre = new TQVMainMenu(&Fenetre);
  const TJeuxCouleurs J = Jeu(ASkin);
  if (!J.EstVide()) {
    Barre->Proprietes.Color = J.CouleurMoyen2;
    Barre->Proprietes.FontColor = 0xFFFFFF;
  }
  for (const char* T : {"&Fichier", "&Base", "&Serveur", "&Assistance"}) Barre->AjouterMenu(QString::fromUtf8(T));
  Barre->setGeometry(0, 0, 360, 24);
  Fenetre.show();
  QApplication::processEvents();
  AEcrire(QStringLiteral("menu-barre"), Fenetre.grab().toImage());
}

void PageControlesSkin(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  QWidget Fond;
  Fond.resize(420, 150);
  QPalette P = Fond.palette();
  P.setColor(QPalette::Window, VersQColor(Jeu(ASkin).EstVide() ? 0xF0F0F0 : Jeu(ASkin).CouleurLight));
  Fond.setPalette(P);
  Fond.setAutoFillBackground(true);
  const char16_t* const Legendes[] = {u"Normal", u"Survolé", u"Enfoncé", u"Inactif", u"Sans skin"};
  std::vector<TQVbsSkinButton*> B;
  for (int I = 0; I < 5; ++I) {
    auto* X = new TQVbsSkinButton(&Fond);
    // The fifth button gets no skin, so its plain look stands beside the four skinned ones.
    if (I < 4) X->QVSkinInformations().SetQVSkinData(ASkin);
    X->SetCharteGraphique(false);
    X->setGeometry(5 + 82 * I, 8, 78, 26);
    X->SetCaption(Legendes[I]);
    B.push_back(X);
  }
  QEnterEvent Entree(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
  // Hover is produced by sending the enter event to the second button, so no real pointer is
  // needed.
  QApplication::sendEvent(B[1], &Entree);
  B[2]->SetGroupIndex(1);
  B[2]->SetDown(true);
  B[3]->setEnabled(false);
  auto* Barre = new TQVbsSkinScrollBar(&Fond);
  Barre->setOrientation(Qt::Horizontal);
  Barre->setGeometry(5, 46, 400, 17);
  Barre->setRange(0, 100);
  Barre->setValue(30);
  Barre->QVSkinInformations().SetQVSkinData(ASkin);
  auto* Jauge = new TQVbsSkinGauge(&Fond);
  Jauge->setGeometry(5, 72, 400, 17);
  Jauge->setValue(60);
  Jauge->QVSkinInformations().SetQVSkinData(ASkin);
  auto* Jauge2 = new TQVbsSkinGauge(&Fond);
  Jauge2->setGeometry(5, 96, 400, 17);
  Jauge2->SetQVCouleur(0x3333FF);
  Jauge2->setValue(25);
  auto* Curseur = new TQVbsSkinSlider(&Fond);
  Curseur->setGeometry(5, 120, 400, 24);
  Curseur->setRange(0, 10);
  Curseur->setValue(7);
  Curseur->QVSkinInformations().SetQVSkinData(ASkin);
  Fond.show();
  QApplication::processEvents();
  AEcrire(QStringLiteral("controles-skin"), Fond.grab().toImage());
  // Runs as part of this page, so a caller of PageControlesSkin gets the edits, tabs and dialogs
  // too.
  PageSaisies(AEcrire, ASkin);
}

// Each block below has its own windows, destroyed with their children at its closing brace, before
// the next block builds its own. Clair and the two helpers are shared by the blocks.
void PageSaisies(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  const QColor Clair = VersQColor(Jeu(ASkin).EstVide() ? 0xF0F0F0 : Jeu(ASkin).CouleurLight);
  auto Fond = [&](QWidget& W, int L, int H) {
    W.resize(L, H);
    QPalette P = W.palette();
    P.setColor(QPalette::Window, Clair);
    W.setPalette(P);
    W.setAutoFillBackground(true);
  };
  auto Montrer = [](QWidget& W) {
    W.show();
    QApplication::processEvents();
    return W.grab().toImage();
  };

  // Speed buttons: up, down in a group, flat, disabled; a number panel.
  {
    QWidget F;
    Fond(F, 420, 80);
    // One strip of four 16-pixel cells, each with a 10-pixel square of its own hue (0, 60, 120,
    // 180), so the picture shows which part of the strip a button drew. The painter is ended
    // before the image is handed over.
    QImage Glyphe(64, 16, QImage::Format_RGB32);
    Glyphe.fill(QColor(128, 128, 0));
    QPainter P(&Glyphe);
    for (int I = 0; I < 4; ++I) P.fillRect(16 * I + 3, 3, 10, 10, QColor::fromHsv(60 * I, 200, 200));
    P.end();
    const char16_t* const Legendes[] = {u"Ouvrir", u"Enfoncé", u"Plat", u"Inactif"};
    for (int I = 0; I < 4; ++I) {
      auto* B = new TKrtSpeedButton(&F);
      B->setGeometry(5 + 100 * I, 5, 95, 30);
      B->setText(QString::fromStdU16String(Legendes[I]));
      B->SetGlyph(Glyphe);
      if (I == 1) B->SetGroupIndex(1), B->SetDown(true);
      if (I == 2) B->Flat = true;
      if (I == 3) B->setEnabled(false);
    }
    auto* N = new TPanelNombreAvecFleches(&F);
    N->Initialiser(QStringLiteral("Semaines"), true, 52, 0, QStringLiteral("semaines"));
    N->SetValeur(12);
    N->move(5, 50);
    AEcrire(QStringLiteral("boutons-rapides"), Montrer(F));
  }

  // The edits and a combo box with its list open.
  {
    QWidget F;
    Fond(F, 420, 200);
    auto* Combo = new TQVbsSkinComboBox(&F);
    Combo->setGeometry(5, 5, 90, 17);
    for (const char* T : {"Lundi", "Mardi", "Mercredi, le jour des enfants", "Jeudi"}) Combo->addItem(QString::fromUtf8(T));
    auto* E = new TQVbsSkinEdit(&F);
    E->setGeometry(110, 5, 140, 17);
    E->setText(QStringLiteral("Dupont"));
    auto* M = new TQVbsSkinPasswordEdit(&F);
    M->setGeometry(260, 5, 100, 17);
    M->setText(QStringLiteral("secret"));
    auto* N = new TQVbsSkinNumericEdit(&F);
    N->ValueType = vtFloat;
    N->setGeometry(110, 30, 80, 17);
    N->SetValue(12.5);
    auto* D = new TQVbsSkinDateEdit(&F);
    D->setGeometry(200, 30, 90, 17);
    D->SetDate(QDate(2027, 1, 1));
    // The open list is a separate window that grabbing F would miss. The form is taken first, then
    // the list's own picture is painted into it at the combo's lower edge.
    QImage I = Montrer(F).convertToFormat(QImage::Format_RGB32);
    Combo->showPopup();
    QApplication::processEvents();
    QWidget* Liste = Combo->view()->window();
    QPainter P(&I);
    P.drawImage(Combo->x(), Combo->y() + Combo->height(), Liste->grab().toImage());
    P.end();
    Combo->hidePopup();
    AEcrire(QStringLiteral("saisies"), I);
    D->AfficherCalendrier();
    QApplication::processEvents();
    AEcrire(QStringLiteral("calendrier"), D->Calendrier()->grab().toImage());
    D->Calendrier()->hide();
  }

  // Both group boxes and the page control, its tabs on top and on the left.
  {
    QWidget F;
    Fond(F, 420, 420);
    auto* G = new TQVGroupBox(&F);
    G->setGeometry(5, 5, 200, 90);
    G->SetCaption(QStringLiteral("Identité"));
    auto* C = new TQVCustomCheckBoxGroupBox(&F);
    C->setGeometry(215, 5, 200, 90);
    C->SetCaption(QStringLiteral("Envoi des bulletins"));
    C->SetCBChecked(true);
    auto* Pages = new TQVbsSkinPageControl(&F);
    Pages->setGeometry(5, 105, 410, 150);
    Pages->QVSkinInformations().SetQVSkinData(ASkin);
    for (const char* T : {"Général", "Sécurité", "Journal"}) Pages->addTab(new TQVbsSkinTabSheet(Pages), QString::fromUtf8(T));
    auto* Cote = new TQVbsSkinPageControl(&F);
    Cote->setGeometry(5, 265, 410, 150);
    Cote->setTabPosition(QTabWidget::West);
    Cote->QVSkinInformations().SetQVSkinData(ASkin);
    for (const char* T : {"Élèves", "Classes"}) Cote->addTab(new TQVbsSkinTabSheet(Cote), QString::fromUtf8(T));
    AEcrire(QStringLiteral("groupes-onglets"), Montrer(F));
  }

  // The file dialogs with their panels.
  {
    // Montrer shows the dialogs without running them modally, so the code goes on without waiting
    // for an answer; each is hidden once its picture is taken.
    TCheckBoxOpenDialog D;
    D.SetNombreDeParametre(3);
    D.resize(640, 480);
    AEcrire(QStringLiteral("dialogue-cases"), Montrer(D));
    D.hide();
    TParametreZipSaveDialog Z;
    Z.resize(640, 520);
    Z.ChoisirBase(QStringLiteral("/donnees/Ecole.vlt"));
    AEcrire(QStringLiteral("dialogue-compactage"), Montrer(Z));
    Z.hide();
  }
}

}  // namespace qv
