// The services of the national exports' staged tables: a MEF's deletion and its cascade over the
// base's MEFs, the staged students and the links; a statistics code's deletion; a group-division
// link by its kind; the refused numbers; the links' array deletions, which count no success.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"
#include "school/services/teaching/ServiceConstanteGEP.interface.h"
#include "school/services/teaching/ServiceDisciplineGEP.interface.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/services/teaching/ServiceMEFGEP.interface.h"
#include "school/services/teaching/ServiceMEFStat4GEP.interface.h"
#include "school/services/teaching/ServiceRelationDivisionMEFGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeDivisionGEP.interface.h"
#include "school/services/teaching/ServiceRelationGroupeEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereEleveGEP.interface.h"
#include "school/services/teaching/ServiceRelationMatiereMEFGEP.interface.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/tables/timetable/TableDor_ConstanteGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationDivisionMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "services/ExceptionsServices.h"
#include "school/services/lists/ServiceCoordonneesMemoire.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceRelationEleveGEPResponsableGEP.interface.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/services/teaching/ServiceServiceGEP.interface.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.interface.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

// Shared ground for the tests below. The helpers insert their rows straight through the tables,
// not through the services, so a test can set up any state and then judge one service call by what
// it leaves in those tables. Each helper returns the number of its new row, the key later passed
// to the services, and 0 stands for "none" wherever one row refers to another.
class TablesGEP : public ServicesEleves {
 protected:
  // Both numbers must be set before a helper runs, because groups and divisions copy the contract
  // and the establishment into their rows, and subjects, students and services the establishment.
  // The establishment is not created here: at(0) takes the first one already in the table and
  // would throw if there were none.
  TablesGEP() {
    FContrat = Article<TXiContrat>([](TypeContrat&) {});
    FEtablissement = Table<TXiEtablissementBase>().ListeNumeros().at(0);  // the one the students need
  }
  Cardinal GroupeGEP(const String& ANom) {
    return Article<TXiGroupeGEP>([&](TypeGroupeGEP& G) {
      G.Nom = ANom;
      G.NumeroContrat = FContrat;
      G.NumeroEtablissementBase = FEtablissement;
    });
  }
  // AStat4 is the number of a statistics code row, not its text. The default 0 leaves the MEF
  // without a code, which is enough for the tests that don't look at codes.
  Cardinal MEFGEP(const String& ACode, Cardinal AStat4 = 0) {
    return Article<TXiMEFGEP>([&](TypeMEFGEP& M) {
      M.Code = ACode;
      M.NumeroMEFStat4 = AStat4;
    });
  }
  // APartie only sets the flag on the row. Which whole division a part belongs to is not recorded
  // here: that takes a separate tgr_ClassePartie link, made through the link service, and the
  // division cascade depends on that link.
  Cardinal DivisionGEP(const String& ANom, bool APartie = false) {
    return Article<TXiDivisionGEP>([&](TypeDivisionGEP& D) {
      D.Nom = ANom;
      D.Partie = APartie;
      D.NumeroContrat = FContrat;
      D.NumeroEtablissementBase = FEtablissement;
    });
  }
  // The same text fills the code and the matricule, so a caller has one distinct string to supply
  // for each subject.
  Cardinal MatiereGEP(const String& ACode) {
    return Article<TXiMatiereGEP>([&](TypeMatiereGEP& M) {
      M.Code = M.Matricule = ACode;
      M.NumeroEtablissementBase = FEtablissement;
    });
  }
  // The student holds two separate MEF references, one for the current year and one for the
  // previous year. Either may be 0. Keeping them as two arguments lets a test put the same MEF in
  // different years for different students.
  Cardinal EleveGEP(const String& ANom, Cardinal AMEF, Cardinal AMEFPrecedent) {
    TypeEleveGEP E;
    Table<TXiEleveGEP>().InitialiserContenu(E);
    E.Nom = ANom;
    E.InfoAnneeEnCours.NumeroMEFGEP = AMEF;
    E.InfoAnneePrecedente.NumeroMEFGEP = AMEFPrecedent;
    E.NumeroEtablissementBase = FEtablissement;
    return Table<TXiEleveGEP>().Creer(E);
  }
  // A staged teaching service of that group or division.
  Cardinal ServiceGEP(const String& AMatricule, TypeGenreGroupeServiceGEP AGenre, Cardinal AGroupe,
                      Cardinal AProfesseurGEP = 0) {
    // The braces zero the fields not assigned below, so a service made without a teacher keeps
    // NumeroProfesseur at 0 through the default argument.
    TypeServiceGEP S{};
    S.GenreGroupe = AGenre;
    S.Matricule = AMatricule;
    S.NumeroEtablissement = FEtablissement;
    // Each service gets a subject and a modality of its own, with codes derived from the
    // matricule: "SW" gives subject "M-SW" and modality "C-SW". Distinct matricules are therefore
    // enough to keep two services from sharing either row, and deleting something tied to one does
    // not reach the other by that path.
    S.NumeroMatiere = MatiereGEP(u"M-" + AMatricule);
    S.NumeroModalite = Article<TXiModaliteGEP>([&](TypeModaliteGEP& M) { M.Code = u"C-" + AMatricule; });
    // This number has no meaning without GenreGroupe: it points into the staged groups or the
    // staged divisions according to the kind. A group and a division can carry the same number, so
    // code that selects services by group must test both fields.
    S.NumeroGroupe = AGroupe;
    S.NumeroProfesseur = AProfesseurGEP;
    return Table<TXiServiceGEP>().Creer(S);
  }
  // The division is written in a second step with the table's own Modifier. That bypasses the
  // student service, so the establishment stays the one EleveGEP gave and no address is created
  // for the student.
  Cardinal EleveGEPDe(const String& ANom, Cardinal ADivision) {
    const Cardinal E = EleveGEP(ANom, 0, 0);
    TypeEleveGEP R = Table<TXiEleveGEP>().Lire(E);
    R.NumeroDivision = ADivision;
    Table<TXiEleveGEP>().Modifier(E, R);
    return E;
  }
  Cardinal FContrat = 0, FEtablissement = 0;
};

// Deleting a MEF must clear references field by field. Rows that refer to it survive with 0 in the
// matching field, while the link rows, which mean nothing without it, are deleted. Each kind of
// reference except the subject link has a counterpart naming the second MEF, to show that the
// cascade selects by number.
TEST_F(TablesGEP, UnMEFSupprimeEstOteDesMEFDesElevesEtDeSesLiens) {
  const Cardinal M = MEFGEP(u"M1"), Autre = MEFGEP(u"M2");
  const Cardinal MEFBase = Article<TXiMEF>([&](TypeMEF& X) {
    X.Code = u"B1";
    X.NumeroMEFGEP = M;
  });
  const Cardinal MEFBaseAutre = Article<TXiMEF>([&](TypeMEF& X) {
    X.Code = u"B2";
    X.NumeroMEFGEP = Autre;
  });
  // The two students hold the same two MEFs in opposite years. A cascade that looked at the
  // current year alone, or that cleared both years of any student it matched, would fail on one of
  // them.
  const Cardinal Cette = EleveGEP(u"CETTE", M, Autre), Passee = EleveGEP(u"PASSEE", Autre, M);
  const Cardinal D = DivisionGEP(u"3A"), Mat = MatiereGEP(u"MATHS");
  Cardinal LienDivision = 0, LienDivisionAutre = 0, LienMatiere = 0;
  GetServiceRelationDivisionMEFGEP(Liste())->Creer(D, M, LienDivision);
  // The same division is linked to both MEFs, so the deletion has to pick links by their MEF.
  // Picking them by division would also take this one.
  GetServiceRelationDivisionMEFGEP(Liste())->Creer(D, Autre, LienDivisionAutre);
  GetServiceRelationMatiereMEFGEP(Liste())->Creer(Mat, M, Obligatoire, LienMatiere);

  GetServiceMEFGEP(Liste())->Supprimer(M);
  EXPECT_FALSE(Table<TXiMEFGEP>().ArticleExiste(M));
  EXPECT_EQ(Table<TXiMEF>().Lire(MEFBase).NumeroMEFGEP, 0u);
  EXPECT_EQ(Table<TXiMEF>().Lire(MEFBaseAutre).NumeroMEFGEP, Autre);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Cette).InfoAnneeEnCours.NumeroMEFGEP, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Cette).InfoAnneePrecedente.NumeroMEFGEP, Autre);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Passee).InfoAnneeEnCours.NumeroMEFGEP, Autre);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Passee).InfoAnneePrecedente.NumeroMEFGEP, 0u);
  EXPECT_FALSE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(LienDivision));
  EXPECT_TRUE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(LienDivisionAutre));
  EXPECT_FALSE(Table<TXiRelationMatiereMEFGEP>().ArticleExiste(LienMatiere));
  // The number is gone, so a second deletion is refused with an exception; it does not pass
  // silently as already done.
  EXPECT_THROW(GetServiceMEFGEP(Liste())->Supprimer(M), EExceptionArticleInexistant);
}

// Deleted or only given no national subject, by ADeleteRelationGEP, the base's links go first; the
// options, MEF links and staged teaching services of the subject go with it, the others stay.
TEST_F(TablesGEP, UneMatiereSupprimeeEmporteOuDereferenceSesLiens) {
  // Both modes run against the same tables, and the rows of the first pass that survive are still
  // there in the second. Each pass therefore uses its own codes and names, such as "M-A" then
  // "M-B".
  for (const bool Supprimer : {true, false}) {
    SCOPED_TRACE(Supprimer ? "liens supprimés" : "liens déréférencés");
    const Cardinal Mat = MatiereGEP(Supprimer ? u"M-A" : u"M-B"), Autre = MatiereGEP(Supprimer ? u"A-A" : u"A-B");
    const Cardinal Locale = Article<TXiMatiere>([&](TypeMatiere& M) { M.Code = M.Libelle = Supprimer ? u"LA" : u"LB"; });
    Cardinal Lien = 0, LienAutre = 0, Option = 0, MEFLien = 0, Service = 0;
    GetServiceRelationMatiereMatiereGEP(Liste())->Creer(Locale, Mat, u"C1", u"MAT1", Lien);
    GetServiceRelationMatiereMatiereGEP(Liste())->Creer(Locale, Autre, u"C2", u"MAT2", LienAutre);
    GetServiceRelationMatiereEleveGEP(Liste())->Creer(1, EleveGEP(Supprimer ? u"E-A" : u"E-B", 0, 0), Mat, Facultative, Option);
    GetServiceRelationMatiereMEFGEP(Liste())->Creer(Mat, MEFGEP(Supprimer ? u"F-A" : u"F-B"), Obligatoire, MEFLien);
    // The staged service is filled in by hand here because it must name the subject being deleted;
    // the ServiceGEP helper would give it a new subject of its own.
    TypeServiceGEP S{};
    S.GenreGroupe = EstUnGroupeGEP;
    S.Matricule = Supprimer ? u"S-A" : u"S-B";
    S.NumeroEtablissement = FEtablissement;
    S.NumeroMatiere = Mat;
    S.NumeroModalite = Article<TXiModaliteGEP>([&](TypeModaliteGEP& M) { M.Code = Supprimer ? u"CG" : u"O"; });
    S.NumeroGroupe = GroupeGEP(Supprimer ? u"G-A" : u"G-B");
    Service = Table<TXiServiceGEP>().Creer(S);

    GetServiceMatiereGEP(Liste())->Supprimer(Mat, Supprimer);
    EXPECT_FALSE(Table<TXiMatiereGEP>().ArticleExiste(Mat));
    // The flag passed to Supprimer decides the fate of the base's link alone: true deletes the
    // row, false keeps it. The option, the MEF link and the staged service checked further down go
    // in both modes.
    EXPECT_EQ(Table<TXiRelationMatiereMatiereGEP>().ArticleExiste(Lien), !Supprimer);
    if (!Supprimer) {
      const TypeRelationMatiereMatiereGEP L = Table<TXiRelationMatiereMatiereGEP>().Lire(Lien);
      // A dereferenced link loses just the number. The code "C1" and matricule "MAT1" given at its
      // creation stay in the row, so the local subject still shows which national subject it was
      // matched with.
      EXPECT_EQ(L.NumeroMatiereGEP, 0u);
      EXPECT_EQ(L.CodeMatiereGEP, u"C1");
      EXPECT_EQ(L.MatriculeMatiereGEP, u"MAT1");
    }
    EXPECT_EQ(Table<TXiRelationMatiereMatiereGEP>().Lire(LienAutre).NumeroMatiereGEP, Autre);
    EXPECT_FALSE(Table<TXiRelationMatiereEleveGEP>().ArticleExiste(Option));
    EXPECT_FALSE(Table<TXiRelationMatiereMEFGEP>().ArticleExiste(MEFLien));
    EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(Service));
  }
}

// The base's group of the group is given none; the links of the divisions the group is made of,
// its students' links and its staged teaching services go; a link naming it as a whole division
// of another kind, and another group's, stay.
TEST_F(TablesGEP, UnGroupeSupprimeEmporteSesLiensEtSesServices) {
  const Cardinal G = GroupeGEP(u"G1"), Autre = GroupeGEP(u"G2"), D = DivisionGEP(u"3A");
  // The base's own group points at the staged one through NumeroGroupeGEP. It is the school's
  // data, so the cascade must set that field to 0 and leave the group itself in place.
  const Cardinal Local = Article<TXiGroupe>([&](TypeGroupe& X) {
    X.NomKRT = X.NomVELTRAC = u"LATIN";
    X.NumeroGroupeGEP = G;
  });
  Cardinal Composante = 0, AutreComposante = 0, Eleve = 0;
  GetServiceRelationGroupeDivisionGEP(Liste())->Creer(tgr_GroupeComposante, G, 0, D, Composante);
  // Both staged groups contain the same division, so this link differs from the one to delete by
  // its group number alone.
  GetServiceRelationGroupeDivisionGEP(Liste())->Creer(tgr_GroupeComposante, Autre, 0, D, AutreComposante);
  GetServiceRelationGroupeEleveGEP(Liste())->Creer(EleveGEP(u"E", 0, 0), G, Eleve);
  TypeServiceGEP S{};
  S.GenreGroupe = EstUnGroupeGEP;
  S.Matricule = u"S1";
  S.NumeroEtablissement = FEtablissement;
  S.NumeroMatiere = MatiereGEP(u"MATHS");
  S.NumeroModalite = Article<TXiModaliteGEP>([](TypeModaliteGEP& M) { M.Code = u"CG"; });
  S.NumeroGroupe = G;
  const Cardinal Service = Table<TXiServiceGEP>().Creer(S);

  GetServiceGroupeGEP(Liste())->Supprimer(G);
  EXPECT_FALSE(Table<TXiGroupeGEP>().ArticleExiste(G));
  EXPECT_EQ(Table<TXiGroupe>().Lire(Local).NumeroGroupeGEP, 0u);
  EXPECT_FALSE(Table<TXiRelationGroupeDivisionGEP>().ArticleExiste(Composante));
  EXPECT_TRUE(Table<TXiRelationGroupeDivisionGEP>().ArticleExiste(AutreComposante));
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(Eleve));
  EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(Service));
  EXPECT_THROW(GetServiceGroupeGEP(Liste())->ModifierNom(G, u"X"), EExceptionArticleInexistant);
  // The other group still exists, so the exception here comes from the establishment number: 0 is
  // refused as a missing row, not accepted as "none" the way it is for optional references.
  EXPECT_THROW(GetServiceGroupeGEP(Liste())->ModifierEtablissementBase(Autre, 0), EExceptionArticleInexistant);
}

// A whole division's parts go first, each with its own cascade (its staged students, its base's
// part, its teaching service); then the whole division's base students lose its name, its staged
// students and base class are given none, its MEF, group and part links and its service go.
// Another division keeps all of its own.
TEST_F(TablesGEP, UneDivisionAvecDeuxPartiesLesSupprimeAvantElle) {
  // W is the whole division, and P1 and P2 are its parts once the tgr_ClassePartie links below are
  // made. The dependent rows are spread over the three: P1 has a student and a service, P2 has the
  // base's part, W has one of most kinds. Each cascade is thus seen at work on at least one
  // dependent.
  const Cardinal W = DivisionGEP(u"3A"), P1 = DivisionGEP(u"3A1", true), P2 = DivisionGEP(u"3A2", true);
  const Cardinal Autre = DivisionGEP(u"3B"), G = GroupeGEP(u"G1");
  Cardinal LienP1 = 0, LienP2 = 0, LienGroupe = 0, LienMEF = 0, LienMEFAutre = 0;
  const TRef<IServiceRelationGroupeDivisionGEP> Liens = GetServiceRelationGroupeDivisionGEP(Liste());
  // For this kind of link the whole division is the third argument and the part the fourth; the
  // group argument is not used and is passed as 0. The tgr_GroupeComposante link below does the
  // reverse: it gives the group and leaves the whole division at 0.
  Liens->Creer(tgr_ClassePartie, 0, W, P1, LienP1);
  Liens->Creer(tgr_ClassePartie, 0, W, P2, LienP2);
  Liens->Creer(tgr_GroupeComposante, G, 0, W, LienGroupe);
  const Cardinal M = MEFGEP(u"M1");
  GetServiceRelationDivisionMEFGEP(Liste())->Creer(W, M, LienMEF);
  GetServiceRelationDivisionMEFGEP(Liste())->Creer(Autre, M, LienMEFAutre);
  const Cardinal EW = EleveGEPDe(u"EW", W), EP1 = EleveGEPDe(u"EP1", P1), EAutre = EleveGEPDe(u"EB", Autre);
  const Cardinal BaseA = Eleve(u"BASEA"), BaseB = Eleve(u"BASEB");
  // The base's students are tied to a staged division by its name, not by its number. The text
  // must therefore equal the division's Nom, "3A", for the cascade to find the student, and "3B"
  // must not match.
  ServiceDesEleves()->ModifierNomDivisionGEP(BaseA, u"3A");
  ServiceDesEleves()->ModifierNomDivisionGEP(BaseB, u"3B");
  CreerReleveEtBulletinStandards();
  const Cardinal Contraintes = Article<TXiContraintesClasse>([](TypeContraintesClasse&) {});
  const Cardinal Classe = Article<TXiClasse>([&](TypeClasse& C) {
    C.Nom = u"3A";
    C.NumeroContraintes = Contraintes;
    C.NumeroDivisionGEP = W;
  });
  // The part refers to P2 while its class refers to W. Clearing its reference therefore depends on
  // P2 being deleted with its own cascade, not on W's deletion alone.
  const Cardinal Partie = Article<TXiPartieDeClasse>([&](TypePartieDeClasse& P) {
    P.NumeroClasse = Classe;
    P.Nom = u"3A2";
    P.NumeroDivisionGEP = P2;
  });
  const Cardinal SW = ServiceGEP(u"SW", EstUneDivisionGEP, W), SP1 = ServiceGEP(u"SP1", EstUneDivisionGEP, P1);
  const Cardinal SAutre = ServiceGEP(u"SB", EstUneDivisionGEP, Autre);
  // A group's service of the same number is not the division's.
  const Cardinal SGroupe = ServiceGEP(u"SG", EstUnGroupeGEP, G);

  GetServiceDivisionGEP(Liste())->Supprimer(W);
  // One call with W's number removes three divisions. The parts are found through their links, and
  // those links are gone as well afterwards.
  for (const Cardinal D : {W, P1, P2}) EXPECT_FALSE(Table<TXiDivisionGEP>().ArticleExiste(D)) << D;
  for (const Cardinal L : {LienP1, LienP2, LienGroupe})
    EXPECT_FALSE(Table<TXiRelationGroupeDivisionGEP>().ArticleExiste(L)) << L;
  EXPECT_FALSE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(LienMEF));
  // Students of W and students of a part end the same way: the row stays with division 0. The
  // student of the part is not moved up to the whole division.
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(EW).NumeroDivision, 0u);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(EP1).NumeroDivision, 0u);
  EXPECT_EQ(LireEleve(BaseA).NomDivisionGEP, u"");
  EXPECT_EQ(Table<TXiClasse>().Lire(Classe).NumeroDivisionGEP, 0u);
  EXPECT_EQ(Table<TXiPartieDeClasse>().Lire(Partie).NumeroDivisionGEP, 0u);
  EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(SW));
  EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(SP1));

  EXPECT_TRUE(Table<TXiDivisionGEP>().ArticleExiste(Autre));
  EXPECT_TRUE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(LienMEFAutre));
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(EAutre).NumeroDivision, Autre);
  EXPECT_EQ(LireEleve(BaseB).NomDivisionGEP, u"3B");
  EXPECT_TRUE(Table<TXiServiceGEP>().ArticleExiste(SAutre));
  EXPECT_TRUE(Table<TXiServiceGEP>().ArticleExiste(SGroupe));
}

// The array deletion takes parts before whole divisions and names in descending order, so a
// whole division named before its part finds it gone; a missing number is dropped unreported and
// the successes are counted. A part named as a whole division of its own whole one ends without
// looping.
TEST_F(TablesGEP, DivisionsSupprimeesParTableau) {
  const Cardinal A = DivisionGEP(u"4A"), A1 = DivisionGEP(u"4A1", true), B = DivisionGEP(u"4B");
  Cardinal Lien = 0;
  GetServiceRelationGroupeDivisionGEP(Liste())->Creer(tgr_ClassePartie, 0, A, A1, Lien);
  // Of the five entries, B + 50 names no division and A is listed twice. Three distinct divisions
  // exist, so three successes are counted. Neither the missing number nor the repeated A adds an
  // error, so NbErreurs being 0 does not mean that every number passed was found.
  const TRef<IResultatOperationTableau> R = Supports<IResultatOperationTableau>(
      GetServiceDivisionGEP(Liste())->SupprimerTableau({A, B + 50, A1, B, A}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbErreurs(), 0);
  EXPECT_EQ(R->NbSucces(), 3);
  EXPECT_EQ(Table<TXiDivisionGEP>().NombreArticles(), 0u);
  // With OOT_AnnulerSiErreur the result is null when nothing failed, and a list made up of missing
  // numbers is such a case. A caller must test the pointer before asking for counts.
  EXPECT_EQ(GetServiceDivisionGEP(Liste())->SupprimerTableau({B + 50}, OOT_AnnulerSiErreur), nullptr);

  // Two whole divisions each named a part of the other.
  const Cardinal X = DivisionGEP(u"5X"), Y = DivisionGEP(u"5Y");
  Cardinal XY = 0, YX = 0;
  // Neither division is flagged as a part; the two links alone make each one a part of the other.
  // The recursion follows links, so such a cycle would have no natural end without a guard on
  // divisions whose deletion is already under way.
  GetServiceRelationGroupeDivisionGEP(Liste())->Creer(tgr_ClassePartie, 0, X, Y, XY);
  GetServiceRelationGroupeDivisionGEP(Liste())->Creer(tgr_ClassePartie, 0, Y, X, YX);
  // Y's deletion, inside X's, leaves X to X's own and meets X's link naming Y: Y stays (its
  // failure is recorded, not raised); X's then meets that link restored and rolls back.
  EXPECT_THROW(GetServiceDivisionGEP(Liste())->Supprimer(X), EExceptionReferencementArticleSurSuppression);
  // The refusal leaves everything as it was: both divisions and both links are back, including
  // what was removed before the failure was met.
  EXPECT_TRUE(Table<TXiDivisionGEP>().ArticleExiste(X));
  EXPECT_TRUE(Table<TXiDivisionGEP>().ArticleExiste(Y));
  EXPECT_EQ(Table<TXiRelationGroupeDivisionGEP>().NombreArticles(), 2u);
}

// The principal teacher: 0 clears it, a missing staged teacher is refused and nothing changes;
// the establishment base refuses 0; the array form counts its successes.
TEST_F(TablesGEP, ProfesseurPrincipalDUneDivision) {
  const Cardinal D = DivisionGEP(u"6A"), E = DivisionGEP(u"6B");
  const Cardinal P = Article<TXiProfesseurGEP>([&](TypeProfesseurGEP& X) {
    X.Nom = u"HUGO";
    X.NumeroEtablissementBase = FEtablissement;
  });
  const TRef<IServiceDivisionGEP> S = GetServiceDivisionGEP(Liste());
  // The service returns a general result, and Supports asks it for the array interface that
  // carries the counts. ASSERT_TRUE comes before the counts are read, because reading them through
  // a null reference would end the run instead of failing one test.
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(S->ModifierProfesseurGEPTableau({D, E}, P, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 2);
  EXPECT_EQ(Table<TXiDivisionGEP>().Lire(E).NumeroProfPrincipal, P);
  S->ModifierProfesseurGEP(D, 0);
  EXPECT_EQ(Table<TXiDivisionGEP>().Lire(D).NumeroProfPrincipal, 0u);
  // P is the one teacher this test creates, so P + 50 names no row. The reads after each refused
  // call check that the division still holds its earlier value.
  EXPECT_THROW(S->ModifierProfesseurGEP(E, P + 50), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiDivisionGEP>().Lire(E).NumeroProfPrincipal, P);
  EXPECT_ANY_THROW(S->ModifierEtablissementBase(E, 0));
  EXPECT_EQ(Table<TXiDivisionGEP>().Lire(E).NumeroEtablissementBase, FEtablissement);
}

// Deleted or only given no national teacher, by ADeleteRelationsGEP, the base's teachers' links
// go first (the national individual kept); the teacher's divisions lose their principal teacher,
// its staged teaching services go; another teacher's link, division and service stay.
TEST_F(TablesGEP, UnProfesseurSupprimeEmporteOuDereferenceSesLiens) {
  PreparerProfesseursServis();
  // The one base teacher is created outside the loop and linked to the staged teachers of both
  // passes. In the second pass he still holds links left by the first, so the deletion must choose
  // links by staged teacher, not by local one.
  const Cardinal Local = ProfesseurServi(u"DUPONT");
  for (const bool Supprimer : {true, false}) {
    SCOPED_TRACE(Supprimer ? "liens supprimés" : "liens déréférencés");
    // The name doubles as the national individual number, so a distinct name gives each staged
    // teacher a distinct individual as well.
    const auto Professeur = [&](const String& ANom) {
      return Article<TXiProfesseurGEP>([&](TypeProfesseurGEP& X) {
        X.Nom = ANom;
        X.NumeroIndividu = ANom;
        X.NumeroEtablissementBase = FEtablissement;
      });
    };
    const Cardinal P = Professeur(Supprimer ? u"P-A" : u"P-B"), Autre = Professeur(Supprimer ? u"Q-A" : u"Q-B");
    const Cardinal D = DivisionGEP(Supprimer ? u"7A" : u"7B"), DAutre = DivisionGEP(Supprimer ? u"8A" : u"8B");
    GetServiceDivisionGEP(Liste())->ModifierProfesseurGEP(D, P);
    GetServiceDivisionGEP(Liste())->ModifierProfesseurGEP(DAutre, Autre);
    Cardinal Lien = 0, LienAutre = 0;
    const TRef<IServiceRelationProfesseurProfesseurGEP> Liens = GetServiceRelationProfesseurProfesseurGEP(Liste());
    Liens->Creer(Local, P, u"IND-P", Lien);
    Liens->Creer(Local, Autre, u"IND-Q", LienAutre);
    // The service names both the division D and the teacher P. Deleting the teacher removes the
    // service although D remains, while D itself merely loses its principal teacher.
    const Cardinal S = ServiceGEP(Supprimer ? u"SP-A" : u"SP-B", EstUneDivisionGEP, D, P);
    const Cardinal SAutre = ServiceGEP(Supprimer ? u"SQ-A" : u"SQ-B", EstUneDivisionGEP, DAutre, Autre);

    GetServiceProfesseurGEP(Liste())->Supprimer(P, Supprimer);
    EXPECT_FALSE(Table<TXiProfesseurGEP>().ArticleExiste(P));
    EXPECT_EQ(Table<TXiRelationProfesseurProfesseurGEP>().ArticleExiste(Lien), !Supprimer);
    if (!Supprimer) {
      const TypeRelationProfesseurProfesseurGEP L = Table<TXiRelationProfesseurProfesseurGEP>().Lire(Lien);
      // The number drops to 0 while the individual "IND-P" given at the link's creation stays.
      // That text is what remains to identify the national teacher once the staged row is gone.
      EXPECT_EQ(L.NumeroProfesseurGEP, 0u);
      EXPECT_EQ(L.NumeroIndividuGEP, u"IND-P");
    }
    EXPECT_EQ(Table<TXiRelationProfesseurProfesseurGEP>().Lire(LienAutre).NumeroProfesseurGEP, Autre);
    EXPECT_EQ(Table<TXiDivisionGEP>().Lire(D).NumeroProfPrincipal, 0u);
    EXPECT_EQ(Table<TXiDivisionGEP>().Lire(DAutre).NumeroProfPrincipal, Autre);
    EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(S));
    EXPECT_TRUE(Table<TXiServiceGEP>().ArticleExiste(SAutre));
    EXPECT_THROW(GetServiceProfesseurGEP(Liste())->Supprimer(P, Supprimer), EExceptionArticleInexistant);
  }
}

// Written whole, the record keeps the student's ident. A deletion gives the base's student of it
// none and takes its group link and option; another student keeps its own; the array form counts
// its successes.
TEST_F(TablesGEP, UnEleveSupprimeDirectementEmporteSesLiens) {
  const Cardinal E = EleveGEP(u"UN", 0, 0), Autre = EleveGEP(u"DEUX", 0, 0), G = GroupeGEP(u"G1");
  const Cardinal Mat = MatiereGEP(u"ESP");
  const TRef<IServiceEleveGEPDirect> S = GetServiceEleveGEPDirect(Liste());
  TypeEleveGEP R = Table<TXiEleveGEP>().Lire(E);
  const Cardinal Ident = R.Ident;
  // The record handed to the service carries an altered ident on purpose. ModifierSurModele writes
  // the other fields, as "Paul" shows, but puts the stored ident back, so a caller cannot change a
  // student's identity by writing the whole record.
  R.Ident = Ident + 1000;
  R.Prenom = u"Paul";
  S->ModifierSurModele(E, R);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(E).Ident, Ident);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(E).Prenom, u"Paul");
  EXPECT_THROW(S->ModifierSurModele(Autre + 50, R), EExceptionArticleInexistant);

  const Cardinal Local = Eleve(u"LOCAL"), LocalAutre = Eleve(u"AUTRE");
  // The base's student is tied to the staged one by number, through the base students' service.
  // Two pairs are made so that the deletion of one can be checked against the other.
  ServiceDesEleves()->ModifierEleveGEP(Local, E);
  ServiceDesEleves()->ModifierEleveGEP(LocalAutre, Autre);
  Cardinal Groupe = 0, GroupeAutre = 0, Option = 0;
  GetServiceRelationGroupeEleveGEP(Liste())->Creer(E, G, Groupe);
  GetServiceRelationGroupeEleveGEP(Liste())->Creer(Autre, G, GroupeAutre);
  // This student has both a group link and an option. The deletion must remove the two, since each
  // row would otherwise name a student who no longer exists.
  GetServiceRelationMatiereEleveGEP(Liste())->Creer(1, E, Mat, Facultative, Option);

  S->Supprimer(E);
  EXPECT_FALSE(Table<TXiEleveGEP>().ArticleExiste(E));
  EXPECT_EQ(LireEleve(Local).NumeroEleveGEP, 0u);
  EXPECT_EQ(LireEleve(LocalAutre).NumeroEleveGEP, Autre);
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(Groupe));
  EXPECT_TRUE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(GroupeAutre));
  EXPECT_FALSE(Table<TXiRelationMatiereEleveGEP>().ArticleExiste(Option));
  EXPECT_THROW(S->Supprimer(E), EExceptionArticleInexistant);

  // E was deleted above, so the list holds one live number and one missing number. Here the
  // missing one is recorded as an error, giving one success and one error, whereas the divisions'
  // array deletion drops such numbers without a trace.
  const TRef<IResultatOperationTableau> T =
      Supports<IResultatOperationTableau>(S->SupprimerTableau({Autre, E}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(T);
  EXPECT_EQ(T->NbSucces(), 1);
  EXPECT_EQ(T->NbErreurs(), 1);
  // The array form runs the same cascade as the single deletion: the second student's group link
  // went with it.
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(GroupeAutre));
}

// The transfer makes the empty modality, links "CG", a base modality of the same code and a new
// one for a code the base lacks, each staged modality marked processed; a second transfer makes
// nothing and keeps the same links.
TEST_F(TablesGEP, TransfertDesModalitesDeuxFoisDeSuite) {
  const TRef<IServiceModaliteGEP> S = GetServiceModaliteGEP(Liste());
  Cardinal CG = 0, AB = 0, X1 = 0;
  S->Creer(u"CG", CG);
  S->Creer(u"AB", AB);
  S->Creer(u"X1", X1);
  // The base already has "X1", not yet linked to anything national. The transfer must find it by
  // code and fill in its link; creating a second "X1" would leave this row at 0 and fail the check
  // on BaseX1.
  const Cardinal BaseX1 = Article<TXiModalite>([](TypeModalite& M) { M.Code = M.Libelle = u"X1"; });
  TXiModalite& Base = Table<TXiModalite>();
  // A snapshot of every base modality as number, code and national link. Comparing two snapshots
  // shows any row that was added, removed, recoded or relinked, which a simple count of rows would
  // miss.
  const auto Etat = [&] {
    std::vector<std::tuple<Cardinal, String, Cardinal>> R;
    for (const Cardinal N : Base.ListeNumeros()) R.emplace_back(N, Base.Lire(N).Code, Base.Lire(N).NumeroModaliteGEP);
    return R;
  };
  S->TransfererVersKrT();
  const auto Premier = Etat();
  EXPECT_NE(Base.ChercherParCode(u""), 0u);
  // ASSERT, not EXPECT: the next line reads the row under the number found, and 0 is what the
  // search gives when no modality has the code.
  ASSERT_NE(Base.ChercherParCode(u"CG"), 0u);
  EXPECT_EQ(Base.Lire(Base.ChercherParCode(u"CG")).NumeroModaliteGEP, CG);
  EXPECT_EQ(Base.Lire(BaseX1).NumeroModaliteGEP, X1);
  ASSERT_NE(Base.ChercherParCode(u"AB"), 0u);
  EXPECT_EQ(Base.Lire(Base.ChercherParCode(u"AB")).NumeroModaliteGEP, AB);
  // A modality created by the transfer is recorded as made by the user, so its origin does not
  // show that it came from the national tables.
  EXPECT_EQ(Base.Lire(Base.ChercherParCode(u"AB")).OrigineCreation, OCMod_Utilisateur);
  for (const Cardinal G : {CG, AB, X1}) EXPECT_TRUE(Table<TXiModaliteGEP>().Lire(G).Traite) << G;

  S->TransfererVersKrT();
  EXPECT_EQ(Etat(), Premier);

  // A staged modality's deletion gives the base's modality of it none and takes its service.
  const Cardinal Service = ServiceGEP(u"SAB", EstUneDivisionGEP, DivisionGEP(u"9A"));
  TypeServiceGEP R = Table<TXiServiceGEP>().Lire(Service);
  R.NumeroModalite = AB;
  Table<TXiServiceGEP>().Modifier(Service, R);
  S->Supprimer(AB);
  EXPECT_FALSE(Table<TXiModaliteGEP>().ArticleExiste(AB));
  // The base's "AB" outlives the staged one and can still be found by its code. It loses its link
  // and nothing else, and the links of the other modalities don't move.
  EXPECT_EQ(Base.Lire(Base.ChercherParCode(u"AB")).NumeroModaliteGEP, 0u);
  EXPECT_FALSE(Table<TXiServiceGEP>().ArticleExiste(Service));
  EXPECT_EQ(Base.Lire(BaseX1).NumeroModaliteGEP, X1);
}

// Two MEFs share the deleted code and a third has the other one. The first two must both be
// cleared, so a cascade that stopped at its first match would fail, and the third keeps its code.
// The MEF rows themselves all stay.
TEST_F(TablesGEP, UnCodeStatistiqueSupprimeEstOteDeSesMEF) {
  Cardinal Code = 0, AutreCode = 0;
  GetServiceMEFStat4GEP(Liste())->Creer(u"1001", Code);
  GetServiceMEFStat4GEP(Liste())->Creer(u"2002", AutreCode);
  const Cardinal A = MEFGEP(u"A", Code), B = MEFGEP(u"B", Code), C = MEFGEP(u"C", AutreCode);
  GetServiceMEFStat4GEP(Liste())->Supprimer(Code);
  EXPECT_FALSE(Table<TXiMEFStat4GEP>().ArticleExiste(Code));
  EXPECT_EQ(Table<TXiMEFGEP>().Lire(A).NumeroMEFStat4, 0u);
  EXPECT_EQ(Table<TXiMEFGEP>().Lire(B).NumeroMEFStat4, 0u);
  EXPECT_EQ(Table<TXiMEFGEP>().Lire(C).NumeroMEFStat4, AutreCode);
  EXPECT_THROW(GetServiceMEFStat4GEP(Liste())->Supprimer(Code), EExceptionArticleInexistant);
}

// The same three numbers are passed for each kind, and the kind decides which goes into
// NumeroGroupe: the group for tgr_GroupeComposante, the whole division for tgr_ClassePartie.
// NumeroDivision takes the last one in both cases. Anyone reading NumeroGroupe must check the kind
// first, because it points into one of two tables.
TEST_F(TablesGEP, LienGroupeDivisionSelonSonGenre) {
  const Cardinal Groupe = GroupeGEP(u"G1");
  const Cardinal Entiere = DivisionGEP(u"3A"), Partie = DivisionGEP(u"3A1", true);
  const struct {
    TypeGenreRelationRessourceGEP FGenre;
    Cardinal FAttendu;
  } Cas[] = {{tgr_GroupeComposante, Groupe}, {tgr_ClassePartie, Entiere}};
  for (const auto& C : Cas) {
    Cardinal N = 0;
    GetServiceRelationGroupeDivisionGEP(Liste())->Creer(C.FGenre, Groupe, Entiere, Partie, N);
    const TypeRelationGroupeDivisionGEP R = Table<TXiRelationGroupeDivisionGEP>().Lire(N);
    EXPECT_EQ(R.GenreRelationRessourceGEP, C.FGenre);
    EXPECT_EQ(R.NumeroGroupe, C.FAttendu);
    EXPECT_EQ(R.NumeroDivision, Partie);
  }
}

TEST_F(TablesGEP, NumerosRefuses) {
  const Cardinal Eleve = EleveGEP(u"UN", 0, 0), Mat = MatiereGEP(u"FR"), D = DivisionGEP(u"4B");
  Cardinal Option = 0, Discipline = 0, Constante = 0;
  GetServiceRelationMatiereEleveGEP(Liste())->Creer(1, Eleve, Mat, Facultative, Option);
  GetServiceDisciplineGEP(Liste())->Creer(u"L0100", Discipline);
  TypeConstanteGEP K;
  Table<TXiConstanteGEP>().InitialiserContenu(K);
  GetServiceConstanteGEP(Liste())->CreerSurModele(K, Constante);
  // Each case wraps one call that must be refused for a single wrong number. The lambdas capture
  // by reference, so they use the rows created above and run when the loop calls them, not when
  // the table is built.
  const struct {
    const char* FNom;
    std::function<void()> FAppel;
  } Cas[] = {
      {"matière 0", [&] { GetServiceRelationMatiereEleveGEP(Liste())->ModifierMatiereGEP(Option, 0); }},
      {"matière absente", [&] { GetServiceRelationMatiereEleveGEP(Liste())->ModifierMatiereGEP(Option, Mat + 50); }},
      {"MEF absent", [&] { Cardinal N = 0; GetServiceRelationDivisionMEFGEP(Liste())->Creer(D, 999, N); }},
      {"division absente", [&] { Cardinal N = 0; GetServiceRelationDivisionMEFGEP(Liste())->Creer(999, MEFGEP(u"X"), N); }},
      {"discipline absente", [&] { GetServiceDisciplineGEP(Liste())->ModifierLibelle(Discipline + 50, u"x"); }},
      {"constante absente", [&] { GetServiceConstanteGEP(Liste())->ModifierNombreSemainesAnnuelles(Constante + 50, 36); }},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.FNom);
    EXPECT_THROW(C.FAppel(), EExceptionArticleInexistant);
  }
  // The refused calls wrote nothing: the option still names its first subject, and neither failed
  // creation left a division link. The calls that follow use the same setters with valid numbers,
  // which shows that the refusals came from the numbers.
  EXPECT_EQ(Table<TXiRelationMatiereEleveGEP>().Lire(Option).NumeroMatiereGEP, Mat);
  EXPECT_EQ(Table<TXiRelationDivisionMEFGEP>().NombreArticles(), 0u);
  GetServiceDisciplineGEP(Liste())->ModifierLibelle(Discipline, u"Lettres");
  EXPECT_EQ(Table<TXiDisciplineGEP>().Lire(Discipline).Libelle, u"Lettres");
  GetServiceConstanteGEP(Liste())->ModifierNombreSemainesAnnuelles(Constante, 36);
  EXPECT_EQ(Table<TXiConstanteGEP>().Lire(Constante).NombreSemainesAnnuelles, 36u);
  // Null is the answer to a complete success under OOT_AnnulerSiErreur, so the row count below is
  // what proves that the deletion took place.
  EXPECT_EQ(GetServiceConstanteGEP(Liste())->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Table<TXiConstanteGEP>().NombreArticles(), 0u);
}

// A link's array deletion records the missing number and counts no success; the MEF array
// counts its successes.
TEST_F(TablesGEP, TableauxDesLiensSansCompteDeSucces) {
  const Cardinal Groupe = GroupeGEP(u"G1");
  const Cardinal A = EleveGEP(u"A", 0, 0), B = EleveGEP(u"B", 0, 0);
  Cardinal LA = 0, LB = 0;
  GetServiceRelationGroupeEleveGEP(Liste())->Creer(A, Groupe, LA);
  GetServiceRelationGroupeEleveGEP(Liste())->Creer(B, Groupe, LB);
  // The bad number sits in the middle of the list on purpose. The links before and after it are
  // both gone at the end, so the loop records the error and carries on. NbSucces stays at 0 even
  // though two rows were deleted, so for links that count cannot be read as the number of rows
  // removed.
  const TRef<IResultat> R =
      GetServiceRelationGroupeEleveGEP(Liste())->SupprimerTableau({LA, LB + 50, LB}, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> T = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(T);
  EXPECT_EQ(T->NbSucces(), 0);
  EXPECT_EQ(T->NbErreurs(), 1);
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(LA));
  EXPECT_FALSE(Table<TXiRelationGroupeEleveGEP>().ArticleExiste(LB));

  const Cardinal M1 = MEFGEP(u"M1"), M2 = MEFGEP(u"M2");
  const TRef<IResultatOperationTableau> TM =
      Supports<IResultatOperationTableau>(GetServiceMEFGEP(Liste())->SupprimerTableau({M1, M2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(TM);
  EXPECT_EQ(TM->NbSucces(), 2);
}

// The staged students through their local service: a student takes its division's establishment
// and an address of its own; an address two students already share is refused to a third, with
// nothing written; a student leaving an address another still holds keeps it in the table; a
// deletion takes the guardian links and the address.
TEST_F(TablesGEP, UnEleveGEPEtSonAdresse) {
  const TRef<IServiceEleveGEP> S = GetServiceEleveGEP(Liste());
  auto& Adresses = Table<TXiCoordonneesMemoire>();
  const Cardinal D = DivisionGEP(u"3A");
  // The model leaves the establishment at 0, so a creation can succeed only if the service derives
  // it from the division. With division D it becomes FEtablissement; with division 0 there is
  // nothing to derive it from and the creation is refused.
  const auto Modele = [&](const String& ANom, Cardinal ADivision) {
    TypeEleveGEP E;
    Table<TXiEleveGEP>().InitialiserContenu(E);
    E.Nom = ANom;
    E.NumeroDivision = ADivision;
    E.NumeroEtablissementBase = 0;  // required: only the division can give it
    return E;
  };
  const auto Adresse = [&](const String& ALigne) {
    TypeCoordonnees C;
    Adresses.InitialiserContenu(C);
    C.Adresse1 = ALigne;
    return C;
  };
  Cardinal Un = 0, Deux = 0, Trois = 0;
  S->CreerSurModele(Modele(u"UN", D), Adresse(u"1 rue Haute"), Un);
  S->CreerSurModele(Modele(u"DEUX", D), Adresse(u"2 rue Haute"), Deux);
  S->CreerSurModele(Modele(u"TROIS", D), Adresse(u"3 rue Haute"), Trois);
  Cardinal SansDivision = 0;
  EXPECT_ANY_THROW(S->CreerSurModele(Modele(u"QUATRE", 0), Adresse(u"4 rue Haute"), SansDivision));
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Un).NumeroEtablissementBase, FEtablissement);
  // The address numbers are kept because the rest of the test follows rows, not texts: whether a
  // change rewrote an address in place, moved the student to another one or removed a row can be
  // told only by its number.
  const Cardinal A1 = Table<TXiEleveGEP>().Lire(Un).NumeroCoordonneesMemoire;
  const Cardinal A3 = Table<TXiEleveGEP>().Lire(Trois).NumeroCoordonneesMemoire;
  ASSERT_NE(A1, 0u);
  EXPECT_EQ(Adresses.Lire(A1).Adresse1, u"1 rue Haute");
  EXPECT_NE(A3, A1);

  // The second student made to share the first one's address, behind the service's back.
  TypeEleveGEP Partage = Table<TXiEleveGEP>().Lire(Deux);
  // A2 is saved before it is overwritten. From here no student holds that address, yet its row
  // stays, since the table write knows nothing of the service's clean-up. A1 now has two holders,
  // the first and second students.
  const Cardinal A2 = Partage.NumeroCoordonneesMemoire;
  Partage.NumeroCoordonneesMemoire = A1;
  Table<TXiEleveGEP>().Modifier(Deux, Partage);
  // The record changes two things at once, the address and the first name. The first name is valid
  // on its own, so finding it still empty afterwards shows that the whole modification was
  // refused, not just the address.
  TypeEleveGEP E3 = Table<TXiEleveGEP>().Lire(Trois);
  E3.NumeroCoordonneesMemoire = A1;
  E3.Prenom = u"Paul";
  // The message is compared as well as the type, which EXPECT_THROW cannot do. FAIL ends the test
  // if the call returns normally.
  try {
    S->ModifierSurModele(Trois, E3);
    FAIL();
  } catch (const EArgumentInvalide& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible : adresse déjà référencée");
  }
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Trois).NumeroCoordonneesMemoire, A3);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Trois).Prenom, String());
  // The third student's old address must survive the refusal. Removing it before the new one had
  // been checked would leave the student pointing at a missing row.
  EXPECT_TRUE(Adresses.ArticleExiste(A3));

  // The first student given the second's former address: A1 stays, the second still holds it.
  TypeEleveGEP E1 = Table<TXiEleveGEP>().Lire(Un);
  // A2 has no holder, so the move is allowed, unlike the one to A1 refused above. On leaving A1
  // the service must look for other holders before deleting it: the second student is still there,
  // so the row stays.
  E1.NumeroCoordonneesMemoire = A2;
  S->ModifierSurModele(Un, E1);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Un).NumeroCoordonneesMemoire, A2);
  EXPECT_TRUE(Adresses.ArticleExiste(A1));
  // The third given a new address through its own: changed in place, then moved to the second's.
  S->ModifierCoordonnees(Trois, Adresse(u"5 place Neuve"));
  // The number is unchanged and the text is new: ModifierCoordonnees rewrites the student's
  // existing row and does not create another one.
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(Trois).NumeroCoordonneesMemoire, A3);
  EXPECT_EQ(Adresses.Lire(A3).Adresse1, u"5 place Neuve");
  // The record is read again because the local copy still carries the first name and the address
  // number of the refused attempt; saving that copy would write "Paul" after all.
  E3 = Table<TXiEleveGEP>().Lire(Trois);
  // A newly created address that no student holds is the target of the move, so the sharing rule
  // does not get in the way and the fate of A3 can be checked alone.
  const Cardinal Libre = CreerArticleVide(&Adresses, [](TypeCoordonnees& C) { C.Adresse1 = u"libre"; });
  E3.NumeroCoordonneesMemoire = Libre;
  S->ModifierSurModele(Trois, E3);
  EXPECT_FALSE(Adresses.ArticleExiste(A3));  // left by its only student

  // A deletion takes the student's guardian links and its address.
  const Cardinal Pere = Article<TXiResponsableGEP>([](TypeResponsableGEP& R) { R.Nom = u"DURAND"; });
  Cardinal Lien = 0, LienAutre = 0;
  const TRef<IServiceRelationEleveGEPResponsableGEP> Liens = GetServiceRelationEleveGEPResponsableGEP(Liste());
  Liens->Creer(Trois, Pere, 0, 1, Lien);
  Liens->Creer(Un, Pere, 0, 1, LienAutre);
  S->Supprimer(Trois);
  EXPECT_FALSE(Table<TXiEleveGEP>().ArticleExiste(Trois));
  EXPECT_FALSE(Table<TXiRelationEleveGEPResponsableGEP>().ArticleExiste(Lien));
  EXPECT_TRUE(Table<TXiRelationEleveGEPResponsableGEP>().ArticleExiste(LienAutre));
  // The student had moved to this address and was its one holder, so the row goes with the
  // student. An address held by someone else would have to stay, as A1 did.
  EXPECT_FALSE(Adresses.ArticleExiste(Libre));
  EXPECT_THROW(S->Supprimer(Trois), EExceptionArticleInexistant);
}

// The staged students' setters write through the direct service; a missing division or MEF is
// refused, 0 accepted; the MEFs of every student cleared, no success counted; the processing mark.
TEST_F(TablesGEP, ChampsDUnEleveGEP) {
  const TRef<IServiceEleveGEP> S = GetServiceEleveGEP(Liste());
  // Student A starts with no reference and receives each through a setter; B starts with both MEFs
  // already set. The clearing of all MEFs further down then has two students to act on, filled in
  // two different ways.
  const Cardinal M = MEFGEP(u"M1"), Precedent = MEFGEP(u"M0"), D = DivisionGEP(u"4B");
  const Cardinal A = EleveGEP(u"A", 0, 0), B = EleveGEP(u"B", M, Precedent);
  S->ModifierDivisionGEP(A, D);
  S->ModifierMEFGEPAnneeEnCours(A, M);
  S->ModifierMEFGEPAnneePrecedente(A, Precedent);
  // Despite its general name, this setter writes the class name of the previous year: the value is
  // read back from InfoAnneePrecedente below.
  S->ModifierNomClasse(A, u"5C");
  S->ModifierIdPrv(A, 77);
  TypeEleveGEP E = Table<TXiEleveGEP>().Lire(A);
  EXPECT_EQ(E.NumeroDivision, D);
  EXPECT_EQ(E.InfoAnneeEnCours.NumeroMEFGEP, M);
  EXPECT_EQ(E.InfoAnneePrecedente.NumeroMEFGEP, Precedent);
  EXPECT_EQ(E.InfoAnneePrecedente.NomClasse, u"5C");
  EXPECT_EQ(E.IdPrv, 77u);
  EXPECT_THROW(S->ModifierDivisionGEP(A, D + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierMEFGEPAnneeEnCours(A, M + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierIdPrv(B + 50, 1), EExceptionArticleInexistant);
  // 0 passes where D + 50 was refused: it means "no division" and is not looked up in the table.
  S->ModifierDivisionGEP(A, 0);
  EXPECT_EQ(Table<TXiEleveGEP>().Lire(A).NumeroDivision, 0u);

  // Both students are marked first, so the call that clears every mark has something to undo on
  // each of them.
  S->MarquerATraiter(A, true);
  S->MarquerATraiter(B, true);
  S->MarquerTousANePasTraiter();
  EXPECT_FALSE(Table<TXiEleveGEP>().Lire(A).ATraiter);
  EXPECT_FALSE(Table<TXiEleveGEP>().Lire(B).ATraiter);

  EXPECT_EQ(S->ReinitialiserMEFGEPDeTous(OOT_AnnulerSiErreur), nullptr);
  for (const Cardinal N : {A, B}) {
    EXPECT_EQ(Table<TXiEleveGEP>().Lire(N).InfoAnneeEnCours.NumeroMEFGEP, 0u);
    EXPECT_EQ(Table<TXiEleveGEP>().Lire(N).InfoAnneePrecedente.NumeroMEFGEP, 0u);
  }
  // The second run finds nothing left to clear. It is made for its result: under this option an
  // object comes back even without errors, and both of its counts are 0.
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(S->ReinitialiserMEFGEPDeTous(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 0);
  EXPECT_EQ(R->NbErreurs(), 0);
}

// The guardian links: created, given another kinship by array (a missing link recorded, the
// others counted), deleted all at once.
TEST_F(TablesGEP, LiensDesElevesGEPAuxResponsables) {
  const TRef<IServiceRelationEleveGEPResponsableGEP> S = GetServiceRelationEleveGEPResponsableGEP(Liste());
  const Cardinal E = EleveGEP(u"A", 0, 0);
  const Cardinal Pere = Article<TXiResponsableGEP>([](TypeResponsableGEP& R) { R.Nom = u"DURAND"; });
  const Cardinal Mere = Article<TXiResponsableGEP>([](TypeResponsableGEP& R) { R.Nom = u"MARTIN"; });
  Cardinal L1 = 0, L2 = 0;
  S->Creer(E, Pere, 0, 1, L1);
  S->Creer(E, Mere, 0, 2, L2);
  Cardinal Double = 0;
  // A second link between the same student and the same guardian is refused, and so is one for a
  // student who does not exist. Just the two links made above are in the table after this.
  EXPECT_ANY_THROW(S->Creer(E, Pere, 0, 1, Double));
  EXPECT_ANY_THROW(S->Creer(E + 50, Pere, 0, 1, Double));
  EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().Lire(L2).ResponsableLegal, 2u);
  // L1 exists and L2 + 50 does not, hence one success and one error. The guardian number passed is
  // 0, so L1 stays in the table as a link that names no guardian.
  const TRef<IResultatOperationTableau> R = Supports<IResultatOperationTableau>(
      S->ModifierResponsableGEPTableau({L1, L2 + 50}, 0, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 1);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().Lire(L1).NumeroResponsableGEP, 0u);
  // The deletion takes all the links, including L1, which no longer has a guardian. A deletion
  // that went through the guardians would leave that one behind.
  S->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur);
  EXPECT_EQ(Table<TXiRelationEleveGEPResponsableGEP>().NombreArticles(), 0);
}

// The courses' links to the staged teaching services, over a timetable of their own: a room, a
// teacher, courses and their resource links written straight into the tables.
class LiensCoursServicesGEP : public TablesGEP {
 protected:
  // The base fixture's constructor has already run, so the establishment and the contract are
  // available to GroupeGEP. The staged group's name, "2A-GREC", matters to the tests: a teacher's
  // group name is cleared when it equals that name.
  LiensCoursServicesGEP() {
    PreparerAnnee(*FBase);  // the school year's weeks, over which a resource's courses are taken
    Creer<TServiceRessourceCoursDirect>(Liste(), nullptr, FBase.get());
    FProfesseur = SansControle<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"DUPONT"; });
    FSalle = SansControle<TXiSalle>([](TypeSalle& S) { S.Nom = u"B12"; });
    FGroupeGEP = GroupeGEP(u"2A-GREC");
    // What every course link names: a subject and an alternation.
    FMatiere = SansControle<TXiMatiere>([](TypeMatiere&) {});
    FAlternance = SansControle<TXiAlternance>([](TypeAlternance&) {});
  }
  template <class T, class F>
  Cardinal SansControle(F&& AChanger) {
    // Rows are written with CreerArticleSansControle, so a course or a resource can be made with
    // just the fields a test needs. The ident is unique across these rows because the counter is
    // shared: the four rows made by the constructor take 9000 to 9003. AChanger runs last and may
    // overwrite any default.
    typename T::TEnregistrement R;
    Table<T>().InitialiserContenu(R);
    R.Ident = 9000 + FIdents++;
    AChanger(R);
    return Table<T>().CreerArticleSansControle(R);
  }
  // The defaults describe an ordinary course, normal status and neither father nor child. A test
  // states a status or parentage only where that is the condition it examines.
  Cardinal Cours(TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
    return SansControle<TXiCours>([&](TypeCours& C) {
      C.StatutCours = AStatut;
      C.Parente = AParente;
      C.Duree = 2;
      C.DomaineCours = DomaineAnneeComplete;
    });
  }
  // ARessource is a number in the table that AGenre selects, a teacher, a room, a class or a
  // group, so the two must be chosen together. The returned number is that of the link, which is
  // where the group name is stored.
  Cardinal Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, const String& ANomGroupe = u"") {
    return SansControle<TXiRelationCoursRessource>([&](TypeRelationCoursRessource& L) {
      L.NumeroCours = ACours;
      L.GenreRessource = AGenre;
      L.NumeroRessource = ARessource;
      L.NomGroupe = ANomGroupe;
      L.DomaineRelation = DomaineAnneeComplete;
      L.NumeroMatiere = FMatiere;
      L.NumeroAlternance = FAlternance;
    });
  }
  // A link of the course to a staged teaching service, of the staged group or of a division.
  Cardinal LienService(Cardinal ACours, TypeGenreGroupeServiceGEP AGenre = EstUnGroupeGEP) {
    // A group service uses the one staged group, while a division service gets a new division. Its
    // name takes the counter before the increment on the next line: with FIdents at 4, division
    // "D4" and service "S4" are made and the counter moves to 5, so the next call meets no name
    // already used.
    const Cardinal G = AGenre == EstUnGroupeGEP ? FGroupeGEP : DivisionGEP(u"D" + IntToStr(Integer(FIdents)));
    const Cardinal S = ServiceGEP(u"S" + IntToStr(Integer(FIdents++)), AGenre, G);
    // The service is marked processed before it is linked, so that a test can see whether
    // unlinking takes the mark away or leaves it.
    GetServiceServiceGEP(Liste())->ModifierTraite(S, true);
    Cardinal N = 0;
    GetServiceRelationCoursServiceGEP(Liste())->Creer(ACours, S, N);
    return N;
  }
  String NomGroupe(Cardinal ARelation) { return Table<TXiRelationCoursRessource>().Lire(ARelation).NomGroupe; }
  // The mark belongs to the service and is reached through the link, so this can be asked only
  // while the link still exists.
  bool Traite(Cardinal ALien) {
    return Table<TXiServiceGEP>().Lire(Table<TXiRelationCoursServiceGEP>().Lire(ALien).NumeroServiceGEP).Traite;
  }
  TRef<IServiceRelationCoursServiceGEP> Service() { return GetServiceRelationCoursServiceGEP(Liste()); }
  // The counter needs its initial 0 before the constructor's body runs, since SansControle already
  // uses it there. The default member initializer ensures that.
  Cardinal FProfesseur = 0, FSalle = 0, FGroupeGEP = 0, FMatiere = 0, FAlternance = 0, FIdents = 0;
};

// A link's deletion gives the course's teacher link an empty group name only for a staged
// group's service, on a normal course that is not a child, whose one teacher link holds the
// group's name.
TEST_F(LiensCoursServicesGEP, UnLienSupprimeEffaceLeNomDeGroupeDuProfesseur) {
  struct TCas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    TypeGenreGroupeServiceGEP Genre;
    const char16_t* NomGroupe;
    bool DeuxProfesseurs;
    bool Efface;
  };
  // Each row after the first changes one thing from the "normal" row, so a failure points to the
  // condition that broke. The "father" row differs too but must still clear the name: being a
  // child excludes a course, having children does not.
  const TCas Cas[] = {
      {"normal", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"2A-GREC", false, true},
      {"father", EnseignementNormal, CoursPere, EstUnGroupeGEP, u"2A-GREC", false, true},
      {"child", EnseignementNormal, CoursFils, EstUnGroupeGEP, u"2A-GREC", false, false},
      {"cancelled", EnseignementAnnule, CoursSimple, EstUnGroupeGEP, u"2A-GREC", false, false},
      {"division", EnseignementNormal, CoursSimple, EstUneDivisionGEP, u"2A-GREC", false, false},
      {"other name", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"2A-LATIN", false, false},
      {"two teachers", EnseignementNormal, CoursSimple, EstUnGroupeGEP, u"2A-GREC", true, false},
  };
  const Cardinal Autre = SansControle<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"MARTIN"; });
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    // Every case has its own course, but the same teacher serves them all and the earlier links
    // remain. The rule of one teacher must therefore count the links of this course, not the
    // teacher's links overall.
    const Cardinal C = Cours(K.Statut, K.Parente);
    const Cardinal Prof = Lier(C, TypeGenreRessource::Professeur, FProfesseur, K.NomGroupe);
    // The second teacher carries the same group name as the first, so the number of teachers is
    // the one reason for leaving the name alone.
    if (K.DeuxProfesseurs) Lier(C, TypeGenreRessource::Professeur, Autre, K.NomGroupe);
    const Cardinal L = LienService(C, K.Genre);
    Service()->Supprimer(L);
    // The link goes in every case. Clearing the name is an extra effect with its own conditions,
    // and failing them does not prevent the deletion.
    EXPECT_FALSE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(L));
    EXPECT_EQ(NomGroupe(Prof), K.Efface ? String() : String(K.NomGroupe));
  }
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

// A room's links: only its own courses lose theirs (their services no longer processed, the
// teacher's group name cleared); nothing national is unlinked. A group of the base linked to the
// staged group is unlinked first, then its courses lose theirs; one without counterpart ends there.
TEST_F(LiensCoursServicesGEP, LesCorrespondancesDUneRessource) {
  const Cardinal DeSalle = Cours(), Ailleurs = Cours();
  Lier(DeSalle, TypeGenreRessource::Salle, FSalle);
  const Cardinal Prof = Lier(DeSalle, TypeGenreRessource::Professeur, FProfesseur, u"2A-GREC");
  // Both services belong to the same staged group, so nothing on the national side tells the two
  // links apart. Being a course held in the room is the sole ground for removing one and keeping
  // the other.
  const Cardinal LienSalle = LienService(DeSalle), LienAilleurs = LienService(Ailleurs);
  const Cardinal Lie = Article<TXiGroupe>([&](TypeGroupe& G) {
    G.NomKRT = G.NomVELTRAC = u"GREC";
    G.NumeroGroupeGEP = FGroupeGEP;
  });
  const Cardinal SansGEP = Article<TXiGroupe>([&](TypeGroupe& G) { G.NomKRT = G.NomVELTRAC = u"LIBRE"; });
  // The staged group starts as processed, so the checks below can see when the mark is removed:
  // not by the room's call, but by the call for the base group linked to it.
  GetServiceGroupeGEP(Liste())->ModifierTraite(FGroupeGEP, true);

  // The last argument is the reference group, used for a class; 0 means that there is none.
  Service()->SupprimerCorrespondancesRessource(TypeGenreRessource::Salle, FSalle, 0);
  EXPECT_FALSE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(LienSalle));
  EXPECT_EQ(NomGroupe(Prof), String());
  EXPECT_TRUE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(LienAilleurs));
  EXPECT_TRUE(Traite(LienAilleurs));
  EXPECT_EQ(Table<TXiGroupe>().Lire(Lie).NumeroGroupeGEP, FGroupeGEP);
  EXPECT_TRUE(Table<TXiGroupeGEP>().Lire(FGroupeGEP).Traite);

  // The course outside the room is attached to a group with no national counterpart, and the call
  // must then stop before looking at its courses: the link survives. The same course is next
  // attached to the group that has a counterpart, and this time the link goes.
  Lier(Ailleurs, TypeGenreRessource::Groupe, SansGEP);
  Service()->SupprimerCorrespondancesRessource(TypeGenreRessource::Groupe, SansGEP, 0);
  EXPECT_TRUE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(LienAilleurs));
  Lier(Ailleurs, TypeGenreRessource::Groupe, Lie);
  Service()->SupprimerCorrespondancesRessource(TypeGenreRessource::Groupe, Lie, 0);
  EXPECT_EQ(Table<TXiGroupe>().Lire(Lie).NumeroGroupeGEP, 0u);
  EXPECT_FALSE(Table<TXiGroupeGEP>().Lire(FGroupeGEP).Traite);
  EXPECT_FALSE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(LienAilleurs));
}

// A class of a reference group is given no staged division only when it is the group's one class
// component: otherwise it stays linked and its courses keep their links.
TEST_F(LiensCoursServicesGEP, UneClasseDUnGroupeDeReferenceSeuleComposante) {
  CreerReleveEtBulletinStandards();
  const Cardinal D = DivisionGEP(u"3A");
  // As with the staged group in the previous test, the mark is set first so that its removal can
  // be seen when the class is unlinked.
  GetServiceDivisionGEP(Liste())->ModifierTraite(D, true);
  const auto Classe = [&](const String& ANom, Cardinal ADivision) {
    const Cardinal Contraintes = Article<TXiContraintesClasse>([](TypeContraintesClasse&) {});
    return Article<TXiClasse>([&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroContraintes = Contraintes;
      C.NumeroDivisionGEP = ADivision;
    });
  };
  const Cardinal K = Classe(u"3A", D), Autre = Classe(u"3B", 0);
  // Builds a base group and one component row for each class listed. The number of class
  // components is what the service must weigh when such a group is passed as the reference.
  const auto Groupe = [&](const String& ANom, std::initializer_list<Cardinal> AClasses) {
    const Cardinal G = Article<TXiGroupe>([&](TypeGroupe& X) { X.NomKRT = X.NomVELTRAC = ANom; });
    for (const Cardinal C : AClasses)
      SansControle<TXiRelationGroupeComposante>([&](TypeRelationGroupeComposante& R) {
        R.NumeroGroupe = G;
        R.GenreComposante = TypeGenreRessource::Classe;
        R.NumeroComposante = C;
      });
    return G;
  };
  // Class K belongs to both groups. When the second call is made, K is still a component of the
  // larger group, so the decision rests on the group passed as reference and not on all the groups
  // of the class.
  const Cardinal Deux = Groupe(u"3AB", {K, Autre}), Seule = Groupe(u"3A-LV2", {K});
  const Cardinal C = Cours();
  Lier(C, TypeGenreRessource::Classe, K);
  // This service belongs to the staged group, not to division D. Its removal in the second call
  // shows that links are dropped because the course has the class among its resources, whatever
  // the service was for.
  const Cardinal L = LienService(C);

  // With two class components the call changes nothing and raises nothing, so a caller learns of
  // it only by reading the class again. The class, the division's mark and the course link are all
  // checked, since a partial effect would be just as wrong.
  Service()->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, K, Deux);
  EXPECT_EQ(Table<TXiClasse>().Lire(K).NumeroDivisionGEP, D);
  EXPECT_TRUE(Table<TXiDivisionGEP>().Lire(D).Traite);
  EXPECT_TRUE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(L));
  Service()->SupprimerCorrespondancesRessource(TypeGenreRessource::Classe, K, Seule);
  EXPECT_EQ(Table<TXiClasse>().Lire(K).NumeroDivisionGEP, 0u);
  EXPECT_FALSE(Table<TXiDivisionGEP>().Lire(D).Traite);
  EXPECT_FALSE(Table<TXiRelationCoursServiceGEP>().ArticleExiste(L));
}

}  // namespace
}  // namespace test
}  // namespace qv
