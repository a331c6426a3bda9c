// Timetable grids printed into a PDF file by the report engine, against the same boxes, lines
// and texts drawn by Qt alone on a QPdfWriter, in one run: the weeks of 40 classes (4 in the
// small mode) of the test grid's kind, 5 days of 10 places, about 25 courses each with fortnight
// pairs, simultaneous groups and a text too long for its cell, two grids a page, footnotes under
// the grids. The engine's side is a whole report through the PDF target (layout, text fitting,
// footnotes, pages recorded as pictures, the file written and finished, the pages' share
// printed apart); Qt's side replays what
// the engine drew, noted beforehand from a run of its own with every page's canvas noted: each
// fill, line, polygon and text at the position, size and colour the engine chose, straight onto
// the writer. Both files are read back with pdfinfo and pdftotext: the same pages, the same words
// on each, every class's name and the footnotes. Times are wall-clock seconds and the process's
// processor seconds; prints both and the ratio (engine / Qt).
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/base/Chaines.h"
#include "core/ordres/Initialisation.h"
#include "print/qt/ImpressionCible.h"
#include "tests/support/print/grid/GrilleEssai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DemarrageQt.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

constexpr int KJours = 5, KPlaces = 10;

String NomClasse(int AClasse) {
  static const char16_t* const Niveaux[] = {u"6e", u"5e", u"4e", u"3e"};
  return String(Niveaux[(AClasse / 10) % 4]) + IntToStr(AClasse % 10 + 1) + (AClasse >= 40 ? u"b" : u"");
}

TypeInfosCours TexteCours(const String& AMatiere, const String& AProf, const String& ASalle) {
  return {{AMatiere, {fsBold}, impPosDebutLigne}, {AProf, {}, impPosPremierDuGenre}, {ASalle, {}, impPosPremierDuGenre}};
}

// One class's week: the class's own hour first, then each day's courses, one day a text far too
// long for its cell.
essai::TGrilleEssai FabriquerClasse(int AClasse) {
  static const char16_t* const Matieres[] = {u"Français", u"Mathématiques", u"Histoire-Géo", u"Anglais",
                                             u"Espagnol", u"Physique-Chimie", u"SVT", u"Technologie",
                                             u"Arts plastiques", u"Musique", u"EPS", u"Latin"};
  static const char16_t* const Profs[] = {u"M. Dupont", u"Mme Martin", u"M. Bernard", u"Mme Petit", u"M. Durand",
                                          u"Mme Leroy", u"M. Moreau", u"Mme Simon", u"M. Laurent", u"Mme Michel"};
  essai::TGrilleEssai G;
  G.Titre = NomClasse(AClasse);
  Cardinal Numero = 0;
  auto Ajouter = [&](int AJour, int APlace, int ADuree, TypeInfosCours ATexte, Integer AFrequence = 0) {
    essai::TCoursGrilleEssai C =
        essai::CoursEssai(++Numero, AJour, Cardinal(APlace), Cardinal(ADuree), std::move(ATexte), AFrequence);
    C.Fond = 0xE0E0E0 + TColor((Numero * 37) % 32) * 0x010101;
    G.Cours.push_back(std::move(C));
  };
  auto Texte = [&](int K, const String& ASuite = {}) {
    return TexteCours(String(Matieres[K % 12]) + ASuite, Profs[(K * 7) % 10], u"S" + IntToStr(100 + K % 40));
  };
  Ajouter(0, 0, 1, {{u"Vie de classe", {fsBold}, impPosDebutLigne}, {G.Titre, {}, impPosPremierDuGenre}});
  for (int J = 0; J < KJours; ++J) {
    const int Fin = J == 3 ? KPlaces - 2 : KPlaces;
    for (int P = J == 0 ? 1 : 0; P < Fin;) {
      const int K = AClasse * 5 + J * 3 + P;
      switch (K % 7) {
        case 0: {  // a fortnight pair
          const int Duree = std::min(2, Fin - P);
          Ajouter(J, P, Duree, Texte(K), 1);
          Ajouter(J, P, Duree, Texte(K + 1), 2);
          P += Duree;
          break;
        }
        case 1:  // two groups at once
          if (P + 2 > Fin) { ++P; break; }
          Ajouter(J, P, 2, Texte(K, u" G1"));
          Ajouter(J, P, 2, Texte(K + 2, u" G2"));
          P += 2;
          break;
        case 2:  // a free place
          P += 1;
          break;
        default: {
          const int Duree = std::min(K % 3 == 0 ? 3 : 2, Fin - P);
          Ajouter(J, P, Duree, Texte(K));
          P += Duree;
        }
      }
    }
  }
  Ajouter(3, KPlaces - 2, 1,
          {{u"Accompagnement personnalisé et méthodologie du travail", {}, impPosDebutLigne},
           {u"Mme Martin-Delacroix et M. Bernard-Lefèvre", {}, impPosPremierDuGenre},
           {u"Salle polyvalente du bâtiment B", {}, impPosPremierDuGenre}});
  return G;
}

// ---- What the engine drew, noted page by page.

struct TDessinNote {
  enum TGenre { Polyligne, Polygone, Ellipse, Remplissage, Texte } Genre = Polyligne;
  QRect Rect;  // filled, the ellipse's, or the text's clip
  bool Decoupe = false;
  QPolygon Points;
  QPoint Position;
  QString Chaine;
  QFont Police;
  int Orientation = 0;  // tenths of a degree, counter-clockwise
  QColor CouleurTexte, CouleurPinceau, CouleurBrosse;
  Qt::PenStyle StylePinceau = Qt::SolidLine;
  int Epaisseur = 1;
  bool SansBrosse = false;
};

struct TPageNotee {
  TTailleImp Taille, Resolution;
  std::vector<TDessinNote> Dessins;
};

Qt::PenStyle StyleQt(TStylePinceau AStyle) {
  switch (AStyle) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// The page's canvas, every drawing forwarded to it and noted with the font, pen and brush of
// the moment.
class TCanevasNote : public ICanevasImpression {
 public:
  TCanevasNote(std::unique_ptr<ICanevasImpression> APage, TPageNotee& ANotes)
      : FPage(std::move(APage)), FNotes(ANotes) {}
  TPoliceImp& Police() override { return FPage->Police(); }
  TTailleImp TailleTexte(const String& ATexte) override { return FPage->TailleTexte(ATexte); }
  TPinceauImp& Pinceau() override { return FPage->Pinceau(); }
  TBrosseImp& Brosse() override { return FPage->Brosse(); }
  TTailleImp Resolution() override { return FPage->Resolution(); }
  void Polyligne(const std::vector<TPointImp>& APoints) override {
    Noter(TDessinNote::Polyligne).Points = VersPolygone(APoints);
    FPage->Polyligne(APoints);
  }
  void Polygone(const std::vector<TPointImp>& APoints) override {
    Noter(TDessinNote::Polygone).Points = VersPolygone(APoints);
    FPage->Polygone(APoints);
  }
  void Ellipse(const TRectImp& ARect) override {
    Noter(TDessinNote::Ellipse).Rect = QRect(ARect.Left, ARect.Top, ARect.Largeur() - 1, ARect.Hauteur() - 1);
    FPage->Ellipse(ARect);
  }
  void RemplirRect(const TRectImp& ARect) override {
    Noter(TDessinNote::Remplissage).Rect = QRect(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
    FPage->RemplirRect(ARect);
  }
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override {
    NoterTexte(X, Y, ATexte);
    FPage->SortieTexte(X, Y, ATexte);
  }
  void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) override {
    TDessinNote& D = NoterTexte(X, Y, ATexte);
    D.Decoupe = true;
    D.Rect = QRect(AClip.Left, AClip.Top, AClip.Largeur(), AClip.Hauteur());
    FPage->SortieTexteDecoupee(AClip, X, Y, ATexte);
  }
  void EtirerImage(const TRectImp&, const TBitmap32&) override { Echec("grilles : image inattendue"); }

 private:
  static QPolygon VersPolygone(const std::vector<TPointImp>& APoints) {
    QPolygon P;
    for (const TPointImp& Point : APoints) P << QPoint(Point.X, Point.Y);
    return P;
  }
  TDessinNote& Noter(TDessinNote::TGenre AGenre) {
    TDessinNote D;
    D.Genre = AGenre;
    const TPinceauImp& Pinceau = FPage->Pinceau();
    const TBrosseImp& Brosse = FPage->Brosse();
    D.CouleurPinceau = VersQColor(CouleurRGB(Pinceau.Couleur));
    D.StylePinceau = StyleQt(Pinceau.Style);
    D.Epaisseur = std::max(Pinceau.Epaisseur, 1);
    D.CouleurBrosse = VersQColor(CouleurRGB(Brosse.Couleur));
    D.SansBrosse = Brosse.Style == bsClear;
    FNotes.Dessins.push_back(std::move(D));
    return FNotes.Dessins.back();
  }
  TDessinNote& NoterTexte(Integer X, Integer Y, const String& ATexte) {
    TDessinNote& D = Noter(TDessinNote::Texte);
    const TPoliceImp& P = FPage->Police();
    const Integer Dpi = FPage->Resolution().cy;
    D.Police = QFont(VersQString(P.Nom));
    D.Police.setPixelSize(std::max(P.PixelsParPouce > 0 ? std::abs(P.Hauteur) * Dpi / P.PixelsParPouce : std::abs(P.Hauteur), 1));
    D.Police.setBold(P.Gras);
    D.Police.setItalic(P.Italique);
    D.Police.setUnderline(P.Souligne);
    D.Police.setStrikeOut(P.Barre);
    D.Orientation = P.Orientation;
    D.CouleurTexte = VersQColor(CouleurRGB(P.Couleur));
    D.Position = QPoint(X, Y);
    D.Chaine = VersQString(ATexte);
    return D;
  }

  std::unique_ptr<ICanevasImpression> FPage;
  TPageNotee& FNotes;
};

// The PDF target with every page's canvas noted.
class TCibleRapportPDFNotee : public TCibleRapportPDF {
 public:
  using TCibleRapportPDF::TCibleRapportPDF;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                             std::unique_ptr<ICanevasImpression>& AMetafileCanvas) override {
    TCibleRapportPDF::CreerMetafileEtCanvas(AMetafile, AMetafileCanvas);
    if (!AMetafile || !AMetafileCanvas) return;
    Pages.push_back(std::make_unique<TPageNotee>());
    Pages.back()->Taille = AMetafile->Taille();
    Pages.back()->Resolution = ResolutionCible();
    AMetafileCanvas = std::make_unique<TCanevasNote>(std::move(AMetafileCanvas), *Pages.back());
  }
  std::vector<std::unique_ptr<TPageNotee>> Pages;
};

// ---- The engine's side.

// The grids into AFichier; with ATempsPages, the pages are laid out first and the seconds that
// took are given there.
void ImprimerGrilles(TCibleRapportPDF& ACible, TRapport& ARapport, const fs::path& AFichier, int ANombre,
                     double* ATempsPages = nullptr) {
  ACible.IgnorerImprimante();
  ARapport.SetCibleRapport(&ACible, impCiblePDF);
  ARapport.Options().NomDuJob = u"Emplois du temps";
  ARapport.Options().Orientation = poPortrait;
  ARapport.Options().AvecDate = false;
  ACible.SortirVersFichier(Utf8VersString(AFichier.string()));
  std::vector<essai::TGrilleEssai> Grilles;
  for (int C = 0; C < ANombre; ++C) Grilles.push_back(FabriquerClasse(C));
  auto& P = ARapport.CreerImprimable<essai::TImprimableGrilleEssai>(std::move(Grilles));
  TOptionsImprimableGrille& O = P.OptionsGrille();
  O.Police = {8, 5};
  O.FRenduGrille.FHeureFin = KPlaces - 1;
  O.FNbGrillesMaxParPage = 2;
  O.GestionRenvois = impRenvoisSousBloc;
  if (ATempsPages) {
    const auto Debut = TChrono::now();
    ARapport.LancerApercu();
    *ATempsPages = Secondes(Debut);
  }
  const bool Ecrit = ARapport.Lancer();
  ARapport.SetCibleRapport(nullptr, impCibleAucune);
  if (!Ecrit) Echec("moteur : PDF non écrit");
}

// ---- Qt's side: the noted drawings straight onto the writer.

QPageLayout MiseEnPage(const TPageNotee& APage) {
  const TTailleImp T = APage.Taille, R = APage.Resolution;
  const double L = T.cx * 25.4 / std::max(R.cx, 1), H = T.cy * 25.4 / std::max(R.cy, 1);
  const QPageSize Taille(QSizeF(std::min(L, H), std::max(L, H)), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(Taille, L > H ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void DessinerAvecQt(const std::vector<std::unique_ptr<TPageNotee>>& APages, const fs::path& AFichier) {
  QPdfWriter Ecrivain(QString::fromStdString(AFichier.string()));
  QPainter P;
  for (size_t N = 0; N < APages.size(); ++N) {
    const TPageNotee& Page = *APages[N];
    Ecrivain.setResolution(Page.Resolution.cy);
    Ecrivain.setPageLayout(MiseEnPage(Page));
    if (N == 0) {
      if (!P.begin(&Ecrivain)) Echec("Qt : PDF non ouvert");
    } else if (!Ecrivain.newPage()) {
      Echec("Qt : page non ajoutée");
    }
    for (const TDessinNote& D : Page.Dessins) {
      QPen Pen(D.CouleurPinceau);
      Pen.setStyle(D.StylePinceau);
      Pen.setWidth(D.Epaisseur);
      switch (D.Genre) {
        case TDessinNote::Polyligne:
          P.setPen(Pen);
          P.drawPolyline(D.Points);
          break;
        case TDessinNote::Polygone:
        case TDessinNote::Ellipse:
          P.setPen(Pen);
          P.setBrush(D.SansBrosse ? QBrush(Qt::NoBrush) : QBrush(D.CouleurBrosse));
          if (D.Genre == TDessinNote::Polygone) P.drawPolygon(D.Points);
          else P.drawEllipse(D.Rect);
          break;
        case TDessinNote::Remplissage:
          if (!D.SansBrosse) P.fillRect(D.Rect, D.CouleurBrosse);
          break;
        case TDessinNote::Texte: {
          const QFontMetrics M(D.Police, &Ecrivain);
          P.save();
          if (D.Decoupe) P.setClipRect(D.Rect, Qt::IntersectClip);
          P.translate(D.Position);
          if (D.Orientation != 0) P.rotate(-D.Orientation / 10.0);
          if (!D.SansBrosse) P.fillRect(QRect(0, 0, M.horizontalAdvance(D.Chaine), M.height()), D.CouleurBrosse);
          P.setFont(D.Police);
          P.setPen(D.CouleurTexte);
          P.drawText(0, M.ascent(), D.Chaine);
          P.restore();
          break;
        }
      }
    }
  }
  if (P.isActive() && !P.end()) Echec("Qt : PDF non fermé");
}

// ---- Reading the files back.

std::string Sortie(const std::string& ACommande) {
  std::string R;
  FILE* F = ::popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (!F) return R;
  char Tampon[4096];
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  ::pclose(F);
  return R;
}

int NombrePages(const fs::path& APdf) {
  const std::string I = Sortie("pdfinfo '" + APdf.string() + "'");
  const size_t P = I.find("Pages:");
  return P == std::string::npos ? 0 : std::atoi(I.c_str() + P + 6);
}

// Each page's words, sorted.
std::vector<std::vector<std::string>> MotsParPage(const fs::path& APdf) {
  const std::string Texte = Sortie("pdftotext '" + APdf.string() + "' -");
  std::vector<std::vector<std::string>> R(1);
  std::string Mot;
  auto Finir = [&] {
    if (!Mot.empty()) R.back().push_back(Mot);
    Mot.clear();
  };
  for (char C : Texte) {
    if (C == '\f') {
      Finir();
      R.emplace_back();
    } else if (C == ' ' || C == '\n' || C == '\t') {
      Finir();
    } else {
      Mot += C;
    }
  }
  Finir();
  if (R.back().empty()) R.pop_back();
  for (auto& Page : R) std::sort(Page.begin(), Page.end());
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  const int Nombre = LireModePetit(argc, argv) ? 4 : 40;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InitialiserCore();
  QApplication Application(argc, argv);
  DemarrerAffichageQt();
  const fs::path Racine = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string Modele = (Racine / "bench-grilles-pdf-XXXXXX").string();
  if (!mkdtemp(Modele.data())) Echec("dossier temporaire");
  const fs::path Dossier = Modele;
  const fs::path Note = Dossier / "notee.pdf", Moteur = Dossier / "moteur.pdf", FichierQt = Dossier / "qt.pdf";

  // What the engine draws, noted from a run of its own.
  TCibleRapportPDFNotee* Notee = nullptr;
  std::vector<std::unique_ptr<TPageNotee>> Pages;
  size_t NbDessins = 0, NbCours = 0;
  {
    TRapport R;
    TCibleRapportPDFNotee Cible(R);
    Notee = &Cible;
    ImprimerGrilles(Cible, R, Note, Nombre);
    Pages = std::move(Notee->Pages);
  }
  for (const auto& P : Pages) NbDessins += P->Dessins.size();
  for (int C = 0; C < Nombre; ++C) NbCours += FabriquerClasse(C).Cours.size();

  // The engine: the pages laid out, then the file written and finished.
  double TempsPages = 0;
  auto Debut = TChrono::now();
  double Cpu = TempsProcessus();
  {
    TRapport R;
    TCibleRapportPDF Cible(R);
    ImprimerGrilles(Cible, R, Moteur, Nombre, &TempsPages);
  }
  const double TempsMoteur = Secondes(Debut), CpuMoteur = TempsProcessus() - Cpu;

  // Qt alone.
  Debut = TChrono::now();
  Cpu = TempsProcessus();
  DessinerAvecQt(Pages, FichierQt);
  const double TempsQt = Secondes(Debut), CpuQt = TempsProcessus() - Cpu;

  // The same pages and words, every class and the footnotes there.
  const int PagesMoteur = NombrePages(Moteur), PagesQt = NombrePages(FichierQt);
  if (PagesMoteur != int(Pages.size()) || PagesQt != PagesMoteur)
    Echec("pages : moteur " + std::to_string(PagesMoteur) + ", Qt " + std::to_string(PagesQt) + ", notées " +
          std::to_string(Pages.size()));
  if (PagesMoteur < (Nombre + 1) / 2) Echec("pages : " + std::to_string(PagesMoteur) + " pour " + std::to_string(Nombre) + " grilles");
  const auto MotsMoteur = MotsParPage(Moteur), MotsQt = MotsParPage(FichierQt);
  if (MotsMoteur != MotsQt) Echec("textes : les deux fichiers diffèrent");
  std::map<std::string, int> Compte;
  for (const auto& Page : MotsMoteur)
    for (const std::string& M : Page) ++Compte[M];
  for (int C = 0; C < Nombre; ++C)
    if (Compte[StringVersUtf8(NomClasse(C))] < 1) Echec("textes : classe " + StringVersUtf8(NomClasse(C)) + " absente");
  if (Compte["Martin-Delacroix"] != Nombre) Echec("renvois : " + std::to_string(Compte["Martin-Delacroix"]) + " textes longs");
  if (Compte["(1)"] < Nombre) Echec("renvois : " + std::to_string(Compte["(1)"]) + " numéros (1)");

  std::printf("Grilles d'emploi du temps en PDF : %d classes, %zu cours, %d jours de %d places, 2 grilles par page, "
              "renvois sous les grilles\n",
              Nombre, NbCours, KJours, KPlaces);
  std::printf("  %d pages, %zu tracés et textes\n", PagesMoteur, NbDessins);
  std::printf("  moteur de rapports (cible PDF)    : %.3f s (processeur %.3f s)\n", TempsMoteur, CpuMoteur);
  std::printf("    dont pages mises en page         : %.3f s\n", TempsPages);
  std::printf("  Qt seul sur QPdfWriter            : %.3f s (processeur %.3f s)\n", TempsQt, CpuQt);
  std::printf("  rapport moteur / Qt               : %.2f (processeur %.2f)\n", TempsMoteur / TempsQt, CpuMoteur / CpuQt);
  std::error_code E;
  fs::remove_all(Dossier, E);
  ArreterAffichageQt();
  return 0;
}
