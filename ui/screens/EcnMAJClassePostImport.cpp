/*
 * Lets the operator tick the pupils whose class or group changes are to be applied, then applies
 * them. The selection lives in the work table behind TableMAJClassePostImport(); the screen keeps
 * in FLignes the numbers of the records to show, in list order. A click changes the table, then
 * Rafraichir rebuilds FLignes, the counters and the check-all picture from it. Valider applies the
 * changes and keeps the outcome in Bilan. The installer registers a function that builds, skins,
 * centres and runs the screen, and hands back its modal result.
 */
#include "ui/screens/EcnMAJClassePostImport.h"

#include <QPainter>
#include <QScreen>

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/CurseursProgramme.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// Pixel widths of columns 0 to 3. With one more pixel per column and 20 on top they give Largeur =
// 570 + 4 + 20 = 594, hence a client width of 604.
constexpr int CLargeursMAJ[4] = {30, 60, 240, 240};

// AClasse picks the table in which N is a record number, classes or groups, so the flag and the
// number must come from the same row. With no current table or no such record, the prefix comes
// back alone.
QString NomRessourceMAJ(bool AClasse, Cardinal N) {
  if (AClasse) {
    TXiClasse* T = TableCourante<TXiClasse>();
    return QStringLiteral("Classe ") + (T && T->ArticleExiste(N) ? VersQString(T->Lire(N).Nom) : QString());
  }
  TXiGroupe* T = TableCourante<TXiGroupe>();
  return QStringLiteral("Groupe ") + (T && T->ArticleExiste(N) ? VersQString(T->Lire(N).NomVELTRAC) : QString());
}

// AIdent is the pupil's identity, which NumeroDeIdent turns into a record number. 0 stands for
// both a missing table and an unknown pupil, and returning on it keeps a null T from being
// dereferenced.
QString NomEleveMAJ(Cardinal AIdent) {
  TXiEleve* T = TableCourante<TXiEleve>();
  const Cardinal N = T ? T->NumeroDeIdent(AIdent) : 0;
  if (N == 0) return {};
  const TypeEleve E = T->Lire(N);
  return VersQString(E.Nom + u" " + E.Prenom);
}

// A picture that answers a click.
class TImageCliquableMAJ : public QLabel {
 public:
  TImageCliquableMAJ(QWidget* AParent, std::function<void()> AClic) : QLabel(AParent), FClic(std::move(AClic)) {}

 protected:
  // Any mouse button counts, as the event is not examined. FClic must hold a function: calling an
  // empty std::function throws.
  void mouseReleaseEvent(QMouseEvent*) override { FClic(); }

 private:
  std::function<void()> FClic;
};

}  // namespace

TFicheMAJClassePostImport::TFicheMAJClassePostImport(const TContexteMAJClassePostImport& AContexte, QWidget* AParent)
    : TFicheModale(AParent), FContexte(AContexte) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  int Largeur = 0;
  for (int L : CLargeursMAJ) Largeur += L + 1;
  Largeur += 20;
  SetClientWidth(Largeur + 10);
  SetClientHeight(420);
  QWidget* C = Client();
  Label1 = new QLabel(C);
  Label1->setGeometry(5, 6, Largeur, 18);
  Label2 = new QLabel(C);
  Label2->setGeometry(5, 26, Largeur, 18);
  ListeEleves = new TQVSkinListe(C);
  ListeEleves->setObjectName(QStringLiteral("ListeEleves"));
  ListeEleves->setGeometry(5, 50, Largeur, 320);
  ListeEleves->SetFixedCols(0);
  // The first argument runs "3", "0", "1", "2" from left to right, whereas the handlers below and
  // TexteCellule number the columns 0 to 3 as displayed.
  for (int I = 0; I < 4; ++I) ListeEleves->AjouterColonne(QString::number((I + 3) % 4), CLargeursMAJ[I], {}, {}, {}, {}, {});
  ListeEleves->Liste()->SetDefaultRowHeight(19);
  // The counters are the pupils' and the selected pupils', not the rows'.
  ListeEleves->LibelleExtraction()->Automatique = false;
  ListeEleves->LibelleSelection()->Automatique = false;
  ImgCocherDecocher = new TImageCliquableMAJ(C, [this] { CocherDecocherTout(); });
  // x = 5 + 30 + 1 + 5 = 41, over the header of column 1. The picture is a sibling of the list and
  // must be created after it, since Qt stacks later siblings on top.
  ImgCocherDecocher->setGeometry(5 + CLargeursMAJ[0] + 1 + 5, 52, 16, 16);
  // Draws one cell according to its row: the header, a pupil's title row (tick in column 0, name
  // from column 1) or a detail row (old resource in column 2, new one in column 3). The record is
  // read from the work table for each cell, so a repaint shows its current tick.
  ListeEleves->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    if (ARow == 0) {
      // Left to right: the source, the check-all picture's place, then the two sides.
      QFont F = P.font();
      F.setBold(true);
      F.setPointSize(10);
      P.setFont(F);
      const QString T = ACol == 0   ? VersQString(FContexte.EnteteSource())
                        : ACol == 2 ? QStringLiteral("Élèves")
                        : ACol == 3 ? QStringLiteral("VELTRAC")
                                    : QString();
      EcrireTexteDansRectangle(P, ARect, T, DT_CENTER | DT_VCENTER);
      return;
    }
    // List row 1 is FLignes[0]. The bounds test covers a paint made while the row count and
    // FLignes disagree, as they can for a moment inside Rafraichir.
    const Integer Rang = ARow - 1;
    if (Rang < 0 || Rang >= Integer(FLignes.size())) return;
    const TypeMAJClassePostImport L = TableMAJClassePostImport()->Lire(FLignes[size_t(Rang)]);
    TQVbsSkinData* Skin = S->QVSkinInformations().GetQVSkinData();
    // Without a skin, the colours of JeuCouleursSouris() are used.
    const TJeuxCouleurs& Jeu = Skin ? Skin->GetSkinJeuxCouleurs() : JeuCouleursSouris();
    if (L.EnLigneTitre) {
      P.fillRect(ARect, VersQColor(Jeu.CouleurMoyen2));
      if (ACol == 0) {
        if (L.APrendreEnCompte) {
          const QImage I = ImageTransparente(ChargerGraphiqueRessource(ExisteGraphiqueRessource(u"CocheVerte") ? u"CocheVerte" : u"COCHEVERTE"));
          P.drawImage(ARect.center() - QPoint(I.width() / 2, I.height() / 2), I);
        }
        return;
      }
      if (ACol == 1) {
        QFont F = P.font();
        F.setBold(true);
        F.setPointSize(9);
        P.setFont(F);
        P.setPen(Qt::white);
        int W = 0;
        // The name may run over columns 1 to 3, so W = 61 + 241 + 241 = 543. Clipping is turned
        // off because a clip to this cell would cut the text at 60 pixels.
        for (int I = 1; I < 4; ++I) W += S->Liste()->ColWidths(I) + 1;
        const QRect R(ARect.left(), ARect.top(), W, ARect.height());
        P.setClipping(false);
        EcrireTexteDansRectangle(P, R, QStringLiteral("    ") + TexteCellule(Rang, 1), DT_VCENTER);
      }
      return;
    }
    P.fillRect(ARect, VersQColor(Jeu.CouleurClaire));
    if (ACol >= 2) EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), TexteCellule(Rang, ACol), DT_VCENTER);
  };
  ListeEleves->OnMouseUp = [this](TQVSkinListe* S, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    int Col = -1, Ligne = -1;
    S->Liste()->CelluleSousPointXY(X, Y, Col, Ligne);
    // Both indexes start at -1, so a point outside the cells does nothing, and row 0 is the
    // header. Column 0 of a detail row does get through here; BasculerEleve turns it away.
    if (Col == 0 && Ligne >= 1) BasculerEleve(Ligne - 1);
  };
  // Over a pupil's tick the program's cursor 28, elsewhere the default one.
  ListeEleves->OnMouseMove = [this](TQVSkinListe* S, Qt::KeyboardModifiers, int X, int Y) {
    int Col = -1, Ligne = -1;
    S->Liste()->CelluleSousPointXY(X, Y, Col, Ligne);
    const Integer Rang = Ligne - 1;
    // The range tests must stay ahead of the table reading: && stops at the first false one, so
    // FLignes is not indexed out of bounds.
    const bool SurCoche = Col == 0 && Rang >= 0 && Rang < Integer(FLignes.size()) &&
                          TableMAJClassePostImport()->Lire(FLignes[size_t(Rang)]).EnLigneTitre;
    if (SurCoche)
      S->Liste()->setCursor(CurseurProgramme(28));
    else
      S->Liste()->unsetCursor();
  };
  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Valider");
  BtnValider->setGeometry(Largeur - 80, 385, 80, 25);
  BtnValider->OnClick = [this](TQVbsSkinButton*) {
    const Integer N = NombreElevesSelectionnesMAJClassePostImport();
    // An answer other than yes leaves the screen open with the selection as it was.
    if (AfficherMessage(true, FContexte.MessageValidation(N), u"", GBM_Confirmation, BM_Oui | BM_Non) != mrYes) return;
    Valider();
    FermerAvec(mrOk);
  };
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u" Ne rien faire");
  BtnAnnuler->setGeometry(Largeur - 170, 385, 85, 25);
  BtnAnnuler->hide();
  BtnValiderPartiel = new TQVbsSkinButton(C);
  BtnValiderPartiel->hide();
  SetCaption(FContexte.Caption());
  Label1->setText(VersQString(FContexte.Label1()));
  Label2->setText(VersQString(FContexte.Label2()));
  // Comes last because it fills the list and the picture created above.
  Rafraichir();
}

// ARang must be a valid index of FLignes; the callers check it. A title row gives the pupil's name
// whatever the column. In a detail row, column 2 gives the old resource and another column the new
// one. Numbers 0 and 1 count as no resource: a class row then says so in words, a group row shows
// "-".
QString TFicheMAJClassePostImport::TexteCellule(Integer ARang, int ACol) const {
  const TypeMAJClassePostImport L = TableMAJClassePostImport()->Lire(FLignes[size_t(ARang)]);
  if (L.EnLigneTitre) return NomEleveMAJ(L.IdentEleveVLT);
  if (ACol == 2) {
    if (L.NumeroOldRessource > 1) return NomRessourceMAJ(L.RessourceClasse, L.NumeroOldRessource);
    return L.RessourceClasse ? QStringLiteral("Aucune classe dans VELTRAC") : QStringLiteral("-");
  }
  if (L.NumeroNewRessource > 1) return NomRessourceMAJ(L.RessourceClasse, L.NumeroNewRessource);
  return L.RessourceClasse ? QStringLiteral("Aucune classe dans ") + VersQString(FContexte.MotSourceAucuneClasse())
                           : QStringLiteral("-");
}

Integer TFicheMAJClassePostImport::EtatSelection() const {
  const Integer N = NombreElevesSelectionnesMAJClassePostImport();
  // Zero is tested first, so a table without pupils gives 0 rather than 2. With 3 pupils, 1
  // selected gives 1 and 3 selected give 2.
  return N == 0 ? 0 : N == NombreElevesMAJClassePostImport() ? 2 : 1;
}

void TFicheMAJClassePostImport::Rafraichir() {
  FLignes = LignesMAJClassePostImport();
  // One row more than FLignes, for the header: 5 records make 6 rows.
  ListeEleves->SetRowCount(1 + int(FLignes.size()));
  const Integer Etat = EtatSelection();
  ImgCocherDecocher->setPixmap(QPixmap::fromImage(ImageTransparente(ChargerGraphiqueRessource(
      Etat == 0 ? u"CocheVideAvecCadre" : Etat == 2 ? u"CocheVerteAvecCadre" : u"CocheGriseAvecCadre"))));
  ImgCocherDecocher->setToolTip(Etat == 2 ? QStringLiteral("Tout décocher") : QStringLiteral("Tout cocher"));
  ListeEleves->LibelleExtraction()->SetCaption(QString::number(NombreElevesMAJClassePostImport()));
  ListeEleves->LibelleSelection()->SetCaption(QString::number(NombreElevesSelectionnesMAJClassePostImport()));
  ListeEleves->update();
  ListeEleves->Liste()->update();
}

void TFicheMAJClassePostImport::CocherDecocherTout() {
  // A partial selection is completed; only a full one is cleared. The tooltip set in Rafraichir
  // announces the action from the same test, so the two must change together.
  SelectionnerToutMAJClassePostImport(EtatSelection() != 2);
  Rafraichir();
}

void TFicheMAJClassePostImport::BasculerEleve(Integer ARang) {
  if (ARang < 0 || ARang >= Integer(FLignes.size())) return;
  const TypeMAJClassePostImport L = TableMAJClassePostImport()->Lire(FLignes[size_t(ARang)]);
  if (!L.EnLigneTitre) return;
  // The selection goes by the pupil's identity, not by the row. The whole refresh is needed
  // because one tick can also change the counter and the state of the check-all picture.
  InverserSelectionEleveMAJClassePostImport(L.IdentEleveVLT);
  Rafraichir();
}

void TFicheMAJClassePostImport::Valider() {
  {
    // The inner block releases the progress window before the refusals are shown. Its maximum is
    // the number of rows in the work table, and each call of the callback advances it by one.
    const TRef<IProgressionFenetre> Attente = CreerProgression(u"", 0);
    Attente->SetMaximum(NombreLignesMAJClassePostImport());
    Attente->Afficher();
    Bilan = AppliquerMAJClassePostImport([&] { Attente->Avancer(1); });
    Attente->Terminer();
  }
  if (!Bilan.Echecs.empty()) AfficherMessage(true, Bilan.Message(), FContexte.Caption(), GBM_Information, 0);
}

void InstallerAfficheurMAJClassePostImport() {
  DefinirAfficheurMAJClassePostImport([](const TContexteMAJClassePostImport& AContexte) {
    const std::unique_ptr<TFicheMAJClassePostImport> Fiche(new TFicheMAJClassePostImport(AContexte));
    AppliquerSkinFiche(*Fiche, 1);
    // move() sets the top left corner, so the window's own centre is taken off the screen's: 600
    // pixels wide on an area centred at x = 960, it goes to about x = 660.
    if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
    return Fiche->ShowModal();
  });
}

}  // namespace qv
