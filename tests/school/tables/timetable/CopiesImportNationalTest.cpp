// The national import's copies and staging tables: the imported subjects by base establishment,
// the imported services given to a division or a group, the composition of imported structures,
// the group name of a course, and the links between imported articles and the base's own.
#include "AideRelationsCours.h"

#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/teaching/Requetes_ServiceGEP.h"
#include "school/tables/teaching/TableDor_AHE.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/people/TableDor_RelationProfAHE.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {
namespace {

class CopiesImportNational : public TAideRelationsCours {
 protected:
  CopiesImportNational() {
    FPrincipal = Article(FEtablissements, 1, [](TypeEtablissementBase& E) { E.Rang = Et_Principal; });
    FSecondaire = Article(FEtablissements, 2, [](TypeEtablissementBase& E) { E.Rang = Et_Secondaire; });
    FModalite = Article(*FBase->Table<TXiModaliteGEP>(), 3, [](TypeModaliteGEP& M) { M.Code = u"S"; });
  }
  Cardinal MatiereGEP(const char16_t* ACode, Cardinal AEtablissement = 0) {
    TypeMatiereGEP M{};
    FMatieresGEP.InitialiserContenu(M);
    M.Code = ACode;
    M.Matricule = ACode;
    if (AEtablissement) M.NumeroEtablissementBase = AEtablissement;
    return FMatieresGEP.Creer(M);
  }
  Cardinal DivisionGEP(Cardinal AIdent) {
    return Article(*FBase->Table<TXiDivisionGEP>(), AIdent,
                   [&](TypeDivisionGEP& D) { D.Nom = u"D" + std::u16string(1, u'0' + AIdent % 10); });
  }
  Cardinal GroupeGEP(Cardinal AIdent, const char16_t* ANom) {
    return Article(*FBase->Table<TXiGroupeGEP>(), AIdent, [&](TypeGroupeGEP& G) { G.Nom = ANom; });
  }
  Cardinal ServiceGEP(Cardinal AMatiere, TypeGenreGroupeServiceGEP AGenre, Cardinal AGroupe,
                      Cardinal ADiscipline = 0) {
    TypeServiceGEP S{};
    S.Matricule = u"S" + std::u16string(1, u'a' + FServicesGEP.NombreArticles());
    S.NumeroEtablissement = FPrincipal;
    S.NumeroMatiere = AMatiere;
    S.NumeroModalite = FModalite;
    S.NumeroDiscipline = ADiscipline;
    TXiServiceGEP::SetGenreGroupe(S, AGenre);
    S.NumeroGroupe = AGroupe;
    return FServicesGEP.Creer(S);
  }

  TXiEtablissementBase& FEtablissements = *FBase->Table<TXiEtablissementBase>();
  TXiMatiereGEP& FMatieresGEP = *FBase->Table<TXiMatiereGEP>();
  TXiServiceGEP& FServicesGEP = *FBase->Table<TXiServiceGEP>();
  Cardinal FPrincipal = 0, FSecondaire = 0, FModalite = 0;
};

TEST_F(CopiesImportNational, MatieresImporteesParEtablissement) {
  const Cardinal A = MatiereGEP(u"MATH");
  EXPECT_EQ(FMatieresGEP.Lire(A).NumeroEtablissementBase, FPrincipal);
  // The same code in another base establishment is another subject; twice in one is refused.
  const Cardinal B = MatiereGEP(u"MATH", FSecondaire);
  EXPECT_ANY_THROW(MatiereGEP(u"MATH"));
  EXPECT_ANY_THROW(MatiereGEP(u"PHYS", FSecondaire + 5));
  EXPECT_EQ(FMatieresGEP.ChercherParEtablissementEtCode(FSecondaire, u"MATH"), B);
  EXPECT_EQ(FMatieresGEP.ChercherParEtablissementEtMatricule(FPrincipal, u"MATH"), A);
  EXPECT_EQ(FMatieresGEP.ChercherParEtablissementEtCode(FPrincipal, u"PHYS"), 0u);
}

TEST_F(CopiesImportNational, ServicesDeDivisionEtDeGroupeEtNomDeGroupeDUnCours) {
  const Cardinal M = MatiereGEP(u"MATH"), Autre = MatiereGEP(u"PHYS");
  const Cardinal D = DivisionGEP(5);
  const Cardinal G = GroupeGEP(6, u"LATIN");
  ASSERT_EQ(D, G) << "a division and a group of the same number";
  const Cardinal Discipline = Article(*FBase->Table<TXiDisciplineGEP>(), 9);
  const Cardinal SDivision = ServiceGEP(M, EstUneDivisionGEP, D, Discipline);
  const Cardinal SGroupe = ServiceGEP(M, EstUnGroupeGEP, G);
  EXPECT_EQ(FServicesGEP.NumerosDeDivisionGEP(D), TCardinalDynArray{SDivision});
  EXPECT_EQ(FServicesGEP.NumerosDeGroupeGEP(G), TCardinalDynArray{SGroupe});
  EXPECT_EQ(FServicesGEP.NumerosDeMatiere(M), (TCardinalDynArray{SDivision, SGroupe}));
  EXPECT_EQ(FServicesGEP.DisciplineDeMatiere(M), Discipline);
  EXPECT_EQ(FServicesGEP.DisciplineDeMatiere(Autre), 0u);
  // The group is looked up in the table its genre names; a subject, modality and establishment
  // are required.
  EXPECT_ANY_THROW(ServiceGEP(Autre, EstUnGroupeGEP, G + 1));
  EXPECT_ANY_THROW(ServiceGEP(0, EstUneDivisionGEP, D));

  auto& Liens = *FBase->Table<TXiRelationCoursServiceGEP>();
  const Cardinal C = Cours(1, 2), SansGroupe = Cours(3, 2);
  for (Cardinal S : {SDivision, SGroupe}) Liens.Creer(TypeRelationCoursServiceGEP{0, C, S});
  Liens.Creer(TypeRelationCoursServiceGEP{0, SansGroupe, SDivision});
  EXPECT_ANY_THROW(Liens.Creer(TypeRelationCoursServiceGEP{0, C, SGroupe}));
  const auto& Requetes = *FBase->Requetes<TRequetesServiceGEP>();
  EXPECT_EQ(Requetes.NomGroupeGEPDeCours(C), u"LATIN");
  EXPECT_EQ(Requetes.NomGroupeGEPDeCours(SansGroupe), u"");
  EXPECT_EQ(Requetes.NomGroupeGEPDeCours(C + 100), u"");
}

TEST_F(CopiesImportNational, CompositionDesStructuresImportees) {
  auto& Relations = *FBase->Table<TXiRelationGroupeDivisionGEP>();
  const Cardinal D1 = DivisionGEP(1), D2 = DivisionGEP(2), P = DivisionGEP(3);
  const Cardinal G = GroupeGEP(7, u"G");
  const auto Relier = [&](TypeGenreRelationRessourceGEP AGenre, Cardinal AGroupe, Cardinal ADivision) {
    return Relations.Creer(TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision});
  };
  // The group's component first: the division's class part is the one of a class-part link.
  Relier(tgr_GroupeComposante, G, D1);
  Relier(tgr_ClassePartie, P, D1);
  Relier(tgr_ClassePartie, P, D2);
  EXPECT_ANY_THROW(Relier(tgr_ClassePartie, P, D2));
  EXPECT_ANY_THROW(Relier(tgr_GroupeComposante, G + 1, D2));
  EXPECT_EQ(Relations.ClassePartieDeDivision(D1), P);
  EXPECT_EQ(Relations.ClassePartieDeDivision(P), 0u);
  EXPECT_EQ(Relations.DivisionsDeClassePartie(P), (TCardinalDynArray{D1, D2}));
  EXPECT_EQ(Relations.NumerosDeGroupe(G, tgr_GroupeComposante).size(), 1u);
  EXPECT_EQ(Relations.NumerosDeDivision(D1).size(), 2u);
}

TEST_F(CopiesImportNational, ListesAHEEtLiensDesArticlesImportes) {
  auto& AHE = *FBase->Table<TXiAHE>();
  AHE.Creer(TypeAHE{0, u"A1", u"Labo", u"", Etablissement, false});
  const Cardinal Coordination = AHE.Creer(TypeAHE{0, u"A1", u"Coordination", u"", Academie, true});
  EXPECT_ANY_THROW(AHE.Creer(TypeAHE{0, u"A1", u"Labo", u"Autre", Academie, false}));

  // A teacher's AHE entries; the built-in default teacher has none.
  auto& ProfsAHE = *FBase->Table<TXiRelationProfAHE>();
  const Cardinal Vide = UnProfesseur(50, u""), P = UnProfesseur(51, u"DUPONT");
  FProfesseurs.SetNumeroProfesseurVide(Vide);
  ProfsAHE.DeclarerValeursInterdites();
  const Cardinal L = ProfsAHE.Creer(TypeRelationProfAHE{0, Coordination, P, TypeDuree::Creer(1)});
  EXPECT_ANY_THROW(ProfsAHE.Creer(TypeRelationProfAHE{0, Coordination, Vide, TypeDuree::Creer(1)}));
  EXPECT_EQ(ProfsAHE.ProfesseursDAHE(Coordination), TCardinalDynArray{L});

  // A subject and its imported subjects: each pair once, one row without imported subject.
  auto& Matieres = *FBase->Table<TXiRelationMatiereMatiereGEP>();
  const Cardinal MSecondaire = MatiereGEP(u"MATH", FSecondaire), MPrincipal = MatiereGEP(u"MATH");
  const auto Lier = [&](Cardinal AMatiere, Cardinal AMatiereGEP) {
    return Matieres.Creer(TypeRelationMatiereMatiereGEP{0, AMatiere, AMatiereGEP, u"", u""});
  };
  const Cardinal SansImport = Lier(FMaths, 0);
  EXPECT_ANY_THROW(Lier(FMaths, 0));
  Lier(FMaths, MSecondaire);
  Lier(FMaths, MPrincipal);
  Lier(FFrancais, MPrincipal);
  EXPECT_ANY_THROW(Lier(FMaths, MPrincipal));
  EXPECT_EQ(Matieres.ChercherRelation(FMaths, 0), SansImport);
  EXPECT_EQ(Matieres.MatieresGEPDeMatiere(FMaths), (TCardinalDynArray{0, MSecondaire, MPrincipal}));
  EXPECT_EQ(Matieres.RelationsDeMatiereGEP(MPrincipal).size(), 2u);
  EXPECT_EQ(Matieres.ChercherMatiereGEPDeLEtablissement(FMaths, FPrincipal), MPrincipal);
  EXPECT_EQ(Matieres.ChercherMatiereGEPDeLEtablissement(FMaths, FSecondaire), MSecondaire);
  EXPECT_EQ(Matieres.ChercherMatiereGEPDeLEtablissement(FFrancais, FSecondaire), 0u);

  // An imported student holds a subject once at a rank; a subject may come under two ranks.
  auto& ElevesMatieres = *FBase->Table<TXiRelationMatiereEleveGEP>();
  const Cardinal E = Article(*FBase->Table<TXiEleveGEP>(), 60);
  ElevesMatieres.Creer(TypeRelationMatiereEleveGEP{0, 1, E, MPrincipal, Obligatoire});
  ElevesMatieres.Creer(TypeRelationMatiereEleveGEP{0, 2, E, MPrincipal, Facultative});
  EXPECT_ANY_THROW(ElevesMatieres.Creer(TypeRelationMatiereEleveGEP{0, 1, E, MPrincipal, Facultative}));
  EXPECT_EQ(ElevesMatieres.MatieresDEleve(E).size(), 2u);
  EXPECT_EQ(ElevesMatieres.ElevesDeMatiere(MPrincipal).size(), 2u);

  // An imported subject in an imported curriculum once per election modality.
  auto& MEFs = *FBase->Table<TXiRelationMatiereMEFGEP>();
  const Cardinal MEF = Article(*FBase->Table<TXiMEFGEP>(), 70);
  const auto DansMEF = [&](TypeModaliteDElection AModalite) {
    TypeRelationMatiereMEFGEP R{};
    R.NumeroMatiereGEP = MPrincipal;
    R.NumeroMEFGEP = MEF;
    R.ModaliteDElection = AModalite;
    return MEFs.Creer(R);
  };
  const Cardinal Obl = DansMEF(Obligatoire);
  DansMEF(Facultative);
  EXPECT_ANY_THROW(DansMEF(Obligatoire));
  EXPECT_EQ(MEFs.ChercherRelation(MPrincipal, MEF, Obligatoire), Obl);
  EXPECT_EQ(MEFs.MatieresDeMEFGEP(MEF).size(), 2u);
}

}  // namespace
}  // namespace qv
