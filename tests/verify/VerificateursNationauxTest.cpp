// The national staging tables' own checks, each run by its table's verifier over a small seeded
// base, with correction, the repairs made through the staging services.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/teaching/ServicesListesEtablissement.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "verify/tables/VerificateurDor_DivisionGEP.h"
#include "verify/tables/VerificateurDor_EleveGEP.h"
#include "verify/tables/VerificateurDor_GroupeGEP.h"
#include "verify/tables/VerificateurDor_MatiereGEP.h"
#include "verify/tables/VerificateurDor_ProfesseurGEP.h"
#include "verify/tables/VerificateurDor_RelationGroupeDivisionGEP.h"
#include "verify/tables/VerificateurDor_RelationProfesseurProfesseurGEP.h"
#include "verify/tables/VerificateurDor_ResponsableGEP.h"
#include "verify/tables/VerificateurDor_SalleGEP.h"

namespace qv {
namespace test {
namespace {

class VerificateursNationaux : public BaseCourante {
 protected:
  // The staging services' stand-ins the corrections call, each unless the list has its service.
  void SetUp() override {
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
    RecenserRangee(u"TServiceDivisionGEP", IServiceDivisionGEP::IID);
    RecenserRangee(u"TServiceGroupeGEP", IServiceGroupeGEP::IID);
    RecenserRangee(u"TServiceEleveGEPDirect", IServiceEleveGEPDirect::IID);
    RecenserRangee(u"TServiceEleveGEP", IServiceEleveGEP::IID);
    RecenserRangee(u"TServiceMatiereGEP", IServiceMatiereGEP::IID);
    RecenserRangee(u"TServiceProfesseurGEP", IServiceProfesseurGEP::IID);
    RecenserRangee(u"TServiceRelationProfesseurProfesseurGEP", IServiceRelationProfesseurProfesseurGEP::IID);
  }
  // The service of the list's row that makes AClasse, unless one is registered under AIID.
  void RecenserRangee(const String& AClasse, const TGUID& AIID) {
    if (Liste()->ProxyRecense(AIID)) return;
    for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
      if (R.Creation && AClasse == R.Classe) (*R.Creation)(Liste(), nullptr, FBase);
  }
  template <class K, class I>
  void Recenser() {
    if (!Liste()->ProxyRecense(I::IID)) CreerServiceDeRangee<K>(Liste(), nullptr, FBase);
  }
  Cardinal Principal() { return FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal(); }
  // The own checks of the table X by its verifier V, corrected; the report's lines.
  template <class V, class X>
  std::vector<String> Corriger() {
    const auto Verificateur = TVerificateurTable::Creer<V>(FBase, true, FBase->Table<X>());
    TRef<IOptionsVerification> O;
    CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, O);
    TRef<IErreur> E;
    Verificateur->VerifierSpecifiques(O.get(), nullptr, E);
    return LignesDuRapport(TexteErreur(E));
  }
  Cardinal Salle(const String& ANom) {
    return ArticleEssai<TXiSalleGEP>(*FBase, FIdent, [&](TypeSalleGEP& S) { S.Nom = ANom; });
  }
  Cardinal Responsable(const String& ANom, const String& APrenoms, const String& AAdresse) {
    TXiResponsableGEP& T = *FBase->Table<TXiResponsableGEP>();
    TypeResponsableGEP R;
    T.InitialiserContenu(R);
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.Adresse1 = AAdresse;
    return T.CreerArticleSansControle(R);
  }
  Cardinal Division(const String& ANom, Cardinal AEtablissement, bool APartie = false) {
    return ArticleEssai<TXiDivisionGEP>(*FBase, FIdent, [&](TypeDivisionGEP& D) {
      D.Nom = ANom;
      D.NumeroEtablissementBase = AEtablissement;
      D.Partie = APartie;
    });
  }
  // A class-part link of the part APartie to the division ADivision.
  void PartieDe(Cardinal APartie, Cardinal ADivision) {
    ArticleEssai<TXiRelationGroupeDivisionGEP>(*FBase, FIdent, [&](TypeRelationGroupeDivisionGEP& R) {
      R.GenreRelationRessourceGEP = tgr_ClassePartie;
      R.NumeroGroupe = ADivision;
      R.NumeroDivision = APartie;
    });
  }
  static bool Contient(const std::vector<String>& ALignes, const String& ALigne) {
    return std::find(ALignes.begin(), ALignes.end(), ALigne) != ALignes.end();
  }
  static String Num(Cardinal N) { return IntToStr(N); }
  Cardinal FIdent = 7000;
};

// " B" with no room "B" becomes "B"; "C " beside "C" and "C_1" becomes "C_2".
TEST_F(VerificateursNationaux, NomsDesSallesSansEspaces) {
  const Cardinal B = Salle(u" B");
  Salle(u"C");
  Salle(u"C_1");
  const Cardinal C = Salle(u"C ");
  EXPECT_EQ((Corriger<TVerificateurSalleGEP, TXiSalleGEP>()),
            (std::vector<String>{u"Le nom de la salle gep numéro " + Num(B) + u" contient des espaces",
                                 u"Correction Nom pour la salle gep numéro " + Num(B),
                                 u"La salle gep numéro " + Num(C) + u" existe déjà sans espace",
                                 u"Correction Nom pour la salle gep numéro " + Num(C)}));
  EXPECT_EQ(FBase->Table<TXiSalleGEP>()->Lire(B).Nom, u"B");
  EXPECT_EQ(FBase->Table<TXiSalleGEP>()->Lire(C).Nom, u"C_2");
}

// A guardian whose first address line alone has a trailing blank, beside a namesake at the
// trimmed address, gets the suffix on his names and his address; one without namesake is only
// trimmed.
TEST_F(VerificateursNationaux, ClesUniquesDesResponsables) {
  Responsable(u"Martin", u"Paul", u"1 rue Haute");
  const Cardinal Double = Responsable(u"Martin", u"Paul", u"1 rue Haute ");
  const Cardinal Seul = Responsable(u" Durand", u"Anne", u"2 rue Basse");
  const std::vector<String> Lignes = Corriger<TVerificateurResponsableGEP, TXiResponsableGEP>();
  const auto A = [&](const String& L) { return std::find(Lignes.begin(), Lignes.end(), L) != Lignes.end(); };
  EXPECT_TRUE(A(u"Le responsable gep numéro " + Num(Double) + u" existe déjà sans espace"));
  EXPECT_TRUE(A(u"Trim sur clés uniques du responsable gep numéro " + Num(Double)));
  EXPECT_TRUE(A(u"Une des clés uniques du responsable gep numéro " + Num(Seul) + u" contient des espaces"));
  const TXiResponsableGEP& T = *FBase->Table<TXiResponsableGEP>();
  TypeResponsableGEP R{};
  ASSERT_TRUE(T.LireArticle(Double, R));
  EXPECT_EQ(R.Nom, u"Martin_1");
  EXPECT_EQ(R.Prenoms, u"Paul_1");
  EXPECT_EQ(R.Adresse1, u"1 rue Haute_1");
  ASSERT_TRUE(T.LireArticle(Seul, R));
  EXPECT_EQ(R.Nom, u"Durand");
}

// A part's link to its division naming a national group but no national division is deleted;
// a group's component link to that group stays.
TEST_F(VerificateursNationaux, GroupeDesLiensGroupeDivision) {
  ArticleEssai<TXiGroupeGEP>(*FBase, FIdent, [](TypeGroupeGEP& G) { G.Nom = u"G0"; });
  const Cardinal Groupe = ArticleEssai<TXiGroupeGEP>(*FBase, FIdent, [](TypeGroupeGEP& G) { G.Nom = u"G1"; });
  const Cardinal Division = ArticleEssai<TXiDivisionGEP>(*FBase, FIdent, [](TypeDivisionGEP& D) { D.Nom = u"2A"; });
  const auto Lien = [&](TypeGenreRelationRessourceGEP AGenre) {
    return ArticleEssai<TXiRelationGroupeDivisionGEP>(*FBase, FIdent, [&](TypeRelationGroupeDivisionGEP& R) {
      R.GenreRelationRessourceGEP = AGenre;
      R.NumeroGroupe = Groupe;
      R.NumeroDivision = Division;
    });
  };
  const Cardinal Composante = Lien(tgr_GroupeComposante), Partie = Lien(tgr_ClassePartie);
  ASSERT_FALSE(FBase->Table<TXiDivisionGEP>()->ArticleExiste(Groupe));
  EXPECT_EQ((Corriger<TVerificateurRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP>()),
            (std::vector<String>{u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + Num(Partie),
                                 u"Suppression article effectuée"}));
  EXPECT_TRUE(FBase->Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(Composante));
  EXPECT_FALSE(FBase->Table<TXiRelationGroupeDivisionGEP>()->ArticleExiste(Partie));
}

// A division's name with blanks beside a namesake of its establishment and part flag takes the
// first free suffix; a namesake of another establishment, or a whole division beside a part,
// counts for nothing. The groups' names alike, by establishment.
TEST_F(VerificateursNationaux, NomsDesDivisionsEtDesGroupesSansEspaces) {
  const Cardinal Autre = ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [](TypeEtablissementBase& E) { E.Rang = Et_Secondaire; });
  const Cardinal A = Division(u"A", Principal());
  struct Cas {
    const char16_t* Nom;
    Cardinal Etablissement;
    bool Partie;
    bool Homonyme;
    const char16_t* Attendu;
  };
  const Cas cCas[] = {
      {u"A ", Principal(), false, true, u"A_1"},
      {u" A", Autre, false, false, u"A"},
      {u"A ", Principal(), true, false, u"A"},
  };
  std::vector<Cardinal> Divisions;
  for (const Cas& C : cCas) {
    Divisions.push_back(Division(C.Nom, C.Etablissement, C.Partie));
    if (C.Partie) PartieDe(Divisions.back(), A);
  }
  const std::vector<String> Lignes = Corriger<TVerificateurDivisionGEP, TXiDivisionGEP>();
  for (size_t I = 0; I < std::size(cCas); ++I) {
    const String N = Num(Divisions[I]);
    EXPECT_TRUE(Contient(Lignes, u"Le nom de la division gep numéro " + N +
                                     (cCas[I].Homonyme ? u" existe déjà sans espace" : u" contient des espaces")))
        << I;
    EXPECT_TRUE(Contient(Lignes, u"Correction Nom pour la division GEP numéro " + N)) << I;
    EXPECT_EQ(FBase->Table<TXiDivisionGEP>()->Lire(Divisions[I]).Nom, cCas[I].Attendu) << I;
  }
  EXPECT_EQ(FBase->Table<TXiDivisionGEP>()->Lire(A).Nom, u"A");

  const auto Groupe = [&](const String& ANom, Cardinal AEtablissement) {
    return ArticleEssai<TXiGroupeGEP>(*FBase, FIdent, [&](TypeGroupeGEP& G) {
      G.Nom = ANom;
      G.NumeroEtablissementBase = AEtablissement;
    });
  };
  Groupe(u"G", Principal());
  const Cardinal Double = Groupe(u"G ", Principal()), Seul = Groupe(u"G ", Autre);
  EXPECT_EQ((Corriger<TVerificateurGroupeGEP, TXiGroupeGEP>()),
            (std::vector<String>{u"Le nom du groupe gep numéro " + Num(Double) + u" existe déjà sans espace",
                                 u"Correction Nom pour le groupe GEP numéro " + Num(Double),
                                 u"Le nom du groupe gep numéro " + Num(Seul) + u" contient des espaces",
                                 u"Correction Nom pour le groupe GEP numéro " + Num(Seul)}));
  EXPECT_EQ(FBase->Table<TXiGroupeGEP>()->Lire(Double).Nom, u"G_1");
  EXPECT_EQ(FBase->Table<TXiGroupeGEP>()->Lire(Seul).Nom, u"G");
}

// A part that no class-part link holds is deleted; a part held, or a whole division, passes.
TEST_F(VerificateursNationaux, PartieSansDivisionSupprimee) {
  const Cardinal Entiere = Division(u"3A", Principal()), Tenue = Division(u"3A1", Principal(), true),
                 Orpheline = Division(u"3A2", Principal(), true);
  PartieDe(Tenue, Entiere);
  EXPECT_EQ((Corriger<TVerificateurDivisionGEP, TXiDivisionGEP>()),
            (std::vector<String>{u"Partie de DivisionGEP sans divisionGEP numéro " + Num(Orpheline),
                                 u"Suppression article effectuée"}));
  EXPECT_FALSE(FBase->Table<TXiDivisionGEP>()->ArticleExiste(Orpheline));
  EXPECT_TRUE(FBase->Table<TXiDivisionGEP>()->ArticleExiste(Tenue));
  EXPECT_TRUE(FBase->Table<TXiDivisionGEP>()->ArticleExiste(Entiere));
}

// Students whose names have blanks: beside a namesake born the same day both names take the same
// suffix; born another day they are only trimmed.
TEST_F(VerificateursNationaux, NomsDesElevesSansEspaces) {
  const TDateTime Jour = EncodeDate(2012, 3, 4);
  const auto Eleve = [&](const String& ANom, const String& APrenom, TDateTime ANaissance) {
    return ArticleEssai<TXiEleveGEP>(*FBase, FIdent, [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.Prenom = APrenom;
      E.InfoNaissance.Date = ANaissance;
    });
  };
  Eleve(u"Martin", u"Paul", Jour);
  const Cardinal Double = Eleve(u" Martin", u"Paul", Jour), Seul = Eleve(u"Martin", u"Paul ", Jour + 1);
  EXPECT_EQ((Corriger<TVerificateurEleveGEP, TXiEleveGEP>()),
            (std::vector<String>{u"L'élève GEP numéro " + Num(Double) + u" existe déjà sans espace",
                                 u"Correction nom et prénom de l'élève GEP numéro " + Num(Double),
                                 u"Le nom ou prénom de l'élève GEP numéro " + Num(Seul) + u" contient des espaces",
                                 u"Correction nom et prénom de l'élève GEP numéro " + Num(Seul)}));
  const TXiEleveGEP& T = *FBase->Table<TXiEleveGEP>();
  EXPECT_EQ(T.Lire(Double).Nom, u"Martin_1");
  EXPECT_EQ(T.Lire(Double).Prenom, u"Paul_1");
  EXPECT_EQ(T.Lire(Seul).Nom, u"Martin");
  EXPECT_EQ(T.Lire(Seul).Prenom, u"Paul");
}

// A subject whose label alone has blanks finds itself by its code: its code takes the first free
// suffix and its label is trimmed; a code with blanks and no namesake is trimmed.
TEST_F(VerificateursNationaux, CodeEtLibelleDesMatieresSansEspaces) {
  const auto Matiere = [&](const String& ACode, const String& ALibelle) {
    return ArticleEssai<TXiMatiereGEP>(*FBase, FIdent, [&](TypeMatiereGEP& M) {
      M.Code = ACode;
      M.Matricule = ACode;
      M.Libelle = ALibelle;
      M.NumeroEtablissementBase = Principal();
    });
  };
  const Cardinal Libelle = Matiere(u"MATH", u"Maths "), Code = Matiere(u" FRAN", u"Français");
  EXPECT_EQ((Corriger<TVerificateurMatiereGEP, TXiMatiereGEP>()),
            (std::vector<String>{u"La matière GEP numéro " + Num(Libelle) + u" existe déjà avec code sans espace",
                                 u"Correction d'espaces pour la matière GEP numéro " + Num(Libelle),
                                 u"La matière GEP numéro " + Num(Code) + u" contient des espaces sur code et/ou libellé",
                                 u"Correction d'espaces pour la matière GEP numéro " + Num(Code)}));
  const TXiMatiereGEP& T = *FBase->Table<TXiMatiereGEP>();
  EXPECT_EQ(T.Lire(Libelle).Code, u"MATH_1");
  EXPECT_EQ(T.Lire(Libelle).Libelle, u"Maths");
  EXPECT_EQ(T.Lire(Code).Code, u"FRAN");
}

// A teacher whose name alone ends with a blank, without namesake, is trimmed and keeps his first
// name; beside a namesake of his establishment both names take the suffix.
TEST_F(VerificateursNationaux, NomsDesProfesseursSansEspaces) {
  const auto Professeur = [&](const String& ANom, const String& APrenom) {
    return ArticleEssai<TXiProfesseurGEP>(*FBase, FIdent, [&](TypeProfesseurGEP& P) {
      P.Nom = ANom;
      P.Prenom = APrenom;
      P.NumeroIndividu = u"I" + IntToStr(FIdent);
      P.NumeroEtablissementBase = Principal();
    });
  };
  Professeur(u"Blanc", u"Luc");
  const Cardinal Seul = Professeur(u"Durand ", u"Anne"), Double = Professeur(u"Blanc", u" Luc");
  EXPECT_EQ((Corriger<TVerificateurProfesseurGEP, TXiProfesseurGEP>()),
            (std::vector<String>{u"Le nom ou prénom du prof gep numéro " + Num(Seul) + u" contient des espaces",
                                 u"Correction nom et prénom du professeur gep numéro " + Num(Seul),
                                 u"Le nom ou prénom du prof gep numéro " + Num(Double) + u" contient des espaces",
                                 u"Correction nom et prénom du professeur gep numéro " + Num(Double)}));
  const TXiProfesseurGEP& T = *FBase->Table<TXiProfesseurGEP>();
  EXPECT_EQ(T.Lire(Seul).Nom, u"Durand");
  EXPECT_EQ(T.Lire(Seul).Prenom, u"Anne");
  EXPECT_EQ(T.Lire(Double).Nom, u"Blanc_1");
  EXPECT_EQ(T.Lire(Double).Prenom, u"Luc_1");
}

// Three matches of one national teacher, one recording his individual number in another letter
// case: the two others are deleted, the report naming the last; the one that agrees stays and
// passes. A national teacher matched once, and matches that name none, pass.
TEST_F(VerificateursNationaux, ProfesseurGEPAssocieUneSeuleFois) {
  const auto Professeur = [&](const String& AIndividu) {
    return ArticleEssai<TXiProfesseurGEP>(*FBase, FIdent, [&](TypeProfesseurGEP& P) {
      P.Nom = u"Prof" + AIndividu;
      P.NumeroIndividu = AIndividu;
      P.NumeroEtablissementBase = Principal();
    });
  };
  const auto Lien = [&](Cardinal AProfesseur, Cardinal AProfesseurGEP, const String& AIndividu) {
    return ArticleEssai<TXiRelationProfesseurProfesseurGEP>(*FBase, FIdent, [&](TypeRelationProfesseurProfesseurGEP& R) {
      R.NumeroProfesseur = AProfesseur;
      R.NumeroProfesseurGEP = AProfesseurGEP;
      R.NumeroIndividuGEP = AIndividu;
    });
  };
  const Cardinal P = Professeur(u"ab12"), Q = Professeur(u"cd34");
  const Cardinal Premier = Lien(1, P, u"xx00"), Bon = Lien(2, P, u"AB12"), Dernier = Lien(3, P, u"yy11");
  const Cardinal Seul = Lien(4, Q, u"zz99");
  Lien(5, 0, u""), Lien(6, 0, u"");
  EXPECT_EQ((Corriger<TVerificateurRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP>()),
            (std::vector<String>{u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " +
                                     Num(Premier) + u" (professeurGEP=" + Num(P) + u" professeur=1)",
                                 u"Suppression du RelationProfesseurProfesseurGEP numéro " + Num(Dernier)}));
  const TXiRelationProfesseurProfesseurGEP& T = *FBase->Table<TXiRelationProfesseurProfesseurGEP>();
  EXPECT_FALSE(T.ArticleExiste(Premier));
  EXPECT_FALSE(T.ArticleExiste(Dernier));
  EXPECT_TRUE(T.ArticleExiste(Bon));
  EXPECT_TRUE(T.ArticleExiste(Seul));
}

}  // namespace
}  // namespace test
}  // namespace qv
