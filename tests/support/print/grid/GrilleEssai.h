// A concrete timetable grid for the tests only: the weeks of classes of a fixture school, days as
// tranches (0 Monday to 4 Friday), places as hours from 8h00 (place p starts at 8 + p hours and
// ends an hour later), each course with its text pieces and background colour, a closed day's
// text by tranche, the availability marks drawn as a small square in the cells asked.
//
// FabriquerSemaineClasse gives one class's week that shows every case a grid draws: a fortnight
// pair, a linked pair, simultaneous courses, a closed day, an availability mark and a text too
// long for its cell.
#pragma once

#include <map>
#include <set>

#include "print/grid/ImprimableGrille.h"

namespace qv::essai {

struct TCoursGrilleEssai {
  TypeCoursImp Cours;
  TypeInfosCours Texte;
  TColor Fond = clBlanc;
};

struct TGrilleEssai {
  String Titre = u"Classe";
  std::vector<TCoursGrilleEssai> Cours;
  std::vector<TypeTrancheImp> Tranches{0, 1, 2, 3, 4};
  std::map<TypeTrancheImp, String> JoursFeries;
  // Long names in place of the days' own, for the tranche legends and the days' names.
  std::map<Integer, String> NomsLongs;
  // The date of each day, for the grids that write them day by day.
  std::map<Integer, String> Dates;
  // Cells (tranche, row) with an availability mark.
  std::set<std::pair<Integer, Integer>> Disponibilites;
  bool SautPageAnticipe = false;
};

// A course of one place-range in a tranche; its number is the next one of the grid.
TCoursGrilleEssai CoursEssai(Cardinal ANumero, TypeTrancheImp ATranche, Cardinal APlace, Cardinal ADuree,
                             TypeInfosCours ATexte, Integer AFrequence = 0, Cardinal AIdLiaison = 0);
// A single piece, starting a line.
TypeInfosCours TexteEssai(const String& ATexte, TFontStyles AStyle = {});
// One class's week (see the head of this file).
TGrilleEssai FabriquerSemaineClasse(const String& ATitre);

class TCoordsUtilesEssai : public TCoordsUtilesGrille {
 public:
  TCoordsUtilesEssai(const TGrilleEssai& AGrille, Integer APlacesParJour)
      : TCoordsUtilesGrille(APlacesParJour), FGrille(AGrille) {}
  std::vector<TypeTrancheImp> GetTranchesGrille(const TOptionsImprimableGrille&) override { return FGrille.Tranches; }
  String GetLibelleHoraire(bool ALibelleDeFin, Integer APlace, bool AForcer) override;
  String TexteJour(Integer AJour, bool ANomLong) override;
  // "S" and the sequence's number.
  String TexteSequence(Integer ASequence) override;
  String TexteJourEtDate(Integer AJour, TypeTrancheImp) override {
    return FGrille.Dates.count(AJour) ? FGrille.Dates.at(AJour) : String();
  }

 private:
  const TGrilleEssai& FGrille;
};

class TCoursDansGrilleEssai : public TCoursDansGrille {
 public:
  TCoursDansGrilleEssai(const TGrilleEssai& AGrille, Integer APlacesParJour)
      : TCoursDansGrille(std::make_unique<TCoordsUtilesEssai>(AGrille, APlacesParJour)), FGrille(AGrille) {}
  void CouleursCoursCourant(const TOptionsImprimableGrille&, TColor& ACouleurFond, TColor& ACouleurFont) override;
  void InitialiserCours(const TOptionsImprimableGrille&, bool ASeulementPremierCours) override;
  TypeInfosCours GenererContenu(const TOptionsImprimableGrille&) override;
  void EcrireInsertSpecifiqueCoursCourant(ICanevasImpression&, const TRectImp&, const TOptionsImprimableGrille&,
                                          TypeTaillesInsertsImp&) override {}

 private:
  const TCoursGrilleEssai* Chercher(Cardinal ANumero) const;
  const TGrilleEssai& FGrille;
};

class TMatriceDisponibilitesEssai : public TMatriceDisponibilites {
 public:
  using TMatriceDisponibilites::TMatriceDisponibilites;
  std::unique_ptr<TDisposImp> CreerDispos() override { return std::make_unique<TDisposImp>(); }
};

class TSourcesGrillesEssai : public TSourcesGrilles {
 public:
  explicit TSourcesGrillesEssai(std::vector<TGrilleEssai> AGrilles) : FGrilles(std::move(AGrilles)) {}

  Integer RemplirSourcesGrilles(const TOptionsImprimableGrille&) override;
  void Vider() override { FCourant = 0; }
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) override;
  Integer NumeroCourant() override { return Integer(FCourant) + 1; }
  bool EstEpuise() override { return FCourant >= FGrilles.size(); }
  void Avancer() override { ++FCourant; }
  void AllerAuNumero(Integer ANumero) override { FCourant = size_t(std::max(ANumero - 1, 0)); }
  bool CourantDemandeSautPageAnticipe() override { return !EstEpuise() && FGrilles[FCourant].SautPageAnticipe; }
  std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                   TCoordsUtilesGrille& ACoords) override;
  String TexteJourFerie(TypeTrancheImp ATranche, Integer, const TOptionsImprimableGrille&) override;
  String TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille&) override;
  String StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle, bool) override {
    return FGrilles.at(FCourant).Titre;
  }
  bool AffecterNumeroPageDansGrilleCourante(Integer ANumeroPage) override {
    PagesDesGrilles.push_back(ANumeroPage);
    return true;
  }

  const TGrilleEssai& GrilleCourante() const { return FGrilles.at(FCourant); }
  // The places of a day given to the courses (0: days not encoded).
  Integer PlacesParJour = 0;
  std::vector<Integer> PagesDesGrilles;

 private:
  std::vector<TGrilleEssai> FGrilles;
  size_t FCourant = 0;
};

class TImprimableGrilleEssai : public TImprimableGrille {
 public:
  TImprimableGrilleEssai(TRapport& ARapport, std::vector<TGrilleEssai> AGrilles)
      : TImprimableGrille(ARapport, std::make_unique<TSourcesGrillesEssai>(std::move(AGrilles))) {}
  void PreparerBlocGrille(TBlocImpression&) override { ++NbPreparations; }
  void DessinerDisponibilites(bool, bool AAvantQuadrillage, TCoordsUtilesGrille& ACoords, TMatriceDisponibilites* AMatrice,
                              TBlocImpression& ABloc) override;
  TSourcesGrillesEssai& Source() { return dynamic_cast<TSourcesGrillesEssai&>(SourcesGrilles()); }
  bool DemanderInterruptionRenvois() override {
    ++NbQuestions;
    return TImprimableGrille::DemanderInterruptionRenvois();
  }

  Integer NbPreparations = 0;
  Integer NbQuestions = 0;
};

}  // namespace qv::essai
