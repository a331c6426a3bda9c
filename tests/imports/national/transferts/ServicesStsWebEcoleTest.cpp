// The STSWEB services on the school side: hours turned into places of the base's grid, a service
// created on a class or a group, and a refused creation whose hours go to the service of the
// refused record's own key, whatever service the cursor held last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "imports/national/transferts/ServicesStsWebEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

TEST(PlacesDeHeuresSts, Conversion) {
  struct Cas {
    Double Heures;
    Cardinal ParSequence;
    Cardinal Places;
  };
  // h * P + c div (100 div P), odd lowered by one.
  for (const Cas& C : {Cas{2.5, 2, 4},     // 4 + 50 div 50 = 5, odd
                       Cas{2.5, 4, 10},    // 8 + 50 div 25
                       Cas{1, 2, 2},
                       Cas{0, 4, 0},
                       Cas{0.5, 1, 0},     // 0 + 50 div 100
                       Cas{2.3, 4, 8},     // 8 + 30 div 25 = 9, odd; 2.3 read as 30 hundredths
                       Cas{1.75, 4, 6},    // 4 + 75 div 25 = 7, odd
                       Cas{3.5, 100, 350}, // 300 + 50 div 1
                       Cas{1000, 2, 2000}}) {
    Cardinal P = 99;
    EXPECT_TRUE(PlacesDeHeuresSts(C.Heures, C.ParSequence, P)) << C.Heures << " h, " << C.ParSequence;
    EXPECT_EQ(P, C.Places) << C.Heures << " h, " << C.ParSequence;
  }
}

TEST(PlacesDeHeuresSts, ValeursRefusees) {
  struct Cas {
    Double Heures;
    Cardinal ParSequence;
  };
  for (const Cas& C : {Cas{-0.5, 2}, Cas{std::nan(""), 2}, Cas{std::numeric_limits<Double>::infinity(), 2},
                       Cas{1000.5, 2}, Cas{1e300, 2}, Cas{2, 0}, Cas{2, 101}}) {
    Cardinal P = 99;
    EXPECT_FALSE(PlacesDeHeuresSts(C.Heures, C.ParSequence, P)) << C.Heures << " h, " << C.ParSequence;
    EXPECT_EQ(P, 0u);
  }
}

TEST(GenreIndividuStsWeb, TypeFonctionEtGrade) {
  using G = TypeGenreIndividuStsWeb;
  struct Cas {
    const char16_t* Type;
    const char16_t* Fonction;
    const char16_t* Grade;
    G Genre;
  };
  const Cas Cases[] = {Cas{u"LOCAL", u"DIR", u"", G::Enseignant},   // a local resource whatever its function
                       Cas{u"local", u"", u"", G::Enseignant},
                       Cas{u"epp", u"ENS", u"", G::Enseignant},     // the resource kind in any case
                       Cas{u"EPP", u"", u"", G::Enseignant},
                       Cas{u"EPP", u"FIJ", u"", G::Enseignant},
                       Cas{u"EPP", u"ens", u"", G::Autre},          // the function as written only
                       Cas{u"EPP", u"EDU", u"cpe classe n", G::CPE},
                       Cas{u"EPP", u"EDU", u"SURVEILLANT", G::Autre},
                       Cas{u"EPP", u"DIR", u"", G::Direction},
                       Cas{u"AUTRE", u"ENS", u"", G::Autre}};
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const Cas& C = Cases[I];
    EXPECT_EQ(GenreIndividuStsWeb(C.Type, C.Fonction, C.Grade), C.Genre) << "case " << I;
  }
}

class ServicesStsWeb : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceClasse>(Liste(), FNetBase, FBase);
    // What a class the class service creates refers to: the standard report template and card.
    TXiMaquetteReleve& Maquettes = *FBase->Table<TXiMaquetteReleve>();
    TypeMaquetteReleve M{};
    M.Ident = ++FIdent;
    Maquettes.SetNumeroMaquetteStandard(Maquettes.CreerArticleSansControle(M));
    TXiBulletin& Bulletins = *FBase->Table<TXiBulletin>();
    TypeBulletin B{};
    B.Ident = ++FIdent;
    Bulletins.SetNumeroBulletinStandard(Bulletins.CreerArticleSansControle(B));
    FBase->Parametres<TParametresGrille>()->SetPlacesParSequence(4);
    FMaths = ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) {
      M.Libelle = u"MATHS";
      M.Code = u"MATH";
    });
    F3A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3A"; });
    F3B = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3B"; });
    FGroupe = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
      G.NomKRT = u"G1";
      G.NomVELTRAC = u"G1";
    });
    FProf = ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) { P.Nom = u"DUPONT"; });
  }

  TypeService Lire(Cardinal N) { return FBase->Table<TXiService>()->Lire(N); }
  Integer NombreServices() { return FBase->Table<TXiService>()->NombreArticles(); }

  Cardinal FIdent = 0;
  Cardinal FMaths = 0, F3A = 0, F3B = 0, FGroupe = 0, FProf = 0;
};

// The base holds Mr and Mrs as built-in civilities (no Miss nor Mr and Mrs), a civility of its
// user named "Dr" and one named " Pr" with its leading blank.
TEST_F(ServicesStsWeb, CorrespondanceDesCivilites) {
  auto Civilite = [&](const char16_t* ANom, TypeOrigineCreationCivilite AOrigine) {
    return ArticleEssai<TXiCivilite>(*FBase, FIdent, [&](TypeCivilite& C) {
      C.Nom = ANom;
      C.OrigineCreation = AOrigine;
    });
  };
  const Cardinal M = Civilite(u"M.", OCC_Pre_Monsieur);
  const Cardinal Mme = Civilite(u"Mme", OCC_Pre_Madame);
  const Cardinal Dr = Civilite(u"Dr", OCC_Utilisateur);
  const Cardinal Pr = Civilite(u" Pr", OCC_Utilisateur);
  const Cardinal Mlle = Civilite(u"Mlle", OCC_Utilisateur);
  struct Cas {
    const char16_t* Court;
    const char16_t* Long;
    Cardinal Civilite;
  };
  const Cas Cases[] = {Cas{u"XYZ", u"MADAME", Mme},          // the origin, whatever the short label
                       Cas{u"Dr", u"MADAME ", Dr},           // a trailing blank: no origin
                       Cas{u" Dr ", u"DOCTEUR", Dr},         // the short label trimmed
                       Cas{u"M.", u"monsieur", M},           // no origin in lower case: by name
                       Cas{u" Pr", u"", Pr},                 // as written when the trimmed name is none
                       Cas{u"Mlle", u"MADEMOISELLE", Mlle},  // no Miss of that origin: by name
                       Cas{u"  ", u"MADAME", 0},             // a blank short label matches nothing
                       Cas{u"Inconnu", u"", 0}};
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const Cas& C = Cases[I];
    EXPECT_EQ(CiviliteStsWeb(C.Court, C.Long), C.Civilite) << "case " << I;
  }

  // An individual's codes: "3" is Mr and Mrs (none in this base), never Miss.
  EXPECT_EQ(CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(u"1")), M);
  EXPECT_EQ(CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(u"2")), Mme);
  EXPECT_EQ(OrigineCiviliteIndividuStsWeb(u"3"), OCC_Pre_MonsieurMadame);
  EXPECT_EQ(CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(u"3")), 0u);
  const Cardinal MEtMme = Civilite(u"M. et Mme", OCC_Pre_MonsieurMadame);
  EXPECT_EQ(CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(u"3")), MEtMme);
  for (const char16_t* Code : {u"", u"4", u" 1", u"M"})
    EXPECT_EQ(CiviliteDOrigineStsWeb(OrigineCiviliteIndividuStsWeb(Code)), 0u);
}

TEST_F(ServicesStsWeb, CreeSurClasseOuGroupeAvecSesPlaces) {
  Cardinal N = 0;
  ASSERT_EQ(TransfererServiceStsWeb({FMaths, F3A, 0, FProf, 2.5}, N), TypeResultatServiceStsWeb::Cree);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Lire(N).NumeroClasse, F3A);
  EXPECT_EQ(Lire(N).NumeroGroupe, 0u);
  EXPECT_EQ(Lire(N).NumeroMatiere, FMaths);
  EXPECT_EQ(Lire(N).NumeroProfesseur, FProf);
  EXPECT_EQ(Lire(N).VolumeHoraire, 10u);

  FBase->Parametres<TParametresGrille>()->SetPlacesParSequence(2);
  Cardinal G = 0;
  ASSERT_EQ(TransfererServiceStsWeb({FMaths, 0, FGroupe, FProf, 2.5}, G), TypeResultatServiceStsWeb::Cree);
  EXPECT_EQ(Lire(G).NumeroGroupe, FGroupe);
  EXPECT_EQ(Lire(G).NumeroClasse, 0u);
  EXPECT_EQ(Lire(G).VolumeHoraire, 4u);
}

// The duplicate of 3A's service comes after 3B's: the cursor then holds 3B's, which must keep its
// hours; 3A's receives them.
TEST_F(ServicesStsWeb, DoublonCumuleSurLeServiceDeSaCle) {
  Cardinal A = 0, B = 0, D = 0;
  ASSERT_EQ(TransfererServiceStsWeb({FMaths, F3A, 0, FProf, 2.5}, A), TypeResultatServiceStsWeb::Cree);
  ASSERT_EQ(TransfererServiceStsWeb({FMaths, F3B, 0, FProf, 2}, B), TypeResultatServiceStsWeb::Cree);
  ASSERT_EQ(FBase->Table<TXiService>()->GetGestionCourant()->NumeroArticleCourant(), B);
  const Integer Avant = NombreServices();

  EXPECT_EQ(TransfererServiceStsWeb({FMaths, F3A, 0, FProf, 1}, D), TypeResultatServiceStsWeb::Cumule);
  EXPECT_EQ(D, A);
  EXPECT_EQ(Lire(A).VolumeHoraire, 14u);
  EXPECT_EQ(Lire(B).VolumeHoraire, 8u);
  EXPECT_EQ(NombreServices(), Avant);
  EXPECT_EQ(FBase->Table<TXiService>()->GetGestionCourant()->NumeroArticleCourant(), B);
}

TEST_F(ServicesStsWeb, RefusSansServiceDeMemeCle) {
  const Integer Avant = NombreServices();
  Cardinal N = 7;
  // No subject: the creation is refused and no service holds that key.
  EXPECT_EQ(TransfererServiceStsWeb({0, F3A, 0, FProf, 2}, N), TypeResultatServiceStsWeb::Refuse);
  EXPECT_EQ(N, 0u);
  // Hours the grid cannot hold: nothing is asked of the base.
  EXPECT_EQ(TransfererServiceStsWeb({FMaths, F3A, 0, FProf, -1}, N), TypeResultatServiceStsWeb::Refuse);
  EXPECT_EQ(NombreServices(), Avant);
}

TEST_F(ServicesStsWeb, StructuresEnConstruction) {
  TStructuresStsWebEcole S(false);
  EXPECT_EQ(S.TablesKrT(), nullptr);
  S.AvantDivisions();
  const TResultatStsWeb C = S.TransfererDivision(u"4A", FProf);
  ASSERT_FALSE(C.Erreur);
  ASSERT_NE(C.Numero, 0u);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C.Numero).Nom, u"4A");
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(C.Numero).NumeroProfPrincipal, FProf);
  // A class of that name exists: refused.
  EXPECT_TRUE(S.TransfererDivision(u"3A", 0).Erreur);

  S.AvantGroupes();
  const TResultatStsWeb G = S.TransfererGroupe(u"LV2");
  ASSERT_FALSE(G.Erreur);
  ASSERT_NE(G.Numero, 0u);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(G.Numero).NomGroupeGEP, u"LV2");
  // G1 exists: its creation is refused, G1 takes the GEP name and the article stays unlinked.
  const TResultatStsWeb G1 = S.TransfererGroupe(u"G1");
  EXPECT_FALSE(G1.Erreur);
  EXPECT_EQ(G1.Numero, 0u);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(FGroupe).NomGroupeGEP, u"G1");
}

TEST_F(ServicesStsWeb, StructuresEnMiseAJour) {
  // A group known only by its SCONET code (its GEP name), not by its product-side name.
  const Cardinal Sconet = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
    G.NomKRT = u"Latin";
    G.NomVELTRAC = u"Latin";
    G.NomGroupeGEP = u"LAT";
  });
  const Integer Classes = FBase->Table<TXiClasse>()->NombreArticles();
  const Integer Groupes = FBase->Table<TXiGroupe>()->NombreArticles();
  TStructuresStsWebEcole S(true);
  ASSERT_NE(S.TablesKrT(), nullptr);
  TXiClasseKrT& ClassesKrT = *S.TablesKrT()->XiClasseKrT;
  TXiGroupeKrT& GroupesKrT = *S.TablesKrT()->XiGroupeKrT;

  S.AvantDivisions();
  const TResultatStsWeb A = S.TransfererDivision(u"3A", FProf);
  EXPECT_FALSE(A.Erreur);
  EXPECT_EQ(A.Numero, F3A);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(F3A).NumeroProfPrincipal, 0u);  // the base's class untouched
  for (const char16_t* Code : {u"5A", u"5B"}) {
    const TResultatStsWeb R = S.TransfererDivision(Code, 0);
    EXPECT_FALSE(R.Erreur);
    EXPECT_EQ(R.Numero, 0u);
  }
  ASSERT_EQ(ClassesKrT.NombreArticles(), 2);
  std::vector<std::pair<Cardinal, String>> Lus;
  for (Cardinal N : ClassesKrT.ListeNumeros()) Lus.emplace_back(ClassesKrT.Lire(N).Ident, ClassesKrT.Lire(N).CodeKrT);
  std::sort(Lus.begin(), Lus.end());
  EXPECT_EQ(Lus, (std::vector<std::pair<Cardinal, String>>{{1, u"5A"}, {2, u"5B"}}));

  S.AvantGroupes();
  const TResultatStsWeb G = S.TransfererGroupe(u"G1");
  EXPECT_EQ(G.Numero, FGroupe);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(FGroupe).NomGroupeGEP, u"G1");
  const TResultatStsWeb L = S.TransfererGroupe(u"LAT");
  EXPECT_FALSE(L.Erreur);
  EXPECT_EQ(L.Numero, 0u);
  ASSERT_EQ(GroupesKrT.NombreArticles(), 1);
  const TypeGroupeKrT K = GroupesKrT.Lire(GroupesKrT.ListeNumeros()[0]);
  EXPECT_EQ(K.Ident, 1u);  // the groups' counter starts again from 0
  EXPECT_EQ(K.NOM, u"LAT");
  EXPECT_EQ(K.CodeSCONET, u"LAT");
  // Before the groups every GEP name was emptied, the SCONET-only group's too.
  EXPECT_EQ(FBase->Table<TXiGroupe>()->Lire(Sconet).NomGroupeGEP, u"");
  EXPECT_EQ(FBase->Table<TXiClasse>()->NombreArticles(), Classes);
  EXPECT_EQ(FBase->Table<TXiGroupe>()->NombreArticles(), Groupes);
}

TEST_F(ServicesStsWeb, Professeurs) {
  // What a teacher the teachers' service creates refers to.
  PreparerProfesseurs(*FBase);
  TypeAutorisationProfesseur Profil;
  FBase->Table<TXiAutorisationProfesseur>()->InitialiserContenu(Profil);
  Profil.OrigineCreation = OCAPr_Pre_Profil1;
  Profil.Ident = ++FIdent;
  FBase->Table<TXiAutorisationProfesseur>()->CreerArticleSansControle(Profil);
  const Cardinal Mme = ArticleEssai<TXiCivilite>(*FBase, FIdent, [&](TypeCivilite& C) {
    C.Nom = u"Mme";
    C.OrigineCreation = OCC_Pre_Madame;
  });
  {
    TStructuresStsWebEcole S(false);
    S.AvantIndividus();
    const TResultatStsWeb P = S.TransfererProfesseur(u"MARTIN", u"Anne", Mme, 5);
    ASSERT_FALSE(P.Erreur);
    ASSERT_NE(P.Numero, 0u);
    EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(P.Numero).Nom, u"MARTIN");
    EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(P.Numero).NumeroCivilite, Mme);
  }
  const Integer Avant = FBase->Table<TXiProfesseur>()->NombreArticles();
  TStructuresStsWebEcole S(true);
  S.AvantIndividus();
  EXPECT_EQ(S.TransfererProfesseur(u"MARTIN", u"Anne", 0, 0).Numero,
            FBase->Table<TXiProfesseur>()->ChercherParNomPrenom(u"MARTIN", u"Anne"));
  const TResultatStsWeb N = S.TransfererProfesseur(u"DURAND", u"Paul", 0, 3);
  EXPECT_FALSE(N.Erreur);
  EXPECT_EQ(N.Numero, 0u);
  TXiProfesseurKrT& K = *S.TablesKrT()->XiProfesseurKrT;
  ASSERT_EQ(K.NombreArticles(), 1);
  const TypeProfesseurKrT P = K.Lire(K.ListeNumeros()[0]);
  EXPECT_EQ(P.Ident, 1u);
  EXPECT_EQ(P.NomKrT, u"DURAND");
  EXPECT_EQ(P.PrenomKrT, u"Paul");
  EXPECT_EQ(P.IdentCiviliteKrT, 3u);
  EXPECT_EQ(P.NombreDOccurences, 1u);
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->NombreArticles(), Avant);
}

TEST_F(ServicesStsWeb, Matieres) {
  {
    TStructuresStsWebEcole S(false);
    S.AvantMatieres();
    const TResultatStsWeb F = S.TransfererMatiere(u"FRANC", u"FRANCAIS");
    ASSERT_FALSE(F.Erreur);
    ASSERT_NE(F.Numero, 0u);
    EXPECT_NE(F.Numero, FMaths);
    EXPECT_EQ(FBase->Table<TXiMatiere>()->Lire(F.Numero).Code, u"FRANC");
    EXPECT_EQ(FBase->Table<TXiMatiere>()->Lire(F.Numero).Libelle, u"FRANCAIS");
    // Already there: the creation is refused and the base's subject is linked.
    const TResultatStsWeb M = S.TransfererMatiere(u"MATH", u"MATHS");
    EXPECT_FALSE(M.Erreur);
    EXPECT_EQ(M.Numero, FMaths);
  }
  const Integer Avant = FBase->Table<TXiMatiere>()->NombreArticles();
  TStructuresStsWebEcole S(true);
  S.AvantMatieres();
  EXPECT_EQ(S.TransfererMatiere(u"MATH", u"MATHS").Numero, FMaths);
  // Same code, another label: not that subject.
  const TResultatStsWeb A = S.TransfererMatiere(u"MATH", u"MATHEMATIQUES");
  EXPECT_FALSE(A.Erreur);
  EXPECT_EQ(A.Numero, 0u);
  TXiMatiereKrT& K = *S.TablesKrT()->XiMatiereKrT;
  ASSERT_EQ(K.NombreArticles(), 1);
  const TypeMatiereKrT R = K.Lire(K.ListeNumeros()[0]);
  EXPECT_EQ(R.Ident, 1u);
  EXPECT_EQ(R.CodeKrT, u"MATH");
  EXPECT_EQ(R.LibelleKrT, u"MATHEMATIQUES");
  EXPECT_EQ(R.CouleurKrT, 0xFFFFu);
  EXPECT_EQ(FBase->Table<TXiMatiere>()->NombreArticles(), Avant);
}

// Without a principal establishment only the school year changes; with one, it takes the
// export's name, UAJ and academy.
TEST_F(ServicesStsWeb, EtablissementAcademieEtAnnee) {
  if (!GetServiceEtablissement(Liste())) Creer<TServiceEtablissement>(Liste(), FNetBase, FBase);
  TXiEtablissementBase& Bases = *FBase->Table<TXiEtablissementBase>();
  TXiEtablissement& Etablissements = *FBase->Table<TXiEtablissement>();
  const Cardinal Ancien = ArticleEssai<TXiEtablissement>(*FBase, FIdent, [](TypeEtablissement& E) { E.Nom = u"ancien"; });
  const TEtablissementStsWeb Uaj{u"COLLEGE", u"VOLTAIRE", u"1 RUE", u"75001", u"PARIS", u"0102030405", u"0750001A"};

  ASSERT_EQ(EtablissementPrincipalStsWeb(), 0u);
  TransfererEtablissementStsWeb(Uaj);
  TransfererAcademieStsWeb(u"PARIS");
  EXPECT_TRUE(TransfererAnneeScolaireStsWeb(2026));
  EXPECT_EQ(Etablissements.Lire(Ancien).Nom, u"ancien");
  EXPECT_EQ(Etablissements.Lire(Ancien).NumeroRNE, u"");
  EXPECT_EQ(Etablissements.Lire(Ancien).Academie, u"");
  EXPECT_EQ(FBase->Parametres<TParametresAnnee>()->GetAnneeScolaire(), u"2026");

  if (const Cardinal B = Bases.GetNumeroEtablissementPrincipal()) {
    TypeEtablissementBase R = Bases.Lire(B);
    R.NumeroEtablissement = Ancien;
    ASSERT_TRUE(Bases.ModifierArticleSansControle(B, R));
  } else {
    ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [&](TypeEtablissementBase& R) {
      R.Rang = Et_Principal;
      R.NumeroEtablissement = Ancien;
    });
  }
  ASSERT_EQ(EtablissementPrincipalStsWeb(), Ancien);
  TransfererEtablissementStsWeb(Uaj);
  TransfererAcademieStsWeb(u"PARIS");
  EXPECT_EQ(Etablissements.Lire(Ancien).Nom, u"COLLEGE VOLTAIRE");
  EXPECT_EQ(Etablissements.Lire(Ancien).NumeroRNE, u"0750001A");
  EXPECT_EQ(Etablissements.Lire(Ancien).Academie, u"PARIS");
}

TEST_F(ServicesStsWeb, MEFTrouveOuCree) {
  TXiMEF& MEFs = *FBase->Table<TXiMEF>();
  const Cardinal Existant = ArticleEssai<TXiMEF>(*FBase, FIdent, [](TypeMEF& M) {
    M.Code = u"3EME";
    M.Code2 = u"";
    M.LibelleLong = u"ancien";
  });
  EXPECT_EQ(TransfererMEFStsWeb(u"3EME", u"", u"TROISIEME", u"10010012110"), Existant);
  EXPECT_EQ(MEFs.Lire(Existant).LibelleLong, u"TROISIEME");
  EXPECT_EQ(MEFs.Lire(Existant).Matricule, u"10010012110");

  const Integer Avant = MEFs.NombreArticles();
  const Cardinal Nouveau = TransfererMEFStsWeb(u"3EME", u"SEGPA", u"TROISIEME SEGPA", u"16710001110");
  ASSERT_NE(Nouveau, 0u);
  EXPECT_NE(Nouveau, Existant);
  EXPECT_EQ(MEFs.NombreArticles(), Avant + 1);
  EXPECT_EQ(MEFs.Lire(Nouveau).Code2, u"SEGPA");
  EXPECT_EQ(MEFs.Lire(Nouveau).Libelle, u"");
  EXPECT_EQ(MEFs.Lire(Nouveau).LibelleLong, u"TROISIEME SEGPA");
  EXPECT_EQ(MEFs.Lire(Nouveau).Matricule, u"16710001110");
}

TEST_F(ServicesStsWeb, Disciplines) {
  if (!GetServiceDiscipline(Liste())) Creer<TServiceDiscipline>(Liste(), FBase);
  TXiDiscipline& Disciplines = *FBase->Table<TXiDiscipline>();
  // Update mode: only a discipline of the base is linked, and takes the export's label.
  const TResultatStsWeb Absente = TransfererDisciplineStsWeb(true, u"L0422", u"MATHEMATIQUES", FProf);
  EXPECT_TRUE(Absente.Erreur);
  EXPECT_EQ(Disciplines.ChercherParNom(u"L0422"), 0u);
  // Build mode: created, and the teacher takes it.
  const TResultatStsWeb Creee = TransfererDisciplineStsWeb(false, u"L0422", u"MATHS", FProf);
  ASSERT_FALSE(Creee.Erreur);
  ASSERT_NE(Creee.Numero, 0u);
  EXPECT_EQ(Disciplines.Lire(Creee.Numero).Libelle, u"MATHS");
  EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(FProf).NumeroDiscipline, Creee.Numero);
  const TResultatStsWeb Trouvee = TransfererDisciplineStsWeb(true, u"L0422", u"MATHEMATIQUES", 0);
  EXPECT_FALSE(Trouvee.Erreur);
  EXPECT_EQ(Trouvee.Numero, Creee.Numero);
  EXPECT_EQ(Disciplines.Lire(Creee.Numero).Libelle, u"MATHEMATIQUES");
}

TEST_F(ServicesStsWeb, PersonnelCPE) {
  if (!GetServicePersonnel(Liste())) Creer<TServicePersonnel>(Liste(), FBase);
  const Cardinal Mme = ArticleEssai<TXiCivilite>(*FBase, FIdent, [&](TypeCivilite& C) {
    C.Nom = u"Mme";
    C.OrigineCreation = OCC_Pre_Madame;
  });
  TXiPersonnel& Personnels = *FBase->Table<TXiPersonnel>();
  // Without a "CPE" function: created with its civility only.
  const Cardinal A = CreerPersonnelCPEStsWeb(u"ROBERT", u"Lise", Mme);
  ASSERT_NE(A, 0u);
  EXPECT_EQ(Personnels.Lire(A).Nom, u"ROBERT");
  EXPECT_EQ(Personnels.Lire(A).NumeroCivilite, Mme);
  const Cardinal SansFonction = Personnels.Lire(A).NumeroFonction;
  const Cardinal Cpe = ArticleEssai<TXiFonctionPersonnel>(*FBase, FIdent, [](TypeFonctionPersonnel& F) { F.Nom = u"CPE"; });
  const Cardinal B = CreerPersonnelCPEStsWeb(u"PETIT", u"Marc", 0);
  ASSERT_NE(B, 0u);
  EXPECT_EQ(Personnels.Lire(B).NumeroFonction, Cpe);
  EXPECT_EQ(Personnels.Lire(A).NumeroFonction, SansFonction);
}

TEST_F(ServicesStsWeb, ArticleDeService) {
  using E = TEnseignantServiceStsWeb;
  const Cardinal Autre = ArticleEssai<TXiProfesseur>(*FBase, FIdent, [](TypeProfesseur& P) { P.Nom = u"BLANC"; });
  const Integer Avant = NombreServices();

  // No subject, no structure: the error before anything is made.
  EXPECT_TRUE(TransfererServiceArticleStsWeb(0, F3A, false, 2, {E{true, FProf, 2}}).Erreur);
  EXPECT_TRUE(TransfererServiceArticleStsWeb(FMaths, 0, true, 2, {E{true, FProf, 2}}).Erreur);
  // Teachers all without an individual: warnings only.
  const TBilanServiceStsWeb Sans = TransfererServiceArticleStsWeb(FMaths, F3A, false, 2, {E{false, 0, 1.5}, E{false, 0, 0.5}});
  EXPECT_FALSE(Sans.Erreur);
  EXPECT_EQ(Sans.Numero, 0u);
  ASSERT_EQ(Sans.Avertissements.size(), 2u);
  EXPECT_TRUE(Sans.Avertissements[0].starts_with(u"L'individu réalisant le service n'est pas dans la liste des individus (DUREE=1"));
  EXPECT_EQ(NombreServices(), Avant);

  // Two teachers on the group: two services, the article linked to the last one.
  const TBilanServiceStsWeb Deux = TransfererServiceArticleStsWeb(FMaths, FGroupe, true, 1, {E{true, FProf, 1}, E{true, Autre, 1}});
  EXPECT_FALSE(Deux.Erreur);
  EXPECT_EQ(NombreServices(), Avant + 2);
  EXPECT_EQ(Lire(Deux.Numero).NumeroProfesseur, Autre);
  EXPECT_EQ(Lire(Deux.Numero).NumeroGroupe, FGroupe);

  // A teacher not transferred ends the walk: the one after gets nothing.
  const TBilanServiceStsWeb Arret = TransfererServiceArticleStsWeb(FMaths, F3B, false, 1, {E{true, 0, 1}, E{true, FProf, 1}});
  EXPECT_TRUE(Arret.Erreur);
  EXPECT_EQ(NombreServices(), Avant + 2);
}

TEST_F(ServicesStsWeb, CivilitesEnMiseAJour) {
  const Cardinal Mme = ArticleEssai<TXiCivilite>(*FBase, FIdent, [&](TypeCivilite& C) {
    C.Nom = u"Mme";
    C.OrigineCreation = OCC_Pre_Madame;
  });
  TStructuresStsWebEcole S(true);
  S.AvantCivilites();
  const TResultatStsWeb A = S.TransfererCivilite(u" MME ", u"MADAME");
  EXPECT_FALSE(A.Erreur);
  EXPECT_EQ(A.Numero, Mme);
  const TResultatStsWeb B = S.TransfererCivilite(u"DR", u"DOCTEUR");
  EXPECT_TRUE(B.Erreur);
  TXiCiviliteKrT& K = *S.TablesKrT()->XiCiviliteKrT;
  ASSERT_EQ(K.NombreArticles(), 2);
  std::vector<std::tuple<Cardinal, String, Cardinal>> Lus;
  for (Cardinal N : K.ListeNumeros()) Lus.emplace_back(K.Lire(N).Ident, K.Lire(N).Nom, K.Lire(N).IdentCiviliteVLT);
  std::sort(Lus.begin(), Lus.end());
  const Cardinal IdentMme = FBase->Table<TXiCivilite>()->Lire(Mme).Ident;
  EXPECT_EQ(Lus, (std::vector<std::tuple<Cardinal, String, Cardinal>>{{1, u" MME ", IdentMme}, {2, u"DR", 0}}));

  // Build mode: nothing kept for the correspondence.
  TStructuresStsWebEcole C(false);
  EXPECT_EQ(C.TransfererCivilite(u"Mme", u"").Numero, Mme);
}

class TChoixCompte : public IChoixCorrespondanceKrT {
 public:
  Integer Choisir(TCorrespondanceKrT&) override {
    ++FAppels;
    return cCorrespondanceAnnulee;
  }
  Integer FAppels = 0;
};

// A screen only for a list whose product table holds a record; without choices it is cancelled.
TEST_F(ServicesStsWeb, EcransDeCorrespondance) {
  {
    TChoixCompte Choix;
    TStructuresStsWebEcole S(true, &Choix);
    EXPECT_TRUE(S.CorrespondanceValidee(cListeKrTClasses));
    S.TransfererDivision(u"5A", 0);
    EXPECT_TRUE(S.CorrespondanceValidee(cListeKrTGroupes));
    EXPECT_EQ(Choix.FAppels, 0);
    EXPECT_FALSE(S.CorrespondanceValidee(cListeKrTClasses));
    EXPECT_EQ(Choix.FAppels, 1);
  }
  TStructuresStsWebEcole S(true);
  S.TransfererGroupe(u"LAT");
  EXPECT_FALSE(S.CorrespondanceValidee(cListeKrTGroupes));
  // Build mode never shows a screen.
  TStructuresStsWebEcole C(false);
  EXPECT_TRUE(C.CorrespondanceValidee(cListeKrTClasses));
}

}  // namespace
}  // namespace test
}  // namespace qv
