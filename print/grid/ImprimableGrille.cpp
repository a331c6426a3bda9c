#include "print/grid/ImprimableGrille.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/RoutinesTexte.h"
#include "print/grid/ImpressionFormatageCours.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

namespace {

constexpr TColor clArgent = 0xC0C0C0;
// The debug traces' colours (red in the low byte).
constexpr TColor clFuchsiaTrace = 0xFF00FF, clJauneTrace = 0x00FFFF, clRougeTrace = 0x0000FF;
// The largest font height a closed day's text is tried at.
constexpr Integer TaillePoliceMaxTexteGrille = 5000;


Integer Arrondi(double AValeur) { return Integer(std::nearbyint(AValeur)); }

void AppliquerPolice(ICanevasImpression& ACanvas, const TPoliceImpression& APolice, Integer ATaillePixels) {
  ACanvas.Police().Nom = APolice.Nom;
  ACanvas.Police().Hauteur = -ATaillePixels;
}

// The largest height from 1 to AMax at which the text fits the room, by halving the range (its
// extent grows with its height); 0 when it fits not even at 1.
Integer PlusGrandeTaille(IMesureImpression& ACanvas, const String& ATexte, TTailleImp APlace, Integer AMax,
                         bool AVertical) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  auto Tient = [&](Integer H) {
    ACanvas.Police().Hauteur = -H;
    const TTailleImp T = ACanvas.TailleTexte(ATexte);
    return AVertical ? T.cx <= APlace.cy && T.cy <= APlace.cx : T.cx <= APlace.cx && T.cy <= APlace.cy;
  };
  // A text is never higher than its room: the search starts no higher.
  Integer Bas = 0, Haut = std::max(std::min(AMax, AVertical ? APlace.cx : APlace.cy), 0);
  while (Bas < Haut) {
    const Integer Milieu = Bas + (Haut - Bas + 1) / 2;
    if (Tient(Milieu)) Bas = Milieu;
    else Haut = Milieu - 1;
  }
  return Bas;
}

// The grid numbers from the list's first element to its element at AIndexDernier that have
// footnotes, in ascending order; none for an index outside the list.
std::vector<Cardinal> GrillesDansIntervalle(const TRenvoisCoursImp& ARenvois, const std::vector<Cardinal>& ANumeros,
                                            Integer AIndexDernier) {
  std::vector<Cardinal> R;
  if (AIndexDernier < 0 || AIndexDernier >= Integer(ANumeros.size())) return R;
  const Cardinal Premier = ANumeros.front(), Dernier = ANumeros[size_t(AIndexDernier)];
  for (const auto& [Numero, Renvois] : ARenvois.RenvoisParGrille())
    if (Numero >= Premier && Numero <= Dernier && Renvois->Count() > 0) R.push_back(Numero);
  return R;
}

// A canvas that measures on the page's canvas but keeps its drawings until they are played
// onto it: a grid drawn again with more room for its footnotes reaches the page once, as last
// drawn, instead of over its earlier drawings (painted over, their texts would stay in a PDF's
// text, found by a search and copied with it).
class TCanevasDiffere : public ICanevasImpression {
 public:
  explicit TCanevasDiffere(ICanevasImpression& APage)
      : FPage(APage), FPolice(APage.Police()), FPinceau(APage.Pinceau()), FBrosse(APage.Brosse()) {}

  TPoliceImp& Police() override { return FPolice; }
  TTailleImp TailleTexte(const String& ATexte) override {
    FPage.Police() = FPolice;
    return FPage.TailleTexte(ATexte);
  }
  TPinceauImp& Pinceau() override { return FPinceau; }
  TBrosseImp& Brosse() override { return FBrosse; }
  TTailleImp Resolution() override { return FPage.Resolution(); }
  void Polyligne(const std::vector<TPointImp>& APoints) override { Noter(TGenre::Polyligne).Points = APoints; }
  void Polygone(const std::vector<TPointImp>& APoints) override { Noter(TGenre::Polygone).Points = APoints; }
  void Ellipse(const TRectImp& ARect) override { Noter(TGenre::Ellipse).Rect = ARect; }
  void RemplirRect(const TRectImp& ARect) override { Noter(TGenre::Remplissage).Rect = ARect; }
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override {
    TDessin& D = Noter(TGenre::Texte);
    D.Points = {{X, Y}};
    D.Texte = ATexte;
  }
  void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) override {
    TDessin& D = Noter(TGenre::TexteDecoupe);
    D.Rect = AClip;
    D.Points = {{X, Y}};
    D.Texte = ATexte;
  }
  void EtirerImage(const TRectImp& ARect, const TBitmap32& AImage) override {
    TDessin& D = Noter(TGenre::Image);
    D.Rect = ARect;
    D.Image = std::make_shared<TBitmap32>(AImage);
  }

  // The drawings kept so far forgotten.
  void Effacer() { FDessins.clear(); }
  // The drawings kept played onto the page's canvas, which then has this canvas's font, pen and
  // brush.
  void Rejouer() {
    for (const TDessin& D : FDessins) {
      FPage.Police() = D.Police;
      FPage.Pinceau() = D.Pinceau;
      FPage.Brosse() = D.Brosse;
      switch (D.Genre) {
        case TGenre::Polyligne: FPage.Polyligne(D.Points); break;
        case TGenre::Polygone: FPage.Polygone(D.Points); break;
        case TGenre::Ellipse: FPage.Ellipse(D.Rect); break;
        case TGenre::Remplissage: FPage.RemplirRect(D.Rect); break;
        case TGenre::Texte: FPage.SortieTexte(D.Points[0].X, D.Points[0].Y, D.Texte); break;
        case TGenre::TexteDecoupe: FPage.SortieTexteDecoupee(D.Rect, D.Points[0].X, D.Points[0].Y, D.Texte); break;
        case TGenre::Image: FPage.EtirerImage(D.Rect, *D.Image); break;
      }
    }
    FDessins.clear();
    FPage.Police() = FPolice;
    FPage.Pinceau() = FPinceau;
    FPage.Brosse() = FBrosse;
  }

 private:
  enum class TGenre : Byte { Polyligne, Polygone, Ellipse, Remplissage, Texte, TexteDecoupe, Image };
  struct TDessin {
    TGenre Genre;
    TPoliceImp Police;
    TPinceauImp Pinceau;
    TBrosseImp Brosse;
    TRectImp Rect;
    std::vector<TPointImp> Points;
    String Texte;
    std::shared_ptr<const TBitmap32> Image;
  };
  TDessin& Noter(TGenre AGenre) {
    FDessins.push_back({AGenre, FPolice, FPinceau, FBrosse, {}, {}, {}, nullptr});
    return FDessins.back();
  }

  ICanevasImpression& FPage;
  TPoliceImp FPolice;
  TPinceauImp FPinceau;
  TBrosseImp FBrosse;
  std::vector<TDessin> FDessins;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

Integer TColonnesImprimableGrille::PositionColonne(Integer A) const {
  const Integer N = FNbColonnesGrille;
  if (A <= 0) return 0;
  if (A <= N + 1) return FLargeurColonneGauche + (A - 1) * FLargeurColonneGrille;
  if (A == N + 2) return FLargeurColonneGauche + N * FLargeurColonneGrille;
  return FLargeurColonneGauche + N * FLargeurColonneGrille + FLargeurColonneDroite;
}

Integer TColonnesImprimableGrille::LargeurColonne(Integer A) const {
  if (A == 0) return FLargeurColonneGauche;
  if (A >= 1 && A <= FNbColonnesGrille) return FLargeurColonneGrille;
  return FLargeurColonneDroite;
}

void TColonnesImprimableGrille::SetLargeurVisible(Integer AValue) {
  TColonnesImprimable::SetLargeurVisible(AValue);
  FLargeurTotale = AValue;
  if (FNbColonnesGrille <= 0) FNbColonnesGrille = 1;
  FLargeurColonneGrille = (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / FNbColonnesGrille;
}

void TColonnesImprimableGrille::SetNbColonnesGrille(Integer ANbColTotal, Integer ANbColVisible) {
  ANbColTotal = std::max(ANbColTotal, 1);
  FNbColonnesGrille = ANbColVisible > 0 ? std::min(ANbColVisible, ANbColTotal) : ANbColTotal;
  FLargeurColonneGrille = (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / ANbColTotal;
}

void TColonnesImprimableGrille::Configurer(Integer ALargeurGauche, Integer ALargeurDroite, Integer ANbColTotal,
                                           Integer ANbColVisible) {
  FLargeurColonneGauche = ALargeurGauche;
  FLargeurColonneDroite = ALargeurDroite;
  SetNbColonnesGrille(ANbColTotal, ANbColVisible);
}

// ---------------------------------------------------------------------------------------------

TImprimableGrille::TImprimableGrille(TRapport& ARapport, std::unique_ptr<TSourcesGrilles> ASourcesGrilles)
    : TImprimable(ARapport), FSourcesGrilles(std::move(ASourcesGrilles)) {
  SetOptions(std::make_unique<TOptionsImprimableGrille>());
}

TImprimableGrille::~TImprimableGrille() {
  if (FSourcesGrilles) FSourcesGrilles->Vider();
  FRenvois.Vider();
}

void TImprimableGrille::Initialiser() {
  TImprimable::Initialiser();
  const TOptionsImprimableGrille& O = OptionsGrille();
  FRapport.InitProgression(FSourcesGrilles->RemplirSourcesGrilles(O));
  FNbGrillesSurPageCourante = FRapport.Options().NbRepetitionsPourMassicotage > 1 ? 1 : O.FNbGrillesMaxParPage;
  FRenvois.Vider();
  FRenvoiTronqueIgnore = false;
  FRectsJours.clear();
}

void TImprimableGrille::Vider() {
  FSourcesGrilles->Vider();
  FRenvois.Vider();
}

void TImprimableGrille::LireOptions(const TProprietes& AProprietes) {
  if (AProprietes.ProprieteExiste(u"OptionsGrille"))
    OptionsGrille().LireProps(*AProprietes.GetAvecException(u"OptionsGrille").VersProprietes());
  TImprimable::LireOptions(AProprietes);
}

void TImprimableGrille::PropagerPoliceImprimable() {
  TOptionsImprimableGrille& O = OptionsGrille();
  const String& Nom = O.Police.Nom;
  O.RenduTitre.Police.Nom = Nom;
  O.PoliceCommentaire.Nom = Nom;
  FRapport.Options().PolicePied.Nom = Nom;
  O.FPoliceHoraires.Nom = Nom;
  O.FPoliceTranches.Nom = Nom;
  O.FPoliceHoraires.TailleMin = O.Police.TailleMin < 5 ? O.Police.TailleMin : 4;
  O.FPoliceHoraires.TailleSouhaitee = O.Police.TailleSouhaitee >= 9 ? O.Police.TailleSouhaitee - 1 : O.Police.TailleSouhaitee;
}

void TImprimableGrille::ImprimerEnTetePage(TBlocImpression& ABloc, TPointImp& AOrigine, TTailleImp& ATaille) {
  const std::vector<String> Lignes = LignesEntetePage();
  if (Lignes.empty()) return;
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  ABloc.SetColonnes(&FColonnes);
  FColonnes.Configurer(0, 0, 1, 1);
  AffecterPoliceParDefaut(ABloc);
  const Integer Hauteur = O.HauteurLigneStd(0);
  ABloc.SetHauteurCellule(Hauteur);
  for (size_t I = 0; I < Lignes.size(); ++I)
    TDessinImp::EcrireTexte(C, ABloc.GetLignes(ABloc.NumLigneRef() + Integer(I), 1), Lignes[I], 0, 2, true, u".");
  const Integer Utilise = Integer(Lignes.size()) * Hauteur + std::max(O.MargeCommentaire.VerticalEnPixels(), 1);
  AOrigine.Y += Utilise;
  ATaille.cy = std::max(ATaille.cy - Utilise, 0);
  ABloc.SetColonnes(nullptr);
}

Integer TImprimableGrille::NombreLignesSousGrille(TBlocImpression&, TCoursDansGrille&, Integer& ANbColonnes) {
  ANbColonnes = 1;
  return OptionsGrille().FPiedGrilles.empty() ? 0 : 1;
}

Integer TImprimableGrille::CompterGrillesPage() {
  TSourcesGrilles& S = *FSourcesGrilles;
  const TOptionsImprimableGrille& O = OptionsGrille();
  if (S.EstEpuise()) return 0;
  const Integer Depart = S.NumeroCourant();
  Integer N = 0;
  while (!S.EstEpuise() && N < O.FNbGrillesMaxParPage) {
    if (N > 0 && O.FAutoriserSautPageAnticipe && S.CourantDemandeSautPageAnticipe()) break;
    if (!(O.FIgnorerGrillesVides && S.GrilleCouranteEstVide(O))) ++N;
    S.Avancer();
  }
  S.AllerAuNumero(Depart);
  return N;
}

void TImprimableGrille::DimensionnerBloc(bool APageVierge, bool AModeRenvois, TypePositionnementBloc& APositionnement,
                                         TTailleImp& ATailleBloc) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  if (APageVierge) FIndiceBlocSurPageCourante = 0;
  else ++FIndiceBlocSurPageCourante;
  if (AModeRenvois) {
    if (O.EstRenvoisParBloc) {
      ATailleBloc = FHistoriqueBlocsRenvois.TailleBloc;
      const Integer I = FIndiceBlocSurPageCourante;
      if (I < FNbGrillesSurPageCourante && I < Integer(FHistoriqueBlocsRenvois.TabInfosRenvois.size()))
        APositionnement = FHistoriqueBlocsRenvois.TabInfosRenvois[size_t(I)].PositionnementBloc;
    } else {
      TImprimable::DimensionnerBloc(APageVierge, AModeRenvois, APositionnement, ATailleBloc);
    }
    return;
  }
  if (!O.FOptimiserNbGrillesParPage) FNbGrillesSurPageCourante = O.FNbGrillesMaxParPage;
  else if (APageVierge) FNbGrillesSurPageCourante = CompterGrillesPage();
  APositionnement = FNbGrillesSurPageCourante != 0 ? TypePositionnementBloc{impActionForcerUtilisationTotalBloc}
                                                   : TypePositionnementBloc{impIgnorerBloc};
  if (!APageVierge && !O.FAutoriserRepetitionGrilles && O.FAutoriserSautPageAnticipe && !FSourcesGrilles->EstEpuise() &&
      FSourcesGrilles->CourantDemandeSautPageAnticipe())
    APositionnement.Inclure(impActionSautPageForcer);
  const TTailleImp Repartition =
      FRapport.RepartiteurBloc().RepartirBlocs(std::max(FNbGrillesSurPageCourante, 1), FRapport.Options().Orientation);
  ATailleBloc = FRapport.DecoupageRegulierDeLaPage(Repartition.cx, Repartition.cy, &O.GouttieresBlocs);
  if (O.EstRenvoisParBloc) {
    if (APageVierge) FHistoriqueBlocsRenvois.TabInfosRenvois.clear();
    FHistoriqueBlocsRenvois.TabInfosRenvois.push_back(
        {APositionnement, FSourcesGrilles->EstEpuise() ? 0 : FSourcesGrilles->NumeroCourant()});
    FHistoriqueBlocsRenvois.TailleBloc = ATailleBloc;
  }
}

// ---------------------------------------------------------------------------------------------
// One grid

bool TImprimableGrille::Imprimer(TBlocImpression& ABloc, bool) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  bool Imprime = false;
  if (FRapport.Options().DebugTrace) {
    const TPinceauImp Pinceau = ABloc.Canvas().Pinceau();
    ABloc.Canvas().Pinceau().Couleur = clFuchsiaTrace;
    TDessinImp::EncadrerRect(ABloc.Canvas(), ABloc.Rect(), TraitCellule(impTraitCadre));
    ABloc.Canvas().Pinceau() = Pinceau;
  }
  // The grid's drawings reach the page's canvas only once its last drawing is known; the block
  // gets the page's canvas back however printing ends.
  ICanevasImpression& Page = ABloc.Canvas();
  TCanevasDiffere Differe(Page);
  struct TCanevasRendu {
    TBlocImpression& Bloc;
    ICanevasImpression& Page;
    ~TCanevasRendu() { Bloc.SetCanvas(&Page); }
  } Rendu{ABloc, Page};
  ABloc.SetCanvas(&Differe);
  std::unique_ptr<TCoursDansGrille> Cours = FSourcesGrilles->CreerCoursDansGrilleCourante(O);
  if (Cours) {
    Cours->InitialiserCours(O, false);
    if (!(O.FIgnorerGrillesVides && Cours->EstVide())) {
      Cours->PositionnerCoursDansGrille(O);
      Imprime = true;
      PreparerBlocGrille(ABloc);
      Integer NbColonnesPied = 1;
      const Integer NbLignesPied = NombreLignesSousGrille(ABloc, *Cours, NbColonnesPied);
      Integer R = 0;
      if (O.GestionRenvois == impRenvoisSousBloc) {
        R = O.FNbGrillesMaxParPage == 1 ? 3 : O.FNbGrillesMaxParPage == 2 ? 2 : 0;
        R = std::max(R - NbLignesPied, 0);
      }
      const Cardinal NumeroGrille = Cardinal(FSourcesGrilles->NumeroCourant());
      FNbDessinsDerniereGrille = 0;
      ICanevasImpression& C = ABloc.Canvas();
      // Each redrawing reserves one more footnote line; at R lines the footnotes wait instead,
      // so a grid is drawn R + 2 times at most.
      for (Integer Essai = 0;; ++Essai) {
        Differe.Effacer();
        ABloc.SetReserve(0);
        ABloc.SetPosLigneRef(0);
        ABloc.SetNumLigneRef(0);
        TDessinImp::PeindreRect(C, ABloc.Rect(), clBlanc, 10);
        PreparerBlocGrille(ABloc);
        Integer Reserve = 0;
        if (NbLignesPied > 0) Reserve += TailleReserveSousGrille(NbLignesPied);
        if (R > 0) Reserve += TailleReserveSousGrille(Essai);
        if (O.FNbGrillesMaxParPage == 1 && !O.FAutoriserRepetitionGrilles) {
          Integer Hauteur = 0, NbColonnes = 1;
          DimensionnerLegende(ABloc, Hauteur, NbColonnes);
          Reserve += std::max(Hauteur, 0);
        }
        ABloc.SetReserve(Reserve);
        FTailleDatesDansGrille = 0;
        FHauteurCelluleDate = 0;
        FPlacesEnLignes = O.FRenduGrille.FHorairesEnLignes;
        FCoordsCourantes = &Cours->CoordsUtiles();
        if (FPlacesEnLignes) DessinerGrilleHorairesEnLignes(ABloc, *Cours);
        else DessinerGrilleHorairesEnColonnes(ABloc, *Cours);
        if (AvecDatesJourParJour()) DessinerDates(ABloc, Cours->CoordsUtiles());

        // The courses.
        TCoordsUtilesGrille& Coords = Cours->CoordsUtiles();
        Cours->InitialiserParcours();
        while (Cours->CoursSuivant()) {
          const TypeCelluleCours Cellule = Cours->CalculerCellulesCoursCourant(O);
          if (Cellule.IndexHoraire < 0 || Cellule.IndexTranche < 0 || Cellule.Duree <= 0) continue;
          const Integer Fin = std::min(Cellule.IndexHoraire + Cellule.Duree - 1, Coords.NbHoraires() - 1);
          TRectImp Rect = RectCellules(ABloc, Cellule.IndexHoraire, Fin, Cellule.IndexTranche, 0);
          const bool Complet = Cellule.DebutSegmentTranche + Cellule.TailleSegmentTranche == 1;
          if (FPlacesEnLignes) {
            const Integer W = Rect.Largeur();
            Rect.Left += Arrondi(W * Cellule.DebutSegmentTranche);
            if (!Complet) Rect.Right = Rect.Left + Arrondi(W * Cellule.TailleSegmentTranche);
          } else {
            Rect.Top += FHauteurCelluleDate;
            const Integer H = Rect.Hauteur();
            Rect.Top += Arrondi(H * Cellule.DebutSegmentTranche);
            if (!Complet) Rect.Bottom = Rect.Top + Arrondi(H * Cellule.TailleSegmentTranche);
          }
          C.Pinceau().Epaisseur = 1;
          DessinerCours(*Cours, C, Rect);
        }

        // The days' names and separators.
        if (FPlacesEnLignes && Coords.BesoinLignePourJours() && Coords.NbHoraires() > 0) DessinerJoursEnLignes(ABloc, Coords);

        // The footer.
        if (NbLignesPied > 0) {
          ABloc.AvancerALaReserve();
          ABloc.SetColonnes(&FColonnes);
          FColonnes.Configurer(0, 0, NbColonnesPied, NbColonnesPied);
          ImprimerPiedGrille(ABloc);
          ABloc.SetReserve(std::max(ABloc.Reserve() - TailleReserveSousGrille(NbLignesPied), 0));
        }

        // The footnotes under the grid.
        enum class TypeIssue { Refaire, Fait, EnAttente } Issue = TypeIssue::EnAttente;
        const TRenvoisCoursGrille* Renvois = FRenvois.GetRenvoisGrille(NumeroGrille);
        if (Renvois && Renvois->Count() > 0 && R > 0) {
          if (Essai == 0) {
            Issue = TypeIssue::Refaire;
          } else if (ImprimerRenvoisSousGrille(ABloc, Essai)) {
            Issue = TypeIssue::Fait;
          } else {
            Issue = TypeIssue::Refaire;
            if (Essai >= R) R = 0;
          }
        }
        if (Issue != TypeIssue::EnAttente) FRenvois.SupprimerRenvoisGrille(NumeroGrille);
        if (Issue != TypeIssue::Refaire && ABloc.Reserve() > 0) {
          ABloc.AvancerALaReserve();
          Integer Hauteur = 0, NbColonnes = 1;
          DimensionnerLegende(ABloc, Hauteur, NbColonnes);
          ABloc.SetColonnes(&FColonnes);
          FColonnes.Configurer(0, 0, NbColonnes, NbColonnes);
          ImprimerLegende(ABloc);
        }
        ++FNbDessinsDerniereGrille;
        if (Issue == TypeIssue::Refaire) continue;
        if (Issue == TypeIssue::EnAttente) FRenvois.ReinitialiserNumerosRenvois();
        break;
      }
      Differe.Rejouer();
      FSourcesGrilles->AffecterNumeroPageDansGrilleCourante(FRapport.NumeroDernierePage());
    }
  }
  FCoordsCourantes = nullptr;
  FRapport.Progresser(1);
  Cours.reset();
  if (!Imprime) {
    if (!FHistoriqueBlocsRenvois.TabInfosRenvois.empty()) FHistoriqueBlocsRenvois.TabInfosRenvois.pop_back();
    --FIndiceBlocSurPageCourante;
  }
  return Imprime;
}

TRectImp TImprimableGrille::RectCellules(TBlocImpression& ABloc, Integer AHoraire1, Integer AHoraire2, Integer ATranche,
                                         Integer ANbTranchesEnPlus) {
  if (!FPlacesEnLignes)
    return ABloc.GetCellulesParRange(ATranche, AHoraire1 + 1, ATranche + ANbTranchesEnPlus, AHoraire2 + 1);
  TRectImp R = ABloc.GetCellulesParRange(AHoraire1, ATranche + 1, AHoraire2, ATranche + 1 + ANbTranchesEnPlus);
  if (!AvecDatesJourParJour() || !FCoordsCourantes || AHoraire1 < 0 || AHoraire1 >= FCoordsCourantes->NbHoraires())
    return R;
  if (FTailleDatesDansGrille == 0) CalculerTailleDates(ABloc, *FCoordsCourantes);
  // The rows of the day share what its date band leaves.
  Integer D1 = 0, D2 = 0;
  JourDeLaRangee(*FCoordsCourantes, AHoraire1, D1, D2);
  const TRectImp Jour = ABloc.GetCellulesParRange(D1, ATranche + 1, D2, ATranche + 1 + ANbTranchesEnPlus);
  const Integer Haut = Jour.Top + FHauteurCelluleDate;
  const double Rangee = double(Jour.Bottom - Haut) / (D2 - D1 + 1);
  const Integer H2 = std::clamp(AHoraire2, AHoraire1, D2);
  R.Top = Haut + Arrondi((AHoraire1 - D1) * Rangee);
  R.Bottom = Haut + Arrondi((H2 - D1 + 1) * Rangee);
  return R;
}

void TImprimableGrille::JourDeLaRangee(TCoordsUtilesGrille& ACoords, Integer AHoraire, Integer& AD1, Integer& AD2) const {
  const Integer Jour = ACoords.Jour(0, AHoraire);
  AD1 = AD2 = AHoraire;
  while (AD1 > 0 && ACoords.Jour(0, AD1 - 1) == Jour) --AD1;
  while (AD2 + 1 < ACoords.NbHoraires() && ACoords.Jour(0, AD2 + 1) == Jour) ++AD2;
}

bool TImprimableGrille::AvecDatesJourParJour() const {
  const TOptionsImprimableGrille& O = OptionsGrille();
  return O.FDatesJourParJour && O.HorairesSurUneSemaine();
}

void TImprimableGrille::CalculerTailleDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.FPoliceTranches, O.FPoliceTranches.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  const Integer Marges = O.MargesTexte.HautEnPixels() + O.MargesTexte.BasEnPixels();
  const Integer Bande = Marges + O.FPoliceTranches.TailleSouhaiteeEnPixels();
  const Integer Min = O.FPoliceTranches.TailleMinEnPixels();
  Integer Atteinte = O.FPoliceTranches.TailleSouhaiteeEnPixels();
  Integer Derniere = Atteinte;
  for (Integer T = 0; T < ACoords.NbTranchesUtiles(); ++T) {
    for (Integer H1 = 0; H1 < ACoords.NbHoraires();) {
      Integer D1 = 0, D2 = 0;
      JourDeLaRangee(ACoords, H1, D1, D2);
      TRectImp R = FPlacesEnLignes ? ABloc.GetCellulesParRange(D1, T + 1, D2, T + 1)
                                   : ABloc.GetCellulesParRange(T, D1 + 1, T, D2 + 1);
      R.Bottom = R.Top + Bande;
      const String Texte = ACoords.TexteJourEtDate(ACoords.Jour(ACoords.TrancheUtile(T), H1), ACoords.TrancheUtile(T));
      const TRectImp Dedans = RectReduitDesMarges(R, true, true);
      Derniere = PlusGrandeTaille(C, Texte, {Dedans.Largeur(), Dedans.Hauteur()}, Atteinte, false);
      Atteinte = std::max(Derniere, Min);
      H1 = D2 + 1;
    }
  }
  FTailleDatesDansGrille = std::max(Derniere, 1);
  FHauteurCelluleDate = Marges + Atteinte;
}

void TImprimableGrille::DessinerDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords) {
  if (FTailleDatesDansGrille == 0) CalculerTailleDates(ABloc, ACoords);
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.FPoliceTranches, FTailleDatesDansGrille);
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  C.Police().Couleur = clNoir;
  for (Integer T = 0; T < ACoords.NbTranchesUtiles(); ++T) {
    for (Integer H1 = 0; H1 < ACoords.NbHoraires();) {
      Integer D1 = 0, D2 = 0;
      JourDeLaRangee(ACoords, H1, D1, D2);
      TRectImp R = FPlacesEnLignes ? ABloc.GetCellulesParRange(D1, T + 1, D2, T + 1)
                                   : ABloc.GetCellulesParRange(T, D1 + 1, T, D2 + 1);
      R.Bottom = R.Top + FHauteurCelluleDate;
      TDessinImp::PeindreRect(C, R, clBlanc);
      const String Texte = ACoords.TexteJourEtDate(ACoords.Jour(ACoords.TrancheUtile(T), H1), ACoords.TrancheUtile(T));
      TDessinImp::EcrireTexte(C, RectReduitDesMarges(R, true, true), Texte, 2, 2, true, u".");
      TDessinImp::EncadrerRect(C, R, FPlacesEnLignes ? TraitCellule(impTraitCadre)
                                                     : TypeTraitsCellule(TraitCellule(impTraitHaut) | TraitCellule(impTraitBas)));
      H1 = D2 + 1;
    }
  }
}

bool TImprimableGrille::EstDebutSequence(Integer P) const {
  const TRenduGrille& R = OptionsGrille().FRenduGrille;
  const Integer S = R.FPlacesParSequence, F = R.FPlaceDemiPensionFin;
  // Without places per sequence no place starts one.
  if (S < 1) return false;
  if (P % S == 0 && (!R.FAvecHeuresPleinesApresPauseDJ || P < F)) return true;
  return R.FAvecHeuresPleinesApresPauseDJ && P >= F && (P - F) % S == 0;
}

void TImprimableGrille::TracerQuadrillage(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords, bool AHorizontalDetaille,
                                          bool AVerticalDetaille) {
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbH = ACoords.NbHoraires();
  const Integer NbT = std::max(ACoords.NbTranchesUtiles(), 1);
  if (NbH <= 0) return;
  const TRectImp Tout = RectCellules(ABloc, 0, NbH - 1, 0, NbT - 1);
  // Lines between places: the first, the last and, detailed, every sequence start.
  const bool PlacesDetaillees = FPlacesEnLignes ? AHorizontalDetaille : AVerticalDetaille;
  for (Integer H = 0; H <= NbH; ++H) {
    const bool Bord = H == 0 || H == NbH;
    if (!Bord && !(PlacesDetaillees && EstDebutSequence(ACoords.PlaceDansJour(H)))) continue;
    const TRectImp Cellule = RectCellules(ABloc, std::min(H, NbH - 1), std::min(H, NbH - 1), 0, NbT - 1);
    if (FPlacesEnLignes) {
      const Integer Y = H == NbH ? Cellule.Bottom : Cellule.Top;
      TDessinImp::TracerTrait(C, Tout.Left, Y, Tout.Right, Y);
    } else {
      const Integer X = H == NbH ? Cellule.Right : Cellule.Left;
      TDessinImp::TracerTrait(C, X, Tout.Top, X, Tout.Bottom);
    }
  }
  // Lines between tranches: the first, the last and, detailed, every boundary.
  const bool TranchesDetaillees = FPlacesEnLignes ? AVerticalDetaille : AHorizontalDetaille;
  for (Integer T = 0; T <= NbT; ++T) {
    if (T != 0 && T != NbT && !TranchesDetaillees) continue;
    const TRectImp Cellule = RectCellules(ABloc, 0, NbH - 1, std::min(T, NbT - 1), 0);
    if (FPlacesEnLignes) {
      const Integer X = T == NbT ? Cellule.Right : Cellule.Left;
      TDessinImp::TracerTrait(C, X, Tout.Top, X, Tout.Bottom);
    } else {
      const Integer Y = T == NbT ? Cellule.Bottom : Cellule.Top;
      TDessinImp::TracerTrait(C, Tout.Left, Y, Tout.Right, Y);
    }
  }
}

void TImprimableGrille::EcrireTexteAuMieux(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                                           bool AVertical) {
  ICanevasImpression& C = ABloc.Canvas();
  const TRectImp R = TDessinImp::ReduireRect(ARect, 0.9);
  const Integer Taille = PlusGrandeTaille(C, ATexte, {R.Largeur(), R.Hauteur()}, TaillePoliceMaxTexteGrille, AVertical);
  if (Taille <= 0) return;
  TFontSauvegarde Sauvegarde(&C.Police());
  C.Police().Hauteur = -Taille;
  C.Police().Couleur = clArgent;
  if (AVertical) TDessinImp::EcrireTexteVertical(C, R, ATexte, 2, 2, false, u".");
  else TDessinImp::EcrireTexte(C, R, ATexte, 2, 2, false, u".");
}

void TImprimableGrille::EcrireAucunCours(TBlocImpression& ABloc, const TRectImp& ARect, bool AVertical) {
  TDessinImp::EncadrerRect(ABloc.Canvas(), ARect, TraitCellule(impTraitCadre));
  EcrireTexteAuMieux(ABloc, ARect, Texte(SAucunCours), AVertical);
}

void TImprimableGrille::DessinerJoursFeries(bool ATexteVertical, TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  for (Integer T = 0; T < ACoords.NbTranchesUtiles(); ++T) {
    const TypeTrancheImp Tranche = ACoords.TrancheUtile(T);
    for (Integer H1 = 0; H1 < ACoords.NbHoraires();) {
      const Integer Jour = ACoords.Jour(Tranche, H1);
      Integer H2 = H1;
      while (H2 + 1 < ACoords.NbHoraires() && ACoords.Jour(Tranche, H2 + 1) == Jour) ++H2;
      const String Texte = FSourcesGrilles->TexteJourFerie(Tranche, Jour, O);
      if (!Texte.empty()) EcrireTexteAuMieux(ABloc, RectCellules(ABloc, H1, H2, T, 0), Texte, ATexteVertical);
      H1 = H2 + 1;
    }
  }
}

void TImprimableGrille::DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc, TCoursDansGrille& ACours) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const TRenduGrille& RG = O.FRenduGrille;
  TCoordsUtilesGrille& Coords = ACours.CoordsUtiles();
  ICanevasImpression& C = ABloc.Canvas();
  const TConvertisseurUnitesImp& Conv = ConvertisseurImpression();
  const Integer EpaisseurPinceau = C.Pinceau().Epaisseur;
  // 1. The legend line's height, then the time font on the canvas.
  AppliquerPolice(C, O.FPoliceTranches, O.FPoliceTranches.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  AjusterHauteurCellule(ABloc, O.FGonflageLegendeHaut);
  const Integer HauteurLegende = ABloc.HauteurCellule();
  AppliquerPolice(C, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  // 2. The columns.
  const Integer Gauche = O.FPositionsHoraire.Contient(impPosNormal) && O.FHorairesAffiches != impHorairesDansCours
                             ? Conv.CentimetresEnPixelsX(1) : 0;
  const Integer Droite = O.FPositionsHoraire.Contient(impPosInverse) ? Conv.CentimetresEnPixelsX(1) : 0;
  const Integer NbUtiles = Coords.NbTranchesUtiles();
  ABloc.SetColonnes(&FColonnes);
  FColonnes.Configurer(Gauche, Droite, std::max(NbUtiles, O.FNbMinTranchesFantomes), NbUtiles);
  AjusterHauteurCellule(ABloc, O.FGonflageLegendeHaut);
  // 3. The tranche legends.
  const bool Legendes = O.AvecLesLibellesTranches();
  if (Legendes && O.FPositionsTranche.Contient(impPosNormal)) {
    ABloc.SetHauteurCellule(HauteurLegende);
    DessinerLegendeTranches(ABloc, Coords, true);
    ABloc.AvancerLigneRef(1, false);
  }
  const bool LegendeBas = Legendes && O.FPositionsTranche.Contient(impPosInverse);
  if (LegendeBas) ABloc.SetReserve(ABloc.Reserve() + HauteurLegende);
  const Integer NbH = Coords.NbHoraires();
  if (NbH > 0) {
    // 4. The rows share the free height.
    ABloc.SetNbLignesLibres(NbH);
    DessinerJoursFeries(true, ABloc, Coords);
    std::unique_ptr<TMatriceDisponibilites> Matrice = FSourcesGrilles->GetMatriceDisponibilites(O, Coords);
    DessinerDisponibilites(true, true, Coords, Matrice.get(), ABloc);
    TracerQuadrillage(ABloc, Coords, RG.FQuadrillerFond, true);
    DessinerDisponibilites(true, false, Coords, Matrice.get(), ABloc);
    Matrice.reset();
    for (TypePositionInfoGrilleImp Cote : {impPosNormal, impPosInverse})
      if (O.FPositionsHoraire.Contient(Cote)) DessinerLegendeHorairesEnLignes(ABloc, Coords, Cote);
    if ((RG.FRecreation || RG.FDemiPension) && NbUtiles > 0) {
      for (Integer H = 0; H < NbH; ++H) {
        const Integer P = Coords.PlaceDansJour(H);
        const TRectImp Ligne = RectCellules(ABloc, H, H, 0, NbUtiles - 1);
        auto Tracer = [&](Integer AEpaisseur, Integer Y) {
          C.Pinceau().Epaisseur = AEpaisseur;
          TDessinImp::TracerTrait(C, Ligne.Left, Y, Ligne.Right, Y);
        };
        if (RG.FDemiPension && P == RG.FPlaceDemiPensionDebut) Tracer(RG.PenWidthDemiPension(), Ligne.Top);
        else if (RG.FRecreation && P == RG.FPlaceRecreationMatin) Tracer(RG.PenWidthRecreation(), Ligne.Top);
        if (RG.FDemiPension && P + 1 == RG.FPlaceDemiPensionFin) Tracer(RG.PenWidthDemiPension(), Ligne.Bottom);
        else if (RG.FRecreation && P + 1 == RG.FPlaceRecreationSoir) Tracer(RG.PenWidthRecreation(), Ligne.Bottom);
      }
      C.Pinceau().Epaisseur = EpaisseurPinceau;
    }
  } else {
    // 5. No row: "Aucun cours" in every column.
    ABloc.SetHauteurCellule(-1);
    for (Integer T = 0; T < std::max(NbUtiles, 1); ++T) EcrireAucunCours(ABloc, ABloc.GetCellule(0, T + 1), true);
  }
  // 6. The tranche legends below the rows.
  if (LegendeBas) {
    const Integer Pos = ABloc.PosLigneRef(), Num = ABloc.NumLigneRef(), Hauteur = ABloc.HauteurCellule();
    ABloc.SetPosLigneRef(ABloc.Taille().cy - ABloc.Reserve());
    ABloc.SetNumLigneRef(0);
    ABloc.SetHauteurCellule(HauteurLegende);
    DessinerLegendeTranches(ABloc, Coords, false);
    ABloc.SetPosLigneRef(Pos);
    ABloc.SetNumLigneRef(Num);
    ABloc.SetHauteurCellule(Hauteur);
    ABloc.SetReserve(ABloc.Reserve() - HauteurLegende);
  }
  C.Pinceau().Epaisseur = EpaisseurPinceau;
}

void TImprimableGrille::DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc, TCoursDansGrille& ACours) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const TRenduGrille& RG = O.FRenduGrille;
  TCoordsUtilesGrille& Coords = ACours.CoordsUtiles();
  ICanevasImpression& C = ABloc.Canvas();
  const Integer EpaisseurPinceau = C.Pinceau().Epaisseur;
  // 1. The tranche font and the legend line's height.
  AppliquerPolice(C, O.FPoliceTranches, O.FPoliceTranches.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  AjusterHauteurCellule(ABloc, O.FGonflageLegendeHaut);
  // 2. The tranche legend column: the widest long text, or the width asked.
  Integer Largeur = 0;
  const bool Legendes = O.AvecLesLibellesTranches();
  if (Legendes) {
    if (O.FLargeurMaxTranche > 0) {
      Largeur = ConvertisseurImpression().CentimetresEnPixelsX(O.FLargeurMaxTranche);
    } else {
      for (Integer T = 0; T < Coords.NbTranchesUtiles(); ++T) {
        const TypeTrancheImp Tranche = Coords.TrancheUtile(T);
        TFontSauvegarde Sauvegarde(&C.Police());
        AppliquerStyle(C.Police(), FSourcesGrilles->StyleTexteTranche(Tranche, O));
        for (const String& S : FSourcesGrilles->TextesTranche(Tranche, true, O, false))
          Largeur = std::max(Largeur, C.LargeurTexte(S));
      }
    }
    Largeur += O.MargesTexte.GaucheEnPixels() + O.MargesTexte.DroiteEnPixels();
  }
  const Integer Gauche = Legendes && O.FPositionsTranche.Contient(impPosNormal) ? Largeur : 0;
  const Integer Droite = Legendes && O.FPositionsTranche.Contient(impPosInverse) ? Largeur : 0;
  const Integer NbH = Coords.NbHoraires();
  const Integer NbT = Coords.NbTranchesUtiles();
  ABloc.SetColonnes(&FColonnes);
  FColonnes.Configurer(Gauche, Droite, std::max(NbH, 1), std::max(NbH, 1));
  if (NbH <= 0) {
    // 6. No place: "Aucun cours" in every tranche line.
    ABloc.SetNbLignesLibres(std::max(NbT, 1));
    for (Integer T = 0; T < std::max(NbT, 1); ++T) EcrireAucunCours(ABloc, ABloc.GetCellule(T, 1), false);
    C.Pinceau().Epaisseur = EpaisseurPinceau;
    return;
  }
  // 3. The time legend lines: the days' names, then the times, at the top; at the bottom reserved.
  AppliquerPolice(C, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  AjusterHauteurCellule(ABloc, O.FGonflageLegendeHaut);
  const Integer HauteurHoraires = ABloc.HauteurCellule();
  const bool Jours = Coords.BesoinLignePourJours();
  TypeSegmentsHoraires Segments;
  if (!O.FPositionsHoraire.EstVide()) Coords.AjouterSegmentsHoraires(Segments);
  Integer Niveaux = 1;
  const Integer HauteurLegende = O.FHorairesAffiches == impHorairesSurGrille
                                     ? HauteurLigneHorairesEnColonnes(ABloc, Coords, Segments, Niveaux)
                                     : HauteurHoraires;
  std::vector<std::pair<TRectImp, Integer>> LignesJours;  // the day-name lines and their sides' tops
  auto LigneDeJours = [&](Integer AHaut) {
    LignesJours.push_back({{ABloc.GetCellule(0, 1).Left, AHaut, ABloc.GetCellule(0, NbH).Right, AHaut + HauteurHoraires},
                           AHaut});
  };
  if (O.FPositionsHoraire.Contient(impPosNormal)) {
    if (Jours) {
      ABloc.SetHauteurCellule(HauteurHoraires);
      LigneDeJours(ABloc.PremierPixelYLibre());
      ABloc.AvancerLigneRef(1, false);
    }
    ABloc.SetHauteurCellule(HauteurLegende);
    DessinerLegendeHorairesEnColonnes(ABloc, Coords, Segments, Niveaux, true);
    ABloc.AvancerLigneRef(1, false);
  }
  const Integer ReserveBas =
      O.FPositionsHoraire.Contient(impPosInverse) ? HauteurLegende + (Jours ? HauteurHoraires : 0) : 0;
  ABloc.SetReserve(ABloc.Reserve() + ReserveBas);
  // 4. The tranches share the free height.
  ABloc.SetNbLignesLibres(std::max(NbT, O.FNbMinTranchesFantomes));
  if (Legendes)
    for (TypePositionInfoGrilleImp Cote : {impPosNormal, impPosInverse})
      if (O.FPositionsTranche.Contient(Cote)) DessinerLegendeTranchesEnColonnes(ABloc, Coords, Cote);
  DessinerJoursFeries(false, ABloc, Coords);
  std::unique_ptr<TMatriceDisponibilites> Matrice = FSourcesGrilles->GetMatriceDisponibilites(O, Coords);
  DessinerDisponibilites(false, true, Coords, Matrice.get(), ABloc);
  TracerQuadrillage(ABloc, Coords, true, RG.FQuadrillerFond);
  DessinerDisponibilites(false, false, Coords, Matrice.get(), ABloc);
  Matrice.reset();
  // The half-board and break lines, along the place columns over every tranche line.
  if ((RG.FRecreation || RG.FDemiPension) && NbT > 0) {
    for (Integer H = 0; H < NbH; ++H) {
      const Integer P = Coords.PlaceDansJour(H);
      const TRectImp Colonne = RectCellules(ABloc, H, H, 0, NbT - 1);
      auto Tracer = [&](Integer AEpaisseur, Integer X) {
        C.Pinceau().Epaisseur = AEpaisseur;
        TDessinImp::TracerTrait(C, X, Colonne.Top, X, Colonne.Bottom);
      };
      if (RG.FDemiPension && P == RG.FPlaceDemiPensionDebut) Tracer(RG.PenWidthDemiPension(), Colonne.Left);
      else if (RG.FRecreation && P == RG.FPlaceRecreationMatin) Tracer(RG.PenWidthRecreation(), Colonne.Left);
      if (RG.FDemiPension && P + 1 == RG.FPlaceDemiPensionFin) Tracer(RG.PenWidthDemiPension(), Colonne.Right);
      else if (RG.FRecreation && P + 1 == RG.FPlaceRecreationSoir) Tracer(RG.PenWidthRecreation(), Colonne.Right);
    }
    C.Pinceau().Epaisseur = EpaisseurPinceau;
  }
  Integer BasGrille = RectCellules(ABloc, 0, 0, std::max(NbT, O.FNbMinTranchesFantomes) - 1, 0).Bottom;
  // 5. At the bottom: the time legend line, then the days' names.
  if (ReserveBas > 0) {
    const Integer Pos = ABloc.PosLigneRef(), Num = ABloc.NumLigneRef(), Hauteur = ABloc.HauteurCellule();
    ABloc.SetPosLigneRef(ABloc.Taille().cy - ABloc.Reserve());
    ABloc.SetNumLigneRef(0);
    ABloc.SetHauteurCellule(HauteurLegende);
    DessinerLegendeHorairesEnColonnes(ABloc, Coords, Segments, Niveaux, false);
    if (Jours) {
      ABloc.AvancerLigneRef(1, false);
      LigneDeJours(ABloc.PremierPixelYLibre());
      BasGrille = ABloc.PremierPixelYLibre() + HauteurHoraires;
    }
    ABloc.SetPosLigneRef(Pos);
    ABloc.SetNumLigneRef(Num);
    ABloc.SetHauteurCellule(Hauteur);
    ABloc.SetReserve(ABloc.Reserve() - ReserveBas);
  }
  // The day bands: the day's name in its day-name line, the band framed down to the grid's bottom.
  if (Jours) {
    FRectsJours.clear();
    const Integer HautBandes = LignesJours.empty() ? RectCellules(ABloc, 0, 0, 0, 0).Top : LignesJours.front().second;
    for (Integer H1 = 0; H1 < NbH;) {
      const Integer Jour = Coords.Jour(0, H1);
      Integer H2 = H1;
      while (H2 + 1 < NbH && Coords.Jour(0, H2 + 1) == Jour) ++H2;
      const TRectImp Colonnes = RectCellules(ABloc, H1, H2, 0, 0);
      FRectsJours.push_back({{Colonnes.Left, HautBandes, Colonnes.Right, BasGrille}, Cardinal(Jour)});
      if (!O.FDatesJourParJour) {
        for (const auto& [Ligne, Haut] : LignesJours) {
          const TRectImp Cellule{Colonnes.Left, Haut, Colonnes.Right, Haut + HauteurHoraires};
          String Nom = Coords.TexteJour(Jour, true);
          if (CalculerTaillePoliceAvecMarges(ABloc, Cellule, Nom) < O.FPoliceHoraires.TailleSouhaiteeEnPixels())
            Nom = Coords.TexteJour(Jour, false);
          EcrireTexteAjusteAvecMarges(ABloc, Cellule, Nom, O.FPoliceHoraires.TailleMinEnPixels(), 2, 2, true);
        }
      }
      C.Pinceau().Epaisseur = RG.PenWidthJourSemaine();
      TDessinImp::EncadrerRect(C, FRectsJours.back().Rect, TraitCellule(impTraitCadre));
      C.Pinceau().Epaisseur = EpaisseurPinceau;
      H1 = H2 + 1;
    }
  }
  C.Pinceau().Epaisseur = EpaisseurPinceau;
}

Integer TImprimableGrille::HauteurLigneHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                                          const TypeSegmentsHoraires& ASegments, Integer& ANiveaux) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  (void)ACoords;
  // One size for every label: the fit of each in its segment's place columns, within the font's bounds.
  Integer Taille = O.FPoliceHoraires.TailleSouhaiteeEnPixels();
  auto RectSegment = [&](const TypeSegmentHoraire& S) {
    return RectReduitDesMarges(ABloc.GetCellulesParRange(0, S.HoraireDebut + 1, 0, S.HoraireFin + 1), true, true);
  };
  for (const TypeSegmentHoraire& S : ASegments)
    for (const String* T : {&S.TexteHoraireDebut, &S.TexteHoraireFin})
      if (!T->empty()) {
        const TRectImp R = RectSegment(S);
        Taille = std::min(Taille, PlusGrandeTaille(C, *T, {R.Largeur(), std::max(R.Hauteur(), 1) * 1000}, Taille, false));
      }
  Taille = std::max(Taille, O.FPoliceHoraires.TailleMinEnPixels());
  FTailleHorairesEnColonnes = Taille;
  TFontSauvegarde Sauvegarde(&C.Police());
  C.Police().Hauteur = -Taille;
  const Integer HauteurX = C.HauteurTexte(u"X");
  const Integer Max = std::max(O.FNbMaxNiveauHoraireEnColonne, 1);
  // The levels: a start label wider than its segment pushes the next one a level down.
  ANiveaux = 1;
  Integer I = 1;
  const Integer HauteurLigne = ABloc.HauteurCellule();
  for (const TypeSegmentHoraire& S : ASegments) {
    const Integer L = RectSegment(S).Largeur();
    const bool Debut = !S.TexteHoraireDebut.empty(), Fin = !S.TexteHoraireFin.empty();
    if (Debut && !Fin && C.LargeurTexte(S.TexteHoraireDebut) > L) {
      ++I;
      ANiveaux = std::max(ANiveaux, I);
    } else {
      if (Debut && Fin && C.LargeurTexte(S.TexteHoraireDebut) + C.LargeurTexte(S.TexteHoraireFin) > L &&
          2 * HauteurX >= HauteurLigne / std::max(ANiveaux, 1))
        ANiveaux = std::max(ANiveaux, I + 1);
      I = 1;
    }
    ANiveaux = std::min(ANiveaux, Max);
  }
  // The line grows by tenths until it holds the levels, never past a third of the block.
  const Integer Marges = O.MargesTexte.HautEnPixels() + O.MargesTexte.BasEnPixels();
  const Integer Besoin = ANiveaux * HauteurX + (ANiveaux - 1) * O.MiniMargeTexteEnPixels();
  Integer H = HauteurLigne;
  const Integer Tiers = ABloc.Taille().cy / 3;
  while (H - Marges < Besoin) {
    const Integer Suivante = H + std::max(H / 10, 1);
    if (Suivante > Tiers) break;
    H = Suivante;
  }
  return H;
}

void TImprimableGrille::DessinerLegendeHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                                          const TypeSegmentsHoraires& ASegments, Integer ANiveaux,
                                                          bool AEnHaut) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const TRenduGrille& RG = O.FRenduGrille;
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbH = ACoords.NbHoraires();
  const Integer Ligne = ABloc.NumLigneRef();
  const TRectImp Toute = ABloc.GetCellulesParRange(Ligne, 1, Ligne, NbH);
  const Integer MiniMarge = O.MiniMargeTexteEnPixels();
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  const Integer TailleMin = O.FPoliceHoraires.TailleMinEnPixels();
  // The labels sit at the line's outer edge: its top for the top line, its bottom for the bottom one.
  const Integer AlignV = AEnHaut ? 0 : 1;
  auto MarqueG = [&](const TRectImp& R) { TDessinImp::TracerTrait(C, R.Left, R.Top, R.Left, R.Bottom); };
  auto MarqueD = [&](const TRectImp& R) { TDessinImp::TracerTrait(C, R.Right, R.Top, R.Right, R.Bottom); };

  if (O.FHorairesAffiches == impHorairesParSequence) {
    for (const TypeSequenceHoraire& Q : SequencesHoraires(ACoords)) {
      const TRectImp R = ABloc.GetCellulesParRange(Ligne, Q.Rangee + 1, Ligne, Q.Rangee + Q.NbRangees);
      if (Q.Entiere) {
        const String Texte = ACoords.TexteSequence(Q.PlaceDansJour / std::max(RG.FPlacesParSequence, 1));
        if (!Texte.empty()) EcrireTexteAjusteAvecMarges(ABloc, R, Texte, TailleMin, 2, AlignV, true);
      }
      TypeTraitsCellule Traits = TraitCellule(impTraitGauche) | TraitCellule(impTraitDroite);
      if (RG.FEncadrerHoraires) Traits |= TraitCellule(AEnHaut ? impTraitHaut : impTraitBas);
      TDessinImp::EncadrerRect(C, R, Traits);
    }
    return;
  }
  if (O.FHorairesAffiches == impHorairesDansCours) {
    if (!ACoords.BesoinLignePourJours()) {
      EcrireTexteAjusteAvecMarges(ABloc, Toute, ACoords.GetLibelleHoraire(false, Integer(ACoords.PlaceHoraireDebut()), true),
                                  TailleMin, 0, AlignV, true);
      EcrireTexteAjusteAvecMarges(ABloc, Toute, ACoords.GetLibelleHoraire(true, Integer(ACoords.PlaceHoraireFin()), true),
                                  TailleMin, 1, AlignV, true);
      TypeTraitsCellule Traits = TraitCellule(impTraitGauche) | TraitCellule(impTraitDroite);
      if (RG.FEncadrerHoraires) Traits |= TraitCellule(AEnHaut ? impTraitHaut : impTraitBas);
      TDessinImp::EncadrerRect(C, Toute, Traits);
      return;
    }
    for (Integer H1 = 0; H1 < NbH;) {
      Integer H2 = H1;
      while (H2 + 1 < NbH && ACoords.Jour(0, H2 + 1) == ACoords.Jour(0, H1)) ++H2;
      const TRectImp Premiere = ABloc.GetCellule(Ligne, H1 + 1), Derniere = ABloc.GetCellule(Ligne, H2 + 1);
      EcrireTexteAjusteAvecMarges(ABloc, Premiere, ACoords.GetLibelleHoraire(false, Integer(ACoords.PlaceHoraire(H1)), true),
                                  TailleMin, 0, AlignV, true);
      MarqueG(Premiere);
      EcrireTexteAjusteAvecMarges(ABloc, Derniere, ACoords.GetLibelleHoraire(true, Integer(ACoords.PlaceHoraire(H2)), true),
                                  TailleMin, 1, AlignV, true);
      H1 = H2 + 1;
    }
    MarqueD(ABloc.GetCellule(Ligne, NbH));
    return;
  }
  // On the grid: the labels at one size, start labels stacked on the levels.
  C.Police().Hauteur = -(FTailleHorairesEnColonnes > 0 ? FTailleHorairesEnColonnes : O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  const Integer HauteurX = C.HauteurTexte(u"X");
  const Integer Niveaux = std::max(ANiveaux, 1);
  Integer I = 1;
  for (size_t K = 0; K < ASegments.size(); ++K) {
    const TypeSegmentHoraire& S = ASegments[K];
    TRectImp R = ABloc.GetCellulesParRange(Ligne, S.HoraireDebut + 1, Ligne, S.HoraireFin + 1);
    const bool Debut = !S.TexteHoraireDebut.empty(), Fin = !S.TexteHoraireFin.empty();
    const Integer LDebut = Debut ? C.LargeurTexte(S.TexteHoraireDebut) : 0, LFin = Fin ? C.LargeurTexte(S.TexteHoraireFin) : 0;
    const TRectImp Dedans = RectReduitDesMarges(R, true, true);
    if (Fin) {
      // Right-aligned at the edge next to the grid, left-aligned when wider than its segment.
      const TRectImp Bord = AEnHaut ? TRectImp{Dedans.Left, Dedans.Bottom - HauteurX - MiniMarge, Dedans.Right, Dedans.Bottom}
                                    : TRectImp{Dedans.Left, Dedans.Top, Dedans.Right, Dedans.Top + HauteurX + MiniMarge};
      TDessinImp::EcrireTexte(C, Bord, S.TexteHoraireFin, LFin > Dedans.Largeur() ? 0 : 1, 2, false, u".");
      MarqueD(R);
    }
    const bool Cote = LDebut + LFin <= Dedans.Largeur();
    const bool Descendre = !Fin || (Debut && ((I == Niveaux && Cote) ||
                                              (I < Niveaux && (Niveaux - I + 1) * R.Hauteur() / Niveaux >= 2 * HauteurX)));
    TRectImp Niveau = R;
    if (Descendre) {
      const Integer Retrait = (I - 1) * R.Hauteur() / Niveaux;
      if (AEnHaut) Niveau.Top += Retrait;
      else Niveau.Bottom -= Retrait;
    }
    if (Debut) {
      const TRectImp D = RectReduitDesMarges(Niveau, true, true);
      TDessinImp::EcrireTexte(C, {D.Left, D.Top, std::max(D.Right, D.Left + LDebut), D.Bottom}, S.TexteHoraireDebut, 0,
                              AlignV, false, u".");
      MarqueG(Niveau);
    }
    if (K + 1 == ASegments.size()) MarqueD(R);
    if (RG.FEncadrerHoraires && !ACoords.BesoinLignePourJours())
      TDessinImp::EncadrerRect(C, R, TraitCellule(AEnHaut ? impTraitHaut : impTraitBas));
    I = (LDebut > Dedans.Largeur() && I < Niveaux && !Fin) ? I + 1 : 1;
  }
}

TImprimableGrille::TTextesTranches TImprimableGrille::TextesTranches(ICanevasImpression& C, TCoordsUtilesGrille& ACoords,
                                                                   const TRectImp& AExemple) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  TTextesTranches R;
  R.TailleLong = R.TailleCourt = O.FPoliceTranches.TailleSouhaiteeEnPixels();
  for (Integer T = 0; T < ACoords.NbTranchesUtiles(); ++T) {
    const TypeTrancheImp Tranche = ACoords.TrancheUtile(T);
    TFontSauvegarde Style(&C.Police());
    AppliquerStyle(C.Police(), FSourcesGrilles->StyleTexteTranche(Tranche, O));
    R.Longs.push_back(FSourcesGrilles->TextesTranche(Tranche, true, O, false));
    R.Courts.push_back(FSourcesGrilles->TextesTranche(Tranche, false, O, false));
    for (const String& S : R.Longs.back()) R.TailleLong = std::min(R.TailleLong, TDessinImp::CalculerTaillePolice(C, AExemple, S));
    for (const String& S : R.Courts.back())
      R.TailleCourt = std::min(R.TailleCourt, TDessinImp::CalculerTaillePolice(C, AExemple, S));
  }
  return R;
}

void TImprimableGrille::DessinerLegendeTranchesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                                          TypePositionInfoGrilleImp ACote) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbT = ACoords.NbTranchesUtiles();
  if (NbT <= 0) return;
  const bool Gauche = ACote == impPosNormal;
  const Integer Colonne = Gauche ? 0 : FColonnes.NbColonnes() + 2;
  const bool Encadrer = O.FRenduGrille.FEncadrerTranches;
  // With a frame, the cells lose 0.02 cm on their outer side.
  const Integer Retrait = Encadrer ? ConvertisseurImpression().CentimetresEnPixelsX(0.02) : 0;
  auto Retrecir = [&](TRectImp R) {
    if (Gauche) R.Left = std::min(R.Left + Retrait, R.Right);
    else R.Right = std::max(R.Right - Retrait, R.Left);
    return R;
  };
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.FPoliceTranches, O.FPoliceTranches.TailleSouhaiteeEnPixels());
  // The same choice of long or short texts as above the grid, in a sample cell of the column.
  const TRectImp Exemple = RectReduitDesMarges(Retrecir(ABloc.GetCellule(0, Colonne)), true, true);
  const TTextesTranches Textes = TextesTranches(C, ACoords, Exemple);
  const std::vector<std::vector<String>>& Longs = Textes.Longs;
  const std::vector<std::vector<String>>& Courts = Textes.Courts;
  const Integer TailleLong = Textes.TailleLong, TailleCourt = Textes.TailleCourt;
  const Integer Min = O.FPoliceTranches.TailleMinEnPixels();
  const bool AvecLongs = TailleLong >= Min;
  C.Police().Hauteur = -(AvecLongs ? TailleLong : std::max(TailleCourt, Min));
  const Integer HauteurTexte = Integer(std::floor(std::max(O.FGonflageLegendeHaut, 1.0) *
                                                      (O.MargesTexte.HautEnPixels() + std::abs(C.Police().Hauteur) +
                                                       O.MargesTexte.BasEnPixels()) + 0.5));
  for (Integer T = 0; T < NbT; ++T) {
    const TypeTrancheImp Tranche = ACoords.TrancheUtile(T);
    AppliquerStyle(C.Police(), FSourcesGrilles->StyleTexteTranche(Tranche, O));
    const TRectImp Cellule = Retrecir(ABloc.GetCellule(T, Colonne));
    if (FRapport.Options().DebugTrace) TDessinImp::PeindreRect(C, Cellule, clJauneTrace);
    const std::vector<String>& Textes = AvecLongs ? Longs[size_t(T)] : Courts[size_t(T)];
    // The texts centred as a group, one a line; the first toward the outer edge.
    const Integer Haut = Cellule.Top + (Cellule.Hauteur() - Integer(Textes.size()) * HauteurTexte) / 2;
    for (size_t K = 0; K < Textes.size(); ++K) {
      const TRectImp Ligne{Cellule.Left, Haut + Integer(K) * HauteurTexte, Cellule.Right,
                           Haut + Integer(K + 1) * HauteurTexte};
      if (K > 0 && Ligne.Bottom > Cellule.Bottom) break;
      EcrireTexteAvecMarges(ABloc, Ligne, Textes[K], K == 0 ? (Gauche ? 0 : 1) : 2, 2, true);
    }
    TypeTraitsCellule Traits = TraitCellule(impTraitHaut) | TraitCellule(impTraitBas);
    if (Encadrer) Traits |= TraitCellule(Gauche ? impTraitGauche : impTraitDroite);
    TDessinImp::EncadrerRect(C, Cellule, Traits);
  }
}

void TImprimableGrille::DessinerLegendeTranches(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords, bool AEnHaut) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbT = ACoords.NbTranchesUtiles();
  if (NbT <= 0) return;
  // The largest size at which every line of the long texts fits a sample cell, and of the short ones.
  const TRectImp Exemple = RectReduitDesMarges(ABloc.GetCellule(ABloc.NumLigneRef(), 1), true, true);
  const TTextesTranches Textes = TextesTranches(C, ACoords, Exemple);
  const std::vector<std::vector<String>>& Longs = Textes.Longs;
  const std::vector<std::vector<String>>& Courts = Textes.Courts;
  const Integer TailleLong = Textes.TailleLong, TailleCourt = Textes.TailleCourt;
  const Integer Min = O.FPoliceTranches.TailleMinEnPixels();
  const bool AvecLongs = TailleLong >= Min;
  TFontSauvegarde Sauvegarde(&C.Police());
  C.Police().Hauteur = -(AvecLongs ? TailleLong : std::max(TailleCourt, Min));
  Integer LignesEnPlus = 0;
  const Integer Ligne = ABloc.NumLigneRef();
  for (Integer T = 0; T < NbT; ++T) {
    const TypeTrancheImp Tranche = ACoords.TrancheUtile(T);
    AppliquerStyle(C.Police(), FSourcesGrilles->StyleTexteTranche(Tranche, O));
    const std::vector<String>& Textes = AvecLongs ? Longs[size_t(T)] : Courts[size_t(T)];
    for (size_t K = 0; K < Textes.size(); ++K)
      EcrireTexteAvecMarges(ABloc, ABloc.GetCellule(Ligne + Integer(K), T + 1), Textes[K], 2, AEnHaut ? 0 : 1, true);
    LignesEnPlus = std::max(LignesEnPlus, Integer(Textes.size()) - 1);
    TypeTraitsCellule Traits = TraitCellule(impTraitGauche) | TraitCellule(impTraitDroite);
    if (O.FRenduGrille.FEncadrerTranches) Traits |= TraitCellule(AEnHaut ? impTraitHaut : impTraitBas);
    TDessinImp::EncadrerRect(C, ABloc.GetCellule(Ligne, T + 1), Traits);
  }
  if (LignesEnPlus > 0) ABloc.AvancerLigneRef(LignesEnPlus, false);
}

// ---------------------------------------------------------------------------------------------
// Time legends and days

std::vector<TypeSequenceHoraire> TImprimableGrille::SequencesHoraires(TCoordsUtilesGrille& ACoords) const {
  std::vector<TypeSequenceHoraire> R;
  const TRenduGrille& RG = OptionsGrille().FRenduGrille;
  const Integer S = RG.FPlacesParSequence, F = RG.FPlaceDemiPensionFin, PPJ = ACoords.PlacesParJour();
  // Sequences need the days encoded and places per sequence.
  if (PPJ <= 0 || S < 1) return R;
  const bool HP = RG.FAvecHeuresPleinesApresPauseDJ;
  const Integer NbH = ACoords.NbHoraires();
  for (Integer H = 0; H < NbH;) {
    const Integer P = ACoords.PlaceDansJour(H);
    const bool Debut = H == 0 || (P < F && P % S == 0) || (P == F && (HP || P % S == 0)) ||
                       (P > F && (P - (HP ? F : 0)) % S == 0);
    if (!Debut) {
      ++H;
      continue;
    }
    Integer Etendue = std::max(std::min(S, PPJ - P), 1);
    if (HP && F > P && F < P + S) Etendue = std::min(Etendue, F - P);
    // Within the grid's rows and the row's day.
    const Integer Jour = ACoords.Jour(0, H);
    Integer N = 1;
    while (N < Etendue && H + N < NbH && ACoords.Jour(0, H + N) == Jour) ++N;
    R.push_back({H, N, Etendue == S, P});
    H += N;
  }
  return R;
}

void TImprimableGrille::DessinerLegendeHorairesEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                                        TypePositionInfoGrilleImp ACote) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const TRenduGrille& RG = O.FRenduGrille;
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbH = ACoords.NbHoraires();
  if (NbH <= 0) return;
  const bool Gauche = ACote == impPosNormal;
  const Integer Colonne = Gauche ? 0 : FColonnes.NbColonnes() + 2;
  // Aligned toward the grid: right in the left column, left in the right one.
  const Integer AlignVersGrille = Gauche ? 1 : 0;
  const TypeTraitCellule Exterieur = Gauche ? impTraitGauche : impTraitDroite;
  auto Rect = [&](Integer H1, Integer H2) { return ABloc.GetCellulesParRange(H1, Colonne, H2, Colonne); };
  // A short line from the grid edge to the middle of the legend column.
  auto Marque = [&](const TRectImp& R, Integer Y) {
    const Integer Milieu = (R.Left + R.Right) / 2;
    TDessinImp::TracerTrait(C, Gauche ? R.Right : R.Left, Y, Milieu, Y);
  };
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  const Integer TailleMin = O.FPoliceHoraires.TailleMinEnPixels();
  const Integer MiniMarge = O.MiniMargeTexteEnPixels();
  // With days encoded, the outer strip of the column takes the days' names.
  const Integer Bande = ACoords.BesoinLignePourJours() ? O.FPoliceHoraires.TailleSouhaiteeEnPixels() + MiniMarge : 0;
  auto SansBande = [&](TRectImp R) {
    if (Gauche) R.Left = std::min(R.Left + Bande, R.Right);
    else R.Right = std::max(R.Right - Bande, R.Left);
    return R;
  };

  if (O.FHorairesAffiches == impHorairesParSequence) {
    const std::vector<TypeSequenceHoraire> Sequences = SequencesHoraires(ACoords);
    for (size_t I = 0; I < Sequences.size(); ++I) {
      const TypeSequenceHoraire& Q = Sequences[I];
      const TRectImp R = Rect(Q.Rangee, Q.Rangee + Q.NbRangees - 1);
      if (Q.Entiere) {
        const String Texte = ACoords.TexteSequence(Q.PlaceDansJour / std::max(RG.FPlacesParSequence, 1));
        if (!Texte.empty()) EcrireTexteAjusteAvecMarges(ABloc, SansBande(R), Texte, TailleMin, 2, 2, true);
      }
      Marque(R, R.Top);
      if (Q.Entiere) Marque(R, R.Bottom);
      if (RG.FEncadrerHoraires) {
        TypeTraitsCellule Traits = TraitCellule(Exterieur);
        if (I == 0) Traits |= TraitCellule(impTraitHaut);
        if (I + 1 == Sequences.size()) Traits |= TraitCellule(impTraitBas);
        TDessinImp::EncadrerRect(C, R, Traits);
      }
    }
    return;
  }

  if (O.FHorairesAffiches == impHorairesDansCours) {
    const TRectImp Tout = Rect(0, NbH - 1);
    if (!ACoords.BesoinLignePourJours()) {
      if (RG.FEncadrerHoraires) {
        TDessinImp::EncadrerRect(C, Tout, TraitCellule(impTraitHaut) | TraitCellule(impTraitBas) | TraitCellule(Exterieur));
      } else {
        Marque(Tout, Tout.Top);
        Marque(Tout, Tout.Bottom);
      }
      return;
    }
    for (Integer H1 = 0; H1 < NbH;) {
      Integer H2 = H1;
      while (H2 + 1 < NbH && ACoords.Jour(0, H2 + 1) == ACoords.Jour(0, H1)) ++H2;
      const String Debut = ACoords.GetLibelleHoraire(false, Integer(ACoords.PlaceHoraire(H1)), true);
      const String Fin = ACoords.GetLibelleHoraire(true, Integer(ACoords.PlaceHoraire(H2)), true);
      EcrireTexteAjusteAvecMarges(ABloc, SansBande(Rect(H1, H1)), Debut, TailleMin, AlignVersGrille, 0, true);
      EcrireTexteAjusteAvecMarges(ABloc, SansBande(Rect(H2, H2)), Fin, TailleMin, AlignVersGrille, 1, true);
      H1 = H2 + 1;
    }
    return;
  }

  // On the grid: the time segments, their labels balanced, every label at one size that all of
  // them fit, the balancing done again at that size.
  TypeSegmentsHoraires Premiers;
  ACoords.AjouterSegmentsHoraires(Premiers);
  // A segment holding both labels gives each half its height.
  auto RectLibelleDans = [&](const TypeSegmentHoraire& S, bool AFin, bool ADeux) {
    TRectImp R = RectReduitDesMarges(SansBande(Rect(S.HoraireDebut, S.HoraireFin)), true, true);
    if (ADeux) {
      const Integer Milieu = (R.Top + R.Bottom) / 2;
      if (AFin) R.Top = Milieu;
      else R.Bottom = Milieu;
    }
    return R;
  };
  auto RectLibelle = [&](const TypeSegmentHoraire& S, bool AFin) {
    return RectLibelleDans(S, AFin, !S.TexteHoraireDebut.empty() && !S.TexteHoraireFin.empty());
  };
  auto TailleDans = [&](const String& ATexte, const TRectImp& R, Integer AMax) {
    return PlusGrandeTaille(C, ATexte, {R.Largeur(), R.Hauteur()}, AMax, false);
  };
  auto Equilibrer = [&](TypeSegmentsHoraires ASegments, Integer AMax) {
    for (size_t K = 0; K < ASegments.size(); ++K) {
      TypeSegmentHoraire& S = ASegments[K];
      if (K > 0 && !S.TexteHoraireDebut.empty() && ASegments[K - 1].TexteHoraireFin.empty()) {
        const TypeSegmentHoraire& P = ASegments[K - 1];
        const Integer Ici = TailleDans(S.TexteHoraireDebut, RectLibelle(S, false), AMax);
        const Integer La = TailleDans(S.TexteHoraireDebut, RectLibelleDans(P, true, !P.TexteHoraireDebut.empty()), AMax);
        if (La > Ici) {
          ASegments[K - 1].TexteHoraireFin = S.TexteHoraireDebut;
          S.TexteHoraireDebut.clear();
        }
      }
      if (K + 1 < ASegments.size() && !S.TexteHoraireFin.empty() && ASegments[K + 1].TexteHoraireDebut.empty()) {
        const TypeSegmentHoraire& N = ASegments[K + 1];
        const Integer Ici = TailleDans(S.TexteHoraireFin, RectLibelle(S, true), AMax);
        const Integer La = TailleDans(S.TexteHoraireFin, RectLibelleDans(N, false, !N.TexteHoraireFin.empty()), AMax);
        if (La > Ici) {
          ASegments[K + 1].TexteHoraireDebut = S.TexteHoraireFin;
          S.TexteHoraireFin.clear();
        }
      }
    }
    return ASegments;
  };
  Integer Taille = O.FPoliceHoraires.TailleSouhaiteeEnPixels();
  TypeSegmentsHoraires Segments = Equilibrer(Premiers, Taille);
  for (const TypeSegmentHoraire& S : Segments)
    for (bool Fin : {false, true}) {
      const String& T = Fin ? S.TexteHoraireFin : S.TexteHoraireDebut;
      if (!T.empty())
        Taille = std::min(Taille, PlusGrandeTaille(C, T, {RectLibelle(S, Fin).Largeur(), RectLibelle(S, Fin).Hauteur()},
                                                   Taille, false));
    }
  Taille = std::max(Taille, TailleMin);
  Segments = Equilibrer(Premiers, Taille);
  C.Police().Hauteur = -Taille;
  for (size_t I = 0; I < Segments.size(); ++I) {
    const TypeSegmentHoraire& S = Segments[I];
    const TRectImp R = Rect(S.HoraireDebut, S.HoraireFin);
    for (bool Fin : {false, true}) {
      const String& T = Fin ? S.TexteHoraireFin : S.TexteHoraireDebut;
      if (T.empty()) continue;
      TRectImp L = SansBande(R);
      if (!S.TexteHoraireDebut.empty() && !S.TexteHoraireFin.empty()) {
        const Integer Milieu = (L.Top + L.Bottom) / 2;
        if (Fin) L.Top = Milieu;
        else L.Bottom = Milieu;
      }
      const TRectImp Dedans{L.Left + MiniMarge, L.Top + MiniMarge, L.Right - MiniMarge, L.Bottom - MiniMarge};
      const TTailleImp Ext = C.TailleTexte(T);
      if (Ext.cx <= Dedans.Largeur() && Ext.cy <= Dedans.Hauteur()) {
        TDessinImp::EcrireTexte(C, Dedans, T, AlignVersGrille, Fin ? 1 : 0, false, u".");
      } else {
        const Integer Ajustee = PlusGrandeTaille(C, T, {Dedans.Largeur(), Dedans.Hauteur()}, Taille, false);
        TFontSauvegarde Garde(&C.Police());
        if (Ajustee >= TailleMin) {
          C.Police().Hauteur = -Ajustee;
          TDessinImp::EcrireTexte(C, Dedans, T, AlignVersGrille, 2, false, u".");
        } else {
          const Integer Tiret = PlusGrandeTaille(C, u" - ", {Dedans.Largeur(), Dedans.Hauteur()}, Taille, false);
          if (Tiret >= 1) {
            C.Police().Hauteur = -Tiret;
            TDessinImp::EcrireTexte(C, Dedans, u" - ", AlignVersGrille, 2, false, u".");
          }
        }
      }
    }
    Marque(R, R.Top);
    Marque(R, R.Bottom);
    if (RG.FEncadrerHoraires) {
      TypeTraitsCellule Traits = TraitCellule(Exterieur);
      if (I == 0) Traits |= TraitCellule(impTraitHaut);
      if (I + 1 == Segments.size()) Traits |= TraitCellule(impTraitBas);
      TDessinImp::EncadrerRect(C, R, Traits);
    }
  }
}

void TImprimableGrille::DessinerJoursEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const TRenduGrille& RG = O.FRenduGrille;
  ICanevasImpression& C = ABloc.Canvas();
  const Integer NbH = ACoords.NbHoraires();
  const Integer N = FColonnes.NbColonnes();
  const bool AGauche = FColonnes.FLargeurColonneGauche > 0, ADroite = FColonnes.FLargeurColonneDroite > 0;
  TFontSauvegarde Sauvegarde(&C.Police());
  const Integer Epaisseur = C.Pinceau().Epaisseur;
  C.Pinceau().Epaisseur = RG.PenWidthJourSemaine();
  AppliquerPolice(C, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), O.FStylePoliceLegendes);
  const Integer TailleMin = O.FPoliceHoraires.TailleMinEnPixels();
  const Integer Bande = O.FPoliceHoraires.TailleSouhaiteeEnPixels() + O.MiniMargeTexteEnPixels();
  for (TypePositionInfoGrilleImp Cote : {impPosNormal, impPosInverse}) {
    if (!O.FPositionsHoraire.Contient(Cote)) continue;
    const bool Gauche = Cote == impPosNormal;
    const Integer Colonne = Gauche ? 0 : N + 2;
    TRectImp Dernier{};
    for (Integer H1 = 0; H1 < NbH;) {
      const Integer Jour = ACoords.Jour(0, H1);
      Integer H2 = H1;
      while (H2 + 1 < NbH && ACoords.Jour(0, H2 + 1) == Jour) ++H2;
      TRectImp R = ABloc.GetCellulesParRange(H1, Colonne, H2, Colonne);
      if (Gauche) R.Right = std::min(R.Left + Bande, R.Right);
      else R.Left = std::max(R.Right - Bande, R.Left);
      if (!O.FDatesJourParJour) {
        // The long name, or the short one when the long one does not fit at the least size.
        String Nom = ACoords.TexteJour(Jour, true);
        const TRectImp Tourne{0, 0, R.Hauteur(), R.Largeur()};
        if (TDessinImp::CalculerTaillePolice(C, RectReduitDesMarges(Tourne, true, true), Nom) < TailleMin)
          Nom = ACoords.TexteJour(Jour, false);
        EcrireTexteVerticalAjusteAvecMarges(ABloc, R, Nom, TailleMin, 2, 2, true);
      }
      // The frame; its top runs across the whole grid.
      TypeTraitsCellule Traits = TraitCellule(Gauche ? impTraitGauche : impTraitDroite);
      if (Gauche ? !ADroite : !AGauche) Traits |= TraitCellule(Gauche ? impTraitDroite : impTraitGauche);
      TDessinImp::EncadrerRect(C, R, Traits);
      const TRectImp Ligne = ABloc.GetCellulesParRange(H1, 0, H2, N + 2);
      const Integer Debut = Gauche ? R.Left : ABloc.GetCellule(H1, 0).Left;
      const Integer Fin = Gauche ? (ADroite ? Ligne.Right : ABloc.GetCellule(H1, N + 1).Left) : R.Right;
      TDessinImp::TracerTrait(C, Debut, R.Top, std::max(Fin, Debut), R.Top);
      Dernier = {Debut, R.Top, std::max(Fin, Debut), R.Bottom};
      H1 = H2 + 1;
    }
    TDessinImp::TracerTrait(C, Dernier.Left, Dernier.Bottom, Dernier.Right, Dernier.Bottom);
  }
  C.Pinceau().Epaisseur = Epaisseur;
}

// ---------------------------------------------------------------------------------------------
// One course

void TImprimableGrille::EcrireInsert(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                     TypePositionInsert APosition, TypeFormeInsert AForme, TColor ACouleurFond,
                                     TColor ACouleurFont, TFontStyles AStyleFont, Integer ANbHorairesDansRect,
                                     TypeTaillesInsertsImp& ATaillesInsert) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  TRectImp R = ARect;
  if (AForme == impTriangleRectangle) {
    R.Top += ATaillesInsert[impHautDroite].cy;
    R.Left += ATaillesInsert[impBasGauche].cx;
  }
  // The size, within the room allowed.
  AppliquerPolice(ACanvas, O.FPoliceHoraires, O.FPoliceHoraires.TailleSouhaiteeEnPixels());
  AppliquerStyle(ACanvas.Police(), AStyleFont);
  TTailleImp Place;
  if (ANbHorairesDansRect == 0) {
    Place = {R.Largeur() * 39 / 40, R.Hauteur() * 39 / 40};
  } else {
    const Integer N = std::max(ANbHorairesDansRect, 4);
    Place = FPlacesEnLignes ? TTailleImp{R.Largeur() / 2, R.Hauteur() / N} : TTailleImp{R.Largeur() / N, R.Hauteur() / 2};
  }
  Integer M = O.FRenduGrille.MargesHorairesDansCours();
  if (M <= 0) M = 3;
  TTailleImp T = ACanvas.TailleTexte(ATexte);
  TTailleImp Taille{T.cx + 2 * M, T.cy + 2 * M};
  if (Taille.cx > Place.cx || Taille.cy > Place.cy) {
    const TTailleImp Interieur{std::max(Place.cx - 2 * M, 1), std::max(Place.cy - 2 * M, 1)};
    const Integer Hauteur = PlusGrandeTaille(ACanvas, ATexte, Interieur, std::abs(ACanvas.Police().Hauteur), false);
    ACanvas.Police().Hauteur = -std::max(Hauteur, O.FPoliceHoraires.TailleMinEnPixels());
    T = ACanvas.TailleTexte(ATexte);
    Taille = {T.cx + 2 * M, T.cy + 2 * M};
  }
  ACanvas.Pinceau() = {clNoir, psSolid, 1};
  if (!FPlacesEnLignes) {
    if (APosition == impHautDroite) APosition = impBasGauche;
    else if (APosition == impBasGauche) APosition = impHautDroite;
  }
  const bool Droite = APosition == impHautDroite || APosition == impBasDroite;
  const bool Bas = APosition == impBasGauche || APosition == impBasDroite;
  TRectImp Insert;
  Insert.Left = Droite ? R.Right - Taille.cx : R.Left;
  Insert.Right = Insert.Left + Taille.cx;
  Insert.Top = Bas ? R.Bottom - Taille.cy : R.Top;
  Insert.Bottom = Insert.Top + Taille.cy;
  if (AForme == impTriangleRectangle) {
    const std::vector<TPointImp> Points = {{Insert.Right, Insert.Top - Taille.cy / 3},
                                           {Insert.Right, Insert.Bottom},
                                           {Insert.Left - Taille.cx, Insert.Bottom}};
    if (Points[0].Y < ARect.Top || Points[2].X < ARect.Left) {
      AForme = impRectangle;
    } else {
      ACanvas.Brosse() = {ACouleurFond, bsSolid};
      ACanvas.Polygone(Points);
      Taille = {2 * Taille.cx, 2 * Taille.cy};
    }
  }
  if (AForme == impRectangle) {
    TDessinImp::PeindreRect(ACanvas, Insert, ACouleurFond);
    TDessinImp::EncadrerRect(ACanvas, Insert, TraitCellule(impTraitCadre));
  }
  ACanvas.Police().Couleur = ACouleurFont;
  TDessinImp::EcrireTexte(ACanvas, {Insert.Left + M, Insert.Top + M, Insert.Right - M, Insert.Bottom - M}, ATexte, 2, 2,
                          false, u".");
  ATaillesInsert[APosition] = Taille;
}

void TImprimableGrille::DessinerCours(TCoursDansGrille& ACours, ICanevasImpression& ACanvas, const TRectImp& ARect) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  TypeTaillesInsertsImp Inserts{};
  ACours.PreparerFondCoursCourant(ACanvas, ARect, O);
  if (O.FHorairesAffiches == impHorairesDansCours) {
    String Debut, Fin;
    bool DeporterFin = false;
    ACours.HabillageHorairesCoursCourant(Debut, Fin, DeporterFin, true);
    const TColor Couleur = ACanvas.Police().Couleur;
    TFontStyles Style;
    if (ACanvas.Police().Gras) Style.Inclure(fsBold);
    if (ACanvas.Police().Italique) Style.Inclure(fsItalic);
    const Integer Duree = Integer(ACours.DureeCoursCourant());
    if (!Debut.empty())
      EcrireInsert(ACanvas, ARect, Debut, impHautGauche, impRectangle, clBlanc, clNoir, Style, Duree, Inserts);
    if (ACours.EstUnCoursSansCoursSuivant() && !Fin.empty())
      EcrireInsert(ACanvas, ARect, Fin, impBasGauche, impRectangle, clBlanc, clNoir, Style, Duree, Inserts);
    ACanvas.Police().Couleur = Couleur;
  }
  ACours.EcrireInsertSpecifiqueCoursCourant(ACanvas, ARect, O, Inserts);
  TFormatteurContenu Formatteur(ACanvas, ARect, Inserts, *this);
  Formatteur.AppliquerContenu(ACours.GenererContenu(O));
}

void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& ABloc) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  ABloc.SetHauteurCellule(std::max(O.MargeCommentaire.VerticalEnPixels(), 1));
  ABloc.AvancerLigneRef(1, false);
  ABloc.SetHauteurCellule(O.HauteurLigneCommentaireStd(0));
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, O.PoliceCommentaire, O.PoliceCommentaire.TailleSouhaiteeEnPixels());
  C.Police().Couleur = clNoir;
  AppliquerStyle(C.Police(), {fsBold});
  const TRectImp Ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
  if (FRapport.Options().DebugTrace) TDessinImp::PeindreRect(C, Ligne, clRougeTrace);
  TDessinImp::EcrireTexte(C, Ligne, O.FPiedGrilles, 1, 2, true, u".");
}

// ---------------------------------------------------------------------------------------------
// Footnotes

Cardinal TImprimableGrille::AjouterRenvoi(const TypeInfosCours& AInfos) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  const Cardinal Numero = Cardinal(FSourcesGrilles->NumeroCourant());
  TRenvoisCoursGrille* Renvois = FRenvois.GetRenvoisGrille(Numero);
  if (!Renvois)
    Renvois = &FRenvois.CreerRenvoisGrille(Numero, FSourcesGrilles->StrTitreGrilleCourante(O, tiLibelleLong, false));
  return Renvois->AjouterRenvoi(AInfos);
}

Integer TImprimableGrille::TailleReserveSousGrille(Integer N) const {
  if (N <= 0) return 0;
  const TOptionsImprimableGrille& O = OptionsGrille();
  return N * O.HauteurLigneCommentaireStd(0) + O.MargeCommentaire.VerticalEnPixels();
}

bool TImprimableGrille::ImprimerRenvoisSousGrille(TBlocImpression& ABloc, Integer ANbLignes) {
  if (ANbLignes <= 0) return false;
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  ABloc.AvancerALaReserve();
  ABloc.SetColonnes(&FColonnes);
  FColonnes.Configurer(0, 0, 1, 1);
  ABloc.SetHauteurCellule(std::max(O.MargeCommentaire.VerticalEnPixels(), 1));
  ABloc.AvancerLigneRef(1, false);
  ABloc.SetHauteurCellule(O.HauteurLigneCommentaireStd(0));
  bool Tout = true;
  if (TRenvoisCoursGrille* Renvois = FRenvois.GetRenvoisGrille(Cardinal(FSourcesGrilles->NumeroCourant()))) {
    TFontSauvegarde Sauvegarde(&C.Police());
    AppliquerPolice(C, O.PoliceCommentaire, O.PoliceCommentaire.TailleSouhaiteeEnPixels());
    const Integer Espace = C.LargeurTexte(u" ");
    const Integer Ligne0 = ABloc.NumLigneRef();
    Integer Ligne = 0;
    Integer X = ABloc.GetLignes(Ligne0, 1).Left;
    for (Cardinal Numero : Renvois->EnumererRenvois()) {
      const TRectImp L = ABloc.GetLignes(Ligne0 + Ligne, 1);
      const Integer Largeur = Renvois->LargeurRenvoiCompact(Numero, C, O.PoliceCommentaire);
      if (X > L.Left && X + Largeur > L.Right) {
        ++Ligne;
        X = L.Left;
      }
      if (Ligne >= ANbLignes) {
        Tout = false;
        break;
      }
      const TRectImp Cible = ABloc.GetLignes(Ligne0 + Ligne, 1);
      if (FRapport.Options().DebugTrace) {
        const TPinceauImp Pinceau = C.Pinceau();
        C.Pinceau().Couleur = clArgent;
        TDessinImp::EncadrerRect(C, Cible, TraitCellule(impTraitCadre));
        C.Pinceau() = Pinceau;
      }
      Renvois->ImprimerCompact(Numero, C, {X, Cible.Top, Cible.Right, Cible.Bottom}, O.PoliceCommentaire);
      X += Largeur + Espace;
    }
  }
  ABloc.SetReserve(std::max(ABloc.Reserve() - TailleReserveSousGrille(ANbLignes), 0));
  return Tout;
}

bool TImprimableGrille::DemanderInterruptionRenvois() {
  return AfficherMessage(true, Texte(SRenvoisIllisibles) + CRLF + Texte(SInterrompreOperation), {}, GBM_Confirmation,
                         BM_Oui | BM_Non) == mrYes;
}

void TImprimableGrille::ImprimerRenvois(TBlocImpression& ABloc, bool APurger) {
  const TOptionsImprimableGrille& O = OptionsGrille();
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  // 1. The number column as wide as the largest number, one text column.
  AppliquerPolice(C, O.Police, O.Police.TailleSouhaiteeEnPixels());
  AppliquerStyle(C.Police(), {});
  ABloc.SetColonnes(&FColonnes);
  FColonnes.Configurer(C.LargeurTexte(FRenvois.GetStringMaxNumerosCours()), 0, 1, 1);
  AjusterHauteurCellule(ABloc, 1.0);
  const Integer L = ABloc.NbLignesLibres();
  Integer I = 0;
  Integer PremiereLigneRenvois = -1;
  bool Premiere = true;
  for (;;) {
    // 2. The grid.
    Cardinal Grille = 0;
    if (APurger) {
      Grille = FRenvois.GetNumeroGrilleATraiter();
    } else if (Premiere) {
      const Integer Pos = FIndiceBlocSurPageCourante;
      if (Pos >= 0 && Pos < Integer(FHistoriqueBlocsRenvois.TabInfosRenvois.size()))
        Grille = Cardinal(FHistoriqueBlocsRenvois.TabInfosRenvois[size_t(Pos)].NumeroSourceGrille);
      // The engine asks footnote blocks while some wait: a block whose grid has none takes the
      // first waiting grid's, so that every footnote block moves on.
      const TRenvoisCoursGrille* Enregistree = Grille ? FRenvois.GetRenvoisGrille(Grille) : nullptr;
      if (!Enregistree || Enregistree->Count() == 0) Grille = FRenvois.GetNumeroGrilleATraiter();
    }
    TRenvoisCoursGrille* Renvois = Grille ? FRenvois.GetRenvoisGrille(Grille) : nullptr;
    if (!Renvois || Renvois->Count() == 0) return;
    if (!Premiere) ++I;
    Premiere = false;
    // 3. The title, a blank line and the next footnote.
    const std::vector<Cardinal> Numeros = Renvois->EnumererRenvois();
    const auto Suivant = std::lower_bound(Numeros.begin(), Numeros.end(), Renvois->FNumeroProchainRenvoiAImprimer);
    if (Suivant == Numeros.end()) {
      FRenvois.SupprimerRenvoisGrille(Grille);
      if (!APurger) return;
      continue;
    }
    const bool Suite = Renvois->FNumeroProchainRenvoiAImprimer > 1;
    const Integer D = Renvois->GetNombreLignesTitre(ABloc, Suite);
    const Integer E = Renvois->GetNombreLignesRenvoi(*Suivant, ABloc, I + D + 1, O.Police);
    if (I + D + 1 + E > L) {
      // Another block holds them when this one is not empty.
      if (I > 0 || D + 1 + E <= L) return;
      if (!FRenvoiTronqueIgnore) {
        if (DemanderInterruptionRenvois()) throw EExceptionImpressionInterruption(Texte(SInterruptionRenvoisIllisibles));
        FRenvoiTronqueIgnore = true;
      }
      if (D > L) {
        FRenvois.SupprimerRenvoisGrille(Grille);
        return;
      }
    }
    // 4. The title, then the footnotes while they fit.
    Renvois->ImprimerTitreRenvoi(ABloc, I, Suite);
    ++I;
    if (PremiereLigneRenvois < 0) PremiereLigneRenvois = I;
    for (auto It = Suivant; It != Numeros.end(); ++It) {
      const Integer Lignes = Renvois->GetNombreLignesRenvoi(*It, ABloc, I, O.Police);
      if (I + Lignes > L && I != PremiereLigneRenvois) {
        Renvois->FNumeroProchainRenvoiAImprimer = *It;
        return;
      }
      Renvois->ImprimerNormal(*It, ABloc, I, O.Police);
      ++I;
    }
    FRenvois.SupprimerRenvoisGrille(Grille);
    if (!APurger) return;
  }
}

String TImprimableGrille::GetRenvoisHTML(const std::vector<Cardinal>& ANumerosGrilles, Integer AIndexDernier,
                                         bool AAvecTitres) {
  const std::vector<Cardinal> Grilles = GrillesDansIntervalle(FRenvois, ANumerosGrilles, AIndexDernier);
  if (Grilles.empty()) return {};
  const TOptionsImprimableGrille& O = OptionsGrille();
  const String Table = u"<table style=\"font-family:" + EchapperXML(O.Police.Nom, true) +
                       u";font-size:" + IntToStr(O.Police.TailleSouhaitee) + u"px\">";
  String R = CRLF + Table;
  for (Cardinal Grille : Grilles) {
    TRenvoisCoursGrille& Renvois = *FRenvois.GetRenvoisGrille(Grille);
    if (AAvecTitres)
      R += CRLF + u"<tr><td>" + CRLF + u"<font style=\"font-weight:bold; \">" + CRLF +
           EchapperXML(Renvois.TitreGrille(), true) + CRLF + u"</font>" + CRLF + u"</td></tr>";
    R += CRLF + u"<tr><td>" + CRLF + Table + CRLF;
    for (Cardinal Numero : Renvois.EnumererRenvois()) Renvois.GetRenvoiHTML(Numero, R);
    R += CRLF + u"</table></td></tr>";
    FRenvois.SupprimerRenvoisGrille(Grille);
  }
  return R + CRLF + u"</table>";
}

void TImprimableGrille::GetRenvoisPublies(const std::vector<Cardinal>& ANumerosGrilles, Integer AIndexDernier,
                                          TypePublicationRenvois& APublication) {
  for (Cardinal Grille : GrillesDansIntervalle(FRenvois, ANumerosGrilles, AIndexDernier)) {
    TRenvoisCoursGrille& Renvois = *FRenvois.GetRenvoisGrille(Grille);
    TypePublicationRenvoi Entree{EchapperXML(Renvois.TitreGrille(), true), {}};
    for (Cardinal Numero : Renvois.EnumererRenvois()) Entree.Lignes.push_back(Renvois.GetLigneRenvoi(Numero));
    APublication.Entrees.push_back(std::move(Entree));
    FRenvois.SupprimerRenvoisGrille(Grille);
  }
}

}  // namespace qv
