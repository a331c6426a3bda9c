/*
 * Builds the dialog that lists the import files of a folder, lets the operator pick the data to
 * take, and runs the import for its kind, FGenre. A folder change loads a file collection, from
 * which the file search, the list rows (FDonnees) and the banner and button state (FEtat) are
 * worked out in that order. The kind, the selected data and the file tables are shared outside the
 * form, so the constructor sets up the first two and the destructor clears the selection and the
 * tables. Preparer must be called between construction and display. The main button picks the run
 * by kind, and a successful run ends by saving the base.
 */
#include "ui/screens/EcnBasesGEP1.h"

#include <QDate>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QItemSelectionModel>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "admin/hosting/AdminGestionBase.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/config/Registre.h"
#include "core/systeme/QVDirectory.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/bases/viescolaire/VltControleAcces.h"
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/FichiersImportKrT.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "imports/timetable/exchange/ImportExportVeltrac.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "net/FluxCrypteImportExport.h"
#include "school/services/teaching/JournalBase.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnCorrespondanceEleve.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/screens/EcnMessageConstruireBaseKrT.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {

namespace {

using VGEP = TGestionVersionImportDonneesExternes;

constexpr int CLargeurArbreGEP = 150, CMargeGEP = 6;
// The list's columns: the tick, the datum, its required files, its optional files.
const struct {
  const char16_t* Titre;
  int Largeur;
} CColonnesGEP[] = {{u"", 22}, {u"Données", 175}, {u"Obligatoires", 240}, {u"Complémentaires ", 190}};

// The boxes by tag, with their member and caption.
const struct {
  // The position in this table is the box's tag, and also its index in CBChoix and BarresCouleur.
  // The two empty captions, at 0 and 6, are filled in by the constructor.
  const char* Nom;
  TypeDonneeImportKRT Donnee;
  const char16_t* Caption;
} CBoitesGEP[7] = {{"CBEmploiDuTemps", I_KRT_Cours, u""},
                {"CBNouveauxEleves", I_KRT_Eleve, u"Importer les nouveaux élèves"},
                {"CBMiseAJourEleves", I_KRT_MAJEleve, u"Mettre à jour les élèves"},
                {"CBNouveauxProfesseurs", I_KRT_Professeur, u"Importer les nouveaux professeurs"},
                {"CBMiseAJourProfesseurs", I_KRT_MAJProfesseur, u"Mettre à jour les professeurs"},
                {"CBAbsencesProfesseurs", I_KRT_AbsenceRessource, u"Importer les absences des professeurs"},
                {"CBConseilsDeClasse", I_KRT_ConseilDeClasse, u""}};
// The boxes' tags in the order of BoitesUtilisablesFicheBasesKrT.
constexpr int CTagsUtilisablesGEP[6] = {0, 3, 4, 1, 2, 6};

// Windows colours keep red in the low byte and blue in the third. 0x3232C8 therefore gives red
// 200, green 50, blue 50.
QColor CouleurWindowsGEP(Cardinal AValeur) {
  return QColor(int(AValeur & 0xFF), int((AValeur >> 8) & 0xFF), int((AValeur >> 16) & 0xFF));
}

// A recovery brings data into the base already loaded, while a construction makes a new base. The
// choice boxes appear for recoveries only.
bool EstRecuperationGEP(Byte AGenre) {
  return AGenre == cGenreImportRecuperationKRT || AGenre == cGenreImportRecuperationZQ;
}
// True for the four timetable kinds, false for the absence kinds, which have no import version or
// start date to look up.
bool EstEmploiDuTempsGEP(Byte AGenre) {
  return AGenre == cGenreImportConstructionKRT || AGenre == cGenreImportConstructionZQ || EstRecuperationGEP(AGenre);
}

TQVbsSkinButton* BoutonGEP(QWidget* AParent, const char* ANom, const String& ATexte, int X, int Y, int L) {
  auto* B = new TQVbsSkinButton(AParent);
  B->setObjectName(QString::fromUtf8(ANom));
  B->SetCaption(ATexte);
  B->setGeometry(X, Y, L, 25);
  return B;
}

QLabel* EtiquetteGEP(QWidget* AParent, const char* ANom, const String& ATexte) {
  auto* L = new QLabel(AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  L->setText(VersQString(ATexte));
  return L;
}

// An empty message shows nothing, so callers can pass a result's message without testing it.
void InformerGEP(const String& AMessage) {
  if (!AMessage.empty()) AfficherMessage(true, AMessage, u"", GBM_Information, 0);
}

// Only an explicit Yes counts; any other way of closing the question is taken as a refusal.
bool ConfirmerGEP(const String& AQuestion) {
  return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
}

// The wait window of a reading, closed on every path.
class TAttenteGEP {
 public:
  explicit TAttenteGEP(const String& AMessage) : FFenetre(CreerProgression(AMessage, OPT_JaugeInfinie)) {
    if (FFenetre) FFenetre->Afficher();
  }
  ~TAttenteGEP() {
    if (FFenetre) FFenetre->Masquer();
  }
  // The pointer is borrowed: it must not be used after this object, which holds the window, has
  // gone.
  IProgression* Progression() const { return FFenetre.get(); }

 private:
  TRef<IProgressionFenetre> FFenetre;
};

// The run's product tables, freed on every path.
struct TTablesDuRunGEP {
  TTablesKrT Tables;
  // Tying creation and release to a scope lets a run return or throw without leaving tables
  // behind.
  TTablesDuRunGEP() { CreerTablesKrT(Tables); }
  ~TTablesDuRunGEP() { LibererTablesKrT(Tables); }
};

// The chosen files' streams written into a new private folder of the temporary folder, which
// goes with the object; no folder when it could not be made or written.
struct TDossierFichiersChoisisGEP {
  String Dossier;
  TDossierFichiersChoisisGEP(ICollectionFluxImportExport* ACollection, const std::vector<String>& AFichiers) {
    // Callers test Dossier: it stays empty without a collection, when the folder cannot be made,
    // and after a failed copy.
    if (!ACollection) return;
    Dossier = CreerDossierTemporairePrive(u"quorvale-absences-");
    if (Dossier.empty()) return;
    try {
      for (const String& F : AFichiers) {
        TRef<IFluxImportExport> Flux;
        ACollection->GetFluxParNom(F, Flux);
        // A chosen name with no stream in the collection is skipped, and the other files are still
        // copied.
        if (!Flux || !Flux->GetFlux()) continue;
        // The path is a plain concatenation, so Dossier has to end with a separator.
        TFileStream Copie(Dossier + F, fmCreate);
        Copie.CopyFrom(*Flux->GetFlux(), 0);
      }
    } catch (const Exception& E) {
      InformerGEP(E.Message());
      // A half-written set must not be imported, so the files already copied go too and Dossier
      // becomes empty.
      Retirer();
    }
  }
  ~TDossierFichiersChoisisGEP() { Retirer(); }
  void Retirer() {
    if (Dossier.empty()) return;
    std::error_code Erreur;
    // This overload reports a failure through Erreur instead of throwing, which matters because
    // the destructor comes through here. Clearing Dossier afterwards turns a second call into a
    // no-op.
    std::filesystem::remove_all(std::filesystem::path(StringVersUtf8(Dossier)), Erreur);
    Dossier.clear();
  }
};

std::unique_ptr<TGestionnaireFichier> GestionnaireGEP(TNetBase* ABase, const TRef<IIHMGestionFichier>& AIHM) {
  const String Nom = ABase ? ABase->GetNomFichier() : String();
  std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication(Nom, ABase, AIHM);
  // The application may supply no manager; a plain one is then made, so the result is never null
  // and callers use it without a test.
  if (!G) G = std::make_unique<TGestionnaireFichier>(Nom, ABase, AIHM);
  return G;
}

// The served base written to its own files; false when none is loaded or the write failed.
bool EnregistrerBaseCouranteGEP(const TRef<IIHMGestionFichier>& AIHM) {
  const Integer Rang = GetNumeroBaseCourante();
  if (!EstNetBaseChargee(Rang)) return false;
  return GestionnaireGEP(GetNetBaseParNumero(Rang), AIHM)->EnregistrerLaBaseCourante();
}

// The folder proposed for a new base: the default folder of bases, created when missing; the
// data folder when it cannot be.
String DossierNouvelleBaseGEP() {
  const String Dossier = RacineBasesParDefaut();
  // The creation is tried only when the folder is missing. If it fails, the operator is told and
  // the data folder serves instead, so the save still has somewhere to go.
  if (TDirectory::Exists(Dossier) || TDirectory::CreateDirectory(Dossier)) return Dossier;
  InformerGEP(Texte(SCreationDossiersImpossibleKrT));
  return IncludeTrailingPathDelimiter(RepertoireDonneesApplication());
}

QImage ImageListeGEP(const char16_t* ANom) {
  // The images are kept for the life of the program, as paint asks for them at each redraw of a
  // cell. Each name is loaded and made transparent once.
  static std::map<String, QImage> Images;
  auto I = Images.find(ANom);
  if (I == Images.end()) I = Images.emplace(ANom, ImageTransparente(ChargerGraphiqueRessource(ANom))).first;
  return I->second;
}

// The list's cells drawn as the screen shows them: the member's colour and the tick in the first
// column, each datum's files in bold, red when missing, with their comments, or counted; the
// frames round the rows of each member.
class TDessinListeBasesGEP1 : public QStyledItemDelegate {
 public:
  // The form is held by reference and its data read at each paint, so the delegate must not
  // outlive it. It is owned by the list, which is inside that same form.
  TDessinListeBasesGEP1(const TFicheBasesGEP1& AFiche, QObject* AParent) : QStyledItemDelegate(AParent), FFiche(AFiche) {}

  void paint(QPainter* P, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const std::vector<TDonneeFicheBasesKrT>& Donnees = FFiche.Donnees();
    const int R = AIndex.row(), C = AIndex.column();
    // A row number is an index into Donnees. A row beyond it, which can exist while the list and
    // the data differ in length, gets the standard drawing.
    if (R < 0 || R >= int(Donnees.size())) return QStyledItemDelegate::paint(P, AOption, AIndex);
    const TDonneeFicheBasesKrT& D = Donnees[size_t(R)];
    const QRect Rect = AOption.rect;
    P->save();
    P->fillRect(Rect, C == 0 ? CouleurWindowsGEP(CouleurDonneeImportKRT(D.Genre)) : QColor(Qt::white));
    if (C == 0) {
      if (D.Coche) {
        const QImage I = ImageListeGEP(u"COCHEVERTE");
        P->drawImage(Rect.center() - QPoint(I.width() / 2, I.height() / 2), I);
      }
    } else if (C == 1) {
      // Red wins over grey: a datum lacking a required file shows red even when it is not ticked.
      P->setPen(D.SansFichierObligatoire ? QColor(Qt::red) : !D.Coche ? QColor(Qt::gray) : QColor(Qt::black));
      P->drawText(Rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, VersQString(D.Nom));
    } else {
      DessinerFichiers(*P, Rect, D, C == 2 ? D.Obligatoires : D.Complementaires);
    }
    // The frame comes last, otherwise the cell's background and contents would cover it.
    DessinerCadre(*P, Rect, R, C, Donnees);
    P->restore();
  }

 private:
  void DessinerFichiers(QPainter& P, const QRect& ARect, const TDonneeFicheBasesKrT& D,
                        const std::vector<TFichierLieKrT>& AFichiers) const {
    QRect Zone = ARect.adjusted(3, 0, -2, 0);
    // The arrow appears only when there are several files to unfold. The text then starts 21
    // pixels in, to leave room for it.
    if (AFichiers.size() > 1) {
      const QImage I = ImageListeGEP(D.Deploye ? u"DeployerDetailLigneOuvert" : u"DeployerDetailLigneFerme");
      P.drawImage(ARect.topLeft() + QPoint(2, 5), I);
      Zone = ARect.adjusted(2 + 19, 0, -2, 0);
    }
    QFont Gras = P.font(), Normal = P.font();
    Gras.setBold(true);
    if (D.Deploye || AFichiers.size() <= 1) {
      const int N = std::max<int>(1, int(AFichiers.size()));
      for (int L = 0; L < int(AFichiers.size()); ++L) {
        const TFichierLieKrT& F = AFichiers[size_t(L)];
        // The cell is shared equally between the files, multiplying before dividing so that
        // rounding does not build up. In a cell 50 pixels high with 3 files, the lines start at 0,
        // 16 and 33 and are 16 high.
        QRect Ligne(Zone.left(), ARect.top() + L * ARect.height() / N, Zone.width(), ARect.height() / N);
        P.setFont(Gras);
        P.setPen(F.Manquant ? QColor(Qt::red) : QColor(Qt::black));
        const QString Nom = VersQString(F.Nom);
        P.drawText(Ligne, Qt::AlignLeft | Qt::AlignVCenter, Nom);
        if (!F.Commentaire.empty()) {
          P.setFont(Normal);
          P.setPen(QColor(Qt::black));
          // The comment starts 4 pixels after the name, whose width is measured in bold because
          // that is how it was drawn.
          Ligne.setLeft(Ligne.left() + QFontMetrics(Gras).horizontalAdvance(Nom) + 4);
          P.drawText(Ligne, Qt::AlignLeft | Qt::AlignVCenter, VersQString(F.Commentaire));
        }
      }
      return;
    }
    String Manquants;
    const String Resume = ResumeFichiersLiesKrT(AFichiers, &Manquants);
    // The missing part is taken to be the end of the summary and is cut off to be drawn in red.
    // With a summary of 20 characters whose last 8 are Manquants, the first 12 are drawn in black.
    const QString Compte = VersQString(Resume.substr(0, Resume.size() - Manquants.size()));
    P.setFont(Normal);
    P.setPen(QColor(Qt::black));
    P.drawText(Zone, Qt::AlignLeft | Qt::AlignVCenter, Compte);
    if (!Manquants.empty()) {
      P.setPen(QColor(Qt::red));
      P.drawText(Zone.adjusted(QFontMetrics(Normal).horizontalAdvance(Compte), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 VersQString(Manquants));
    }
  }

  // A 3-pixel line of the member's colour on the outer edges of its group of rows; none for white
  // or for the other base's files.
  void DessinerCadre(QPainter& P, const QRect& ARect, int R, int C, const std::vector<TDonneeFicheBasesKrT>& ADonnees) const {
    const Cardinal Couleur = CouleurDonneeImportKRT(ADonnees[size_t(R)].Genre);
    if (Couleur == 0xFFFFFF || FFiche.Genre() == cGenreImportAbsencesDBase) return;
    const QColor Trait = CouleurWindowsGEP(Couleur);
    // Tells whether the row above or below lies outside the group, the ends of the list included.
    // With three rows of members A, A, B, row 1 gets a bottom line and row 2 a top line, while
    // nothing separates rows 0 and 1.
    const auto Autre = [&](int ALigne) {
      return ALigne < 0 || ALigne >= int(ADonnees.size()) || ADonnees[size_t(ALigne)].Genre != ADonnees[size_t(R)].Genre;
    };
    if (C == 0) P.fillRect(ARect.left(), ARect.top(), 3, ARect.height(), Trait);
    // QRect's right() is the last pixel inside the cell, so starting 2 before it gives a strip of
    // 3. In a cell from 0 to 189 it covers 187 to 189.
    if (C == 3) P.fillRect(ARect.right() - 2, ARect.top(), 3, ARect.height(), Trait);
    if (Autre(R - 1)) P.fillRect(ARect.left(), ARect.top(), ARect.width(), 3, Trait);
    if (Autre(R + 1)) P.fillRect(ARect.left(), ARect.bottom() - 2, ARect.width(), 3, Trait);
  }

  const TFicheBasesGEP1& FFiche;
};

}  // namespace

// Sets the shared import state first, then builds the widgets from left to right and top to
// bottom. No folder is read here; that waits for Preparer.
TFicheBasesGEP1::TFicheBasesGEP1(Byte AGenre, QWidget* AParent) : TFicheModale(AParent), FGenre(AGenre) {
  setObjectName(QStringLiteral("FicheBasesGEP1"));
  // The file lists, the council importer and the run read the kind from the import under way.
  GenreImportEnCours = AGenre;
  FicheImportOuverte = true;
  FEtat = EtatInitialFicheBasesKrT(AGenre);
  IHMGestionFichier = IHMGestionFichierParDefaut();
  // Lecture and ImportAbsences are replaceable members holding the default readers. The runs call
  // them through these members, so a replacement has to keep the same meaning of the result: for
  // Lecture, true is a failure.
  Lecture = [this](ICollectionFluxImportExport* ACollection, TTablesKrT& ATables) {
    return LireDonneesKrT(ACollection, ATables);
  };
  ImportAbsences = [](const String& ADossier) { return ImporterAbsencesRetardsDBase(ADossier); };
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(CaptionFicheBasesKrT(AGenre));
  // The data chosen at the opening: everything for a construction, nothing for a recovery.
  if (AGenre == cGenreImportConstructionKRT || AGenre == cGenreImportConstructionZQ)
    DonneesImportSelectionnees = TypeSetDonneeImportKRT{I_KRT_Tout};
  else
    DonneesImportSelectionnees = {};
  if (AGenre == cGenreImportConstructionZQ || AGenre == cGenreImportRecuperationZQ) VGEP::InitialiserVersionImport(true, false);

  QWidget* C = Client();
  int LargeurListe = 0;
  for (const auto& Col : CColonnesGEP) LargeurListe += Col.Largeur;
  // The columns add up to 22 + 175 + 240 + 190 = 627, so LargeurListe is 629.
  LargeurListe += 2;
  const int X = CMargeGEP + CLargeurArbreGEP + CMargeGEP;
  const TTitresFicheBasesKrT Titres = TitresFicheBasesKrT(AGenre);

  LabelTitreDossier = EtiquetteGEP(C, "LabelTitreDossier", Titres.TitreDossier);
  LabelTitreDossier->setGeometry(CMargeGEP, CMargeGEP, CLargeurArbreGEP, 18);
  ShellTreeView1 = new TQVbsSkinDirTreeView(C);
  ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
  ShellTreeView1->setGeometry(CMargeGEP, CMargeGEP + 22, CLargeurArbreGEP, 400);
  // Folders are never renamed from here.
  ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QObject::connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& ACourant, const QModelIndex&) {
                     // Selections are ignored until Preparer has finished, and while it places the
                     // tree itself. Otherwise the starting folder could be loaded twice, or before
                     // the form is ready.
                     if (!FPrete || !FArborescenceActive || !ACourant.isValid()) return;
                     ShellTreeView1Change(DepuisQString(ShellTreeView1->Modele()->filePath(ACourant)));
                   });

  LabelBaseGep = EtiquetteGEP(C, "LabelBaseGep", Titres.LabelBase);
  LabelBaseGep->setGeometry(X, CMargeGEP, 140, 18);
  LabelRepertoire = EtiquetteGEP(C, "LabelRepertoire", u"");
  LabelRepertoire->setGeometry(X + 144, CMargeGEP, LargeurListe - 144, 18);
  LabelChoixDonnees = EtiquetteGEP(C, "LabelChoixDonnees", Texte(SLabelChoixDonneesKrT));
  LabelChoixDonnees->setGeometry(X, CMargeGEP + 22, LargeurListe, 18);

  // The boxes of a recovery: the data to bring in.
  PanelChoixKrT = new QWidget(C);
  PanelChoixKrT->setObjectName(QStringLiteral("PanelChoixKrT"));
  int YBoites = 0;
  for (size_t T = 0; T < std::size(CBoitesGEP); ++T) {
    auto* Barre = new QLabel(PanelChoixKrT);
    Barre->setObjectName(QStringLiteral("BarreCouleur%1").arg(T));
    Barre->setAutoFillBackground(true);
    QPalette P = Barre->palette();
    // The same colour as the datum's rows in the list, so that the operator can match a box to its
    // rows.
    P.setColor(QPalette::Window, CouleurWindowsGEP(CouleurDonneeImportKRT(CBoitesGEP[T].Donnee)));
    Barre->setPalette(P);
    Barre->setGeometry(0, YBoites + 1, 15, 16);
    BarresCouleur[T] = Barre;
    auto* B = new TQVSkinCheckBox(PanelChoixKrT);
    B->setObjectName(QString::fromUtf8(CBoitesGEP[T].Nom));
    B->SetCaption(CBoitesGEP[T].Caption);
    // The 100 pixels left free on the right hold the date field or the date label, both placed on
    // the first line.
    B->setGeometry(20, YBoites, LargeurListe - 20 - 100, 18);
    // T and B are captured by value, since both change or go out of scope before the box can be
    // clicked.
    B->OnClick = [this, T, B](QWidget*) { CBChoixTypeImport(int(T), B->Checked()); };
    CBChoix[T] = B;
    YBoites += 21;
  }
  CBChoix[6]->SetCaption(Texte(SLabelConseilsDeClasseKrT));
  CBChoix[0]->SetCaption(Texte(SBoiteEmploisDuTempsKrT));
  DateImportKRT = new TQVbsSkinDateEdit(PanelChoixKrT);
  DateImportKRT->setObjectName(QStringLiteral("DateImportKRT"));
  DateImportKRT->setGeometry(LargeurListe - 96, 0, 96, 21);
  DateImportKRT->hide();
  LabelDatePlanning = EtiquetteGEP(PanelChoixKrT, "LabelDatePlanning", u"");
  LabelDatePlanning->setGeometry(LargeurListe - 96, 0, 96, 18);
  LabelDatePlanning->hide();
  PanelChoixKrT->setGeometry(X, CMargeGEP + 44, LargeurListe, YBoites);
  const bool Choix = EstRecuperationGEP(AGenre);
  PanelChoixKrT->setVisible(Choix);
  // This kind offers neither the teachers' absences nor the class councils. The hidden boxes keep
  // their places in the arrays, so the tags stay valid.
  if (AGenre == cGenreImportRecuperationZQ) {
    CBChoix[5]->hide();
    BarresCouleur[5]->hide();
    CBChoix[6]->hide();
    BarresCouleur[6]->hide();
    CBChoix[0]->SetCaption(Texte(SBoiteEmploisDuTempsZQ));
  } else if (AGenre == cGenreImportRecuperationKRT && !TImportConseilsDeClasseKRT::EstAutorise(true)) {
    // The class councils are offered only where their import is authorised.
    CBChoix[6]->hide();
    BarresCouleur[6]->hide();
  }
  // The seven boxes take 7 * 21 = 147 pixels. The list therefore starts at 50 without them and at
  // 50 + 147 + 6 = 203 with them.
  int Y = CMargeGEP + 44 + (Choix ? YBoites + CMargeGEP : 0);

  ListFichiers = new QTableWidget(C);
  ListFichiers->setObjectName(QStringLiteral("ListFichiers"));
  ListFichiers->setColumnCount(int(std::size(CColonnesGEP)));
  QStringList Titresliste;
  for (const auto& Col : CColonnesGEP) Titresliste << VersQString(Col.Titre);
  ListFichiers->setHorizontalHeaderLabels(Titresliste);
  for (int I = 0; I < int(std::size(CColonnesGEP)); ++I) ListFichiers->setColumnWidth(I, CColonnesGEP[size_t(I)].Largeur);
  ListFichiers->verticalHeader()->hide();
  ListFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListFichiers->setSelectionMode(QAbstractItemView::NoSelection);
  ListFichiers->setWordWrap(true);
  // setItemDelegate does not take ownership; passing the list as parent is what gets the delegate
  // deleted.
  ListFichiers->setItemDelegate(new TDessinListeBasesGEP1(*this, ListFichiers));
  ListFichiers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListFichiers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ListFichiers->setGeometry(X, Y, LargeurListe, 300);
  // Its columns side by side, beside its frame and its vertical bar.
  ListFichiers->resize(LargeurListe + 2 * ListFichiers->frameWidth() + ListFichiers->verticalScrollBar()->sizeHint().width(),
                       300);
  QObject::connect(ListFichiers, &QTableWidget::cellClicked, this, [this](int R, int Col) { ListFichiersClic(R, Col); });
  Y += 300 + CMargeGEP;

  LabelFichiersManquants = EtiquetteGEP(C, "LabelFichiersManquants", Texte(SLabelFichiersManquantsKrT));
  LabelFichiersManquants->setStyleSheet(QStringLiteral("color: red"));
  LabelFichiersManquants->setGeometry(X, Y, LargeurListe, 18);
  LabelFichiersManquants->hide();
  PanelBaseIncomplete = EtiquetteGEP(C, "PanelBaseIncomplete", FEtat.TextePartiel);
  PanelBaseIncomplete->setStyleSheet(QStringLiteral("color: white; background: #C83232; font-weight: bold"));
  PanelBaseIncomplete->setAlignment(Qt::AlignCenter);
  // Both banners occupy the same rectangle, and AppliquerEtat shows or hides each according to
  // FEtat.
  PanelBaseIncomplete->setGeometry(X, Y, ListFichiers->width() - 200, 25);
  PanelBaseComplete = EtiquetteGEP(C, "PanelBaseComplete", FEtat.TexteComplet);
  PanelBaseComplete->setStyleSheet(QStringLiteral("color: white; background: #2E8B3C; font-weight: bold"));
  PanelBaseComplete->setAlignment(Qt::AlignCenter);
  PanelBaseComplete->setGeometry(X, Y, ListFichiers->width() - 200, 25);
  BtnAnnuler = BoutonGEP(C, "BtnAnnuler", u"Annuler", X + ListFichiers->width() - 190, Y, 90);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnPrincipal = BoutonGEP(C, "BtnPrincipal", BoutonFicheBasesKrT(AGenre), X + ListFichiers->width() - 94, Y, 94);
  BtnPrincipal->OnClick = [this](TQVbsSkinButton*) { BtnPrincipalClick(); };
  Y += 25 + CMargeGEP;

  // The taller side decides. The tree needs 434 pixels; the list side ends at 387 for a
  // construction and at 540 for a recovery, so the height is 434 or 540. The tree is then
  // stretched to match.
  const int Hauteur = std::max(Y, CMargeGEP + 22 + 400 + CMargeGEP);
  ShellTreeView1->resize(CLargeurArbreGEP, Hauteur - CMargeGEP - 22 - CMargeGEP);
  SetClientWidth(X + ListFichiers->width() + CMargeGEP);
  SetClientHeight(Hauteur);
  DateImportKRT->OnDateChange = [this](TQVbsSkinDateEdit*) {
    // The flag tells a date set by the program from one typed by the operator; only the latter
    // goes to the import settings here.
    if (!FMiseAJourDate) ChangementDate();
  };
  AppliquerEtat();
}

TFicheBasesGEP1::~TFicheBasesGEP1() {
  // The selection, the open flag and both file tables live outside the form. Left filled, they
  // would show this session's files and choices at the next opening.
  DonneesImportSelectionnees = {};
  FicheImportOuverte = false;
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
}

// Opens on the folder remembered for this kind. The tree's own notification is blocked while it is
// placed and the folder is loaded explicitly afterwards, so loading happens exactly once, even if
// the tree's current item did not move.
void TFicheBasesGEP1::Preparer() {
  const String Souvenir = LireValeurSession(ValeurDossierFicheBasesKrT(FGenre));
  const String Dossier = RepertoireInitialFicheBasesKrT(Souvenir);
  FArborescenceActive = false;
  ShellTreeView1->SetRepertoire(VersQString(Dossier));
  FArborescenceActive = true;
  FPrete = true;
  ShellTreeView1Change(Dossier);
}

// Reloads everything that depends on the folder. The previous collection is dropped before the
// reading starts, so a failure cannot leave the old folder's files under the new folder's name.
void TFicheBasesGEP1::ShellTreeView1Change(const String& ADossier) {
  FDossier = ADossier;
  FCollection = {};
  try {
    if (FGenre == cGenreImportConstructionKRT || FGenre == cGenreImportRecuperationKRT)
      ChargerRepertoireEchange(ADossier, FCollection);
    else
      ChargerFichiersDBaseDuRepertoire(ADossier, FCollection);
  } catch (const ExceptionCryptageFluxImportExport&) {
    // An altered encrypted file has its own handler, placed before the general one, so that the
    // operator reads a specific message.
    AfficherMessage(true, Texte(SFichierExportKrTAltere), u"", GBM_InformationOk, BM_Valider);
    FCollection = {};
  } catch (const Exception& E) {
    // Past the caps, or unreadable: nothing of the folder is taken.
    AfficherMessage(true, E.Message(), u"", GBM_InformationOk, BM_Valider);
    FCollection = {};
  }
  // From here on FCollection is never null: after a failed reading an empty collection stands in,
  // and the list shows what an empty folder would give.
  if (!FCollection) FCollection = TRef<ICollectionFluxImportExport>(Creer<TCollectionFluxImportExport>().get());
  // The order counts: the search fills the tables that the list is built from, and the state is
  // worked out from those same lines and from FFichiersTrouves.
  MettreAJourLaFicheSelonRepertoireCourant();
  ActualiserListeDesFichier();
  MettreAJourEtatFiche();
}

void TFicheBasesGEP1::MettreAJourLaFicheSelonRepertoireCourant() {
  // The label doubles as the memory of the last folder handled, so it has to be compared before
  // its text is replaced. Ticking a box also comes through here, with Change false.
  const bool Change = LabelRepertoire->text() != VersQString(FDossier);
  LabelRepertoire->setText(VersQString(FDossier));
  // The version and the start date are looked up for a new folder only. Doing it at each tick
  // would throw away a date the operator had typed.
  if (EstEmploiDuTempsGEP(FGenre) && Change) {
    const bool KrT = FGenre == cGenreImportConstructionKRT || FGenre == cGenreImportRecuperationKRT;
    try {
      VGEP::RechercheDeLaVersionEtDeLaDateDebutImport(FCollection.get(), KrT, FDossier,
                                                   [](const String& AMessage) { InformerGEP(AMessage); });
    } catch (const Exception& E) {
      InformerGEP(E.Message());
    }
  }
  // Both date widgets are hidden first, then the one that suits the kind and the version found is
  // shown again.
  DateImportKRT->hide();
  LabelDatePlanning->hide();
  if (FGenre == cGenreImportRecuperationKRT) {
    if (VGEP::NouvelleGestionKRTDImportDesCours()) {
      DateImportKRT->show();
      // A new folder sends its date to the field; otherwise the field's date is sent back to the
      // import settings, so the operator's entry is the one kept.
      if (Change) {
        Word A = 0, M = 0, J = 0;
        DecodeDate(VGEP::DateDebutImportDesCours(), A, M, J);
        // Without the flag, SetDate would look like a change by the operator and call
        // ChangementDate.
        FMiseAJourDate = true;
        DateImportKRT->SetDate(QDate(A, M, J));
        FMiseAJourDate = false;
      } else {
        ChangementDate();
      }
      DateImportKRT->setEnabled(DonneesImportSelectionnees.Contient(I_KRT_Cours));
      CBChoix[0]->SetCaption(Texte(SBoiteEmploisDuTempsDateKrT));
    } else {
      CBChoix[0]->SetCaption(Texte(SBoiteEmploisDuTempsKrT));
    }
  } else if (FGenre == cGenreImportRecuperationZQ) {
    LabelDatePlanning->setText(VersQString(u" " + VGEP::DateDebutImportDesCoursEnChaine()));
    LabelDatePlanning->show();
  }
  FFichiersTrouves = ChercherFichiersFicheBasesKrT(FGenre, FCollection.get());
}

void TFicheBasesGEP1::ChangementDate() {
  const QDate D = DateImportKRT->Date();
  TDateTime Jour = 0;
  // An invalid or unencodable date is ignored, and the start date already set stays in force.
  if (D.isValid() && TryEncodeDate(Word(D.year()), Word(D.month()), Word(D.day()), Jour)) VGEP::SetDateDebutImport(Jour);
}

// Rebuilds every row from the shared tables. FDonnees is replaced first because the delegate and
// the click handler both use the row number as an index into it. setItem deletes the item it
// replaces, so the rows can be refilled freely.
void TFicheBasesGEP1::ActualiserListeDesFichier() {
  FDonnees = DonneesFicheBasesKrT();
  ListFichiers->setRowCount(int(FDonnees.size()));
  for (int R = 0; R < int(FDonnees.size()); ++R) {
    const TDonneeFicheBasesKrT& D = FDonnees[size_t(R)];
    ListFichiers->setRowHeight(R, HauteurLigneFicheBasesKrT(D));
    auto* Coche = new QTableWidgetItem(D.Coche ? QStringLiteral("\u2714") : QString());
    Coche->setTextAlignment(Qt::AlignCenter);
    Coche->setBackground(CouleurWindowsGEP(CouleurDonneeImportKRT(D.Genre)));
    Coche->setForeground(QColor(0, 128, 0));
    ListFichiers->setItem(R, 0, Coche);
    auto* Nom = new QTableWidgetItem(VersQString(D.Nom));
    Nom->setForeground(D.SansFichierObligatoire ? QColor(Qt::red) : !D.Coche ? QColor(Qt::gray) : QColor(Qt::black));
    Nom->setBackground(Qt::white);
    ListFichiers->setItem(R, 1, Nom);
    for (int Col = 2; Col <= 3; ++Col) {
      const std::vector<TFichierLieKrT>& Fichiers = Col == 2 ? D.Obligatoires : D.Complementaires;
      QString Texte;
      bool Rouge = false;
      // The same test as in the delegate: an unfolded cell, or one with a single file, lists its
      // files line by line, and any other is summed up. A single missing file makes the whole
      // item's text red.
      if (D.Deploye || Fichiers.size() <= 1) {
        for (const TFichierLieKrT& F : Fichiers) {
          if (!Texte.isEmpty()) Texte += QLatin1Char('\n');
          Texte += VersQString(F.Commentaire.empty() ? F.Nom : F.Nom + u" " + F.Commentaire);
          Rouge = Rouge || F.Manquant;
        }
      } else {
        String Manquants;
        Texte = VersQString(ResumeFichiersLiesKrT(Fichiers, &Manquants));
        Rouge = !Manquants.empty();
      }
      auto* I = new QTableWidgetItem(Texte);
      I->setForeground(Rouge ? QColor(Qt::red) : QColor(Qt::black));
      ListFichiers->setItem(R, Col, I);
    }
  }
}

void TFicheBasesGEP1::ListFichiersClic(int ALigne, int AColonne) {
  if (ALigne < 0 || ALigne >= int(FDonnees.size())) return;
  // The datum is known to the shared tables by its number, not by its row.
  const Cardinal N = FDonnees[size_t(ALigne)].Numero;
  if (AColonne == 0) {
    // A refused toggle changes nothing, so nothing is redrawn. Unfolding, in the other branch,
    // only changes the display and therefore leaves the form's state alone.
    if (!BasculerDonneeFicheBasesKrT(FGenre, N)) return;
    ActualiserListeDesFichier();
    MettreAJourEtatFiche();
  } else if (AColonne >= 2) {
    if (!BasculerDeploiementFicheBasesKrT(N)) return;
    ActualiserListeDesFichier();
  }
}

// Records the tick in the shared selection before refreshing, because the date field, the list and
// the state are all worked out again from it.
void TFicheBasesGEP1::CBChoixTypeImport(int ATag, bool ACoche) {
  if (ATag < 0 || ATag >= int(std::size(CBoitesGEP))) return;
  if (ACoche)
    DonneesImportSelectionnees.Inclure(CBoitesGEP[size_t(ATag)].Donnee);
  else
    DonneesImportSelectionnees.Exclure(CBoitesGEP[size_t(ATag)].Donnee);
  MettreAJourLaFicheSelonRepertoireCourant();
  ActualiserListeDesFichier();
  MettreAJourEtatFiche();
}

void TFicheBasesGEP1::MettreAJourEtatFiche() {
  // The current state is passed in as well as replaced, so the rules can carry over what they do
  // not recompute.
  FEtat = EtatFicheBasesKrT(FGenre, LignesFichiersOuDonneesKrT(), FFichiersTrouves, DonneesImportSelectionnees, FEtat);
  AppliquerEtat();
  LabelFichiersManquants->hide();
  MettreAJourAccessibiliteModesImportKrT();
}

void TFicheBasesGEP1::MettreAJourAccessibiliteModesImportKrT() {
  const std::vector<TLigneFichierOuDonneeKrT> Lignes = LignesFichiersOuDonneesKrT();
  // With no lines or no files found there is nothing to judge by, and the boxes keep the enabled
  // state they had.
  if (Lignes.empty() || FFichiersTrouves == 0) return;
  const std::array<bool, 6> Utilisables = BoitesUtilisablesFicheBasesKrT(Lignes, FFichiersTrouves);
  // The results come in another order than the tags, hence the table: result 1 drives box 3, the
  // new teachers. Tag 5, the teachers' absences, is not in the table and is never changed here.
  for (size_t B = 0; B < Utilisables.size(); ++B) CBChoix[size_t(CTagsUtilisablesGEP[B])]->setEnabled(Utilisables[B]);
}

void TFicheBasesGEP1::AppliquerEtat() {
  PanelBaseIncomplete->setText(VersQString(FEtat.TextePartiel));
  PanelBaseIncomplete->setVisible(FEtat.BandeauPartiel);
  PanelBaseComplete->setText(VersQString(FEtat.TexteComplet));
  PanelBaseComplete->setVisible(FEtat.BandeauComplet);
  BtnPrincipal->setEnabled(FEtat.BoutonActif);
}

void TFicheBasesGEP1::SauverInfosRepertoire() {
  const String Valeur = ValeurDossierFicheBasesKrT(FGenre);
  // A kind without a value name, or a form without a folder, remembers nothing.
  if (!Valeur.empty() && !FDossier.empty()) EcrireValeurSession(Valeur, FDossier);
}

void TFicheBasesGEP1::BtnPrincipalClick() {
  bool Action = true;
  switch (FGenre) {
    case cGenreImportConstructionKRT:
    case cGenreImportConstructionZQ: TransfererDBaseKrT2Veltrac(); break;
    case cGenreImportRecuperationKRT:
    case cGenreImportRecuperationZQ: ImporterDonneesDBaseKrT2Veltrac(); break;
    case cGenreImportAbsencesDBase: ImporterAbsenceVLT(); break;
    case cGenreImportAbsencesCOBA:
    case cGenreImportAbsencesRepas:
    case cGenreImportAbsencesGEDEP:
    case cGenreImportAbsencesTURBOSELF:
    case cGenreImportAbsencesCONTROLABSENCE: ImporterAbsenceARDOuAES(); break;
    // A kind with no run of its own leaves the form open.
    default: Action = false; break;
  }
  if (Action) FermerAvec(mrOk);
}

// Gathers the settings found for the folder into a context and hands it to the importers. The
// result is reversed from what one might expect: the callers treat true as a failure. For a
// recovery the import works on the base already loaded.
bool TFicheBasesGEP1::LireDonneesKrT(ICollectionFluxImportExport* ACollection, TTablesKrT& ATables) {
  const bool ZQ = FGenre == cGenreImportConstructionZQ || FGenre == cGenreImportRecuperationZQ;
  const bool Construction = FGenre == cGenreImportConstructionKRT || FGenre == cGenreImportConstructionZQ;
  // Declared before the context, which borrows its progress pointer, so the window outlasts every
  // use of it.
  const TAttenteGEP Attente(Texte(FGenre == cGenreImportConstructionZQ ? SLectureFichiersZQ : SLectureDonneesKrT));
  TContexteImportKrT Contexte(ATables);
  InstallerImporteursKrT(Contexte);
  Contexte.NouvelleGestionKRTDImportDesCours = ZQ ? VGEP::NouvelleGestionZQDImportDesCours() : VGEP::NouvelleGestionKRTDImportDesCours();
  Contexte.DomaineImportCours = VGEP::DomaineImportDesCours();
  // An empty domain would leave no period to import into, so it is widened to 1 to 52.
  if (Contexte.DomaineImportCours.EstVide()) Contexte.DomaineImportCours.InclureIntervalle(1, 52);
  Contexte.DateDebutImportCours = VGEP::DateDebutImportDesCours();
  Contexte.AfficherMessage = [](const String& AMessage) { InformerGEP(AMessage); };
  Contexte.PoserQuestion = [](const String& AQuestion) { return ConfirmerGEP(AQuestion); };
  Contexte.Progression = Attente.Progression();
  // The context keeps only the address of this object, so it has to live until ImporterDonneesKrT
  // has returned.
  TChoixCorrespondanceKrTFenetre Choix;
  Contexte.ChoixCorrespondance = &Choix;
  Contexte.ValiderCorrespondancesEleves = [](TUtilitaireCorrespondanceEleve& M, TAssociationCardinalCardinal& AAssociation) {
    return AfficherCorrespondancesElevesEcran(M, &AAssociation, nullptr);
  };
  // A recovery bringing pupils matches them with the base's; a new base has none.
  std::unique_ptr<TUtilitaireCorrespondanceEleve> Correspondance;
  // Only a recovery that adds or updates pupils builds the matcher; in the other cases the
  // importer receives null.
  if (!Construction && (Contexte.Contient(I_KRT_Eleve) || Contexte.Contient(I_KRT_MAJEleve)))
    Correspondance = std::make_unique<TUtilitaireCorrespondanceEleve>(GetBaseXiVltCourante(), tiKRT, Contexte.Donnees);
  return ImporterDonneesKrT(ACollection, Correspondance.get(), Contexte);
}

bool TFicheBasesGEP1::TransfererDBaseKrT2Veltrac() {
  if (!FCollection) return false;
  // An exchange file proves nothing of its sender: a base is built from it only on a yes.
  if (CollectionDeFichierEchange(FCollection.get()) && !ConfirmerGEP(Texte(SConstructionDepuisFichierEchange, {FDossier})))
    return false;
  // The open base is closed only after the question above was answered yes, so a refusal there
  // costs nothing. The rank is read after the closing because the new base takes the current slot.
  if (!TGestionnaireFichier::FermerBaseAvecConfirmation(false, -1)) return false;
  const Integer Rang = GetNumeroBaseCourante();
  TNetBase* Base = GetListeBases().GetNetBase(Rang);
  if (!Base) return false;
  // The new base is kept only once saved under its name; otherwise it goes with its slot.
  bool Gardee = false;
  // Undoes the new base on every exit, early returns and exceptions included. Gardee is held by
  // reference, so the destructor sees its value at the end of the method, not at the moment of
  // construction.
  struct TFin {
    Integer Rang;
    TNetBase* Base;
    const bool& Gardee;
    ~TFin() {
      if (Gardee) return;
      try {
        // The base is closed only if it still occupies this rank and is loaded; it may have been
        // removed from the list during the run.
        if (Base && GetListeBases().RangNetBase(Base) == Rang && Base->EstChargee()) Base->Fermer(false, 0, nullptr, 0);
      } catch (...) {
        // Freed below all the same: nothing of the new base is kept.
      }
      LibererNetBase(Rang);
    }
  } Fin{Rang, Base, Gardee};
  try {
    TRef<IErreur> Erreur;
    Base->InitialiserNouvelleBase({}, true, Erreur);
    SauverInfosRepertoire();
    bool Echec = false;
    {
      // The inner block frees the product tables before the base is saved.
      TTablesDuRunGEP Run;
      Echec = Lecture(FCollection.get(), Run.Tables);
    }
    if (Echec) return false;
    const std::unique_ptr<TGestionnaireFichier> G = GestionnaireGEP(Base, IHMGestionFichier);
    // The first save gives the base its file. The creation is recorded next, and the second save
    // writes that record, so Gardee becomes true only once both have succeeded.
    if (!G->EnregistrerLaBaseSous(DossierNouvelleBaseGEP())) return false;
    EnregistrerOperationInformationBase(FGenre == cGenreImportConstructionZQ ? IBO_CreationZQ : IBO_CreationKRT);
    if (!G->EnregistrerLaBaseCourante()) return false;
    Gardee = true;
    return true;
  } catch (const Exception& E) {
    // Fin is declared outside the try, so the message is shown first and the unfinished base is
    // freed afterwards, on the return.
    InformerGEP(E.Message());
    return false;
  }
}

bool TFicheBasesGEP1::ImporterDonneesDBaseKrT2Veltrac() {
  if (!FCollection || !EstNetBaseChargee(GetNumeroBaseCourante())) return false;
  // Settled before the reading, which copies the start date into its context.
  VGEP::ValidationDeLaDateDebutImportDesCoursSinonEstReInitialisee();
  SauverInfosRepertoire();
  bool Echec = false;
  {
    TTablesDuRunGEP Run;
    Echec = Lecture(FCollection.get(), Run.Tables);
  }
  // A failed run was rolled back whole: nothing to write.
  return !Echec && EnregistrerBaseCouranteGEP(IHMGestionFichier);
}

bool TFicheBasesGEP1::ImporterAbsenceVLT() {
  if (!EstNetBaseChargee(GetNumeroBaseCourante())) return false;
  SauverInfosRepertoire();
  // The import reads what the list showed and the operator chose: the chosen files, as the screen
  // read them, under their own names in a private folder removed afterwards.
  const TDossierFichiersChoisisGEP Choisis(FCollection.get(), FichiersChoisisFicheBasesKrT());
  // No private folder means nothing could be copied, so the import stops before touching the base.
  if (Choisis.Dossier.empty()) return false;
  TResultatImportAbsencesDBF R;
  {
    // This block closes the wait window before the questions and messages that follow.
    const TAttenteGEP Attente(Texte(SLectureFichiersDBFVeltrac));
    R = ImportAbsences(Choisis.Dossier);
  }
  // The absences left open may be closed at the day their file was written.
  TRef<IFluxImportExport> Absences;
  // The question is prepared only after a successful import that left absences open. Without that
  // file in the collection, or without a date on it, the absences stay open.
  if (R.Reussi && !R.AbsencesOuvertes.empty() && FCollection) FCollection->GetFluxParNom(u"VLT_ABSENCE.DBF", Absences);
  if (Absences && Absences->GetDate() > 0 &&
      ConfirmerGEP(Texte(SFermerAbsencesOuvertesDBF, {TexteDateJJMMAAAA(Absences->GetDate())})))
    FermerAbsencesOuvertesAuJour(R.AbsencesOuvertes, Absences->GetDate());
  // The messages are shown before the result is tested, so a failed import also explains itself.
  for (const String& M : R.Messages) InformerGEP(M);
  if (!R.Reussi) return false;
  // Recorded before the save, so that the record goes into the file with the imported data.
  EnregistrerOperationInformationBase(IBO_ImportAbsRetDBF);
  return EnregistrerBaseCouranteGEP(IHMGestionFichier);
}

bool TFicheBasesGEP1::ImporterAbsenceARDOuAES() {
  if (!EstNetBaseChargee(GetNumeroBaseCourante())) return false;
  // Only a starting value: Trouve decides whether a system matches the form's kind, and without a
  // match nothing is imported.
  TypeSystemeControleAcces Systeme = SCA_COBA;
  bool Trouve = false;
  for (const TypeSystemeControleAcces S : {SCA_COBA, SCA_AES, SCA_GEDEP, SCA_TURBOSELF, SCA_CONTROLABS})
    if (DescriptionSystemeControleAcces(S).GenreImport == FGenre) {
      Systeme = S;
      Trouve = true;
    }
  if (!Trouve) return false;
  SauverInfosRepertoire();
  TResultatImportMouvements R;
  {
    const TAttenteGEP Attente(Texte(SLectureFichiersDBFVeltrac));
    // This import is given the folder itself and does not go through FCollection.
    TImportMouvementsControleAcces Import(Systeme, FDossier);
    R = ImporterMouvementsControleAcces(Import, true);
  }
  InformerGEP(R.Message);
  if (!R.Reussi) return false;
  EnregistrerOperationInformationBase(IBO_ImportCOBAAbs);
  return EnregistrerBaseCouranteGEP(IHMGestionFichier);
}

// The caller must have set GenreImportEnCours, since the form's kind is taken from it. Preparer
// comes after the skin and before the display, so the list is already filled when the form
// appears.
bool AfficherFicheBasesGEP1() {
  TFicheBasesGEP1 F(GenreImportEnCours);
  AppliquerSkinFiche(F, 1);
  F.Preparer();
  return F.ShowModal() == mrOk;
}

}  // namespace qv
