// What the tests of the course services share: a school base with its year (a Monday-to-Friday
// grid of 20 places a day), the built-in subject, weighting, alternation and modality, a few
// teachers and classes, two half-year periods (weeks 1 to 22 and 23 to 52), and the course
// services in its list.
#pragma once

#include <gtest/gtest.h>

#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {

inline TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine R;
  R.InclureIntervalle(A, B);
  return R;
}

class ServicesCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PreparerAnnee(*FBase);
    // Odd weeks are A weeks, even weeks B weeks.
    TParametresAnnee& LAnnee = *FBase->Parametres<TParametresAnnee>();
    TypeDomaine LA, LB;
    for (Integer W = 1; W <= 52; ++W) (W % 2 ? LA : LB).Inclure(W);
    LAnnee.SetDomaineFrequence(H, LAnnee.GetDomaineAnnee());
    LAnnee.SetDomaineFrequence(QZ1, LA * LAnnee.GetDomaineAnnee());
    LAnnee.SetDomaineFrequence(QZ2, LB * LAnnee.GetDomaineAnnee());
    FSemestre1 = CreerPeriode(*FBase, u"S1", Semaines(1, 22));
    FSemestre2 = CreerPeriode(*FBase, u"S2", Semaines(23, 52));
    TypeMatiere M{};
    Matieres().InitialiserContenu(M);
    Matieres().SetNumeroMatiereVide(Matieres().Creer(M));
    M.Libelle = u"Maths";
    M.Code = u"MATHS";
    FMaths = Matieres().Creer(M);
    M.Libelle = u"Anglais";
    M.Code = u"ANG";
    FAnglais = Matieres().Creer(M);
    TypePonderation P{};
    P.Numerateur = P.Denominateur = 1;
    FBase->Table<TXiPonderation>()->SetNumeroPonderationPrincipale(FBase->Table<TXiPonderation>()->Creer(P));
    P.Numerateur = 2;
    FDouble = FBase->Table<TXiPonderation>()->Creer(P);
    TypeAlternance A{};
    FBase->Table<TXiAlternance>()->InitialiserContenu(A);
    A.OrigineCreation = OCA_Vide;
    FBase->Table<TXiAlternance>()->SetNumeroParOrigine(OCA_Vide, FBase->Table<TXiAlternance>()->Creer(A));
    TypeModalite LModalite{};
    FBase->Table<TXiModalite>()->InitialiserContenu(LModalite);
    LModalite.Code = u"CG";
    LModalite.OrigineCreation = OCMod_Pre_CG;
    FBase->Table<TXiModalite>()->SetNumeroModaliteCG(FBase->Table<TXiModalite>()->Creer(LModalite));
    LModalite.Code = u"AP";
    LModalite.OrigineCreation = OCMod_Utilisateur;
    FAP = FBase->Table<TXiModalite>()->Creer(LModalite);
    TypeSite S{};
    FBase->Table<TXiSite>()->InitialiserContenu(S);
    S.Nom = u"Principal";
    FBase->Table<TXiSite>()->SetNumeroSitePrincipal(FBase->Table<TXiSite>()->Creer(S));
    S.Nom = u"Annexe";
    FAnnexe = FBase->Table<TXiSite>()->Creer(S);
    for (const char16_t* Nom : {u"MARTIN", u"DUPONT"}) {
      TypeProfesseur X{};
      FBase->Table<TXiProfesseur>()->InitialiserContenu(X);
      X.Ident = ++FIdent;
      X.Nom = Nom;
      FProfs.push_back(FBase->Table<TXiProfesseur>()->CreerArticleSansControle(X));
    }
    for (const char16_t* Nom : {u"6A", u"6B"}) {
      TypeClasse X{};
      FBase->Table<TXiClasse>()->InitialiserContenu(X);
      X.Ident = ++FIdent;
      X.Nom = Nom;
      FClasses.push_back(FBase->Table<TXiClasse>()->CreerArticleSansControle(X));
    }
    CreerServices();
  }
  // The course services of the product's list, in its order.
  virtual void CreerServices() {
    Creer<TServiceCoursVlt>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationCoursRessource>(Liste(), nullptr, FBase.get());
    Creer<TServiceCoursDirect>(Liste(), nullptr, FBase.get());
    Creer<TServiceRessourceCoursDirect>(Liste(), nullptr, FBase.get());
    Creer<TAPICoursNormal>(Liste(), nullptr, FBase.get());
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TRef<IServiceCoursDirect> Direct() { return GetServiceCoursDirect(Liste()); }
  TRef<IServiceCours> Api() { return GetServiceCours(Liste()); }
  TXiCours& Cours() { return *FBase->Table<TXiCours>(); }
  TXiRelationCoursRessource& Liens() { return *FBase->Table<TXiRelationCoursRessource>(); }
  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TypeCours Lire(Cardinal N) { return Cours().Lire(N); }

  // A simple course of one hour (2 places) of maths on those weeks, placed (Pose) or not.
  Cardinal Simple(TypeDomaine APotentiel = DomaineAnneeComplete, TypeEtatCours AEtat = APoser, Cardinal AMatiere = 0) {
    TypeCours C;
    Cours().InitialiserContenu(C);
    C.Duree = 2;
    C.Place = AEtat == APoser ? 0 : 4;
    C.DomainePotentiel = APotentiel;
    C.DomaineCours = AEtat == APoser ? DomaineVide : APotentiel;
    C.Etat = AEtat;
    C.Periode = SemaineAB;
    C.NumeroMatiere = AMatiere ? AMatiere : FMaths;
    return Direct()->CreerSurModele(C, FDernier), FDernier;
  }
  // A father with two children of one place each.
  Cardinal PereAvecFils(TCardinalDynArray& AFils, TypeEtatCours AEtat = APoser) {
    const Cardinal P = Simple(DomaineAnneeComplete, AEtat);
    AFils = {Direct()->CreerFils(P, SemaineAB, 0, 1, 0, 0, 0), Direct()->CreerFils(P, SemaineAB, 1, 1, 0, 0, 0)};
    return P;
  }
  Cardinal Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine ADomaine = DomaineAnneeComplete) {
    TypeRelationCoursRessource L;
    Liens().InitialiserContenu(L);
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = ADomaine;
    return GetServiceCours_DirectBasNiveau(Liste())->DoCreerRelationCoursRessource(L);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FSemestre1 = 0, FSemestre2 = 0, FMaths = 0, FAnglais = 0, FDouble = 0, FAP = 0, FAnnexe = 0, FDernier = 0, FIdent = 500;
  TCardinalDynArray FProfs, FClasses;
};

// The refusal tally as a map-like list of (code, count), for comparisons.
inline std::vector<std::pair<Integer, Cardinal>> Tally(const TypeRefusMultiple& R) {
  std::vector<std::pair<Integer, Cardinal>> L;
  for (const TypeRefusCompte& C : R) L.emplace_back(static_cast<Integer>(C.Code), C.Nombre);
  return L;
}

}  // namespace test
}  // namespace qv
