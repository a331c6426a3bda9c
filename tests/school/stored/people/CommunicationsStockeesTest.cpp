// The communications with the families as a table and on a stored school base: the student
// required, the lookups' order, a sent letter in use kept, the layout each base gets, a current
// record of a real base file kept as its byte fixture, and the older records converted (the
// staff member from the older agent, the medium and letter under their older names, a student
// gone to the history dropping the record silently, a missing one keeping it with its error).
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_Communication.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

class CommunicationsStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

Cardinal Communication(TXiCommunication& ATable, Cardinal AEleve, TDateTime ADate, Cardinal ALettre = 0) {
  TypeCommunication C{};
  C.NumeroEleve = AEleve;
  C.Date = ADate;
  C.NumeroLettreEnvoyee = ALettre;
  return ATable.Creer(C);
}

// An older record of 11 to 19 (297 bytes): its fields, the two short texts.
TBytes CommunicationAncienne(Cardinal AIdent, Cardinal AEleve, Cardinal AAgentOuPersonnel, const String& AInterlocuteur) {
  TOctetsBloc O;
  O.C(CanariArticle).C(AIdent).C(AEleve).D(45010.25).C(0).C(AAgentOuPersonnel).C(0).C(0);
  ChaineCourte<50>(ChaineCourte<80>(O, AInterlocuteur), u"Rappel").B(true);
  return O.Octets();
}

TEST_F(CommunicationsStockees, LEleveRequisEtLOrdreDesRecherches) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  TBaseXiVlt& X = Base.Xi();
  TXiCommunication& T = *X.Table<TXiCommunication>();
  const Cardinal Eleve = CreerEleveSansControle(X, 3);
  EXPECT_ANY_THROW(Communication(T, 0, 45000));
  EXPECT_ANY_THROW(Communication(T, 999, 45000));
  TypeLettreEnvoyeeCP L{};
  const Cardinal Lettre = X.Table<TXiLettreEnvoyee>()->Creer(L);
  const Cardinal AvecLettre = Communication(T, Eleve, 45001, Lettre);
  const Cardinal Tard = Communication(T, Eleve, 45003), Tot = Communication(T, Eleve, 45002);
  // Those without letter first, each group by date.
  EXPECT_EQ(T.GetListeNumerosParEleve(Eleve), (TCardinalDynArray{Tot, Tard, AvecLettre}));
  EXPECT_EQ(T.GetListeNumerosParLettreEnvoyee(Lettre), TCardinalDynArray{AvecLettre});
  EXPECT_TRUE(T.GetListeNumerosParPersonnel(1).empty());
  // The letter a communication names stays until the communication lets it go.
  EXPECT_ANY_THROW(X.Table<TXiLettreEnvoyee>()->Supprimer(Lettre));
  TypeCommunication C = T.Lire(AvecLettre);
  C.NumeroLettreEnvoyee = 0;
  T.Modifier(AvecLettre, C);
  EXPECT_NO_THROW(X.Table<TXiLettreEnvoyee>()->Supprimer(Lettre));
}

TEST_F(CommunicationsStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"COMMUNICATION", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetCommunicationVLTAvant11_0_0", 168},
      {u"COMMUNICATION", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetCommunicationVLTAvant12_0_0", 297},
      {u"COMMUNICATION", PQV_VELTRAC, {19, 0, 0, 0}, u"TNetCommunicationVLTAvantDorvan", 297},
      {u"COMMUNICATION", PQV_KRT, {19, 0, 0, 0}, u""},
      {u"COMMUNICATION", PQV_DORVAN, {19, 0, 0, 0}, u""},
      {u"COMMUNICATION", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetCommunication", 41},
      {u"COMMUNICATION", PQV_KRT, {21, 0, 0, 0}, u"TNetCommunication", 41},
  });
}

TEST_F(CommunicationsStockees, UneBaseFichierRelitLaCommunicationALIdentique) {
  RecenserIdentsEssai<TXiEleve>(u"ELEVE");
  TOctetsBloc O;
  O.C(CanariArticle).C(60).C(3).D(45001.5).C(0).C(4).C(0).C(0).Chaine(u"Mme Dupont").Chaine(u"Appel du matin").B(true);
  VerifierAllerRetourFichier(
      FDossier.Fichier("communication.vlt"), {{u"COMMUNICATION", O.Octets()}}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        CreerEleveSansControle(B.Xi(), 3);
        PersonnelAvecLogins(B.Xi(), 4);
      },
      [](TBaseDorEssai& Relue) {
        const TypeCommunication C = LuParIdent<TXiCommunication>(Relue, 60);
        EXPECT_EQ(C.NumeroEleve, TableEleves(Relue.Xi())->NumeroDeIdent(3));
        EXPECT_EQ(C.NumeroPersonnel, Relue.Xi().Table<TXiPersonnel>()->NumeroDeIdent(4));
        EXPECT_EQ(C.Date, 45001.5);
        EXPECT_EQ(C.Interlocuteur, u"Mme Dupont");
        EXPECT_EQ(C.Commentaire, u"Appel du matin");
        EXPECT_TRUE(C.PublicationWeb);
      });
}

// 11: the agent gives the staff member; a student gone to the history drops the record, listed
// once; a missing one keeps it with student 0 and its error.
TEST_F(CommunicationsStockees, LesCommunicationsAnciennes) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
    const Cardinal Eleve = CreerEleveSansControle(Base.Xi(), 3);
    const Cardinal Personnel = PersonnelAvecLogins(Base.Xi(), 202);
    TDictionnaireConvertisseurs* D = StockeeDe(Base, u"COMMUNICATION").GetConvertisseurs();
    ASSERT_TRUE(D);
    if (!D->Get(CNomConvertisseurAgentPersonnel)) D->AjouterTranslateurCardinal(CNomConvertisseurAgentPersonnel);
    D->AjouterTranslation(CNomConvertisseurAgentPersonnel, 7, 202);
    auto& Separation = SeparationElevesEssai(Base, u"COMMUNICATION");
    Separation.Ajouter(70, 900, true, {});
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"COMMUNICATION"),
                 TOctetsBloc()
                     .Brut(CommunicationAncienne(1, 3, 7, u"M. Martin"))
                     .Brut(CommunicationAncienne(2, 70, 7, u""))
                     .Brut(CommunicationAncienne(3, 71, 0, u""))
                     .Octets(),
                 3, Erreur);
    const TypeCommunication C = LuParIdent<TXiCommunication>(Base, 1);
    EXPECT_EQ(C.NumeroEleve, Eleve);
    EXPECT_EQ(C.NumeroPersonnel, Personnel);
    EXPECT_EQ(C.Interlocuteur, u"M. Martin");
    EXPECT_EQ(C.Commentaire, u"Rappel");
    EXPECT_EQ(NumeroDeIdentEssai<TXiCommunication>(Base, 2), 0u);
    EXPECT_EQ(Separation.CommunicationsHistoriques, (std::set<Cardinal>{2}));
    EXPECT_EQ(LuParIdent<TXiCommunication>(Base, 3).NumeroEleve, 0u);
    EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 71"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(MessagesDe(Erreur).find(u"IDENT = 70"), String::npos);
  }
  {  // below 11: aligned, the medium the follow-up action, ANSI texts
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5, 0, 0});
    const Cardinal Eleve = CreerEleveSansControle(Base.Xi(), 3);
    const Cardinal Media = ArticleEssai<TXiMedia>(Base, 5, [](TypeMedia& M) { M.Libelle = u"Visite"; });
    TOctetsBloc O;
    O.C(8).C(3).D(45000).C(5).C(0).C(0).C(0);
    ChaineCourteAnsi<50>(ChaineCourteAnsi<80>(O, u"Mère"), u"Reçue").B(true).Octet(0).Octet(0).Octet(0);
    ASSERT_EQ(O.Octets().size(), 168u);
    LireSansErreur(Base, u"COMMUNICATION", O.Octets());
    const TypeCommunication C = LuParIdent<TXiCommunication>(Base, 8);
    EXPECT_EQ(C.NumeroEleve, Eleve);
    EXPECT_EQ(C.NumeroMedia, Media);
    EXPECT_EQ(C.Interlocuteur, u"Mère");
    EXPECT_EQ(C.Commentaire, u"Reçue");
    EXPECT_TRUE(C.PublicationWeb);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
